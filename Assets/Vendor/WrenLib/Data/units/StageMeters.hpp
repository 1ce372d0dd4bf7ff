#pragma once

// A distance in engine units (meters of the physics world).

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data::units {

struct StageMeters final {
  float meters = 0.0f;

  constexpr StageMeters() = default;
  constexpr explicit StageMeters(float meters) : meters(meters) {}
  static constexpr StageMeters a(float meters) { return StageMeters(meters); }

  constexpr operator float() const { return meters; }

  friend constexpr StageMeters operator+(StageMeters a, StageMeters b) {
    return StageMeters(a.meters + b.meters);
  }
  friend constexpr StageMeters operator*(StageMeters a, float f) { return StageMeters(a.meters * f); }

  /// Equal floats, or both not-a-number.
  friend bool operator==(StageMeters a, StageMeters b) {
    return a.meters == b.meters || (std::isnan(a.meters) && std::isnan(b.meters));
  }
  std::int32_t hashCode() const { return detail::floatHash(meters); }
};

/// "StageMeters(meters: 2.5)".
inline std::string toString(StageMeters m) {
  return "StageMeters(meters: " + detail::floatText(m.meters) + ")";
}
inline std::ostream& operator<<(std::ostream& os, StageMeters m) {
  return os << toString(m);
}

}  // namespace com::quillbeam::WrenLib::Data::units
