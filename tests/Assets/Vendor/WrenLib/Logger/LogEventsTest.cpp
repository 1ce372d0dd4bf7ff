/*
 * Follows log messages from their source to subscribers as LogEvent values. Entries written
 * through StageLog are published at once on the main thread, while those from a worker wait for
 * the next frame. Messages from the engine go through StageLogMessages::handle, which queues them
 * on every thread until a frame drains them. The remaining tests cover the level mapping and the
 * serialized form of levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogLevelRW.hpp"
#include "Assets/Vendor/WrenLib/Logger/StageLog.hpp"
#include "Assets/Vendor/WrenLib/Logger/StageLogMessages.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace W = com::quillbeam::WrenLib;
using W::Logger::Log;
using W::Logger::LogEvent;
using W::Logger::StageLogMessages;
using Level = Log::Level;

// Gathers the events of a stream in events_. The handler captures this, so its subscription must
// end before the fixture is destroyed, which TearDown does through tracker_.
class LogEventsTest : public wren_test::HeadlessEngineTest {
 protected:
  void TearDown() override { tracker_.Dispose(); }
  std::vector<LogEvent> collect(W::Reactive::IRxObservable<LogEvent>& stream) {
    // The subscription stays open until tracker_ is disposed, so events from later frames land in
    // events_ too.
    stream.subscribe(tracker_, [this](const LogEvent& e) { events_.push_back(e); });
    return {};
  }
  W::Functional::DisposableTracker tracker_;
  std::vector<LogEvent> events_;
};

TEST_F(LogEventsTest, EntriesArePublishedWithTheirOwnMessageOnTheMainThread) {
  const auto& stage = W::Logger::StageLog::instance();
  collect(*stage->messageLogged());
  W::Logger::ILogExts::info(*stage, "hello");
  // No frame has run yet, so the event was delivered inside the info() call.
  ASSERT_EQ(events_.size(), 1u);
  EXPECT_EQ(events_[0].level, Level::INFO);
  EXPECT_EQ(events_[0].entry.message, "hello");

  std::thread worker([&] { W::Logger::ILogExts::warn(*stage, "from worker"); });
  worker.join();
  EXPECT_EQ(events_.size(), 1u);  // waits for the main thread's next drain
  frames(1);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[1].level, Level::WARN);
  EXPECT_EQ(events_[1].entry.message, "from worker");
  EXPECT_EQ(toString(events_[0]), "LogEvent(level: INFO, entry: hello)");
}

TEST_F(LogEventsTest, EngineMessagesBecomeEventsAtTheNextDrain) {
  collect(*StageLogMessages::fromStageLogMessages());
  // A line that already carries the logger's own prefix yields no event, otherwise each logged
  // entry would come back as a second one. Five messages are handled here and four events arrive.
  StageLogMessages::handle("[WrenLog][1.000|Tm1|INFO]> own line", "", engine::LogKind::Log);
  StageLogMessages::handle("plain", "", engine::LogKind::Log);
  StageLogMessages::handle("careful", "", engine::LogKind::Warning);
  // The backtrace text given here is parsed and used. The warning above passes an empty one and
  // gets a trace captured in the handler instead.
  StageLogMessages::handle("broken", "A.b () (at f.src:3)", engine::LogKind::Error);
  std::thread worker([] { StageLogMessages::handle("threaded", "", engine::LogKind::Assert); });
  // Joining before the frame fixes the queue order, so the threaded message is the last event.
  worker.join();
  EXPECT_TRUE(events_.empty());  // queued, even from the main thread
  frames(1);
  ASSERT_EQ(events_.size(), 4u);
  EXPECT_EQ(events_[0].level, Level::INFO);
  EXPECT_EQ(events_[0].entry.message, "plain");
  EXPECT_TRUE(events_[0].entry.backtrace.isNone());
  EXPECT_EQ(events_[1].level, Level::WARN);
  EXPECT_TRUE(events_[1].entry.backtrace.isSome());  // taken at the handler
  EXPECT_EQ(events_[2].level, Level::ERROR);
  ASSERT_TRUE(events_[2].entry.backtrace.isSome());
  EXPECT_EQ(toString(events_[2].entry.backtrace.get()), "Backtrace([\n  A.b () (at f.src:3)\n])");
  EXPECT_EQ(events_[3].level, Level::ERROR);
  EXPECT_EQ(events_[3].entry.message, "threaded");
}

TEST_F(LogEventsTest, AFailedConversionBecomesAnErrorEvent) {
  collect(*StageLogMessages::fromStageLogMessages());
  // 9 is outside the known kinds, so convertLevel throws. The failure must surface as an event,
  // not escape from the drain and lose the messages queued behind it.
  StageLogMessages::handle("odd", "", static_cast<engine::LogKind>(9));
  StageLogMessages::handle("huge", "M (at f:99999999999)", engine::LogKind::Error);
  frames(1);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0].level, Level::ERROR);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(events_[0].entry.message.rfind("Error while converting Stage log message (type: ", 0), 0u)
      << events_[0].entry.message;
  // The error text repeats the original message and backtrace, so nothing is lost when the line
  // number does not fit in 32 bits.
  EXPECT_NE(events_[1].entry.message.find("): huge, backtrace: [M (at f:99999999999)]: "), std::string::npos)
      << events_[1].entry.message;
}

TEST_F(LogEventsTest, ConvertLevel) {
  const std::vector<std::pair<engine::LogKind, Level>> rows = {
      {engine::LogKind::Error, Level::ERROR},     {engine::LogKind::Assert, Level::ERROR},
      {engine::LogKind::Warning, Level::WARN},    {engine::LogKind::Log, Level::INFO},
      {engine::LogKind::Exception, Level::ERROR},
  };
  for (const auto& [kind, level] : rows) EXPECT_EQ(StageLogMessages::convertLevel(kind), level);
  EXPECT_THROW(StageLogMessages::convertLevel(static_cast<engine::LogKind>(9)), std::out_of_range);
}

TEST_F(LogEventsTest, LevelReaderWriters) {
  namespace S = W::Data::serialization;
  const auto bytes = W::Logger::Level_::rw()->serialize(Level::WARN).toArray();
  // A level is stored as a single byte holding its numeric value, so renumbering the levels would
  // change the meaning of stored data.
  EXPECT_EQ(bytes, std::vector<S::byte>{40});
  const std::vector<S::byte> odd = {7};
  auto read = W::Logger::Level_::rw()->deserialize(odd, 0);
  ASSERT_TRUE(read.isSome());
  EXPECT_EQ(static_cast<int>(read.get().value), 7);  // unchecked
  // The optional form is checked by a round trip only, which leaves its byte layout open.
  auto optBytes = W::Logger::Level_::optRw()->serialize(W::Functional::Option<Level>(Level::INFO)).toArray();
  auto back = W::Logger::Level_::optRw()->deserialize(optBytes, 0);
  ASSERT_TRUE(back.isSome());
  EXPECT_EQ(back.get().value, W::Functional::Option<Level>(Level::INFO));
}

}  // namespace
