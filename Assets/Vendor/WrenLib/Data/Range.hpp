#pragma once

// An int range, inclusive at both ends. The constructor stores the bounds as given (no reordering);
// a range whose from is above its to is empty.

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/Percentage.hpp"
#include "Assets/Vendor/WrenLib/Data/RangeEnumerator.hpp"
#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

class Range final {
 public:
  constexpr Range() = default;
  constexpr Range(std::int32_t from, std::int32_t to) : _from(from), _to(to) {}

  constexpr std::int32_t from() const { return _from; }
  constexpr std::int32_t to() const { return _to; }

  constexpr bool inRange(std::int32_t v) const { return _from <= v && v <= _to; }

  /// A uniform int in [from, to] from the engine's random source (not the seeded Rng).
  std::int32_t random() const;

  /// from + trunc(p × (to − from)); the difference and the sum wrap in 32 bits.
  std::int32_t operator[](Percentage p) const;

  constexpr RangeEnumerator GetEnumerator() const { return RangeEnumerator(_from, _to); }
  EnumeratorIterator<RangeEnumerator> begin() const { return EnumeratorIterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

  friend constexpr bool operator==(Range, Range) = default;
  constexpr std::int32_t hashCode() const { return detail::combineHash(_from, _to); }

 private:
  std::int32_t _from = 0;
  std::int32_t _to = 0;
};

/// "(1 to 5)".
std::string toString(Range r);
std::ostream& operator<<(std::ostream& os, Range r);

}  // namespace com::quillbeam::WrenLib::Data
