// AE_FBCampaignLevelCompleted: the player's total of completed levels reached a multiple of 5. It goes
// out as one Facebook and one TD event, both "Campaign_Level_{n}", sharing one empty map (no base
// parameters).
#pragma once

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarEvent.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class AE_FBCampaignLevelCompleted final : public virtual Analytics::IAnalyticsEvent,
                                          public Analytics::IKelmarFBEvents,
                                          public Analytics::IKelmarTDEvents {
 public:
  explicit AE_FBCampaignLevelCompleted(int levelNumber);

  const int levelNumber;

  WrenLib::Collection::ImmutableList<std::shared_ptr<const Analytics::IKelmarFBEvent>> kelmarFbEvents()
      const override {
    return fbEvents_;
  }
  WrenLib::Collection::ImmutableList<std::shared_ptr<const Analytics::IKelmarTDEvent>> kelmarTdEvents()
      const override {
    return tdEvents_;
  }

 private:
  WrenLib::Collection::ImmutableList<std::shared_ptr<const Analytics::IKelmarFBEvent>> fbEvents_;
  WrenLib::Collection::ImmutableList<std::shared_ptr<const Analytics::IKelmarTDEvent>> tdEvents_;
};

}  // namespace com::quillbeam::WrenGame::kelmar
