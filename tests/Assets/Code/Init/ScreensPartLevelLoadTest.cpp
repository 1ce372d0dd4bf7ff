// Level loading through the screens part: counts, the load state, gravity, the loading cover and its
// progress over frames, the flush, the reports, the level start with the run's parameters, refused and
// failed loads, bonus and block-built levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "tests/Assets/Code/Init/ScreensPartFixture.hpp"

namespace screens_part_test {
namespace {

using LoadState = Init::ScreensInitPart::LoadState;
using Models::LevelId;

// Counts a world's on-load callback. The first test sees 1 after the accepted click, 2 after the
// refused one and 3 once the level runs.
class CountingOnLoad final : public Models::IOnLevelLoad {
 public:
  int runs = 0;
  void run() override { ++runs; }
};

class LevelLoad : public ScreensPartTest {
 public:
  std::shared_ptr<CountingOnLoad> onLoad = std::make_shared<CountingOnLoad>();
  std::shared_ptr<Assets::Code::WorldCommonParams> params =
      std::make_shared<Assets::Code::WorldCommonParams>();

  LevelLoad() {
    // The base constructor has already made worldA from defA, so this callback takes effect only
    // in tests that call remakeWorldA().
    defA->onLoad = {onLoad};
    params->_gravity = -9.5f;
  }
  // Rebuilt after the definition changes, so the model reads its callbacks.
  void remakeWorldA() {
    // The new model must be selected as well, or clicks would go to the old one, and it needs its
    // own unlock. Call this before args(), which copies the worldA pointer into the part's list of
    // worlds.
    worldA = std::make_shared<Models::WorldModel>(defA, analytics, carFactory, services());
    worldA->unlockTemporary();
    selectedWorld->setValue(worldA);
  }
  // Replaces the part's world data and car parts with fixed values, so a test can look for exactly
  // these in the run's parameters.
  Init::ScreensInitPartArgs args() {
    auto a = makeArgs();
    a.worldData = [this](const Models::WorldModel& w) {
      Init::WorldLevelData d;
      d.worldName = "World " + w.name();
      d.commonParams = params;
      return d;
    };
    a.currentCarParts = [](const Models::CarsSkinModel&) { return std::vector<std::string>{"part-1"}; };
    return a;
  }
  std::shared_ptr<FakeLevelSelect> showLevelSelect() {
    // Asking for the value makes the part build the screen, and that fills the levelSelects entry
    // returned below. Needs a built part.
    auto ls = part->screens().seasonLevelSelectEither.unsafeGetRight()->strict()->value();
    push(std::make_shared<E::ScreenEventChangeToScreen>(ls));
    return levelSelects[selectedWorld->value()->name()];
  }
  void click(const SP::LevelChoice& level) {
    // The push comes after the frame, so the checks that follow a click see what the part did at
    // once, before any loading frame.
    h.frame();
    // The selected world's screen must exist already: without an earlier showLevelSelect() the map
    // would give a null pointer here.
    levelSelects[selectedWorld->value()->name()]->start->push(level);
  }
  std::uint32_t times(const SP::LevelChoice& level) {
    return selectedWorld->value()->getTimesPlayed(level)->value();
  }
  bool reported(const std::string& e) const {
    // Compares the whole event text, so the level label has to match exactly, not only the event
    // name.
    return std::find(analytics->events.begin(), analytics->events.end(), e) != analytics->events.end();
  }
  // Frames until the run shows (at most n).
  void runFrames(int n = 10) {
    // Stops early once the run shows, but running out of frames is no failure here; callers check
    // the load state or the number of runs themselves.
    for (int i = 0; i < n && part->loadState() != LoadState::PLAYING; ++i) h.frame();
  }
};

TEST_F(LevelLoad, FromTheClickToTheRunningLevel) {
  remakeWorldA();
  // One completed level opens the second one, LevelId(1). In a fresh world only LevelId(0) can be
  // started.
  worldA->levelsCompleted()->setValue(1);
  build(args());
  selectedCar->setValue(F::Option<SP::CarPtr>(worldA->carsSkinModels.front()));
  showLevelSelect();
  // Setting up saves as well, so the test compares against this count instead of a fixed number.
  const int savesBefore = file.backend().saves;

  click(SP::LevelChoice::Right(LevelId(1)));
  // Accepted in the calling frame.
  EXPECT_EQ(part->loadState(), LoadState::LOADING);
  EXPECT_EQ(prefs->normalModeRacesSinceInstallation(), 1);
  EXPECT_EQ(times(SP::LevelChoice::Right(LevelId(1))), 1u);
  EXPECT_EQ(engine::Physics2D::gravity().y, -9.5f);
  EXPECT_EQ(cover->calls, std::vector<std::string>{"started bar tips"});
  EXPECT_EQ(cover->progress, std::vector<float>{0.0f});
  // Exactly one flush belongs to the accepted request, and it happens before the first loading
  // frame.
  EXPECT_EQ(file.backend().saves, savesBefore + 1);
  EXPECT_TRUE(reported("level_started level=A Level 2"));
  EXPECT_EQ(onLoad->runs, 1);
  // The switch started as true, so the part has turned it off by now.
  EXPECT_FALSE(cmc->value());  // no gamepad cursor under the cover
  // Back presses wait while the level loads.
  part->sc().userClickedBack();
  EXPECT_EQ(shown(), "Level Select");

  // A second request while loading is refused, yet counted.
  h.log_.clear();
  click(SP::LevelChoice::Right(LevelId(0)));
  EXPECT_TRUE(logged(engine::LogKind::Log, "Load level called in wrong state: LOADING"));
  // The refused click raises the race count from 1 to 2 and gives LevelId(0) its first play,
  // although that level never loads.
  EXPECT_EQ(prefs->normalModeRacesSinceInstallation(), 2);
  EXPECT_EQ(times(SP::LevelChoice::Right(LevelId(0))), 1u);
  EXPECT_EQ(onLoad->runs, 2);
  // Still the one "started" entry: a refused request must not restart the cover.
  EXPECT_EQ(cover->calls.size(), 1u);

  runFrames();
  ASSERT_EQ(part->loadState(), LoadState::PLAYING);
  // Progress went from 0 to done over frames, then the cover was finished.
  ASSERT_GE(cover->progress.size(), 3u);
  // Equal neighbours pass, so a frame without progress is allowed; a step backwards is not.
  EXPECT_TRUE(std::is_sorted(cover->progress.begin(), cover->progress.end()));
  EXPECT_EQ(cover->progress.back(), 1.0f);
  EXPECT_EQ(cover->calls, (std::vector<std::string>{"started bar tips", "finished"}));
  EXPECT_EQ(h.eng().scenes().activeScene()->name(), "A Level 2");
  EXPECT_EQ(onLoad->runs, 3);
  // The log uses the id, counted from 0, while the scene and the label for the same level say "A
  // Level 2".
  EXPECT_TRUE(logged(engine::LogKind::Log, "Level 1 loaded in "));

  // The run is shown with the request's parameters.
  ASSERT_EQ(play->runs.size(), 1u);
  EXPECT_TRUE(play->sceneObject().get()->activeSelf());
  // Compares pointers: the active screen is the very run that the fake play screen created.
  EXPECT_EQ(part->sc().active()->value(), play->runs[0]);
  EXPECT_EQ(stack(), "[Play, Level Select, Start]");
  const Init::LevelInitParams& p = play->runs[0]->params;
  EXPECT_EQ(p.toPlay.label, "A Level 2");
  EXPECT_EQ(p.toPlay.world, Assets::Code::WorldId("A"));
  EXPECT_EQ(p.worldParams, params);
  EXPECT_EQ(p.backgroundScale, backgroundScale);
  EXPECT_EQ(p.eventStream, events);
  EXPECT_FALSE(p.toPlay.firstTimeExperience);
  EXPECT_EQ(p.toPlay.car, car1);
  EXPECT_EQ(p.toPlay.carParts, std::vector<std::string>{"part-1"});
  EXPECT_EQ(p.toPlay.level, SP::LevelChoice::Right(LevelId(1)));
  // Only world A is unlocked; B is still locked by the fixture.
  EXPECT_EQ(p.levelInitParams.worldsUnlocked, 1);
  // The one completed level is LevelId(0), not the LevelId(1) being started.
  EXPECT_FALSE(p.toPlay.finishedBefore);
  EXPECT_EQ(p.levelInitParams.loading, cover);
  // World A has no block layout in this test, so there is no block data to pass on.
  EXPECT_TRUE(p.levelInitParams.blockLevelLoadDataOpt.isNone());
  // The cursor is for menus only: off under the cover, back on when it goes.
  EXPECT_TRUE(cmc->value());

  // A screen other than the run returns the load state to the menu.
  push(E::ScreenEventHomeClicked::instance());
  EXPECT_EQ(part->loadState(), LoadState::MENU);
}

TEST_F(LevelLoad, LockedLevelClickIsIgnoredAndNoCarMeansNoCarData) {
  build(args());
  showLevelSelect();
  click(SP::LevelChoice::Right(LevelId(2)));
  EXPECT_EQ(part->loadState(), LoadState::MENU);
  // A click on a locked level is dropped before counting, unlike a click refused during a load,
  // which does count.
  EXPECT_EQ(prefs->normalModeRacesSinceInstallation(), 0);

  // No car has been selected, yet the load goes ahead; the run just gets a null car.
  click(SP::LevelChoice::Right(LevelId(0)));
  runFrames();
  ASSERT_EQ(play->runs.size(), 1u);
  EXPECT_EQ(play->runs[0]->params.toPlay.car, nullptr);
}

// The run's car physics: the chosen car's own where it has one, else the world's (also with no car chosen).
TEST_F(LevelLoad, TheCarPhysicsIsTheCarsOwnElseTheWorlds) {
  auto physics = [](const char* name) {
    return std::make_shared<engine::Template>(name, name, nlohmann::json{{"name", name}});
  };
  // The handles and the expected values below use the raw pointers, so these owners stay in scope
  // for the whole loop.
  const auto own = physics("own"), worlds = physics("world");
  struct Row {
    const char* what;
    bool carChosen, carHasOwn, worldHasOne;
    engine::Template* expected;
  };
  // The "no car" row leaves the override available on purpose: with no car chosen it must not be
  // used, and the world's physics wins.
  const Row rows[] = {
      {"car with its own", true, true, true, own.get()},
      {"car without", true, false, true, worlds.get()},
      {"no car", false, true, true, worlds.get()},
      {"neither", true, false, false, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto a = args();
    a.worldData = [&](const Models::WorldModel& w) {
      // Starts from the default data and changes only the car physics. The test world has none of
      // its own, so "neither" ends with null.
      Init::WorldLevelData d = Init::worldLevelDataOf(w);
      if (r.worldHasOne) d.carPhysics = engine::Handle<engine::Template>(worlds.get());
      return d;
    };
    a.carPrefabOverride = [&](const Models::CarsSkinModel&) {
      return r.carHasOwn ? engine::Handle<engine::Template>(own.get()) : engine::Handle<engine::Template>();
    };
    build(a);
    // The selection outlives a row, so a row without a car has to clear it explicitly.
    selectedCar->setValue(r.carChosen ? F::Option<SP::CarPtr>(worldA->carsSkinModels.front())
                                      : F::Option<SP::CarPtr>());
    // Null until the first play screen has been built. In later rows it may still be the screen of
    // the row before, whose runs must not count towards the one expected below.
    if (play) play->runs.clear();
    showLevelSelect();
    click(SP::LevelChoice::Right(LevelId(0)));
    runFrames();
    ASSERT_EQ(play->runs.size(), 1u);
    EXPECT_EQ(play->runs.back()->params.levelInitParams.carPrefab.get(), r.expected);
  }
}

// A world definition's own car physics is what its levels are loaded with by default.
TEST(WorldLevelData, CarriesTheWorldsCarPhysics) {
  using Assets::Code::WorldBinding;
  // The loader is shared by the whole process, so it is kept here and put back at the end for
  // other tests.
  auto saved = WorldBinding::carsGroupLoader();
  // Must be replaced before the model is created, so that the world gets this one car and no car
  // group has to be loaded.
  WorldBinding::carsGroupLoader() = [](const std::string&) {
    return std::vector<std::shared_ptr<const Models::ICarDefinition>>{
        std::make_shared<game_state_test::TestCar>("car")};
  };
  wren_test::HeadlessEngine h{wren_test::HeadlessOptions().withScene("Main")};
  auto jeep = std::make_shared<engine::Template>("Jeep", "jeep", nlohmann::json{{"name", "Jeep"}});
  for (const bool withPhysics : {true, false}) {
    SCOPED_TRACE(withPhysics);
    auto& w = h.eng().createObject("World").addComponent<WorldBinding>();
    w._prefix = "W";
    if (withPhysics) w._carPhysics = engine::Handle<engine::Template>(jeep.get());
    // Built from an empty owner and the address of w, the pointer does not own the component and
    // never deletes it. The engine does, so h has to outlive the model.
    Models::WorldModel model(std::shared_ptr<const Models::IWorldDefinition>(std::shared_ptr<void>(), &w),
                             nullptr, Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false)));
    EXPECT_EQ(Init::worldLevelDataOf(model).carPhysics.get(), withPhysics ? jeep.get() : nullptr);
  }
  WorldBinding::carsGroupLoader() = saved;
}

// A definition that is not a world binding is read through its neutral defaults: its id for a name, and
// no HUD, hit points, race place or shared settings of its own; a binding gives all of its own.
TEST(WorldLevelData, BareDefinitionGivesTheDefaultsABindingItsOwn) {
  // A plain definition, not a WorldBinding, so each value checked below comes from a default.
  const auto bare = std::make_shared<game_state_test::TestWorld>("Bare");
  Models::WorldModel bareModel(bare, nullptr, Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false)));
  const auto d = Init::worldLevelDataOf(bareModel);
  EXPECT_EQ(d.worldName, "Bare");
  EXPECT_EQ(d.playUI.get(), nullptr);
  EXPECT_TRUE(d.playerHp.isNone());
  EXPECT_TRUE(d.finishPlace.isNone());
  EXPECT_EQ(d.commonParams, nullptr);
  EXPECT_EQ(bare->notificationTexts().title, "New world unlocked!");

  using Assets::Code::WorldBinding;
  auto saved = WorldBinding::carsGroupLoader();
  WorldBinding::carsGroupLoader() = [](const std::string&) {
    return std::vector<std::shared_ptr<const Models::ICarDefinition>>{
        std::make_shared<game_state_test::TestCar>("car")};
  };
  wren_test::HeadlessEngine h{wren_test::HeadlessOptions().withScene("Main")};
  auto& w = h.eng().createObject("World").addComponent<WorldBinding>();
  w._prefix = "W";
  w._worldName = "Sunny Hills";
  // The flag and the value are separate fields, and both are needed for the optional hit points to
  // count as given.
  w._playerHp._isSome = true;
  w._playerHp._value._hp = 3;
  w._commonParams._gravity = -9;
  auto hud = std::make_shared<engine::Template>("Hud", "hud", nlohmann::json{{"name", "Hud"}});
  w._playUIPrefab = engine::Handle<engine::Object>(hud.get());
  // Non-owning again: the component belongs to the engine object, not to this pointer.
  const std::shared_ptr<const Models::IWorldDefinition> definition(std::shared_ptr<void>(), &w);
  Models::WorldModel model(definition, nullptr,
                           Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false)));
  const auto own = Init::worldLevelDataOf(model);
  EXPECT_EQ(own.worldName, "Sunny Hills");
  EXPECT_EQ(own.playUI.get(), hud.get());
  ASSERT_TRUE(own.playerHp.isSome());
  EXPECT_EQ(own.playerHp.get()._hp, 3u);
  // Asserted and not just expected, because the next check reads through the pointer.
  ASSERT_NE(own.commonParams, nullptr);
  EXPECT_EQ(own.commonParams->_gravity, -9);
  WorldBinding::carsGroupLoader() = saved;
}

TEST_F(LevelLoad, BonusLevelIsNamedByItsKey) {
  // The scene name and the preference key are different things: the scene decides what is loaded,
  // the key what the label, the report and the log show.
  const Models::ExtraLevelId extra(com::quillbeam::WrenLib::Data::scenes::SceneName("A Bonus"), {},
                                   LevelId(0), {}, com::quillbeam::WrenLib::system::Guid());
  // The fixture registers only the numbered scenes, so the bonus scene is added here.
  registerLevelScene("A Bonus");
  build(args());
  showLevelSelect();
  click(SP::LevelChoice::Left(extra));
  runFrames();
  ASSERT_EQ(play->runs.size(), 1u);
  EXPECT_EQ(play->runs[0]->params.toPlay.label, extra.prefKey());
  EXPECT_TRUE(reported("level_started level=" + extra.prefKey()));
  EXPECT_EQ(times(SP::LevelChoice::Left(extra)), 1u);
  EXPECT_TRUE(logged(engine::LogKind::Log, "Level " + extra.prefKey() + " loaded in "));
  EXPECT_EQ(h.eng().scenes().activeScene()->name(), "A Bonus");
}

TEST_F(LevelLoad, BlockLevelLoadsEachBlockOnceThenTheWorldData) {
  Models::BlockLevelLayout layout;
  layout.worldDataScenePath = "Worlds/A Data.stage";
  using Block = Models::BlockLevelLayout::Block;
  using com::quillbeam::WrenLib::Data::scenes::ScenePath;
  // One level of three blocks, with One used twice. Two is named without ".stage" although its
  // scene is registered with it, so the load also has to resolve a bare path.
  layout.levels = {{Block{ScenePath("Blocks/One.stage"), {0, 0}}, Block{ScenePath("Blocks/Two"), {10, 0}},
                    Block{ScenePath("Blocks/One.stage"), {20, 0}}}};
  defA->blocks = F::Option<Models::BlockLevelLayout>(layout);
  // The layout changed after the model was made, so the model is made again before the part is
  // built.
  remakeWorldA();
  int oneBuilt = 0;
  h.eng().scenes().registerScene("Blocks/One.stage", [&](engine::Scene&) { ++oneBuilt; });
  h.eng().scenes().registerScene("Blocks/Two.stage", [](engine::Scene&) {});
  // Only the world data scene holds a Level object, so the level is announced when this last scene
  // starts and not by a block.
  h.eng().scenes().registerScene("Worlds/A Data.stage", [](engine::Scene& s) {
    s.createObject("Level").addComponent<Assets::Code::Level>();
  });
  build(args());
  showLevelSelect();
  click(SP::LevelChoice::Right(LevelId(0)));
  // Several scenes load one after another, so this allows more frames than the default of 10.
  runFrames(20);
  ASSERT_EQ(part->loadState(), LoadState::PLAYING);
  // The scene is loaded once for its two places in the layout.
  EXPECT_EQ(oneBuilt, 1);
  EXPECT_EQ(h.eng().scenes().activeScene()->name(), "A Data");
  // Blocks fill the first half of the bar, the world data scene the second.
  const auto& pr = cover->progress;
  EXPECT_TRUE(std::is_sorted(pr.begin(), pr.end()));
  // The halfway value must appear as such. 0.5 is exact in a float, so comparing with == is
  // reliable.
  EXPECT_NE(std::find(pr.begin(), pr.end(), 0.5f), pr.end());
  EXPECT_EQ(pr.back(), 1.0f);
  ASSERT_EQ(play->runs.size(), 1u);
  EXPECT_TRUE(play->runs[0]->params.levelInitParams.blockLevelLoadDataOpt.isSome());
}

// Drops everything up to the last slash and then only the last extension, so "a/b.stage.json"
// keeps "b.stage". A bare name comes back unchanged.
TEST_F(LevelLoad, SceneNamesFromBlockPaths) {
  using P = Init::ScreensInitPart;
  EXPECT_EQ(P::scenePathToName("Assets/Levels/Meadow/Block 3.stage"), "Block 3");
  EXPECT_EQ(P::scenePathToName("Block 3"), "Block 3");
  EXPECT_EQ(P::scenePathToName("Levels/Blocks/Beach Start Block.json"), "Beach Start Block");
  EXPECT_EQ(P::scenePathToName("a/b.stage.json"), "b.stage");
}

TEST_F(LevelLoad, MissingSceneReturnsToTheMenu) {
  build(args());
  showLevelSelect();
  // No scene is registered under "B Level 9".
  worldB->unlockTemporary();
  selectedWorld->setValue(worldB);
  // Fetched again after the world has changed, so that the level select screen of world B is the
  // one shown.
  auto ls = part->screens().seasonLevelSelectEither.unsafeGetRight()->strict()->value();
  push(std::make_shared<E::ScreenEventChangeToScreen>(ls));
  // Selected and loaded directly, because a click on a level this far ahead would be ignored as
  // locked. LevelId(8) stands for "B Level 9".
  part->setSelectedLevel(SP::LevelChoice::Right(LevelId(8)));
  part->loadSelectedLevelNormal(false, "Level Select", false);
  // The request is accepted first; the missing scene shows only in the frames after it.
  EXPECT_EQ(part->loadState(), LoadState::LOADING);
  h.frames(3);
  EXPECT_EQ(part->loadState(), LoadState::MENU);
  // A failed load finishes the cover too, or it would stay over the menu.
  EXPECT_EQ(cover->calls, (std::vector<std::string>{"started bar tips", "finished"}));
  EXPECT_TRUE(logged(engine::LogKind::Error, "Level B Level 9 could not be loaded"));
  // The menu works again: the next level loads.
  part->setSelectedLevel(SP::LevelChoice::Right(LevelId(0)));
  part->loadSelectedLevelNormal(false, "Level Select", false);
  runFrames();
  EXPECT_EQ(part->loadState(), LoadState::PLAYING);
}

TEST_F(LevelLoad, ARunThatCannotStartReturnsToTheMenu) {
  build(args());
  showLevelSelect();
  // Forces the play screen to be built now, because play is null until then and the failure has to
  // be set before the click.
  part->screens().play->strict();
  play->failRuns = true;
  click(SP::LevelChoice::Right(LevelId(0)));
  // A fixed number of frames, since this load never reaches PLAYING.
  h.frames(5);
  EXPECT_EQ(part->loadState(), LoadState::MENU);
  EXPECT_TRUE(logged(engine::LogKind::Error, "Level run could not start for A Level 1"));
  EXPECT_EQ(shown(), "Level Select");
  // Back presses work again.
  part->sc().userClickedBack();
  EXPECT_EQ(shown(), "Start");
}

TEST_F(LevelLoad, RestartGoesBackToLevelSelectAndKeepsTheFirstTimeFlag) {
  build(args());
  showLevelSelect();
  click(SP::LevelChoice::Right(LevelId(0)));
  runFrames();
  // The true is the first-time flag. It must reach the second run, although the first was started
  // by an ordinary click.
  push(std::make_shared<E::ScreenEventRestartClicked>(true, "Play"));
  // No frame has run since the push, so the second run does not exist yet and the first has
  // already left the stack.
  EXPECT_EQ(stack(), "[Level Select, Start]");
  runFrames();
  ASSERT_EQ(play->runs.size(), 2u);
  EXPECT_TRUE(play->runs[1]->params.toPlay.firstTimeExperience);
  EXPECT_EQ(play->runs[1]->params.toPlay.label, "A Level 1");
  // A restart counts as another play of the level.
  EXPECT_EQ(times(SP::LevelChoice::Right(LevelId(0))), 2u);
}

TEST_F(LevelLoad, FirstTimeExperienceStartsLevelOneWithTheFirstCar) {
  auto a = args();
  a.flags.useFirstTimeExperience = true;
  build(std::move(a));
  h.frame();
  // Pushed after a frame, as push() does for events. With the flag set, this click loads a level
  // at once instead of opening a selection screen.
  start->play->push(Unit{});
  EXPECT_EQ(part->loadState(), LoadState::LOADING);
  runFrames();
  ASSERT_EQ(play->runs.size(), 1u);
  // No level select in between, so Back from the run would lead to the start screen.
  EXPECT_EQ(stack(), "[Play, Start]");
  const auto& p = play->runs[0]->params;
  EXPECT_TRUE(p.toPlay.firstTimeExperience);
  EXPECT_EQ(p.toPlay.label, "A Level 1");
  // No car was selected in this test; the run gets the first car of the world.
  EXPECT_EQ(p.toPlay.car, car1);
}

TEST_F(LevelLoad, RecordsAreValues) {
  Init::NormalLevelInitParams a;
  a.worldsUnlocked = 2;
  Init::NormalLevelInitParams b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(hashCode(a), hashCode(b));
  b.worldsUnlocked = 3;
  EXPECT_NE(a, b);
  const std::string text = toString(a);
  // rfind with position 0 can match only at the start, so this is a prefix check that leaves the
  // remaining fields open.
  EXPECT_EQ(text.rfind("NormalLevelInitParams(blockLevelLoadDataOpt: None, ", 0), 0u) << text;
  Init::LevelInitParams p;
  // A default record has an empty world id, hence nothing between "world: " and the comma.
  EXPECT_EQ(toString(p).rfind("LevelInitParams(toPlay: LevelToPlay(world: , ", 0), 0u) << toString(p);
}

}  // namespace
}  // namespace screens_part_test
