// Ease_Punch: a shake that rises, swings back and forth with shrinking amplitude and settles at 0.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/ComplexSerializedEase.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Ease_Punch : public ComplexSerializedEase {
 public:
  // Number of swings (fewer than 2 count as 2).
  std::int32_t _vibrato = 10;
  // How far the back swings go, 0 (not at all) to 1 (as far as the forward ones).
  float _elasticity = 1.0f;

  std::string easeName() const override;
  Ease createEase() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("_vibrato", _vibrato);
    v.field("_elasticity", _elasticity);
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
