// LogBase: what every logger shares. `log` formats the line "[{0:F3}|{1}|{2}]> {3}" (seconds since
// start-up, thread, level, message) on the calling thread, hands the entry with that line as its message
// to the sink, then publishes the entry as it was given as a LogEvent on the main thread: at once when
// called there, else through the main-thread queue.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogEvent.hpp"

namespace com::quillbeam::WrenLib::Reactive {
template <class A>
class Subject;
}

namespace com::quillbeam::WrenLib::Logger {

class LogBase : public ILog {
 public:
  LogBase();
  ~LogBase() override;

  Log::Level level() const override { return level_.load(std::memory_order_relaxed); }
  void setLevel(Log::Level level) override { level_.store(level, std::memory_order_relaxed); }
  // At or above the logger's level.
  bool willLog(Log::Level l) const override {
    return static_cast<std::uint8_t>(l) >= static_cast<std::uint8_t>(level());
  }
  void log(Log::Level l, const LogEntry& o) override;

  // "[12.346|Tm1|INFO]> hello".
  static std::string line(std::string_view levelName, const std::string& message);
  // "Tm" and the thread's id on the main thread, else "T" and the id.
  static std::string thread();

  // The events of this logger. Nothing in the game listens; tools and tests may.
  const std::shared_ptr<Reactive::Subject<LogEvent>>& messageLogged() const { return _messageLogged; }

 protected:
  virtual void logInner(Log::Level l, const LogEntry& entry) = 0;

 private:
  void publish(LogEvent event);

  std::atomic<Log::Level> level_;
  std::shared_ptr<Reactive::Subject<LogEvent>> _messageLogged;
};

}  // namespace com::quillbeam::WrenLib::Logger
