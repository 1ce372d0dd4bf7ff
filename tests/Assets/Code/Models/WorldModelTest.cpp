// The world progress rules: completed levels, playable levels, best times, the reports of results,
// and the run, timed and permanent unlocks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
using Models::LevelCompleteState;
using Models::LevelId;
using Models::WorldModel;

// Every model a test makes shares one world definition of three levels, one car model factory and
// one stored file. Dropping a model and calling make() again therefore shows what was stored and
// what lived only in the model.
class World : public GameStateFixture {
 public:
  std::shared_ptr<TestWorld> def = std::make_shared<TestWorld>("W", 3);
  Models::CarsSkinModel::Factory factory =
      Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false), file.storage());

  // The definition is shared, not copied here, so a test that needs other world settings changes
  // def first and then makes the model.
  std::unique_ptr<WorldModel> make() {
    return std::make_unique<WorldModel>(def, analytics, factory, services());
  }
  static WorldModel::Level level(int i) { return WorldModel::Level::Right(LevelId(i)); }
  // Reports a finished run without starting it, so the count of tries moves only when a test calls
  // levelStarted() itself. The 60.0f is the frame rate that shows up in the events as
  // average_fps=60.
  void finish(WorldModel& w, int i, LevelCompleteState state, float time = 10.0f) {
    auto common = std::make_shared<Models::LevelCompletedCommonData>(
        time, 60.0f, 0.0f, 0.0f, Models::LevelDifficulty(7, w.playerAdvantage(level(i))), false,
        Models::CoinsReward{}, state, file.storage());
    w.normalLevelCompleted(level(i), {common, false});
  }
};

TEST_F(World, ProgressRules) {
  using W = LevelCompleteState;
  // The play functions capture nothing and get the fixture as a parameter, because they need it to
  // call finish(). The completed count also drives the per-level checks in the loop below.
  struct Row {
    std::string name;
    std::function<void(World&, WorldModel&)> play;
    int completed;
    bool worldCompleted;
    std::vector<std::string> events;
  };
  // Both kinds of win begin with this text. Only the first completion has the number of tries
  // appended.
  const std::string won1 = "level_finished level=W Level 1 won=True average_fps=60";
  const std::vector<Row> rows = {
      {"fresh install", [](World&, WorldModel&) {}, 0, false, {}},
      {"first win completes the level and reports the tries",
       [](World& t, WorldModel& w) {
         // Two starts before the win make two tries, so the event ends in
         // tries_until_first_completion=2.
         w.levelStarted(level(0));
         w.levelStarted(level(0));
         t.finish(w, 0, W::FinishedWon);
       },
       1,
       false,
       {won1 + " tries_until_first_completion=2"}},
      {"a second win reports no tries and changes nothing",
       [](World& t, WorldModel& w) {
         // The second start and win add one plain event, and the completed count stays at 1
         // instead of going to 2.
         w.levelStarted(level(0));
         t.finish(w, 0, W::FinishedWon);
         w.levelStarted(level(0));
         t.finish(w, 0, W::FinishedWon);
       },
       1,
       false,
       {won1 + " tries_until_first_completion=1", won1}},
      {"lost and failed runs never complete",
       [](World& t, WorldModel& w) {
         // Each of these runs is still reported, with won=False, so the row expects two events
         // although nothing is completed.
         t.finish(w, 0, W::FinishedLost);
         t.finish(w, 0, W::Failed);
       },
       0,
       false,
       {"level_finished level=W Level 1 won=False average_fps=60",
        "level_finished level=W Level 1 won=False average_fps=60"}},
      {"winning every level in order completes the world",
       [](World& t, WorldModel& w) {
         // The order matters: each win is on the first uncompleted level, so the count goes 1, 2,
         // 3 and reaches the size of the world.
         for (int i = 0; i < 3; ++i) t.finish(w, i, W::FinishedWon);
       },
       3,
       true,
       {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The rows share the fixture, so the stored values and captured events of the row before are
    // cleared first. The model is made only afterwards, so that it starts from the empty store.
    file.kill();
    file.backend().prefs().deleteAll();
    analytics->events.clear();
    auto w = make();
    r.play(*this, *w);
    EXPECT_EQ(w->levelsCompleted()->value(), r.completed);
    EXPECT_EQ(w->worldIsCompleted()->value(), r.worldCompleted);
    // Playable: every level up to the first uncompleted one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w->canPlayLevel(LevelId(i)), i <= r.completed) << "level " << i;
    // With completed = 1, level 0 is completed, level 1 is playable but not completed, and level 2
    // is neither.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(w->isLevelCompleted(level(i))->value(), i < r.completed) << "level " << i;
    // An empty event list means two things. With completed = 0 it is a real expectation that
    // nothing else was reported; with a higher count, as in the last row, it means the events are
    // not compared.
    if (!r.events.empty() || r.completed == 0) {
      EXPECT_EQ(analytics->events, r.events);
    }
    // Holds for the last row too: completing all levels of a world does not unlock that world.
    EXPECT_FALSE(w->isUnlocked()->value());
  }
}

// The first model is gone before the kill, so the second can learn of the win and the 8 second
// time only from storage. The result must have been saved as part of reporting it.
TEST_F(World, ResultsSurviveTheGameBeingKilledOnTheResultScreen) {
  {
    auto w = make();
    finish(*w, 0, LevelCompleteState::FinishedWon, 8.0f);
  }
  file.kill();  // nothing flushed by anyone else
  auto w = make();
  EXPECT_EQ(w->levelsCompleted()->value(), 1);
  EXPECT_EQ(w->getBestTimes(level(0))->value(), 8.0f);
}

TEST_F(World, BestTime) {
  // stored is the best time before the run, with -1 for none. record is the expected answer of
  // trySaveNewRecord(), and after is the best time that must remain.
  struct Row {
    float stored;
    float time;
    LevelCompleteState state;
    bool record;
    float after;
  };
  const std::vector<Row> rows = {
      {-1.0f, 0.0f, LevelCompleteState::FinishedWon, true, 0.0f},     // no record: any won time
      {10.0f, 9.5f, LevelCompleteState::FinishedWon, true, 9.5f},     // strictly faster
      {10.0f, 10.0f, LevelCompleteState::FinishedWon, false, 10.0f},  // equal is no record
      {10.0f, 12.0f, LevelCompleteState::FinishedWon, false, 10.0f},
      {-1.0f, 5.0f, LevelCompleteState::FinishedLost, false, -1.0f},
      {-1.0f, 5.0f, LevelCompleteState::Failed, false, -1.0f},
  };
  auto w = make();
  for (const auto& r : rows) {
    // One model serves all rows, so the best time is set anew here and no row depends on the
    // result of the one before.
    w->getBestTimes(level(0))->setValue(r.stored);
    Models::LevelCompletedCommonData run(r.time, 60, 0, 0,
                                         Models::LevelDifficulty(0, w->playerAdvantage(level(0))), false, {},
                                         r.state, file.storage());
    // A run must be won and strictly faster. A time of 9.5 against 10 is stored, 10 against 10 is
    // not, and a lost run of 5 leaves even an empty record at -1.
    EXPECT_EQ(w->trySaveNewRecord(level(0), run), r.record) << r.stored << " vs " << r.time;
    EXPECT_EQ(w->getBestTimes(level(0))->value(), r.after);
  }
}

TEST_F(World, UnlocksForTheRunForATimeAndForGood) {
  // The clock starts past zero because a deadline equal to the current time still counts as
  // unlocked. At 0 seconds the default deadline of 0.0 would pass for a running unlock.
  gameClock->seconds = 0.5;
  {
    auto w = make();
    // The default end date (year 2000) gives no timed unlock.
    EXPECT_FALSE(w->isUnlockedTimed());
    EXPECT_EQ(w->tempUnlockTime(), 0.0);
    gameClock->seconds = 10;
    // The length is added to the game time of the call: 10 + 120 gives a deadline of 130. The
    // later call gives only 20 + 30 = 50, which is earlier, so 130 stays.
    w->unlockTimed(120.0);
    gameClock->seconds = 20;
    w->unlockTimed(30.0);  // only extends
    EXPECT_EQ(w->tempUnlockTime(), 130.0);
    gameClock->seconds = 130;
    EXPECT_TRUE(w->isUnlockedTimed());  // equal counts
    gameClock->seconds = 130.5;
    EXPECT_FALSE(w->isUnlockedTimed());

    // A wall-clock end two hours ahead becomes two hours of game time from now.
    const DateTime inTwoHours = clock->localNow().addTicks(2 * DateTime::TicksPerHour);
    // The deadline is kept in game seconds, so the two hours are added to the current 130.5,
    // giving 7330.5. The end date itself is what carries over to the next run, where game time
    // starts again.
    w->unlockTimed(inTwoHours);
    EXPECT_DOUBLE_EQ(w->tempUnlockTime(), 130.5 + 7200);
    // An earlier date stores nothing but still re-derives the deadline.
    w->unlockTimed(clock->localNow());
    EXPECT_EQ(w->getTimesPlayed(level(0))->value(), 0u);
    EXPECT_FALSE(w->isUnlocked()->value());
    // The number of saves is taken just before the call, so the check below proves that
    // unlockPermanently() saves by itself and does not wait for a later save.
    const int savesBefore = file.backend().saves;
    w->unlockPermanently();
    EXPECT_TRUE(w->isUnlocked()->value());
    EXPECT_GT(file.backend().saves, savesBefore);
  }
  file.restart();
  // An hour later in the next run: an hour of the timed unlock is left, and the world is open.
  clock->set(DateTime(2026, 3, 10, 13, 0, 0));
  // Game time starts from zero in a new run, so the old deadline of 7330.5 would mean nothing. It
  // is worked out again from the stored end date and the wall clock: one hour left gives 0 + 3600.
  // Both clocks are set before the model is made.
  gameClock->seconds = 0;
  auto w = make();
  EXPECT_TRUE(w->isUnlocked()->value());
  EXPECT_DOUBLE_EQ(w->tempUnlockTime(), 3600);
}

TEST_F(World, AlwaysUnlockedWorldsAndCarModels) {
  const auto a = std::make_shared<TestCar>("a");
  const auto b = std::make_shared<TestCar>("b");
  def->always = true;
  def->carList = {a, b};
  // The first car of the list counts as a default car. Of a and b only b is left in the list
  // without default cars, hence the sizes 2 and 1 below.
  def->freeCars = 1;
  auto w = make();
  // The same factory is passed to both worlds. That is what lets them end up with the same model
  // object for car b, which the comparison below checks.
  auto other = std::make_unique<WorldModel>(
      std::make_shared<TestWorld>("V", 2, std::vector<TestWorld::Car>{b}), analytics, factory, services());
  EXPECT_TRUE(w->isUnlocked()->value());
  EXPECT_FALSE(other->isUnlocked()->value());
  ASSERT_EQ(w->carsSkinModels.size(), 2u);
  ASSERT_EQ(w->carsSkinModelsWithoutDefaultCars.size(), 1u);
  // One model per car definition, whichever world lists it.
  EXPECT_EQ(w->carsSkinModelsWithoutDefaultCars[0], other->carsSkinModels[0]);
  EXPECT_EQ(toString(*w), "World[W]");
  // Both models are moved into the list, so w and other are null from here on and must not be used
  // again.
  auto total = Models::WorldModelExts::totalLevelsCompleted(
      {std::shared_ptr<WorldModel>(std::move(w)), std::shared_ptr<WorldModel>(std::move(other))});
  EXPECT_EQ(total->value(), 0);
}

TEST_F(World, TotalLevelsCompletedFollowsEveryWorld) {
  auto w1 = std::shared_ptr<WorldModel>(make());
  auto w2 = std::make_shared<WorldModel>(std::make_shared<TestWorld>("V", 2), analytics, factory, services());
  // The total is made before the counts are set, so reading 3 at the end shows that it follows
  // later changes (2 + 1) and is not a sum taken once.
  auto total = Models::WorldModelExts::totalLevelsCompleted({w1, w2});
  w1->levelsCompleted()->setValue(2);
  w2->levelsCompleted()->setValue(1);
  EXPECT_EQ(total->value(), 3);
}

// Each call gives its own reference holding the value stored at that moment. Writing 3 through the
// second reaches storage, so a new call reads 3, while the first keeps the 0 it was made with.
// Code that needs the current value must ask again and not hold on to an old reference.
TEST_F(World, PlayerAdvantageIsReadAnewAtEveryCall) {
  auto w = make();
  auto first = w->playerAdvantage(level(1));
  auto second = w->playerAdvantage(level(1));
  second->setValue({3});
  EXPECT_EQ(w->playerAdvantage(level(1))->value().value, 3u);
  EXPECT_EQ(first->value().value, 0u);
  // Level ids count from zero but the names in the keys count from one, so LevelId(1) is stored
  // under "W Level 2".
  EXPECT_TRUE(file.stored("player-advantage|W Level 2") == engine::PrefValue(std::int32_t{3}));
}

TEST_F(World, BonusLevelsShareStoredValuesByGuidAlone) {
  const auto guid = com::quillbeam::WrenLib::system::Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
  const Models::ExtraLevelId a(WorldModel::SceneName("Bonus"), F::F::some(std::string("Fast")), LevelId(1),
                               F::F::none_, guid);
  const Models::ExtraLevelId b(WorldModel::SceneName("Renamed"), F::F::none_, LevelId(1), F::F::none_, guid);
  // Equality looks at more than the guid, so two ids can be unequal and still share their stored
  // values. Comparing ids does not tell whether they have the same progress.
  EXPECT_FALSE(a == b);
  auto w = make();
  w->levelStarted(WorldModel::Level::Left(a));
  w->levelStarted(WorldModel::Level::Left(b));
  // One start through each id adds up to 2, because both ids lead to the same key.
  EXPECT_EQ(w->getTimesPlayed(WorldModel::Level::Left(a))->value(), 2u);
  EXPECT_EQ(w->getLevelIdPrefKey(WorldModel::Level::Left(b)),
            "extra-level-00112233-4455-6677-8899-aabbccddeeff");
  // Built by hand because finish() takes an index and can only name normal levels, the Right side;
  // bonus levels are the Left side.
  auto common = std::make_shared<Models::LevelCompletedCommonData>(
      3.0f, 60.0f, 0.0f, 0.0f, Models::LevelDifficulty(7, w->playerAdvantage(WorldModel::Level::Left(a))),
      false, Models::CoinsReward{}, LevelCompleteState::FinishedWon, file.storage());
  w->normalLevelCompleted(WorldModel::Level::Left(a), {common, false});
  EXPECT_TRUE(w->isLevelCompleted(WorldModel::Level::Left(b))->value());
  // A bonus win is kept under its own key and does not add to the count of normal levels, so it
  // opens no further level.
  EXPECT_EQ(w->levelsCompleted()->value(), 0);
}

TEST_F(World, LevelLoadData) {
  auto w = make();
  // Without a block layout the answer is the Left side, the scene to load. The empty default makes
  // the comparison fail if the answer was a Right.
  EXPECT_EQ(
      w->getLevelLoadData(LevelId(1)).leftValue().map([](const auto& s) { return s.name; }).getOrElse(""),
      "W Level 2");

  Models::BlockLevelLayout layout;
  layout.worldDataScenePath = "Scenes/W Data";
  // One level made of two blocks. LevelId(0) is thus the only level of the layout, and LevelId(1)
  // exists in the world of three levels but not here.
  layout.levels = {{{com::quillbeam::WrenLib::Data::scenes::ScenePath("Blocks/a"), {0, 0}},
                    {com::quillbeam::WrenLib::Data::scenes::ScenePath("Blocks/b"), {40, -2}}}};
  layout.supportsEnemyBikers = true;
  def->blocks = F::F::some(layout);
  // A second model is made because the layout was put into the definition after the first one was
  // built.
  auto blocks = make();
  const auto data = blocks->getLevelLoadData(LevelId(0));
  ASSERT_TRUE(data.isRight());
  const auto& d = data.unsafeGetRight();
  EXPECT_EQ(d.worldDataScenePath, "Scenes/W Data");
  ASSERT_EQ(d.levelData.size(), 2u);
  EXPECT_EQ(d.levelData[1].scenePath.path, "Blocks/b");
  EXPECT_EQ(d.levelData[1].offset.x, 40.0f);
  EXPECT_TRUE(d.supportsEnemyBikers);

  // A level the layout does not have loads its scene, with an error, instead of reading past the layout.
  engine::LogCapture capture;
  EXPECT_TRUE(blocks->getLevelLoadData(LevelId(1)).isLeft());
  EXPECT_TRUE(capture.contains(engine::LogKind::Error, "not in its block layout"));
}

TEST_F(World, BadStoredValuesFallBackWithAWarningNamingTheKey) {
  // Both values are written before the model is made, so it meets them as left over from an
  // earlier run. A negative count falls back to 0, and a time that is not a number falls back to
  // -1, no record.
  file.backend().prefs().setInt("completed|W", -4);
  file.backend().prefs().setFloat("best-time|W Level 1", std::numeric_limits<float>::quiet_NaN());
  engine::LogCapture capture;
  auto w = make();
  EXPECT_EQ(w->levelsCompleted()->value(), 0);
  EXPECT_TRUE(capture.contains(engine::LogKind::Warning, "'completed|W'"));
  EXPECT_EQ(w->getBestTimes(level(0))->value(), -1.0f);
  EXPECT_TRUE(capture.contains(engine::LogKind::Warning, "'best-time|W Level 1'"));
  // A time that was unreadable is beaten by the next win.
  finish(*w, 0, LevelCompleteState::FinishedWon, 30.0f);
  // The fallback of -1 behaves like a world never played, so even a slow 30 seconds becomes the
  // record.
  EXPECT_EQ(w->getBestTimes(level(0))->value(), 30.0f);
}

TEST_F(World, AWorldWhoseLevelCountShrankStaysCompleted) {
  // Five completed levels in a world that now has three: the check must accept a count above the
  // number of levels, not only an equal one.
  file.backend().prefs().setInt("completed|W", 5);
  EXPECT_TRUE(make()->worldIsCompleted()->value());
}

}  // namespace
}  // namespace game_state_test
