#pragma once

// An amount of money in hundredths (cents).

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Data {

struct Price final {
  std::int32_t cents = 0;

  constexpr Price() = default;
  constexpr explicit Price(std::int32_t cents) : cents(cents) {}

  friend constexpr bool operator==(Price, Price) = default;
  constexpr std::int32_t hashCode() const { return cents; }
};

/// "Price(1.99)": the cents × 0.01 as a double.
std::string toString(Price p);
std::ostream& operator<<(std::ostream& os, Price p);

}  // namespace com::quillbeam::WrenLib::Data
