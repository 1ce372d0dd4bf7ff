// VectorExts: coordinate replacement and small arithmetic on 2D and 3D vectors.
#pragma once

#include <cstdint>
#include <limits>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {

// Hash codes of vectors for records that hold them: the coordinates' hashes mixed by shifts, the usual
// rule of engine vectors.
inline std::int32_t hashCode(const Vector2& v) {
  using com::quillbeam::WrenLib::Functional::defaultHash;
  const auto x = static_cast<std::uint32_t>(defaultHash(v.x));
  const auto y = static_cast<std::uint32_t>(defaultHash(v.y));
  return static_cast<std::int32_t>(x ^ (y << 2));
}
inline std::int32_t hashCode(const Vector3& v) {
  using com::quillbeam::WrenLib::Functional::defaultHash;
  const auto x = static_cast<std::uint32_t>(defaultHash(v.x));
  const auto y = static_cast<std::uint32_t>(defaultHash(v.y));
  const auto z = static_cast<std::uint32_t>(defaultHash(v.z));
  return static_cast<std::int32_t>(x ^ (y << 2) ^
                                   static_cast<std::uint32_t>(static_cast<std::int32_t>(z) >> 2));
}

}  // namespace engine

namespace com::quillbeam::WrenLib::Extensions::VectorExts {

using engine::Vector2;
using engine::Vector3;

inline Vector2 withX(Vector2 v, float x) {
  return {x, v.y};
}
inline Vector2 withY(Vector2 v, float y) {
  return {v.x, y};
}
inline Vector3 withX(Vector3 v, float x) {
  return {x, v.y, v.z};
}
inline Vector3 withY(Vector3 v, float y) {
  return {v.x, y, v.z};
}
inline Vector3 withZ(Vector3 v, float z) {
  return {v.x, v.y, z};
}

// Each coordinate replaced by its option's value when present.
inline Vector3 with3(Vector3 v, Functional::Option<float> x = {}, Functional::Option<float> y = {},
                     Functional::Option<float> z = {}) {
  return {x.isSome() ? x.get() : v.x, y.isSome() ? y.get() : v.y, z.isSome() ? z.get() : v.z};
}

// Coordinate by coordinate product.
inline Vector2 multiply(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
inline Vector3 multiply(Vector3 a, Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Coordinate by coordinate quotient; a zero divisor gives the largest float, negative for a negative
// dividend (a zero dividend counts as positive).
inline Vector2 divide(Vector2 a, Vector2 b) {
  constexpr float big = std::numeric_limits<float>::max();
  auto q = [](float n, float d) { return d == 0 ? (n < 0 ? -big : big) : n / d; };
  return {q(a.x, b.x), q(a.y, b.y)};
}

// A quarter turn counter-clockwise: (-y, x).
inline Vector2 rotate90(Vector2 v) {
  return {-v.y, v.x};
}
// Three quarter turns counter-clockwise: (y, -x).
inline Vector2 rotate270(Vector2 v) {
  return {v.y, -v.x};
}
// The z of the 3D cross product: a.x * b.y - a.y * b.x.
inline float cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace com::quillbeam::WrenLib::Extensions::VectorExts
