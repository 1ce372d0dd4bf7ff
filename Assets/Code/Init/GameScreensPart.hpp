#pragma once
// GameScreensPart: the screens part the game runs, as the main controller sees it. It builds the edition's
// screens part (ScreensInitPartVOX) with a builder for every screen the game has: the world select, the
// world-bound car select and level select, settings, about, the parental gate and the finished-all-levels
// screen from their templates under the main canvas; the play screen over a PlayScreen object of its own,
// making one level run per level start. The start screen is the game's own from its template (a plain screen
// over the main scene's "StartScreen" where there is none: its "PlayButton" starts; back quits). Where the
// edition has an economy asset, the coins are the player's (CoinsPart): counted over the menus, won on the
// result screen with coins, spent in the shop's flows, the customisation between car and level select
// (CarCustomizationPart) and the lottery behind car select's box button (LotteryPart); the play screen offers
// the edition's revive popup (RevivePopupPart). The edition's level-up module (ExperiencePart) takes the
// experience of won levels; level loads lie under the loading cover with the edition's tips.
//
// Clones of the menus' buttons are named for their scripted clicks: "World <name>", "Car <id>",
// "Level <n>" (n counted from 1).
//
// The main scene's objects but its camera are kept over level loads: the menus, the canvas and Main live
// for the whole run, and each level scene brings its own camera.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Code/Init/AdsInitPartVOXs.hpp"
#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Init/MainControllerInitArgs.hpp"
#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Code/Init/ScreensInitPart.hpp"
#include "Assets/Code/Screens/DefaultScreen.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::Code::Init {

namespace ScreensPart {

// A screen over one scene object, with `Seam` the part's view of it: the stand-in for screens that are not
// built yet.
template <class Seam = Screens::GameUsableScreen>
class Plain : public Screens::DefaultScreen, public Seam {
 public:
  Plain(Screens::ScreensEnum type, engine::Handle<engine::SceneObject> object, bool inHistory = true)
      : Screens::DefaultScreen(type, ""), object_(std::move(object)), inHistory_(inHistory) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  bool recordInHistory(const Assets::modules::screen_controller::IScreenT<Screens::ScreensEnum>&) const override {
    return inHistory_;
  }
  Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object_;
  bool inHistory_;
};

// The start screen over the main scene's "StartScreen": its "PlayButton" (a UIClickForwarder) starts; the
// back key quits the game.
class StartScreenStandIn final : public Plain<IStartScreen> {
 public:
  StartScreenStandIn(engine::Handle<engine::SceneObject> object, Obs<Unit> play, Act<> quit)
      : Plain(Screens::ScreensEnum::Start, std::move(object)), play_(std::move(play)), quit_(std::move(quit)) {}
  bool handleBack() override {
    if (quit_) quit_();
    return true;
  }
  Obs<Unit> startClick() override { return play_; }
  Obs<Unit> settingsClick() override { return never_; }
  Option<Obs<Unit>> aboutClick() override { return {}; }
  Obs<Unit> becameActive() override { return onBecomeActiveObs(); }
  engine::Handle<engine::SceneObject> settingsButton() override { return {}; }

 private:
  Obs<Unit> play_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> never_ =
      com::quillbeam::WrenLib::Reactive::Subject<Unit>::a();
  Act<> quit_;
};

}  // namespace ScreensPart

class GameScreensPart final : public IScreensInitPart {
 public:
  GameScreensPart(const MainControllerInitArgs& args, MainControllerVOXs::Base::SelectedWorld selectedWorld,
                  std::shared_ptr<AdsInitPartVOXs> ads);
  ~GameScreensPart() override;

  // What MainControllerVOXs::setScreensPartBuilder takes.
  static MainControllerVOXs::ScreensPartBuilder builder();

  void init(const ScreensInitPartInitArgs& args) override;
  std::shared_ptr<GameScreenController> sc() const override;
  std::shared_ptr<Screens::GameUsableScreen> startScreen() const override;
  bool bonusLevelSelected() const override;

  ScreensInitPart& part() { return *part_; }

  // The HUD template for every world when set; absent: the world's own, else the data's
  // "UI/HUD/StandardHUD". Process-wide, back to absent at every engine reset.
  static engine::Handle<engine::Object>& defaultPlayUI();
  // The seed the result screens draw their winnings from when set (a replayed run draws the same); absent:
  // the time of the draw. Process-wide, back to absent at every engine reset.
  static std::optional<std::uint64_t>& winningsSeed();

  struct State;

 private:
  std::shared_ptr<State> state_;
  std::unique_ptr<ScreensInitPart> part_;
};

}  // namespace Assets::Code::Init
