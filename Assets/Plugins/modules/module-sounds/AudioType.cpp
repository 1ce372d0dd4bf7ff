/*
 * Turns the two sound types into text and lists their names for data files; operator<< relies on
 * toString, which relies on enumName.
 */
#include "Assets/Plugins/modules/module-sounds/AudioType.hpp"

#include <array>

namespace Assets::modules::module_sounds {

namespace {
// The numbers must stay equal to the enumerator values of AudioType.
constexpr std::array<engine::EnumEntry, 2> kAudioTypeNames{{{"Sound", 0}, {"Music", 1}}};
}  // namespace

std::string enumName(AudioType type) {
  switch (type) {
    case AudioType::Sound:
      return "Sound";
    case AudioType::Music:
      return "Music";
  }
  return "";
}

std::string toString(AudioType type) {
  std::string name = enumName(type);
  // A value without a name is shown as its number, so 7 gives "7".
  return name.empty() ? std::to_string(static_cast<int>(type)) : name;
}

std::ostream& operator<<(std::ostream& os, AudioType type) {
  return os << toString(type);
}

std::span<const engine::EnumEntry> enumEntries(AudioType) {
  return kAudioTypeNames;
}

}  // namespace Assets::modules::module_sounds
