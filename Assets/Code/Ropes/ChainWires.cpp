/*
 * Stretches each wire between two points given in the frames of two different objects. Both points
 * are first brought into world space, and their difference then gives the wire's middle, direction
 * and length. The placement is worked out once, so later movement of either object needs another
 * call to align.
 */
#include "Assets/Code/Ropes/ChainWires.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

using engine::Quaternion;
using engine::Vector3;

// Builds three perpendicular unit axes (right, up, forward), takes them as a rotation matrix and
// converts that to a quaternion.
Quaternion lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < 1e-12f) return Quaternion::identity();
  Vector3 r = Vector3::cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) {
    // Looking straight along `up`: any right axis will do; take the one a turn about x gives.
    r = Vector3::cross(Vector3::forward(), f);
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
  }
  r = r.normalized();
  const Vector3 u = Vector3::cross(f, r);
  // Rotation matrix with columns r, u, f, to a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times the component it solves from the root, so the choice keeps s
  // away from zero. No rotation has trace 3, giving s = 4 and w = 1. A half turn about y has trace
  // -1, where this first formula would divide by 0; the m11 branch gives s = 4 and y = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = Quaternion{(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = Quaternion{0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = Quaternion{(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = Quaternion{(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

void ChainWires::align() {
  const engine::Transform* previous = previousObject.get();
  if (previous == nullptr) return;
  for (const auto& w : wires) {
    engine::Transform* wire = w.wire.get();
    if (wire == nullptr) continue;
    const Vector3 a = previous->transformPoint(w.otherPosition);
    const Vector3 b = transform().transformPoint(w.position);
    const Vector3 d = b - a;
    wire->setPosition(a + d * 0.5f);
    // lookRotation points +z along d; the extra -90 degrees about y brings the wire's x axis onto
    // that direction instead.
    wire->setRotation(lookRotation(d) * Quaternion::euler(0, -90, 0));
    Vector3 s = wire->localScale();
    // Only x is replaced, so the wire keeps its thickness: scaleX 0.5 over a distance of 4 gives
    // 2. Coinciding points give 0.
    s.x = w.scaleX * d.magnitude();
    wire->setLocalScale(s);
  }
}

void ChainWires::start() {
  align();
}

void ChainWires::fields(engine::FieldVisitor& v) {
  v.field("previousObject", previousObject);
  v.field("wires", wires);
}

}  // namespace Assets::Code
