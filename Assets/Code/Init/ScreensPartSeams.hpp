#pragma once
// What the screens part needs of the screens it wires but does not build itself. The start screen, the
// world, season, car and level choices, the result screens and the world unlock screen each declare their
// view beside the screen and implement it in the screen's runtime (named here for the part); the play
// screen, the loading cover and the dialogs are declared here. The screens part reaches them only through
// these members.
//
// Also here: the placeholder first screen, the navigation tags per screen type, and the game's screen
// controller type, as the screens part uses them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenTag.hpp"
#include "Assets/Code/Screens/Core/ScreensEnum.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenTumble.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"
#include "Assets/Code/Screens/StartScreen.hpp"
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"
#include "Assets/Code/Screens/WorldSelectScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/RaceEventData.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Init {

class LevelInitParams;

namespace ScreensPart {

template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;
template <class A>
using Obs = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<A>>;
template <class A>
using Rx = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<A>>;
using Unit = com::quillbeam::WrenLib::Functional::Unit;
using Screen = std::shared_ptr<Screens::GameUsableScreen>;
using WorldPtr = std::shared_ptr<Models::WorldModel>;
using CarPtr = std::shared_ptr<Models::CarsSkinModel>;
// Left: a bonus level; right: a normal level.
using LevelChoice = Models::WorldModel::Level;
using Tags = com::quillbeam::WrenLib::Collection::ImmutableSortedSet<Screens::ScreenTag>;

// The game's screen controller: the module's controller over the game's screens and events.
using GameScreenController = Assets::modules::screen_controller::ScreenController<
    Screens::GameUsableScreen, Screens::Events::ScreenEventPtr, Screens::ScreensEnum>;

// The navigation tags of a screen type: the start screen carries both restart tags, the level select
// and the season select one each, the surprise-box offer the lottery skip tag; every other type none.
Tags tagsFor(Screens::ScreensEnum type);
Tags tagsFor(const Screens::GameUsableScreen& screen);

// The placeholder the controller starts on: type Loading, kept out of the history (the first real
// screen replaces it), no back button; leaving it destroys its "InitialScreen" object.
class InitialScreen final : public Screens::DefaultScreen, public Screens::GameUsableScreen {
 public:
  InitialScreen();
  bool recordInHistory(const IScreenT<Screens::ScreensEnum>&) const override { return false; }
  bool backButtonEnabled() const override { return false; }
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  void onLeave() override;
  Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object_;
};

// A screen over one scene object, with `Seam` the part's view of it.
template <class Seam = Screens::GameUsableScreen>
class Plain : public Screens::DefaultScreen, public Seam {
 public:
  Plain(Screens::ScreensEnum type, engine::Handle<engine::SceneObject> object, bool inHistory = true)
      : Screens::DefaultScreen(type, ""), object_(std::move(object)), inHistory_(inHistory) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  bool recordInHistory(
      const Assets::modules::screen_controller::IScreenT<Screens::ScreensEnum>&) const override {
    return inHistory_;
  }
  Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object_;
  bool inHistory_;
};

// The screens' own views, each declared beside its screen and implemented by the screen's runtime.
using Screens::IStartScreen;
using Screens::IWorldSelectScreen;
using Screens::Forwarded::ICarSelectScreen;
using Screens::Forwarded::ILevelFinishedScreen;
using Screens::Forwarded::ILevelFinishedScreenNormal;
using Screens::Forwarded::ILevelFinishedScreenRC;
using Screens::Forwarded::ILevelFinishedScreenTumble;
using Screens::Forwarded::ILevelFinishedScreenWithCoins;
using Screens::LevelSelect::ILevelSelectScreen;
using Screens::Unlock::IWorldUnlockScreen;

// SeasonEpisodeSelectScreen.Init (through the season select part): a season picked, an episode clicked, the
// episode picked last.
class ISeasonEpisodeSelectScreen : public virtual Screens::GameUsableScreen {
 public:
  virtual Obs<WorldPtr> selectedSeason() = 0;
  virtual Obs<Unit> episodeClicked() = 0;
  virtual Option<Models::LevelId> pickedEpisodeOpt() = 0;
};

// PlayScreen.Init: the long-lived play screen; one level run is made per level start and shown at once.
class IPlayScreen {
 public:
  virtual ~IPlayScreen() = default;
  virtual engine::Handle<engine::SceneObject> sceneObject() const = 0;
  // PlayScreen.Init.LevelInit over the run's parameters: the run, as the screen to show.
  virtual Screen createLevelRun(const LevelInitParams& params) = 0;
};

// ParentalGateScreen.Init: a visit that runs onSuccess once the gate's question is answered.
class IParentalGate {
 public:
  virtual ~IParentalGate() = default;
  virtual Screen show(Act<> onSuccess, std::string callSource) = 0;
};

// LoadingCoverBinding.Init: the cover over level loads.
class ILoadingCover {
 public:
  virtual ~ILoadingCover() = default;
  virtual void startedLoading(bool showLoadingBar, bool showTips) = 0;
  virtual void setProgress(float progress) = 0;
  virtual void finishedLoading() = 0;
  virtual Rx<bool> isActive() = 0;
};

// The dialogs the screens part opens (DialogFactory in the game).
class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // One negative "Close"-style button, default size, no action, no close button.
  virtual void shortInfo(const std::string& text, const std::string& buttonText) = 0;
  // "Not enough coins." with its one positive "Close" button.
  virtual void notEnoughCoins() { shortInfo("Not enough coins.", "Close"); }
  // True for yes; yes on the right side, default size, no close action.
  virtual com::quillbeam::WrenLib::Concurrent::Future<bool> question(const std::string& text,
                                                                     const std::string& yesText,
                                                                     const std::string& noText) = 0;
  // The back key for the newest open dialog: closes it as its close button would and answers true; false
  // when none is open, so that the screens get the press.
  virtual bool handleBack() { return false; }
};

// The rate-us bubble (RateUs in the game).
class IRateUs {
 public:
  virtual ~IRateUs() = default;
  virtual void show(bool forceShow) = 0;
  virtual void hide() = 0;
};

// The publisher SDK's ad calls the screens part makes; `ready` is false until the SDK bridge is there.
class IScreensPartAds {
 public:
  virtual ~IScreensPartAds() = default;
  virtual bool ready() = 0;
  virtual void showExitAd() = 0;
  virtual void showInterstitial(const std::string& placement) = 0;
  virtual bool rewardedAvailable(const std::string& placement) = 0;
  virtual void showRewarded(const std::string& analyticsScreenName, const std::string& placement) = 0;
};

}  // namespace ScreensPart
}  // namespace Assets::Code::Init

namespace Assets::Code::Init::ScreensPart {

// Held for the level run without being used by the screens part: the edition's shop-dialog factory, the
// level-up module and the weapons' upgrade data.
class IShopDialog {
 public:
  virtual ~IShopDialog() = default;
};
class ILevelUpModule {
 public:
  virtual ~ILevelUpModule() = default;
};
class IWeaponUpgradeData {
 public:
  virtual ~IWeaponUpgradeData() = default;
};

}  // namespace Assets::Code::Init::ScreensPart
