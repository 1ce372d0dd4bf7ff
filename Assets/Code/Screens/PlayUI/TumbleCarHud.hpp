#pragma once

// The brand HUD's runtime for a race with a car that carries weapons (`TumblePlayUI::InitCar`): the player
// picks two weapons with the weapon select panel, then drives with the standard controls and swaps
// between the two weapons with one cooldown button. The HUD never fires a weapon; it chooses which one is
// active: it grows that weapon's visuals on the car, runs its activation events and the other's
// deactivation events. In the brand's controls tutorial level the controls unlock step by step.
//
// Stored keys: "controls-tutorial-completed" (bool, false).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Screens/PlayUI/TumblePlayUI.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Code/Weapons/WeaponUpgradeBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"

namespace Assets::Code::Screens {

// The brand's controls tutorial level as this HUD drives it; the level's own object implements it.
class ITumbleControlsTutorial {
 public:
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  struct Progress {
    RxBool completed, weaponSwitchEnabled, goEnabled;
  };
  virtual ~ITumbleControlsTutorial() = default;
  // Removes the tutorial-only objects of the level (the tutorial was done in an earlier run).
  virtual void destroy() = 0;
  // Starts the tutorial's steps, which follow the active weapon; it lives until `tracker` is disposed.
  virtual Progress start(RxBool isFirstWeapon,
                         com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) = 0;
};

class TumblePlayUI::InitCar final : public StandardPlayUI::Init {
 public:
  using ButtonState = PlayUI::ButtonState;
  using ButtonStateRef = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<ButtonState>>;

  struct WeaponInitData {
    engine::Handle<Weapons::WeaponUpgradeBinding> weaponBinding;
    engine::Handle<engine::Sprite> uiIcon;
    friend bool operator==(const WeaponInitData&, const WeaponInitData&) = default;
  };

  static constexpr const char* tutorialCompletedKey = "controls-tutorial-completed";
  // The first activation only snaps the weapon in.
  static constexpr float firstActivationDuration = 0.01f;

  // `weapons`: the edition's weapon list; `controlsTutorial`: the level's tutorial when the level is the
  // controls tutorial level. `goEnabled` and `tiltEnabled` are the run's go and tilt states.
  InitCar(TumblePlayUI& backing, const StandardPlayUIParameters& parameters,
          std::vector<std::shared_ptr<Weapons::WeaponModel>> weapons, Cars::BaseCar& car,
          ITumbleControlsTutorial* controlsTutorial, ButtonStateRef goEnabled, ButtonStateRef tiltEnabled,
          const modules::module_sounds::SoundInfoOption& weaponSelectSound,
          Models::Storage storage = Models::StoredValues::player());
  ~InitCar() override;

  const engine::Handle<TumblePlayUI> tumbleBacking;
  const engine::Handle<Cars::BaseCar> car;
  const engine::Handle<Cars::CarSprites> carSprites;  // empty when the car has no visual assembly
  std::shared_ptr<Weapons::WeaponSelectPanel::Init> weaponPanel;
  // Both slots once the pair is known; slot 0 (the weapon marked first) is active at the start.
  std::vector<WeaponInitData> slots;
  // True while slot 0 is the active weapon.
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> isFirstWeapon;
  std::shared_ptr<SimpleCooldownModule> swapButton;

  // Where `weapon`'s visuals go on `car`: its placement on the look, else the car's main body.
  static engine::Transform* weaponParent(Cars::BaseCar& car, Cars::CarSprites* sprites,
                                         const Weapons::Weapon& weapon);

 private:
  void onWeaponsSelected(const Weapons::WeaponSelectPanel::Init::Pair& pair);
  WeaponInitData place(const Weapons::WeaponModel& weapon);
  void activate(std::size_t slot, float duration);
  void startTutorial(ITumbleControlsTutorial& tutorial, ButtonStateRef goEnabled, ButtonStateRef tiltEnabled);

  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Promise<Unit>> raceStartedPromise_;
  // Stops the run's time while the picker waits for its pair: choosing takes a small child a while, and
  // the car must not roll off the start meanwhile.
  const std::shared_ptr<com::quillbeam::WrenLib::Components::TimeScaleMultiplier> pickerHold_;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>> tweens_;
  bool activatedOnce_ = false;
  ITumbleControlsTutorial* controlsTutorial_;
  ButtonStateRef goEnabled_, tiltEnabled_;
  Models::Storage storage_;
};

std::string toString(const TumblePlayUI::InitCar::WeaponInitData& d);

}  // namespace Assets::Code::Screens
