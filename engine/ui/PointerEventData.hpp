#pragma once
// The state of one pointer (a mouse button, or a finger) as the event system tracks it. One record per
// pointer is kept and reused from frame to frame; handlers receive it with every pointer event.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class SceneObject;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData {
 public:
  // Mouse buttons are -1 (left), -2 (right), -3 (middle); touches use their finger id.
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  int pointerId = kMouseLeftId;
  InputButton button = InputButton::Left;  // touches report Left
  Vector2 position;                        // screen pixels, bottom-left origin
  Vector2 delta;                           // since the previous frame
  Vector2 pressPosition;                   // where the press began
  Vector2 scrollDelta;                     // wheel movement this frame
  // A release on the pressed object counts as a click while this holds; a drag (or a handler) clears it.
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press

  Handle<SceneObject> pointerEnter;     // the object the pointer is over (the raycast hit)
  Handle<SceneObject> pointerPress;     // the object that took the press (down handler or clickable)
  Handle<SceneObject> rawPointerPress;  // the object under the press, handler or not
  Handle<SceneObject> lastPress;
  Handle<SceneObject> pointerClick;          // the click handler found at the press
  Handle<SceneObject> pointerDrag;           // the drag handler found at the press
  std::vector<Handle<SceneObject>> hovered;  // the entered objects, innermost first

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The camera of the current hit and of the press (nullptr for overlay canvases).
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }

  bool isPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  bool isScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

  // A handler that takes the event may mark it used; the record starts each event unused.
  bool used() const { return used_; }
  void use() { used_ = true; }
  void reset() { used_ = false; }

 private:
  bool used_ = false;
};

}  // namespace engine
