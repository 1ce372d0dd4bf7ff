#pragma once

// A distance in engine units (meters of the physics world).

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Data::units {

/// A record: "StageMeters(meters: 2.5)"; equal floats or both NaN; hash 0 for ±0, else the bits.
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

  WREN_RECORD(StageMeters, meters)
};

}  // namespace com::quillbeam::WrenLib::Data::units
