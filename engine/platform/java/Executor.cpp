/*
 * Runs queued tasks in posting order on a short-lived worker thread that the caller joins. A
 * thread-local pointer to the executor's name marks the thread while it drains, which is how
 * current() answers and how a nested run is recognised. The mutex guards the queue and the failure
 * list, and is not held while a task runs, so a task may post here itself.
 */
#include "engine/platform/java/Executor.hpp"

#include <exception>
#include <thread>

#include "engine/log/Log.hpp"

namespace engine::java {

namespace {
thread_local const std::string* currentName = nullptr;
}

void Executor::post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

std::size_t Executor::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

std::vector<std::string> Executor::failures() const {
  std::lock_guard lock(mutex_);
  return failures_;
}

std::optional<std::string> Executor::current() {
  if (!currentName) return std::nullopt;
  return *currentName;
}

std::size_t Executor::drain(bool onlyOne) {
  std::size_t ran = 0;
  for (;;) {
    std::function<void()> task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty() || (onlyOne && ran == 1)) return ran;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    ++ran;
    try {
      task();
    } catch (const std::exception& e) {
      std::string text = "Uncaught exception on Java thread '" + name_ + "': " + e.what();
      Log::error(text);
      std::lock_guard lock(mutex_);
      failures_.push_back(e.what());
    } catch (...) {
      Log::error("Uncaught exception on Java thread '" + name_ + "'");
      std::lock_guard lock(mutex_);
      failures_.push_back("unknown exception");
    }
  }
}

std::size_t Executor::runAll() {
  // Compares addresses, not text, so another executor with an equal name is not taken for this
  // one. A nested run counts its own tasks; the outer drain finds them gone and leaves them out of
  // its count.
  if (currentName == &name_) return drain(false);
  if (pending() == 0) return 0;
  std::size_t ran = 0;
  std::thread worker([this, &ran] {
    currentName = &name_;
    ran = drain(false);
    currentName = nullptr;
  });
  // The join keeps the captured reference to ran valid and makes the worker's write to it visible
  // here.
  worker.join();
  return ran;
}

bool Executor::runOne() {
  if (currentName == &name_) return drain(true) == 1;
  if (pending() == 0) return false;
  std::size_t ran = 0;
  std::thread worker([this, &ran] {
    currentName = &name_;
    ran = drain(true);
    currentName = nullptr;
  });
  worker.join();
  return ran == 1;
}

}  // namespace engine::java
