#include "Assets/Code/Weapons/WeaponModel.hpp"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Weapons {

namespace {
// A model reads its weapon through a reference, so an entry is kept by a handle to the weapon: once the
// weapon is unloaded the entry is dropped, and a weapon loaded later at the same address is another one.
// The entry holds its store, so no other store can take that address while it lives.
struct Cached {
  engine::Handle<Weapon> weapon;
  Models::Storage storage;
  std::shared_ptr<WeaponModel> model;
};

std::vector<Cached>& cache() {
  static std::vector<Cached> models;
  static const bool joined = engine::ResetRegistry::join([] { cache().clear(); });
  (void)joined;
  return models;
}
}  // namespace

WeaponModel::WeaponModel(const Weapon& data_, const Models::Storage& storage)
    : data(data_),
      upgradeLevel_(storage->uinteger(levelKey(data_.sku), 0)),
      isLocked_(storage->boolean(lockedKey(data_.sku), true)),
      upgradeLevel(upgradeLevel_),
      isLockedRx(isLocked_) {}

std::shared_ptr<WeaponModel> WeaponModel::a(const Weapon& weapon, const Models::Storage& storage) {
  auto& models = cache();
  const engine::Handle<Weapon> handle(const_cast<Weapon&>(weapon));
  for (const auto& c : models)
    if (c.weapon == handle && c.storage == storage && handle.alive()) return c.model;
  std::erase_if(models, [](const Cached& c) { return !c.weapon.alive(); });
  auto model = std::make_shared<WeaponModel>(weapon, storage);
  models.push_back(Cached{handle, storage, model});
  return model;
}

void WeaponModel::resetForTests() {
  cache().clear();
}

void WeaponModel::unlock() {
  isLocked_->setValue(false);
  isLocked_->save();
}

void WeaponModel::upgrade() {
  // At the top of the stored range the level stays: wrapping to 0 would lose every upgrade bought.
  upgradeLevel_->setValue(engine::saturatingAdd(upgradeLevel_->value(), 1u));
  // Gems were paid for it: it must survive the game being killed.
  upgradeLevel_->save();
}

void WeaponModel::degrade() {
  if (upgradeLevel_->value() > 0) upgradeLevel_->setValue(upgradeLevel_->value() - 1);
}

std::int64_t WeaponModel::level() const {
  const auto stored = upgradeLevel_->value();
  return stored > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<std::int64_t>(stored);
}

const WeaponUpgrade& WeaponModel::getLevelprefab(std::int64_t l) const {
  if (l >= 0 && l < listed()) return data.weaponUpgrades[static_cast<std::size_t>(l)];
  return data.endlessWeaponUpgrade;
}

std::string WeaponModel::getLevelDescription(std::int64_t m) const {
  if (m < listed()) return getLevelprefab(m).upgradeDescription;
  if (m == listed()) return data.endlessWeaponUpgrade.upgradeDescription;
  return data.endlessWeaponUpgrade.endlessUpgradeDescription;
}

std::uint32_t WeaponModel::getCurrentGemPrice() const {
  const auto l = level();
  if (l < listed()) return data.weaponUpgrades[static_cast<std::size_t>(l)].gemPrice;
  return data.endlessWeaponUpgrade.calculatePrice(l - listed());
}

float WeaponModel::getCurrentDamageMultiplier() const {
  const auto l = level();
  return l < listed() ? 1.0f : data.endlessWeaponUpgrade.calculateDamageMultiplier(l - listed());
}

}  // namespace Assets::Code::Weapons
