#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

#include <atomic>
#include <mutex>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/ConsoleLog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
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

// The default logger's level, read and written at the moment of each use.
class DefaultLevelRef final : public Reactive::Ref<Log::Level> {
 public:
  Log::Level value() const override { return Log::d()->level(); }
  void setValue(Log::Level level) override { Log::d()->setLevel(level); }
};

// Whether the console page of the default logger waits for the next opening (or has been shown).
std::atomic<bool>& consolePageAdded() {
  static std::atomic<bool> added{false};
  return added;
}

// The console is main-thread only, so a first use on another thread leaves the page to the first use on
// the main thread.
void addConsolePage() {
  if (consolePageAdded().load(std::memory_order_acquire)) return;
  if (!Concurrent::OnMainThread::isMainThread() || consolePageAdded().exchange(true)) return;
  using Components::DebugConsole::DConsole;
  DConsole::instance().addOnShow([](DConsole& console) {
    static constexpr Log::Level levels[] = {Log::Level::VERBOSE, Log::Level::DEBUG, Log::Level::INFO,
                                            Log::Level::WARN, Log::Level::ERROR};
    console.registrarFor("Default Logger")
        .registerEnum<Log::Level>("level", std::make_shared<DefaultLevelRef>(), levels);
  });
}
}  // namespace

Log::Level Log::defaultLogLevel() {
#ifdef NDEBUG
  return Level::INFO;
#else
  return Level::DEBUG;
#endif
}

std::shared_ptr<ILog> Log::default_() {
  addConsolePage();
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

void Log::resetForTests() {
  consolePageAdded().store(false, std::memory_order_release);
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
