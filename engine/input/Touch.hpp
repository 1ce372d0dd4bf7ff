#pragma once
#include <ostream>

#include "engine/core/Vector2.hpp"

namespace engine {

// Began: first frame of the touch; Moved / Stationary: later frames; Ended / Canceled: its last frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* toString(TouchPhase phase);
inline std::ostream& operator<<(std::ostream& os, TouchPhase p) {
  return os << toString(p);
}

struct Touch {
  int fingerId = 0;       // stable for the life of the touch; reused by later touches
  Vector2 position;       // pixels, origin at the bottom left of the screen
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
