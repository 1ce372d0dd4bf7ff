// AE_WorldUnlock ("Mission_Unlock"): a world was unlocked by play, after an ad, by unlocking everything,
// or a coin purchase of one was decided. Firebase-style: built and reported, but no service receives it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_WorldUnlock final : public virtual com::quillbeam::WrenGame::Analytics::IFirebaseEvent {
 public:
  enum class Type : std::int32_t { Gameplay = 0, WatchAds = 1, PurchasedWithCoins = 2, UnlockEverything = 4 };

  AE_WorldUnlock(std::string worldName, Type unlockedBy, bool succesful)
      : worldName(std::move(worldName)), unlockedBy(unlockedBy), succesful(succesful) {}
  const std::string worldName;
  const Type unlockedBy;
  const bool succesful;

  std::string eventName() const override { return "Mission_Unlock"; }
};

}  // namespace Assets::Code::Init
