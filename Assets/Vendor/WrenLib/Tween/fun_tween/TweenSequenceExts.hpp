// TweenSequenceExts: helpers over timelines that managers use every tick.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/ITweenTimeline.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenSequenceExts {

// Exact comparisons: the timeline clamps its time to exactly 0 and exactly its duration.
inline bool isAtZero(const ITweenTimeline& timeline) {
  return timeline.timePassed() == 0.0f;
}
inline bool isAtDuration(const ITweenTimeline& timeline) {
  return timeline.timePassed() == timeline.duration();
}

// Moves the timeline by deltaTime, applying relative tweens; a delta of 0 changes nothing.
inline bool update(ITweenTimeline& timeline, float deltaTime) {
  if (deltaTime == 0.0f) return true;
  return timeline.setTimePassed(timeline.timePassed() + deltaTime, true);
}

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween::TweenSequenceExts
