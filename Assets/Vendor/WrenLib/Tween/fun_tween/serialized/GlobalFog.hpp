// GlobalFog: the scene-wide fog colour and density that authored tweens animate. The renderer draws no
// fog, so this only keeps the values for whoever reads them. Process-wide; tests reset it.
#pragma once

#include "engine/core/Color.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

struct GlobalFog {
  enum class Mode : int { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
  engine::Color color = engine::Color::gray();
  // Exponential fog density, per metre.
  float density = 0.01f;
  Mode mode = Mode::ExponentialSquared;
  // Linear fog: where it starts and where it is full, metres from the camera.
  float startDistance = 0.0f;
  float endDistance = 300.0f;

  static GlobalFog& instance();
  static void resetForTests() { instance() = GlobalFog{}; }
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
