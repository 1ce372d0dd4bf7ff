// AE_KelmarEvent: the base of the game's TD events. Each read of `kelmarTdEvents` builds one new
// KelmarTDEvent whose map starts with the base parameters, "session_id" (the run's session id) and
// "app_version" (the build's bundle version: "1.15", or "1.15.2" when the bugfix number is not 0),
// followed by the event's own entries in order. Values are computed at that read, that is during the
// report.
//
// The bundle version is the build's (GeneratedBuildInfo), unless set otherwise.
#pragma once

#include <memory>
#include <string>

#include "Assets/Plugins/KelmarFeatures/Analytics/IGamePrefs.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/NetworkReachability.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"

namespace Assets::Code::Init {

namespace WrenAnalytics = com::quillbeam::WrenGame::Analytics;

class AE_KelmarEvent : public virtual WrenAnalytics::IAnalyticsEvent, public WrenAnalytics::IKelmarTDEvents {
 public:
  using ParamMap = WrenAnalytics::ParamMap;
  using TDEvents = com::quillbeam::WrenLib::Collection::ImmutableList<
      std::shared_ptr<const WrenAnalytics::IKelmarTDEvent>>;

  TDEvents kelmarTdEvents() const final;

  // A new map with "session_id" and then "app_version".
  static std::shared_ptr<ParamMap> createBaseParams(const IGamePrefs& prefs);

  static com::quillbeam::WrenLib::Data::VersionNumber bundleVersion();
  static void setBundleVersion(com::quillbeam::WrenLib::Data::VersionNumber version);

  // The TD event's name.
  virtual std::string tdEventName() const = 0;

 protected:
  // A null prefs throws std::invalid_argument.
  explicit AE_KelmarEvent(std::shared_ptr<const IGamePrefs> prefs);
  // Adds the event's own entries behind the base parameters.
  virtual void addParams(ParamMap& params) const = 0;

  std::shared_ptr<const IGamePrefs> prefs;
};

namespace AE_KelmarEventExts {
// "Offline" only when the network cannot be reached at all, else "Online".
inline std::string asUserType(NetworkReachability r) {
  return r == NetworkReachability::NotReachable ? "Offline" : "Online";
}
}  // namespace AE_KelmarEventExts

}  // namespace Assets::Code::Init
