// The meta-game around the races in the running game (economy screens, customisation, lottery, experience,
// the loading cover), checked through its event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"
#include "cmake/SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::RunLog;

std::string input(const std::string& name) {
  return (wren::sourcePath("tests/app/data") / name).string();
}
// One scripted run on a fresh save folder (holding that many coins, when given; or after a first plain start
// of the game on it); its event log.
RunLog run(const std::string& name, int frames, const std::string& extra = {}, int coins = -1,
           bool secondSession = false, std::string* savedPrefs = nullptr, const std::string& morePrefs = {}) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  if (secondSession) {
    EXPECT_EQ(
        runGame("--headless --frames 30 --save-dir \"" + save.string() + "\"", "game-" + name + "-first.log"),
        0);
  }
  if (!secondSession)
    apptest::seedReturningPlayer(
        save,
        (coins >= 0 ? R"(, {"key": "currency-total", "type": "int", "value": )" + std::to_string(coins) + "}"
                    : std::string()) +
            morePrefs);
  const std::string events = outDir() + "/" + name + ".jsonl";
  const std::string log = "game-" + name + ".log";
  EXPECT_EQ(runGame("--headless --frames " + std::to_string(frames) + " --save-dir \"" + save.string() +
                        "\" --input \"" + input(name + ".json") + "\" --events \"" + events + "\" " + extra,
                    log),
            0)
      << gameLog(log);
  EXPECT_EQ(gameLog(log).find("game: input:"), std::string::npos) << gameLog(log);
  if (savedPrefs) *savedPrefs = apptest::readAll(save / "prefs.json");
  fs::remove_all(save);
  return readEvents(events);
}

// The start screen's shop button opens the shop; its gift button plays a rewarded video and the counter
// takes the gift's 100 coins; the shop's close button goes back to the start screen.
TEST(EconomyRoad, TheStartScreensShopButtonOpensTheShopWhoseWatchedGiftAddsCoins) {
  const RunLog r = run("shop", 260, "--screenshot-at 150:\"" + outDir() + "/shop-gift.png\"");
  EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "Shop", "Start"}));
  EXPECT_EQ(r.ads, (std::vector<std::string>{"isVideoAdAvailable", "showAdMobRewardedVideo"}));
  EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{{"Coins Counter/Amount", "100"}}));
}

// A locked world's offer shows its coin price. With the coins, the button asks, a yes pays and opens the
// world for good and the game goes on to its cars; without them, the player is told so and the world stays
// shut.
TEST(EconomyRoad, ALockedWorldsCoinButtonShowsItsPriceAndBuysItWhenThePlayerHasTheCoins) {
  {
    SCOPED_TRACE("enough coins");
    const RunLog r = run("world-unlock-coins", 320, {}, 6000);
    EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "World Unlock",
                                                   "World Select", "Car Select"}));
    EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{{"BuyWithCoins/Price", "5000"},
                                                                         {"Coins Counter/Amount", "1000"}}));
    EXPECT_NE(r.analytics.find("world_unlock_confirmation, {world_name=Beach, method=Coins, successful=True, "
                               "price=5000}"),
              std::string::npos)
        << r.analytics;
  }
  {
    SCOPED_TRACE("no coins");
    const RunLog r = run("world-unlock-no-coins", 150);
    EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "World Unlock"}));
    EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{
                           {"BuyWithCoins/Price", "5000"}, {"Dialog/Text", "Not enough coins."}}));
    EXPECT_NE(r.analytics.find("not_enough_coins, {context=buying_world, context_item=Beach}"),
              std::string::npos)
        << r.analytics;
    EXPECT_EQ(r.analytics.find("world_unlock_confirmation"), std::string::npos) << r.analytics;
  }
}

// From the second session on, the play button leads through the daily rewards: collecting the first day's 75
// coins goes on to the world choice and keeps the coins; a first session goes straight on.
TEST(EconomyRoad, TheSecondSessionsPlayButtonShowsTheDailyRewardsWhoseCollectGoesOnWithTheCoins) {
  std::string prefs;
  const RunLog r = run("daily-rewards", 320, "--screenshot-at 60:\"" + outDir() + "/daily-rewards.png\"", -1,
                       true, &prefs);
  EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "Daily Reward", "World Select"}));
  EXPECT_NE(r.analytics.find("claim_daily_reward, {day_number=1}"), std::string::npos) << r.analytics;
  const auto at = prefs.find("\"currency-total\"");
  ASSERT_NE(at, std::string::npos) << prefs;
  EXPECT_NE(prefs.substr(at, 80).find("\"value\": 75"), std::string::npos) << prefs.substr(at, 80);

  const RunLog first = run("daily-rewards-first", 80);
  EXPECT_EQ(first.screens, (std::vector<std::string>{"Loading", "Start", "World Select"}));
}

// A chosen car opens its customisation: a body colour bought with coins goes on the car, is saved under the
// car's id, and the play button goes on to level select and a level with the car in that colour.
TEST(EconomyRoad, AChosenCarOpensItsCustomisationWhoseBoughtColourIsSavedAndDrivenOnToTheLevel) {
  std::string prefs;
  const RunLog r =
      run("car-customization", 330, "--screenshot-at 220:\"" + outDir() + "/car-customization.png\"", 1000,
          false, &prefs, {});
  EXPECT_EQ(r.screens,
            (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Car Customization",
                                      "Level Select", "Play Meadow Level 1"}));
  // The second body colour costs 40 coins.
  EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{{"Coins Counter/Amount", "960"}}));
  const auto at = prefs.find("\"DemoJeep\"");
  ASSERT_NE(at, std::string::npos) << prefs;
  // Nothing saved reads "_bg==" (none); a choice is the list of its parts' keys.
  EXPECT_EQ(prefs.substr(at, 120).find("\"_bg==\""), std::string::npos) << prefs.substr(at, 120);
  EXPECT_NE(prefs.substr(at, 200).find("\"value\": \"_c"), std::string::npos) << prefs.substr(at, 200);
}

// The box button over the car select screen opens the surprise box offer; its box leads to the lottery,
// which takes the box price and gives one of the world's locked cars for good; its great button goes back to
// the cars.
TEST(EconomyRoad, TheCarSelectsBoxButtonOpensTheSurpriseBoxWhoseLotteryGivesALockedCarForTheBoxPrice) {
  std::string prefs;
  const RunLog r = run("lottery", 620,
                       "--screenshot-at 110:\"" + outDir() + "/surprise-box.png\" --screenshot-at 425:\"" +
                           outDir() + "/lottery.png\"",
                       1000, false, &prefs);
  EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select", "Buy Box",
                                                 "Lottery", "Car Select"}));
  EXPECT_NE(r.analytics.find("Lottery button clicked"), std::string::npos) << r.analytics;
  EXPECT_EQ(apptest::storedPref(prefs, "currency-total"), "500");
  // The meadow's two locked cars: exactly one of them is won.
  const bool bubble = apptest::storedPref(prefs, "car-permanent|DemoBubble") == "1",
             truck = apptest::storedPref(prefs, "car-permanent|DemoTruck") == "1";
  EXPECT_NE(bubble, truck) << prefs;
}

// A won level grants the experience of its place (20 for the first): 90 of the first level's 100 and the win
// make the player level 2 with 10 over, kept in the save and shown on the start screen's badge; reaching the
// second level pays its 50 coins on top of the level's 12.
TEST(EconomyRoad, AWonLevelGrantsItsExperienceWhichRaisesThePlayerLevelShownOnTheStartScreen) {
  std::string prefs;
  const RunLog r = run("level-up", 1000, "--screenshot-at 640:\"" + outDir() + "/level-up.png\"", 0, false,
                       &prefs, R"(, {"key": "current-experience", "type": "int", "value": 90})");
  ASSERT_GE(r.screens.size(), 2u);
  EXPECT_EQ(r.screens[r.screens.size() - 2], "Level Finished");
  EXPECT_EQ(r.screens.back(), "Start");
  EXPECT_EQ(r.texts, (std::vector<std::pair<std::string, std::string>>{{"Badge/Number", "2"}}));
  EXPECT_EQ(apptest::storedPref(prefs, "player-level"), "1");
  EXPECT_EQ(apptest::storedPref(prefs, "current-experience"), "10");
  EXPECT_EQ(apptest::storedPref(prefs, "currency-total"), "62");
}

// A level load lies under the cover, which shows one of the edition's tips.
TEST(EconomyRoad, ALevelLoadsUnderTheCoverShowingOneOfTheEditionsTips) {
  const RunLog r = run("loading-tip", 200, "--screenshot-at 33:\"" + outDir() + "/loading-tip.png\"");
  EXPECT_EQ(r.screens.back(), "Play Meadow Level 1");
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0].first, "Loading Tip");
  const auto tips = nlohmann::json::parse(
      apptest::readAll(wren::sourcePath("Assets/Resources/Screens/LoadingTips.json").string()))["tips"];
  EXPECT_NE(std::find(tips.begin(), tips.end(), r.texts[0].second), tips.end()) << r.texts[0].second;
}

// Car select's unlock page ends the next car's wait for its coin price (the player says yes) or for a watched
// video; the page is then ready, and its tap gives the offered car for good beside the first one.
TEST(EconomyRoad, CarSelectsUnlockPageEndsTheNextCarsWaitForCoinsOrAVideoAndItsTapGivesTheCar) {
  struct Case {
    const char* script;
    int coins;
    std::vector<std::string> ads;
    std::vector<std::pair<std::string, std::string>> texts;
    const char* coinsAfter;
  };
  const Case cases[] = {
      {"car-unlock-coins",
       2000,
       {},
       {{"CarUnlockPage/Background/BuyWithCoins/Price", "1500"}, {"Coins Counter/Amount", "500"}},
       "500"},
      {"car-unlock-video", 0, {"isVideoAdAvailable", "showAdMobRewardedVideo"}, {}, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string prefs;
    const RunLog r = run(c.script, 900, "--screenshot-at 890:\"" + outDir() + "/" + c.script + ".png\"",
                         c.coins, false, &prefs);
    EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "World Select", "Car Select"}));
    EXPECT_EQ(r.ads, c.ads);
    EXPECT_EQ(r.texts, c.texts);
    EXPECT_EQ(apptest::storedPref(prefs, "currency-total"), c.coinsAfter);
    // One of the meadow's two locked cars is offered and given.
    const bool bubble = apptest::storedPref(prefs, "car-permanent|DemoBubble") == "1";
    const bool truck = apptest::storedPref(prefs, "car-permanent|DemoTruck") == "1";
    EXPECT_NE(bubble, truck) << prefs;
  }
}

// A new player: the play button starts the first world's first level with its first car at once; the other
// cars wait to be won, and this week's free world (the second) is open for a while.
TEST(EconomyRoad, ANewPlayersFirstPlayStartsTheFirstLevelAndTheWeeksFreeWorldIsTheSecond) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / "first-time-save";
  fs::remove_all(save);
  const std::string events = outDir() + "/first-time.jsonl";
  ASSERT_EQ(runGame("--headless --frames 200 --save-dir \"" + save.string() + "\" --input \"" +
                        input("first-time.json") + "\" --events \"" + events + "\"",
                    "game-first-time.log"),
            0)
      << gameLog("game-first-time.log");
  const RunLog r = readEvents(events);
  EXPECT_EQ(r.screens, (std::vector<std::string>{"Loading", "Start", "Play Meadow Level 1"}));
  const std::string prefs = apptest::readAll(save / "prefs.json");
  for (const char* car : {"DemoBubble", "DemoTruck", "DemoRacer", "DemoBoat", "DemoBuggy"})
    EXPECT_EQ(apptest::storedPref(prefs, std::string("car-permanent|") + car), "0") << car;
  EXPECT_EQ(apptest::storedPref(prefs, "unlocked-world-idx"), "1");
  EXPECT_EQ(apptest::storedPref(prefs, "permanent|Beach"), "0");
  EXPECT_NE(apptest::storedPref(prefs, "time|Beach"), "");
  fs::remove_all(save);
}

}  // namespace
