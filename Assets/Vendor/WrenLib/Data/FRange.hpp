#pragma once

// A float range; not enumerable itself: `by` gives the walk with a step.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/EnumerableFRange.hpp"

namespace com::quillbeam::WrenLib::Data {

class FRange final {
 public:
  constexpr FRange() = default;
  constexpr FRange(float from, float to) : _from(from), _to(to) {}

  constexpr float from() const { return _from; }
  constexpr float to() const { return _to; }

  /// A float between from and to from the engine's random source (not the seeded Rng).
  float random() const;

  constexpr EnumerableFRange by(float step) const { return EnumerableFRange(_from, _to, step); }

  friend constexpr bool operator==(FRange, FRange) = default;
  std::int32_t hashCode() const;

 private:
  float _from = 0.0f;
  float _to = 0.0f;
};

/// "(0 to 1)".
std::string toString(FRange r);
std::ostream& operator<<(std::ostream& os, FRange r);

}  // namespace com::quillbeam::WrenLib::Data
