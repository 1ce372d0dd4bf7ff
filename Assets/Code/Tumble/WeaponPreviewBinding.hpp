#pragma once

// WeaponPreviewBinding: a menu picture of a car carrying a weapon at its next upgrade level, with the
// weapon's name. Used by the weapon reward popup and by the weapon screen's upgrade popup.

#include <functional>
#include <memory>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Code/Weapons/WeaponUpgradeBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Cars {
class CarSprites;
}

namespace Assets::Code::Tumble {

// The menu layer every object of a shown weapon goes to.
inline constexpr int kUiLayer = 5;

// Where a car's look carries a weapon; nullptr: on the look's root.
using WeaponPlacement = std::function<engine::Transform*(Cars::CarSprites&, const Weapons::Weapon&)>;

// Clones the weapon template `prefab` under `parent` for a menu: every object in the layer "UI", and,
// when `invokeUiEvents`, its menu events run. Nullptr when the template has no WeaponUpgradeBinding.
Weapons::WeaponUpgradeBinding* spawnMenuWeapon(const engine::Template& prefab, engine::Transform& parent,
                                               bool invokeUiEvents);

class WeaponPreviewBinding final : public engine::Component {
 public:
  engine::Handle<engine::Text> weaponName;
  engine::Handle<Cars::CarSpritesDisplay> carSpritesDisplay;

  void fields(engine::FieldVisitor& v) override {
    v.field("weaponName", weaponName);
    v.field("carSpritesDisplay", carSpritesDisplay);
  }

  class Init;
};

class WeaponPreviewBinding::Init final {
 public:
  Init(WeaponPreviewBinding& backing, Cars::CarMenuLooks looks, WeaponPlacement placement = {});
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  // Shows `car` at `scale` and, as soon as its look exists, the weapon's next level on it (the one shown
  // before goes).
  void show(const std::shared_ptr<Models::CarsSkinModel>& car,
            const std::shared_ptr<Weapons::WeaponModel>& weapon, float scale);
  void Dispose();

  const engine::Handle<WeaponPreviewBinding> backing;
  // The weapon shown now, if any.
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<Weapons::WeaponUpgradeBinding>>
      popupWeaponInstance;

 private:
  void placeWeapon(Cars::CarSprites& sprites, const Weapons::WeaponModel& weapon);
  void destroyShown();

  Cars::CarMenuLooks looks_;
  WeaponPlacement placement;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  // The pending wait for the car's look.
  com::quillbeam::WrenLib::Functional::DisposableTracker waitTracker_;
};

}  // namespace Assets::Code::Tumble
