// AE_HomeScreen (TD "Homescreen"): the start screen opened, or one of its buttons was pressed.
#pragma once

#include <cstdint>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

class AE_HomeScreen final : public AE_KelmarEvent {
 public:
  enum class Action : std::int32_t {
    Opened = 0,
    TapSettings = 1,
    TapPlayButton = 2,
    TapShowAchievements = 3,
    TapLeaderboardMaxCoins = 4,
    TapLeaderboardTotalCoinsOverLifetime = 5,
  };

  AE_HomeScreen(std::shared_ptr<const IGamePrefs> prefs, NetworkReachability network, Action action)
      : AE_KelmarEvent(std::move(prefs)), network(network), action(action) {}

  NetworkReachability network;
  Action action;

  std::string tdEventName() const override { return "Homescreen"; }
  WREN_RECORD(AE_HomeScreen, prefs, network, action)

 protected:
  void addParams(ParamMap& params) const override;
};

// The enumerator's name; a value outside the enumeration as its number.
std::string toString(AE_HomeScreen::Action a);

}  // namespace Assets::Code::Init
