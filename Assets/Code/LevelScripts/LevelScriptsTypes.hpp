#pragma once
// Registers the level-script components (run and car actions, contact behaviours, moving and randomised
// props, the shared audio player's binding and the sound references) by name for data, with the methods
// editor events may call.
namespace Assets::Code::LevelScripts {
void registerLevelScriptsTypes();
}
