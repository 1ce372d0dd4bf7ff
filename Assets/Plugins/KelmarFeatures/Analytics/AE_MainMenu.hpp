// AE_MainMenu ("MainMenu"): a start-screen or menu button was pressed. Firebase-style: built and reported,
// but no service receives it.
#pragma once

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"

namespace Assets::Code::Init {

class AE_MainMenu final : public virtual com::quillbeam::WrenGame::Analytics::IFirebaseEvent {
 public:
  enum class Button : std::int32_t {
    CoinsView = 0,
    PremiumCurrencyView = 1,
    Play = 2,
    Settings = 3,
    Info = 4,
    WatchVideo = 5,
    GPGS = 6,
    Achievements = 7,
    LeaderboardTotalCoins = 8,
    LeaderboardMaxCoins = 9,
    Shop = 10,
  };

  explicit AE_MainMenu(Button button) : button(button) {}
  const Button button;

  std::string eventName() const override { return "MainMenu"; }
};

}  // namespace Assets::Code::Init
