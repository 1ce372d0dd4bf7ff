/*
 * Checks the edition's weapon list and turns it into the models used during a run.
 * onObjectValidate() gathers each problem as text, while building an Init throws at the first
 * unset weapon or on an empty list. Init then answers lookups by sku from its fixed model list and
 * passes popup requests to the factory it was given.
 */
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"

#include <set>

#include "Assets/Code/Tumble/WeaponAutoFire.hpp"

namespace Assets::Code::Weapons {

// Goes on after an error so that one check reports them all. For the skus a, unset, a it returns
// "Weapon 1 is not set" (positions count from 0) and "Two weapons have the sku 'a'".
std::vector<std::string> WeaponUpgradeData::onObjectValidate() const {
  std::vector<std::string> errors;
  if (weapons.empty()) errors.emplace_back("At least one weapon is needed");
  std::set<std::string> skus;
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const Weapon* w = weapons[i].get();
    if (!w) {
      errors.push_back("Weapon " + std::to_string(i) + " is not set");
    } else if (!skus.insert(w->sku).second) {
      errors.push_back("Two weapons have the sku '" + w->sku + "'");
    }
  }
  return errors;
}

void WeaponUpgradeData::registerType() {
  Weapon::registerType();
  registerWeaponTemplateTypes();
  engine::registerDataAssetType<WeaponUpgradeData>("WeaponUpgradeData");
}

namespace {
// A free function, so the const model list can be filled in Init's initializer list. Duplicate
// skus are not refused here.
std::vector<std::shared_ptr<WeaponModel>> modelsOf(const WeaponUpgradeData& asset,
                                                   const Models::Storage& storage) {
  if (asset.weapons.empty()) throw std::invalid_argument("WeaponUpgradeData lists no weapon");
  std::vector<std::shared_ptr<WeaponModel>> models;
  for (const auto& w : asset.weapons) {
    if (!w) throw std::invalid_argument("WeaponUpgradeData lists a weapon that is not set");
    models.push_back(WeaponModel::a(*w, storage));
  }
  return models;
}
}  // namespace

WeaponUpgradeData::Init::Init(const WeaponUpgradeData& asset, const Models::Storage& storage,
                              PopupFactory rewardPopup)
    : weaponModels(modelsOf(asset, storage)),
      weaponUpgradeScreen(asset.weaponUpgradeScreen),
      weaponRewardBinding(asset.weaponRewardBinding),
      rewardPopup_(std::move(rewardPopup)) {}

// The first match in list order wins, so with a duplicate sku the later weapon is never found this
// way.
std::shared_ptr<WeaponModel> WeaponUpgradeData::Init::bySku(const std::string& sku) const {
  for (const auto& m : weaponModels)
    if (m->data.sku == sku) return m;
  return nullptr;
}

std::vector<std::pair<Experience::Weapon, std::shared_ptr<Experience::IWeaponModel>>>
WeaponUpgradeData::Init::weapons() const {
  std::vector<std::pair<Experience::Weapon, std::shared_ptr<Experience::IWeaponModel>>> all;
  // The pairs are built anew on each call, but they share the models held by Init.
  for (const auto& m : weaponModels) all.emplace_back(Experience::Weapon{m->data.sku}, m);
  return all;
}

std::shared_ptr<Experience::IWeaponModel> WeaponUpgradeData::Init::model(const Experience::Weapon& weapon) {
  // Turns bySku()'s nullptr into an exception, so a returned model is never null.
  if (auto m = bySku(weapon.id)) return m;
  throw std::out_of_range("No weapon with the sku '" + weapon.id + "'");
}

std::unique_ptr<Experience::IWeaponRewardPopup> WeaponUpgradeData::Init::makeRewardPopup(
    engine::Transform& parent) {
  // Calling an empty std::function would throw std::bad_function_call; this gives a clearer error.
  if (!rewardPopup_) throw std::logic_error("No weapon reward popup was given");
  return rewardPopup_(parent);
}

}  // namespace Assets::Code::Weapons
