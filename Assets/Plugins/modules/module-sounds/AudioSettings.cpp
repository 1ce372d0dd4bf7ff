/*
 * Creates both flags together on first access and hands out references to the stored shared
 * pointers, so callers work with the same flag per setting. audioEnabled picks between the two
 * accessors by sound type.
 */
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::modules::module_sounds {

namespace {
using com::quillbeam::WrenLib::Data::PrefVal;

struct Flags {
  AudioSettings::Flag sounds = PrefVal<>::player()->boolean("sounds-enabled", true);
  AudioSettings::Flag music = PrefVal<>::player()->boolean("music-enabled", true);
};

Flags& flags() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&AudioSettings::resetForTests);
  static Flags f;
  return f;
}

}  // namespace

const AudioSettings::Flag& AudioSettings::soundsEnabled() {
  return flags().sounds;
}

const AudioSettings::Flag& AudioSettings::musicEnabled() {
  return flags().music;
}

const AudioSettings::Flag& AudioSettings::audioEnabled(AudioType type) {
  switch (type) {
    case AudioType::Sound:
      return soundsEnabled();
    case AudioType::Music:
      return musicEnabled();
  }
  throw std::invalid_argument(fmt::format("Unknown enum type: {0}", enumName(type)));
}

void AudioSettings::resetForTests() {
  // The pointers are replaced inside the static object: a reference returned earlier sees the new
  // flag, while a copied shared pointer still holds the old one.
  flags() = Flags{};
}

}  // namespace Assets::modules::module_sounds
