#include "Assets/Vendor/WrenLib/Data/Range.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/Random.hpp"

namespace com::quillbeam::WrenLib::Data {

std::int32_t Range::operator[](Percentage p) const {
  const auto width =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(_to) - static_cast<std::uint32_t>(_from));
  const float product = p.value() * static_cast<float>(width);
  // Truncate toward zero, saturating where the product leaves the int range (NaN reads as 0).
  std::int32_t offset = 0;
  if (std::isnan(product))
    offset = 0;
  else if (product <= static_cast<float>(std::numeric_limits<std::int32_t>::min()))
    offset = std::numeric_limits<std::int32_t>::min();
  else if (product >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    offset = std::numeric_limits<std::int32_t>::max();
  else
    offset = static_cast<std::int32_t>(product);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(_from) + static_cast<std::uint32_t>(offset));
}

std::int32_t Range::random() const {
  auto& source = engine::Random::global();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The exclusive upper bound to + 1 does not exist for a range ending at the largest int.
  if (_to != kMax) return source.range(_from, _to + 1);
  if (_from == kMin) return static_cast<std::int32_t>(source.nextUInt());
  return source.range(_from - 1, _to) + 1;
}

std::string toString(Range r) {
  return fmt::format("({0} to {1})", r.from(), r.to());
}
std::ostream& operator<<(std::ostream& os, Range r) {
  return os << toString(r);
}

}  // namespace com::quillbeam::WrenLib::Data
