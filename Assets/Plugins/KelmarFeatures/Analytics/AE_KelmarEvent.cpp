/*
 * Builds the parameters shared by the TD events and wraps them, with each event's own entries,
 * into a single-element list. The version is process-wide state, read anew for every map.
 */
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_KelmarEvent.hpp"

#include <stdexcept>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"

namespace Assets::Code::Init {

namespace {
com::quillbeam::WrenLib::Data::VersionNumber& storedBundleVersion() {
  // Starts as a copy of the build's version on the first call; later sets replace this copy, not
  // the build constant.
  static com::quillbeam::WrenLib::Data::VersionNumber version =
      com::quillbeam::WrenGame::GeneratedBuildInfo::bundleVersion;
  return version;
}
}  // namespace

AE_KelmarEvent::AE_KelmarEvent(std::shared_ptr<const IGamePrefs> prefs) : prefs(std::move(prefs)) {
  // Tests the member through this->, because the parameter of the same name has been moved from
  // and is already null.
  if (!this->prefs) throw std::invalid_argument("a TD event needs the run's game prefs");
}

com::quillbeam::WrenLib::Data::VersionNumber AE_KelmarEvent::bundleVersion() {
  return storedBundleVersion();
}

void AE_KelmarEvent::setBundleVersion(com::quillbeam::WrenLib::Data::VersionNumber version) {
  // Also affects events constructed earlier whose parameters have not yet been built.
  storedBundleVersion() = version;
}

std::shared_ptr<AE_KelmarEvent::ParamMap> AE_KelmarEvent::createBaseParams(const IGamePrefs& prefs) {
  auto params = std::make_shared<ParamMap>();
  params->add("session_id", prefs.sessionID());
  params->add("app_version", bundleVersion().asString());
  return params;
}

AE_KelmarEvent::TDEvents AE_KelmarEvent::kelmarTdEvents() const {
  auto params = createBaseParams(*prefs);
  addParams(*params);
  return TDEvents().Add(
      std::make_shared<const com::quillbeam::WrenGame::kelmar::KelmarTDEvent>(tdEventName(), params));
}

}  // namespace Assets::Code::Init
