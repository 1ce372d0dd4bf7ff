#pragma once

// LevelFinishedScreenRC: the result of a race: the result with coins plus the finishing place. A won
// race first shows the place and, for places 1 to 3, the trophy; coin winnings are scaled by the
// trophy's share (a quarter without a trophy). Every race, won or lost, reports the race end.

#include <cstdint>
#include <memory>

#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenWithCoins.hpp"
#include "Assets/Code/Screens/LevelFinish/WinningBoxRc.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/IGamePrefs.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/RaceEventData.hpp"

namespace Assets::Code::Screens::Forwarded {

class LevelFinishedScreenRC : public LevelFinishedScreenWithCoins {
 public:
  engine::Handle<LevelFinish::WinningBoxRc> winningBoxRc;

  void fields(engine::FieldVisitor& v) override;
  std::shared_ptr<LevelFinishedScreenNormal::Init> createScreen(const ResultScreenArgs& args) override;
  class Init;
};

// What the screens part reads of a race result: it is prepared with the race's place and the player's
// preferences.
class ILevelFinishedScreenRC : public virtual ILevelFinishedScreenWithCoins {
 public:
  virtual void prepareForShowingRace(const Models::WorldModel::Level& levelId,
                                     const Models::LevelCompletedRcData& data, const Models::GamePrefs& prefs,
                                     const Assets::Code::Init::RaceEventData& raceEventData) = 0;
};

class LevelFinishedScreenRC::Init : public LevelFinishedScreenWithCoins::Init,
                                    public virtual ILevelFinishedScreenRC {
 public:
  static constexpr float noTrophyShare = 0.25f;

  Init(LevelFinishedScreenRC& backing, const ResultScreenArgs& args);

  virtual void prepareForShowingRace(const Level& levelId, const Models::LevelCompletedRcData& data,
                                     std::shared_ptr<const Assets::Code::Init::IGamePrefs> gamePrefs,
                                     const Assets::Code::Init::RaceEventData& raceEventData,
                                     bool skipTimeAndStarsAnimation);
  // With the game's own preferences where they were given (`usePrefs`), else `prefs` for this call only;
  // then the level is told to `onLevelShown`'s listener.
  void prepareForShowingRace(const Level& levelId, const Models::LevelCompletedRcData& data,
                             const Models::GamePrefs& prefs,
                             const Assets::Code::Init::RaceEventData& raceEventData) override;
  void usePrefs(std::shared_ptr<const Assets::Code::Init::IGamePrefs> prefs) { prefs_ = std::move(prefs); }
  Winnings getRandomWinnings(std::uint32_t finishedTimes, const Configuration::LevelFinishRewards& rewards,
                             const std::vector<std::shared_ptr<Models::CarsSkinModel>>& eligibleCars,
                             const std::function<CurrencyWinnings()>& getCurrencyWinnings) override;

  FutureU showTrophy(float showTrophyTime);
  void textAnimation();
  FutureU hideTrophy();
  const com::quillbeam::WrenLib::Functional::Option<Models::FinishData>& placeFinishedOpt() const {
    return _placeFinishedOpt;
  }

 protected:
  FutureU showTrophyAnimations(float showTrophyTime, bool showTextAtWithMainAnimation);
  // The preferences given to `usePrefs`, or `prefs` borrowed for one call.
  std::shared_ptr<const Assets::Code::Init::IGamePrefs> prefsOr(const Models::GamePrefs& prefs) const;

  const engine::Handle<LevelFinishedScreenRC> backingRc;
  const std::int32_t siblingIndex;
  const float backgroundAlpha;
  com::quillbeam::WrenLib::Functional::Option<Models::FinishData> _placeFinishedOpt;

 private:
  std::shared_ptr<const Assets::Code::Init::IGamePrefs> prefs_;
};

}  // namespace Assets::Code::Screens::Forwarded
