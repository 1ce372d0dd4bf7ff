// IApplyStateAt: writes the absolute state of a local time into an element's targets, leaving relative
// tweens alone. False when a target was found destroyed.
#pragma once

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class IApplyStateAt {
 public:
  virtual ~IApplyStateAt() = default;
  virtual bool applyStateAt(float time) = 0;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
