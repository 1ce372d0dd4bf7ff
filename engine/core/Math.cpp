// Bodies of the math value types: texts, rotations and matrices.
#include "engine/core/Math.hpp"

#include <fmt/format.h>

#include <cmath>

namespace engine {

// Vector texts show one decimal per element, like the usual engine's.
std::string toString(Vector2 v) {
  // One decimal loses detail: 0.04 prints as 0.0, so unequal vectors can give equal texts.
  return fmt::format("({:.1f}, {:.1f})", v.x, v.y);
}
std::string toString(Vector3 v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}
std::string toString(Vector4 v) {
  return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z, v.w);
}
std::string toString(Quaternion q) {
  return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}
std::string toString(Color c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}
// fmt prints the 8-bit channels as numbers, not characters.
std::string toString(Color32 c) {
  return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}
std::string toString(const Rect& r) {
  return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width, r.height);
}
std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << toString(v);
}
std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << toString(v);
}
std::ostream& operator<<(std::ostream& os, Vector4 v) {
  return os << toString(v);
}
std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << toString(q);
}
std::ostream& operator<<(std::ostream& os, Color c) {
  return os << toString(c);
}
std::ostream& operator<<(std::ostream& os, Color32 c) {
  return os << toString(c);
}
std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << toString(r);
}

namespace {
// Rounds to the nearest step after clamping, so 0.5 becomes 127.5 and then 128, and values above 1
// give 255 instead of overflowing the byte.
std::uint8_t toByte(float v) {
  float c = Mathf::clamp01(v) * 255.0f;
  return static_cast<std::uint8_t>(std::lround(c));
}
// Angle in degrees folded into [0, 360).
float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330.
  if (r < 0.0f) r += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360 in float; this brings it back to 0 and
  // keeps the upper bound exclusive.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Color32 Color::toColor32() const {
  return Color32::fromColor(*this);
}
Color32 Color32::fromColor(Color c) {
  return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}
Color32 Color32::lerp(Color32 x, Color32 y, float t) {
  t = Mathf::clamp01(t);
  // The cast truncates, unlike toByte: halfway from 0 to 255 is 127.5 and gives 127. The
  // difference is taken in float so that it can be negative when b < a.
  auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(static_cast<float>(a) +
                                     (static_cast<float>(b) - static_cast<float>(a)) * t);
  };
  return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

// Rotation about z first, then x, then y: q = qy * qx * qz.
Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  // Quaternions hold half angles: 90 degrees about y alone gives (0, 0.7071, 0, 0.7071).
  const float hx = Mathf::deg2rad(xDeg) * 0.5f, hy = Mathf::deg2rad(yDeg) * 0.5f,
              hz = Mathf::deg2rad(zDeg) * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  // The formula yields a unit quaternion only for a unit axis, so callers may pass an axis of
  // another length.
  Vector3 n = axis.normalized();
  float h = Mathf::deg2rad(degrees) * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; without that, equal
  // rotations could read as 360 degrees apart.
  float d = std::fabs(dot(a, b));
  // Near 1, acos magnifies rounding error, so rotations closer than about 0.16 degrees count as
  // equal.
  if (d > 0.999999f) return 0.0f;
  return Mathf::rad2deg(2.0f * std::acos(std::fmin(d, 1.0f)));
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::clamp01(t);
  float d = dot(a, b);
  // Flipping one end keeps the rotation it stands for but makes the blend take the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal ends sin(theta) approaches 0 and the division below loses precision, so blend
  // linearly and restore unit length.
  if (d > 0.9995f) {
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  // The weights keep the turning speed constant; at t = 0.5 and theta = 60 degrees both are 0.5 /
  // 0.866 = 0.577.
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(dot(*this, *this));
  // A length near zero gives no direction to keep, so fall back to no rotation rather than divide
  // by it.
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float r02 = 2 * (x * z + y * w), r12 = 2 * (y * z - x * w), r22 = 1 - 2 * (x * x + y * y);
  const float r10 = 2 * (x * y + z * w), r11 = 1 - 2 * (x * x + z * z);
  const float r00 = 1 - 2 * (y * y + z * z), r20 = 2 * (x * z - y * w);
  // r12 is -sin(x); rounding can push it just past 1 in size, where asin would return NaN.
  const float sx = Mathf::clamp(-r12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sx) > 0.99999f) {
    // Looking straight up or down: z folds into y.
    ex = std::asin(sx);
    // Here cos(x) is nearly 0, so the entries used in the other branch are mostly rounding noise.
    // Only y and z combined can be recovered: euler(90, 30, 10) comes back as about (90, 20, 0),
    // the same rotation.
    ey = std::atan2(-r20, r00);
    ez = 0.0f;
  } else {
    ex = std::asin(sx);
    // Both arguments carry the factor cos(x), which is positive here and cancels in atan2; the
    // same holds for z below.
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  }
  return {wrap360(Mathf::rad2deg(ex)), wrap360(Mathf::rad2deg(ey)), wrap360(Mathf::rad2deg(ez))};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  // Expands q * v * conjugate(q) into two cross products, with no matrix needed. It holds for unit
  // quaternions only.
  const Vector3 t = Vector3::cross(u, v) * 2.0f;
  return v + t * w + Vector3::cross(u, t);
}

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::translate(Vector3 t) {
  Matrix4x4 r = identity();
  // m is indexed by column first, so m[3] is the translation column, the same cells as at(0..2,
  // 3).
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

// Expects a unit quaternion; another length would add scaling or skew to the result.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r = identity();
  r.at(0, 0) = 1 - 2 * (y * y + z * z);
  r.at(0, 1) = 2 * (x * y - z * w);
  r.at(0, 2) = 2 * (x * z + y * w);
  r.at(1, 0) = 2 * (x * y + z * w);
  r.at(1, 1) = 1 - 2 * (x * x + z * z);
  r.at(1, 2) = 2 * (y * z - x * w);
  r.at(2, 0) = 2 * (x * z - y * w);
  r.at(2, 1) = 2 * (y * z + x * w);
  r.at(2, 2) = 1 - 2 * (x * x + y * y);
  return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
  Matrix4x4 r = identity();
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

// Gives translate(t) * rotate(q) * scale(s) without two full products: scaling on the right
// multiplies each rotation column by one factor, and translating on the left only fills the last
// column.
Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r = rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[0][row] *= s.x;
    r.m[1][row] *= s.y;
    r.m[2][row] *= s.z;
  }
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

// Maps the box to [-1, 1] on each axis, looking down -z: z = -zNear goes to -1 and z = -zFar to 1.
// With left = 0 and right = 800, x = 200 gives 0.5 - 1 = -0.5. Each pair of limits must differ, or
// the divisions are by zero.
Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = identity();
  r.at(0, 0) = 2.0f / (right - left);
  r.at(1, 1) = 2.0f / (top - bottom);
  r.at(2, 2) = -2.0f / (zFar - zNear);
  r.at(0, 3) = -(right + left) / (right - left);
  r.at(1, 3) = -(top + bottom) / (top - bottom);
  r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

// The right operand acts first on a vector: (A * B) * v equals A * (B * v).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  float in[4] = {v.x, v.y, v.z, v.w}, out[4];
  for (int row = 0; row < 4; ++row)
    out[row] = at(row, 0) * in[0] + at(row, 1) * in[1] + at(row, 2) * in[2] + at(row, 3) * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p, 1.0f};
  // A w of 0 has no finite point, so the undivided x, y, z are returned; a w of 1 needs no
  // division.
  if (r.w != 0.0f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// The translation column is left out, so moving an object does not change its directions. Scale
// still applies, so a unit vector may not stay one.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r.at(row, c) = at(c, row);
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in double for stability.
  double a[4][8];
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      a[row][c] = at(row, c);
      a[row][c + 4] = row == c ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Taking the largest remaining entry as pivot limits rounding error and handles a zero on the
    // diagonal, as in a matrix that swaps two axes.
    for (int row = col + 1; row < 4; ++row)
      if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
    // The limit is absolute, so a matrix with very small scale, such as 1e-13, also counts as
    // singular.
    if (std::fabs(a[pivot][col]) < 1e-12) return Matrix4x4{};
    if (pivot != col)
      for (int k = 0; k < 8; ++k) std::swap(a[pivot][k], a[col][k]);
    const double inv = 1.0 / a[col][col];
    for (int k = 0; k < 8; ++k) a[col][k] *= inv;
    for (int row = 0; row < 4; ++row) {
      if (row == col) continue;
      // Copied first, because the loop below overwrites a[row][col] with zero while the factor is
      // still needed.
      const double f = a[row][col];
      if (f == 0.0) continue;
      for (int k = 0; k < 8; ++k) a[row][k] -= f * a[col][k];
    }
  }
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r.at(row, c) = static_cast<float>(a[row][c + 4]);
  return r;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  // Prints row by row, the way matrices are written, although storage is by column.
  for (int row = 0; row < 4; ++row)
    os << fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", m.at(row, 0), m.at(row, 1), m.at(row, 2),
                      m.at(row, 3));
  return os;
}

}  // namespace engine
