#pragma once
// Clamping and rounding conversions between the number types: IntExts, UIntExts, FloatExts and
// DoubleExts. Every float-to-integer conversion clamps (an out-of-range conversion would be
// undefined), and rounding is half to even.

#include <cmath>
#include <cstdint>
#include <limits>

namespace com::quillbeam::WrenLib::Extensions {

namespace IntExts {
// 0 for a negative value.
constexpr std::uint32_t toUIntClamped(std::int32_t a) {
  return a < 0 ? 0u : static_cast<std::uint32_t>(a);
}
}  // namespace IntExts

namespace UIntExts {
constexpr std::int32_t toIntClamped(std::uint32_t a) {
  return a > 2147483647u ? 2147483647 : static_cast<std::int32_t>(a);
}
// a + b clamped to 0 .. 4294967295.
constexpr std::uint32_t addClamped(std::uint32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum < 0) return 0u;
  if (sum > 4294967295LL) return 4294967295u;
  return static_cast<std::uint32_t>(sum);
}
}  // namespace UIntExts

namespace FloatExts {
// Truncated toward zero; 2147483648 and above give int.MaxValue, -2147483648 and below give
// int.MinValue, NaN gives 0.
inline std::int32_t toIntClamped(float a) {
  if (std::isnan(a)) return 0;
  if (a >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (a <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(a);
}
// The nearest integer, halfway values to the even neighbour (clamped like toIntClamped).
inline std::int32_t roundToInt(float a) {
  return toIntClamped(std::nearbyint(a));
}
inline std::uint8_t roundToByteClamped(float a) {
  if (a > 255.0f) return 255;
  if (a < 0.0f) return 0;
  return static_cast<std::uint8_t>(roundToInt(a));
}
// Approximately 0: |a| below the larger of 0.000001 * |a| and 8 times the smallest positive float.
inline bool approx0(float a) {
  const float m = std::fabs(a);
  const float tolerance = std::fmax(0.000001f * m, 8.0f * std::numeric_limits<float>::denorm_min());
  return m < tolerance;
}
}  // namespace FloatExts

namespace DoubleExts {
// The nearest whole number, halfway values to the even neighbour; clamped to the long range
// (NaN gives 0).
inline std::int64_t roundToLong(double a) {
  const double r = std::nearbyint(a);
  if (std::isnan(r)) return 0;
  if (r >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}
}  // namespace DoubleExts

}  // namespace com::quillbeam::WrenLib::Extensions
