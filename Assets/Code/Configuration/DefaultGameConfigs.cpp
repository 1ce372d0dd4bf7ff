/*
 * Supplies the built-in tuning values and computes the price of unlocking a car early. The main
 * configuration is built afresh on each call, with optional overrides merged in, while the common
 * one is a single shared instance.
 */
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"

#include <cmath>
#include <limits>

namespace Assets::Code::Configuration {

std::int32_t NewCarUnlockingModelCfg::carUnlockPrice(Duration timeLeft) const {
  const auto from = carUnlockPriceRange.from();
  const auto to = carUnlockPriceRange.to();
  // Also keeps the division below from having a zero divisor.
  if (carUnlockCooldown.millis() <= 0) return from;
  const double ratio =
      static_cast<double>(timeLeft.millis()) / static_cast<double>(carUnlockCooldown.millis());
  // The difference is taken in double so that it cannot overflow. With a range of 1000 to 2000 and
  // a quarter of the cooldown left, the price is 1000 + 250 = 1250.
  const double price = static_cast<double>(from) + std::trunc(ratio * (static_cast<double>(to) - from));
  // A price past the int range is cut to it rather than converted out of range.
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::fmin(std::fmax(price, lo), hi));
}

std::shared_ptr<const VOXsGameConfig> DefaultGameConfigs::voxs(
    Option<float> baseCarWinningChanceOverride,
    Option<std::vector<std::uint32_t>> guaranteedCarWinningAfterOverride) {
  // Both ends are equal, so the price stays 1500 however much time is left.
  const NewCarUnlockingModelCfg carUnlocks{Duration(6 * 60 * 60 * 1000), Range(1500, 1500)};
  // The values are positional and must follow the field order of the records.
  auto data = std::make_shared<VOXsGameCfgData>(VOXsGameCfgData{
      CarSelectCfg{4, 860, 660, 1.05f, 0.7f, 0.7f, true, carUnlocks},
      GeneralGameSettingsKids{90.0f},
      CoinsSettings{{500, 1000}, 5000, {100}, {ScreensEnum::CarSelect}},
      LevelFinishRewards{
          baseCarWinningChanceOverride.getOrElse(0.01f),
          guaranteedCarWinningAfterOverride.getOrElse(std::vector<std::uint32_t>{3, 10, 20, 35}), 0.1f,
          FRange(-0.15f, 0.1f)},
      Option<CarCustomizationCfg>(CarCustomizationCfg{{false}, {0.0f, 0}, {100}, true}),
  });
  return std::make_shared<const VOXsGameConfig>(std::move(data));
}

const GameConfigCommon& DefaultGameConfigs::common() {
  static const GameConfigCommon config{60, true, {}};
  return config;
}

}  // namespace Assets::Code::Configuration
