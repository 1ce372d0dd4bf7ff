#pragma once

// A position on the screen, in pixels.

#include <cstdint>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Data/detail/Numbers.hpp"
#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Data {

struct ScreenPosition final {
  engine::Vector2 position;

  constexpr ScreenPosition() = default;
  constexpr explicit ScreenPosition(engine::Vector2 position) : position(position) {}

  /// Exact float equality of x and y (not the vector's approximate ==); NaN is never equal.
  friend constexpr bool operator==(ScreenPosition a, ScreenPosition b) {
    return a.position.exactlyEquals(b.position);
  }
  /// h(x) XOR (h(y) << 2), h being 0 for ±0 and the float's bit pattern otherwise.
  std::int32_t hashCode() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(detail::floatHash(position.x)) ^
                                     static_cast<std::uint32_t>(detail::floatHash(position.y)) << 2);
  }
};

/// "ScreenPosition((1.0, 2.0))": one decimal each.
std::string toString(ScreenPosition p);
std::ostream& operator<<(std::ostream& os, ScreenPosition p);

}  // namespace com::quillbeam::WrenLib::Data
