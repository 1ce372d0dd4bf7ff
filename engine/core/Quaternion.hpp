#pragma once
// Rotation as a unit quaternion (x, y, z, w).
// Euler angles are in degrees and applied z first, then x, then y (the usual convention of 3D engines:
// a 2D rotation is a rotation about z).

#include <ostream>
#include <string>

#include "engine/core/Vector3.hpp"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // Rotation of the given Euler angles in degrees.
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  static Quaternion inverse(Quaternion q) { return q.conjugated(); }
  static constexpr float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float angle(Quaternion a, Quaternion b);
  static Quaternion slerp(Quaternion a, Quaternion b, float t);

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  constexpr Quaternion conjugated() const { return {-x, -y, -z, w}; }

  // Composition: (a * b) rotates by b first, then by a.
  constexpr Quaternion operator*(Quaternion b) const {
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
  }
  // Rotates a vector.
  Vector3 operator*(Vector3 v) const;

  // Approximate equality: the same rotation within about a tenth of a degree (q and -q are equal).
  bool operator==(Quaternion o) const { return dot(*this, o) > 0.999999f || dot(*this, o) < -0.999999f; }
  constexpr bool exactlyEquals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

std::string toString(Quaternion q);
std::ostream& operator<<(std::ostream& os, Quaternion q);

}  // namespace engine
