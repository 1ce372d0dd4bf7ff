// Light: a scene light's colour and intensity. The renderer does no lighting; the component keeps the
// values so that tweens and game code can animate and read them.
#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Light : public engine::Component {
 public:
  engine::Color color = engine::Color::white();
  float intensity = 1.0f;

  void fields(engine::FieldVisitor& v) override {
    v.field("color", color);
    v.field("intensity", intensity);
  }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
