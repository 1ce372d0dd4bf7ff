/*
 * Checks scope timing, kind-based logging and the averaged frame rate against clocks the tests
 * drive themselves. Timing tests advance a simulated clock between opening and closing scopes,
 * then read the reports that a callback gathered in closing order. The logging test captures the
 * records and compares kind and text. The frame-rate test ticks a headless engine with chosen
 * frame lengths, so how many frames run before a read decides which averaging window the value
 * comes from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/DebugUtils.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/FPS.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/Timing.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Components;
using com::quillbeam::WrenLib::Data::Duration;

// Member order matters: members are destroyed in reverse, so the timing object goes before the
// vector its callback writes to, and the engine with its clock goes last.
struct TimingFixture {
  engine::Engine engine;
  std::vector<TimingData> reports;
  Timing timing{[this](const TimingData& d) { reports.push_back(d); }};
  TimingFixture() {
    engine.time().wallClock().set(std::chrono::system_clock::time_point{} + std::chrono::hours(1));
  }
  void wait(double seconds) { engine.simulatedClock()->advance(seconds); }
};

// The full scope is 7.8125 + 125 + 31.25 + 62.5 + 3.90625 = 230.46875 ms, reported as 230. A
// report carries the dotted path of its scope, while the parent lists children by short name.
// Percentages come from the truncated values: 31 / 230 is 13.48%, whereas 31.25 / 230.46875 would
// give 13.56%.
TEST(Timing, NestedScopesReportInnermostFirstWithTheirChildren) {
  TimingFixture f;
  // Waits of binary fractions of a second keep the simulated clock exact.
  f.timing.openScope("load");
  f.wait(0.0078125);
  {
    // The guard closes its scope at the end of this block, which puts its 125 ms report first.
    auto ui = f.timing.frameScope("ui");
    f.wait(0.125);
  }
  f.timing.openScope("ui");  // a second child of the same name replaces the first's entry
  f.wait(0.03125);           // 31.25 ms, truncated
  f.timing.closeScope();
  f.timing.openScope("audio");
  f.timing.scopeIteration();
  f.timing.scopeIteration();
  f.wait(0.0625);
  f.timing.closeScope();
  f.wait(0.00390625);
  f.timing.closeScope();

  ASSERT_EQ(f.reports.size(), 4u);
  EXPECT_EQ(toString(f.reports[0]), "TimingData[load.ui, 125ms]");
  EXPECT_EQ(toString(f.reports[1]), "TimingData[load.ui, 31ms]");
  EXPECT_EQ(toString(f.reports[2]), "TimingData[load.audio, 62ms, iters=2, avg iter=31ms]");
  const TimingData& load = f.reports[3];
  EXPECT_EQ(load.scope, "load");
  EXPECT_EQ(load.duration, Duration(230));
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(load.endTime - load.startTime).count(),
            230);
  EXPECT_EQ(load.durationStr(), "230ms, iscopes=[\nui = 31ms (13.48%)\naudio = 62ms (26.96%)\n]");
  EXPECT_EQ(f.timing.openScopeCount(), 0u);
}

TEST(Timing, DurationTexts) {
  struct Row {
    int millis;
    std::uint32_t iterations;
    std::vector<std::pair<std::string, Duration>> children;
    std::string text;
  };
  const Row rows[] = {
      {250, 4, {}, "250ms, iters=4, avg iter=62ms"},  // 62.5 goes to the even neighbour
      {350, 4, {}, "350ms, iters=4, avg iter=88ms"},  // 87.5 likewise
      {0, 0, {}, "0ms"},
      {0, 0, {{"a", Duration(0)}}, "0ms, iscopes=[\na = 0ms (NaN%)\n]"},
      {3, 0, {{"b", Duration(1)}}, "3ms, iscopes=[\nb = 1ms (33.33%)\n]"},
  };
  // Zero iterations leave out the iteration part and an empty child list leaves out the bracketed
  // part. A child of 0 ms in a parent of 0 ms is 0/0, hence the NaN percentage.
  for (const Row& r : rows) {
    TimingData d;
    d.duration = Duration(r.millis);
    d.iterations = r.iterations;
    d.childDurations = r.children;
    EXPECT_EQ(d.durationStr(), r.text);
  }
}

TEST(Timing, WithoutAnOpenScopeNothingChanges) {
  TimingFixture f;
  // The unary plus turns both lambdas into plain function pointers of one type; without it the
  // braced list would have no common element type to deduce.
  for (auto act : {+[](Timing& t) { t.closeScope(); }, +[](Timing& t) { t.scopeIteration(); }}) {
    try {
      act(f.timing);
      ADD_FAILURE() << "no exception";
    } catch (const com::quillbeam::WrenLib::IllegalStateException& e) {
      EXPECT_STREQ(e.what(), "Timing does not have any scopes in it!");
    }
  }
  auto scope = f.timing.frameScope("once");
  scope.Dispose();
  scope.Dispose();  // closes once
  // Read while the guard is still alive; its destructor runs at the end of the test, before the
  // fixture's.
  EXPECT_EQ(f.reports.size(), 1u);
  ProfiledScope("anything").Dispose();
}

// Five calls leave four records because the Assert kind writes none. Values are turned into text
// first, so true arrives as "True", and an unknown kind throws naming the parameter.
TEST(DebugUtils, LogsByKind) {
  engine::LogCapture capture;
  using engine::LogKind;
  DebugUtils::log(LogKind::Error, 42);
  DebugUtils::log(LogKind::Warning, std::string("careful"));
  DebugUtils::log(LogKind::Log, true);
  DebugUtils::log(LogKind::Exception, "boom");
  DebugUtils::log(LogKind::Assert, "quiet");
  const auto records = capture.records();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].kind, LogKind::Error);
  EXPECT_EQ(records[0].message, "42");
  EXPECT_EQ(records[1].kind, LogKind::Warning);
  EXPECT_EQ(records[2].message, "True");
  EXPECT_EQ(records[3].kind, LogKind::Exception);
  EXPECT_NE(records[3].message.find("DebugUtilsLogException"), std::string::npos);
  EXPECT_NE(records[3].message.find("boom"), std::string::npos);
  try {
    DebugUtils::log(static_cast<LogKind>(99), 1);
    ADD_FAILURE() << "no exception";
  } catch (const com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.paramName(), "type");
  }
}

TEST(FPS, AverageOfEachHalfSecondWindow) {
  wren_test::HeadlessEngine headless;
  engine::Engine& engine = headless.eng();
  auto run = [&](int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine.tick(dt);
  };
  run(1, 0.02f);
  auto fps = FPS::fps();
  EXPECT_NEAR(fps->value(), 50.0f, 1e-3f);  // the first read already holds the last frame's rate
  run(30, 0.02f);
  EXPECT_NEAR(fps->value(), 50.0f, 1e-3f);
  // 40 frames of 0.04 s last 1.6 s, so even if the first half-second window still mixes in 0.02 s
  // frames, a later one holds slow frames alone.
  run(40, 0.04f);  // slower frames: after a full window the rate is 25
  EXPECT_NEAR(fps->value(), 25.0f, 1e-3f);
  EXPECT_EQ(FPS::fps(), fps);  // started once

  // Paused: each frame adds 0/0 and the window does not close; the first value after it is NaN.
  engine.time().setTimeScale(0);
  run(5, 0.04f);
  engine.time().setTimeScale(1);
  // 14 frames of 0.04 s make 0.56 s, enough to close one window. The first such run closes the one
  // holding the paused frames' NaN, the second closes a window without them.
  run(14, 0.04f);
  EXPECT_TRUE(std::isnan(fps->value()));
  run(14, 0.04f);
  EXPECT_NEAR(fps->value(), 25.0f, 1e-3f);
}

}  // namespace
