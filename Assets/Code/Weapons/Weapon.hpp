#pragma once

// Weapon: the editor asset of one weapon of the brand edition: its listed upgrade steps, bought with gems
// in level order, and the endless rule that prices every level past the list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Weapons {

// One upgrade step: the template that shows it on a car, the gems that buy the next level from it, and the
// text shown while it is the level being bought.
struct WeaponUpgrade {
  engine::Handle<engine::Template> prefab;
  std::uint32_t gemPrice = 0;
  std::string upgradeDescription;

  void fields(engine::FieldVisitor& v) {
    v.field("prefab", prefab);
    v.field("gemPrice", gemPrice);
    v.field("upgradeDescription", upgradeDescription);
  }
};

// The step used for every level at or past the end of the list; `k` counts levels past the list (0 = the
// first endless level).
struct WeaponUpgradeEndless : WeaponUpgrade {
  std::uint32_t weaponPriceIncrease = 0;
  float weaponDamageIncreaseMultiplier = 0;
  std::string endlessUpgradeDescription;

  // increase × k + gemPrice, rounded half to even, never negative.
  std::uint32_t calculatePrice(std::int64_t k) const;
  // increase × k + 1.
  float calculateDamageMultiplier(std::int64_t k) const;

  void fields(engine::FieldVisitor& v) {
    WeaponUpgrade::fields(v);
    v.field("weaponPriceIncrease", weaponPriceIncrease);
    v.field("weaponDamageIncreaseMultiplier", weaponDamageIncreaseMultiplier);
    v.field("endlessUpgradeDescription", endlessUpgradeDescription);
  }
};
// "Endless prices: 50, 70, 90 ...\nEndless multipliers: 1, 1.5, 2 ..."
std::string toString(const WeaponUpgradeEndless& e);

class Weapon final : public engine::DataAsset {
 public:
  std::vector<WeaponUpgrade> weaponUpgrades;
  WeaponUpgradeEndless endlessWeaponUpgrade;
  // Names the weapon in its stored keys.
  std::string sku;
  std::string label;
  engine::Handle<engine::Sprite> uiIcon;

  void fields(engine::FieldVisitor& v) override {
    v.field("weaponUpgrades", weaponUpgrades);
    v.field("endlessWeaponUpgrade", endlessWeaponUpgrade);
    v.field("sku", sku);
    v.field("label", label);
    v.field("uiIcon", uiIcon);
  }

  static void registerType();
};

}  // namespace Assets::Code::Weapons
