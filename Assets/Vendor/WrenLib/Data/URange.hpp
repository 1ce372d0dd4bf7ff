/*
 * Holds two unsigned bounds and lets range-for walk them: begin() wraps a new enumerator already
 * moved to its first value, and the loop ends when MoveNext() returns false.
 */
#pragma once

// An unsigned range, inclusive at both ends; bounds stored as given.

#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/RangeEnumerator.hpp"
#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

class URange final {
 public:
  constexpr URange() = default;
  constexpr URange(std::uint32_t from, std::uint32_t to) : _from(from), _to(to) {}

  constexpr std::uint32_t from() const { return _from; }
  constexpr std::uint32_t to() const { return _to; }

  constexpr URangeEnumerator GetEnumerator() const { return URangeEnumerator(_from, _to); }
  EnumeratorIterator<URangeEnumerator> begin() const { return EnumeratorIterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

  friend constexpr bool operator==(URange, URange) = default;
  constexpr std::int32_t hashCode() const {
    // The casts keep the bits and only suit the signed helper, so equal ranges hash alike.
    return detail::combineHash(static_cast<std::int32_t>(_from), static_cast<std::int32_t>(_to));
  }

 private:
  // The default range runs from 0 to 0, which still holds one value, 0.
  std::uint32_t _from = 0;
  std::uint32_t _to = 0;
};

/// "(1 to 5)".
std::string toString(URange r);
std::ostream& operator<<(std::ostream& os, URange r);

}  // namespace com::quillbeam::WrenLib::Data
