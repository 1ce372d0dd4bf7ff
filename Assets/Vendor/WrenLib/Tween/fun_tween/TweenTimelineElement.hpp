// TweenTimelineElement: what can stand on a timeline (tweeners, callbacks, other timelines).
//
//   duration               its length on the timeline, seconds, never below 0
//   setRelativeTimePassed  moves it between two local times (seconds from its own start); the times may
//                          lie outside [0, duration] when a move crosses its start or end. False when it
//                          found a target it drives destroyed
//   asApplyStateAt         its absolute-state applier, when it has one (the pointer lives as long as the
//                          element)
//
// Elements are shared objects: timelines hold them by std::shared_ptr.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/IApplyStateAt.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class TweenTimelineElement {
 public:
  virtual ~TweenTimelineElement() = default;
  virtual float duration() const = 0;
  virtual bool setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                                     bool applyEffectsForRelativeTweens) = 0;
  virtual bool asApplyStateAt(IApplyStateAt*& applier) = 0;
  // A text for logs and editors.
  virtual std::string toString() const { return "TweenTimelineElement"; }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
