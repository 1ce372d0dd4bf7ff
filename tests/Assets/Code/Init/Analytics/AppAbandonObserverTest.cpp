// The abandon rule over the simulated Java runtime: a pause's thread "wakes" when the test runs the Java
// threads, so the test decides what happened before the 30 s were up. Events reach subscribers only at a
// drain of the main-thread queue (a frame).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Init/Analytics/AppAbandonObserver.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/android/FakeAndroid.hpp"
#include "engine/platform/java/Jvm.hpp"

namespace abandon_test {
namespace {

namespace W = com::quillbeam::WrenLib;
using Assets::Code::Init::Analytics::AppAbandonObserver;

// A row is a short script of steps and what must come of it. The fixture runs the steps against a
// real Engine over simulated Android and Java, where a pause starts a waiting thread, "wake" lets
// the waiting threads finish and "frame" delivers what they queued. Much of the state underneath
// is static, so SetUp and TearDown reset it around each row and the order of steps within a row is
// the only thing that counts.
struct Row {
  std::string what;
  std::vector<std::string> script;  // pause, resume, "10 s" (ten seconds of frames), wake, frame, quit
  int eventsHeard;
  // One line per pause that woke, in order; True in a line means the pause had not been resumed by
  // then.
  std::vector<std::string> wakeLines;
};

class AppAbandonObserverTest : public ::testing::Test {
 protected:
  // AbandonRule calls this itself for each row, the first time directly after googletest's own
  // call with no TearDown between them. It therefore starts by dropping the subscription and the
  // engine of a set-up that may still be live.
  void SetUp() override {
    tracker.Dispose();
    eng.reset();
    heard = 0;
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    AppAbandonObserver::resetForTests();
    jvm().resetForTests();
    android = engine::android::FakeAndroid::install();
    engine::Platform::set({.android = true, .editor = false});
    eng = std::make_unique<engine::Engine>();
    // Subscribed anew after the resets, so every row starts with one listener and a count of zero.
    AppAbandonObserver::onAppAbandoned()->subscribe(tracker, [this](const W::Functional::Unit&) { ++heard; });
  }
  // Runs once more after the last row has already been torn down, so each step here has to cope
  // with having nothing left to do.
  void TearDown() override {
    tracker.Dispose();
    AppAbandonObserver::resetForTests();
    jvm().resetForTests();
    engine::Platform::resetForTests();
    eng.reset();
    W::Concurrent::ASync::resetForTests();
  }
  static engine::java::Jvm& jvm() { return engine::java::Jvm::instance(); }

  // Ten seconds are 500 frames of 0.02 s each. They move only the engine's time: the waiting Java
  // threads stay asleep until "wake". FAIL leaves this function but not the test, so later steps
  // still run after an unknown one.
  void run(const std::string& step) {
    if (step == "pause")
      eng->setApplicationPaused(true);
    else if (step == "resume")
      eng->setApplicationPaused(false);
    else if (step == "10 s")
      for (int i = 0; i < 500; ++i) eng->tick(0.02f);
    else if (step == "wake")
      jvm().runAllExecutors();
    else if (step == "frame")
      eng->tick(0.02f);
    else if (step == "quit")
      eng->quit();
    else
      FAIL() << "unknown step " << step;
  }
  // rfind with position 0 tests for a prefix. The observer also logs a line when a pause begins,
  // under the same tag, and this leaves it out.
  std::vector<std::string> wakeLines() const {
    std::vector<std::string> out;
    for (const auto& [tag, msg] : android->infoLogs())
      if (tag == "AppAbandonObserver" && msg.rfind("App paused wakeup", 0) == 0) out.push_back(msg);
    return out;
  }

  // Built with the fixture, before SetUp runs, so lines logged during the set-up are captured as
  // well.
  engine::LogCapture log_;
  std::shared_ptr<engine::android::FakeAndroid> android;
  std::unique_ptr<engine::Engine> eng;
  W::Functional::DisposableTracker tracker;
  int heard = 0;
};

const std::string kFalse = "App paused wakeup after Duration(30000ms), was not resumed = False.";
const std::string kTrue = "App paused wakeup after Duration(30000ms), was not resumed = True.";

// The row with two pauses shows that each has a flag of its own: the resume marks the first, which
// wakes with False, while the second wakes with True and gives the single event.
TEST_F(AppAbandonObserverTest, AbandonRule) {
  const std::vector<Row> rows = {
      {"resumed after 10 s: no event", {"pause", "10 s", "resume", "wake", "frame"}, 0, {kFalse}},
      {"not resumed: the event waits for the next drain", {"pause", "wake"}, 0, {kTrue}},
      {"not resumed: delivered at the next frame", {"pause", "wake", "frame"}, 1, {kTrue}},
      {"resumed after the wake-up: still delivered, at the first frame",
       {"pause", "wake", "resume", "frame"},
       1,
       {kTrue}},
      {"a resume clears only the latest pause's flag",
       {"pause", "resume", "pause", "wake", "frame"},
       1,
       {kFalse, kTrue}},
      {"a resume without a pause does nothing", {"resume", "wake", "frame"}, 0, {}},
      {"quitting is an abandon at once", {"quit"}, 1, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Called by hand because googletest prepares the fixture once per test, not once per row.
    SetUp();
    for (const auto& step : row.script) run(step);
    EXPECT_EQ(heard, row.eventsHeard);
    EXPECT_EQ(wakeLines(), row.wakeLines);
    TearDown();
  }
}

// A second pause does not reuse or restart the first one's wait: two executors exist, and each
// sleeps the full 30000 ms.
TEST_F(AppAbandonObserverTest, EachPauseSleepsTheTimeoutOnAThreadOfItsOwn) {
  run("pause");
  run("resume");
  run("pause");
  EXPECT_EQ(jvm().executorNames().size(), 2u);
  run("wake");
  EXPECT_EQ(android->sleeps(), (std::vector<std::int64_t>{30000, 30000}));
  const auto logs = android->infoLogs();
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.front().second, "App paused, going to register abandon in Duration(30000ms).");
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "Creating onAppAbandoned with Duration(30000ms)."));
}

}  // namespace
}  // namespace abandon_test
