// TweenTimeline: elements placed at start times, moved together when the timeline's time changes.
//
// A move tells every element whose span it touches the part of the move that concerns it, in the
// element's local time, so absolute tweens land on the right state, relative tweens add the right change
// and callbacks fire once, in the move's direction. Forwards a callback at c fires when c lies in
// (previous, target], backwards when it lies in [target, previous); one exactly at the previous time
// fires only when the move reverses the last move's direction (a fresh timeline counts as last moved
// backwards, so its first forward move from 0 fires the callbacks at 0). A jump over an element's whole
// span hands it one move to its far edge.
//
// Built once by a Builder and moved many times; its time and last direction are its only state. A move
// scans the effects once and allocates nothing.
#pragma once

#include <initializer_list>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/ITweenTimeline.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using TweenTimelineElementPtr = std::shared_ptr<TweenTimelineElement>;

class TweenTimeline final : public ITweenTimeline {
 public:
  struct Effect {
    float startsAt;  // seconds from the timeline's start
    float endsAt;    // startsAt + the element's duration when placed
    TweenTimelineElementPtr element;

    float duration() const { return endsAt - startsAt; }
    float relativize(float timePassed) const { return timePassed - startsAt; }
  };

  class Builder {
   public:
    static Builder create() { return Builder(); }

    float totalDuration = 0.0f;
    std::vector<Effect> effects;  // in insertion order

    // Places the element at `at`; the total grows to its end when that is later.
    Builder& insert(float at, TweenTimelineElementPtr element);
    Builder& append(TweenTimelineElementPtr element) { return insert(totalDuration, std::move(element)); }
    Builder& append(const Functional::Option<TweenTimelineElementPtr>& element) {
      if (element.isSome()) append(element.unsafeGetValue());
      return *this;
    }
    Builder& appendWithDelay(Data::Duration delay, TweenTimelineElementPtr element) {
      return insert(totalDuration + delay.seconds(), std::move(element));
    }
    template <class R>
    requires std::ranges::input_range<R> Builder& appendSequentially(R&& elements) {
      for (auto&& e : elements) append(TweenTimelineElementPtr(e));
      return *this;
    }
    Builder& appendSequentially(std::initializer_list<TweenTimelineElementPtr> elements) {
      for (const auto& e : elements) append(e);
      return *this;
    }
    // A new timeline over the effects placed so far; the builder stays usable.
    std::shared_ptr<TweenTimeline> build() const;
  };

  static Builder builder() { return Builder(); }

  template <class... E>
  static Builder parallel(E&&... elements) {
    Builder b;
    (b.insert(0.0f, TweenTimelineElementPtr(std::forward<E>(elements))), ...);
    return b;
  }
  template <class R>
  static Builder parallelEnumerable(R&& elements) {
    Builder b;
    for (auto&& e : elements) b.insert(0.0f, TweenTimelineElementPtr(e));
    return b;
  }
  template <class... E>
  static Builder sequential(E&&... elements) {
    Builder b;
    (b.append(TweenTimelineElementPtr(std::forward<E>(elements))), ...);
    return b;
  }
  template <class R>
  static Builder sequentialEnumerable(R&& elements) {
    Builder b;
    b.appendSequentially(std::forward<R>(elements));
    return b;
  }
  // The one element after `delay` seconds.
  static std::shared_ptr<TweenTimeline> single(TweenTimelineElementPtr element, float delay = 0.0f);

  TweenTimeline(float duration, std::vector<Effect> effects);

  // Its clock may be lent to the runner (see clock_): a timeline is never copied.
  TweenTimeline(const TweenTimeline&) = delete;
  TweenTimeline& operator=(const TweenTimeline&) = delete;

  // The state a move reads and writes.
  struct Clock {
    float timePassed = 0.0f;
    bool lastDirectionWasForwards = false;
  };

 private:
  // The runner moves timelines of one simple float tween itself (TweenManagerRunner.cpp).
  friend class TweenManagerRunner;
  const float duration_;
  // Where the clock is: ownClock_, or, while the runner ticks this timeline from its packed array, the
  // copy beside the tween's numbers there (the runner hands it back when it lets the timeline go).
  Clock* clock_;
  Clock ownClock_;

 public:
  const std::vector<Effect> effects;  // sorted by startsAt, equal starts in placement order

  bool lastDirectionWasForwards() const { return clock_->lastDirectionWasForwards; }

  float timePassed() const override { return clock_->timePassed; }
  bool setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) override {
    const float now = clock_->timePassed;
    if (timePassed == now) return true;
    return setRelativeTimePassed(now, timePassed, timePassed >= now, applyEffectsForRelativeTweens);
  }
  float duration() const override { return duration_; }
  bool setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                             bool applyEffectsForRelativeTweens) override;
  bool asApplyStateAt(IApplyStateAt*& applier) override {
    applier = this;
    return true;
  }
  // The absolute state at `time` of every element whose span holds it; the time passed stays.
  bool applyStateAt(float time) override;
  std::string toString() const override;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
