// Log: the levelled logger's static holder. Log::d() is the default logger: the engine-log logger in the
// running game (the console logger in batch mode) until another one is set.
//
// The first use on the main thread calls the installed first-use callback once; the debug console installs
// one that adds its "Default Logger" page (at its next opening), which reads and sets the default level.
//
// The writing calls of a logger never test the level: callers ask isDebug (and its sisters) first and
// build the message only then.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Time.hpp"

namespace com::quillbeam::WrenLib::Logger {

class ILog;

class Log {
 public:
  // Its text is its name; a value outside the five prints as its number.
  enum class Level : std::uint8_t { VERBOSE = 10, DEBUG = 20, INFO = 30, WARN = 40, ERROR = 50 };

  // DEBUG in a debug build, INFO otherwise.
  static Level defaultLogLevel();
  // True only in a batch run of the editor, so always false here.
  static bool useConsoleLog() { return false; }

  // The default logger.
  static std::shared_ptr<ILog> d() { return default_(); }
  static std::shared_ptr<ILog> default_();
  // Replaces the default logger for all later requests.
  static void setDefault(std::shared_ptr<ILog> log);

  static void init() {}
  template <class T>
  static void editor(const T&) {}

  // Seconds since start-up for the log lines: the clock given to useClock, else the real-time clock of
  // the engine last seen on the main thread (0 before any). Safe from any thread.
  static double realtimeSinceStartup();
  // Stamps lines with this clock (empty: back to the engine's).
  static void useClock(std::shared_ptr<const engine::RealtimeClock> clock);

  // Called once, on the main thread, at the first use of the default logger there. The logger sits below
  // the debug console, so the console installs this to add its page; the last one installed wins.
  using FirstMainThreadUse = void (*)();
  static void setOnFirstMainThreadUse(FirstMainThreadUse callback);

  // Forgets the default logger and the clock, and lets the next use call the first-use callback again (for
  // tests).
  static void resetForTests();
};

std::string toString(Log::Level level);
std::ostream& operator<<(std::ostream& os, Log::Level level);
std::int32_t hashCode(Log::Level level);

}  // namespace com::quillbeam::WrenLib::Logger
