#pragma once

// The 1-based number of a normal level, as the player sees it and as level labels use it. There is
// no way back to a LevelId.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace Assets::Code::Models {

struct LevelNumber final {
  std::int32_t value = 0;

  constexpr LevelNumber() = default;
  constexpr explicit LevelNumber(std::int32_t value) : value(value) {}

  friend constexpr bool operator==(LevelNumber, LevelNumber) = default;
  std::int32_t hashCode() const { return value; }
  // "LevelNumber(5)".
  friend std::string toString(LevelNumber n) { return "LevelNumber(" + std::to_string(n.value) + ")"; }
  friend std::ostream& operator<<(std::ostream& o, LevelNumber n) { return o << toString(n); }
};

}  // namespace Assets::Code::Models

template <>
struct std::hash<Assets::Code::Models::LevelNumber> {
  std::size_t operator()(Assets::Code::Models::LevelNumber n) const {
    return static_cast<std::uint32_t>(n.value);
  }
};
