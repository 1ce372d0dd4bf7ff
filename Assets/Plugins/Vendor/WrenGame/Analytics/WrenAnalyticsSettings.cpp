#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalyticsSettings.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace com::quillbeam::WrenGame::Analytics {

namespace {
std::string deletingOldKeys(const std::string& name, engine::PlayerPrefs& store) {
  store.deleteKey(WrenAnalyticsSettings::whitelistKey(name, ""));
  store.deleteKey(WrenAnalyticsSettings::whitelistKey(name, "_v2"));
  return WrenAnalyticsSettings::whitelistKey(name, "_v3");
}
}  // namespace

std::string WrenAnalyticsSettings::whitelistKey(const std::string& name, const std::string& version) {
  return fmt::format("WrenAnalyticsSettings_{0}_whitelist{1}", name, version);
}

WrenAnalyticsSettings::WrenAnalyticsSettings(const std::string& name, engine::PlayerPrefs& store,
                                             WrenLib::Data::PrefValStorage& storage)
    : gaWhitelist(storage.hashSet<std::string>(deletingOldKeys(name, store),
                                               WrenLib::Data::serialization::SerializedRW::str())) {}

namespace {
std::unique_ptr<WrenAnalyticsSettings>& instanceSlot() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&WrenAnalyticsSettings::resetForTests);
  static auto* slot = new std::unique_ptr<WrenAnalyticsSettings>();
  return *slot;
}
}  // namespace

WrenAnalyticsSettings& WrenAnalyticsSettings::instance() {
  auto& slot = instanceSlot();
  if (!slot)
    slot = std::make_unique<WrenAnalyticsSettings>("GA", engine::PlayerPrefs::shared(),
                                                   *WrenLib::Data::PrefVal<>::player());
  return *slot;
}

void WrenAnalyticsSettings::resetForTests() {
  instanceSlot().reset();
}

}  // namespace com::quillbeam::WrenGame::Analytics
