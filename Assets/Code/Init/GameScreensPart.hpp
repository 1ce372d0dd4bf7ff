#pragma once
// GameScreensPart: the screens part the game runs, as the main controller sees it. It gathers what every
// screen's builder reads (ScreenBuildContext: the edition's data, the player's coins and experience, the
// ads), installs the builders of ScreenBuilders.hpp's table (each kept beside its screen) and runs the
// edition's screens part (ScreensInitPartVOX) over them. Where the edition has an economy asset, the coins
// are the player's (CoinsPart), counted over the menus; the edition's level-up module (ExperiencePart)
// takes the experience of won levels; level loads lie under the loading cover with the edition's tips.
//
// Clones of the menus' buttons are named for their scripted clicks: "World <name>", "Car <id>",
// "Level <n>" (n counted from 1).
//
// The main scene's objects but its camera are kept over level loads: the menus, the canvas and Main live
// for the whole run, and each level scene brings its own camera.

#include <cstdint>
#include <memory>
#include <optional>

#include "Assets/Code/Init/AdsInitPartVOXs.hpp"
#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Init/MainControllerInitArgs.hpp"
#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Code/Init/ScreensInitPart.hpp"

namespace Assets::Code::Init {

struct ScreenBuildContext;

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

  using State = ScreenBuildContext;

 private:
  std::shared_ptr<State> state_;
  std::unique_ptr<ScreensInitPart> part_;
};

}  // namespace Assets::Code::Init
