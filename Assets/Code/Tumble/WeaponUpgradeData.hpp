#pragma once

// WeaponUpgradeData: the edition's weapon setup: the upgrade screen and reward popup templates and the
// weapons in display order. `Init` is the run's form, with the model of each weapon; it is also what the
// level-up module sees of the weapons (weapons are named there by their sku).

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Assets/Code/Experience/WeaponRewardSeams.hpp"
#include "Assets/Code/Weapons/Weapon.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Weapons {

class WeaponUpgradeData final : public engine::DataAsset {
 public:
  engine::Handle<engine::Template> weaponUpgradeScreen;
  engine::Handle<engine::Template> weaponRewardBinding;
  std::vector<engine::Handle<Weapon>> weapons;

  void fields(engine::FieldVisitor& v) override {
    v.field("weaponUpgradeScreen", weaponUpgradeScreen);
    v.field("weaponRewardBinding", weaponRewardBinding);
    v.field("weapons", weapons);
  }
  // Texts of what is wrong: no weapon, a weapon that is not set, two weapons with one sku.
  std::vector<std::string> onObjectValidate() const;

  static void registerType();

  class Init;
};

// The edition's optional weapon setup, as the edition data holds it.
class StageOptionWeaponUpgradeData final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<WeaponUpgradeData>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<WeaponUpgradeData>>;

 public:
  using Base::Base;
};

class WeaponUpgradeData::Init final : public Experience::IWeaponUpgradeData {
 public:
  using PopupFactory = std::function<std::unique_ptr<Experience::IWeaponRewardPopup>(engine::Transform&)>;

  // Throws std::invalid_argument when the asset lists no weapon or one that is not set: nothing of the
  // weapon screens can work then, and the edition's check reports it before a run.
  Init(const WeaponUpgradeData& asset, const Models::Storage& storage = Models::StoredValues::player(),
       PopupFactory rewardPopup = {});

  // The weapons: never empty; in the asset's order. (`weapons()` is the level-up module's view of them.)
  const std::vector<std::shared_ptr<WeaponModel>> weaponModels;
  const engine::Handle<engine::Template> weaponUpgradeScreen;
  const engine::Handle<engine::Template> weaponRewardBinding;

  // The model of the weapon with `sku`, when the edition lists it.
  std::shared_ptr<WeaponModel> bySku(const std::string& sku) const;

  // IWeaponUpgradeData
  std::vector<std::pair<Experience::Weapon, std::shared_ptr<Experience::IWeaponModel>>> weapons()
      const override;
  // Throws std::out_of_range for a weapon the edition does not list.
  std::shared_ptr<Experience::IWeaponModel> model(const Experience::Weapon& weapon) override;
  // Throws std::logic_error when no popup was given.
  std::unique_ptr<Experience::IWeaponRewardPopup> makeRewardPopup(engine::Transform& parent) override;

 private:
  PopupFactory rewardPopup_;
};

}  // namespace Assets::Code::Weapons
