// A scripted run replays the same times: after the script sets the clock, the clock runs on with the frames,
// so two runs of one script show the same countdown and write the same events, the times in them included,
// however fast the machine plays them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "AppRun.hpp"

namespace {

namespace fs = std::filesystem;
using apptest::loadShot;
using apptest::outDir;

struct Played {
  apptest::ScriptedRun run;
  fs::path shot;
};

// The car select's unlock page while its wait runs, its countdown reported at frames 160 and 280, the
// picture taken at 280.
Played play(const std::string& tag) {
  Played p;
  p.shot = fs::path(outDir()) / (tag + ".png");
  fs::remove(p.shot);
  p.run = apptest::playReturningPlayer("replayed-clock", tag, 281,
                                       "--screenshot-at 280:\"" + p.shot.string() + "\"");
  EXPECT_EQ(p.run.status, 0) << p.run.log;
  EXPECT_EQ(p.run.log.find("game: input:"), std::string::npos) << p.run.log;
  return p;
}

// Seconds a countdown text under an hour ("29 min 58 s") shows; -1 for any other text.
int secondsShown(const std::string& text) {
  std::smatch m;
  if (!std::regex_match(text, m, std::regex(R"((\d+) min (\d+) s)"))) return -1;
  return std::stoi(m[1]) * 60 + std::stoi(m[2]);
}

TEST(ReplayedTime, TwoRunsOfOneScriptShowAndLogTheSameTimes) {
  const Played a = play("replayed-time-a");
  const Played b = play("replayed-time-b");

  // The countdown is on screen, under the half hour the script left, and it ran down by the 2 s of the 120
  // frames between the reports.
  ASSERT_EQ(a.run.events.texts.size(), 2u) << a.run.log;
  const int first = secondsShown(a.run.events.texts[0].second),
            second = secondsShown(a.run.events.texts[1].second);
  EXPECT_GT(first, 25 * 60) << a.run.events.texts[0].second;
  EXPECT_LT(first, 31 * 60) << a.run.events.texts[0].second;
  EXPECT_EQ(first - second, 2) << a.run.events.texts[0].second << " then " << a.run.events.texts[1].second;

  // The events, with the session's id and the unlock reminder's time in the analytics lines, line for line.
  ASSERT_FALSE(a.run.lines.empty());
  EXPECT_NE(a.run.events.analytics.find("session_id="), std::string::npos) << a.run.events.analytics;
  EXPECT_NE(a.run.events.analytics.find("local_notification_scheduled"), std::string::npos)
      << a.run.events.analytics;
  ASSERT_EQ(a.run.lines.size(), b.run.lines.size());
  for (std::size_t i = 0; i < a.run.lines.size(); ++i)
    EXPECT_EQ(a.run.lines[i].dump(), b.run.lines[i].dump()) << "line " << i + 1;

  const auto shotA = loadShot(a.shot), shotB = loadShot(b.shot);
  ASSERT_EQ(shotA.w, 1280) << a.shot;
  ASSERT_EQ(shotB.w, 1280) << b.shot;
  EXPECT_TRUE(shotA.rgb == shotB.rgb) << a.shot << " and " << b.shot << " differ";
}

}  // namespace
