// Buttons that pop in from nothing, played by the executable: the result screen's buttons start at scale 0
// and grow one after another. A tap far from them while they pop in presses nothing; a tap on the next-level
// button once it has grown presses it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.hpp"

namespace {

namespace fs = std::filesystem;

struct Logged {
  int frame;
  std::string kind, what;
};

std::vector<Logged> screensAndClicks(const std::string& events) {
  std::vector<Logged> out;
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) continue;
    const std::string kind = j.value("kind", "");
    if (kind == "screen") out.push_back({j.value("frame", 0), kind, j.value("name", "")});
    if (kind == "click") out.push_back({j.value("frame", 0), kind, j.value("object", "")});
    if (kind == "text") out.push_back({j.value("frame", 0), kind, j.value("object", "")});
  }
  return out;
}

TEST(PopInTaps, ATapFarFromTheResultsButtonsAsTheyPopInPressesNothingAndOneOnTheGrownNextPressesIt) {
  const fs::path out = apptest::outDir();
  const fs::path save = out / "pop-in-taps-save";
  fs::remove_all(save);
  apptest::seedReturningPlayer(save);
  // The far tap goes in the frame the won buttons come, scaled to nothing; "Coin Pile/Amount" is reported in
  // that same frame, so the log says when it was. The real press comes well after they have grown.
  const nlohmann::json script = {
      {"steps",
       {{{"frame", 10}, {"click", "PlayButton"}},
        {{"frame", 11}, {"click", "World Meadow"}},
        {{"frame", 12}, {"click", "Car DemoJeep"}},
        {{"frame", 12}, {"click", "Bottom Buttons/Play"}},
        {{"frame", 13}, {"click", "Level 1"}},
        {{"frame", 14}, {"when", "Pause Button"}, {"control", "go"}, {"action", "hold"}},
        {{"frame", 15}, {"when", "Winnings Box"}, {"control", "go"}, {"action", "release"}},
        {{"frame", 16}, {"click", "Coin Clicker/Next"}},
        {{"frame", 17}, {"when", "Won/Next"}, {"clickAt", {30, 30}}},
        {{"frame", 17}, {"when", "Won/Next"}, {"report", "Coin Pile/Amount"}},
        {{"frame", 760}, {"click", "Won/Next"}}}}};
  const fs::path input = out / "pop-in-taps.json";
  std::ofstream(input) << script.dump(1);
  const std::string events = (out / "pop-in-taps.jsonl").string();
  fs::remove(events);
  const int status = apptest::runGame("--headless --frames 800 --save-dir \"" + save.string() +
                                          "\" --input \"" + input.string() + "\" --events \"" + events + "\"",
                                      "game-pop-in-taps.log");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << apptest::gameLog("game-pop-in-taps.log");
  EXPECT_EQ(apptest::gameLog("game-pop-in-taps.log").find("game: input:"), std::string::npos)
      << apptest::gameLog("game-pop-in-taps.log");

  const auto log = screensAndClicks(events);
  int tapFrame = -1;
  for (const auto& l : log)
    if (l.kind == "text") tapFrame = l.frame;
  ASSERT_GT(tapFrame, 0) << "the won buttons never came";
  ASSERT_LT(tapFrame, 700) << "the won buttons came too late to be tapped through before the real press";
  std::vector<std::string> after;
  for (const auto& l : log) {
    if (l.frame < tapFrame || l.kind == "text") continue;
    if (l.frame < 760) {
      ADD_FAILURE() << "frame " << l.frame << ": " << l.kind << " " << l.what << " after the far tap";
    } else {
      after.push_back(l.kind + " " + l.what);
    }
  }
  EXPECT_EQ(after, (std::vector<std::string>{"click Next", "screen Play Meadow Level 2"}));
  fs::remove_all(save);
}

}  // namespace
