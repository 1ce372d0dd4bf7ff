/*
 * Checks how log calls reach listeners and stderr: the kind they carry, the thread they run on,
 * and what happens with recursion, removal and a listener that throws. Log's state is shared by
 * the whole process, so LogCapture works as a scope that records messages and keeps stderr quiet
 * until it ends. A test that adds its own listener removes it by id before the variables the
 * listener refers to are gone.
 */
#include "engine/log/Log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/Object.hpp"
#include "engine/log/LogCapture.hpp"

using engine::Log;
using engine::LogCapture;
using engine::LogKind;

TEST(Log, EachCallReachesListenersWithItsKind) {
  LogCapture capture;
  Log::info("hello");
  Log::warning("careful");
  Log::error("broken");
  Log::assertion("false");
  // The message is built from the exception's type name and its what() text.
  Log::exception(std::runtime_error("boom"));
  auto r = capture.records();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].message, "hello");
  EXPECT_EQ(r[0].kind, LogKind::Log);
  EXPECT_EQ(r[1].kind, LogKind::Warning);
  EXPECT_EQ(r[2].kind, LogKind::Error);
  EXPECT_EQ(r[3].kind, LogKind::Assert);
  EXPECT_EQ(r[4].kind, LogKind::Exception);
  EXPECT_EQ(r[4].message, "std::runtime_error: boom");
  // Errors carry where they came from; plain messages do not pay for it.
  EXPECT_TRUE(r[0].stackTrace.empty());
  EXPECT_FALSE(r[2].stackTrace.empty());
}

TEST(Log, KindNames) {
  EXPECT_STREQ(toString(LogKind::Error), "error");
  EXPECT_STREQ(toString(LogKind::Assert), "assert");
  EXPECT_STREQ(toString(LogKind::Warning), "warning");
  EXPECT_STREQ(toString(LogKind::Log), "log");
  EXPECT_STREQ(toString(LogKind::Exception), "exception");
}

TEST(Log, ListenersRunOnTheLoggingThread) {
  LogCapture capture;
  std::thread::id seen;
  auto id = Log::addListener(
      [&seen](const std::string&, const std::string&, LogKind) { seen = std::this_thread::get_id(); });
  std::thread::id worker;
  std::thread t([&worker] {
    worker = std::this_thread::get_id();
    Log::warning("from a worker");
  });
  // After the join, both ids can be read here without a lock.
  t.join();
  Log::removeListener(id);
  EXPECT_EQ(seen, worker);
  EXPECT_TRUE(capture.contains(LogKind::Warning, "from a worker"));
}

// Four threads with 200 messages each make 800, and a single lost record would show in the count.
// All threads are joined before the capture is read.
TEST(Log, ManyThreadsLoggingAtOnceLoseNothing) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Log::info("x");
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(capture.count(LogKind::Log), 800u);
}

TEST(Log, RemovedListenerHearsNothingAndListenersDoNotRecurse) {
  LogCapture capture;
  int calls = 0;
  auto id = Log::addListener([&calls](const std::string&, const std::string&, LogKind) {
    ++calls;
    Log::info("logged from a listener");  // would recurse forever if listeners heard it
  });
  Log::info("one");
  Log::removeListener(id);
  Log::info("two");
  EXPECT_EQ(calls, 1);
  // Only "one" and "two" count. A message logged from inside a listener reaches no listener at
  // all, so the capture misses it as well.
  EXPECT_EQ(capture.count(LogKind::Log), 2u);
  EXPECT_FALSE(capture.contains(LogKind::Log, "from a listener"));
}

TEST(Log, AThrowingListenerDoesNotStopTheOthers) {
  LogCapture capture;
  auto id =
      Log::addListener([](const std::string&, const std::string&, LogKind) { throw std::logic_error("x"); });
  // The listener's exception stays inside Log: it neither reaches the caller nor keeps the message
  // from the capture.
  EXPECT_NO_THROW(Log::error("still delivered"));
  Log::removeListener(id);
  EXPECT_TRUE(capture.contains(LogKind::Error, "still delivered"));
}

TEST(Log, CaptureSilencesStderrAndRestoresIt) {
  // The switch must be on at the start, or the last check could not show that the capture restored
  // it.
  ASSERT_TRUE(Log::stderrEnabled());
  {
    LogCapture capture;
    EXPECT_FALSE(Log::stderrEnabled());
  }
  EXPECT_TRUE(Log::stderrEnabled());
}

TEST(Log, TheStderrLineNamesTheContextObject) {
  struct Named : engine::Object {
    Named() : Object("Car") {}
  } car;
  // No LogCapture here, as it would turn off the very output under test. The stream is captured
  // before the warning is written.
  Log::setStderrEnabled(true);
  testing::internal::CaptureStderr();
  Log::warning("slipping", &car);
  std::string err = testing::internal::GetCapturedStderr();
  // The instance id is known only at run time, so the expected line is put together from the
  // object.
  EXPECT_EQ(err, "[warning] slipping (context: \"Car\" #" + std::to_string(car.instanceId()) + ")\n");
}
