#pragma once

// The edition's feature flags as one-field records, handed to the parts that read them.

#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::GameType {

// The edition may give surprise boxes as daily rewards.
struct DailyCarRewardEnabled final {
  bool value = false;
  WREN_RECORD(DailyCarRewardEnabled, value)
};

// On the game's first run the first race starts at once.
struct UseFirstTimeExperience final {
  bool value = false;
  WREN_RECORD(UseFirstTimeExperience, value)
};

// Next on the level-finished screen opens the map.
struct OpenMapUponPressingNextInLevelFinishedScreen final {
  bool value = false;
  WREN_RECORD(OpenMapUponPressingNextInLevelFinishedScreen, value)
};

// Completing a world's last level unlocks the next world.
struct UnlockNextWorldUponFinishingLastLevelOfCurrentWorld final {
  bool value = false;
  WREN_RECORD(UnlockNextWorldUponFinishingLastLevelOfCurrentWorld, value)
};

}  // namespace Assets::Code::GameType
