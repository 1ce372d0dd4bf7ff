/*
 * Answers pointer questions from touch or mouse; the overloads without a parameter fetch the
 * current input and pass it on, and give false or a default position when there is none.
 */
#include "Assets/Vendor/WrenLib/InputUtils/Pointer.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/Touch.hpp"

namespace com::quillbeam::WrenLib::InputUtils {

bool Pointer::isDown(const engine::Input& input) {
  // A lone touch decides by itself, so one past Began gives false; with no touch or several, the
  // mouse button decides.
  if (input.touchCount() == 1) return input.touches()[0].phase == engine::TouchPhase::Began;
  return input.getMouseButtonDown(0);
}

bool Pointer::held(const engine::Input& input) {
  if (input.touchCount() == 1) return true;
  return input.getMouseButton(0);
}

engine::Vector2 Pointer::currentPosition(const engine::Input& input) {
  const auto p = input.mousePosition();
  return {p.x, p.y};
}

bool Pointer::isDown() {
  const auto* input = engine::Input::current();
  return input != nullptr && isDown(*input);
}

bool Pointer::held() {
  const auto* input = engine::Input::current();
  return input != nullptr && held(*input);
}

engine::Vector2 Pointer::currentPosition() {
  const auto* input = engine::Input::current();
  return input != nullptr ? currentPosition(*input) : engine::Vector2{};
}

}  // namespace com::quillbeam::WrenLib::InputUtils
