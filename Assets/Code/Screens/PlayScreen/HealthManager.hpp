#pragma once
// HealthManager: the player's hit points in a run of a world that has them. Damage (a negative add) is
// ignored while invincible; health never drops below 0 nor rises above the world's maximum. Level scripts
// reach it as the run's health facet.

#include <cstdint>
#include <functional>
#include <memory>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Screens {

class HealthManager final : public LevelRun::IRunHealth {
 public:
  // `gameTime` answers the scaled game time in seconds.
  HealthManager(WorldBinding::PlayerHp playerHp, std::function<float()> gameTime);

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>> currentHealth() const {
    return _currentHealth;
  }
  Value current() const override { return _currentHealth; }
  bool isVulnerable() const { return gameTime_() > invincibleUntil; }
  void add(std::int32_t hp) override;
  void set(std::uint32_t hp) override;
  void reset() { set(playerHp._hp); }

  WorldBinding::PlayerHp playerHp;
  float invincibleUntil = 0;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>> _currentHealth;
  std::function<float()> gameTime_;
};

}  // namespace Assets::Code::Screens
