#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

#include <atomic>
#include <mutex>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/ConsoleLog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/StageLog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
struct State {
  std::mutex mutex;
  std::shared_ptr<ILog> defaultLog;
  std::shared_ptr<const engine::RealtimeClock> clock;        // set by useClock
  std::shared_ptr<const engine::RealtimeClock> engineClock;  // the engine's, as last seen on the main thread
};
// Never destroyed: other threads may log while the process exits.
State& state() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&Log::resetForTests);
  static State* s = new State();
  return *s;
}

// Whether the first main-thread use has been seen (and its callback called).
std::atomic<bool>& firstUseSeen() {
  static std::atomic<bool> seen{false};
  return seen;
}
// Constant-initialised, so a callback installed while statics are being made is kept.
std::atomic<Log::FirstMainThreadUse> firstUseCallback{nullptr};

// The callback runs on the main thread only, so a first use on another thread leaves it to the first use on
// the main thread.
void noteFirstUse() {
  if (firstUseSeen().load(std::memory_order_acquire)) return;
  if (!Concurrent::OnMainThread::isMainThread() || firstUseSeen().exchange(true)) return;
  if (const auto callback = firstUseCallback.load(std::memory_order_acquire)) callback();
}

// The collections sit below the logger: the logger hands SList4 its line for a first fallback vector.
void logSList4Fallback() {
  const auto log = Log::d();
  if (ILogExts::isVerbose(log))
    ILogExts::verbose(log, fmt::format("Creating fallback list for {0}", "SList4"));
}
[[maybe_unused]] const bool sList4CallbackInstalled =
    (Collection::setSList4FallbackCallback(&logSList4Fallback), true);
}  // namespace

Log::Level Log::defaultLogLevel() {
#ifdef NDEBUG
  return Level::INFO;
#else
  return Level::DEBUG;
#endif
}

std::shared_ptr<ILog> Log::default_() {
  noteFirstUse();
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.defaultLog) {
    if (useConsoleLog()) {
      s.defaultLog = ConsoleLog::instance();
    } else {
      s.defaultLog = StageLog::instance();
    }
  }
  return s.defaultLog;
}

void Log::setDefault(std::shared_ptr<ILog> log) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.defaultLog = std::move(log);
}

double Log::realtimeSinceStartup() {
  auto& s = state();
  std::shared_ptr<const engine::RealtimeClock> clock;
  if (Concurrent::OnMainThread::isMainThread()) {
    if (auto* e = engine::Engine::current()) {
      std::lock_guard lock(s.mutex);
      if (s.engineClock.get() != &e->time().realtimeClock()) s.engineClock = e->time().sharedRealtimeClock();
    }
  }
  {
    std::lock_guard lock(s.mutex);
    clock = s.clock ? s.clock : s.engineClock;
  }
  return clock ? clock->secondsSinceStartup() : 0.0;
}

void Log::useClock(std::shared_ptr<const engine::RealtimeClock> clock) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.clock = std::move(clock);
}

void Log::setOnFirstMainThreadUse(FirstMainThreadUse callback) {
  firstUseCallback.store(callback, std::memory_order_release);
}

void Log::resetForTests() {
  firstUseSeen().store(false, std::memory_order_release);
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.defaultLog.reset();
  s.clock.reset();
  s.engineClock.reset();
}

std::string toString(Log::Level level) {
  switch (level) {
    case Log::Level::VERBOSE:
      return "VERBOSE";
    case Log::Level::DEBUG:
      return "DEBUG";
    case Log::Level::INFO:
      return "INFO";
    case Log::Level::WARN:
      return "WARN";
    case Log::Level::ERROR:
      return "ERROR";
  }
  return std::to_string(static_cast<unsigned>(level));
}

std::ostream& operator<<(std::ostream& os, Log::Level level) {
  return os << toString(level);
}

std::int32_t hashCode(Log::Level level) {
  return static_cast<std::int32_t>(static_cast<std::uint8_t>(level));
}

}  // namespace com::quillbeam::WrenLib::Logger
