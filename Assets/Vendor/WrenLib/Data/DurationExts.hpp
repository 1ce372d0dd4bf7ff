#pragma once

// Durations from plain numbers: `DurationExts::seconds(3)`, `DurationExts::minutes(2)`.
// Products are 32-bit and wrap without a check, like Duration's own arithmetic.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"

namespace com::quillbeam::WrenLib::Data::DurationExts {

namespace detail {
constexpr Duration times(std::int32_t v, std::uint32_t factor) {
  return Duration(static_cast<std::int32_t>(static_cast<std::uint32_t>(v) * factor));
}
}  // namespace detail

constexpr Duration millis(std::int32_t v) {
  return Duration(v);
}
constexpr Duration seconds(std::int32_t v) {
  return detail::times(v, 1000u);
}
constexpr Duration second(std::int32_t v) {
  return seconds(v);
}
inline Duration seconds(float v) {
  return Duration::fromSeconds(v);
}
inline Duration second(float v) {
  return Duration::fromSeconds(v);
}
constexpr Duration minutes(std::int32_t v) {
  return detail::times(v, 60'000u);
}
constexpr Duration hours(std::int32_t v) {
  return detail::times(v, 3'600'000u);
}
constexpr Duration hour(std::int32_t v) {
  return hours(v);
}
/// As the constructor from a time span: truncated toward zero, saturated at the 32-bit bounds.
inline Duration toDuration(TimeSpan span) {
  return Duration(span);
}

}  // namespace com::quillbeam::WrenLib::Data::DurationExts
