// WrenAnalyticsSettings: the analytics settings of the run. `gaWhitelist` is a stored set of texts that
// the framework's debug page shows. Making the settings deletes the stored sets of the two older
// versions ("..._whitelist" and "..._whitelist_v2"): they are dropped, never migrated.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"

namespace engine {
class PlayerPrefs;
}

namespace com::quillbeam::WrenGame::Analytics {

class WrenAnalyticsSettings {
 public:
  static constexpr WrenLib::Data::Duration DEFAULT_KEEP_ALIVE = WrenLib::Data::Duration::fromSeconds(30);

  // The settings "GA" over the player's preferences, made on first use.
  static WrenAnalyticsSettings& instance();
  // For tests: the next `instance` is made anew (over the store in use then).
  static void resetForTests();

  // Deletes the older keys of `name` from `store`, then makes the whitelist in `storage` (which should
  // be over the same store).
  WrenAnalyticsSettings(const std::string& name, engine::PlayerPrefs& store,
                        WrenLib::Data::PrefValStorage& storage);

  // "WrenAnalyticsSettings_{name}_whitelist_v3", the empty set by default and for unreadable data.
  const std::shared_ptr<WrenLib::Data::PrefVal<WrenLib::Collection::ImmutableHashSet<std::string>>>
      gaWhitelist;

  static std::string whitelistKey(const std::string& name, const std::string& version);
};

}  // namespace com::quillbeam::WrenGame::Analytics
