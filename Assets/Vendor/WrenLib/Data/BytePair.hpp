#pragma once

// Two bytes. Public fields, so `auto [b1, b2] = pair;` takes it apart.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"

namespace com::quillbeam::WrenLib::Data {

struct BytePair final {
  std::uint8_t b1 = 0;
  std::uint8_t b2 = 0;

  friend constexpr bool operator==(BytePair, BytePair) = default;
  /// b1 × 397 XOR b2.
  constexpr std::int32_t hashCode() const { return detail::combineHash(b1, b2); }
};

/// "BytePair(b1: 1, b2: 2)", bytes in decimal.
std::string toString(BytePair p);
std::ostream& operator<<(std::ostream& os, BytePair p);

}  // namespace com::quillbeam::WrenLib::Data
