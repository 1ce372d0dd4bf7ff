// Unit: the type with exactly one value, carried by effects, streams and futures that have no data.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace com::quillbeam::WrenLib::Functional {

struct Unit {
  static const Unit instance;

  friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
  friend constexpr auto operator<=>(Unit, Unit) noexcept = default;
  friend std::string toString(Unit) { return "()"; }
  friend constexpr std::int32_t hashCode(Unit) noexcept { return 848053388; }
  friend std::ostream& operator<<(std::ostream& o, Unit) { return o << "()"; }
};

inline constexpr Unit Unit::instance{};

}  // namespace com::quillbeam::WrenLib::Functional
