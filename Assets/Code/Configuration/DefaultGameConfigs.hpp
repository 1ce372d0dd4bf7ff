#pragma once

// The built-in configuration: the only source of the game's tuning values.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"

namespace Assets::Code::Configuration {

class DefaultGameConfigs final {
 public:
  // A new record with the built-in values; a present override replaces its value.
  static std::shared_ptr<const VOXsGameConfig> voxs(
      Option<float> baseCarWinningChanceOverride = {},
      Option<std::vector<std::uint32_t>> guaranteedCarWinningAfterOverride = {});
  // Made once, on first use.
  static const GameConfigCommon& common();
};

}  // namespace Assets::Code::Configuration
