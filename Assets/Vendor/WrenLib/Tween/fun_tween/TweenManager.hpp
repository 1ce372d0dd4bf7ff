// TweenManager: plays one timeline. It holds the direction, a time scale, the loop setting and the count
// of finished iterations, is advanced once per tick by the runner with its phase's elapsed time, and
// reports the start and the end of a play on two streams.
//
// `play`, `resume` and `stop` register and unregister it with the TweenManagerRunner, which holds the
// running managers; so a manager lives in a std::shared_ptr (make one with `create`, or through
// TweenManagerExts::managed). Control calls return the manager, so they chain.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <source_location>
#include <span>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/ITweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTime.hpp"

namespace com::quillbeam::WrenLib::Reactive {
template <class A>
class Subject;
}

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenTimeline;

class TweenManager final : public IDisposable, public std::enable_shared_from_this<TweenManager> {
 public:
  // What every tick reads of the manager: the direction and the time scale.
  struct Drive {
    float timescale = 1.0f;
    bool forwards = true;
  };

 private:
  // What every tick reads, first in the object and together (a runner ticks many managers each frame).
  // `timeline` when it is a TweenTimeline (nearly always), else nullptr.
  TweenTimeline* const concreteTimeline_;
  // ownDrive_, or, while the runner ticks this manager from its packed array, the copy there (handed
  // back when the runner lets the manager go).
  Drive* drive_;
  std::uint32_t currentIteration_ = 0;
  Drive ownDrive_;

 public:
  // The time scale, read and assigned as a float.
  class TimeScale {
   public:
    TimeScale(const TimeScale&) = delete;
    operator float() const { return (*drive_)->timescale; }
    TimeScale& operator=(float v) {
      (*drive_)->timescale = v;
      return *this;
    }

   private:
    friend class TweenManager;
    explicit TimeScale(Drive* const* drive) : drive_(drive) {}
    Drive* const* drive_;
  };

  // How often and how a timeline repeats.
  struct Loop {
    enum class Mode : std::uint8_t {
      Normal = 0,  // each iteration starts again at the start edge of the play direction
      YoYo = 1,    // each iteration reverses the direction
    };
    static constexpr std::uint32_t TIMES_FOREVER = 0;
    static constexpr std::uint32_t TIMES_SINGLE = 1;

    std::uint32_t times_ = TIMES_SINGLE;  // total passes over the timeline; 0 means without end
    Mode mode = Mode::Normal;

    constexpr Loop() = default;
    constexpr Loop(std::uint32_t times, Mode mode) : times_(times), mode(mode) {}

    static constexpr Loop single() { return Loop(TIMES_SINGLE, Mode::Normal); }
    static constexpr Loop singleYoYo() { return Loop(2, Mode::YoYo); }
    static constexpr Loop forever(Mode mode = Mode::Normal) { return Loop(TIMES_FOREVER, mode); }

    constexpr bool isForever() const { return times_ == TIMES_FOREVER; }
    constexpr bool shouldLoop(std::uint32_t currentIteration) const {
      return isForever() || currentIteration < times_ - 1;
    }

    friend constexpr bool operator==(const Loop& a, const Loop& b) {
      return a.times_ == b.times_ && a.mode == b.mode;
    }
    friend std::int32_t hashCode(const Loop& l) {
      return static_cast<std::int32_t>(l.times_ * 397u ^ static_cast<std::uint32_t>(l.mode));
    }
    // "Loop(YoYo x 2)", "Loop(Normal x forever)".
    friend std::string toString(const Loop& l);
    friend std::ostream& operator<<(std::ostream& o, const Loop& l) { return o << toString(l); }
    void fields(engine::FieldVisitor& v);
  };

  using Event = TweenCallback::Event;

  const Loop looping;
  // Multiplies every elapsed time; 1 at first.
  TimeScale timescale;

 private:
  std::shared_ptr<Reactive::Subject<Event>> onStartSubject_;
  std::shared_ptr<Reactive::Subject<Event>> onEndSubject_;

 public:
  static std::shared_ptr<TweenManager> create(std::shared_ptr<ITweenTimeline> timeline, TweenTime time,
                                              Loop looping, std::string context, bool stopIfDestroyed);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  const std::shared_ptr<ITweenTimeline> timeline;
  const TweenTime time;
  // Where the manager was made, for the runner's log lines.
  const std::string context;
  // When set, the runner stops the manager once a target of its timeline is found destroyed; otherwise
  // it logs an error on every tick.
  const bool stopIfDestroyed;

  bool forwards() const { return drive_->forwards; }
  // Iterations finished since the last play or rewind.
  std::uint32_t currentIteration() const { return currentIteration_; }

  // Sets the direction, registers with the runner, and starts over from the direction's start edge
  // (relative tweens not applied).
  TweenManager& play(bool forwards = true);
  // Registers with the runner; the timeline goes on from where it stands.
  TweenManager& resume();
  TweenManager& resume(bool forwards);
  // Flips the direction; a running manager goes on from where it stands.
  TweenManager& reverse();
  // Back to iteration 0 at the start edge of the current direction; registration is unchanged.
  TweenManager& rewind(bool applyEffectsForRelativeTweens = true);
  TweenManager& rewindTimePassed(bool applyEffectsForRelativeTweens);
  TweenManager& stop();
  // A manager of the same timeline, loop, context and state (direction, iteration, time scale) on the
  // clock of `time`, registered when this one was; this one is stopped. Start and end subscriptions stay
  // with this one.
  std::shared_ptr<TweenManager> movedTo(TweenTime time);
  // Stops, then ends the subscriptions made through addOnStartCallback and addOnEndCallback.
  void Dispose() override;

  // Direction at the moment of the event.
  std::shared_ptr<Reactive::IRxObservable<Event>> onStart();
  std::shared_ptr<Reactive::IRxObservable<Event>> onEnd();
  TweenManager& addOnStartCallback(Act<const Event&> act,
                                   Reactive::CallerInfo caller = std::source_location::current());
  TweenManager& addOnEndCallback(Act<const Event&> act,
                                 Reactive::CallerInfo caller = std::source_location::current());
  // The tracker of those subscriptions, made on first use.
  Functional::IDisposableTracker& tracker();

  // One tick of the runner. False when an element found a destroyed target.
  bool update(float deltaTime);

 private:
  friend class TweenManagerRunner;

  // update() for a caller that keeps this manager alive throughout (the runner's set does while it ticks).
  bool tick(float deltaTime);
  // The tick over the timeline seen as TL: for the concrete TweenTimeline its calls are direct.
  template <class TL>
  bool tickOn(TL& timeline, float deltaTime);
  // After a tick's move from `before` by `d`: false when the tick is over; else the next iteration has
  // begun and `remaining` holds the unscaled time left for it.
  template <class TL>
  bool nextIteration(TL& timeline, float before, float d, float& remaining);
  // The rest of a tick of `deltaTime` whose first move, from `before` by `d`, the runner made on the
  // concrete timeline itself (a move that found no destroyed target).
  bool finishTick(float before, float d, float deltaTime);
  TweenManager(std::shared_ptr<ITweenTimeline> timeline, TweenTime time, Loop looping, std::string context,
               bool stopIfDestroyed);

  std::unique_ptr<Functional::DisposableTracker> _tracker;
};

std::span<const engine::EnumEntry> enumEntries(TweenManager::Loop::Mode);
std::string toString(TweenManager::Loop::Mode m);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
