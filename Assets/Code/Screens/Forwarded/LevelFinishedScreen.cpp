/*
 * Runs one visit to the result screen, from the hidden starting state to the moment its buttons
 * can be pressed. `prepareForShowing` resets the visuals and, in the NoCoins variant, stores a
 * `workflow` closure that `onEnter` later starts. That closure chains futures: the background
 * animation, then the time counter (with the stars on a win), then the rate-us signal and the
 * buttons. Button activation goes through virtual hooks, so the Normal layer can swap the regular
 * set for a continue button. Presses leave the screen as events pushed to `eventStream`. Work
 * belonging to one visit hangs on `tracker`, while the win and lose button timelines are kept
 * between visits.
 */
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreen.hpp"

#include <fmt/format.h>
#include <cmath>

#include "Assets/Code/Screens/Events/ScreenEventContinueClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventLevelSelectClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventStartScreenPlayClicked.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/Input.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace E = Events;
using Models::LevelCompleteStateExts::isWon;

namespace {
// The lambda runs during static initialization of this translation unit; the bool exists just to
// give it a place to run. `LevelFinishedScreenNormal` and `LevelFinishedScreen` leave
// `createScreen` pure, so they could not be instantiated from a template.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<LevelFinishedScreenNoCoins>("LevelFinishedScreenNoCoins");
  return true;
}();

// Ties click subscriptions to the template's scene object instead of to a visit, so disposing
// `tracker` leaves the buttons wired for the next visit. The handlers capture the screen's `this`,
// so the screen has to stay alive as long as that object can raise clicks.
W::Functional::IDisposableTracker& objectTracker(engine::Component& c) {
  return W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(c.sceneObject());
}
}  // namespace

// The strings are the names a visitor knows the fields by, so renaming one also changes the key
// that any matching data must use. Each derived `fields` calls its parent first, which keeps
// inherited fields ahead of its own.
void LevelFinishedScreenBase::fields(engine::FieldVisitor& v) {
  v.field("restartOnWin", restartOnWin);
  v.field("restartOnLose", restartOnLose);
  v.field("homeOnWin", homeOnWin);
  v.field("homeOnLose", homeOnLose);
  v.field("next", next);
  v.field("wonGO", wonGO);
  v.field("lostGO", lostGO);
}

void LevelFinishedScreenNormal::fields(engine::FieldVisitor& v) {
  LevelFinishedScreenBase::fields(v);
  v.field("continueOnWin", continueOnWin);
  v.field("continueOnLose", continueOnLose);
}

void LevelFinishedScreen::fields(engine::FieldVisitor& v) {
  LevelFinishedScreenNormal::fields(v);
  v.field("timeText", timeText);
  v.field("starsGO", starsGO);
  v.field("backgroundGlide", backgroundGlide);
  v.field("_additionalTimeForInitialInfoPopup", _additionalTimeForInitialInfoPopup);
  v.field("stars", stars);
  v.field("starsParticles", starsParticles);
  v.field("failedText", failedText);
  v.field("completeText", completeText);
  v.field("levelNumber", levelNumber);
}

// The screen takes three values from `args`: the event stream, the ads and the developer flag. It
// refers back to this component through handles and does not own it.
std::shared_ptr<LevelFinishedScreenNormal::Init> LevelFinishedScreenNoCoins::createScreen(
    const ResultScreenArgs& args) {
  return std::make_shared<LevelFinishedScreenNoCoins::Init>(*this, args.eventStream, args.ads,
                                                            args.developerShortcuts);
}

// ---------------------------------------------------------------------------------------------------------
// Base

LevelFinishedScreenBase::Init::Init(LevelFinishedScreenBase& backing, EventObserver eventStream_,
                                    std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_,
                                    bool developerShortcuts)
    : DefaultScreen(ScreensEnum::LevelFinished, ""),
      backingBase(backing),
      eventStream(std::move(eventStream_)),
      ads(std::move(ads_)),
      _showInterstitial(W::Reactive::Subject<Unit>::a()),
      _showRateUs(W::Reactive::Subject<Unit>::a()) {
  // Being a function-local static, this makes the link call once, on the first construction,
  // however often the screen is rebuilt.
  [[maybe_unused]] static const void* const linked = AnimOps::linkAuthoredTweeners();
  auto& lifetime = objectTracker(backing);
  // Shared by both restart buttons and the developer key. `_state` is read at the moment of the
  // press, so the event carries the flag of the current visit and not the default present at
  // construction.
  const auto restart = [this] {
    eventStream->push(std::make_shared<const E::ScreenEventRestartClicked>(
        _state.firstTimeExperience,
        Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this)));
  };
  // A template may leave any button unset: an empty handle is skipped here and in the loops below.
  for (const Button& b : {backing.restartOnWin, backing.restartOnLose})
    if (auto* f = b.get()) f->onClick()->subscribe(lifetime, [restart](const Unit&) { restart(); });
  if (developerShortcuts) {
    // The polling outlives this constructor, so it carries a handle to the component. Once that
    // handle is empty the callback returns false before it can reach `restart`, which uses `this`.
    const engine::Handle<LevelFinishedScreenBase> self(backing);
    W::Concurrent::ASync::EveryFrame([self, restart] {
      if (!self) return false;
      const auto* input = engine::Input::current();
      if (input && input->getKeyDown(engine::KeyCode::R)) restart();
      return true;
    });
  }
  if (auto* f = backing.next.get())
    f->onClick()->subscribe(lifetime, [this](const Unit&) {
      // `goToOnNextPress` is called on each click, not while wiring, so a derived override is
      // honoured and can answer differently from visit to visit.
      eventStream->push(std::make_shared<const E::ScreenEventNextLevelClicked>(goToOnNextPress()));
    });
  for (const Button& b : {backing.homeOnWin, backing.homeOnLose})
    if (auto* f = b.get())
      f->onClick()->subscribe(lifetime, [this](const Unit&) { eventStream->push(onHomeClicked()); });
}

// The win and lose timelines sit in slots that outlast a visit, so they are released here as well
// as the two trackers. A slot is still null if its outcome was never shown.
LevelFinishedScreenBase::Init::~Init() {
  tracker.Dispose();
  worldBoundTracker.Dispose();
  if (onWinAnimations) onWinAnimations->Dispose();
  if (onLoseAnimations) onLoseAnimations->Dispose();
}

// Gives an empty handle once the backing component is gone, so callers must test the result.
engine::Handle<engine::SceneObject> LevelFinishedScreenBase::Init::sceneObject() const {
  if (const auto* b = backingBase.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

void LevelFinishedScreenBase::Init::setButtonObjectActive(const Button& button, bool active) {
  if (auto* b = button.get()) b->sceneObject().setActive(active);
}

// Does nothing if the button is unset or carries no `SinusoidScale`, so a template may leave the
// pulse out.
void LevelFinishedScreenBase::Init::setSinScaleActive(const Button& button, bool active) {
  if (auto* b = button.get())
    if (auto* s = b->sceneObject().getComponent<W::Components::SinusoidScale>()) s->setEnabled(active);
}

// An unset button still produces an element, with an empty transform handle, so callers can append
// without checking. Each element grows its button from zero to full size over 0.15.
std::shared_ptr<FT::TweenTimelineElement> LevelFinishedScreenBase::Init::scaleIn(const Button& b) {
  engine::Handle<engine::Transform> t;
  if (auto* f = b.get()) t = engine::Handle<engine::Transform>(f->sceneObject().transform());
  return FT::Tweener<>::tweenScale(t, engine::Vector3::zero(), {1, 1, 1}, FT::Eases::linear, 0.15f);
}

// Switches the buttons of both outcomes together. Those of the other outcome stay unseen after
// activation because `onRegularButtonsActivated` sets every scale to zero and plays the timeline
// of one outcome only.
void LevelFinishedScreenBase::Init::setButtonsActive(bool active) {
  const auto* b = backingBase.get();
  if (b == nullptr) return;
  for (const Button& button : {b->homeOnWin, b->homeOnLose, b->restartOnWin, b->restartOnLose, b->next})
    setButtonObjectActive(button, active);
  for (const Button& button : additionalWinButtons()) setButtonObjectActive(button, active);
  for (const Button& button : additionalLoseButtons()) setButtonObjectActive(button, active);
}

// Builds the timeline for an outcome on first use and returns the cached slot afterwards, so a
// later change in the additional buttons does not reach a timeline already built. The backing
// component must be alive when a slot is first filled; `onRegularButtonsActivated` checks this
// beforehand.
std::shared_ptr<FT::TweenManager>& LevelFinishedScreenBase::Init::winOrLoseAnimations(bool won) {
  auto& slot = won ? onWinAnimations : onLoseAnimations;
  if (slot) return slot;
  const auto* b = backingBase.get();
  auto timeline = FT::TweenTimeline::builder();
  Button pulse;
  if (won) {
    // The buttons appear one after another. Without extras a win scales home, restart and next, 3
    // × 0.15 = 0.45 in all, before the closing callback starts the pulse.
    timeline.append(scaleIn(b->homeOnWin)).append(scaleIn(b->restartOnWin));
    for (const Button& extra : additionalWinButtons()) timeline.append(scaleIn(extra));
    timeline.append(scaleIn(b->next));
    pulse = b->next;
  } else {
    // On a loss restart comes last, because it is the button that pulses, as next is on a win.
    timeline.append(scaleIn(b->homeOnLose));
    for (const Button& extra : additionalLoseButtons()) timeline.append(scaleIn(extra));
    timeline.append(scaleIn(b->restartOnLose));
    pulse = b->restartOnLose;
  }
  // Placed at the end so the pulse begins after the scaling is over. The direction check keeps a
  // backwards pass from switching it on, and the button handle is captured by value because the
  // cached timeline outlives this call.
  timeline.append(std::make_shared<FT::TweenCallback>([pulse](const FT::TweenCallback::Event& e) {
    if (e.playingForwards) setSinScaleActive(pulse, true);
  }));
  slot = FT::TweenManagerExts::managed(timeline.build(), FT::TweenTime::OnUpdate);
  return slot;
}

// Every button is shrunk to zero before the timeline starts; otherwise the buttons waiting for
// their turn would show at full size first. With no backing component the future is already
// complete, so a chain waiting on it moves on.
FutureU LevelFinishedScreenBase::Init::onRegularButtonsActivated(bool canPlayNextLevel) {
  const auto* b = backingBase.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  const auto zero = [](const Button& button) {
    if (auto* f = button.get()) f->sceneObject().transform().setLocalScale(engine::Vector3::zero());
  };
  for (const Button& button : {b->homeOnWin, b->homeOnLose, b->restartOnWin, b->restartOnLose, b->next})
    zero(button);
  for (const Button& button : additionalWinButtons()) zero(button);
  for (const Button& button : additionalLoseButtons()) zero(button);
  return playToEnd(winOrLoseAnimations(canPlayNextLevel), tracker);
}

FutureU LevelFinishedScreenBase::Init::onButtonsActivated(bool canPlayNextLevel) {
  return onRegularButtonsActivated(canPlayNextLevel);
}

// The order matters. The objects are switched on first, then the pulse left running by an earlier
// visit is stopped so that it does not act during the scale-in, and only then does the virtual
// hook start the animation.
FutureU LevelFinishedScreenBase::Init::activateButtons(bool canPlayNextLevel) {
  setButtonsActive(true);
  if (const auto* b = backingBase.get()) {
    setSinScaleActive(b->next, false);
    setSinScaleActive(b->restartOnLose, false);
  }
  return onButtonsActivated(canPlayNextLevel);
}

// `setButtonsActive` is virtual, so this also hides whatever buttons a derived screen adds.
// Exactly one of the two outcome groups is requested active, and the stored state then drives
// `showButtons` and the restart event.
void LevelFinishedScreenBase::Init::prepareForShowingBase(const Models::LevelCompletedNormalData& data) {
  setButtonsActive(false);
  const bool won = isWon(data.commonData->state);
  if (const auto* b = backingBase.get()) {
    if (auto* o = b->wonGO.get()) o->setActive(won);
    if (auto* o = b->lostGO.get()) o->setActive(!won);
  }
  _state = State{won, data.firstTimeExperience};
}

// ---------------------------------------------------------------------------------------------------------
// Normal

LevelFinishedScreenNormal::Init::Init(LevelFinishedScreenNormal& backing, EventObserver eventStream_,
                                      std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_,
                                      bool developerShortcuts)
    : LevelFinishedScreenBase::Init(backing, std::move(eventStream_), std::move(ads_), developerShortcuts),
      backingNormal(backing) {
  auto& lifetime = objectTracker(backing);
  // Both continue buttons push the same shared event instance, which carries nothing about the
  // visit or its outcome.
  for (const Button& b : {backing.continueOnWin, backing.continueOnLose})
    if (auto* f = b.get())
      f->onClick()->subscribe(
          lifetime, [this](const Unit&) { eventStream->push(E::ScreenEventContinueClicked::instance()); });
}

void LevelFinishedScreenNormal::Init::prepareForShowing(const Level&,
                                                        const Models::LevelCompletedNormalData& data) {
  // The flag is stored before the base runs, because the base calls the virtual
  // `setButtonsActive`, which reads it. It also decides which button set a later `activateButtons`
  // brings up.
  _firstPlayExperience = data.firstTimeExperience;
  prepareForShowingBase(data);
}

// Shows either the regular buttons or the continue buttons, not both. In a first play, `active` =
// true passes false to the base and true to the continue pair; otherwise it is the reverse. With
// `active` = false both sets are hidden.
void LevelFinishedScreenNormal::Init::setButtonsActive(bool active) {
  LevelFinishedScreenBase::Init::setButtonsActive(active && !_firstPlayExperience);
  const bool continueShown = active && _firstPlayExperience;
  if (const auto* b = backingNormal.get()) {
    setButtonObjectActive(b->continueOnWin, continueShown);
    setButtonObjectActive(b->continueOnLose, continueShown);
  }
}

FutureU LevelFinishedScreenNormal::Init::onButtonsActivated(bool canPlayNextLevel) {
  return _firstPlayExperience ? onFirstPlayExperienceButtonsActivated(canPlayNextLevel)
                              : LevelFinishedScreenBase::Init::onButtonsActivated(canPlayNextLevel);
}

// Both continue buttons are active by now, so both are shrunk to zero and just the one matching
// the outcome is scaled up.
FutureU LevelFinishedScreenNormal::Init::onFirstPlayExperienceButtonsActivated(bool won) {
  const auto* b = backingNormal.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  for (const Button& button : {b->continueOnWin, b->continueOnLose})
    if (auto* f = button.get()) f->sceneObject().transform().setLocalScale(engine::Vector3::zero());
  const Button button = won ? b->continueOnWin : b->continueOnLose;
  auto timeline = FT::TweenTimeline::builder();
  timeline.append(scaleIn(button));
  timeline.append(std::make_shared<FT::TweenCallback>([button](const FT::TweenCallback::Event& e) {
    if (e.playingForwards) setSinScaleActive(button, true);
  }));
  // This timeline is rebuilt on every call, unlike the cached win and lose ones, so the previous
  // manager is disposed before its slot is overwritten.
  if (continueAnimation_) continueAnimation_->Dispose();
  continueAnimation_ = FT::TweenManagerExts::managed(timeline.build(), FT::TweenTime::OnUpdate);
  return playToEnd(continueAnimation_, tracker);
}

// ---------------------------------------------------------------------------------------------------------
// LevelFinishedScreen

LevelFinishedScreen::Init::Init(LevelFinishedScreen& backing, EventObserver eventStream_,
                                std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_,
                                bool developerShortcuts)
    : LevelFinishedScreenNormal::Init(backing, std::move(eventStream_), std::move(ads_), developerShortcuts),
      backingScreen(backing),
      additionalTimeForInitialInfoPopup(backing._additionalTimeForInitialInfoPopup),
      workflow([] { return FutureU::successful(Unit{}); }) {}

// Returns true in both cases, so the press counts as handled. A first play leads to the
// start-screen play event, and later runs lead to level select.
bool LevelFinishedScreen::Init::handleBack() {
  if (_firstPlayExperience)
    eventStream->push(E::ScreenEventStartScreenPlayClicked::instance());
  else
    eventStream->push(E::ScreenEventLevelSelectClicked::instance());
  return true;
}

// The returned future is dropped: the sequence carries itself forward through its own chain.
// `prepareForShowing` must have run before this, or the default workflow finishes at once and no
// buttons appear.
void LevelFinishedScreen::Init::onEnter() {
  DefaultScreen::onEnter();
  workflow();
}

// A Left level has no number and gives an empty text. Others are padded to at least two digits: 7
// gives "07", 12 gives "12" and 123 stays "123".
std::string LevelFinishedScreen::Init::levelNumberText(const Level& levelId) {
  if (levelId.isLeft()) return "";
  return fmt::format("{0:02}", Models::LevelNumber(levelId.unsafeGetRight()).value);
}

// Puts back the look from before the sequence, since the same screen can be shown again: stars and
// background off, and the time at "0", where `refreshTimers` starts counting.
void LevelFinishedScreen::Init::prepareForShowing(const Level& levelId,
                                                  const Models::LevelCompletedNormalData& data) {
  LevelFinishedScreenNormal::Init::prepareForShowing(levelId, data);
  LevelFinishedScreen* b = backingScreen.get();
  if (b == nullptr) return;
  const bool won = isWon(data.commonData->state);
  if (auto* o = b->starsGO.get()) o->setActive(false);
  if (auto* t = b->failedText.get()) t->sceneObject().setActive(!won);
  if (auto* t = b->completeText.get()) t->sceneObject().setActive(won);
  if (auto* g = b->backgroundGlide.get()) g->sceneObject().setActive(false);
  if (auto* t = b->timeText.get()) t->setText("0");
  if (auto* t = b->levelNumber.get()) t->setText(levelNumberText(levelId));
}

// The wait is taken from the last entry of `stars`, so that entry should be the one that finishes
// last. With a duration of 0.4 and a delay of 0.6 it comes to 0.4 + 0.6 + 0.5 = 1.5. An empty list
// completes at once and leaves `starsGO` and the particles untouched.
FutureU LevelFinishedScreen::Init::showStars() {
  LevelFinishedScreen* b = backingScreen.get();
  if (b == nullptr || b->stars.empty()) return FutureU::successful(Unit{});
  if (auto* o = b->starsGO.get()) o->setActive(true);
  for (const Anim& star : b->stars) AnimOps::restart(star);
  for (const auto& p : b->starsParticles)
    if (auto* ps = p.get()) ps->play();
  const Anim& last = b->stars.back();
  return after(AnimOps::duration(last) + AnimOps::delay(last) + 0.5f);
}

// `prepareForShowing` switched the background object off, so it is switched on again before its
// animation restarts.
FutureU LevelFinishedScreen::Init::showCompleteScreen() {
  LevelFinishedScreen* b = backingScreen.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  if (auto* g = b->backgroundGlide.get()) g->sceneObject().setActive(true);
  AnimOps::restart(b->backgroundGlide);
  return after(AnimOps::duration(b->backgroundGlide));
}

// The object is switched off after the reversed animation has had its duration, so it is not cut
// short. The continuation captures the handle and not `this`, so it does not depend on the screen
// still existing.
FutureU LevelFinishedScreen::Init::hideBackground() {
  LevelFinishedScreen* b = backingScreen.get();
  if (b == nullptr) return FutureU::successful(Unit{});
  AnimOps::playBackwards(b->backgroundGlide);
  const Anim glide = b->backgroundGlide;
  return after(AnimOps::duration(glide)).map([glide](const Unit&) {
    if (auto* g = glide.get()) g->sceneObject().setActive(false);
    return Unit{};
  });
}

// Immediate, yet it returns a completed future so that it can be a step in a `flatMap` chain.
FutureU LevelFinishedScreen::Init::changeStarsState(bool enabled) {
  if (const auto* b = backingScreen.get())
    if (auto* o = b->starsGO.get()) o->setActive(enabled);
  return FutureU::successful(Unit{});
}

// The tween drives a float that is rounded into an integer value, and a subscriber writes that
// value to the text. Counting from 0 to 47, the halfway point 23.5 shows as 24. Rounding also
// lands on `to` if the last float falls a hair short. Floats hold whole numbers exactly up to
// 16,777,216, so larger counts may end slightly off.
FutureU LevelFinishedScreen::Init::animateNumber(std::int32_t from, std::int32_t to,
                                                 const engine::Handle<engine::Text>& text, float seconds) {
  auto value = W::Reactive::RxRef<std::int32_t>::a(from);
  value->subscribe(tracker, [text](const std::int32_t& v) {
    if (auto* t = text.get()) t->setText(std::to_string(v));
  });
  auto manager = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenFloat(
          static_cast<float>(from), static_cast<float>(to), FT::Eases::linear, seconds,
          [value](float v) { value->setValue(static_cast<std::int32_t>(std::lround(v))); })),
      FT::TweenTime::OnUpdate);
  // Hands the manager to the visit's tracker, so disposing the visit also ends a count still in
  // progress.
  tracker.track(manager);
  return playToEnd(manager, tracker);
}

// Rounds down, so a run of 47.9 shows 47. The text is a plain number of seconds: 75 appears as
// "75", not as minutes. If the component is gone, an empty text handle is passed and the
// subscriber skips it.
FutureU LevelFinishedScreen::Init::refreshTimers(const Models::LevelCompletedNormalData& data) {
  const auto seconds = static_cast<std::int32_t>(std::floor(data.commonData->time));
  const auto* b = backingScreen.get();
  return animateNumber(0, seconds, b ? b->timeText : engine::Handle<engine::Text>(), 0.33f);
}

// ---------------------------------------------------------------------------------------------------------
// NoCoins

LevelFinishedScreenNoCoins::Init::Init(
    LevelFinishedScreenNoCoins& backing, EventObserver eventStream_,
    std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads_, bool developerShortcuts)
    : LevelFinishedScreen::Init(backing, std::move(eventStream_), std::move(ads_), developerShortcuts) {}

E::ScreenEventPtr LevelFinishedScreenNoCoins::Init::onHomeClicked() {
  return E::ScreenEventHomeClicked::instance();
}

// The parent runs first because it fills `_state`, which the closure reads. `data` is captured by
// value since the closure runs later, from `onEnter`, when the caller's reference may no longer be
// valid.
void LevelFinishedScreenNoCoins::Init::prepareForShowing(const Level& levelId,
                                                         const Models::LevelCompletedNormalData& data) {
  LevelFinishedScreen::Init::prepareForShowing(levelId, data);
  workflow = [this, data] {
    const bool won = _state.canPlayNextLevel;
    return showCompleteScreen()
        .flatMap([this, data, won](const Unit&) {
          // On a win the counter and the stars run side by side and the chain waits for both: with
          // 0.33 for the counter and 1.5 for the stars, the buttons come after 1.5. A loss waits
          // for the counter alone.
          return won ? both(refreshTimers(data), showStars()) : refreshTimers(data);
        })
        .flatMap([this](const Unit&) {
          // Signalled after wins and losses alike, just before the buttons come up. Whether a
          // dialog follows is up to the subscribers of `showRateUs`.
          showRateUsDialog();
          return activateButtons(_state.canPlayNextLevel);
        });
  };
}

}  // namespace Assets::Code::Screens::Forwarded
