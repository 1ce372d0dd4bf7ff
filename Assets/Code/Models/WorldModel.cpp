/*
 * Keeps one world's progress and unlock state on top of the preferences store, and works out what
 * to load for a level. A run passes through levelStarted, which counts the try, and then
 * normalLevelCompleted, which stores a best time, reports the finish and moves progress on a first
 * win. Normal levels share a single completed count, while each extra level has its own flag.
 * Timed unlocks are stored as a wall-clock date but tested against a deadline on the game clock.
 */
#include "Assets/Code/Models/WorldModel.hpp"

#include <fmt/format.h>

#include <cmath>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_LevelEvent.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscriptionExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Models {

namespace F = com::quillbeam::WrenLib::Functional;
namespace L = com::quillbeam::WrenLib::Logger;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace sys = com::quillbeam::WrenLib::system;

namespace {

// Keeps the order of the world's cars, which withoutFree relies on to drop the free ones from the
// front.
std::vector<std::shared_ptr<CarsSkinModel>> carModels(const IWorldDefinition& binding,
                                                      const CarsSkinModel::Factory& createModel) {
  std::vector<std::shared_ptr<CarsSkinModel>> out;
  for (const auto& car : binding.cars()) out.push_back(createModel(car));
  return out;
}

std::vector<std::shared_ptr<CarsSkinModel>> withoutFree(
    const std::vector<std::shared_ptr<CarsSkinModel>>& all, std::int32_t unlockedCarCount) {
  const auto skip = static_cast<std::size_t>(std::max(unlockedCarCount, 0));
  // Guards the iterator step below, which must not pass the end. With 5 cars and 2 free the last 3
  // remain; with 2 cars and 3 free the list is empty. A negative free count is taken as 0.
  if (skip >= all.size()) return {};
  return {all.begin() + static_cast<std::ptrdiff_t>(skip), all.end()};
}

PrefValPtr<std::int32_t> makeCompleted(const Storage& storage, const std::string& key) {
  auto v = storage->integer(key, 0);
  StoredValues::clampNegative(*v, key);
  return v;
}

// The stored advantage as a PlayerAdvantage, read and written one to one.
class AdvantageRef final : public R::Ref<LevelDifficulty::PlayerAdvantage> {
 public:
  explicit AdvantageRef(PrefValPtr<std::uint32_t> stored) : stored_(std::move(stored)) {}
  LevelDifficulty::PlayerAdvantage value() const override { return {stored_->value()}; }
  void setValue(LevelDifficulty::PlayerAdvantage v) override { stored_->setValue(v.value); }

 private:
  const PrefValPtr<std::uint32_t> stored_;
};

}  // namespace

// Equal parts must give equal hashes, so fold in only fields that equality compares.
std::int32_t WorldModel::BlockLevelPart::hashCode() const {
  const auto h = [](float f) { return F::defaultHash(f); };
  return F::hashCombine397(F::hashCombine397(scenePath.hashCode(), h(offset.x)), h(offset.y));
}

std::string toString(const WorldModel::BlockLevelPart& p) {
  return "BlockLevelPart(scenePath: " + toString(p.scenePath) + ", offset: " + engine::toString(p.offset) +
         ")";
}

// Members initialise in declaration order, whatever the order written here, so binding and
// services_ must be declared above the fields that read them.
WorldModel::WorldModel(std::shared_ptr<const IWorldDefinition> binding_,
                       std::shared_ptr<Analytics> analytics_, const CarsSkinModel::Factory& createModel,
                       ModelServices services)
    : binding(std::move(binding_)),
      carsSkinModels(carModels(*binding, createModel)),
      carsSkinModelsWithoutDefaultCars(withoutFree(carsSkinModels, binding->unlockedCarCount())),
      onLoadCallbacks(binding->onLevelLoadComponents()),
      analytics(std::move(analytics_)),
      services_(std::move(services)),
      _isUnlocked(R::RxRef<bool>::a(false)),
      levelsCompletedPref_(makeCompleted(services_.storage, "completed|" + binding->prefix())),
      levelsCompleted_(levelsCompletedPref_),
      permanentlyUnlocked(services_.storage->boolean("permanent|" + binding->prefix(), false)),
      unlockedEndDate(services_.storage->dateTime("time|" + binding->prefix(), DateTime(2000, 1, 1))) {
  // Read once and captured by value. A world with no levels counts as completed from the start,
  // since 0 >= 0.
  const std::int32_t levels = binding->numberOfLevels();
  // "At least": a world whose level count shrank in an update stays completed.
  worldIsCompleted_ =
      R::RxValOps::map(levelsCompletedPref_, [levels](std::int32_t n) { return n >= levels; });
  permanentlyUnlocked->subscribe(tracker, [this](const bool& permanent) {
    if (permanent) unlockTemporary();
  });
  if (binding->alwaysUnlocked()) unlockTemporary();
  // Carries an end date saved in an earlier run over to this run's game clock.
  refreshTimed();
}

WorldModel::~WorldModel() {
  // Ends the subscription whose callback captures this; the stored flag is shared and may outlive
  // the model.
  tracker.Dispose();
}

bool WorldModel::isUnlockedTimed() const {
  return tempUnlockTime_ >= services_.gameClock->secondsSinceStartup();
}

void WorldModel::unlockPermanently() {
  // The change reaches the constructor's subscription, which calls unlockTemporary.
  permanentlyUnlocked->setValue(true);
  permanentlyUnlocked->save();
}

void WorldModel::unlockTimed(double seconds) {
  // Keeps the later deadline, so unlocks overlap and do not add up: 60 seconds granted at 100
  // gives 160, and 30 more granted at 110 would end at 140, so 160 stays. A negative duration
  // cannot shorten an unlock. This deadline is not stored; the date overload stores its end.
  tempUnlockTime_ = std::max(tempUnlockTime_, services_.gameClock->secondsSinceStartup() + seconds);
}

void WorldModel::unlockTimed(DateTime date) {
  // The stored date only moves forward here; an earlier date leaves it as it is.
  if (unlockedEndDate->value() < date) unlockedEndDate->setValue(date);
  refreshTimed();
}

void WorldModel::refreshTimed() {
  // Compared with local time, so end dates must be local too. With one hour left and the game
  // clock at 100 seconds, the deadline becomes 3700. A past date, such as the default of 2000,
  // gives a negative duration.
  const auto left = unlockedEndDate->value().ticks() - services_.clock->localNow().ticks();
  unlockTimed(static_cast<double>(left) / static_cast<double>(DateTime::TicksPerSecond));
}

// A normal level's key is its label, built from the 1-based number: index 4 uses the label of
// level 5. Changing a label therefore detaches the level's stored counts, times and advantage.
// Extra level keys share the same maps, so they must differ from the labels.
std::string WorldModel::getLevelIdPrefKey(const Level& level) const {
  return level.fold([](const ExtraLevelId& e) { return e.prefKey(); },
                    [this](const LevelId& id) { return getLevelLabel(LevelNumber(id)); });
}

PrefValPtr<bool> WorldModel::extraLevelCompleted(const ExtraLevelId& level) {
  // A reference into the map, so filling an empty entry also caches it for later calls.
  auto& v = isCompleted[level.prefKey()];
  if (!v) v = services_.storage->boolean("completed|" + level.prefKey(), false);
  return v;
}

WorldModel::RxBool WorldModel::isLevelCompleted(const Level& level) {
  if (level.isLeft()) return extraLevelCompleted(level.unsafeGetLeft());
  const std::int32_t index = level.unsafeGetRight().value();
  // With a count of 3, indexes 0, 1 and 2 are completed and index 3 is not.
  return R::RxValOps::map(levelsCompletedPref_, [index](std::int32_t n) { return index < n; });
}

PrefValPtr<std::uint32_t> WorldModel::getTimesPlayed(const Level& level) {
  const std::string key = getLevelIdPrefKey(level);
  auto& v = timesPlayed[key];
  if (!v) v = services_.storage->uinteger("times|" + key, 0);
  return v;
}

PrefValPtr<float> WorldModel::getBestTimes(const Level& level) {
  const std::string key = getLevelIdPrefKey(level);
  auto& v = bestTimes[key];
  if (!v) {
    // -1 stands for no time yet. The check below runs only when the entry is first made, and it
    // also catches infinities.
    v = services_.storage->flt("best-time|" + key, -1.0f);
    // A time that is not a number would never be beaten again.
    if (!std::isfinite(v->value())) {
      L::ILogExts::warn(*L::Log::d(),
                        fmt::format("Stored value of '{0}' is not a time; using -1.", "best-time|" + key));
      v->setValue(-1.0f);
    }
  }
  return v;
}

LevelDifficulty::AdvantageRef WorldModel::playerAdvantage(const Level& level) {
  return std::make_shared<AdvantageRef>(
      services_.storage->uinteger(fmt::format("player-advantage|{0}", getLevelIdPrefKey(level)), 0));
}

void WorldModel::levelStarted(const Level& level) {
  auto times = getTimesPlayed(level);
  times->setValue(engine::saturatingAdd(times->value(), 1u));
}

void WorldModel::normalLevelCompleted(const Level& level, const LevelCompletedNormalData& data) {
  // Stores the record first, then progress; levelCompleted works out the first win itself.
  trySaveNewRecord(level, *data.commonData);
  levelCompleted(level, data);
  levelsCompletedPref_->save();
}

bool WorldModel::trySaveNewRecord(const Level& level, const LevelCompletedCommonData& commonData) {
  if (commonData.state != LevelCompleteState::FinishedWon) return false;
  auto best = getBestTimes(level);
  // Any negative value counts as no record, so the first win is stored. An equal time is not a new
  // record.
  if (best->value() < 0 || commonData.time < best->value()) {
    best->setValue(commonData.time);
    return true;
  }
  return false;
}

void WorldModel::levelCompleted(const Level& level, const LevelCompletedNormalData& data) {
  const auto& common = *data.commonData;
  const bool won = common.state == LevelCompleteState::FinishedWon;
  // Must be read before the completed state is written below, or no win would count as the first.
  const bool firstWin = won && !isLevelCompleted(level)->value();
  // The number of tries goes along only with a first win. It includes the winning run if
  // levelStarted was called for it, so a win on the third try reports 3.
  analytics->report(Init::AE_LevelFinished(
      getLevelIdPrefKey(level), won, common.averageFPS,
      firstWin ? F::Option<std::uint32_t>(getTimesPlayed(level)->value()) : F::Option<std::uint32_t>()));
  if (!firstWin) return;
  level.voidFold(
      [this](const ExtraLevelId& e) { extraLevelCompleted(e)->setValue(true); },
      [this](const LevelId& id) { levelsCompletedPref_->setValue(engine::saturatingAdd(id.value(), 1)); });
}

F::Either<WorldModel::SceneName, WorldModel::BlockLevelData> WorldModel::getLevelLoadData(
    LevelId levelId) const {
  using Result = F::Either<SceneName, BlockLevelData>;
  const auto layout = binding->levelsFromBlocks();
  const std::int32_t i = levelId.value();
  if (layout.isSome()) {
    const auto& l = layout.unsafeGetValue();
    // A world of 10 block levels accepts indexes 0 to 9. Index 10 logs an error and falls through
    // to the scene named by the label of level 11.
    if (i >= 0 && static_cast<std::size_t>(i) < l.levels.size()) {
      std::vector<BlockLevelPart> parts;
      for (const auto& block : l.levels[static_cast<std::size_t>(i)])
        parts.push_back({block.scenePath, block.offset});
      return Result::Right(BlockLevelData{
          l.worldDataScenePath,
          com::quillbeam::WrenLib::Collection::ImmutableArray<BlockLevelPart>(std::move(parts)),
          l.supportsEnemyBikers});
    }
    L::ILogExts::error(*L::Log::d(),
                       fmt::format("Level {0} of world {1} is not in its block layout of {2} levels; loading "
                                   "the level's scene instead.",
                                   i, name(), l.levels.size()));
  }
  return Result::Left(SceneName(getLevelLabel(LevelNumber(levelId))));
}

namespace WorldModelExts {

WorldModel::RxInt totalLevelsCompleted(const std::vector<std::shared_ptr<WorldModel>>& worlds) {
  std::vector<std::shared_ptr<R::IRxRef<std::int32_t>>> sources;
  for (const auto& w : worlds) sources.push_back(w->levelsCompleted());
  // Adds everything up again on each change, so no running total can drift. It captures the refs
  // by value, which keeps them alive after the worlds list is gone.
  auto sum = [sources] {
    std::int32_t total = 0;
    for (const auto& s : sources) total = engine::saturatingAdd(total, s->value());
    return total;
  };
  // The first sum is passed in directly, so the sources are subscribed without emitting. Counts of
  // 3 and 5 start at 8, and a change of 3 to 4 sets 9.
  return R::RxVal<std::int32_t>::a(sum(), [sources, sum](const R::RxVal<std::int32_t>::SetValue& set) {
    R::ISubscriptionExts::Handles handles;
    for (const auto& s : sources)
      handles.push_back(s->subscribeWithoutEmit(F::NoOpDisposableTracker::instance(),
                                                [set, sum](const std::int32_t&) { set(sum()); }));
    return std::shared_ptr<R::ISubscription>(R::ISubscriptionExts::joinSubscriptions(std::move(handles)));
  });
}

}  // namespace WorldModelExts

}  // namespace Assets::Code::Models
