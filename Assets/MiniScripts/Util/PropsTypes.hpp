#pragma once

namespace Assets::MiniScripts::Util {

// Registers, by name for level data, the prop tweens, the look and motion props, the particle trigger
// handlers and the theme sound and loading picture pieces.
void registerPropsTypes();

}  // namespace Assets::MiniScripts::Util
