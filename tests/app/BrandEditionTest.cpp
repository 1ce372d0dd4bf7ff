// The third brand edition (`--edition Tumble`): its car select with the large preview and the unlock popup,
// its map level select with the brand level buttons and a bonus level behind a confirmation, its brand
// result with the level-up rewards of gems and weapons, and the publisher's items on its start screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::loadShot;
using apptest::outDir;
using apptest::readEvents;
using apptest::Rgb;
using apptest::runGame;
using apptest::Shot;

// The frames on which the run started `clip`.
std::vector<int> soundsIn(const std::string& events, const std::string& clip) {
  std::vector<int> frames;
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    if (apptest::field(line, "kind") != "sound" || apptest::field(line, "clip") != clip) continue;
    const auto at = line.find("\"frame\":");
    if (at != std::string::npos) frames.push_back(std::stoi(line.substr(at + 8)));
  }
  return frames;
}

std::string run(const std::filesystem::path& save, const std::string& input, const std::string& name,
                int frames, const std::string& more = {}) {
  const std::string events = outDir() + "/" + name + ".jsonl";
  const int status =
      runGame("--headless --frames " + std::to_string(frames) + " --edition Tumble --save-dir \"" +
                  save.string() + "\" --input \"" + wren::sourcePath("tests/app/data/" + input).string() +
                  "\" --events \"" + events + "\"" + more,
              "game-" + name + ".log");
  EXPECT_EQ(status, 0) << gameLog("game-" + name + ".log");
  const auto log = gameLog("game-" + name + ".log");
  EXPECT_EQ(log.find("game: input:"), std::string::npos) << log;
  EXPECT_EQ(log.find("There are more cars than buttons"), std::string::npos) << log;
  return events;
}

// A locked car opens the unlock popup (closed again), an unlocked one goes into the preview and is the
// one driven; the level is picked on the map. The brand result counts up the run's experience, which takes a
// player five short of the second level there: its rewards, three gems and the spring (shown on the car in
// the reward popup), are the player's.
TEST(BrandEdition, PreviewsACarPicksTheLevelOnTheMapAndTheBrandResultGrantsTheLevelUpRewards) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save, R"(, {"key": "current-experience", "type": "int", "value": 95})");
  const std::string shots = " --screenshot-at 75:\"" + outDir() + "/tumble-unlock-popup.png\"" +
                            " --screenshot-at 109:\"" + outDir() + "/tumble-level-map.png\"" +
                            " --screenshot-at 890:\"" + outDir() + "/tumble-weapon-reward.png\"";
  const auto events = run(save, "tumble-meadow.json", "tumble-meadow", 900, shots);
  const auto log = readEvents(events);
  EXPECT_EQ(log.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select",
                                                   "Weapons Upgrade", "Car Customization", "Level Select",
                                                   "Play Meadow Level 1", "Level Finished"}));
  EXPECT_NE(log.analytics.find("car_selected, {car=DemoBubble}"), std::string::npos) << log.analytics;
  EXPECT_NE(log.analytics.find("level_finished, {level=Meadow Level 1, won=True"), std::string::npos)
      << log.analytics;
  // The edition can show the brand result: no fallback to a plain one.
  EXPECT_EQ(gameLog("game-tumble-meadow.log").find("is not one this edition shows"), std::string::npos);
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "player-level"), "1");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "current-experience"), "5");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "premium-currency-amount"), "3");
  // The stored lock flags: the spring came with the level; the cannon, with no reward, was open from the
  // start.
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "weapon-unlocked|spring"), "0");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "weapon-unlocked|cannon"), "0");
  fs::remove_all(save);
}

// Once the first level is won the map's bonus button opens; its popup names the level and plays it.
TEST(BrandEdition, TheBonusLevelOpensAfterTheFirstWinAndIsPlayedFromItsPopup) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-bonus-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  run(save, "tumble-meadow.json", "tumble-bonus-first", 420);
  const auto events = run(save, "tumble-bonus.json", "tumble-bonus", 500,
                          " --screenshot-at 376:\"" + outDir() + "/tumble-bonus-popup.png\"");
  const auto log = readEvents(events);
  ASSERT_FALSE(log.screens.empty());
  EXPECT_EQ(log.screens.back(), "Play extra-level-90421e7b-553c-214d-9a0f-6e11c3285a01");
  EXPECT_EQ(
      apptest::storedPrefIn(save / "prefs.json",
                            "bonus-level-unlock-anim-shown-extra-level-90421e7b-553c-214d-9a0f-6e11c3285a01"),
      "1");
  fs::remove_all(save);
}

// The start screen has the free-coins button, the offerwall button and the drifting cross-promotion
// bubble; the bubble and the offerwall open the parental gate, never the publisher's pages at once.
TEST(BrandEdition, ThePublishersItemsOpenOnlyThroughTheParentalGate) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-publisher-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const auto events = run(save, "tumble-publisher.json", "tumble-publisher", 180,
                          " --screenshot-at 35:\"" + outDir() + "/tumble-publisher.png\"");
  fs::remove_all(save);
  const auto log = readEvents(events);
  EXPECT_EQ(log.screens, (std::vector<std::string>{"Loading", "Start", "Parental Gate", "Start",
                                                   "Parental Gate", "Start"}));
}

// The edition's promotion is an asset named by its data: its logo takes the edition's place on the start
// screen, and its pictures are the textures the level's billboards and coins pick from.
TEST(BrandEdition, ThePromotionNamedByTheEditionBrandsTheStartScreen) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-promotion-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const auto events = run(save, "tumble-promotion.json", "tumble-promotion", 180,
                          " --screenshot-at 110:\"" + outDir() + "/tumble-promotion.png\"");
  fs::remove_all(save);
  const auto log = readEvents(events);
  EXPECT_EQ(
      log.texts,
      (std::vector<std::pair<std::string, std::string>>{{"Promotion Logo/Text", "Tumble Summer Fair!"}}));
  ASSERT_FALSE(log.screens.empty());
  EXPECT_EQ(log.screens.back(), "World Select");
  const auto game = gameLog("game-tumble-promotion.log");
  EXPECT_NE(game.find("Promotion \"Promotions/TumbleFair\": 2 billboard and 1 coin textures"),
            std::string::npos)
      << game;
}

// A player new to the map meets its tutorial: the level select is veiled but for a see-through hole over the
// next level, whose button sits in the hole above the veil; the level is played from it, and the tutorial is
// done for good.
TEST(BrandEdition, TheMapsTutorialVeilsTheLevelSelectButForAHoleOverTheNextLevel) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-level-tutorial-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string shot = outDir() + "/tumble-level-tutorial.png";
  const auto events = run(save, "tumble-level-tutorial.json", "tumble-level-tutorial", 307,
                          " --screenshot-at 247:\"" + shot + "\"");
  const auto log = readEvents(events);
  ASSERT_FALSE(log.screens.empty());
  EXPECT_EQ(log.screens.back(), "Play Meadow Level 1");
  EXPECT_EQ(apptest::storedPrefIn(save / "prefs.json", "level-select-map-level-tutorial-completed"), "1");
  fs::remove_all(save);
  const Shot s = loadShot(shot);
  ASSERT_EQ(s.w, 1280);
  // The sky in the hole's corner beside the button is as bright as the sky; the same sky outside the hole,
  // and the locked second level, are veiled.
  EXPECT_GT(s.light(304, 374), 560);
  EXPECT_LT(s.light(290, 374), 380);
  EXPECT_LT(s.light(700, 250), 380);
}

// The meadow's map is wider than the screen. With a gamepad, its cursor resting at the map's right edge
// shows that border's hint and scrolls the map on to its last level.
TEST(BrandEdition, TheGamepadCursorAtTheMapsRightEdgeScrollsTheMapOn) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-map-edges-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(
      save, R"(, {"key": "level-select-map-level-tutorial-completed", "type": "int", "value": 1})");
  const std::string before = outDir() + "/tumble-map-edges-before.png",
                    after = outDir() + "/tumble-map-edges.png";
  const auto events = run(save, "tumble-map-edges.json", "tumble-map-edges", 427,
                          " --screenshot-at 242:\"" + before + "\" --screenshot-at 407:\"" + after + "\"");
  fs::remove_all(save);
  const auto log = readEvents(events);
  ASSERT_FALSE(log.screens.empty());
  EXPECT_EQ(log.screens.back(), "Level Select");
  const Shot b = loadShot(before), a = loadShot(after);
  ASSERT_EQ(b.w, 1280);
  ASSERT_EQ(a.w, 1280);
  const Rgb hint{0x6d, 0x28, 0xd9};
  // Before: the second level's button on the right, open sky on the left, no hint.
  EXPECT_LT(b.light(945, 405), 400);
  EXPECT_GT(b.light(25, 405), 560);
  EXPECT_EQ(b.count({hint}, 1130, 200, 1280, 520), 0);
  // After: the map has moved a whole screen's worth on, and the right border's hint shows.
  EXPECT_LT(a.light(25, 405), 400);
  EXPECT_GT(a.light(945, 405), 560);
  EXPECT_GT(a.count({hint}, 1130, 200, 1280, 520), 300);
}

// The promotion's pictures in a level: the meadow's billboard shows one of the promotion's two boards and
// its coins the promotion's coin, while the demo edition, with no promotion, plays the same level without
// the billboard and with its own coins.
TEST(BrandEdition, ThePromotionsBillboardAndCoinsShowInTheMeadowLevel) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-promotion-level-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const std::string shot = outDir() + "/tumble-promotion-level.png";
  const auto events =
      run(save, "tumble-rocket.json", "tumble-promotion-level", 248, " --screenshot-at 233:\"" + shot + "\"");
  fs::remove_all(save);
  const auto log = readEvents(events);
  ASSERT_FALSE(log.screens.empty());
  EXPECT_EQ(log.screens.back(), "Play Meadow Level 1");
  const Rgb fairBlue{0x33, 0x99, 0xf2}, fairOrange{0xff, 0x7a, 0x2f};
  // The board ahead of the car, which set off from the level's start, and the three coins past it.
  const Shot level = loadShot(shot);
  ASSERT_EQ(level.w, 1280);
  EXPECT_GT(level.count({fairBlue, fairOrange}, 800, 275, 965, 360), 2000);
  EXPECT_GT(level.count({fairBlue}, 1120, 285, 1245, 340), 1500);

  const fs::path demoSave = fs::path(outDir()) / "demo-no-promotion-save";
  fs::remove_all(demoSave);
  apptest::seedReturningPlayer(demoSave);
  const std::string demoShot = outDir() + "/demo-no-promotion-level.png";
  const int status = runGame("--headless --frames 141 --save-dir \"" + demoSave.string() + "\" --input \"" +
                                 wren::sourcePath("tests/app/data/main-road-level1.json").string() +
                                 "\" --screenshot-at 127:\"" + demoShot + "\"",
                             "game-demo-no-promotion.log");
  fs::remove_all(demoSave);
  ASSERT_EQ(status, 0) << gameLog("game-demo-no-promotion.log");
  const Shot demo = loadShot(demoShot);
  ASSERT_EQ(demo.w, 1280);
  EXPECT_EQ(demo.count({fairBlue, fairOrange}), 0);
}

// The meadow's HUD has the rocket button (its key on a desktop: F); the bubble car carries the rocket, which
// flies it for its duration with the flame grown by its timeline and the rocket's own loop starting as it
// fires.
TEST(BrandEdition, TheRocketFliesTheBubbleCarToTheFinish) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "tumble-rocket-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  const auto events = run(save, "tumble-rocket.json", "tumble-rocket", 728,
                          " --screenshot-at 258:\"" + outDir() + "/tumble-rocket-button.png\"" +
                              " --screenshot-at 280:\"" + outDir() + "/tumble-rocket.png\"");
  fs::remove_all(save);
  const auto log = readEvents(events);
  ASSERT_GE(log.screens.size(), 2u);
  EXPECT_EQ(log.screens[log.screens.size() - 2], "Play Meadow Level 1");
  EXPECT_EQ(log.screens.back(), "Level Finished");
  const auto game = gameLog("game-tumble-rocket.log");
  EXPECT_NE(game.find("Rocket boost of DemoBubble for 1.5 s"), std::string::npos) << game;
  EXPECT_EQ(game.find("did not have maybeRocketBoostComponent"), std::string::npos) << game;
  // The key is pressed on frame 268.
  EXPECT_EQ(soundsIn(events, "rocket_loop"), std::vector<int>{268});
}

}  // namespace
