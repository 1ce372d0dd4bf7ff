#pragma once
// TumblePlayUI: the brand edition's HUD template, a standard HUD with extra controls for two kinds of
// runs: a car race with two weapons (`InitCar`, in its own file) and a bonus level played by the runner hero.
// This file has the template and the runner hero's runtime, `InitHero`: one jump control, every standard
// control off, a one-time runner tutorial, and the hero's death handed to the run after `deathDelay` of game
// time.

#include <memory>
#include <vector>

#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Screens/PlayUI/CooldownModule.hpp"
#include "Assets/Code/Screens/PlayUI/StandardPlayUI.hpp"
#include "Assets/Code/Weapons/WeaponSelectPanel.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"

namespace Assets::Code::Screens {

class TumblePlayUI : public StandardPlayUI {
 public:
  engine::Handle<engine::Template> _heroCarPrefab;  // the runner hero, for bonus levels
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIDownUpForwarder> jumpClick;
  std::vector<engine::Handle<engine::SceneObject>> heroSpecificUI, carSpecificUI;
  engine::Handle<Weapons::WeaponSelectPanel> weaponPanel;
  engine::Handle<CooldownModule> weaponButton;
  engine::Handle<engine::SceneObject> _runnerTutorial, _weaponSwitchPointer, _goPointer;
  com::quillbeam::WrenLib::Data::Duration deathDelay{1000};
  com::quillbeam::WrenLib::Data::Duration weaponScaleDuration{300};
  com::quillbeam::WrenLib::Data::Duration weaponSwapCoooldown{1000};

  const engine::Handle<engine::Template>& heroCarPrefab() const { return _heroCarPrefab; }
  void fields(engine::FieldVisitor& v) override;
  PlayUISeam::PlayUIKind playUIKind() const override { return PlayUISeam::PlayUIKind::Tumble; }
  engine::Handle<engine::Template> bonusLevelCarTemplate() const override { return _heroCarPrefab; }

  class InitHero;
  class InitCar;  // Assets/Code/Weapons/TumbleCarHud.hpp
};

class TumblePlayUI::InitHero final : public StandardPlayUI::Init {
 public:
  // `onDeath` is the run's death handler.
  InitHero(TumblePlayUI& backing, const StandardPlayUIParameters& parameters, Tumble::TumbleHeroCar& car,
           Act<> onDeath, Models::Storage storage = Models::StoredValues::player());

  // The hero dies now; the run hears of it after the death delay of game time (a pause holds it, and
  // the end of the run cancels it).
  void initiateDeath();

  const engine::Handle<TumblePlayUI> tumbleBacking;
  const engine::Handle<Tumble::TumbleHeroCar> car;
  const Act<> onDeath;
  // "runner-tutorial-completed"
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> tutorialCompleted;
  std::shared_ptr<PlayUIButton> jumpButton;
};

}  // namespace Assets::Code::Screens
