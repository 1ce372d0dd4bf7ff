// AE_DailyRewards ("DailyReward_Claim"): a daily reward claim; nothing in the game builds it. Firebase-style:
// built and reported, but no service receives it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_DailyRewards final : public virtual com::quillbeam::WrenGame::Analytics::IFirebaseEvent {
 public:
  AE_DailyRewards(std::int32_t dayCount, bool doubledWithAd)
      : dayCount(dayCount), doubledWithAd(doubledWithAd) {}
  const std::int32_t dayCount;
  const bool doubledWithAd;

  std::string eventName() const override { return "DailyReward_Claim"; }
};

}  // namespace Assets::Code::Init
