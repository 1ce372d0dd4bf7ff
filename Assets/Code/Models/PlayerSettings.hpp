// PlayerSettings: the player's two game settings outside sound, persisted and reactive: local notifications
// on/off ("local-notifications-enabled", on by default) and the accelerometer controls choice
// ("accelerometer-controls", off by default). Made on first use and kept for the whole run.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"

namespace Assets::Code::Models {

class PlayerSettings {
 public:
  using Flag = std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>>;

  static const Flag& localNotificationsEnabled();
  static const Flag& accelerometerControls();

  // Makes both flags again from the current preferences store (tests that swap the store).
  static void resetForTests();
};

}  // namespace Assets::Code::Models
