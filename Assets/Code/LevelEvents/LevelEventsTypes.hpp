#pragma once
// Registers the level-script components of this folder by their data names.

namespace Assets::Code::LevelEvents {
void registerLevelEventsTypes();
}
