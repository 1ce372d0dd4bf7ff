#pragma once

// TumbleLevelUpModule: the brand edition's level-up asset: the plain level-up module plus rewards at
// chosen 1-based player levels, gems (premium currency) and weapons. `Init` grants them as the level-up
// animation shows each new level: a gem flies from the level number to the gem counter, a weapon is
// unlocked and shown on the selected car. Weapon locks are brought in line with the stored level at start.
//
// Gems are stored as soon as the stored level reaches their level, so a run that ends before the
// animation has shown that level keeps them; the flight still waits for the shown level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/Experience/WeaponRewardSeams.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/OnObjectValidate.hpp"

namespace Assets::Code::Experience {

class TumbleLevelUpModule : public LevelUpModule,
                            public com::quillbeam::WrenLib::stage_serialization::OnObjectValidate {
 public:
  // A 1-based player level.
  struct Level {
    std::uint32_t _level = 0;
    std::uint32_t levelNumber() const { return _level; }
    // The 0-based player level; a level of 0 (invalid) has none.
    std::optional<std::int64_t> levelId() const {
      return _level == 0 ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(_level) - 1);
    }
    void fields(engine::FieldVisitor& v) { v.field("_level", _level); }
  };
  struct GemReward {
    Level _unlockAtPlayerLevel;
    std::uint32_t _count = 0;
    void fields(engine::FieldVisitor& v) {
      v.field("_unlockAtPlayerLevel", _unlockAtPlayerLevel);
      v.field("_count", _count);
    }
  };
  struct WeaponReward {
    Level _unlockAtPlayerLevel;
    std::string _weapon;
    Weapon weapon() const { return Weapon{_weapon}; }
    void fields(engine::FieldVisitor& v) {
      v.field("_unlockAtPlayerLevel", _unlockAtPlayerLevel);
      v.field("_weapon", _weapon);
    }
  };
  using Reward = std::variant<GemReward, WeaponReward>;

  std::vector<GemReward> _gemRewards;
  std::vector<WeaponReward> _weaponRewards;

  const std::vector<WeaponReward>& weaponRewards() const { return _weaponRewards; }
  // "Reward will unlock at level {0}".
  static std::string rewardText(const Level& level);
  // At most one gem reward, then at most one weapon reward: the first of each at the 0-based `level`.
  std::vector<Reward> getRewardForLevel(std::int64_t level) const;
  // "Reward unlock levels should start at 1" when any reward is at level 0.
  std::vector<std::string> onObjectValidate() const override;

  void fields(engine::FieldVisitor& v) override {
    LevelUpModule::fields(v);
    v.field("_gemRewards", _gemRewards);
    v.field("_weaponRewards", _weaponRewards);
  }

  class Init;
};

class TumbleLevelUpModule::Init final : public LevelUpModule::Init {
 public:
  using CarPtr = std::shared_ptr<Models::CarsSkinModel>;
  using SelectedCar = std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenLib::Functional::Option<CarPtr>>>;

  Init(const TumbleLevelUpModule& backing, IWeaponUpgradeData& upgradeData, engine::Transform& bindingParent,
       GemCounter gems, SelectedCar selectedCar, bool developerConsolePages = false,
       Models::Storage storage = Models::StoredValues::player());
  ~Init() override;

  Models::CurrencyModel& gemsModel() const { return *gems_.model; }
  const std::vector<WeaponReward>& weaponRewards() const { return backing._weaponRewards; }
  IWeaponRewardPopup& weaponRewardBindingInit() { return *popup_; }
  // Flies a copy of `icon` from the level number to `target`; with the counter hidden the shown gems just
  // catch up.
  void animateGem(engine::Transform& icon, engine::Transform& target,
                  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>& counterShown);
  // Copies still in flight.
  std::size_t gemsInFlight() const { return flights_.size(); }
  void Dispose() override;

 private:
  struct Flight;
  void showRewards(std::int64_t level);
  void storeGems(std::int64_t fromLevel, std::int64_t toLevel);

  const TumbleLevelUpModule& backing;
  IWeaponUpgradeData& upgradeData;
  engine::Transform& bindingParent;
  GemCounter gems_;
  SelectedCar selectedCar;
  std::unique_ptr<IWeaponRewardPopup> popup_;
  std::vector<std::shared_ptr<Flight>> flights_;
  com::quillbeam::WrenLib::Functional::DisposableTracker own_;
  std::optional<com::quillbeam::WrenLib::Components::DebugConsole::DConsole::OnShowToken> onShowToken_;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> commands;
};

}  // namespace Assets::Code::Experience
