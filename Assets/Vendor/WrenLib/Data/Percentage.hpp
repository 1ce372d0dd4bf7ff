#pragma once

// A fraction, usually in [0, 1]. The constructor does not clamp; multiplying by a float does.

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Data {

/// A record: "Percentage(_value: 0.5)"; equal values or both NaN; hash 0 for ±0, else the bits.
class Percentage final {
 public:
  constexpr Percentage() = default;
  constexpr explicit Percentage(float value) : _value(value) {}

  constexpr float value() const { return _value; }

  /// The percentage of the product, clamped to [0, 1].
  friend constexpr Percentage operator*(Percentage p, float f) {
    const float v = p._value * f;
    // NaN stays NaN: neither comparison holds for it.
    return Percentage(v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v);
  }

 private:
  float _value = 0.0f;

  WREN_RECORD(Percentage, _value)
};

}  // namespace com::quillbeam::WrenLib::Data
