/*
 * Runs the pause, the action group's state and the trick messages of one level run's HUD. The
 * pause button, back key and panel buttons all end in `pause` or `resume`, which change
 * `_pauseState`, the time stop and the panel together; `actionsActive` then follows from the pause
 * state. `animatePause` plays the panel's opening and closing, and `resume(true)` lets time run
 * again only from its completion callback. Callbacks that use `this` are tied to `tracker`, while
 * those tied to the HUD object capture handles or weak pointers instead, because they can outlast
 * this runtime.
 */
#include "Assets/Code/Screens/PlayUI/PlayUIInit.hpp"

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Screens/PlayUI/SuperOutline.hpp"
#include "Assets/Code/Screens/PlayUI/TricksBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace Ops = W::Reactive::ObservableOps;
using W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker;
using W::Functional::Unit;

namespace {

// Silent both when the option is none and when it holds an empty handle.
void playSound(const modules::module_sounds::SoundInfoOption& sound) {
  auto s = sound.value();
  if (s.isSome() && s.get()) s.get()->play(1.0f, 0.0f);
}

// The trick style on one object: a gradient from the style's colour down to its gradient colour and a
// wide outline in its outline colour.
void styleSceneObjectWithGradientAndOutline(engine::SceneObject& o, const W::Utilities::GraphicStyle& style) {
  auto& gradient = W::Extensions::SceneObjectExts::EnsureComponent<W::Components::ui::GradientMultiply>(o);
  gradient.topColor = engine::Color32::fromColor(style.graphicColor);
  gradient.bottomColor = engine::Color32::fromColor(style.gradientColor);
  auto& outline = W::Extensions::SceneObjectExts::EnsureComponent<SuperOutline>(o);
  outline.setEffectDistance({5, 5});
  outline.setCount(20);
  outline.setEffectColor(style.outlineColor);
}

}  // namespace

// `raceStarted_` begins as a completed future, so a HUD that doesn't replace it lets the race
// start at once. The time stop is created inactive with a multiplier of 0; `pause` only has to
// switch it on.
PlayUI::Init::Init(PlayUI& backing_, Cars::BaseCar& car, GraphicStyleOpt trickStyle,
                   PausePanelBinding& pausePanel_, Rx<ButtonState> actionsFromPlayScreen,
                   Factories::DialogFactory& dialogFactory)
    : backing(backing_),
      pauseButton(backing_._pauseButton),
      actionsActiveOverride(W::Reactive::RxRef<ButtonState>::a(ButtonState::Enabled)),
      stopTime(W::Components::TimeScaleMultiplier::a(0.0f, false)),
      pausePanel(pausePanel_),
      raceStarted_(W::Concurrent::Future<Unit>::successful(Unit{})),
      _pauseState(W::Reactive::RxRef<PauseState>::a(PauseState::PLAYING)),
      home_(W::Reactive::Subject<Unit>::a()) {
  // Subscriptions that call back into this runtime end with its tracker (the run disposes it before the
  // HUD object goes); those that only touch the template end with the template object.
  auto& hudTracker = asDisposableTracker(backing_.sceneObject());

  // The panel starts closed; its authored tint alpha and position are where the animation ends.
  pausePanel_.sceneObject().setActive(false);
  // Must be read before the first animation, since `animatePause` overwrites the tint's alpha and
  // the panel's position with intermediate values.
  if (pausePanel_._tint) pauseTintAlpha = pausePanel_.tint().color().a;
  // Kept in the panel parent's space: the canvas may not have laid the panel out yet.
  if (pausePanel_._panel) pausePanelPos = pausePanel_.panel().localPosition();

  // Recomputed from all three inputs. For example, PLAYING with the run at Enabled and the
  // override at DisabledWithVisuals gives DisabledWithVisuals: no input, but the action objects
  // stay visible. Pausing then turns the result into Disabled and hides them.
  actionsActive = W::Reactive::RxValOps::zip(
      _pauseState, actionsFromPlayScreen, actionsActiveOverride,
      [](PauseState p, ButtonState run, ButtonState over) { return decideButtonState(p, run, over); });
  ControllerUIHelpers::enableImages(hudTracker, actionsActive, backing_.controllerActionImages);
  actionsActive->subscribe(hudTracker, [b = backing](const ButtonState& s) {
    if (!b) return;
    for (const auto& o : b->actionGOs)
      if (o) o->setActive(ButtonStateExts::enabledOrVisuals(s));
  });

  auto& actions =
      *com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions;
  std::vector<engine::SceneObject*> restartObjects;
  if (pausePanel_._restart) restartObjects.push_back(&pausePanel_.restart().sceneObject());
  // Without a restart object on the panel the list is empty, and the button still works from the
  // gamepad's `reset` action.
  restart_ = PlayUIButton::create(backing_, restartObjects, {&actions.reset});

  if (pauseButton)
    pauseButton->onClick()->subscribe(tracker, [this](const Unit&) {
      playSound(backing->soundOnPause);
      togglePause();
    });

  // Close, resume and a click on the tint are each optional on the panel; those present are joined
  // so that they share one handler.
  std::vector<Ops::Stream<Unit>> resumes;
  if (auto close = pausePanel_.close(); close.isSome()) resumes.push_back(close.get()->onClick());
  if (pausePanel_._resume) resumes.push_back(pausePanel_.resume().onClick());
  if (pausePanel_._tintClickForwarder) resumes.push_back(pausePanel_.tintClickForwarder().onClick());
  Ops::joinAll<Unit>(std::move(resumes))->subscribe(tracker, [this](const Unit&) {
    playSound(backing->soundOnResume);
    resume(true);
  });

  if (pausePanel_._home) {
    // The factory is captured as a plain pointer, so it has to live for as long as `tracker` keeps
    // this subscription.
    Factories::DialogFactory* factory = &dialogFactory;
    pausePanel_.home().onClick()->subscribe(tracker, [this, factory](const Unit&) {
      auto answer = factory->createQuestion("Your level progress will be lost. Are you sure?", "Yes", "No",
                                            {}, true, engine::Vector2{0, 0});
      // The answer can arrive after this runtime is gone. The weak pointer turns a late "Yes" into
      // nothing, where capturing `this` would leave a dangling pointer.
      std::weak_ptr<W::Reactive::Subject<Unit>> weakHome = home_;
      answer.onComplete([weakHome](bool yes) {
        if (auto h = weakHome.lock(); h && yes) h->push(Unit{});
      });
    });
  }

  // Restart and home leave the run: the time scale must be back to normal first.
  Ops::joinAll<Unit>(std::vector<Ops::Stream<Unit>>{restart_->onClick(), home_})
      ->subscribe(tracker, [this](const Unit&) { resume(false); });

  setupTricks(car, trickStyle);
}

// Disposing ends the subscriptions but leaves the time stop as it is, so the destructor also
// releases it. Otherwise a run destroyed while paused would leave its time stop switched on.
PlayUI::Init::~Init() {
  Dispose();
  if (pauseAnimation_) pauseAnimation_->Dispose();
  stopTime->setActive(false);
}

void PlayUI::Init::Dispose() {
  tracker.Dispose();
}

// Styles the trick visuals, then connects them to the car. The order matters for the early
// returns: without a trick style the container is hidden and nothing is subscribed, and a car that
// isn't a `BaseCarWithWheels` gets styled visuals but no trick events.
void PlayUI::Init::setupTricks(Cars::BaseCar& car, const GraphicStyleOpt& style) {
  if (!backing) return;
  const auto tricksOpt = backing->tricksBindingOpt.value();
  if (tricksOpt.isNone() || !tricksOpt.get()) return;
  TricksBinding& tricks = *tricksOpt.get();
  if (style.isNone() || !style.get()) {
    if (tricks.container) tricks.container->setActive(false);
    return;
  }
  const W::Utilities::GraphicStyle& s = *style.get();
  for (auto* effect : {tricks.backFlipAnim.get(), tricks.frontFlipAnim.get()}) {
    if (!effect) continue;
    if (effect->iconAnim) styleSceneObjectWithGradientAndOutline(effect->iconAnim->sceneObject(), s);
    if (effect->textGraphic) styleSceneObjectWithGradientAndOutline(effect->textGraphic->sceneObject(), s);
  }
  if (tricks.wheelieAnim) styleSceneObjectWithGradientAndOutline(tricks.wheelieAnim->sceneObject(), s);

  auto* wheeled = dynamic_cast<Cars::BaseCarWithWheels*>(&car);
  if (!wheeled) return;
  auto& hudTracker = asDisposableTracker(backing->sceneObject());
  // The handlers live as long as the HUD object's tracker and may run after this runtime has
  // ended, so they hold a handle to the binding and test it on each event.
  engine::Handle<TricksBinding> t(tricks);
  wheeled->flipPerformed()->subscribe(hudTracker, [t](const Cars::BaseCarWithWheels::FlipEvent& flip) {
    if (!t) return;
    const bool backflip = flip._1;
    if (auto* e = (backflip ? t->backFlipAnim : t->frontFlipAnim).get()) e->runAnimations();
    playSound(backflip ? t->backFlipSound : t->frontFlipSound);
  });
  wheeled->wheelieState()->subscribe(hudTracker, [t](const Cars::BaseCar::WheelieState& w) {
    if (!t || !t->wheelieAnim) return;
    auto& anim = *t->wheelieAnim;
    // Any state other than NONE shows the wheelie message, plays its animation forwards and
    // sounds; NONE hides the message at once, without an animation.
    if (w == Cars::BaseCar::WheelieState::NONE) {
      anim.sceneObject().setActive(false);
      return;
    }
    anim.sceneObject().setActive(true);
    anim.run(FT::FunTweenManager::Action::PlayForwards);
    playSound(t->wheelieSound);
  });
}

bool PlayUI::Init::handleBack() {
  togglePause();
  return true;
}

void PlayUI::Init::togglePause() {
  if (_pauseState->value() == PauseState::PAUSED)
    resume(true);
  else
    pause();
}

// Time stops at once, before the panel has finished opening. A second call while paused returns
// early, so it doesn't restart the animation.
void PlayUI::Init::pause() {
  if (_pauseState->value() != PauseState::PLAYING) return;
  _pauseState->setValue(PauseState::PAUSED);
  stopTime->setActive(true);
  if (pausePanel) pausePanel->sceneObject().setActive(true);
  animatePause(true, {});
}

// The state becomes PLAYING immediately in both modes, but time differs. With animation it stays
// stopped until the panel has closed, 0.2 seconds later; without it, the panel vanishes and time
// is released before this returns, as leaving the run requires. Calls while not paused do nothing.
void PlayUI::Init::resume(bool animate) {
  if (_pauseState->value() != PauseState::PAUSED) return;
  _pauseState->setValue(PauseState::PLAYING);
  if (animate) {
    // The callback owns a share of the time stop, so it needs no access to `this`.
    auto stop = stopTime;
    animatePause(false, [stop] { stop->setActive(false); });
  } else {
    if (pauseAnimation_) pauseAnimation_->stop();
    if (pausePanel) pausePanel->sceneObject().setActive(false);
    stopTime->setActive(false);
  }
}

// Builds and starts the opening or closing timeline. Without a panel there is nothing to wait for,
// so `onComplete` is called directly; skipping it would leave time stopped after an animated
// resume.
void PlayUI::Init::animatePause(bool animateIn, Fn<void> onComplete) {
  if (!pausePanel) {
    if (onComplete) onComplete();
    return;
  }
  PausePanelBinding& panel = *pausePanel;
  panel.sceneObject().setActive(true);
  // The panel grows out of the pause button and shrinks back into it. The tweens work on local
  // positions, so the button's world position is converted into the space of the panel's parent.
  // Without a pause button, `p` stays the authored place and the panel only scales.
  engine::Vector3 p = pausePanelPos;
  if (pauseButton && panel._panel) {
    engine::Transform* parent = panel.panel().parent();
    const engine::Vector3 world = pauseButton->transform().position();
    p = parent ? parent->inverseTransformPoint(world) : world;
  }
  // The previous timeline has to stop before the new one starts. If the player pauses again while
  // the panel is closing, the old closing callback would otherwise hide the panel and release time
  // during the new pause.
  if (pauseAnimation_) pauseAnimation_->stop();

  auto builder = FT::TweenTimeline::builder();
  if (panel._tint) {
    engine::Handle<engine::SceneObject> tintObject(panel.tint().sceneObject());
    tintObject->setActive(true);
    const float from = animateIn ? 0.0f : pauseTintAlpha, to = animateIn ? pauseTintAlpha : 0.0f;
    engine::Color c = panel.tint().color();
    // The starting alpha is set now so that no frame shows the old one before the first tween
    // update. With an authored alpha of 0.6, opening runs from 0 to 0.6 and closing from 0.6 to 0,
    // each in 0.15 seconds.
    c.a = from;
    panel.tint().setColor(c);
    builder.insert(0, FT::Tweener<>::tweenColorAlpha(panel._tint, from, to, FT::Eases::linear, 0.15f));
    // Placed at the end of the fade: on closing it switches the tint object off, on opening it
    // leaves it on.
    builder.insert(0.15f, std::make_shared<FT::TweenCallback>([tintObject, animateIn](const auto& e) {
                     if (e.playingForwards && tintObject) tintObject->setActive(animateIn);
                   }));
  }
  if (panel._panel) {
    engine::Handle<engine::Transform> t = panel._panel;
    const engine::Vector3 from = animateIn ? p : pausePanelPos, to = animateIn ? pausePanelPos : p;
    t->setLocalPosition(from);
    const engine::Vector3 s0 = animateIn ? engine::Vector3(0, 0, 0) : engine::Vector3(1, 1, 1);
    const engine::Vector3 s1 = animateIn ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
    t->setLocalScale(s0);
    builder.insert(0, FT::Tweener<>::tweenLocalPosition(t, from, to, FT::Eases::quadInOut, 0.2f));
    builder.insert(0, FT::Tweener<>::tweenScale(t, s0, s1, FT::Eases::quadInOut, 0.2f));
  }
  engine::Handle<engine::SceneObject> panelObject(panel.sceneObject());
  // Sits at 0.2 seconds, where the panel's move and scale end and after the tint's 0.15, so that
  // hiding the panel and calling `onComplete` cut nothing short.
  builder.insert(0.2f,
                 std::make_shared<FT::TweenCallback>([panelObject, animateIn, onComplete](const auto& e) {
                   if (!e.playingForwards) return;
                   if (!animateIn && panelObject) panelObject->setActive(false);
                   if (onComplete) onComplete();
                 }));
  // Unscaled time is required here: the time stop is on during both opening and the animated
  // closing, so a timeline on scaled time would not advance and a resume would not complete.
  pauseAnimation_ = FT::TweenManagerExts::managed(builder.build(), FT::TweenTime::OnUpdateUnscaled);
  pauseAnimation_->play(true);
}

// Returns an empty pointer when there is no template, no clone or no `DualButtonModule` on the
// clone, so callers must test the result.
std::shared_ptr<DualButtonModule::Init> PlayUI::Init::createTilt(PlayUI& backing_,
                                                                 engine::Handle<engine::Template> tiltPrefab,
                                                                 Rx<ButtonState> tiltState,
                                                                 Fn<bool> tiltActive,
                                                                 engine::Transform& uIPosition) {
  if (!tiltPrefab) return {};
  engine::SceneObject* clone = tiltPrefab->instantiate(uIPosition);
  if (!clone) return {};
  clone->setActive(true);
  clone->transform().setSiblingIndex(0);
  auto* module = clone->getComponent<DualButtonModule>();
  if (!module) return {};
  auto& actions =
      *com::quillbeam::WrenGame::Components::Controller::InputController::instance().playerActions;
  auto tilt =
      std::make_shared<DualButtonModule::Init>(backing_, *module, PlayUIButton::Actions{&actions.left},
                                               PlayUIButton::Actions{&actions.right}, std::move(tiltActive));
  auto& hudTracker = asDisposableTracker(backing_.sceneObject());
  ControllerUIHelpers::enableImages(hudTracker, tiltState, module->controllerTiltImages);
  // The subscription lasts as long as the HUD object, so it holds the pair weakly. The caller has
  // to keep the returned pointer: once the pair is gone, state changes are ignored.
  std::weak_ptr<DualButtonModule::Init> weak = tilt;
  tiltState->subscribe(hudTracker, [weak](const ButtonState& s) {
    if (auto t = weak.lock()) t->enableButtons(ButtonStateExts::isEnabled(s));
  });
  return tilt;
}

}  // namespace Assets::Code::Screens
