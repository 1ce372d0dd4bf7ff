#pragma once

// What the brand level-up module needs of the weapons (their models, lock state and reward popup) and of
// the gem counter. The weapons are the car side's (Assets/Code/Weapons): WeaponModel is the IWeaponModel
// and WeaponUpgradeData::Init the IWeaponUpgradeData; a Weapon here names one by its sku.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Experience {

// A weapon of the edition, by its sku.
struct Weapon {
  std::string id;
  friend bool operator==(const Weapon&, const Weapon&) = default;
};

class IWeaponModel {
 public:
  virtual ~IWeaponModel() = default;
  virtual bool isLocked() const = 0;
  // Clears the stored locked flag.
  virtual void unlock() = 0;
};

// The weapon reward popup: shows a weapon on a car.
class IWeaponRewardPopup {
 public:
  virtual ~IWeaponRewardPopup() = default;
  virtual void showPopup(const Models::CarsSkinModel& car, IWeaponModel& weapon) = 0;
  // Closes it; true when it was open.
  virtual bool tryClose() = 0;
};

class IWeaponUpgradeData {
 public:
  virtual ~IWeaponUpgradeData() = default;
  // The edition's weapons, in order.
  virtual std::vector<std::pair<Weapon, std::shared_ptr<IWeaponModel>>> weapons() const = 0;
  // The model of any weapon (made on first request).
  virtual std::shared_ptr<IWeaponModel> model(const Weapon& weapon) = 0;
  // A hidden copy of the reward popup under `parent`.
  virtual std::unique_ptr<IWeaponRewardPopup> makeRewardPopup(engine::Transform& parent) = 0;
};

// The gem counter the module flies gems to.
struct GemCounter {
  Models::CurrencyModel* model = nullptr;
  engine::Handle<engine::Transform> icon, amountText;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> shown;
  engine::Handle<::Assets::modules::module_sounds::SoundInfo> collectSound;
};

}  // namespace Assets::Code::Experience
