#pragma once
// Which player setting switches a sound off: sound effects or music. Stored by name in data files.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::module_sounds {

enum class AudioType : std::uint8_t { Sound = 0, Music = 1 };

// "Sound", "Music"; "" for a value outside the two.
std::string enumName(AudioType type);
std::string toString(AudioType type);
std::ostream& operator<<(std::ostream& os, AudioType type);
// The names data files use.
std::span<const engine::EnumEntry> enumEntries(AudioType);

}  // namespace Assets::modules::module_sounds
