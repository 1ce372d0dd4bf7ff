#pragma once

// LevelCompletedCommonData: what every level run produces when it ends. Building it records the
// finish: a finished run (won or lost) counts in "finished-times", a won run lowers the level's
// player advantage, a lost or failed one raises it. A run builds exactly one. It has no equality of
// its own: the result records that wrap it compare it by identity.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Models/LevelCompleteState.hpp"
#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code::Models {

// The coins a level gives (editor data of the level).
struct CoinsRewardOptions final {
  bool _addCoinsForDistance = true;    // the distance driven earns coins
  std::uint32_t _additionalCoins = 0;  // fixed extra coins of the level

  bool addCoinsForDistance() const { return _addCoinsForDistance; }
  std::uint32_t additionalCoins() const { return _additionalCoins; }
  WREN_RECORD(CoinsRewardOptions, _addCoinsForDistance, _additionalCoins)
};

struct CoinsReward final {
  CoinsRewardOptions options;
  // Coins picked up during the run; none when the level does not reward collected coins.
  com::quillbeam::WrenLib::Functional::Option<std::uint32_t> coinsCollectedInLevelOpt;
  WREN_RECORD(CoinsReward, options, coinsCollectedInLevelOpt)
};

class LevelCompletedCommonData final {
 public:
  LevelCompletedCommonData(float time, float averageFPS, float distance, float maxSpeed,
                           LevelDifficulty levelDifficulty, bool giveCoinsOnLevelLost,
                           CoinsReward coinsReward, LevelCompleteState state,
                           const Storage& storage = StoredValues::player());
  LevelCompletedCommonData(const LevelCompletedCommonData&) = delete;
  LevelCompletedCommonData& operator=(const LevelCompletedCommonData&) = delete;

  const float time;        // level play time, seconds
  const float averageFPS;  // frames rendered / real seconds since the run started
  const float distance;    // distance driven, world units
  const float maxSpeed;    // the car's highest speed
  const bool giveCoinsOnLevelLost;
  // Finished runs since installation, over all levels.
  const PrefValPtr<std::uint32_t> finishedTimes;
  const CoinsReward coinsReward;
  const LevelCompleteState state;

  friend std::string toString(const LevelCompletedCommonData& d);
  friend std::ostream& operator<<(std::ostream& o, const LevelCompletedCommonData& d) {
    return o << toString(d);
  }
};

}  // namespace Assets::Code::Models
