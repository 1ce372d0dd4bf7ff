/*
 * Works out the price and damage of endless weapon levels from a linear rule, and prints the first
 * three of each as a preview.
 */
#include "Assets/Code/Weapons/Weapon.hpp"

#include <fmt/format.h>
#include <cmath>

namespace Assets::Code::Weapons {

std::uint32_t WeaponUpgradeEndless::calculatePrice(std::int64_t k) const {
  // With a base of 50 and an increase of 20, k = 2 gives 20 * 2 + 50 = 90. The 64-bit product
  // keeps large levels from wrapping at 32 bits.
  const std::int64_t exact = static_cast<std::int64_t>(weaponPriceIncrease) * k + gemPrice;
  // A float holds whole numbers exactly only up to 16777216, so higher prices move to the nearest
  // float: 16777217 becomes 16777216.
  const float rounded = std::nearbyint(static_cast<float>(exact));
  if (!(rounded > 0)) return 0;
  // Far past any real level; the float form saturates instead of wrapping.
  if (rounded >= 4294967296.0f) return UINT32_MAX;
  return static_cast<std::uint32_t>(rounded);
}

float WeaponUpgradeEndless::calculateDamageMultiplier(std::int64_t k) const {
  // The first endless level, k = 0, always gives 1; an increase of 0.5 gives 2 at k = 2.
  return weaponDamageIncreaseMultiplier * static_cast<float>(k) + 1.0f;
}

std::string toString(const WeaponUpgradeEndless& e) {
  return fmt::format("Endless prices: {0}, {1}, {2} ...\n", e.calculatePrice(0), e.calculatePrice(1),
                     e.calculatePrice(2)) +
         fmt::format("Endless multipliers: {0}, {1}, {2} ...", e.calculateDamageMultiplier(0),
                     e.calculateDamageMultiplier(1), e.calculateDamageMultiplier(2));
}

void Weapon::registerType() {
  engine::registerDataAssetType<Weapon>("Weapon");
}

}  // namespace Assets::Code::Weapons
