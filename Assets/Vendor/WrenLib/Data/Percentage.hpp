#pragma once

// A fraction, usually in [0, 1]. The constructor does not clamp; multiplying by a float does.

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

class Percentage final {
 public:
  constexpr Percentage() = default;
  constexpr explicit Percentage(float value) : _value(value) {}

  constexpr float value() const { return _value; }

  /// The percentage of the product, clamped to [0, 1].
  friend Percentage operator*(Percentage p, float f) {
    const float v = p._value * f;
    // NaN stays NaN: neither comparison holds for it.
    return Percentage(v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v);
  }

  /// Equal values, or both not-a-number.
  friend bool operator==(Percentage a, Percentage b) {
    return a._value == b._value || (std::isnan(a._value) && std::isnan(b._value));
  }
  /// 0 for both zeros (they are equal), else the float's bit pattern.
  std::int32_t hashCode() const { return detail::floatHash(_value); }

 private:
  float _value = 0.0f;
};

/// "Percentage(_value: 0.5)".
std::string toString(Percentage p);
std::ostream& operator<<(std::ostream& os, Percentage p);

}  // namespace com::quillbeam::WrenLib::Data
