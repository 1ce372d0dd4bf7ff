#pragma once
// The constants this build generates: the game's flavour and the promotion resource (none here).

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace Assets::Code::LevelEffects {

enum class GameFlavor : std::uint8_t { VOXs = 0 };

struct VOXsGeneratedBuildInfo {
  static constexpr GameFlavor flavor = GameFlavor::VOXs;
  static com::quillbeam::WrenLib::Functional::Option<std::string> ggPromotionResourcePath() { return {}; }
};

}  // namespace Assets::Code::LevelEffects
