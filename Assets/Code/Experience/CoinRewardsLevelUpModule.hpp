#pragma once

// CoinRewardsLevelUpModule: the level-up module of the main edition with coin rewards at chosen 1-based
// player levels. The coins of a level are stored once, as soon as the stored level reaches it (a gain of
// several levels stores those of each level passed); the coin counter shows them when the level-up
// animation shows that level.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Code/Experience/LevelUpModule.hpp"
#include "Assets/Code/Experience/TumbleLevelUpModule.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/OnObjectValidate.hpp"

namespace Assets::Code::Experience {

class CoinRewardsLevelUpModule : public LevelUpModule,
                                 public com::quillbeam::WrenLib::stage_serialization::OnObjectValidate {
 public:
  using Level = TumbleLevelUpModule::Level;
  struct CoinReward {
    Level _unlockAtPlayerLevel;
    std::uint32_t _count = 0;
    void fields(engine::FieldVisitor& v) {
      v.field("_unlockAtPlayerLevel", _unlockAtPlayerLevel);
      v.field("_count", _count);
    }
  };

  std::vector<CoinReward> _coinRewards;

  // The coins for reaching the 0-based `level`: the first reward at that level (others at it are ignored),
  // or 0.
  std::uint32_t coinsForLevel(std::int64_t level) const;
  // "Reward unlock levels should start at 1" when any reward is at level 0.
  std::vector<std::string> onObjectValidate() const override;

  void fields(engine::FieldVisitor& v) override {
    LevelUpModule::fields(v);
    v.field("_coinRewards", _coinRewards);
  }

  class Init;
};

class CoinRewardsLevelUpModule::Init final : public LevelUpModule::Init {
 public:
  Init(const CoinRewardsLevelUpModule& backing, engine::Transform& bindingParent,
       Models::CurrencyModel& coins, bool developerConsolePages = false,
       Models::Storage storage = Models::StoredValues::player());
  ~Init() override;
  void Dispose() override;

 private:
  void storeCoins(std::int64_t fromLevel, std::int64_t toLevel);

  const CoinRewardsLevelUpModule& rewards;
  Models::CurrencyModel& coins;
  com::quillbeam::WrenLib::Functional::DisposableTracker own_;
};

}  // namespace Assets::Code::Experience
