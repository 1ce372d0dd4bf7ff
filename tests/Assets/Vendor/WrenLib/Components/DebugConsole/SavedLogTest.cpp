/*
 * Checks the console's saved log and the way an entry is turned into view lines. The saved-log
 * tests write through engine::Log and compare savedLogSnapshot(); build facts and log level are
 * set before registerLogMessages() runs, and resetForTests() separates one setup from the next.
 * The LogLines tests need no open console: they call createEntries() and charsPerLine() directly
 * with a given width and, for the entries, a fixed time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "ConsoleFixture.hpp"

namespace console_test {
namespace {

using Kind = engine::LogKind;
using SavedLogTest = ConsoleFixture;

// Logs n numbered messages from four worker threads, in order within each thread.
void logFromWorkers(int n) {
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([w, n] {
      // Worker w takes w, w + 4, w + 8 and so on, so each number is logged once: for 205, worker 0
      // logs 52 messages and the others 51.
      for (int i = w; i < n; i += 4) engine::Log::info("m" + std::to_string(i));
    });
  for (auto& t : workers) t.join();
}

TEST_F(SavedLogTest, KeepsTheLatest201OutsideDebugAndEverythingInADebugBuild) {
  struct Case {
    bool debugBuild;
    std::size_t kept;
  };
  for (const Case c : {Case{false, 201}, Case{true, 205}}) {
    DConsole::resetForTests();
    W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);
    DConsole::buildFacts().debugBuild = c.debugBuild;
    DConsole::registerLogMessages();
    DConsole::registerLogMessages();  // a second call adds no second listener
    // The threads interleave freely, so only the count can be checked here; a second listener
    // would show up as 410 in the debug case.
    logFromWorkers(205);
    EXPECT_EQ(DConsole::savedLogSnapshot().size(), c.kept) << c.debugBuild;
  }
  // With debug logging on, nothing is dropped either.
  DConsole::resetForTests();
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::DEBUG);
  DConsole::registerLogMessages();
  logFromWorkers(205);
  EXPECT_EQ(DConsole::savedLogSnapshot().size(), 205u);

  // Sequentially, the bound drops the oldest entries.
  DConsole::resetForTests();
  // The build facts aren't set again, so the bound returning here also relies on resetForTests()
  // undoing debugBuild = true.
  W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);
  DConsole::registerLogMessages();
  for (int i = 0; i < 205; ++i) engine::Log::warning("w" + std::to_string(i));
  auto saved = DConsole::savedLogSnapshot();
  ASSERT_EQ(saved.size(), 201u);
  // 205 - 201 = 4, so w0 to w3 are gone.
  EXPECT_EQ(saved.front(), (DConsole::LogEntry{"w4", Kind::Warning}));
  EXPECT_EQ(saved.back(), (DConsole::LogEntry{"w204", Kind::Warning}));
}

TEST_F(SavedLogTest, NothingIsCapturedInsideTheEditorAndClearSavedLogEmptiesIt) {
  DConsole::buildFacts().inEditor = true;
  DConsole::registerLogMessages();
  engine::Log::info("x");
  EXPECT_TRUE(DConsole::savedLogSnapshot().empty());

  DConsole::resetForTests();
  DConsole::registerLogMessages();
  engine::Log::error("e");
  EXPECT_EQ(DConsole::savedLogSnapshot().size(), 1u);
  press("DConsole", "Clear saved log");
  // Only the command's own result line is left.
  auto saved = DConsole::savedLogSnapshot();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].message, "[DC|DConsole]> Clear saved log done: ()");
}

TEST(LogLines, TimeTagColourAndSplitting) {
  using namespace std::chrono;
  using Line = DConsole::LineData;
  const auto at = sys_days{2024y / 3 / 5} + hours(15) + minutes(4) + seconds(9);  // 03:04:09 p.m.
  // The clock is a 12-hour one: 15:04:09 shows as 03:04:09 and one second past midnight as
  // 12:00:01.
  const auto midnight = sys_days{2024y / 3 / 5} + seconds(1);
  const engine::Color yellow{1, 1, 0, 1}, red{1, 0, 0, 1}, magenta{1, 0, 1, 1}, black{0, 0, 0, 1};
  std::vector<std::string> cache;

  struct Case {
    DConsole::LogEntry entry;
    float width;
    sys_time<system_clock::duration> time;
    std::vector<Line> lines;  // from the last line to the first
  };
  // In the narrow case the full text, 03:04:09 abcdefg, has 16 characters and is cut into 5, 5, 5
  // and 1; time and message are cut as one string.
  const Case cases[] = {
      {{"a\nb", Kind::Warning}, 1130, at, {{"b", yellow}, {"03:04:09 WARN a", yellow}}},
      {{"boom", Kind::Error}, 1130, at, {{"03:04:09 ERROR boom", red}}},
      {{"x", Kind::Exception}, 1130, at, {{"03:04:09 EXCEPTION x", red}}},
      {{"x", Kind::Assert}, 1130, at, {{"03:04:09 ASSERT x", magenta}}},
      {{"hi", Kind::Log}, 1130, midnight, {{"12:00:01 hi", black}}},
      // 56.5 / 11.3 = 5 characters per line.
      {{"abcdefg", Kind::Log},
       56.5f,
       at,
       {{"g", black}, {"bcdef", black}, {":09 a", black}, {"03:04", black}}},
  };
  for (const auto& c : cases) {
    auto lines = DConsole::createEntries(c.entry, c.width, c.time, cache);
    EXPECT_EQ(lines, c.lines) << c.entry;
  }
  EXPECT_THROW(DConsole::createEntries({"x", static_cast<Kind>(9)}, 1130, at, cache), std::invalid_argument);
}

TEST(LogLines, CharactersPerLineRoundToNearestAndNeverBelowOne) {
  // Each character counts as 11.3 wide: 27 / 11.3 is 2.4 and gives 2, 30 / 11.3 is 2.7 and gives
  // 3, while 5 / 11.3 rounds to 0 and is raised to 1.
  const std::pair<float, int> cases[] = {{1130, 100}, {27, 2}, {30, 3}, {5, 1}, {0, 1}, {-20, 1}};
  for (auto [width, chars] : cases) EXPECT_EQ(DConsole::charsPerLine(width), chars) << width;
}

}  // namespace
}  // namespace console_test
