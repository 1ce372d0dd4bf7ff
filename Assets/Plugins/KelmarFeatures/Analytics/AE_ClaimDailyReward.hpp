// AE_ClaimDailyReward ("claim_daily_reward"): the daily reward was claimed (the streak length plus 1).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::Code::Init {

// Reports one number, the claimed day, turned into text only when the parameters are requested.
class AE_ClaimDailyReward final : public virtual com::quillbeam::WrenGame::Analytics::IFlurryEvent {
 public:
  // The day is stored exactly as given, with no adjustment or range check, so the caller must
  // already have added the 1 to the streak length.
  explicit AE_ClaimDailyReward(std::uint32_t dayNumber) : dayNumber(dayNumber) {}
  const std::uint32_t dayNumber;

  std::string eventName() const override { return "claim_daily_reward"; }
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> flurryParams() const override {
    auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
    // The number goes through text() because the other entries of such maps are strings too.
    p->add("day_number", com::quillbeam::WrenLib::Functional::text(dayNumber));
    return p;
  }
};

}  // namespace Assets::Code::Init
