#pragma once
// Registers the sound module's components and data assets by name, for scenes and data files.

namespace Assets::modules::module_sounds {

void registerSoundTypes();

}  // namespace Assets::modules::module_sounds
