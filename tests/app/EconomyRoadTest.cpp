// The economy screens reached from the start screen in the running game, checked through its event log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "AppRun.hpp"
#include "SourceDir.hpp"

namespace {

using apptest::gameLog;
using apptest::outDir;
using apptest::readEvents;
using apptest::runGame;
using apptest::RunLog;

std::string input(const std::string& name) { return std::string(WREN_SOURCE_DIR) + "/tests/app/data/" + name; }

// One scripted run on a fresh save folder; its event log.
RunLog run(const std::string& name, int frames, const std::string& extra = {}) {
  namespace fs = std::filesystem;
  const fs::path save = fs::path(outDir()) / (name + "-save");
  fs::remove_all(save);
  const std::string events = outDir() + "/" + name + ".jsonl";
  const std::string log = "game-" + name + ".log";
  EXPECT_EQ(runGame("--headless --frames " + std::to_string(frames) + " --save-dir \"" + save.string() +
                        "\" --input \"" + input(name + ".json") + "\" --events \"" + events + "\" " + extra,
                    log),
            0)
      << gameLog(log);
  EXPECT_EQ(gameLog(log).find("game: input:"), std::string::npos) << gameLog(log);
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

}  // namespace
