// Pointer: one pointer over touch and mouse, read each frame from the engine's input.
#pragma once

#include "engine/core/Vector2.hpp"

namespace engine {
class Input;
}

namespace com::quillbeam::WrenLib::InputUtils {

class Pointer {
 public:
  // Exactly one touch that began this frame; otherwise the primary mouse button went down this frame.
  static bool isDown();
  // Exactly one touch; otherwise the primary mouse button is held.
  static bool held();
  // The engine's mouse position (a touch device reports the touch there).
  static engine::Vector2 currentPosition();

  // The same over a given frame's input.
  static bool isDown(const engine::Input& input);
  static bool held(const engine::Input& input);
  static engine::Vector2 currentPosition(const engine::Input& input);
};

}  // namespace com::quillbeam::WrenLib::InputUtils
