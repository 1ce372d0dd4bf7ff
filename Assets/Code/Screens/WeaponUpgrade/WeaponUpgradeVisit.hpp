#pragma once

// WeaponUpgradeVisit: the chosen car on the weapon screen during one visit. It shows the selected
// weapon's current level on the car (its menu events run when the selection asks for them), plays the
// upgrade show when the selected weapon goes up a level, fills the upgrade popup's preview with the next
// level, and runs the upgrade buttons' tutorial.

#include <memory>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Tumble/WeaponPreviewBinding.hpp"
#include "Assets/Code/Tumble/WeaponTutorial.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeAnimationBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Tumble {

class WeaponUpgradeVisit final {
 public:
  static constexpr float kCarScale = 45;
  static constexpr float kPopupScale = 30;

  struct Car {
    std::shared_ptr<Models::CarsSkinModel> car;
    Cars::CarMenuLooks looks;
    WeaponPlacement placement;
    // World position of the gem counter's tap zone, for the tutorial.
    engine::Vector3 gemCounterPosition;
  };

  // `backIsDisabled` is the visit's flag, set while an upgrade is shown.
  WeaponUpgradeVisit(Weapons::WeaponUpgradeScreen::Init& screen, Car car, bool& backIsDisabled);
  ~WeaponUpgradeVisit();
  WeaponUpgradeVisit(const WeaponUpgradeVisit&) = delete;
  WeaponUpgradeVisit& operator=(const WeaponUpgradeVisit&) = delete;

  // The popup's picture: the car with the weapon's next level.
  void showUpgradePreview(const std::shared_ptr<Weapons::WeaponModel>& weapon);
  // Starts the upgrade buttons' tutorial on the next frame; it ends with the visit.
  void startTutorial(WeaponTutorial::Init::Button& first, WeaponTutorial::Init::Button& second);
  void Dispose();

  // The weapon shown on the car now, if any.
  Weapons::WeaponUpgradeBinding* weaponInstance() const { return current_.get(); }
  bool upgradeShowing() const { return backIsDisabled; }
  WeaponTutorial::Init* tutorial() const { return tutorial_.get(); }

 private:
  engine::Transform* placeFor(const Weapons::WeaponModel& weapon);
  void show(Weapons::WeaponUpgradeBinding* next);
  Weapons::WeaponUpgradeBinding* spawnSelected(const Weapons::WeaponModel& placementOf, bool invokeUiEvents);
  void playUpgrade(const std::shared_ptr<Weapons::WeaponModel>& model);

  Weapons::WeaponUpgradeScreen::Init& screen;
  Car car;
  bool& backIsDisabled;
  engine::Handle<Cars::CarSpritesDisplay> display_;
  engine::Handle<Weapons::WeaponUpgradeBinding> current_;
  std::unique_ptr<WeaponPreviewBinding::Init> popupPreview_;
  std::unique_ptr<WeaponTutorial::Init> tutorial_;
  std::shared_ptr<com::quillbeam::WrenLib::Functional::DisposableTracker> animation_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Tumble
