// Defaults: the start and end values a new authored tweener holds.
#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

struct Defaults {
  static constexpr float float_ = 0.0f;
  static constexpr engine::Color color = engine::Color::white();
  static constexpr engine::Vector2 vector2{0.0f, 0.0f};
  static constexpr engine::Vector3 vector3{0.0f, 0.0f, 0.0f};
  static constexpr float alpha = 1.0f;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
