/*
 * Checks when and where actions handed to the main thread run. Work from worker threads, or work
 * passed with a false flag, is queued and drained as frames are stepped; other work on the main
 * thread runs inside the call. The thread running the test counts as the main thread. Workers are
 * joined before frames are stepped, and the queued actions write to plain vectors that need no
 * lock.
 */
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Concurrent;

class OnMainThreadTest : public wren_test::HeadlessEngineTest {};

TEST_F(OnMainThreadTest, WorkFromFourThreadsRunsOnTheMainThreadOnceEachInOrderPerThread) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 250;
  struct Run {
    int thread;
    int seq;
    bool onMain;
  };
  std::vector<Run> runs;  // written on the main thread only
  const auto mainId = std::this_thread::get_id();
  std::vector<std::thread> workers;
  // Atomic because four workers may increment it at the same time.
  std::atomic<int> workerSawMain{0};
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      if (OnMainThread::isMainThread()) ++workerSawMain;
      for (int i = 0; i < kPerThread; ++i) {
        // Allowed to run at once, but not on this thread: queued.
        ASync::OnMainThread([&runs, mainId, t, i] {
          runs.push_back(Run{t, i, std::this_thread::get_id() == mainId && OnMainThread::isMainThread()});
        });
      }
    });
  }
  // After the joins all 1000 actions (4 x 250) are queued, and none has run because no frame has
  // been stepped.
  for (auto& w : workers) w.join();
  EXPECT_EQ(workerSawMain.load(), 0);
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(OnMainThread::queued(), static_cast<std::size_t>(kThreads * kPerThread));

  frames(1);
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(kThreads * kPerThread));
  // next[t] is the sequence number due from thread t. Threads may interleave freely, but a gap,
  // repeat or swap within one thread fails the check.
  std::vector<int> next(kThreads, 0);
  for (const auto& r : runs) {
    EXPECT_TRUE(r.onMain);
    EXPECT_EQ(r.seq, next[r.thread]) << "thread " << r.thread;
    next[r.thread] = r.seq + 1;
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kPerThread);
  // One more frame must add nothing, so each action ran once.
  frames(1);
  EXPECT_EQ(runs.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST_F(OnMainThreadTest, AThrowingActionIsLoggedAndDrainingGoesOn) {
  std::vector<std::string> ran;
  std::thread worker([&] {
    OnMainThread::run([&] { ran.push_back("first"); });
    OnMainThread::run([] { throw std::runtime_error("boom in action"); });
    OnMainThread::run([&] { ran.push_back("third"); });
  });
  worker.join();
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
  // The throwing action leaves one error in the log and does not keep the third from running.
  EXPECT_EQ(log_.count(engine::LogKind::Error), 1u);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "boom in action"));
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "|ERROR]>"));
}

TEST_F(OnMainThreadTest, OnTheMainThreadTheFlagDecides) {
  std::vector<std::string> ran;
  OnMainThread::run([&] { ran.push_back("now"); });
  EXPECT_EQ(ran, std::vector<std::string>{"now"});
  OnMainThread::run(
      [&] {
        ran.push_back("drained");
        // Appended while the drain runs: it runs in the same drain.
        OnMainThread::run([&] { ran.push_back("appended"); }, false);
      },
      false);
  EXPECT_EQ(ran.size(), 1u);
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "drained", "appended"}));
  // An action run inside the call passes its exception to the caller, unlike a queued one, whose
  // exception is logged.
  EXPECT_THROW(OnMainThread::run([] { throw std::runtime_error("to the caller"); }), std::runtime_error);
}

TEST_F(OnMainThreadTest, QueuedWorkWaitsWhileNotPlayingUntilInit) {
  // The old engine goes before the new one is made, and the static state is reset afterwards, so
  // the drain has to start anew under an engine that is not playing.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>();
  engine_->setPlaying(false);
  com::quillbeam::WrenLib::Concurrent::ASync::resetForTests();
  OnMainThread::resetForTests();
  int runs = 0;
  OnMainThread::run([&] { ++runs; }, false);
  frames(2);
  EXPECT_EQ(runs, 0);
  engine_->setPlaying(true);
  OnMainThread::init();  // the engine's start-up call starts the drain; its first pass runs at once
  EXPECT_EQ(runs, 1);
}

}  // namespace
