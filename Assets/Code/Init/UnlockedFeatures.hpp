#pragma once

// What start-up has decided to unlock for the whole run, as the models' start-up reads it.

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

namespace Assets::Code::Init {

struct UnlockedFeatures final {
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;

  // Every world is open for the run.
  RxBool unlockedAllWorlds = com::quillbeam::WrenLib::Reactive::RxVal<bool>::a(false);
  // Every world and every car is open for the run.
  RxBool unlockedAllWorldsAndCars = com::quillbeam::WrenLib::Reactive::RxVal<bool>::a(false);
  // Completing a world's levels unlocks the next world for good.
  bool unlockNextWorldAfterCompletingAllLevels = false;
  // The edition unlocks a world each week.
  bool weeklyWorldUnlock = false;
  // Links out of the game open without the parental gate. Off: players are young children, so every
  // link goes through the gate.
  bool showExternalLinks = false;
};

}  // namespace Assets::Code::Init
