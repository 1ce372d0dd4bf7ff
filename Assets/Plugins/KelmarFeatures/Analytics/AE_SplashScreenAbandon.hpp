// AE_SplashScreenAbandon (TD "Splash_Screen_Abandon"): the app stayed paused 30 seconds, or quit.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

// The prefs go to the base class and only the reachability is kept here. tdEventName and addParams
// supply the two parts that differ per event.
class AE_SplashScreenAbandon final : public AE_KelmarEvent {
 public:
  AE_SplashScreenAbandon(std::shared_ptr<const IGamePrefs> prefs, NetworkReachability network)
      : AE_KelmarEvent(std::move(prefs)), network(network) {}

  NetworkReachability network;

  std::string tdEventName() const override { return "Splash_Screen_Abandon"; }
  WREN_RECORD(AE_SplashScreenAbandon, prefs, network)

 protected:
  void addParams(ParamMap& params) const override {
    // The reachability is sent as asUserType's text, not as the enumerator name that toString
    // would give.
    params.add("User_Type", AE_KelmarEventExts::asUserType(network));
  }
};

}  // namespace Assets::Code::Init
