// AE_LaunchUser (TD "Launch_User"): the loader has made the analytics sink, before the framework starts.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Init {

class AE_LaunchUser final : public AE_KelmarEvent {
 public:
  AE_LaunchUser(std::shared_ptr<const IGamePrefs> prefs, NetworkReachability network)
      : AE_KelmarEvent(std::move(prefs)), network(network) {}

  NetworkReachability network;

  std::string tdEventName() const override { return "Launch_User"; }
  WREN_RECORD(AE_LaunchUser, prefs, network)

 protected:
  void addParams(ParamMap& params) const override {
    params.add("User_Type", AE_KelmarEventExts::asUserType(network));
  }
};

}  // namespace Assets::Code::Init
