/*
 * Collects logged messages by registering a listener with Log that appends to a mutex-guarded
 * store. The queries take the same mutex, so they may run while other threads log.
 */
#include "engine/log/LogCapture.hpp"

#include <algorithm>

namespace engine {

// Remembers whether stderr was on before switching it off. A capture nested inside a silent one
// sees it already off, so its destructor leaves it off for the outer one.
LogCapture::LogCapture(bool silenceStderr) : restoreStderr_(silenceStderr && Log::stderrEnabled()) {
  if (silenceStderr) Log::setStderrEnabled(false);
  id_ = Log::addListener(
      [store = store_](const std::string& message, const std::string& stackTrace, LogKind kind) {
        std::lock_guard lock(store->mutex);
        store->records.push_back({message, stackTrace, kind});
      });
}

LogCapture::~LogCapture() {
  Log::removeListener(id_);
  if (restoreStderr_) Log::setStderrEnabled(true);
}

// Returns a copy, so the caller can walk it without the lock.
std::vector<LogRecord> LogCapture::records() const {
  std::lock_guard lock(store_->mutex);
  return store_->records;
}

std::size_t LogCapture::count(LogKind kind) const {
  std::lock_guard lock(store_->mutex);
  return static_cast<std::size_t>(std::count_if(store_->records.begin(), store_->records.end(),
                                                [kind](const LogRecord& r) { return r.kind == kind; }));
}

bool LogCapture::contains(LogKind kind, std::string_view text) const {
  std::lock_guard lock(store_->mutex);
  return std::any_of(store_->records.begin(), store_->records.end(), [&](const LogRecord& r) {
    return r.kind == kind && r.message.find(text) != std::string::npos;
  });
}

void LogCapture::clear() {
  std::lock_guard lock(store_->mutex);
  store_->records.clear();
}

}  // namespace engine
