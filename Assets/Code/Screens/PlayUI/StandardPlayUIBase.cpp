/*
 * Turns presses, fingers on a touch zone and tilt into the car input of a driving HUD, and decides
 * which controls and whether the health display are shown. The constructor combines the pause
 * state, the run's states and the HUD's own overrides into reactive go and tilt states. The go
 * state gates both the go and back buttons and, where asked, the health display. Press and release
 * handlers write two held flags, and carInput reads them with the tilt of that moment. The
 * parameters must name a car and a dialog factory, or construction throws.
 */
#include "Assets/Code/Screens/PlayUI/StandardPlayUIBase.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace RxOps = W::Reactive::RxValOps;
using W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker;
using W::Functional::Unit;
using HBS = StandardPlayUIBase::HealthBindingState;

// Visits the PlayUI fields first, then this class's own. Each name is a literal, so renaming a
// member does not change the name the visitor sees.
void StandardPlayUIBase::standardBaseFields(engine::FieldVisitor& v) {
  playUIFields(v);
  v.field("uIPosition", uIPosition);
  v.field("healthBinding", healthBinding);
  v.field("backButtonOpt", backButtonOpt);
  v.field("goZone", goZone);
  v.field("_goButtonImage", _goButtonImage);
  v.field("_goButtonImageGO", _goButtonImageGO);
  v.field("goControllerImages", goControllerImages);
  v.field("tiltPrefab", tiltPrefab);
  v.field("goPressed", goPressed);
  v.field("goReleased", goReleased);
}

namespace {
// The car's tilt from the device's acceleration in g (x along the screen's long side): nothing within a
// small dead zone, full at half a g (30 degrees).
float deviceTiltOf(engine::Vector3 g) {
  // The dead zone is subtracted before scaling, so the output grows from 0 at its edge instead of
  // jumping. With g.x = 0.3 the result is -(0.3 - 0.1) / 0.4 = -0.5; from 0.5 on the clamp holds
  // it at -1. A non-finite reading counts as no tilt.
  constexpr float deadZone = 0.1f, full = 0.5f;
  if (!std::isfinite(g.x) || std::abs(g.x) < deadZone) return 0;
  return -std::clamp((g.x - std::copysign(deadZone, g.x)) / (full - deadZone), -1.0f, 1.0f);
}
// Called from the constructor's initialiser list, so a null car throws before the base class is
// built with a reference to it.
Cars::BaseCar& carOf(const StandardPlayUIBase::StandardPlayUIBaseParameters& p) {
  if (!p.car) throw std::invalid_argument("StandardPlayUIBase: the parameters name no car");
  return *p.car;
}
// The same check as carOf, for the dialog factory the base class takes by reference.
Factories::DialogFactory& dialogsOf(const StandardPlayUIBase::StandardPlayUIBaseParameters& p) {
  if (!p.dialogFactory)
    throw std::invalid_argument("StandardPlayUIBase: the parameters name no dialog factory");
  return *p.dialogFactory;
}

// Whether the health display shows: both the run's state and the HUD's override must say so, where
// "same as the go button" follows the go button's shown state.
PlayUI::Init::Rx<bool> healthShownOf(const PlayUI::Init::Rx<PlayUI::ButtonState>& goActive,
                                     const PlayUI::Init::Rx<HBS>& fromRunState,
                                     const PlayUI::Init::Rx<HBS>& overrideState) {
  // Maps one state to a reactive bool. The two fixed states become constants, while SameAsGoButton
  // yields a value that keeps changing with the go state, which is why flatMap is needed below and
  // not map.
  auto toShown = [goActive](HBS s) -> PlayUI::Init::Rx<bool> {
    switch (s) {
      case HBS::Disabled:
        return W::Reactive::RxVal<bool>::cached(false);
      case HBS::Enabled:
        return W::Reactive::RxVal<bool>::cached(true);
      case HBS::SameAsGoButton:
        break;
    }
    // A go button that is disabled but still drawn counts as shown here, so the health display
    // does not vanish with the button's input alone.
    return RxOps::map(goActive, [](PlayUI::ButtonState g) { return ButtonStateExts::enabledOrVisuals(g); });
  };
  auto fromRun = RxOps::flatMap(fromRunState, toShown);
  auto fromOverride = RxOps::flatMap(overrideState, toShown);
  // Either side can hide the display but neither can force it. With the run at Enabled and the
  // override at its initial SameAsGoButton, the display follows go; Disabled on either side gives
  // false.
  return RxOps::zip(fromRun, fromOverride, [](bool a, bool b) { return a && b; });
}
}  // namespace

StandardPlayUIBase::Init::Init(StandardPlayUIBase& backing_, const StandardPlayUIBaseParameters& p,
                               PausePanelBinding& pausePanel_)
    : PlayUI::Init(backing_, carOf(p), p.graphicStyleOpt, pausePanel_, p.actionsEnabled, dialogsOf(p)),
      standardBacking(backing_),
      tiltActiveOverride(W::Reactive::RxRef<ButtonState>::a(ButtonState::Enabled)),
      goActiveOverride(W::Reactive::RxRef<ButtonState>::a(ButtonState::Enabled)),
      healthBindingStateOverride(W::Reactive::RxRef<HBS>::a(HBS::SameAsGoButton)),
      goHeld_(W::Reactive::RxRef<bool>::a(false)),
      backHeld_(W::Reactive::RxRef<bool>::a(false)) {
  // Subscriptions on this tracker are tied to the HUD's scene object, not to this Init, so their
  // handlers capture handles and shared state and never this.
  auto& hudTracker = asDisposableTracker(backing_.sceneObject());
  // Set only when the binding's handle is live, which lets the input section below dereference
  // _backButton without another test.
  if (auto back = backing_.backButtonOpt.value(); back.isSome() && back.get()._backButton) maybeBack = back;

  // One rule serves both controls: pause state first, then the run's state, then the HUD's own
  // override.
  const auto decide = [](PauseState ps, ButtonState run, ButtonState over) {
    return decideButtonState(ps, run, over);
  };
  tiltActive = RxOps::zip(pauseState(), p.tiltEnabled, tiltActiveOverride, decide);
  goActive = RxOps::zip(pauseState(), p.goEnabled, goActiveOverride, decide);

  // Go visuals.
  ControllerUIHelpers::enableImages(hudTracker, goActive, backing_.goControllerImages);
  goActive->subscribe(hudTracker, [b = standardBacking](const ButtonState& s) {
    if (!b) return;
    const bool shown = ButtonStateExts::enabledOrVisuals(s);
    if (b->_goButtonImage) b->_goButtonImage->setEnabled(shown);
    if (b->_goButtonImageGO) b->_goButtonImageGO->setActive(shown);
  });

  // Health.
  const auto healthOpt = backing_.healthBinding.value();
  // Null both when the option is empty and when its handle points to nothing, so the branches
  // below need to test only this pointer.
  HealthBinding* healthBinding = healthOpt.isSome() ? healthOpt.get().get() : nullptr;
  if (healthBinding != nullptr && p.hpOpt.isSome()) {
    healthShown_ = healthShownOf(goActive, p.healthBindingState, healthBindingStateOverride);
    // The handler keeps a handle and looks it up at each change, because the health display can be
    // destroyed before the subscription ends.
    engine::Handle<HealthBinding> hb(*healthBinding);
    healthShown_->subscribe(tracker, [hb](const bool& on) {
      if (auto* h = hb.get()) h->setActive(on);
    });
    healthBinding->init(p.hpOpt.get());
  } else if (healthBinding != nullptr) {
    // Without hit points in the run there is nothing to display, so the health object is switched
    // off once and gets no subscription.
    healthBinding->setActive(false);
  } else if (p.hpOpt.isSome()) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               fmt::format("Initializing {0}({1}) with {2}, ", "StandardPlayUIBase",
                                           backing_.sceneObject().name(), "healthBinding") +
                                   "but it is not defined!");
  }

  // Go button.
  auto& actions =
      *com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions;
  // The picture and the zone are each optional. With neither, the button still answers to the
  // gamepad and key inputs.
  std::vector<engine::SceneObject*> goObjects;
  if (backing_._goButtonImage) goObjects.push_back(&backing_._goButtonImage->sceneObject());
  if (backing_.goZone) goObjects.push_back(&backing_.goZone->sceneObject());
  auto zone = backing_.goZone;
  auto goRx = goActive;
  // The zone is passed twice: as an object that receives presses, and as a polled function that
  // catches a finger already resting on it. The last function reads the go state at each call, so
  // a pause or an override takes effect without rebuilding the button.
  go = PlayUIButton::create(
      backing_, goObjects, {&actions.rightTrigger, &actions.a, &actions.upKey},
      W::Functional::Option<std::vector<Fn<bool>>>(
          std::vector<Fn<bool>>{[zone] { return zone && zone->isDown(); }}),
      W::Functional::Option<Fn<bool>>([goRx] { return ButtonStateExts::isEnabled(goRx->value()); }));
  auto goHeld = goHeld_;
  // The event goes out before the flag changes, so a goPressed listener that reads carInput during
  // a fresh press still sees go as not held.
  go->onDown()->subscribe(hudTracker, [goHeld, b = standardBacking](const Unit&) {
    if (b) modules::code_events::Events::CodeEventExts::invoke(b->goPressed);
    goHeld->setValue(true);
  });
  // Weak, so that the handler does not own the button whose own stream it listens to.
  std::weak_ptr<PlayUIButton> goWeak = go;
  go->onUp()->subscribe(hudTracker, [goHeld, zone, goRx, goWeak, b = standardBacking](const Unit&) {
    // One finger lifted while another stays on the go zone or its pedal: the car keeps going.
    bool stillHeld = zone && zone->isDown();
    if (const auto button = goWeak.lock())
      for (const auto& f : button->downUpForwarders) stillHeld = stillHeld || (f && !f->pointerData.empty());
    // The remaining finger counts only while go is Enabled. With two fingers down and one lifted,
    // this returns and neither the event nor the flag changes; if go has been disabled meanwhile,
    // the release goes through and the car stops being driven.
    if (stillHeld && ButtonStateExts::isEnabled(goRx->value())) return;
    if (b) modules::code_events::Events::CodeEventExts::invoke(b->goReleased);
    goHeld->setValue(false);
  });

  // Tilt.
  auto tiltRx = tiltActive;
  // Without a position transform no tilt pair is made and tilt stays empty, which tiltNow and the
  // tinting below both allow for.
  if (backing_.uIPosition)
    tilt = createTilt(
        backing_, backing_.tiltPrefab.value().getOrElse(engine::Handle<engine::Template>()), tiltActive,
        [tiltRx] { return ButtonStateExts::isEnabled(tiltRx->value()); }, *backing_.uIPosition);

  // Input.
  if (maybeBack.isSome()) {
    const BackButtonBinding& bb = maybeBack.get();
    bb.enable();
    engine::Handle<MiniScripts::BackButton> backButton = bb._backButton;
    std::vector<engine::SceneObject*> backObjects;
    if (backButton->button) backObjects.push_back(&backButton->button->sceneObject());
    // Back has no state of its own: it is gated by the go state, so whatever disables go disables
    // reversing too. If the back button has no picture, backObjects is empty and only the gamepad
    // and key inputs remain.
    back = PlayUIButton::create(
        backing_, backObjects, {&actions.b, &actions.downKey}, {},
        W::Functional::Option<Fn<bool>>([goRx] { return ButtonStateExts::isEnabled(goRx->value()); }));
    auto backHeld = backHeld_;
    back->onDown()->subscribe(hudTracker, [backHeld, backButton](const Unit&) {
      if (backButton) modules::code_events::Events::CodeEventExts::invoke(backButton->buttonPressed());
      backHeld->setValue(true);
    });
    back->onUp()->subscribe(hudTracker, [backHeld, backButton](const Unit&) {
      if (backButton) modules::code_events::Events::CodeEventExts::invoke(backButton->buttonReleased());
      backHeld->setValue(false);
    });
  }

  // Tint of the tilt buttons.
  try {
    // Tinting is cosmetic, so a standard exception thrown here is logged as a warning and the HUD
    // is still built.
    if (p.tiltControlsColorsBeingUsed && tilt && tilt->backing) {
      if (tilt->backing->leftImage) tilt->backing->leftImage->setColor(p.tiltControlsColor);
      if (tilt->backing->rightImage) tilt->backing->rightImage->setColor(p.tiltControlsColor);
    }
  } catch (const std::exception& e) {
    auto log = W::Logger::Log::d();
    if (W::Logger::ILogExts::isWarn(*log)) W::Logger::ILogExts::warn(*log, e.what());
  }
}

StandardPlayUIBase::Init::~Init() = default;

// The flags stay as the last handler left them, while the tilt is worked out afresh on each call.
Cars::CarInput StandardPlayUIBase::Init::carInput() const {
  // The back button's state counts only where the HUD has one (nothing else holds it).
  return carInputOf(goHeld_->value(), backHeld_->value(), tiltNow());
}

float StandardPlayUIBase::Init::tiltNow() const {
  // The tilt buttons win while held; otherwise the device's own tilt, where the player's settings choose it.
  const float buttons = tilt ? tilt->output() : 0.0f;
  // The device is read only if the buttons give 0, tilt is Enabled and the setting is on. With all
  // three true and g.x at -0.3, the result is 0.5; with the setting off it is 0.
  if (buttons != 0 || !ButtonStateExts::isEnabled(tiltActive->value()) ||
      !Models::PlayerSettings::accelerometerControls()->value())
    return buttons;
  auto* engine = engine::Engine::current();
  auto* input = engine != nullptr ? engine->module<engine::InputModule>() : nullptr;
  return input != nullptr ? deviceTiltOf(input->input().acceleration()) : 0.0f;
}

// The values are written one after another, not as a unit, so a subscriber notified in between can
// see the new go state beside the old tilt state. They stay in force until the next call.
void StandardPlayUIBase::Init::overrideControlsState(ButtonState goState, ButtonState tiltState,
                                                     ButtonState actionsState, HealthBindingState health) {
  goActiveOverride->setValue(goState);
  tiltActiveOverride->setValue(tiltState);
  actionsActiveOverride->setValue(actionsState);
  healthBindingStateOverride->setValue(health);
}

}  // namespace Assets::Code::Screens
