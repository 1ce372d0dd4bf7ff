/*
 * Pairs level buttons with the running HUD, whichever of the two appears first. A static run state
 * holds the current camera and HUD plus the buttons still waiting; start() reads it and
 * runStarted() empties the waiting list, and both lead to setUp(). From then on lateUpdate() moves
 * the made button, and enabling or disabling the component shows or hides it.
 */
#include "Assets/Code/Screens/PlayUI/WorldUIButton.hpp"

#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using modules::code_events::Events::CodeEventExts::invoke;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<WorldUIButton>("WorldUIButton");
  return true;
}();

struct RunState {
  engine::Handle<engine::Camera> camera;
  PlayUI::Init* hud = nullptr;
  std::vector<engine::Handle<WorldUIButton>> waiting;
};
RunState& runState();
void resetRunState() {
  runState() = RunState{};
}
// Built on first use, so it doesn't depend on the order in which static objects are initialised.
// The same first use joins the reset registry, once.
RunState& runState() {
  static RunState state;
  static const bool joined = engine::ResetRegistry::join(&resetRunState);
  (void)joined;
  return state;
}
}  // namespace

void WorldUIButton::RunReady::runStarted(engine::Camera& camera, PlayUI::Init& hud) {
  RunState& s = runState();
  s.camera = camera;
  s.hud = &hud;
  // The list is taken out before the walk, so a button that starts waiting while another is set up
  // goes into a fresh list and can't disturb the loop.
  auto waiting = std::move(s.waiting);
  s.waiting.clear();
  for (const auto& b : waiting)
    if (auto* button = b.get()) button->setUp(camera, hud);
}

// The waiting list is kept: a button that never met a HUD can still be set up by the next run.
void WorldUIButton::RunReady::runEnded() {
  runState().camera = {};
  runState().hud = nullptr;
}

void WorldUIButton::RunReady::resetForTests() {
  runState() = RunState{};
}

void WorldUIButton::fields(engine::FieldVisitor& v) {
  v.field("prefab", prefab);
  v.field("disableOnClick", disableOnClick);
  v.field("turnOnButtonOnEnable", turnOnButtonOnEnable);
  v.field("onlyTouch", onlyTouch);
  v.field("onDownCodeEvents", onDownCodeEvents);
  v.field("onEnableCodeEvents", onEnableCodeEvents);
  v.field("onDisableCodeEvents", onDisableCodeEvents);
}

void WorldUIButton::start() {
  RunState& s = runState();
  if (s.hud && s.camera)
    setUp(*s.camera, *s.hud);
  else
    s.waiting.emplace_back(*this);
}

void WorldUIButton::setUp(engine::Camera& runCamera, PlayUI::Init& hud) {
  // A button is set up at most once. The early returns below leave initialized false, which keeps
  // lateUpdate() idle.
  if (initialized || !prefab) return;
  camera = runCamera;
  auto* standard = dynamic_cast<StandardPlayUIBase::Init*>(&hud);
  if (!standard || !standard->standardBacking) return;
  StandardPlayUIBase& hudTemplate = *standard->standardBacking;
  engine::SceneObject* made = prefab->instantiate(hudTemplate.transform());
  if (!made) return;
  // Drawn just above the go zone.
  if (hudTemplate.goZone)
    made->transform().setSiblingIndex(hudTemplate.goZone->transform().siblingIndex() + 1);
  uiDownUpForwarder = made->getComponent<W::Components::ui::UIDownUpForwarder>();
  engine::Handle<WorldUIButton> self(*this);
  // The condition turns false when the component is destroyed or disabled, or its object is
  // inactive, so gamepad input follows the same state as the visible button.
  button_ = PlayUI::PlayUIButton::create(
      *this, {made},
      {&com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions->y}, {},
      W::Functional::Option<Fn<bool>>(
          [self] { return self && self->enabled() && self->sceneObject().activeInHierarchy(); }));
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  (onlyTouch ? button_->onClick() : button_->onDown())->subscribe(tracker, [self](const Unit&) {
    WorldUIButton* b = self.get();
    if (!b) return;
    // The press events run before the component switches itself off, so they come ahead of the
    // disable events.
    invoke(b->onDownCodeEvents);
    if (b->disableOnClick) b->setEnabled(false);
  });
  initialized = true;
}

void WorldUIButton::lateUpdate() {
  if (!initialized || !uiDownUpForwarder || !camera) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(&uiDownUpForwarder->transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
  if (!parent) return;
  // Viewport coordinates run from 0 to 1 with y upward, while the position set here counts y down
  // from the top edge. In an 800 by 600 parent, the viewport point (0.5, 0.75) gives (400, -150).
  const engine::Vector3 v = camera->worldToViewportPoint(transform().position());
  const engine::Rect r = parent->rect();
  rect->setAnchoredPosition({v.x * r.width, (v.y - 1) * r.height});
}

void WorldUIButton::onDisable() {
  if (!uiDownUpForwarder) return;
  uiDownUpForwarder->sceneObject().setActive(false);
  invoke(onDisableCodeEvents);
}

void WorldUIButton::onEnable() {
  // A component enabled before setUp() has no forwarder yet, so that first enabling runs no enable
  // events.
  if (!uiDownUpForwarder || !turnOnButtonOnEnable) return;
  uiDownUpForwarder->sceneObject().setActive(true);
  invoke(onEnableCodeEvents);
}

}  // namespace Assets::Code::Screens
