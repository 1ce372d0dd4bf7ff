#pragma once
// The start screen's free-coins button: a clone of the edition's template under the start screen's holder.
// A tap asks for the rewarded ad "Free_Coins_Home"; a watched ad gives the configured coins (stored, shown,
// flushed to disk and reported). The button shows only while ads are not switched off and an ad is there to
// watch, with the amount written on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

struct FreeCoinsButtonArgs {
  engine::Template* prefab = nullptr;   // a FreeCoinsBinding at its root
  engine::Transform* holder = nullptr;  // the start screen's free-coins holder
  std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> rewardedAds;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled;
  Models::CurrencyModel* coins = nullptr;
  std::int32_t coinsToGive = 0;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  // The start screen's analytics name, asked at the moment of the tap.
  std::function<std::string()> screenName;
};

inline constexpr const char* kFreeCoinsPlacement = "Free_Coins_Home";

// The clone, or nullptr when the template, the holder, the ads or the coins are missing.
engine::SceneObject* createFreeCoinsButton(const FreeCoinsButtonArgs& args);

}  // namespace Assets::Code::Init
