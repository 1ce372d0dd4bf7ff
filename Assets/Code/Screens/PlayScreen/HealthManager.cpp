/*
 * Holds the health as an observable value, with `add` passing through `set` so that the world's
 * maximum applies to both.
 */
#include "Assets/Code/Screens/PlayScreen/HealthManager.hpp"

#include <limits>

namespace Assets::Code::Screens {

HealthManager::HealthManager(WorldBinding::PlayerHp hp, std::function<float()> gameTime)
    : playerHp(std::move(hp)),
      _currentHealth(com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>::a(playerHp._hp)),
      gameTime_(std::move(gameTime)) {}

void HealthManager::add(std::int32_t hp) {
  // Zero is treated like damage here, and healing passes even while invincible.
  if (hp < 1 && !isVulnerable()) return;
  // Summed in 64 bits so that neither end wraps: 2 with -5 gives -3, stored as 0.
  const std::int64_t sum = static_cast<std::int64_t>(_currentHealth->value()) + hp;
  const std::int64_t max = std::numeric_limits<std::uint32_t>::max();
  set(static_cast<std::uint32_t>(sum < 0 ? 0 : (sum > max ? max : sum)));
}

void HealthManager::set(std::uint32_t hp) {
  // Without a maximum the value is taken as it is; invincibility is not asked here, so a direct
  // `set` can lower health at any time.
  const auto max = playerHp.maxHp();
  _currentHealth->setValue(max.isSome() && max.get() < hp ? max.get() : hp);
}

}  // namespace Assets::Code::Screens
