#pragma once
// The constants this build generates: the game's flavour. (A promotion's resource path is the edition's.)

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::LevelEffects {

enum class GameFlavor : std::uint8_t { VOXs = 0 };

struct VOXsGeneratedBuildInfo {
  static constexpr GameFlavor flavor = GameFlavor::VOXs;
};

}  // namespace Assets::Code::LevelEffects
