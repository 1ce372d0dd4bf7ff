/*
 * Writes entries to the engine log under the kind that fits their level. LogBase::log calls
 * logInner with the time, thread and level already in the message, so only the prefix is added
 * here.
 */
#include "Assets/Vendor/WrenLib/Logger/StageLog.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Logger {

const std::shared_ptr<StageLog>& StageLog::instance() {
  static const auto log = std::make_shared<StageLog>();
  return log;
}

std::string StageLog::s(const LogEntry& entry) {
  // The prefix must stay at the very start: StageLogMessages::handle knows this logger's lines by
  // it and drops them.
  return std::string(PREFIX) + toString(entry);
}

void StageLog::logInner(Log::Level l, const LogEntry& entry) {
  engine::LogKind kind;
  switch (l) {
    case Log::Level::VERBOSE:
    case Log::Level::DEBUG:
    case Log::Level::INFO:
      kind = engine::LogKind::Log;
      break;
    case Log::Level::WARN:
      kind = engine::LogKind::Warning;
      break;
    case Log::Level::ERROR:
      kind = engine::LogKind::Error;
      break;
    default:
      // Thrown before anything is written, and LogBase::log then skips its publish step too, as
      // that follows logInner.
      throw Collection::ArgumentOutOfRangeException(
          "l",
          fmt::format("Specified argument was out of the range of valid values. (Parameter 'l') Actual value "
                      "was {0}.",
                      static_cast<unsigned>(l)));
  }
  // Engine objects may only be looked at on the main thread; elsewhere the line goes without its object.
  const engine::Object* context = nullptr;
  const bool onMain = Concurrent::OnMainThread::isMainThread();
  // get() gives null for a destroyed object, and the message then goes out without one.
  if (onMain && entry.context.isSome()) context = entry.context.unsafeGetValue().get();
  engine::Log::message(kind, s(entry), context);
}

}  // namespace com::quillbeam::WrenLib::Logger
