/*
 * Turns messages of the engine log into LogEvents and publishes them on one shared subject. The
 * first call to subject() makes it and registers the engine listener, which passes each message to
 * handle. handle drops StageLog's own lines, converts the rest and queues the push for the main
 * thread. A conversion that fails is itself published as an ERROR event, so the message is not
 * lost.
 */
#include "Assets/Vendor/WrenLib/Logger/StageLogMessages.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Logger/StageLog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
const std::shared_ptr<Reactive::Subject<LogEvent>>& subject() {
  // Made with the first use, with the engine listener; both live for the process.
  static const auto s = [] {
    auto made = Reactive::Subject<LogEvent>::a();
    engine::Log::addListener(
        [](const std::string& message, const std::string& stackTrace, engine::LogKind kind) {
          StageLogMessages::handle(message, stackTrace, kind);
        });
    return made;
  }();
  return s;
}
}  // namespace

std::shared_ptr<Reactive::IRxObservable<LogEvent>> StageLogMessages::fromStageLogMessages() {
  return subject();
}

Log::Level StageLogMessages::convertLevel(engine::LogKind type) {
  switch (type) {
    case engine::LogKind::Error:
    case engine::LogKind::Assert:
    case engine::LogKind::Exception:
      return Log::Level::ERROR;
    case engine::LogKind::Warning:
      return Log::Level::WARN;
    case engine::LogKind::Log:
      return Log::Level::INFO;
  }
  // Reached by a number outside the kinds above; convertStageMessageToLogEvent catches this and
  // returns it as a failed Try.
  throw Collection::ArgumentOutOfRangeException(
      "type",
      fmt::format("Specified argument was out of the range of valid values. (Parameter 'type') Actual "
                  "value was {0}.",
                  static_cast<int>(type)));
}

Functional::Try<LogEvent> StageLogMessages::convertStageMessageToLogEvent(
    const std::string& message, const std::string& backtraceS, engine::LogKind type,
    int stackFramesToSkipWhenGenerating) {
  try {
    const Log::Level level = convertLevel(type);
    Functional::Option<Backtrace> backtrace;
    // Plain messages carry no backtrace, which spares them the parsing or generating.
    if (level == Log::Level::WARN || level == Log::Level::ERROR) {
      // The added 1 is for this function's own frame: handle passes 1, so 2 are skipped.
      backtrace = backtraceS.empty() ? Backtrace::generateFromHere(stackFramesToSkipWhenGenerating + 1)
                                     : Backtrace::parseStageBacktrace(backtraceS);
    }
    return Functional::Try<LogEvent>(LogEvent{level, LogEntry(message, {}, {}, true, std::move(backtrace))});
  } catch (...) {
    return Functional::Try<LogEvent>(std::current_exception());
  }
}

void StageLogMessages::handle(const std::string& message, const std::string& backtrace,
                              engine::LogKind type) {
  // rfind from position 0 can match only at the start, so a line that has the prefix further in
  // still passes. Without this test a subscriber that logs through StageLog would set off a new
  // event with each one it receives.
  if (message.rfind(StageLog::PREFIX, 0) == 0) return;
  auto converted = convertStageMessageToLogEvent(message, backtrace, type, 1);
  Functional::Option<LogEvent> event = converted.value();
  if (event.isNone()) {
    const auto error = converted.exception().get();
    // The replacement keeps the kind, message and raw backtrace in its text, followed by what went
    // wrong.
    event = Functional::Option<LogEvent>(LogEvent{
        Log::Level::ERROR,
        LogEntry::fromException(
            fmt::format("Error while converting Stage log message (type: {0}): {1}, backtrace: [{2}]",
                        engine::toString(type), message, backtrace),
            error)});
  }
  // Always through the queue, even on the main thread.
  Concurrent::ASync::OnMainThread([s = subject(), e = event.get()] { s->push(e); }, false);
}

}  // namespace com::quillbeam::WrenLib::Logger
