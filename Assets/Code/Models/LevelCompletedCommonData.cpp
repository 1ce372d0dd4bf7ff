/*
 * Records a run's effects on stored progress while the result object is being built, then gives
 * the result as text. The constructor writes to the store, so building a second result for one run
 * would count its finish and shift its difficulty twice.
 */
#include "Assets/Code/Models/LevelCompletedCommonData.hpp"

#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Models {

LevelCompletedCommonData::LevelCompletedCommonData(float time, float averageFPS, float distance,
                                                   float maxSpeed, LevelDifficulty levelDifficulty,
                                                   bool giveCoinsOnLevelLost, CoinsReward coinsReward,
                                                   LevelCompleteState state, const Storage& storage)
    : time(time),
      averageFPS(averageFPS),
      distance(distance),
      maxSpeed(maxSpeed),
      giveCoinsOnLevelLost(giveCoinsOnLevelLost),
      finishedTimes(storage->uinteger("finished-times", 0)),
      coinsReward(std::move(coinsReward)),
      state(state) {
  // FinishedLost passes this test but not the next one: such a run adds to the count and still
  // raises the advantage.
  if (LevelCompleteStateExts::isFinished(state))
    finishedTimes->setValue(engine::saturatingAdd(finishedTimes->value(), 1u));
  // The difficulty is passed by value, but its copy shares the same advantage ref, so the change
  // reaches the level's stored value.
  if (LevelCompleteStateExts::isWon(state))
    levelDifficulty.decreasePlayerAdvantage();
  else
    levelDifficulty.increasePlayerAdvantage();
}

std::string toString(const LevelCompletedCommonData& d) {
  namespace F = com::quillbeam::WrenLib::Functional;
  return "LevelCompletedCommonData(time: " + F::text(d.time) + ", averageFPS: " + F::text(d.averageFPS) +
         ", distance: " + F::text(d.distance) + ", maxSpeed: " + F::text(d.maxSpeed) +
         ", giveCoinsOnLevelLost: " + F::text(d.giveCoinsOnLevelLost) +
         ", finishedTimes: " + F::text(d.finishedTimes->value()) +
         ", coinsReward: " + toString(d.coinsReward) + ", state: " + toString(d.state) + ")";
}

}  // namespace Assets::Code::Models
