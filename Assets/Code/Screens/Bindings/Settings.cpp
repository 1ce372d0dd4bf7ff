/*
 * Keeps two persisted player flags in one lazily built static, which the accessors share and the
 * test reset replaces.
 */
#include "Assets/Code/Screens/Bindings/Settings.hpp"

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Screens::Bindings {

namespace {
using com::quillbeam::WrenLib::Data::PrefVal;

struct Flags {
  Settings::Flag notifications = PrefVal<>::player()->boolean("local-notifications-enabled", true);
  Settings::Flag accelerometer = PrefVal<>::player()->boolean("accelerometer-controls", false);
};

Flags& flags() {
  // Joins the reset registry once, on first use of the flags.
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&Settings::resetForTests);
  static Flags f;
  return f;
}

}  // namespace

const Settings::Flag& Settings::localNotificationsEnabled() {
  return flags().notifications;
}

const Settings::Flag& Settings::accelerometerControls() {
  return flags().accelerometer;
}

void Settings::resetForTests() {
  // Assigns into the same static, so references from the accessors stay valid, but a copied
  // pointer still holds the old flag.
  flags() = Flags{};
}

}  // namespace Assets::Code::Screens::Bindings
