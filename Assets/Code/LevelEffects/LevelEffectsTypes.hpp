#pragma once
// Registers the level-effect components (breaking, spawning, opponents, visual effects, press effects,
// slow motion and the developer components) by name for level and screen data.
namespace Assets::Code::LevelEffects {
void registerLevelEffectsTypes();
}
