// ITweenTimeline: a timeline element with a time of its own, within [0, duration], that can be moved.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimelineElement.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class ITweenTimeline : public TweenTimelineElement, public IApplyStateAt {
 public:
  virtual float timePassed() const = 0;
  virtual bool setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) = 0;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
