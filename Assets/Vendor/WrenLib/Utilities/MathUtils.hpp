#pragma once

// A linear remap and a remainder that is never negative for a positive modulus.

#include <cstdint>

namespace com::quillbeam::WrenLib::Utilities::MathUtils {

/// Maps `value` from [from1, to1] onto [from2, to2]. Not clamped; a zero-width source range
/// divides by zero (an infinite or NaN result).
constexpr float remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

/// ((value rem mod) + mod) rem mod: in [0, mod − 1] for a positive mod, in [mod + 1, 0] for a
/// negative one. Computed in 64 bits so that the intermediate sum cannot wrap for a large mod.
/// Throws std::invalid_argument for a mod of 0.
std::int32_t modPositive(std::int32_t value, std::int32_t mod);

}  // namespace com::quillbeam::WrenLib::Utilities::MathUtils
