#pragma once
// A named, deterministic stand-in for a Java thread (the Android UI thread, a started java.lang.Thread,
// an SDK's callback thread). Work posted to it waits until someone pumps it; `runAll` then runs the
// queue in order on a thread of its own while the caller waits, so the work really is off the caller's
// thread (hand-overs to the main thread queue up as they would on a device) and still finishes before
// `runAll` returns. Nothing here sleeps or measures time.
//
// A task that throws is Java's uncaught exception on that thread: logged, recorded in `failures`, and
// the executor goes on with the next task.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::java {

class Executor {
 public:
  explicit Executor(std::string name) : name_(std::move(name)) {}
  Executor(const Executor&) = delete;
  Executor& operator=(const Executor&) = delete;

  const std::string& name() const { return name_; }

  // Safe from any thread.
  void post(std::function<void()> task);
  std::size_t pending() const;

  // Runs queued tasks, and those they post here, until the queue is empty; returns how many ran. From a
  // task of this same executor it runs them inline.
  std::size_t runAll();
  // Runs the first queued task only; false when there was none.
  bool runOne();

  std::vector<std::string> failures() const;

  // The name of the executor running the calling thread's current task, if any.
  static std::optional<std::string> current();

 private:
  std::size_t drain(bool onlyOne);

  std::string name_;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::string> failures_;
};

}  // namespace engine::java
