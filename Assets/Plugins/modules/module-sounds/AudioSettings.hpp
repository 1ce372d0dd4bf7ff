#pragma once
// The player's two sound settings, persisted and reactive: sound effects on/off ("sounds-enabled") and
// music on/off ("music-enabled"), both on by default. Made on first use and kept for the whole run; only
// the menu toggles write them, everything else reads them. Main thread only.

#include <memory>

#include "Assets/Plugins/modules/module-sounds/AudioType.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"

namespace Assets::modules::module_sounds {

class AudioSettings {
 public:
  using Flag = std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>>;

  static const Flag& soundsEnabled();
  static const Flag& musicEnabled();
  // The flag of that type. Throws std::invalid_argument "Unknown enum type: {0}" for a value outside
  // the two (with the value's enumerator name, empty when it has none).
  static const Flag& audioEnabled(AudioType type);

  // Makes both flags again from the current preferences store (tests that swap the store).
  static void resetForTests();
};

}  // namespace Assets::modules::module_sounds
