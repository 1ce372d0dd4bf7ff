/*
 * Keeps one PointerEventData per pointer id and turns changes between frames into handler calls.
 * process() picks touch or mouse; either path fills the record with position and first raycast
 * hit, then runs processPress, processMove and processDrag on it. The press stores its targets in
 * the record, and later drags and the release read them from there. Targets are held as handles
 * and fetched again after callbacks, since a handler may destroy objects. The current system and
 * the click listeners are shared by the whole process.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/GraphicRaycaster.hpp"

namespace engine {

namespace {

EventSystem*& currentSystem() {
  static EventSystem* s = nullptr;
  return s;
}

// Measured in seconds between two presses, on unscaled time.
constexpr float kDoubleClickTime = 0.3f;

std::map<std::string, EventSystem::ClickListener>& clickListeners() {
  static std::map<std::string, EventSystem::ClickListener> listeners;
  return listeners;
}

// Finds the nearest object that is an ancestor of both, where an object counts as its own
// ancestor: for a parent and its child the result is the parent. Null when either is null or they
// share no ancestor.
SceneObject* commonRoot(SceneObject* a, SceneObject* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (SceneObject* x = a; x; x = x->parent())
    for (SceneObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}

}  // namespace

// Systems nest like a stack: with B created after A, B is current until it is destroyed, and then
// A is again.
EventSystem::EventSystem(Engine& engine) : engine_(engine), previous_(currentSystem()) {
  currentSystem() = this;
}

EventSystem::~EventSystem() {
  if (currentSystem() == this) currentSystem() = previous_;
}

EventSystem* EventSystem::current() {
  return currentSystem();
}

void EventSystem::raycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  engine_.live<GraphicRaycaster>().forEach([&](GraphicRaycaster& r) {
    if (r.isActiveAndEnabled()) r.raycast(screenPoint, results);
  });
  // A result whose canvas is gone counts as serial 0 and sorts behind later canvases.
  auto canvasSerial = [](const RaycastResult& r) {
    const Canvas* c = r.canvas.get();
    return c ? c->canvasSerial() : 0;
  };
  std::stable_sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (!a.overlay) {
      const Camera* ca = a.camera.get();
      const Camera* cb = b.camera.get();
      // The camera with the greater depth comes first; equal depths fall through to the sorting
      // layer.
      if (ca && cb && ca != cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.canvas != b.canvas) {
      // Distance separates canvases before their age does, but only off the overlay. Within one
      // canvas, draw depth decides before distance.
      if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
      return canvasSerial(a) > canvasSerial(b);
    }
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
  });
  // The index is the place in the sorted list, so it can only be given now.
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

RaycastResult EventSystem::firstHit(Vector2 point) const {
  std::vector<RaycastResult> hits;
  raycastAll(point, hits);
  for (const RaycastResult& r : hits)
    if (r.isValid()) return r;
  return {};
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = pointerData(pointerId);
  return d != nullptr && d->pointerEnter.alive();
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

PointerEventData& EventSystem::data(int id) {
  // Map nodes do not move, so a reference returned here stays valid when other pointers are added.
  auto [it, fresh] = pointers_.try_emplace(id);
  if (fresh) it->second.pointerId = id;
  return it->second;
}

void EventSystem::process(const Input& input) {
  if (!sendNavigationEvents) return;
  // While any touch exists, the mouse pointers are not processed.
  if (input.touchCount() > 0) {
    processTouch(input);
  } else {
    processMouse(input);
  }
}

void EventSystem::processTouch(const Input& input) {
  for (const Touch& t : input.touches()) {
    PointerEventData& d = data(t.fingerId);
    d.reset();
    d.button = InputButton::Left;
    d.scrollDelta = {};
    const bool pressed = t.phase == TouchPhase::Began;
    const bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (pressed) {
      // A new touch has no earlier position to measure from.
      d.delta = {};
    } else {
      d.delta = t.position - d.position;
    }
    d.position = t.position;
    // A cancelled touch gets an empty hit instead of a raycast, so it is not released over what
    // lies beneath it.
    d.pointerCurrentRaycast = t.phase == TouchPhase::Canceled ? RaycastResult{} : firstHit(d.position);
    processPress(d, pressed, released, true);
    if (!released) {
      processMove(d);
      processDrag(d);
    } else {
      // The record goes last, after the release has sent its exits; `d` must not be used beyond
      // this.
      pointers_.erase(t.fingerId);
    }
  }
}

void EventSystem::processMouse(const Input& input) {
  const Vector3 m = input.mousePosition();
  const Vector2 pos{m.x, m.y};
  // The first reading has no predecessor; without the flag it would count as a jump from the
  // initial lastMouse_.
  const Vector2 delta = mouseSeen_ ? pos - lastMouse_ : Vector2{};
  lastMouse_ = pos;
  mouseSeen_ = true;
  const RaycastResult hit = firstHit(pos);
  const int ids[3] = {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId,
                      PointerEventData::kMouseMiddleId};
  // All three records are filled before any handler runs, so the buttons share one raycast and one
  // position.
  for (int b = 0; b < 3; ++b) {
    PointerEventData& d = data(ids[b]);
    d.reset();
    d.button = static_cast<InputButton>(b);
    d.position = pos;
    d.delta = delta;
    d.scrollDelta = b == 0 ? input.mouseScrollDelta() : Vector2{};
    d.pointerCurrentRaycast = hit;
  }
  for (int b = 0; b < 3; ++b) {
    PointerEventData& d = data(ids[b]);
    processPress(d, input.getMouseButtonDown(b), input.getMouseButtonUp(b), false);
    // Hover follows the left pointer alone; the other two update theirs only on press and release.
    if (b == 0) processMove(d);
    processDrag(d);
  }
  PointerEventData& left = data(ids[0]);
  if (left.isScrolling()) {
    ExecuteEvents::executeHierarchy<IScrollHandler>(left.pointerCurrentRaycast.object(), "onScroll",
                                                    [&](IScrollHandler& h) { h.onScroll(left); });
  }
}

void EventSystem::processPress(PointerEventData& d, bool pressed, bool released, bool exitOnRelease) {
  SceneObject* over = d.pointerCurrentRaycast.object();
  if (pressed) {
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // Enter events go out before the press, so a handler sees the pointer arrive before it goes
    // down.
    if (d.pointerEnter.get() != over) enterAndExit(d, over);
    SceneObject* newPressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        over, "onPointerDown", [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    SceneObject* newClick = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    // With no down handler, the click handler becomes the pressed object, so it still receives the
    // up event and counts repeated clicks.
    if (newPressed == nullptr) newPressed = newClick;
    const float now = engine_.time().unscaledTime();
    if (newPressed != nullptr && d.lastPress.get() == newPressed) {
      // Presses on one object at 10.0 and 10.2 s count 1 and 2; another at 10.6 s is 0.4 s later
      // and starts again at 1.
      d.clickCount = now - d.clickTime < kDoubleClickTime ? d.clickCount + 1 : 1;
    } else {
      d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = Handle<SceneObject>(newPressed);
    d.rawPointerPress = Handle<SceneObject>(over);
    d.pointerClick = Handle<SceneObject>(newClick);
    d.pointerDrag = Handle<SceneObject>(ExecuteEvents::getEventHandler<IDragHandler>(over));
    if (SceneObject* drag = d.pointerDrag.get()) {
      ExecuteEvents::execute<IInitializePotentialDragHandler>(
          drag, "onInitializePotentialDrag",
          [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
    }
  }
  if (released) {
    ExecuteEvents::execute<IPointerUpHandler>(d.pointerPress.get(), "onPointerUp",
                                              [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    SceneObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    SceneObject* click = d.pointerClick.get();
    // A click needs the release to resolve to the same click handler as the press. Children may
    // differ: pressing a button's label and releasing on its icon still clicks the button.
    if (click != nullptr && click == clickHandler && d.eligibleForClick) {
      // Listeners run in key order. The loop walks the shared map itself, so a listener must not
      // remove its own entry.
      for (const auto& [key, listener] : clickListeners()) listener(*click);
      ExecuteEvents::execute<IPointerClickHandler>(click, "onPointerClick",
                                                   [&](IPointerClickHandler& h) { h.onPointerClick(d); });
    }
    SceneObject* drag = d.pointerDrag.get();
    if (drag != nullptr && d.dragging) {
      ExecuteEvents::executeHierarchy<IDropHandler>(over, "onDrop", [&](IDropHandler& h) { h.onDrop(d); });
    }
    // A press given up to a drag has already been reset, so it does not become the last press.
    if (d.pointerPress.alive()) d.lastPress = d.pointerPress;
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    d.pointerClick.reset();
    // Drop handlers have run since the first read, so the handle is asked again.
    drag = d.pointerDrag.get();
    if (drag != nullptr && d.dragging) {
      ExecuteEvents::execute<IEndDragHandler>(drag, "onEndDrag", [&](IEndDragHandler& h) { h.onEndDrag(d); });
    }
    d.dragging = false;
    d.pointerDrag.reset();
    if (exitOnRelease) {
      // A lifted finger hovers over nothing, while the mouse stays over whatever it was released
      // on.
      enterAndExit(d, nullptr);
    } else if (d.pointerEnter.get() != over) {
      enterAndExit(d, over);
    }
  }
}

void EventSystem::processMove(PointerEventData& d) {
  enterAndExit(d, d.pointerCurrentRaycast.object());
}

void EventSystem::processDrag(PointerEventData& d) {
  SceneObject* drag = d.pointerDrag.get();
  if (!d.isPointerMoving() || drag == nullptr) return;
  if (!d.dragging) {
    const float t = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and
    // starts the drag.
    if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= t * t) {
      ExecuteEvents::execute<IBeginDragHandler>(drag, "onBeginDrag",
                                                [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // A drag taken by another object, such as a list around a button, ends the press: the button
  // gets its up event and no click. If one object holds both, its press goes on.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    ExecuteEvents::execute<IPointerUpHandler>(d.pointerPress.get(), "onPointerUp",
                                              [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  // The frame that begins a drag also sends its first onDrag.
  ExecuteEvents::execute<IDragHandler>(d.pointerDrag.get(), "onDrag", [&](IDragHandler& h) { h.onDrag(d); });
}

void EventSystem::enterAndExit(PointerEventData& d, SceneObject* newEnter) {
  SceneObject* entered = d.pointerEnter.get();
  if (newEnter == nullptr || entered == nullptr) {
    // The loop runs on a copy because exit handlers could lead to changes in the list.
    auto hovered = d.hovered;
    for (auto& h : hovered) {
      ExecuteEvents::execute<IPointerExitHandler>(h.get(), "onPointerExit",
                                                  [&](IPointerExitHandler& x) { x.onPointerExit(d); });
    }
    d.hovered.clear();
    if (newEnter == nullptr) {
      d.pointerEnter.reset();
      return;
    }
  }
  entered = d.pointerEnter.get();
  if (entered == newEnter) return;
  // Objects above the common root stay hovered and get no event. From child A to its sibling B, A
  // exits and B enters while the parent hears nothing; from A to the parent, only A exits.
  SceneObject* root = commonRoot(entered, newEnter);
  for (SceneObject* t = entered; t && t != root; t = t->parent()) {
    ExecuteEvents::execute<IPointerExitHandler>(t, "onPointerExit",
                                                [&](IPointerExitHandler& x) { x.onPointerExit(d); });
    const Handle<SceneObject> h(t);
    d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), h), d.hovered.end());
  }
  d.pointerEnter = Handle<SceneObject>(newEnter);
  // Enters run from the innermost object outwards. With nothing entered before, root is null and
  // the whole parent chain is entered.
  for (SceneObject* t = newEnter; t && t != root; t = t->parent()) {
    ExecuteEvents::execute<IPointerEnterHandler>(t, "onPointerEnter",
                                                 [&](IPointerEnterHandler& x) { x.onPointerEnter(d); });
    d.hovered.emplace_back(t);
  }
}

void EventSystem::setClickListener(const std::string& key, ClickListener listener) {
  if (listener)
    clickListeners()[key] = std::move(listener);
  else
    clickListeners().erase(key);
}

}  // namespace engine
