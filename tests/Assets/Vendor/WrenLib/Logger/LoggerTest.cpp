/*
 * Exercises the logging stack from entry to output. LogBase adds the time, thread and level prefix
 * and then hands the entry to a sink: the engine log for StageLog, or a list in memory for
 * MemoryLog. Around that core the tests cover scope wrappers, entry text, the replaceable default
 * logger, and helpers that log a failure or a lazy evaluation. A fixed clock makes the time in
 * each prefix predictable.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Logger/ConsoleLog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ErrorMsg.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogHelpers.hpp"
#include "Assets/Vendor/WrenLib/Logger/ScopedLog.hpp"
#include "Assets/Vendor/WrenLib/Logger/StageLog.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace W = com::quillbeam::WrenLib;
using W::Logger::ILog;
using W::Logger::Log;
using W::Logger::LogEntry;
using Level = Log::Level;
namespace Ext = W::Logger::ILogExts;

// A logger that keeps what reaches its sink.
class MemoryLog final : public W::Logger::LogBase {
 public:
  struct Line {
    Level level;
    std::string text;
  };
  std::vector<Line> lines;

 protected:
  // The entry arrives with its prefix already added. It is turned into text right away, so a
  // context object destroyed later does not change the stored line.
  void logInner(Level l, const LogEntry& entry) override { lines.push_back({l, toString(entry)}); }
};

class LoggerTest : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override {
    // Prefixes print three decimals, so 12.3456 shows as 12.346. This covers the rounding as well.
    eng().simulatedClock()->set(12.3456);
    Log::useClock(eng().time().sharedRealtimeClock());
  }
  // Returns a copy, so a list taken earlier does not change when more is logged or the log is
  // cleared.
  std::vector<engine::LogRecord> records() const { return log_.records(); }
};

TEST_F(LoggerTest, TheEngineSinkLineOnTheMainThread) {
  const auto& stage = W::Logger::StageLog::instance();
  Ext::info(*stage, "hello");
  auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].kind, engine::LogKind::Log);
  // regex_match must cover the whole message, so extra text before or after the line fails the
  // test.
  EXPECT_TRUE(std::regex_match(r[0].message, std::regex(R"(\[WrenLog\]\[12\.346\|Tm\d+\|INFO\]> hello)")))
      << r[0].message;
  // The thread mark is stable per thread.
  EXPECT_EQ(r[0].message, "[WrenLog][12.346|" + W::Logger::LogBase::thread() + "|INFO]> hello");
}

TEST_F(LoggerTest, AWorkerThreadIsMarkedT) {
  std::thread worker([] { Ext::warn(*W::Logger::StageLog::instance(), "from worker"); });
  // No frame runs after the join, yet the record is there: the sink writes on the calling thread,
  // and only event delivery waits for the main thread.
  worker.join();
  auto r = records();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].kind, engine::LogKind::Warning);
  // T\d+ cannot match the main thread's Tm mark, because m is not a digit.
  EXPECT_TRUE(
      std::regex_match(r[0].message, std::regex(R"(\[WrenLog\]\[12\.346\|T\d+\|WARN\]> from worker)")))
      << r[0].message;
}

TEST_F(LoggerTest, LevelsMapToEngineKinds) {
  struct Row {
    Level level;
    engine::LogKind kind;
    std::string name;
  };
  const std::vector<Row> rows = {
      {Level::VERBOSE, engine::LogKind::Log, "VERBOSE"}, {Level::DEBUG, engine::LogKind::Log, "DEBUG"},
      {Level::INFO, engine::LogKind::Log, "INFO"},       {Level::WARN, engine::LogKind::Warning, "WARN"},
      {Level::ERROR, engine::LogKind::Error, "ERROR"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the records of the previous row, so exactly one record must come from this level.
    log_.clear();
    W::Logger::StageLog::instance()->log(row.level, LogEntry::simple("m"));
    auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, row.kind);
    EXPECT_NE(r[0].message.find("|" + row.name + "]> m"), std::string::npos) << r[0].message;
  }
  log_.clear();
  // A level without a matching engine kind throws before anything is written, as the empty record
  // list below confirms.
  EXPECT_THROW(W::Logger::StageLog::instance()->log(static_cast<Level>(35), LogEntry::simple("m")),
               std::out_of_range);
  EXPECT_TRUE(records().empty());
}

TEST_F(LoggerTest, LevelTestsDoNotGateWriting) {
  MemoryLog log;
  // The level is only an answer to isDebug() and its siblings. Writing does not consult it, so a
  // caller who wants to skip a message must ask first.
  log.setLevel(Level::INFO);
  EXPECT_FALSE(Ext::isVerbose(log));
  EXPECT_FALSE(Ext::isDebug(log));
  // The threshold is inclusive: at INFO, INFO itself is enabled.
  EXPECT_TRUE(Ext::isInfo(log));
  EXPECT_TRUE(Ext::isWarn(log));
  log.setLevel(Level::ERROR);
  EXPECT_FALSE(Ext::isWarn(log));
  EXPECT_TRUE(log.willLog(Level::ERROR));
  Ext::debug(log, "still written");
  Ext::warn(log, "also");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].level, Level::DEBUG);
  EXPECT_NE(log.lines[0].text.find("|DEBUG]> still written"), std::string::npos);
}

TEST_F(LoggerTest, ScopesPrefixAndNest) {
  auto memory = std::make_shared<MemoryLog>();
  // The inner call wraps first and prints first, so the text reads "A B boom". Each wrapper puts
  // its scope in front of the message and passes it on.
  auto scoped = W::Logger::ScopedLogExts::withScope(W::Logger::ScopedLogExts::withScope(memory, "A"), "B");
  Ext::warn(*W::Logger::ScopedLogExts::withScope(memory, "Cars"), "boom");
  Ext::warn(*scoped, "boom");
  ASSERT_EQ(memory->lines.size(), 2u);
  EXPECT_NE(memory->lines[0].text.find("|WARN]> Cars boom"), std::string::npos) << memory->lines[0].text;
  EXPECT_NE(memory->lines[1].text.find("|WARN]> A B boom"), std::string::npos) << memory->lines[1].text;
  // A scoped logger keeps no level of its own. Setting it changes the wrapped logger, and with it
  // every other scope over that logger.
  scoped->setLevel(Level::WARN);
  EXPECT_EQ(memory->level(), Level::WARN);
}

TEST_F(LoggerTest, EntryTexts) {
  auto& obj = eng().createObject("Car");
  const LogEntry::Tags tags = {{"k1", "v1"}, {"k2", "v2"}};
  struct Row {
    std::string name;
    LogEntry entry;
    std::string text;
  };
  // The optional arguments of simple() are the tracking flag, the backtrace and the context, in
  // that order. Tags, extras and backtrace go on new lines after the message, while the context
  // stays on the same line.
  const std::vector<Row> rows = {
      {"plain", LogEntry::simple("msg"), "msg"},
      {"tags", LogEntry::tags_("msg", tags), "msg\ntags=[\n  (k1,v1),\n  (k2,v2)\n]"},
      {"extras", LogEntry::extras_("msg", {{"e", "x"}}), "msg\nextras=[\n  (e,x)\n]"},
      {"context", LogEntry::simple("msg", true, W::Functional::None{}, LogEntry::contextOf(obj)),
       "msg (ctx=Car (SceneObject))"},
      {"backtrace", LogEntry::simple("msg", true, W::Logger::Backtrace::parseStageBacktrace("m")),
       "msg\nBacktrace([\n  m\n])"},
      {"from exception", LogEntry::fromException("failed", std::runtime_error("why")), "failed: why"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(toString(row.entry), row.text);
  }
  // A context outlived by its entry reads as destroyed.
  auto entry = LogEntry::simple("msg", true, W::Functional::None{}, LogEntry::contextOf(obj));
  // The entry does not keep its context alive, and the name is looked up when the text is made,
  // not when the entry is created.
  obj.destroyImmediate();
  EXPECT_EQ(toString(entry), "msg (ctx=null)");
}

TEST_F(LoggerTest, ErrorWithAnExceptionKeepsTheContext) {
  auto& obj = eng().createObject("Wheel");
  MemoryLog log;
  Ext::error(log, "load", std::runtime_error("missing"), LogEntry::contextOf(obj));
  // Without a message of its own, the exception's text serves as the message and is then appended
  // as for any exception, hence "alone: alone".
  Ext::error(log, std::runtime_error("alone"));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].text.find("]> load: missing (ctx=Wheel (SceneObject))"), std::string::npos)
      << log.lines[0].text;
  EXPECT_NE(log.lines[1].text.find("]> alone: alone"), std::string::npos) << log.lines[1].text;
}

TEST_F(LoggerTest, TheDefaultLogger) {
  EXPECT_EQ(Log::d(), std::shared_ptr<ILog>(W::Logger::StageLog::instance()));
  auto memory = std::make_shared<MemoryLog>();
  Log::setDefault(memory);
  EXPECT_EQ(Log::d(), std::shared_ptr<ILog>(memory));
  // Puts StageLog back as the default, so the memory logger does not leak into later tests.
  Log::resetForTests();
  EXPECT_EQ(Log::d(), std::shared_ptr<ILog>(W::Logger::StageLog::instance()));
}

TEST_F(LoggerTest, GetOrLogAndLoggedLazy) {
  auto memory = std::make_shared<MemoryLog>();
  const auto log = W::Functional::Option<std::shared_ptr<ILog>>(memory);
  using E = W::Functional::Either<std::string, int>;
  // A Left is logged as an error and becomes None, while a Right passes through silently. The four
  // calls up to the failed Try therefore leave three lines.
  EXPECT_EQ(getOrLog(E::Left("bad"), W::Functional::None{}, W::Functional::None{}, log),
            W::Functional::Option<int>());
  EXPECT_EQ(
      getOrLog(E::Left("bad"), W::Functional::Option<std::string>("reading"), W::Functional::None{}, log),
      W::Functional::Option<int>());
  EXPECT_EQ(getOrLog(E::Right(3), W::Functional::None{}, W::Functional::None{}, log),
            W::Functional::Option<int>(3));
  auto failed = W::Functional::Try<int>(std::make_exception_ptr(std::runtime_error("oops")));
  // A failed Try takes the same path as a Left, with the exception's text in place of the left
  // value.
  EXPECT_EQ(getOrLog(failed, "parsing", W::Functional::None{}, log), W::Functional::Option<int>());
  ASSERT_EQ(memory->lines.size(), 3u);
  EXPECT_NE(memory->lines[0].text.find("|ERROR]> bad"), std::string::npos);
  EXPECT_NE(memory->lines[1].text.find("|ERROR]> reading: bad"), std::string::npos);
  EXPECT_NE(memory->lines[2].text.find("|ERROR]> parsing: oops"), std::string::npos);

  memory->lines.clear();
  memory->setLevel(Level::DEBUG);
  // Creating the lazy value neither runs the function nor logs. The first strict() does both, and
  // the second returns the stored result without another line.
  auto lazy = W::Functional::F::loggedLazy(
      "answer", [] { return 42; }, log);
  EXPECT_TRUE(memory->lines.empty());
  EXPECT_EQ(lazy->strict(), 42);
  lazy->strict();
  ASSERT_EQ(memory->lines.size(), 1u);
  EXPECT_NE(memory->lines[0].text.find("|DEBUG]> Initiliazing lazy value: answer"), std::string::npos);
  // Unlike the plain write calls, loggedLazy does ask for the level first: at INFO its DEBUG line
  // is dropped, but the value is still computed.
  memory->setLevel(Level::INFO);
  EXPECT_EQ(W::Functional::F::loggedLazy(
                "quiet", [] { return 1; }, log)
                ->strict(),
            1);
  EXPECT_EQ(memory->lines.size(), 1u);
}

TEST_F(LoggerTest, ErrorMessages) {
  auto& obj = eng().createObject("Gem");
  W::Logger::ErrorMsg plain("boom");
  W::Logger::ErrorMsg withContext("boom", obj);
  EXPECT_EQ(toString(plain), "ErrorMsg(s: boom, reportToErrorTracking: True, context: None)");
  EXPECT_EQ(toString(withContext),
            "ErrorMsg(s: boom, reportToErrorTracking: True, context: Some(Gem (SceneObject)))");
  // The context takes part in equality, so the same text with and without an object are different
  // messages.
  EXPECT_NE(plain, withContext);
  EXPECT_EQ(plain, W::Logger::ErrorMsg("boom"));
  EXPECT_EQ(hashCode(plain), hashCode(W::Logger::ErrorMsg("boom")));
  MemoryLog log;
  Ext::error(log, plain.toLogEntry());
  ASSERT_EQ(log.lines.size(), 1u);
  // toLogEntry() captures no stack by itself, so the text holds only the message.
  EXPECT_EQ(log.lines[0].text.find("Backtrace"), std::string::npos);
}

}  // namespace
