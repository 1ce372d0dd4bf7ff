/*
 * Turns stick and button state into a moving cursor and pointer events on the UI. Init::create()
 * wires two subscriptions: one moves the cursor image to the current root canvas, the other
 * watches the connection and `enabled` together and calls setEnabled(). That installs or clears
 * the component's `onUpdate`, through which update() reaches step(), and from there move() and
 * click(). `_cursorPosition` links the last two: move() writes it and click() casts its ray from
 * it, so clicks go by this position and not by where the image is.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/MouseCursor/ControllerMouseCursor.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/UIModule.hpp"

namespace com::quillbeam::WrenGame::Components::MouseCursor {

namespace F = WrenLib::Functional;
using Controller::ControllerIsConnected;
using Controller::InputController;
using WrenLib::Data::ScreenPosition;

namespace {
// Runs during static initialisation; the constant exists to give the registration something to
// initialise.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<ControllerMouseCursor>("ControllerMouseCursor");
  engine::registerDataAssetType<MouseCursorSpeedVariables>("MouseCursorSpeedVariables");
  return true;
}();

// The screen in pixels: the UI's when there is a UI module, else the input's.
engine::Vector2 screenSize(engine::Engine& e) {
  if (auto* ui = e.module<engine::UIModule>())
    return {static_cast<float>(ui->screenWidth()), static_cast<float>(ui->screenHeight())};
  if (auto* input = engine::Input::current())
    return {static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
  return {0, 0};
}

// Whether `o` is `root` or lies below it.
bool within(const engine::SceneObject* o, const engine::SceneObject* root) {
  // A null `root` matches nothing, because the loop ends at null before comparing. click() relies
  // on this when there is no cursor image to leave out.
  for (; o != nullptr; o = o->parent())
    if (o == root) return true;
  return false;
}
}  // namespace

void ControllerMouseCursor::update() {
  if (onUpdate.isSome()) {
    // A click made inside the call can lead to the cursor being switched off, and setEnabled()
    // then assigns `onUpdate` while its lambda is still running. The copy keeps that lambda alive
    // until it returns.
    const Act<> f = onUpdate.get();  // it may replace itself
    f();
  }
}

// `onUpdate` is left out: it is runtime state that setEnabled() installs.
void ControllerMouseCursor::fields(engine::FieldVisitor& v) {
  v.field("cursorSpeed", cursorSpeed);
  v.field("mouseCursorTransform", mouseCursorTransform);
  v.field("canvas", canvas);
}

ControllerMouseCursor::Init::Init(ControllerMouseCursor& b, CanvasVal root, int layer)
    : enabled(WrenLib::Reactive::RxRef<bool>::a(false)),
      backing(&b),
      rootCanvas(std::move(root)),
      sortingLayerID(layer) {
  // With neither a UI module nor an input the size is 0 by 0, and the cursor starts at the origin.
  const engine::Vector2 screen = screenSize(b.engine());
  _cursorPosition =
      WrenLib::Reactive::RxRef<ScreenPosition>::a(ScreenPosition({screen.x * 0.5f, screen.y * 0.5f}));
  raycastResults.reserve(8);
}

std::shared_ptr<ControllerMouseCursor::Init> ControllerMouseCursor::Init::create(
    ControllerMouseCursor& backing, CanvasVal rootCanvas, int sortingLayerID) {
  // The constructor is private, which rules out std::make_shared. The subscriptions are made here
  // and not in the constructor because a weak pointer to the object can be had only once a
  // shared_ptr owns it.
  std::shared_ptr<Init> self(new Init(backing, std::move(rootCanvas), sortingLayerID));
  // The subscriptions follow the life of the backing's object, which may outlast this Init.
  // Capturing it weakly lets it be freed when its owner drops it, after which the callbacks do
  // nothing.
  std::weak_ptr<Init> weak = self;
  auto& tracker =
      WrenLib::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing.sceneObject());

  self->rootCanvas->subscribe(tracker, [weak](const engine::Handle<engine::Canvas>& canvas) {
    auto s = weak.lock();
    if (!s || !s->backing) return;
    engine::RectTransform* cursor = s->backing->mouseCursorTransform.get();
    // A null canvas leaves the cursor under its present parent. Passing false keeps the local
    // placement instead of the world one.
    if (cursor != nullptr && canvas) cursor->setParent(&canvas->transform(), false);
  });

  // The asset's numbers become screen heights per second: the defaults 15 and 35 turn into 0.75
  // and 1.75. Both speeds are read once, here, whereas move() goes back to the asset for the
  // curve, so a later change to the asset's speeds has no effect on this cursor.
  if (const MouseCursorSpeedVariables* speed = backing.cursorSpeed.get()) {
    self->minCursorMovementSpeed = speed->minCursorMovementSpeed / 20.0f;
    self->maxCursorMovementSpeed = speed->maxCursorMovementSpeed / 20.0f;
  } else {
    const MouseCursorSpeedVariables defaults;
    self->minCursorMovementSpeed = defaults.minCursorMovementSpeed / 20.0f;
    self->maxCursorMovementSpeed = defaults.maxCursorMovementSpeed / 20.0f;
  }
  self->currentCursorMovementSpeed = self->minCursorMovementSpeed;

  auto visible = WrenLib::Reactive::RxValOps::zip(ControllerIsConnected::connected(), self->enabled,
                                                  [](bool connected, bool on) { return connected && on; });
  visible->subscribe(tracker, [weak](const bool& on) {
    if (auto s = weak.lock()) s->setEnabled(on);
  });
  return self;
}

// Switches the image and the per-frame work together. Position and speed are left as they are, so
// the cursor comes back where it was hidden.
void ControllerMouseCursor::Init::setEnabled(bool on) {
  ControllerMouseCursor* b = backing.get();
  if (b == nullptr) return;
  if (engine::Canvas* c = b->canvas.get()) c->setSortingLayerID(sortingLayerID);
  if (engine::RectTransform* cursor = b->mouseCursorTransform.get()) cursor->sceneObject().setActive(on);
  if (on) {
    std::weak_ptr<Init> weak = weak_from_this();
    b->onUpdate = F::Option<Act<>>([weak] {
      if (auto s = weak.lock()) s->step();
    });
  } else {
    b->onUpdate = F::Option<Act<>>();
  }
}

// Runs once per update while the cursor is on. The sibling test avoids needless reordering: at
// index 2 of 5 children the cursor is moved to index 4, and next time 4 + 1 equals 5, so nothing
// is done.
void ControllerMouseCursor::Init::step() {
  ControllerMouseCursor* b = backing.get();
  if (b == nullptr) return;
  // Drawn over the screens made after it on the same canvas.
  if (engine::RectTransform* cursor = b->mouseCursorTransform.get())
    if (const engine::Transform* parent = cursor->parent();
        parent != nullptr && cursor->siblingIndex() + 1 != static_cast<int>(parent->childCount()))
      cursor->setAsLastSibling();
  const auto& actions = *InputController::instance().playerActions;
  // Holding either button freezes the cursor, so a press and its release happen at the same point.
  // The acceleration is frozen too: without a call to move() it neither grows nor resets.
  if (!actions.a.isPressed() && !actions.b.isPressed())
    move({actions.horizontal.value(), actions.vertical.value()}, b->engine().time().unscaledDeltaTime());
  if (actions.a.wasPressed())
    click(true);
  else if (actions.a.wasReleased())
    click(false);
}

void ControllerMouseCursor::Init::move(engine::Vector2 stick, float dt) {
  // A centred stick ends the run, so the next push starts again from the minimum speed.
  if (engine::Mathf::approximately(stick.x, 0.0f) && engine::Mathf::approximately(stick.y, 0.0f)) {
    speedCurveTime = 0;
    currentCursorMovementSpeed = minCursorMovementSpeed;
    return;
  }
  ControllerMouseCursor* b = backing.get();
  speedCurveTime += dt;
  const engine::Vector2 screen = screenSize(b->engine());
  // The screen height scales both axes, so sideways and upward speeds match on a wide screen. At
  // speed 0.75 and height 1080, a full push for 0.02 s moves 16.2 pixels.
  const float stepSize = dt * screen.y * currentCursorMovementSpeed;
  const engine::Vector2 at = _cursorPosition->value().position;
  // The position stays between 0 and the size less 1, the last pixel. The inner max keeps the
  // upper bound from dropping below 0 when the size is 0, since std::clamp is undefined for
  // crossed bounds.
  const engine::Vector2 next{std::clamp(at.x + stick.x * stepSize, 0.0f, std::max(0.0f, screen.x - 1)),
                             std::clamp(at.y + stick.y * stepSize, 0.0f, std::max(0.0f, screen.y - 1))};
  _cursorPosition->setValue(ScreenPosition(next));

  engine::RectTransform* cursor = b->mouseCursorTransform.get();
  const engine::Handle<engine::Canvas> root = rootCanvas->value();
  // The position has already moved by now, with or without an image to show it. The image keeps
  // its own depth.
  if (cursor != nullptr && root) {
    engine::Vector2 local;
    if (engine::RectTransformUtility::screenPointToLocalPointInRectangle(root->rectTransform(), next,
                                                                         root->eventCamera(), local))
      cursor->setLocalPosition({local.x, local.y, cursor->localPosition().z});
  }

  float t = 0.0f;
  if (const MouseCursorSpeedVariables* speed = b->cursorSpeed.get())
    t = speed->animCurve.evaluate(speedCurveTime);
  else
    t = MouseCursorSpeedVariables().animCurve.evaluate(speedCurveTime);
  // The clamp holds the speed between minimum and maximum even if the asset's curve overshoots.
  // The new speed counts from the next call, so the first step after a rest runs at the minimum.
  t = engine::Mathf::clamp01(t);
  // The curve's value is smoothed once more: t = 0.25 becomes 3 * 0.0625 - 2 * 0.015625 = 0.15625,
  // and the default speeds then give 0.75 + 1 * 0.15625 = 0.90625.
  currentCursorMovementSpeed = minCursorMovementSpeed + (maxCursorMovementSpeed - minCursorMovementSpeed) *
                                                            (3 * t * t - 2 * t * t * t);
}

// Press and release each cast their own ray and the pressed object is not remembered, so
// pointer-up and click go to whatever lies under the cursor at the release.
void ControllerMouseCursor::Init::click(bool press) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (events == nullptr) return;
  engine::PointerEventData data;
  data.button = engine::InputButton::Left;
  data.position = _cursorPosition->value().position;
  data.pressPosition = data.position;
  raycastResults.clear();
  events->raycastAll(data.position, raycastResults);
  // The cursor never clicks itself.
  const engine::SceneObject* cursorObject = nullptr;
  if (ControllerMouseCursor* b = backing.get())
    if (engine::RectTransform* cursor = b->mouseCursorTransform.get()) cursorObject = &cursor->sceneObject();
  const engine::RaycastResult* hit = nullptr;
  for (const auto& r : raycastResults)
    if (r.object() != nullptr && !within(r.object(), cursorObject)) {
      hit = &r;
      break;
    }
  if (hit == nullptr) return;
  data.pointerCurrentRaycast = *hit;
  data.pointerPressRaycast = *hit;
  // Held by handle and not by pointer, so that get() is asked afresh for each event.
  engine::Handle<engine::SceneObject> target(hit->object());
  if (press) {
    engine::ExecuteEvents::executeHierarchy<engine::IPointerDownHandler>(
        target.get(), "onPointerDown", [&](engine::IPointerDownHandler& h) { h.onPointerDown(data); });
    return;
  }
  engine::ExecuteEvents::executeHierarchy<engine::IPointerUpHandler>(
      target.get(), "onPointerUp", [&](engine::IPointerUpHandler& h) { h.onPointerUp(data); });
  // The up handler may have destroyed the object.
  engine::ExecuteEvents::executeHierarchy<engine::IPointerClickHandler>(
      target.get(), "onPointerClick", [&](engine::IPointerClickHandler& h) { h.onPointerClick(data); });
}

}  // namespace com::quillbeam::WrenGame::Components::MouseCursor
