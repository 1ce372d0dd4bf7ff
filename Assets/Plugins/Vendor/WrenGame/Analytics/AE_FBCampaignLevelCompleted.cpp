#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_FBCampaignLevelCompleted.hpp"

#include <fmt/format.h>

namespace com::quillbeam::WrenGame::kelmar {

AE_FBCampaignLevelCompleted::AE_FBCampaignLevelCompleted(int levelNumber) : levelNumber(levelNumber) {
  const auto name = fmt::format("Campaign_Level_{0}", levelNumber);
  const auto params = std::make_shared<Analytics::ParamMap>();
  fbEvents_ = fbEvents_.Add(std::make_shared<const KelmarFBEvent>(name, params));
  tdEvents_ = tdEvents_.Add(std::make_shared<const KelmarTDEvent>(name, params));
}

}  // namespace com::quillbeam::WrenGame::kelmar
