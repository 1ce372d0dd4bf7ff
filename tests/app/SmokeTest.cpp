// Runs the game executable headless and looks at the picture it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/render/PixelBuffer.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::runGame;

// Three frames at a small size are enough here: the run has to exit with 0, leave a picture of
// exactly the size asked for, and show the first scene's clear colour at its centre.
TEST(Game, HeadlessRunWritesAScreenshotOfTheFirstScene) {
  const std::string shot = outDir() + "/game-first-scene.png";
  // A picture left by an earlier run would satisfy the exists check below even if this run wrote
  // nothing.
  std::filesystem::remove(shot);
  const std::string data = wren::sourcePath("tests/app/data").string();
  ASSERT_EQ(
      runGame("--headless --frames 3 --size 320x180 --data \"" + data + "\" --screenshot \"" + shot + "\""),
      0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  engine::PixelBuffer png = engine::PixelBuffer::load(shot);
  EXPECT_EQ(png.width, 320);
  EXPECT_EQ(png.height, 180);
  // The first scene's camera clears to its green.
  const std::uint8_t* p = png.at(160, 90);
  // The pixel read is the centre of 320x180. The expected 51, 153, 51 are 0.2, 0.6 and 0.2 of 255,
  // and the margin of 2 leaves room for rounding on the way to the PNG.
  EXPECT_NEAR(p[0], 51, 2);
  EXPECT_NEAR(p[1], 153, 2);
  EXPECT_NEAR(p[2], 51, 2);
}

// Which half of this test runs depends on SceneList.json: without it the run must fail with a
// message, with it the run must succeed and write a picture.
TEST(Game, HeadlessRunOnTheGameData) {
  const std::string shot = outDir() + "/game-assets.png";
  std::filesystem::remove(shot);
  const std::string assets = wren::sourcePath("Assets").string();
  const int status = runGame("--headless --frames 2 --data \"" + assets + "\" --screenshot \"" + shot + "\"",
                             "game-assets.log");
  if (!std::filesystem::exists(assets + "/SceneList.json")) {
    // Until the game lists its scenes, its data tree holds no game: that is an error, not an empty run.
    EXPECT_NE(status, 0);
    EXPECT_NE(gameLog("game-assets.log").find("holds no game"), std::string::npos)
        << gameLog("game-assets.log");
    return;
  }
  ASSERT_EQ(status, 0);
  engine::PixelBuffer png = engine::PixelBuffer::load(shot);
  // No --size is passed in this run, so these two checks pin the default picture size of 1280x720.
  EXPECT_EQ(png.width, 1280);
  EXPECT_EQ(png.height, 720);
}

TEST(Game, AMissingOrEmptyDataFolderAndAnUnwritableScreenshotAreErrors) {
  const std::filesystem::path empty = std::filesystem::path(outDir()) / "empty-data";
  std::filesystem::create_directories(empty);
  const std::string data = wren::sourcePath("tests/app/data").string();
  // One failing command line: a label for the trace, the options, and a part of the message the
  // log must contain.
  struct Case {
    const char* what;
    std::string args;
    const char* message;
  };
  const Case cases[] = {
      {"missing folder", "--headless --data \"" + outDir() + "/no-such-folder\"", "does not exist"},
      {"a file, not a folder", "--headless --data \"" + data + "/SceneList.json\"", "is not a folder"},
      {"no game in the folder", "--headless --data \"" + empty.string() + "\"", "holds no game"},
      {"screenshot into a missing folder",
       "--headless --data \"" + data + "\" --screenshot \"" + outDir() + "/no-such-folder/shot.png\"",
       "the screenshot could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int status = runGame(c.args, "game-errors.log");
    // WEXITSTATUS means something only for a process that exited by itself, so a run ended by a
    // signal stops the test here instead of being read as an exit code.
    ASSERT_TRUE(WIFEXITED(status));
    // The code must be exactly 1, which tells a reported error from other non-zero endings.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(gameLog("game-errors.log").find(c.message), std::string::npos) << gameLog("game-errors.log");
  }
}

// In turn: an option without its value, a value that is no number, a size without the "x" and
// height, and an unknown option. Just the non-zero status is checked, not the message.
TEST(Game, BadOptionsAreRefused) {
  EXPECT_NE(runGame("--frames", "game-options.log"), 0);
  EXPECT_NE(runGame("--frames many", "game-options.log"), 0);
  EXPECT_NE(runGame("--size 12", "game-options.log"), 0);
  EXPECT_NE(runGame("--bogus", "game-options.log"), 0);
}

}  // namespace

namespace {

TEST(Game, TheDataCheckPassesOnTheShippedDataAndNamesTheFieldOfABrokenCopy) {
  ASSERT_EQ(runGame("--validate-data", "game-validate.log"), 0) << gameLog("game-validate.log");
  // The leading comma and space matter: a log ending in ", 10 problems" contains "0 problems" but
  // not ", 0 problems".
  EXPECT_NE(gameLog("game-validate.log").find(", 0 problems"), std::string::npos);

  namespace fs = std::filesystem;
  // The broken field is written into this tree, which is deleted at the end, so it must stay
  // separate from the data the first check ran on.
  const fs::path copy = apptest::dataTree("broken-data");
  {
    const fs::path wheel = copy / "Resources/Cars/Parts/RoundWheel.json";
    std::ifstream in(wheel);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    // 17 is the length of the text replaced: 14 characters for the quoted name, then the colon,
    // the space and the 1. A number becomes a string, so the field has the wrong type. The first
    // match is the one changed, and the log check below expects it on SecondaryHub. If the part's
    // file no longer holds this text, find gives npos and replace throws, failing the test.
    s.replace(s.find("\"sortingOrder\": 1"), 17, "\"sortingOrder\": \"top\"");
    // The temporary stream is flushed and closed at the end of this statement, so the game started
    // next reads the whole file.
    std::ofstream(wheel) << s;
  }
  EXPECT_EQ(
      WEXITSTATUS(runGame("--validate-data --data \"" + copy.string() + "\"", "game-validate-broken.log")),
      1);
  const std::string log = gameLog("game-validate-broken.log");
  // The message has to lead to the spot: the file relative to the data folder, the object's path
  // with its component, then the field.
  EXPECT_NE(log.find("Resources/Cars/Parts/RoundWheel.json: /RoundWheel/SecondaryHub:SpriteRenderer: field "
                     "'sortingOrder'"),
            std::string::npos)
      << log;
  fs::remove_all(copy);
}

}  // namespace

namespace {

using apptest::readEvents;
using apptest::RunLog;

using apptest::seedReturningPlayer;

// Two runs share one save folder. The first wins level 1 and yields the coin amount; the second
// must show that same amount, which it can only get from the save. Nothing may clear or reseed the
// folder between them.
TEST(Game, TheMainRoadFromTheStartScreenToAWonLevelWithCoinsAndTheNextLevelAndTheCoinsKeptForTheNextRun) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "main-road-save";
  fs::remove_all(save);
  seedReturningPlayer(save);
  const std::string data = wren::sourcePath("tests/app/data/").string();
  const std::string first = outDir() + "/main-road-1.jsonl";
  ASSERT_EQ(runGame("--headless --frames 900 --save-dir \"" + save.string() + "\" --input \"" + data +
                        "main-road-level1.json\" --events \"" + first + "\" --screenshot-at 539:\"" +
                        outDir() + "/main-road-result.png\"",
                    "game-main-road-1.log"),
            0)
      << gameLog("game-main-road-1.log");
  const RunLog run1 = readEvents(first);
  // The whole list is compared, so an extra, missing or reordered screen fails, not just a wrong
  // last one.
  EXPECT_EQ(run1.screens,
            (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Car Customization",
                                      "Level Select", "Play Meadow Level 1", "Level Finished",
                                      "Play Meadow Level 2"}));
  EXPECT_NE(run1.analytics.find("level_finished, {level=Meadow Level 1, won=True"), std::string::npos)
      << run1.analytics;
  EXPECT_EQ(gameLog("game-main-road-1.log").find("game: input:"), std::string::npos)
      << gameLog("game-main-road-1.log");
  // The in-level counter, from the first coin picked up; the coins the result screen shows, once it offers
  // the next level.
  ASSERT_EQ(run1.texts.size(), 2u);
  EXPECT_EQ(run1.texts[0].first, "Level Coins Counter/Count");
  EXPECT_EQ(run1.texts[0].second, "1");
  EXPECT_EQ(run1.texts[1].first, "Coin Pile/Amount");
  const std::string won = run1.texts[1].second;
  // std::stoi throws on an empty string, so the emptiness check has to come first.
  ASSERT_FALSE(won.empty());
  EXPECT_GT(std::stoi(won), 0);

  // A second start on the same save folder: the start screen counts the coins won; the day's reward is
  // collected on the way; level 2 is open and starts.
  const std::string second = outDir() + "/main-road-2.jsonl";
  ASSERT_EQ(runGame("--headless --frames 640 --save-dir \"" + save.string() + "\" --input \"" + data +
                        "main-road-level2.json\" --events \"" + second + "\" --screenshot-at 139:\"" +
                        outDir() + "/main-road-start-coins.png\"",
                    "game-main-road-2.log"),
            0)
      << gameLog("game-main-road-2.log");
  const RunLog run2 = readEvents(second);
  ASSERT_FALSE(run2.screens.empty());
  EXPECT_EQ(run2.screens.back(), "Play Meadow Level 2") << gameLog("game-main-road-2.log");
  // Compared as text with what the result screen showed in the first run, and as the complete
  // list, so a second logged text would fail too.
  EXPECT_EQ(run2.texts, (std::vector<std::pair<std::string, std::string>>{{"Coins Counter/Amount", won}}));
  EXPECT_EQ(gameLog("game-main-road-2.log").find("game: input:"), std::string::npos)
      << gameLog("game-main-road-2.log");
  fs::remove_all(save);
}

// Level 1 driven backwards off the ground's start: the car dies. The revive offer comes when the simulated ad
// service has a video; a watched ad revives the car, which then drives to the finish; a skipped ad, or no
// video at all, loses the level.
TEST(Game, ADeathRevivesAfterAWatchedRewardedAdAndThenFinishesElseTheLevelIsLost) {
  namespace fs = std::filesystem;
  // The script is read once and each case below writes its own variant, differing in the ad answer
  // alone.
  std::string script;
  {
    std::ifstream in(wren::sourcePath("tests/app/data/revive-level1.json").string());
    std::stringstream text;
    text << in.rdbuf();
    script = text.str();
  }
  struct Case {
    const char* answer;
    // The ad calls expected in the event log, in order and complete.
    std::vector<std::string> adCalls;
    const char* result;
  };
  // Watched and skipped make the same two calls, so the level's result is what separates them.
  // With no video the list must be empty: not even the availability query appears in it.
  const Case cases[] = {
      {"watched", {"isVideoAdAvailable", "showAdMobRewardedVideo"}, "won=True"},
      {"skipped", {"isVideoAdAvailable", "showAdMobRewardedVideo"}, "won=False"},
      {"unavailable", {}, "won=False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each answer gets its own save folder, so a level won in one case cannot change the start of
    // the next.
    const fs::path save = fs::path(outDir()) / (std::string("revive-save-") + c.answer);
    fs::remove_all(save);
    seedReturningPlayer(save);
    std::string variant = script;
    // 9 is the length of "watched" with its quotes. The replacement may be longer, as
    // "unavailable" is at 13, and for the watched case the script stays as it was.
    variant.replace(variant.find("\"watched\""), 9, std::string("\"") + c.answer + "\"");
    const std::string input = outDir() + "/revive-" + c.answer + ".json";
    std::ofstream(input) << variant;
    const std::string events = outDir() + "/revive-" + c.answer + ".jsonl";
    const std::string log = std::string("game-revive-") + c.answer + ".log";
    ASSERT_EQ(runGame("--headless --frames 800 --save-dir \"" + save.string() + "\" --input \"" + input +
                          "\" --events \"" + events + "\" --screenshot-at 301:\"" + outDir() + "/revive-" +
                          c.answer + "-offer.png\"",
                      log),
              0)
        << gameLog(log);
    const RunLog run = readEvents(events);
    EXPECT_EQ(run.ads, c.adCalls);
    ASSERT_FALSE(run.screens.empty());
    // Won or lost, the run ends on this screen, so the outcome has to be read from the analytics
    // line below.
    EXPECT_EQ(run.screens.back(), "Level Finished");
    EXPECT_NE(run.analytics.find(std::string("level_finished, {level=Meadow Level 1, ") + c.result),
              std::string::npos)
        << run.analytics;
    // The std::string makes this a comparison of characters; two plain C strings would be compared
    // by address.
    if (std::string(c.answer) == "watched") {
      EXPECT_EQ(gameLog(log).find("game: input:"), std::string::npos) << gameLog(log);
    }
    fs::remove_all(save);
  }
}

}  // namespace

namespace {

// A locked world leads to its unlock offer; a watched video opens it and the game goes on to its cars.
TEST(Game, ALockedWorldOffersItsUnlockAndAWatchedVideoOpensIt) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "world-unlock-save";
  fs::remove_all(save);
  seedReturningPlayer(save);
  const std::string events = outDir() + "/world-unlock.jsonl";
  ASSERT_EQ(runGame("--headless --frames 120 --save-dir \"" + save.string() + "\" --input \"" +
                        wren::sourcePath("tests/app/data/world-unlock.json").string() + "\" --events \"" +
                        events + "\"",
                    "game-world-unlock.log"),
            0)
      << gameLog("game-world-unlock.log");
  const RunLog run = readEvents(events);
  const std::string& analytics = run.analytics;
  // World Select stands twice because the opened world returns there first, and the cars follow
  // from it.
  EXPECT_EQ(run.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "World Unlock",
                                                   "World Select", "Car Select"}))
      << gameLog("game-world-unlock.log");
  // These two events tie the unlock to its cause: the world was still locked when chosen, and the
  // video was credited to that same world.
  EXPECT_NE(analytics.find("world_selected, {world=Beach, locked=True}"), std::string::npos) << analytics;
  EXPECT_NE(analytics.find("rv_watched_for_world, {world_name=Beach}"), std::string::npos) << analytics;
  EXPECT_EQ(gameLog("game-world-unlock.log").find("game: input:"), std::string::npos)
      << gameLog("game-world-unlock.log");
  // Car select is made anew for the unlocked world: the old one's button subscriptions end with it.
  EXPECT_EQ(gameLog("game-world-unlock.log").find("Active subscription was garbage collected"),
            std::string::npos)
      << gameLog("game-world-unlock.log");
  fs::remove_all(save);
}

}  // namespace
