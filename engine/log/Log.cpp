/*
 * Sends messages to stderr, when that is enabled, and then to the registered listeners. The
 * functions for the single kinds all end in `Log::message`, which takes a snapshot of the listener
 * list and calls the listeners on the logging thread with no lock held. Adding or removing one
 * publishes a new list, so a message already on its way can still reach a listener removed
 * meanwhile. The stack goes to listeners only, the context object to stderr only.
 */
#include "engine/log/Log.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/log/LogContext.hpp"
#include "engine/log/StackTrace.hpp"

namespace engine {

namespace {

using ListenerList = std::vector<std::pair<Log::ListenerId, std::shared_ptr<const Log::Listener>>>;

struct LogState {
  // Listeners are replaced as a whole under the mutex and read as a snapshot, so a listener may add or
  // remove listeners while it runs.
  std::mutex mutex;
  std::shared_ptr<const ListenerList> listeners = std::make_shared<ListenerList>();
  Log::ListenerId nextId = 1;
  std::atomic<bool> stderrOn{true};
  // Indexed by the numeric value of `LogKind`, so the order of these five must follow that enum.
  std::array<std::atomic<bool>, 5> captureStack{true, true, false, false, true};
  std::mutex stderrMutex;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& state() {
  static LogState s;
  return s;
}

// Set while this thread runs listeners: what a listener logs can go to stderr but not back to the
// listeners, which could otherwise recurse without end.
thread_local bool tInListener = false;

std::string demangle(const char* mangled) {
  int status = 0;
  // `__cxa_demangle` allocates with malloc, hence `std::free`. When it fails, the mangled name is
  // used as it is.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

// The stack of the code that logged: without the log's own frames (the kind's function, such as error, may
// be a tail call into message and have no frame of its own).
[[gnu::noinline]] std::string callerStack() {
  std::vector<StackFrame> frames = captureStack(1);
  // Finds the end of the leading run of log frames only: [engine::Log::message,
  // engine::Log::warning, f, g] becomes [f, g].
  const auto own = std::find_if_not(frames.begin(), frames.end(), [](const StackFrame& f) {
    return f.function.rfind("engine::Log::", 0) == 0;
  });
  frames.erase(frames.begin(), own);
  return toString(frames);
}

void writeStderr(LogKind kind, const std::string& message, const std::string& context) {
  // Keeps lines written by different threads from mixing.
  std::lock_guard lock(state().stderrMutex);
  if (kind == LogKind::Log) {
    std::fprintf(stderr, "%s%s\n", message.c_str(), context.c_str());
  } else {
    std::fprintf(stderr, "[%s] %s%s\n", toString(kind), message.c_str(), context.c_str());
  }
  std::fflush(stderr);
}

}  // namespace

const char* toString(LogKind kind) {
  switch (kind) {
    case LogKind::Error:
      return "error";
    case LogKind::Assert:
      return "assert";
    case LogKind::Warning:
      return "warning";
    case LogKind::Log:
      return "log";
    case LogKind::Exception:
      return "exception";
  }
  return "unknown";
}

void Log::message(LogKind kind, std::string_view text, const Object* context) {
  LogState& s = state();
  std::string msg(text);
  if (s.stderrOn.load(std::memory_order_relaxed)) {
    std::string ctx = context != nullptr ? " (context: " + describeLogContext(*context) + ")" : std::string();
    writeStderr(kind, msg, ctx);
  }
  if (tInListener) return;
  std::shared_ptr<const ListenerList> listeners;
  {
    std::lock_guard lock(s.mutex);
    listeners = s.listeners;
  }
  // Leaves before the stack is captured, as nobody would read it.
  if (listeners->empty()) return;
  std::string stack;
  if (s.captureStack[static_cast<std::size_t>(kind)].load(std::memory_order_relaxed)) stack = callerStack();
  tInListener = true;
  for (const auto& [id, listener] : *listeners) {
    // An exception must not leave this loop: later listeners would miss the message, and
    // `tInListener` would stay true and cut this thread off from the listeners. The failure goes
    // straight to stderr, not through `message`.
    try {
      (*listener)(msg, stack, kind);
    } catch (const std::exception& e) {
      if (s.stderrOn.load())
        writeStderr(LogKind::Exception, std::string("log listener failed: ") + e.what(), {});
    } catch (...) {
      if (s.stderrOn.load()) writeStderr(LogKind::Exception, "log listener failed", {});
    }
  }
  tInListener = false;
}

void Log::info(std::string_view text, const Object* context) {
  message(LogKind::Log, text, context);
}
void Log::warning(std::string_view text, const Object* context) {
  message(LogKind::Warning, text, context);
}
void Log::error(std::string_view text, const Object* context) {
  message(LogKind::Error, text, context);
}
void Log::assertion(std::string_view text, const Object* context) {
  message(LogKind::Assert, text, context);
}

void Log::exception(const std::exception& e, const Object* context) {
  // `typeid` on the reference gives the object's dynamic type, so a `std::runtime_error` holding
  // "disk full" logs as "std::runtime_error: disk full".
  message(LogKind::Exception, demangle(typeid(e).name()) + ": " + e.what(), context);
}

Log::ListenerId Log::addListener(Listener listener) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  // Copies pointers to the listeners, not the functions, so the old and new lists share each
  // callable and its state.
  auto next = std::make_shared<ListenerList>(*s.listeners);
  ListenerId id = s.nextId++;
  next->emplace_back(id, std::make_shared<const Listener>(std::move(listener)));
  s.listeners = std::move(next);
  return id;
}

void Log::removeListener(ListenerId id) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  auto next = std::make_shared<ListenerList>(*s.listeners);
  std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
  s.listeners = std::move(next);
}

void Log::setStderrEnabled(bool enabled) {
  state().stderrOn.store(enabled);
}
bool Log::stderrEnabled() {
  return state().stderrOn.load();
}

void Log::setCaptureStackTraces(LogKind kind, bool capture) {
  state().captureStack[static_cast<std::size_t>(kind)].store(capture);
}

}  // namespace engine
