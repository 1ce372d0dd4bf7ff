/*
 * Builds the parameters that the unlock events share and turns the unlock method into text in two
 * ways. flurryParams uses the strict one, so a bad method stops the report.
 */
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UnlockedByUser.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/FlurryEvent.hpp"
#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"

namespace Assets::Code::Init {

std::string AE_UnlockedByUser_Method_::str(AE_UnlockedByUser::Method m) {
  switch (m) {
    case AE_UnlockedByUser::Method::Coins:
      return "coins";
    case AE_UnlockedByUser::Method::RewardedAd:
      return "rewarded";
  }
  // Reached when m is no enumerator: a cast 2 throws with "Unknown unlock method 2", and
  // flurryParams returns no map.
  throw com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException(
      "m", fmt::format("Unknown unlock method {0}", static_cast<int>(m)));
}

std::string toString(AE_UnlockedByUser::Method m) {
  switch (m) {
    case AE_UnlockedByUser::Method::Coins:
      return "Coins";
    case AE_UnlockedByUser::Method::RewardedAd:
      return "RewardedAd";
  }
  return std::to_string(static_cast<int>(m));
}

std::shared_ptr<com::quillbeam::WrenGame::Analytics::ParamMap> AE_UnlockedByUser::flurryParams() const {
  auto p = com::quillbeam::WrenGame::kelmar::FlurryEvent::createEmptyParams();
  p->add("method", AE_UnlockedByUser_Method_::str(method));
  p->add("successful", successful ? "true" : "false");
  p->add("price", fmt::format("{}", price));
  // Must stay last, because the subclass entries follow the three shared ones.
  addParams(*p);
  return p;
}

}  // namespace Assets::Code::Init
