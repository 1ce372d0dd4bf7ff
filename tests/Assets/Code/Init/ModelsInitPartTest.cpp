// The models' start-up: car models once each, world models in order, and the world unlock rules.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Init/ModelsInitPart.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/FrameTimingScope.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
using Assets::Code::Init::ModelsInitPart;
using Assets::Code::Init::UnlockedFeatures;

// Keeps "open name", "iteration" and "close" as they come.
class RecordingTiming final : public com::quillbeam::WrenLib::Components::ITiming {
 public:
  std::vector<std::string> calls;
  // The scope is given this recorder as its timing, so what it opens, counts and closes lands in
  // calls.
  com::quillbeam::WrenLib::Components::FrameTimingScope frameScope(const std::string& name) override {
    return com::quillbeam::WrenLib::Components::FrameTimingScope(name, *this);
  }
  void openScope(const std::string& name) override { calls.push_back("open " + name); }
  void scopeIteration() override { calls.push_back("iteration"); }
  void closeScope() override { calls.push_back("close"); }
};

// The members are public because the table's lambdas reach them through a ModelsInit reference,
// which protected access from the derived test class would not allow.
class ModelsInit : public GameStateFixture {
 public:
  RecordingTiming timing;
  // The part gets this same reference, so a test can set it before start, as a state found at
  // start-up, or afterwards, as a change while playing.
  std::shared_ptr<R::RxRef<bool>> allWorlds = R::RxRef<bool>::a(false);
  // Three worlds of two levels each: a count of 2 completes a world. Their order matters, as the
  // unlock rule opens the one that follows.
  std::vector<std::shared_ptr<TestWorld>> defs = {std::make_shared<TestWorld>("A", 2),
                                                  std::make_shared<TestWorld>("B", 2),
                                                  std::make_shared<TestWorld>("C", 2)};

  // Builds a new part over the fixture's storage, which is not cleared here: a second start within
  // a test finds what the first one stored. World definitions are read from defs at the call, so
  // changes to the list have to come before it.
  std::unique_ptr<ModelsInitPart> start(
      bool unlockNext, F::Option<std::shared_ptr<const Models::ICarDefinition>> promoted = {},
      bool developer = false) {
    UnlockedFeatures features;
    features.unlockedAllWorlds = allWorlds;
    features.unlockNextWorldAfterCompletingAllLevels = unlockNext;
    std::vector<ModelsInitPart::WorldDefinition> worlds(defs.begin(), defs.end());
    return std::make_unique<ModelsInitPart>(
        worlds, analytics, timing, promoted, features,
        Models::CarsSkinModel::createFactory(features.unlockedAllWorldsAndCars, file.storage()),
        std::make_shared<Models::GamePrefs>(file.storage()), services(), developer);
  }
  // Writes the raw key straight to the backing preferences, past the models, the way an earlier
  // session would have left it. Call it before start, so that the part finds the value when it is
  // built.
  void store(const std::string& key, int v) { file.backend().prefs().setInt(key, v); }
};

TEST_F(ModelsInit, WorldUnlockRules) {
  // Row order in time: before, then start, then during, then the checks. The two bool lists go by
  // world, A, B, C, and events has to match exactly, with nothing extra reported.
  struct Row {
    std::string name;
    std::function<void(ModelsInit&)> before;  // stored state and flags at start
    bool unlockNext;
    std::function<void(ModelsInit&, ModelsInitPart&)> during;
    std::vector<bool> unlocked;
    std::vector<bool> permanent;
    std::vector<std::string> events;
  };
  const auto nothing = [](ModelsInit&) {};
  const auto noPlay = [](ModelsInit&, ModelsInitPart&) {};
  const std::vector<Row> rows = {
      {"only the first world is open",
       nothing,
       false,
       noPlay,
       {true, false, false},
       {false, false, false},
       {}},
      {"stored permanent and always-unlocked worlds are open",
       [](ModelsInit& t) {
         // B is open through its stored flag and C through its definition. Only B counts as
         // permanent: always open is a property of the definition, not an unlock that was earned.
         t.store("permanent|B", 1);
         t.defs[2]->always = true;
       },
       false,
       noPlay,
       {true, true, true},
       {false, true, false},
       {}},
      {"everything unlocked at start opens every world and reports nothing",
       [](ModelsInit& t) { t.allWorlds->setValue(true); },
       false,
       noPlay,
       {true, true, true},
       {false, false, false},
       {}},
      {"everything unlocked later reports every world",
       nothing,
       false,
       [](ModelsInit& t, ModelsInitPart&) { t.allWorlds->setValue(true); },
       {true, true, true},
       {false, false, false},
       {"Mission_Unlock A 4 true", "Mission_Unlock B 4 true", "Mission_Unlock C 4 true"}},
      {"a world completed earlier unlocks the next for good at start",
       [](ModelsInit& t) { t.store("completed|A", 2); },
       true,
       noPlay,
       {true, true, false},
       {false, true, false},
       {"Mission_Unlock B 0 true"}},
      {"the next start does not unlock or report again",
       [](ModelsInit& t) {
         // The same completed world as in the row above, but with B's permanent unlock already
         // stored. That flag is what keeps the unlock from being reported a second time.
         t.store("completed|A", 2);
         t.store("permanent|B", 1);
       },
       true,
       noPlay,
       {true, true, false},
       {false, true, false},
       {}},
      {"completing a world while playing unlocks the next once",
       nothing,
       true,
       [](ModelsInit&, ModelsInitPart& p) {
         // One level of two leaves A unfinished and must unlock nothing. The second completes A
         // and opens B; finishing B then opens C. Two events in all show that the first step was
         // silent.
         p.wModels[0]->levelsCompleted()->setValue(1);
         p.wModels[0]->levelsCompleted()->setValue(2);
         p.wModels[1]->levelsCompleted()->setValue(2);
       },
       {true, true, true},
       {false, true, true},
       {"Mission_Unlock B 0 true", "Mission_Unlock C 0 true"}},
      {"with the rule off completing unlocks nothing",
       [](ModelsInit& t) { t.store("completed|A", 2); },
       false,
       noPlay,
       {true, false, false},
       {false, false, false},
       {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // All rows share one fixture, so everything a row can touch is put back first: stored values,
    // recorded events, the all-worlds flag and the definitions. The part of the previous row is
    // local to the loop body and already gone, so it does not react to the flag going back to
    // false.
    file.backend().prefs().deleteAll();
    analytics->events.clear();
    allWorlds->setValue(false);
    for (auto& d : defs) d->always = false;
    r.before(*this);
    // Events are cleared before this call and not after it, because starting can itself report an
    // unlock, as in the row of the world completed earlier.
    auto part = start(r.unlockNext);
    r.during(*this, *part);
    // A fatal check, since the loop below indexes three worlds.
    ASSERT_EQ(part->wModels.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(part->wModels[i]->isUnlocked()->value(), r.unlocked[i]) << "world " << i;
      EXPECT_EQ(part->wModels[i]->isPermanentlyUnlocked(), r.permanent[i]) << "world " << i;
    }
    EXPECT_EQ(analytics->events, r.events);
  }
}

TEST_F(ModelsInit, EveryCarOnceAndTheSameModelInEveryWorld) {
  const auto shared = std::make_shared<TestCar>("shared");
  const auto own = std::make_shared<TestCar>("own");
  // The shared car is named three times, by A, by B and as the promoted car, yet may give only one
  // model.
  defs[0]->carList = {shared, own};
  defs[1]->carList = {shared};
  const F::Option<std::shared_ptr<const Models::ICarDefinition>> promoted(shared);
  auto part = start(false, promoted);
  ASSERT_EQ(part->allCars.models.size(), 2u);
  EXPECT_EQ(part->allCars.models[0]->binding, shared);
  EXPECT_EQ(part->allCars.models[1]->binding, own);
  // Both worlds and the list of all cars must hold the same model. Separate models for one car
  // would each carry their own state.
  EXPECT_EQ(part->wModels[0]->carsSkinModels[0], part->wModels[1]->carsSkinModels[0]);
  EXPECT_EQ(part->wModels[0]->carsSkinModels[0], part->allCars.models[0]);
  // The iterations count the work: two for the distinct cars, three for the worlds, none for the
  // rest. A car built twice would show up here as a third iteration in the first scope.
  EXPECT_EQ(timing.calls, (std::vector<std::string>{"open car models", "iteration", "iteration", "close",
                                                    "open world models", "iteration", "iteration",
                                                    "iteration", "close", "open rest", "close"}));
}

TEST_F(ModelsInit, AnEditionWithoutWorldsIsReportedNotFollowed) {
  defs.clear();
  // The capture has to exist before start, as the error is logged while the part is built.
  engine::LogCapture capture;
  // The rule for unlocking the next world is switched on, so it too has to cope with an empty
  // list.
  auto part = start(true);
  EXPECT_TRUE(part->wModels.empty());
  EXPECT_TRUE(capture.contains(engine::LogKind::Error, "names no worlds"));
}

using com::quillbeam::WrenLib::Components::DebugConsole::DConsole;

// Runs the console command of that group and name.
void run(const std::string& group, const std::string& name) {
  // The first command of that name is run, so a second one registered under the same group and
  // name would not be reached. FAIL leaves only this function; the calling test goes on with its
  // next line.
  for (const auto& c : DConsole::instance().commands().at(group))
    if (c.name == name) return c.run();
  FAIL() << "no command " << group << "/" << name;
}

TEST_F(ModelsInit, DebugPagesOnlyInDeveloperBuilds) {
  // The console is one instance for the whole process, so pages left by other tests are dropped
  // before counting.
  DConsole::resetForTests();
  // The default logger adds its own page at its first use: used first here, it is not counted as a page of
  // the part's.
  com::quillbeam::WrenLib::Logger::Log::d();
  const auto before = DConsole::instance().onShowCount();
  {
    // The inner blocks end each part's life before the next count is taken.
    auto player = start(false);
    EXPECT_EQ(DConsole::instance().onShowCount(), before);
  }
  {
    auto developer = start(false, {}, true);
    EXPECT_EQ(DConsole::instance().onShowCount(), before + 1);
  }
  // The page goes away together with the part that added it, which leaves the count where it
  // began.
  EXPECT_EQ(DConsole::instance().onShowCount(), before);

  defs[0]->carList = {std::make_shared<TestCar>("c")};
  // A player's part adds no page of its own, so the unlock page is registered by hand below, over
  // this part's models.
  auto part = start(false);
  ModelsInitPart::registerUnlockPage(DConsole::instance().registrarFor("Unlock stuff"),
                                     {part->wModels.begin(), part->wModels.end()},
                                     {part->allCars.models.begin(), part->allCars.models.end()});
  run("Unlock stuff", "Unlock next level for B");
  EXPECT_EQ(part->wModels[1]->levelsCompleted()->value(), 1);
  run("Unlock stuff", "Unlock all levels");
  for (const auto& w : part->wModels) EXPECT_TRUE(w->worldIsCompleted()->value());
  run("Unlock stuff", "Unlock next level for B");
  // B went from 0 to 1 by the first command and to 2 by unlocking all levels. With two levels the
  // count must stay at 2.
  EXPECT_EQ(part->wModels[1]->levelsCompleted()->value(), 2);  // not past the last level
  run("Unlock stuff", "Unlock all worlds");
  for (const auto& w : part->wModels) EXPECT_TRUE(w->isPermanentlyUnlocked());
  run("Unlock stuff", "Unlock all cars");
  EXPECT_TRUE(part->allCars.models[0]->isUnlocked->value());

  // The shared parts are unlocked for every car, not only the one in use.
  Assets::Code::Cars::WheelPartBinding wheel;
  wheel._guid = std::vector<std::int32_t>(16, 7);
  Assets::Code::Cars::CarPartModels shared;
  // The part starts out locked for all cars, which the first check below depends on. The binding
  // is passed by address, so wheel is declared before shared and outlives it.
  shared.wheelPartModels.insert(Assets::Code::Cars::WheelPartModel::a(
      Assets::Code::Cars::CarPartBindingWithColor<Assets::Code::Cars::WheelPartBinding>::a(
          &wheel, Assets::Code::Cars::PartOption<const Assets::Code::Cars::ColorData*>()),
      Assets::Code::Cars::PartUnlocksForAllCarsCfg{false}));
  // A page of its own: the one above already has a command of that name, over no shared parts.
  ModelsInitPart::registerUnlockPage(DConsole::instance().registrarFor("Shared"), {}, {}, shared);
  const auto& wheelModel = *shared.wheelPartModels.begin();
  // The check asks for a car that was never named before, so only an unlock that holds for all
  // cars can turn the answer to true.
  EXPECT_FALSE(
      Assets::Code::Cars::CarPartModel<>::isUnlocked("any car", wheelModel->unlockedData()->value()));
  run("Shared", "Unlock shared parts");
  EXPECT_TRUE(Assets::Code::Cars::CarPartModel<>::isUnlocked("any car", wheelModel->unlockedData()->value()));

  Models::DailyRewardsModel daily(analytics, services());
  daily.registerDConsole(DConsole::instance().registrarFor("DailyRewards"));
  run("DailyRewards", "Toggle claimed");
  // A new model starts unclaimed, so one toggle marks the reward as claimed and it is no longer
  // available.
  EXPECT_FALSE(daily.isDailyRewardAvailable());
  run("DailyRewards", "streakLength += 1");
  EXPECT_EQ(daily.streakLength(), 1u);
  run("DailyRewards", "Set last play day yesterday");
  // The expected value is worked out from a second reading of the clock, exactly one day of ticks
  // back. The two agree only because the fixture's clock does not move between the command and the
  // check.
  EXPECT_EQ(daily.lastPlayDayPref()->value(), clock->localNow().addTicks(-DateTime::TicksPerDay));
  // The commands registered above work on models local to this test, so they are removed from the
  // shared console before the test ends.
  DConsole::resetForTests();
}

}  // namespace
}  // namespace game_state_test
