/*
 * Turns a change of a timeline's time into local moves of the elements whose spans it touches. The
 * builder collects spans, and building sorts a copy of them by start. A move stores the clamped
 * time first, walks the spans in playing order and stores the direction last, so an element that
 * reads the timeline during the walk sees the new time with the old direction.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

TweenTimeline::Builder& TweenTimeline::Builder::insert(float at, TweenTimelineElementPtr element) {
  // Worked out before the element is moved from. A 2 s element placed at 1.5 ends at 3.5 and lifts
  // a total of 3 to 3.5.
  const float end = at + element->duration();
  effects.push_back(Effect{at, end, std::move(element)});
  totalDuration = std::max(totalDuration, end);
  return *this;
}

std::shared_ptr<TweenTimeline> TweenTimeline::Builder::build() const {
  std::vector<Effect> sorted = effects;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Effect& a, const Effect& b) { return a.startsAt < b.startsAt; });
  return std::make_shared<TweenTimeline>(totalDuration, std::move(sorted));
}

std::shared_ptr<TweenTimeline> TweenTimeline::single(TweenTimelineElementPtr element, float delay) {
  const float d = element->duration();
  std::vector<Effect> effects{Effect{delay, delay + d, std::move(element)}};
  return std::make_shared<TweenTimeline>(d + delay, std::move(effects));
}

TweenTimeline::TweenTimeline(float duration, std::vector<Effect> effects)
    : duration_(duration), clock_(&ownClock_), effects(std::move(effects)) {}

bool TweenTimeline::setRelativeTimePassed(float previous, float target, bool playingForwards,
                                          bool applyEffectsForRelativeTweens) {
  // Only the clock takes the clamped time; the loops cut the raw target at the element's edges. At
  // the end of a 2 s timeline, a forward move to 3 clamps to 2 and returns early unless the
  // direction turned.
  const float clamped = std::clamp(target, 0.0f, duration_);
  Clock& clock = *clock_;
  clock.timePassed = clamped;
  const bool directionChanged = playingForwards != clock.lastDirectionWasForwards;
  if (previous == clamped && !directionChanged) return true;

  bool ok = true;
  if (playingForwards) {
    for (const Effect& e : effects) {
      if (e.startsAt > target || e.endsAt < previous) continue;
      float from, to;
      // For a span of 1 to 3, a move from 0.5 to 4 hands over -0.5 and 2.
      if (previous != e.endsAt) {
        from = previous - e.startsAt;
        to = target <= e.endsAt ? target - e.startsAt : e.duration();
      } else {
        if (!directionChanged) continue;
        from = to = e.duration();
      }
      // The call stands left of ok, so one failed element does not keep the later ones from
      // moving.
      ok = e.element->setRelativeTimePassed(from, to, true, applyEffectsForRelativeTweens) && ok;
    }
  } else {
    // In reverse, so where spans overlap the one that starts first writes last.
    for (auto it = effects.rbegin(); it != effects.rend(); ++it) {
      const Effect& e = *it;
      if (e.startsAt > previous || e.endsAt < target) continue;
      float from, to;
      if (previous != e.startsAt) {
        from = previous - e.startsAt;
        to = target >= e.startsAt ? target - e.startsAt : 0.0f;
      } else {
        if (!directionChanged) continue;
        from = to = 0.0f;
      }
      ok = e.element->setRelativeTimePassed(from, to, false, applyEffectsForRelativeTweens) && ok;
    }
  }
  clock_->lastDirectionWasForwards = playingForwards;
  return ok;
}

bool TweenTimeline::applyStateAt(float time) {
  bool ok = true;
  for (const Effect& e : effects) {
    // Both edges count: at time 2, spans 0 to 2 and 2 to 4 both apply, the later one last.
    if (e.startsAt > time || time > e.endsAt) continue;
    IApplyStateAt* applier = nullptr;
    if (e.element->asApplyStateAt(applier)) ok = applier->applyStateAt(time - e.startsAt) && ok;
  }
  return ok;
}

std::string TweenTimeline::toString() const {
  return "TweenTimeline[duration: " + Functional::text(duration_) +
         ", effects: " + Functional::text(effects.size()) + "]";
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
