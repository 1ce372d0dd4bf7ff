// The engine log's own messages as log events: StageLogMessages::fromStageLogMessages() registers one
// listener with the engine log (at its first use) and returns the stream of the converted events. Lines
// the library's loggers wrote themselves ("[WrenLog]...") are ignored. The listener runs on whatever
// thread logged; it only converts and queues, and the events are pushed on the main thread at its next
// queue drain. Nothing in the game uses it.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Try.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEvent.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Logger {

class StageLogMessages {
 public:
  static std::shared_ptr<Reactive::IRxObservable<LogEvent>> fromStageLogMessages();

  // error, assert and exception are ERROR, warning WARN, log INFO; another kind throws
  // ArgumentOutOfRangeException ("type").
  static Log::Level convertLevel(engine::LogKind type);
  // WARN and ERROR carry a backtrace: the one in the text, or one taken here when the text is empty.
  static Functional::Try<LogEvent> convertStageMessageToLogEvent(const std::string& message,
                                                                 const std::string& backtraceS,
                                                                 engine::LogKind type,
                                                                 int stackFramesToSkipWhenGenerating);
  // What the listener does with one engine message (also for tests, which call it on any thread).
  static void handle(const std::string& message, const std::string& backtrace, engine::LogKind type);
};

}  // namespace com::quillbeam::WrenLib::Logger
