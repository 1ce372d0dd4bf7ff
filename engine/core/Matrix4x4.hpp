#pragma once
// 4x4 float matrix, column-major (m[column][row]), acting on column vectors: p' = M * p.

#include <array>
#include <ostream>

#include "engine/core/Quaternion.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/Vector4.hpp"

namespace engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};  // m[column][row]

  static Matrix4x4 identity();
  static Matrix4x4 translate(Vector3 t);
  static Matrix4x4 rotate(Quaternion q);
  static Matrix4x4 scale(Vector3 s);
  // Translation * rotation * scale.
  static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float& at(int row, int column) { return m[column][row]; }
  float at(int row, int column) const { return m[column][row]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector4 operator*(Vector4 v) const;
  // Point with w = 1, divided by the resulting w.
  Vector3 multiplyPoint(Vector3 p) const;
  // Point with w = 1, ignoring the projective row (affine matrices).
  Vector3 multiplyPoint3x4(Vector3 p) const;
  // Direction with w = 0.
  Vector3 multiplyVector(Vector3 v) const;
  // General inverse; the zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  Vector3 getPosition() const { return {m[3][0], m[3][1], m[3][2]}; }

  bool operator==(const Matrix4x4&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
