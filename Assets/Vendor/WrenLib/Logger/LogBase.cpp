#include "Assets/Vendor/WrenLib/Logger/LogBase.hpp"

#include <fmt/format.h>

#include <atomic>

#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
// A small id per thread, handed out in the order threads first log.
int threadId() {
  static std::atomic<int> next{1};
  thread_local const int id = next.fetch_add(1, std::memory_order_relaxed);
  return id;
}
}  // namespace

LogBase::LogBase() : level_(Log::defaultLogLevel()), _messageLogged(Reactive::Subject<LogEvent>::a()) {}
LogBase::~LogBase() = default;

void LogBase::log(Log::Level l, const LogEntry& o) {
  const std::string lineText = line(toString(l), o.message);
  logInner(l, o.withMessage(lineText));
  publish(LogEvent{l, o});
}

std::string LogBase::line(std::string_view levelName, const std::string& message) {
  return fmt::format("[{0:.3f}|{1}|{2}]> {3}", Log::realtimeSinceStartup(), thread(), levelName, message);
}

std::string LogBase::thread() {
  return (Concurrent::OnMainThread::isMainThread() ? "Tm" : "T") + std::to_string(threadId());
}

void LogBase::publish(LogEvent event) {
  if (Concurrent::OnMainThread::isMainThread()) {
    _messageLogged->push(event);
    return;
  }
  // The subject is the main thread's; a logger lives for the process, but hold the subject anyway.
  Concurrent::OnMainThread::run(
      [subject = _messageLogged, event = std::move(event)] { subject->push(event); });
}

}  // namespace com::quillbeam::WrenLib::Logger
