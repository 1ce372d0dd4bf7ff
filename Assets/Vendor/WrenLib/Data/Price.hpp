#pragma once

// An amount of money in hundredths (cents).

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Numeric.hpp"

namespace com::quillbeam::WrenLib::Data {

struct Price final {
  std::int32_t cents = 0;

  constexpr Price() = default;
  constexpr explicit Price(std::int32_t cents) : cents(cents) {}

  friend constexpr bool operator==(Price, Price) = default;
  constexpr std::int32_t hashCode() const { return cents; }

  class Numeric;
  /// The numeric typeclass instance of prices.
  static const std::shared_ptr<const Numeric>& numeric();
};

/// Arithmetic on the cents (32-bit, wrapping); fromInt takes the int as cents.
class Price::Numeric final : public Functional::Numeric<Price> {
 public:
  Price add(const Price& a1, const Price& a2) const override {
    return Price(static_cast<std::int32_t>(static_cast<std::uint32_t>(a1.cents) +
                                           static_cast<std::uint32_t>(a2.cents)));
  }
  Price subtract(const Price& a1, const Price& a2) const override {
    return Price(static_cast<std::int32_t>(static_cast<std::uint32_t>(a1.cents) -
                                           static_cast<std::uint32_t>(a2.cents)));
  }
  Price fromInt(std::int32_t i) const override { return Price(i); }
  int Compare(const Price& a1, const Price& a2) const override {
    return a1.cents < a2.cents ? -1 : (a1.cents > a2.cents ? 1 : 0);
  }
};

/// "Price(1.99)": the cents × 0.01 as a double.
std::string toString(Price p);
std::ostream& operator<<(std::ostream& os, Price p);

}  // namespace com::quillbeam::WrenLib::Data
