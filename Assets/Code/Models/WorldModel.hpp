#pragma once

// WorldModel: the player's progress in one world and the world's unlock state, for the whole run.
//
// Stored values (world id = the definition's prefix; level key = the normal level's label, or the
// bonus level's "extra-level-{guid}"):
//   "completed|" + world id          int    levels completed, strictly in order
//   "permanent|" + world id          bool   unlocked for good
//   "time|" + world id               date   wall-clock end of a timed unlock (default 2000-01-01)
//   "times|" + level key             uint   starts of the level
//   "best-time|" + level key         float  best won time; -1 when there is none
//   "player-advantage|" + level key  uint   adaptive difficulty (LevelDifficulty)
//   "completed|" + bonus level key   bool   the bonus level was won
//
// A world is playable while it is unlocked for the run (`isUnlocked`: stored permanent unlock,
// always-unlocked worlds, start-up rules) or for a time (`isUnlockedTimed`: a game-clock deadline fed
// by the stored end date and by rewarded-ad unlocks of this run).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Models/LevelDifficulty.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/ScenePath.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Models {

class WorldModel final {
 public:
  // Left: a bonus level; right: a normal level.
  using Level = com::quillbeam::WrenLib::Functional::Either<ExtraLevelId, LevelId>;
  using RxInt = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>>;
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  using SceneName = com::quillbeam::WrenLib::Data::scenes::SceneName;
  using DateTime = com::quillbeam::WrenLib::system::DateTime;
  using Analytics = com::quillbeam::WrenGame::Analytics::WrenAnalytics;

  struct BlockLevelPart final {
    com::quillbeam::WrenLib::Data::scenes::ScenePath scenePath;
    engine::Vector2 offset;  // world units

    // Record equality, text and hash; the offset compares exactly.
    friend bool operator==(const BlockLevelPart& a, const BlockLevelPart& b) {
      return a.scenePath == b.scenePath && a.offset.x == b.offset.x && a.offset.y == b.offset.y;
    }
    std::int32_t hashCode() const;
    friend std::string toString(const BlockLevelPart& p);
    friend std::ostream& operator<<(std::ostream& o, const BlockLevelPart& p) { return o << toString(p); }
  };
  struct BlockLevelData final {
    std::string worldDataScenePath;
    // Compared as one object, by identity.
    com::quillbeam::WrenLib::Collection::ImmutableArray<BlockLevelPart> levelData;
    bool supportsEnemyBikers = false;
    WREN_RECORD(BlockLevelData, worldDataScenePath, levelData, supportsEnemyBikers)
  };

  WorldModel(std::shared_ptr<const IWorldDefinition> binding, std::shared_ptr<Analytics> analytics,
             const CarsSkinModel::Factory& createModel, ModelServices services = {});
  ~WorldModel();
  WorldModel(const WorldModel&) = delete;
  WorldModel& operator=(const WorldModel&) = delete;

  const std::shared_ptr<const IWorldDefinition> binding;
  // One model per car of the world, in the world's order.
  const std::vector<std::shared_ptr<CarsSkinModel>> carsSkinModels;
  // The same without the world's free cars.
  const std::vector<std::shared_ptr<CarsSkinModel>> carsSkinModelsWithoutDefaultCars;
  const std::vector<std::shared_ptr<IOnLevelLoad>> onLoadCallbacks;

  std::string name() const { return binding->prefix(); }
  // "World[{0}]".
  friend std::string toString(const WorldModel& w) { return "World[" + w.name() + "]"; }

  RxBool isUnlocked() const { return _isUnlocked; }
  // The timed deadline has not passed on the game clock (equal counts as unlocked).
  bool isUnlockedTimed() const;
  double tempUnlockTime() const { return tempUnlockTime_; }
  void setTempUnlockTime(double t) { tempUnlockTime_ = t; }
  void unlockTemporary() { _isUnlocked->setValue(true); }
  bool isPermanentlyUnlocked() const { return permanentlyUnlocked->value(); }
  // Stores the world as unlocked for good (which unlocks it for the run) and flushes the store.
  void unlockPermanently();
  // Extends the deadline to at least game time + seconds, for this run only.
  void unlockTimed(double seconds);
  // Raises the stored end date to `date`, then re-derives the deadline.
  void unlockTimed(DateTime date);
  // Turns the wall-clock time left until the stored end date into game-clock time.
  void refreshTimed();

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<std::int32_t>>& levelsCompleted() const {
    return levelsCompleted_;
  }
  RxBool worldIsCompleted() const { return worldIsCompleted_; }
  // The levels up to the first uncompleted one can be played.
  bool canPlayLevel(LevelId levelId) const { return levelsCompleted_->value() >= levelId.value(); }
  RxBool isLevelCompleted(const Level& level);
  PrefValPtr<bool> extraLevelCompleted(const ExtraLevelId& level);
  PrefValPtr<std::uint32_t> getTimesPlayed(const Level& level);
  PrefValPtr<float> getBestTimes(const Level& level);
  std::string getLevelIdPrefKey(const Level& level) const;
  std::string getLevelLabel(LevelNumber number) const { return binding->getLevelLabel(number); }
  // A new reference over the stored advantage at every call.
  LevelDifficulty::AdvantageRef playerAdvantage(const Level& level);

  void levelStarted(const Level& level);
  // Records a normal-mode result: best time, progress, report; then flushes the store so that a
  // result survives the game being closed on the result screen.
  void normalLevelCompleted(const Level& level, const LevelCompletedNormalData& data);
  // Stores the run's time when it was won and beats the record; true when it did.
  bool trySaveNewRecord(const Level& level, const LevelCompletedCommonData& commonData);
  void levelCompleted(const Level& level, const LevelCompletedNormalData& data);
  // What to load for a normal level: its scene, or its blocks in a block-built world.
  com::quillbeam::WrenLib::Functional::Either<SceneName, BlockLevelData> getLevelLoadData(
      LevelId levelId) const;

 private:
  const std::shared_ptr<Analytics> analytics;
  const ModelServices services_;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _isUnlocked;
  double tempUnlockTime_ = 0.0;
  const PrefValPtr<std::int32_t> levelsCompletedPref_;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<std::int32_t>> levelsCompleted_;
  const PrefValPtr<bool> permanentlyUnlocked;
  const PrefValPtr<DateTime> unlockedEndDate;
  RxBool worldIsCompleted_;
  // Kept by level key, so two ids naming the same stored values share one value.
  std::unordered_map<std::string, PrefValPtr<std::uint32_t>> timesPlayed;
  std::unordered_map<std::string, PrefValPtr<float>> bestTimes;
  std::unordered_map<std::string, PrefValPtr<bool>> isCompleted;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

namespace WorldModelExts {
// The sum of the worlds' completed levels, following every one of them.
WorldModel::RxInt totalLevelsCompleted(const std::vector<std::shared_ptr<WorldModel>>& worlds);
}  // namespace WorldModelExts

}  // namespace Assets::Code::Models
