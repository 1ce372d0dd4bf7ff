#pragma once
// Turns the frame's pointer input into UI events.
//
// Each frame (the UI module calls process() at the start of the frame, after input is read): touches when
// there are any, else the mouse. A touch is pointer `fingerId` with button Left; the mouse is three pointers
// (-1 left, -2 right, -3 middle) sharing one position. For each pointer: raycast the graphics under it
// (front to back), send down/up/click to the object hit and up its parents until a handler takes it,
// enter/exit as the hovered chain changes, begin-drag/drag/end-drag once a pressed pointer moves
// `pixelDragThreshold` pixels (a drag ends the press's claim to a click), and the wheel's scroll.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class Engine;
class Input;
class SceneObject;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system of the latest live UI module, or nullptr.
  static EventSystem* current();

  int pixelDragThreshold = 10;
  // Turns event processing off (pointers are still tracked for raycasts made by code).
  bool sendNavigationEvents = true;

  // Every graphic under the point, front to back: overlay canvases before camera canvases, then higher
  // sorting layers, orders and later canvases, then deeper (later drawn) graphics, then the nearer.
  void raycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  // Whether the pointer (a touch id, or -1 for the mouse) is over a UI graphic.
  bool isPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;
  // The record of a pointer, or nullptr when it is not tracked.
  const PointerEventData* pointerData(int pointerId) const;

  void process(const Input& input);

  // Told of every click just before the object's click handler runs (the handler may hide the object):
  // the game's click sound and the developer's event log hear it. One listener per key for the process;
  // an empty one removes the key's.
  using ClickListener = std::function<void(SceneObject& clicked)>;
  static void setClickListener(const std::string& key, ClickListener listener);

 private:
  PointerEventData& data(int id);
  void processTouch(const Input& input);
  void processMouse(const Input& input);
  void processPress(PointerEventData& d, bool pressed, bool released, bool exitOnRelease);
  void processMove(PointerEventData& d);
  void processDrag(PointerEventData& d);
  void enterAndExit(PointerEventData& d, SceneObject* newEnter);
  RaycastResult firstHit(Vector2 point) const;

  Engine& engine_;
  std::map<int, PointerEventData> pointers_;
  Vector2 lastMouse_;
  bool mouseSeen_ = false;
  EventSystem* previous_ = nullptr;
};

}  // namespace engine
