/*
 * Keeps a clock that subtracts the time spent paused from the engine's real time. The
 * application's pause and the external one are merged into one signal, whose edges measure each
 * pause and add it to a running total. Reading the clock samples real time once per frame while
 * unpaused and takes that total off. One shared instance is created on first use and dropped by
 * the reset.
 */
#include "Assets/Vendor/WrenLib/Concurrent/RealTimeButPauseWhenAdIsShowing.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeContext.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

namespace {
float realNow() {
  auto* e = engine::Engine::current();
  return e ? e->time().realtimeSinceStartup() : 0.0f;
}
int frameNow() {
  auto* e = engine::Engine::current();
  return e ? e->time().frameCount() : 0;
}
std::shared_ptr<RealTimeButPauseWhenAdIsShowing>& slot() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&RealTimeButPauseWhenAdIsShowing::resetForTests);
  static std::shared_ptr<RealTimeButPauseWhenAdIsShowing> s;
  return s;
}
}  // namespace

std::shared_ptr<RealTimeButPauseWhenAdIsShowing> RealTimeButPauseWhenAdIsShowing::instance() {
  auto& s = slot();
  if (!s) {
    s = std::make_shared<RealTimeButPauseWhenAdIsShowing>(Key{});
    // Subscribing waits until the shared_ptr exists, because weak_from_this() yields an empty
    // pointer inside the constructor.
    s->subscribe();
  }
  return s;
}

void RealTimeButPauseWhenAdIsShowing::resetForTests() {
  slot().reset();
}

RealTimeButPauseWhenAdIsShowing::RealTimeButPauseWhenAdIsShowing(Key)
    : externalPause_(Reactive::RxRef<bool>::a(false)), pauseStarted_(realNow()) {}

// The handlers hold the instance weakly, so these lasting subscriptions don't keep it alive after
// a reset; once it is gone they do nothing.
void RealTimeButPauseWhenAdIsShowing::subscribe() {
  // The pause signal is the application's pause or the external one; it is followed for the process.
  std::weak_ptr<RealTimeButPauseWhenAdIsShowing> weak = weak_from_this();
  auto& tracker = Functional::NeverDisposeDisposableTracker::instance();
  ASync::onAppPause()->subscribe(tracker, [weak](const bool& paused) {
    if (auto self = weak.lock()) {
      self->appPaused_ = paused;
      self->onSignal(self->appPaused_ || self->externalPause_->value());
    }
  });
  externalPause_->subscribeWithoutEmit(tracker, [weak](const bool& paused) {
    if (auto self = weak.lock()) self->onSignal(self->appPaused_ || paused);
  });
}

void RealTimeButPauseWhenAdIsShowing::onSignal(bool paused) {
  // Only changes of the merged signal count. If one source pauses at 10 s, the other at 12 s and
  // both have ended by 15 s, the start stays at 10 and 5 s are added.
  if (paused == signal_) return;
  signal_ = paused;
  isPaused_ = paused;
  if (paused) {
    pauseStarted_ = realNow();
  } else {
    totalSecondsPaused_ += realNow() - pauseStarted_;
  }
}

float RealTimeButPauseWhenAdIsShowing::passed() const {
  const int frame = frameNow();
  if (frame != lastFrameCalculated_) {
    lastFrameCalculated_ = frame;
    // During a pause the last sample is kept, so the result stands still. After a pause from 10 s
    // to 15 s, a sample at 16 s gives 16 - 5 = 11.
    if (!isPaused_) totalSecondsPassed_ = realNow();
  }
  return totalSecondsPassed_ - totalSecondsPaused_;
}

std::shared_ptr<Coroutine> RealTimeButPauseWhenAdIsShowing::after(Data::Duration duration, Act<> act,
                                                                  Functional::Option<std::string>) {
  // Passes itself as the clock, so the delay is measured in unpaused time; the name is ignored.
  return ASync::WithDelay(duration, std::move(act), std::shared_ptr<ITimeContext>(shared_from_this()));
}

std::shared_ptr<ITimeContext> TimeContext::realTimeButPauseWhenAdIsShowing() {
  return RealTimeButPauseWhenAdIsShowing::instance();
}

}  // namespace com::quillbeam::WrenLib::Concurrent
