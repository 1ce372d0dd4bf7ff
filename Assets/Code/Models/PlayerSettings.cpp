/*
 * Holds both settings in one function-local static, built from the player's store when first asked
 * for.
 */
#include "Assets/Code/Models/PlayerSettings.hpp"

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Models {

namespace {
using com::quillbeam::WrenLib::Data::PrefVal;

struct Flags {
  PlayerSettings::Flag notifications = PrefVal<>::player()->boolean("local-notifications-enabled", true);
  PlayerSettings::Flag accelerometer = PrefVal<>::player()->boolean("accelerometer-controls", false);
};

Flags& flags() {
  // Joined ahead of building the flags, and once only, as it is a static's initialiser.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&PlayerSettings::resetForTests);
  static Flags f;
  return f;
}

}  // namespace

const PlayerSettings::Flag& PlayerSettings::localNotificationsEnabled() {
  return flags().notifications;
}

const PlayerSettings::Flag& PlayerSettings::accelerometerControls() {
  return flags().accelerometer;
}

void PlayerSettings::resetForTests() {
  // Assigns in place: references from the accessors see the new flags, while copied pointers keep
  // the old ones.
  flags() = Flags{};
}

}  // namespace Assets::Code::Models
