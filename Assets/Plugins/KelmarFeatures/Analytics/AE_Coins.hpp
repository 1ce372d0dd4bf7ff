// AE_Coins ("Economy_Coins"): coins granted (added) or spent, with the reason. Firebase-style: built and
// reported, but no service receives it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_Coins final : public virtual com::quillbeam::WrenGame::Analytics::IFirebaseEvent {
 public:
  enum class Action : std::int32_t {
    WatchAd = 0,
    DailyReward = 1,
    RaceComplete = 2,
    CarPart = 4,
    RaceCompleteDoubleCoins = 5,
    WorldPurchase = 6,
  };

  AE_Coins(bool added, std::int32_t currencyValue, Action action)
      : added(added), currencyValue(currencyValue), action(action) {}
  const bool added;
  const std::int32_t currencyValue;
  const Action action;

  std::string eventName() const override { return "Economy_Coins"; }
};

}  // namespace Assets::Code::Init
