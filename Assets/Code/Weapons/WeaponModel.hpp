#pragma once

// WeaponModel: the stored state of one weapon (its upgrade level and whether it is locked) and what follows
// from the level: the step shown on the car, the price of the next level, the damage multiplier and the
// texts. One model per weapon asset and store while the weapon is loaded: `a` keeps them.
//
// Stored keys: "weapon-level|{sku}" (uint, 0) and "weapon-unlocked|{sku}" (bool, true). The second holds
// whether the weapon is LOCKED, whatever its name says: saved games rely on it.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Experience/WeaponRewardSeams.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Weapons/Weapon.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Weapons {

class WeaponModel final : public Experience::IWeaponModel {
 public:
  template <class A>
  using RxVal = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<A>>;

  WeaponModel(const Weapon& data, const Models::Storage& storage);
  WeaponModel(const WeaponModel&) = delete;
  WeaponModel& operator=(const WeaponModel&) = delete;

  // The model of `weapon` over `storage`, made (with its stored values) on the first request.
  static std::shared_ptr<WeaponModel> a(const Weapon& weapon,
                                        const Models::Storage& storage = Models::StoredValues::player());
  // Forgets every model (tests: a new run).
  static void resetForTests();

  static std::string levelKey(const std::string& sku) { return "weapon-level|" + sku; }
  static std::string lockedKey(const std::string& sku) { return "weapon-unlocked|" + sku; }

  const Weapon& data;

 private:
  const Models::PrefValPtr<std::uint32_t> upgradeLevel_;
  const Models::PrefValPtr<bool> isLocked_;

 public:
  const RxVal<std::uint32_t> upgradeLevel;
  const RxVal<bool> isLockedRx;

  // IWeaponModel
  bool isLocked() const override { return isLocked_->value(); }
  // Stores "unlocked"; nothing locks a weapon again.
  void unlock() override;

  // No price check: the caller charges the gems.
  void upgrade();
  // Down one level; stays at 0.
  void degrade();

  const WeaponUpgrade& getCurrentLevelUpgrade() const { return getLevelprefab(level()); }
  const WeaponUpgrade& getNextLevelUpgrade() const { return getLevelprefab(nextLevel()); }
  // The listed step of `level`, or the endless one past the list.
  const WeaponUpgrade& getLevelprefab(std::int64_t level) const;
  std::string getLevelDescription(std::int64_t level) const;
  std::string getNextLevelDescription() const { return getLevelDescription(nextLevel()); }
  std::uint32_t getCurrentGemPrice() const;
  float getCurrentDamageMultiplier() const;

  // The stored level as a signed number (the stored value clamped to the int range).
  std::int64_t level() const;

 private:
  std::int64_t nextLevel() const { return level() + 1; }
  std::int64_t listed() const { return static_cast<std::int64_t>(data.weaponUpgrades.size()); }
};

}  // namespace Assets::Code::Weapons
