// SwipeDirection: the four directions a swipe is reported in. The values are stored in editor data.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/core/Vector2.hpp"

namespace com::quillbeam::WrenLib::Components {

enum class SwipeDirection : std::uint8_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// The axis with the longer component decides; a tie (zero included) goes to the vertical axis, so a zero
// delta is Down.
SwipeDirection swipeDirectionOf(engine::Vector2 delta);

// "Left", "Right", "Up", "Down"; a value outside the enumeration as its number.
std::string toString(SwipeDirection d);
inline std::ostream& operator<<(std::ostream& o, SwipeDirection d) {
  return o << toString(d);
}

}  // namespace com::quillbeam::WrenLib::Components
