#pragma once
// Conversions between the interface's units (degrees, engine vectors) and Box2D's (radians, b2Vec2).

#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/Vector2.hpp"

namespace engine::physics {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 toB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 fromB2(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace engine::physics
