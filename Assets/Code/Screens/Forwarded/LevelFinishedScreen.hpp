/*
 * Splits each result screen into a template component, which holds references filled in through
 * `fields`, and a nested `Init`, which holds the running state. The `Init` classes repeat the
 * inheritance of the components, and each layer keeps its own typed handle to the same component.
 * Control stays in the base: it calls virtual hooks for the button sets, the home event and the
 * next target, so a variant changes those without rewriting the flow. The interfaces are inherited
 * virtually, so a screen that implements both has a single `ILevelFinishedScreen` part.
 */
#pragma once

// The result (level-finished) screen shown after every run, as a chain of template components with a
// runtime screen each:
//   LevelFinishedScreenBase    restart / next / home buttons, the won and lost groups
//   LevelFinishedScreenNormal  first-time-experience continue buttons; `createScreen`
//   LevelFinishedScreen        time, level number, stars, the background animation
//   LevelFinishedScreenNoCoins the variant without winnings
// The runtime screen is world-bound: built from the selected world's template and rebuilt when the
// world changes. One visit: `prepareForShowing` (state, texts, the show sequence), then the screen
// controller shows it and `onEnter` runs the sequence. It never stays in the history.

#include <memory>
#include <vector>

#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/WorldBoundedScreen.hpp"
#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Forwarded {

using Button = engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>;

// What the screens part reads of a result screen. It prepares the screen by the most derived of the kinds
// the screen is, in the order: with coins (the race kinds derive from it), normal, base.
class ILevelFinishedScreen : public virtual GameUsableScreen {
 public:
  // Sets the outcome and hides the buttons, without a level. The normal kind calls it from its own
  // `prepareForShowing`, so a caller needs one of the two, not both.
  virtual void prepareForShowingBase(const Models::LevelCompletedNormalData& data) = 0;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> showInterstitial()
      const = 0;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> showRateUs() const = 0;
};
class ILevelFinishedScreenNormal : public virtual ILevelFinishedScreen {
 public:
  // Must run before the screen is entered, because it resets the visuals and sets the state that
  // the show sequence reads.
  virtual void prepareForShowing(const Models::WorldModel::Level& levelId,
                                 const Models::LevelCompletedNormalData& data) = 0;
};

class LevelFinishedScreenBase : public engine::Component {
 public:
  // Any of these may be left empty in a template; the screen tests each handle before using it.
  Button restartOnWin, restartOnLose, homeOnWin, homeOnLose, next;
  engine::Handle<engine::SceneObject> wonGO, lostGO;

  void fields(engine::FieldVisitor& v) override;
  class Init;
};

class LevelFinishedScreenNormal : public LevelFinishedScreenBase {
 public:
  Button continueOnWin, continueOnLose;

  void fields(engine::FieldVisitor& v) override;
  class Init;
  // Each concrete component builds its own kind of screen and returns it as the Normal one, so a
  // caller that needs the exact type has to cast.
  virtual std::shared_ptr<Init> createScreen(const ResultScreenArgs& args) = 0;
};

class LevelFinishedScreen : public LevelFinishedScreenNormal {
 public:
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::SceneObject> starsGO;
  Anim backgroundGlide;
  std::int32_t _additionalTimeForInitialInfoPopup = 0;  // milliseconds
  // Order matters: the duration and delay of the last entry decide how long `showStars` waits.
  std::vector<Anim> stars;
  std::vector<engine::Handle<engine::ParticleSystem>> starsParticles;
  engine::Handle<engine::Text> failedText, completeText, levelNumber;

  void fields(engine::FieldVisitor& v) override;
  class Init;
};

// Adds no fields of its own, so the inherited `fields` covers it completely.
class LevelFinishedScreenNoCoins final : public LevelFinishedScreen {
 public:
  class Init;
  std::shared_ptr<LevelFinishedScreenNormal::Init> createScreen(const ResultScreenArgs& args) override;
};

class LevelFinishedScreenBase::Init : public DefaultScreen,
                                      public virtual ILevelFinishedScreen,
                                      public IWorldBoundedScreen {
 public:
  // Replaced as a whole by `prepareForShowingBase`. Until then it reads as a lost run that is not
  // a first play.
  struct State {
    bool canPlayNextLevel = false;  // the run was won
    bool firstTimeExperience = false;
  };
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;
  using Level = Models::WorldModel::Level;

  Init(LevelFinishedScreenBase& backing, EventObserver eventStream,
       std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads, bool developerShortcuts);
  ~Init() override;

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> showInterstitial() const override {
    return _showInterstitial;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> showRateUs() const override {
    return _showRateUs;
  }
  // Refers to the live state, so a held reference changes when the screen is prepared for another
  // visit.
  const State& state() const { return _state; }

  // The answer is the same whichever screen is passed in.
  bool recordInHistory(const Assets::modules::screen_controller::IScreenT<ScreensEnum>&) const override {
    return false;
  }
  engine::Handle<engine::SceneObject> sceneObject() const override;
  // Ends one visit and leaves the click wiring and the cached button timelines in place, so the
  // screen can be shown again. What lasts as long as the world is released by
  // `disposeWorldBoundedScreen`.
  void Dispose() override { tracker.Dispose(); }
  void disposeWorldBoundedScreen() override { worldBoundTracker.Dispose(); }
  Option<IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  // The answer travels inside the next-clicked event; this default names no target screen.
  virtual Option<ScreensEnum> goToOnNextPress() { return {}; }
  // Extra win buttons appear between restart and next, and extra lose buttons between home and
  // restart. They are hidden, shown and shrunk along with the regular ones. The list is built into
  // a timeline once per outcome, so it should stay the same for the life of the screen.
  virtual std::vector<Button> additionalWinButtons() const { return {}; }
  virtual std::vector<Button> additionalLoseButtons() const { return {}; }
  // Left pure, so every concrete screen has to choose the event its home buttons send.
  virtual Events::ScreenEventPtr onHomeClicked() = 0;
  // An override should call its parent too, or the regular buttons will be neither hidden nor
  // shown.
  virtual void setButtonsActive(bool active);
  // Called by `activateButtons` once the objects are on and the pulses are off. The returned
  // future completes when the button animation has ended.
  virtual FutureU onButtonsActivated(bool canPlayNextLevel);

  void prepareForShowingBase(const Models::LevelCompletedNormalData& data) override;
  FutureU activateButtons(bool canPlayNextLevel);
  // Uses the outcome stored for this visit, so the screen must have been prepared first.
  FutureU showButtons() { return activateButtons(_state.canPlayNextLevel); }
  void showRateUsDialog() { _showRateUs->push(Unit{}); }
  void showInterstitialAd() { _showInterstitial->push(Unit{}); }

 protected:
  FutureU onRegularButtonsActivated(bool canPlayNextLevel);
  static void setSinScaleActive(const Button& button, bool active);
  static void setButtonObjectActive(const Button& button, bool active);
  static std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenTimelineElement> scaleIn(
      const Button& b);

  // A handle and not a reference, because the component can be destroyed while the screen still
  // exists. Code that uses it after construction has to test it for null.
  const engine::Handle<LevelFinishedScreenBase> backingBase;
  const EventObserver eventStream;
  const std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
  // What lives as long as the world-bound screen, and what one visit makes.
  com::quillbeam::WrenLib::Functional::DisposableTracker worldBoundTracker, tracker;
  State _state;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>& winOrLoseAnimations(bool won);

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> _showInterstitial, _showRateUs;
  // Null until the outcome is first shown, then reused on later visits.
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> onWinAnimations, onLoseAnimations;
};

class LevelFinishedScreenNormal::Init : public LevelFinishedScreenBase::Init,
                                        public virtual ILevelFinishedScreenNormal {
 public:
  Init(LevelFinishedScreenNormal& backing, EventObserver eventStream,
       std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads, bool developerShortcuts);

  void setButtonsActive(bool active) override;
  FutureU onButtonsActivated(bool canPlayNextLevel) override;
  void prepareForShowing(const Level& levelId, const Models::LevelCompletedNormalData& data) override;
  bool firstPlayExperience() const { return _firstPlayExperience; }

 protected:
  FutureU onFirstPlayExperienceButtonsActivated(bool won);

  const engine::Handle<LevelFinishedScreenNormal> backingNormal;
  // Holds the same value as `_state.firstTimeExperience`, but is set earlier, before the base
  // hides the buttons through the virtual `setButtonsActive`.
  bool _firstPlayExperience = false;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> continueAnimation_;
};

// Supplies the timed steps of the show sequence. Each returns a future that completes when its
// animation's time is over, or at once if the component is gone, so a variant can chain them into
// `workflow` in its own order.
class LevelFinishedScreen::Init : public LevelFinishedScreenNormal::Init {
 public:
  Init(LevelFinishedScreen& backing, EventObserver eventStream,
       std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads, bool developerShortcuts);

  bool backButtonEnabled() const override { return false; }
  bool handleBack() override;
  void onEnter() override;
  void prepareForShowing(const Level& levelId, const Models::LevelCompletedNormalData& data) override;

  FutureU showStars();
  FutureU showCompleteScreen();
  // A loss uses the same background animation as a win; the difference lies in the texts and
  // groups chosen during preparation.
  FutureU showFailedScreen() { return showCompleteScreen(); }
  FutureU hideBackground();
  FutureU changeStarsState(bool enabled);
  FutureU refreshTimers(const Models::LevelCompletedNormalData& data);
  // Counts `text` from `from` to `to`; the count ends with the visit.
  FutureU animateNumber(std::int32_t from, std::int32_t to, const engine::Handle<engine::Text>& text,
                        float seconds);

  // "01" for the first level, "" for a bonus level.
  static std::string levelNumberText(const Level& levelId);

 protected:
  const engine::Handle<LevelFinishedScreen> backingScreen;
  // Copied from the component at construction, so later changes to that field have no effect on
  // this screen.
  const com::quillbeam::WrenLib::Data::Duration additionalTimeForInitialInfoPopup;
  // Starts as a step that completes at once, so `onEnter` can always call it. A variant replaces
  // it on each `prepareForShowing`.
  std::function<FutureU()> workflow;

 private:
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>> counters_;
};

// Contributes the home event and the order of the sequence; the individual steps come from the
// parent.
class LevelFinishedScreenNoCoins::Init final : public LevelFinishedScreen::Init {
 public:
  Init(LevelFinishedScreenNoCoins& backing, EventObserver eventStream,
       std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads, bool developerShortcuts);
  Events::ScreenEventPtr onHomeClicked() override;
  void prepareForShowing(const Level& levelId, const Models::LevelCompletedNormalData& data) override;
};

}  // namespace Assets::Code::Screens::Forwarded
