#pragma once
// The engine log: plain messages, warnings, errors, failed assertions and exceptions, each with an optional
// context object. Callable from any thread. Listeners run on the thread that logged, synchronously, so they
// must be thread-safe; the default sink writes one line per message to stderr.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogKind { Error, Assert, Warning, Log, Exception };

// "error", "assert", "warning", "log", "exception".
const char* toString(LogKind kind);

class Log {
 public:
  // (message, stack trace text (may be empty), kind). Called on the logging thread.
  using Listener =
      std::function<void(const std::string& message, const std::string& stackTrace, LogKind kind)>;
  using ListenerId = std::uint64_t;

  static void info(std::string_view message, const Object* context = nullptr);
  static void warning(std::string_view message, const Object* context = nullptr);
  static void error(std::string_view message, const Object* context = nullptr);
  // A failed assertion: logged, never aborts.
  static void assertion(std::string_view message, const Object* context = nullptr);
  // An exception: the message is "<type>: <what>".
  static void exception(const std::exception& e, const Object* context = nullptr);
  static void message(LogKind kind, std::string_view message, const Object* context = nullptr);

  // Listeners may be added and removed from any thread, listeners included. A message logged from inside a
  // listener reaches the stderr sink but no listener, so listeners cannot recurse. Another thread may still
  // be running a listener when removeListener returns: what a listener captures must outlive that call (hold
  // it by shared_ptr).
  static ListenerId addListener(Listener listener);
  static void removeListener(ListenerId id);

  // The stderr sink is on by default; tests that capture the log may silence it.
  static void setStderrEnabled(bool enabled);
  static bool stderrEnabled();

  // Stack traces are captured for errors, assertions and exceptions by default.
  static void setCaptureStackTraces(LogKind kind, bool capture);
};

}  // namespace engine
