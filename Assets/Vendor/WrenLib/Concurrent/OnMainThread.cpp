#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/StageCoroutine.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

namespace {
struct State {
  std::mutex setupMutex;
  std::atomic<bool> ready{false};
  std::thread::id mainThread;
  std::recursive_mutex queueMutex;  // the queue's one lock; never held while an action runs
  std::deque<Act<>> actions;
  // Main thread only.
  std::shared_ptr<Coroutine> drain;
  bool startingDrain = false;
};

// Never destroyed: other threads may hand over work while the process exits.
State& state() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&OnMainThread::resetForTests);
  static State* s = new State();
  return *s;
}

// Joins the resets when the program loads rather than at first use: its reset also tells the queue which
// thread is the main one, and a test's first hand-over may come from a worker thread.
[[maybe_unused]] const bool joinedAtLoad = (state(), true);

bool drainRunning(const State& s) {
  if (!s.drain) return false;
  auto stage = std::dynamic_pointer_cast<StageCoroutine>(s.drain);
  return stage && !stage->shouldStop() && stage->routine() && stage->routine()->running() &&
         stage->routine()->host() != nullptr;
}

// Starts the drain when an engine is playing; without one, actions wait for init.
void startDrain() {
  auto& s = state();
  if (s.startingDrain || drainRunning(s)) return;
  auto* e = engine::Engine::current();
  if (!e || !e->isPlaying()) return;
  // Lets the log stamp lines of other threads with this engine's clock before the main thread logs.
  Logger::Log::realtimeSinceStartup();
  s.startingDrain = true;
  try {
    s.drain = ASync::EveryFrame([] { return OnMainThread::onUpdate(); });
  } catch (const std::exception&) {
    // The scheduler has logged why it has no helper object; a later init tries again.
    s.drain.reset();
  }
  s.startingDrain = false;
}

void ensureSetUp() {
  auto& s = state();
  if (s.ready.load(std::memory_order_acquire)) return;
  bool first = false;
  {
    std::lock_guard lock(s.setupMutex);
    if (!s.ready.load(std::memory_order_relaxed)) {
      s.mainThread = std::this_thread::get_id();
      s.ready.store(true, std::memory_order_release);
      first = true;
    }
  }
  // Outside the set-up lock: starting the drain logs on failure, and the logger asks isMainThread.
  if (first) startDrain();
}
}  // namespace

bool OnMainThread::isMainThread() {
  ensureSetUp();
  return std::this_thread::get_id() == state().mainThread;
}

void OnMainThread::run(Act<> action, bool runNowIfOnMainThread) {
  if (runNowIfOnMainThread && isMainThread()) {
    action();
    return;
  }
  auto& s = state();
  std::lock_guard lock(s.queueMutex);
  s.actions.push_back(std::move(action));
}

void OnMainThread::init() {
  ensureSetUp();
  if (isMainThread()) startDrain();
}

bool OnMainThread::onUpdate() {
  auto& s = state();
  for (;;) {
    Act<> action;
    {
      std::lock_guard lock(s.queueMutex);
      if (s.actions.empty()) return true;
      action = std::move(s.actions.front());
      s.actions.pop_front();
    }
    try {
      action();
    } catch (const std::exception& e) {
      Logger::ILogExts::error(Logger::Log::d(), e);
    } catch (...) {
      Logger::ILogExts::error(Logger::Log::d(), std::current_exception());
    }
  }
}

std::size_t OnMainThread::queued() {
  auto& s = state();
  std::lock_guard lock(s.queueMutex);
  return s.actions.size();
}

void OnMainThread::resetForTests() {
  auto& s = state();
  {
    std::lock_guard lock(s.queueMutex);
    s.actions.clear();
  }
  if (s.drain) s.drain->Dispose();
  s.drain.reset();
  {
    std::lock_guard lock(s.setupMutex);
    s.mainThread = std::this_thread::get_id();
    s.ready.store(true, std::memory_order_release);
  }
  startDrain();
}

}  // namespace com::quillbeam::WrenLib::Concurrent
