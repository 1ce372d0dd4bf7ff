/*
 * Advances a timeline by elapsed time, repeats it as its loop setting asks, and pushes start and
 * end events. Control calls change the drive, the iteration count or the registration with the
 * runner. A tick goes from update or tick into tickOn, which moves the timeline, and nextIteration
 * then decides whether time is left for another pass; finishTick joins that path after a first
 * move made by its caller. Direction and scale are read through drive_, because it may point at a
 * copy outside the manager.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"

#include <array>
#include <cmath>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using Mode = TweenManager::Loop::Mode;

std::span<const engine::EnumEntry> enumEntries(Mode) {
  // The numbers here must stay equal to the values of Loop::Mode.
  static constexpr std::array<engine::EnumEntry, 2> kEntries{{{"Normal", 0}, {"YoYo", 1}}};
  return kEntries;
}

std::string toString(Mode m) {
  switch (m) {
    case Mode::Normal:
      return "Normal";
    case Mode::YoYo:
      return "YoYo";
  }
  // A value outside the enum is printed as its number.
  return std::to_string(static_cast<int>(m));
}

std::string toString(const TweenManager::Loop& l) {
  return "Loop(" + toString(l.mode) + " x " +
         (l.isForever() ? std::string("forever") : std::to_string(l.times_)) + ")";
}

void TweenManager::Loop::fields(engine::FieldVisitor& v) {
  v.field("times_", times_);
  v.field("mode", mode, enumEntries(mode));
}

std::shared_ptr<TweenManager> TweenManager::create(std::shared_ptr<ITweenTimeline> timeline, TweenTime time,
                                                   Loop looping, std::string context, bool stopIfDestroyed) {
  // The constructor is private, so make_shared can't reach it. The shared_ptr must own the manager
  // because resume, stop and update call shared_from_this.
  return std::shared_ptr<TweenManager>(
      new TweenManager(std::move(timeline), time, looping, std::move(context), stopIfDestroyed));
}

// Members are initialised in the order of their declaration, so concreteTimeline_ is cast from the
// argument before `timeline` moves it away. The time scale gets the address of the drive_ pointer,
// not of the drive, so it follows when drive_ is pointed elsewhere.
TweenManager::TweenManager(std::shared_ptr<ITweenTimeline> timeline, TweenTime time, Loop looping,
                           std::string context, bool stopIfDestroyed)
    : concreteTimeline_(dynamic_cast<TweenTimeline*>(timeline.get())),
      drive_(&ownDrive_),
      looping(looping),
      timescale(&drive_),
      timeline(std::move(timeline)),
      time(time),
      context(std::move(context)),
      stopIfDestroyed(stopIfDestroyed) {}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::play(bool forwards) {
  // The direction has to be set before the rewind below, which picks the start edge from it: 0
  // forwards, the full duration backwards.
  drive_->forwards = forwards;
  resume();
  currentIteration_ = 0;
  return rewindTimePassed(false);
}

TweenManager& TweenManager::resume() {
  TweenManagerRunner::instance().add(shared_from_this());
  return *this;
}

TweenManager& TweenManager::resume(bool forwards) {
  drive_->forwards = forwards;
  return resume();
}

TweenManager& TweenManager::reverse() {
  drive_->forwards = !drive_->forwards;
  return *this;
}

TweenManager& TweenManager::rewind(bool applyEffectsForRelativeTweens) {
  currentIteration_ = 0;
  return rewindTimePassed(applyEffectsForRelativeTweens);
}

TweenManager& TweenManager::rewindTimePassed(bool applyEffectsForRelativeTweens) {
  timeline->setTimePassed(drive_->forwards ? 0.0f : timeline->duration(), applyEffectsForRelativeTweens);
  return *this;
}

TweenManager& TweenManager::stop() {
  // Without a runner nothing is registered: making one here could create a scene object while an engine
  // shuts down (a component stopping its tween in onDestroy).
  if (auto* runner = TweenManagerRunner::existing()) runner->remove(shared_from_this());
  return *this;
}

std::shared_ptr<TweenManager> TweenManager::movedTo(TweenTime newTime) {
  auto moved = create(timeline, newTime, looping, context, stopIfDestroyed);
  // Copied through drive_, since ownDrive_ may not hold the current direction and scale while the
  // runner keeps them in its array.
  moved->ownDrive_ = *drive_;
  moved->currentIteration_ = currentIteration_;
  auto* runner = TweenManagerRunner::existing();
  // Has to be asked before stop(), which takes this manager out of the runner's set.
  const bool registered = runner && runner->lookupSet(time).contains(*this);
  stop();
  if (registered) moved->resume();
  return moved;
}

void TweenManager::Dispose() {
  stop();
  if (_tracker) _tracker->Dispose();
}

std::shared_ptr<Reactive::IRxObservable<TweenManager::Event>> TweenManager::onStart() {
  // The stream is made on first request; until then the pointer stays null and a tick skips the
  // event.
  if (!onStartSubject_) onStartSubject_ = Reactive::Subject<Event>::a();
  return onStartSubject_;
}

std::shared_ptr<Reactive::IRxObservable<TweenManager::Event>> TweenManager::onEnd() {
  if (!onEndSubject_) onEndSubject_ = Reactive::Subject<Event>::a();
  return onEndSubject_;
}

Functional::IDisposableTracker& TweenManager::tracker() {
  if (!_tracker) _tracker = std::make_unique<Functional::DisposableTracker>();
  return *_tracker;
}

TweenManager& TweenManager::addOnStartCallback(Act<const Event&> act, Reactive::CallerInfo caller) {
  // The subscription belongs to this manager's tracker, so Dispose ends it.
  onStart()->subscribe(tracker(), std::move(act), caller);
  return *this;
}

TweenManager& TweenManager::addOnEndCallback(Act<const Event&> act, Reactive::CallerInfo caller) {
  onEnd()->subscribe(tracker(), std::move(act), caller);
  return *this;
}

bool TweenManager::update(float deltaTime) {
  // The shared pointer keeps this manager alive through callbacks that drop the last other reference.
  const auto self = shared_from_this();
  return tick(deltaTime);
}

bool TweenManager::tick(float deltaTime) {
  // A tick is a handful of calls on the timeline; made on the final class they are direct and inlined.
  if (concreteTimeline_) return tickOn(*concreteTimeline_, deltaTime);
  return tickOn(*timeline, deltaTime);
}

template <class TL>
bool TweenManager::tickOn(TL& tl, float deltaTime) {
  bool ok = true;
  // Iterations that end within this tick hand their leftover time to the next one. The leftover is kept
  // in unscaled seconds, so the time scale applies to it once.
  float remaining = deltaTime;
  while (true) {
    // The sign carries the direction: a scale of 2 with 0.1 s remaining gives 0.2 forwards and
    // -0.2 backwards.
    const float d = drive_->timescale * (drive_->forwards ? remaining : -remaining);
    // A zero time scale or no time left ends the tick here, before a start event could be pushed
    // without a move.
    if (d == 0.0f) return ok;

    // The start is reported just before the first move away from the start edge, and in iteration
    // 0 only, so later passes of a loop don't report it again. A manager resumed midway doesn't
    // report it either.
    if (currentIteration_ == 0 && onStartSubject_ &&
        tl.timePassed() == (drive_->forwards ? 0.0f : tl.duration()))
      onStartSubject_->push(Event{drive_->forwards});

    // TweenSequenceExts::update with a delta known not to be 0.
    const float before = tl.timePassed();
    // The move stands left of && so that it is made even when an earlier pass of this tick failed,
    // and that failure still reaches the result.
    ok = tl.setTimePassed(before + d, true) && ok;
    if (!nextIteration(tl, before, d, remaining)) return ok;
  }
}

template <class TL>
bool TweenManager::nextIteration(TL& tl, float before, float d, float& remaining) {
  // The timeline's time stays within [0, duration], so a move past the end stops exactly on the
  // edge and an exact comparison works. The direction is read anew, as callbacks run by the move
  // may have changed it.
  if (tl.timePassed() != (drive_->forwards ? tl.duration() : 0.0f)) return false;

  // With times_ at 2, iteration 0 passes the test (0 < 1) and iteration 1 fails it (1 < 1), which
  // makes two passes in all.
  if (!looping.shouldLoop(currentIteration_)) {
    if (onEndSubject_) onEndSubject_->push(Event{drive_->forwards});
    stop();
    return false;
  }

  // Taken before the switch, because YoYo flips the direction and the overshoot below is measured
  // from the edge just reached.
  const float edge = drive_->forwards ? tl.duration() : 0.0f;
  ++currentIteration_;
  switch (looping.mode) {
    case Mode::Normal:
      // Relative tweens are left out of the jump back, so it doesn't take away what the finished
      // pass added.
      rewindTimePassed(false);
      break;
    case Mode::YoYo:
      // No rewind is needed: the edge just reached is the start edge of the opposite direction.
      drive_->forwards = !drive_->forwards;
      break;
    default:
      throw Collection::ArgumentOutOfRangeException(
          "mode", "Unknown loop mode: " + std::to_string(static_cast<int>(looping.mode)));
  }
  // A timeline without length would loop without end inside one tick: one iteration per tick.
  if (tl.duration() == 0.0f) return false;
  // The overshoot is divided by the scale to get back to unscaled seconds. With duration 1, before
  // 0.9, scale 2 and 0.3 s elapsed, d is 0.6, the overshoot 0.5 and the remaining time 0.25.
  remaining = std::fabs(before + d - edge) / std::fabs(drive_->timescale);
  return true;
}

// Uses concreteTimeline_ without a null check, so it may be called only for a manager whose
// timeline is a TweenTimeline.
bool TweenManager::finishTick(float before, float d, float deltaTime) {
  float remaining = deltaTime;
  // The first move succeeded, so a tick that ends here answers true; otherwise the leftover time
  // runs through the normal loop.
  if (!nextIteration(*concreteTimeline_, before, d, remaining)) return true;
  return tickOn(*concreteTimeline_, remaining);
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
