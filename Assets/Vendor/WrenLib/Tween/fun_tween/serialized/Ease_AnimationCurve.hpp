// Ease_AnimationCurve: an ease drawn by hand as a curve over the time fraction.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/ComplexSerializedEase.hpp"
#include "engine/core/AnimationCurve.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Ease_AnimationCurve : public ComplexSerializedEase {
 public:
  engine::AnimationCurve _curve;

  std::string easeName() const override { return "AnimationCurve"; }
  // The ease holds its own copy of the curve: later edits take effect after `invalidate`.
  Ease createEase() override;
  void fields(engine::FieldVisitor& v) override { v.field("_curve", _curve); }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
