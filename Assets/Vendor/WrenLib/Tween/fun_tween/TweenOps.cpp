/*
 * Supplies the arithmetic by which tweens blend two values and take their difference, paired up
 * for each value type. Vectors and colours are blended component by component with lerpF;
 * rotations are also normalised, and integers pass through float and are rounded, then clamped.
 * The file also holds the check that turns an unusable duration into 0.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"

#include <cmath>
#include <limits>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float tween_detail::checkedDuration(float duration) {
  // Written as >= so that a NaN fails it too and becomes 0. The value is forced even when warnings
  // are not logged.
  if (duration >= 0.0f) return duration;
  auto log = Logger::Log::d();
  if (Logger::ILogExts::isWarn(log)) Logger::ILogExts::warn(log, "Got tween duration < 0, forcing to 0!");
  return 0.0f;
}

namespace {
float lerpF(float a, float b, float t) {
  // From 0 to 10, t = 1.2 gives 12. At t = 1 the result equals b only up to float rounding.
  return a + (b - a) * t;
}

// Float to int, clamped to the int range (a NaN gives 0).
std::int32_t toIntClamped(float v) {
  if (std::isnan(v)) return 0;
  // The largest int has no exact float, so the test uses 2147483648, the first float above it. The
  // lowest int is exact and may be cast, hence the strict < below. Casting a float outside the
  // range would be undefined behaviour.
  if (v >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (v < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::int32_t intDiff(const std::int32_t& a, const std::int32_t& b) {
  // Subtracting as unsigned wraps around, where signed overflow would be undefined: -2147483648
  // minus 1 gives 2147483647.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

template <float (*Round)(float)>
std::int32_t intLerp(const std::int32_t& a, const std::int32_t& b, float t) {
  // Halfway from 0 to 5 is 2.5, which gives 2 rounded, 2 floored and 3 ceiled. Beyond 16777216 a
  // float cannot hold every integer, so large values may come out slightly off, even at the ends.
  return toIntClamped(Round(lerpF(static_cast<float>(a), static_cast<float>(b), t)));
}
float roundHalfEven(float v) {
  // Follows the current rounding mode, by default to nearest with ties to even: 2.5 gives 2 and
  // 3.5 gives 4.
  return std::nearbyint(v);
}
float floorF(float v) {
  return std::floor(v);
}
float ceilF(float v) {
  return std::ceil(v);
}
}  // namespace

Quaternion TweenOps::nlerpUnclamped(Quaternion a, Quaternion b, float t) {
  // q and -q are the same rotation, so flipping b picks the shorter way round. At t = 1 the result
  // may therefore be -b.
  if (Quaternion::dot(a, b) < 0.0f) b = Quaternion(-b.x, -b.y, -b.z, -b.w);
  const Quaternion q(lerpF(a.x, b.x, t), lerpF(a.y, b.y, t), lerpF(a.z, b.z, t), lerpF(a.w, b.w, t));
  // A blend of unit quaternions is generally shorter than 1: halfway between two with dot 0 its
  // length is about 0.71.
  return q.normalized();
}

// The interpolations are plain functions (the unary plus), which Tween calls without their wrapper.
const Tween<float>::Ops TweenOps::float_{
    +[](const float& a, const float& b, float t) { return lerpF(a, b, t); },
    [](const float& a, const float& b) { return a - b; }};
const Tween<Vector2>::Ops TweenOps::vector2{+[](const Vector2& a, const Vector2& b, float t) {
                                              return Vector2{lerpF(a.x, b.x, t), lerpF(a.y, b.y, t)};
                                            },
                                            [](const Vector2& a, const Vector2& b) { return a - b; }};
const Tween<Vector3>::Ops TweenOps::vector3{
    +[](const Vector3& a, const Vector3& b, float t) {
      return Vector3{lerpF(a.x, b.x, t), lerpF(a.y, b.y, t), lerpF(a.z, b.z, t)};
    },
    [](const Vector3& a, const Vector3& b) { return a - b; }};
// The difference is the rotation that, multiplied by b on its right, gives a.
const Tween<Quaternion>::Ops TweenOps::quaternion{
    +[](const Quaternion& a, const Quaternion& b, float t) { return nlerpUnclamped(a, b, t); },
    [](const Quaternion& a, const Quaternion& b) { return a * Quaternion::inverse(b); }};
const Tween<Color>::Ops TweenOps::color{
    +[](const Color& a, const Color& b, float t) {
      return Color{lerpF(a.r, b.r, t), lerpF(a.g, b.g, t), lerpF(a.b, b.b, t), lerpF(a.a, b.a, t)};
    },
    [](const Color& a, const Color& b) { return a - b; }};
const Tween<std::int32_t>::Ops TweenOps::intRounded{intLerp<roundHalfEven>, intDiff};
const Tween<std::int32_t>::Ops TweenOps::intFloored{intLerp<floorF>, intDiff};
const Tween<std::int32_t>::Ops TweenOps::intCeiled{intLerp<ceilF>, intDiff};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
