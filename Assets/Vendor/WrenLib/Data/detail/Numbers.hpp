#pragma once

// Number texts and float hashes shared by the value types.

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace com::quillbeam::WrenLib::Data::detail {

/// Shortest round-trip text, no trailing ".0"; "NaN", "Infinity" and "-Infinity" spelled out.
template <typename F>
std::string floatText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{}", v);
}

/// 0 for both zeros (they compare equal), else the float's bit pattern; every NaN hashes alike
/// so that types which count NaN equal to NaN stay consistent.
inline std::int32_t floatHash(float v) {
  if (v == 0.0f) return 0;
  if (std::isnan(v)) v = std::numeric_limits<float>::quiet_NaN();
  return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v));
}

/// The record combination: (h1 × 397) XOR h2 in wrapping 32-bit arithmetic.
constexpr std::int32_t combineHash(std::int32_t h1, std::int32_t h2) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(h1) * 397u ^ static_cast<std::uint32_t>(h2));
}

}  // namespace com::quillbeam::WrenLib::Data::detail
