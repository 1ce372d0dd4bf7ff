// Results of a run through the screens part: which preparation the world's result screen gets for each
// finished event, what the world model records, which ads are asked for and where the player goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Models/LevelCompletedCommonData.hpp"
#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedEpisode.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedTumbleLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedVoxLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "tests/Assets/Code/Init/ScreensPartFixture.hpp"

namespace screens_part_test {
namespace {

using LoadState = Init::ScreensInitPart::LoadState;
using Models::LevelCompleteState;
using Models::LevelId;

// Helpers to bring the part into a running level and to build the data that a finished level
// reports. Level indexes count from zero, so LevelId(0) is the level reported as "Level 1".
class Results : public ScreensPartTest {
 public:
  // Play, world select, level select of the world, level `index`, until the run shows.
  void startRun(const SP::WorldPtr& world, int index) {
    h.frame();
    start->play->push(Unit{});
    // The world is selected directly, without a click in world select, so no car select enters the
    // history. That is why the expected stacks go from Level Select straight to World Select. It
    // must happen before the level select is read on the next line.
    selectedWorld->setValue(world);
    auto ls = part->screens().seasonLevelSelectEither.unsafeGetRight()->strict()->value();
    push(std::make_shared<E::ScreenEventChangeToScreen>(ls));
    // Separates the screen change from the level choice, so that the two do not fall into the same
    // frame.
    h.frame();
    levelSelects[world->name()]->start->push(SP::LevelChoice::Right(LevelId(index)));
    // Loading takes some frames. The limit of 10 keeps a load that does not finish from hanging
    // the test; the assertion after the loop then reports it. A failed ASSERT in a helper leaves
    // just the helper, so the calling test still runs on.
    for (int i = 0; i < 10 && part->loadState() != LoadState::PLAYING; ++i) h.frame();
    ASSERT_EQ(part->loadState(), LoadState::PLAYING);
  }
  // Builds the result that the other kinds wrap. For a won level the time becomes the best time,
  // so 12.0f gives 12; after a lost first try the best time stays at -1.
  Models::LevelCompletedVoxData vox(const SP::WorldPtr& world, int index, LevelCompleteState state,
                                    float time) {
    auto common = std::make_shared<Models::LevelCompletedCommonData>(
        time, 60.0f, 0.0f, 0.0f,
        Models::LevelDifficulty(7, world->playerAdvantage(SP::LevelChoice::Right(LevelId(index)))), false,
        Models::CoinsReward{}, state, file.storage());
    return Models::LevelCompletedVoxData{{common, false}, {}};
  }
  // The race data contains the plain data and the brand data contains the race data. One run can
  // thus be sent as any of these events, and a screen that cannot show the richer kind can still
  // be given the plain part.
  static Models::LevelCompletedRcData rc(Models::LevelCompletedVoxData v) {
    return {std::move(v), {1, true}};
  }
  static Models::LevelCompletedTumbleData tumble(Models::LevelCompletedVoxData v) {
    return {rc(std::move(v)), 0, false};
  }
  float bestTime(const SP::WorldPtr& world, int index) {
    return world->getBestTimes(SP::LevelChoice::Right(LevelId(index)))->value();
  }
  std::vector<std::string> levelFinishedReports() const {
    std::vector<std::string> out;
    // rfind with start position 0 matches only at the beginning of the text, so this is a prefix
    // test. Screen views and other reports are left out and the order is kept.
    for (const auto& e : analytics->events)
      if (e.rfind("level_finished", 0) == 0) out.push_back(e);
    return out;
  }
};

// Runs one level per row and ends it with the row's event. Which preparation the result screen
// gets depends on both the event and the kind of screen: race data on a race screen is prepared as
// a race, but on a plain screen as a normal result.
TEST_F(Results, RecordsAndNavigationOfEachFinishedEvent) {
  using Make = std::function<E::ScreenEventPtr(Results&, const Models::LevelCompletedVoxData&)>;
  // The rows hold functions that make events, not events, because the run data reads the world and
  // the worlds are made anew for each row.
  const Make voxEvent = [](Results&, const auto& d) {
    return std::make_shared<E::ScreenEventFinishedVoxLevel>(d);
  };
  const Make rcEvent = [](Results&, const auto& d) {
    return std::make_shared<E::ScreenEventFinishedRcLevel>(rc(d));
  };
  const Make tumbleEvent = [](Results&, const auto& d) {
    return std::make_shared<E::ScreenEventFinishedTumbleLevel>(tumble(d));
  };
  const Make episodeEvent = [](Results&, const auto& d) {
    return std::make_shared<E::ScreenEventFinishedEpisode>(d);
  };
  const std::string toResult = "[Level Finished, Level Select, World Select, Start]";
  struct Row {
    std::string name;
    FinishedKind screen;
    Make event;
    LevelCompleteState state;
    bool worldB;  // the locked world, its timed unlock run out during the run
    int level;
    std::vector<std::string> prepared;
    // A count, not an index: winning index 0 gives 1. The lost episode at index 2 starts with 2
    // completed levels and stays at 2.
    int completedAfter;
    float bestTimeAfter;
    std::vector<std::string> reports;
    std::vector<std::string> ads;
    std::string stackAfter;
    std::vector<std::string> dialogs;
  };
  // A first win carries the number of tries; the reports of the lost rows end after the frame
  // rate.
  const std::string won1 =
      "level_finished level=A Level 1 won=True average_fps=60 tries_until_first_completion=1";
  // Ads in these rows follow the event and the level. Plain, race and brand results ask for none
  // here, an episode at index 0 asks for an interstitial, and one at index 2 for the fallback
  // reward, named by world and level number: "World A_3".
  const std::vector<Row> rows = {
      {"won, plain result screen",
       FinishedKind::Normal,
       voxEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"normal"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"won, result screen with coins",
       FinishedKind::WithCoins,
       voxEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"coins"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"won, base result screen",
       FinishedKind::Base,
       voxEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"base"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"lost: recorded, not completed",
       FinishedKind::Normal,
       voxEvent,
       LevelCompleteState::FinishedLost,
       false,
       0,
       {"normal"},
       0,
       -1.0f,
       {"level_finished level=A Level 1 won=False average_fps=60"},
       {},
       toResult,
       {}},
      {"race result on a race screen",
       FinishedKind::RC,
       rcEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"race World A|0|No car selected"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"race result on a plain screen falls back",
       FinishedKind::Normal,
       rcEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"normal"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"brand result on a brand screen",
       FinishedKind::Tumble,
       tumbleEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"tumble 0"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"brand result on a coins screen falls back",
       FinishedKind::WithCoins,
       tumbleEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"coins"},
       1,
       12.0f,
       {won1},
       {},
       toResult,
       {}},
      {"episode outside the season edition: interstitial, then as a normal result",
       FinishedKind::Normal,
       episodeEvent,
       LevelCompleteState::FinishedWon,
       false,
       0,
       {"normal"},
       1,
       12.0f,
       {won1},
       {"interstitial Result_Screen"},
       toResult,
       {}},
      {"episode 3 with the fallback reward available",
       FinishedKind::Normal,
       episodeEvent,
       LevelCompleteState::FinishedLost,
       false,
       2,
       {"normal"},
       2,
       -1.0f,
       {"level_finished level=A Level 3 won=False average_fps=60"},
       {"rewarded Fallback_Reward World A_3"},
       toResult,
       {}},
      {"the world's time ran out: recorded, world unlock and time's up",
       FinishedKind::Normal,
       voxEvent,
       LevelCompleteState::FinishedWon,
       true,
       0,
       {"normal"},
       1,
       12.0f,
       {"level_finished level=B Level 1 won=True average_fps=60 tries_until_first_completion=1"},
       {},
       "[World Unlock, World Select, Start]",
       {"Time's up! [Close]"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    part.reset();
    Assets::Code::Level::resetForTests();
    // Set before the build, so that the fake result screen is of the row's kind whenever the part
    // creates it.
    finishedKind = row.screen;
    finishedCalls.clear();
    ads->calls.clear();
    // The fallback reward is available in every row, so the first episode row shows that
    // availability alone does not bring the rewarded ad.
    ads->available = {{"Fallback_Reward", true}};
    dialogs->shown.clear();
    // A fresh store and fresh worlds: no progress, world B locked.
    file.backend().prefs().deleteAll();
    worldA = std::make_shared<Models::WorldModel>(std::make_shared<game_state_test::TestWorld>("A", 3),
                                                  analytics, carFactory, services());
    worldB = std::make_shared<Models::WorldModel>(std::make_shared<game_state_test::TestWorld>("B", 3),
                                                  analytics, carFactory, services());
    worldA->unlockTemporary();
    // The levels before the one to be played count as completed: index 2 starts with 2 completed,
    // index 0 with none.
    worldA->levelsCompleted()->setValue(row.level);
    selectedWorld->setValue(worldA);
    auto a = makeArgs();
    a.wModels = {worldA, worldB};
    // Supplies the display name that turns up in the expected race preparation and in the name of
    // the rewarded ad.
    a.worldData = [](const Models::WorldModel& w) {
      Init::WorldLevelData d;
      d.worldName = "World " + w.name();
      return d;
    };
    build(std::move(a));
    const SP::WorldPtr world = row.worldB ? worldB : worldA;
    // The row before left the clock at 100, so an unlock of 30 covers the start of the run and is
    // long over when the clock jumps to 1000.
    if (row.worldB) worldB->unlockTimed(30.0);  // open when the run starts...
    startRun(world, row.level);
    if (row.worldB) gameClock->seconds = 1000;  // ...and no more when it ends
    // Entering the level is reported too; from here on the list holds what the finished event
    // causes.
    analytics->events.clear();

    push(row.event(*this, vox(world, row.level, row.state, 12.0f)));
    EXPECT_EQ(finishedCalls, row.prepared);
    // Also holds for the world whose time ran out: the win is recorded and the result screen
    // prepared, even though the player is then sent to the world unlock screen.
    EXPECT_EQ(world->levelsCompleted()->value(), row.completedAfter);
    EXPECT_EQ(bestTime(world, row.level), row.bestTimeAfter);
    EXPECT_EQ(levelFinishedReports(), row.reports);
    EXPECT_EQ(ads->calls, row.ads);
    EXPECT_EQ(stack(), row.stackAfter);
    EXPECT_EQ(dialogs->shown, row.dialogs);
    EXPECT_EQ(part->loadState(), LoadState::MENU);
    // Put back for the next row, whose run would otherwise begin with the clock at 1000.
    gameClock->seconds = 100;
  }
}

TEST_F(Results, TheResultScreenAsksForAdsAndRateUsAndNextLevelLoads) {
  build();
  startRun(worldA, 0);
  push(std::make_shared<E::ScreenEventFinishedVoxLevel>(
      vox(worldA, 0, LevelCompleteState::FinishedWon, 5.0f)));
  // The reference cast throws unless the result screen for world A is the plain kind, which gives
  // the test access to the screen's own ad and rating streams.
  auto& screen = dynamic_cast<FinishedNormal&>(*finished["A"]);
  // Drops calls made on the way to the result, so the list compared below holds just the answer to
  // the push.
  rateUs->calls.clear();
  screen.interstitial->push(Unit{});
  screen.rateUs->push(Unit{});
  EXPECT_EQ(ads->calls, std::vector<std::string>{"interstitial Result_Screen"});
  EXPECT_EQ(rateUs->calls, std::vector<std::string>{"show"});

  // Next: the level after it loads at once, and leaving the result hides the bubble.
  push(std::make_shared<E::ScreenEventNextLevelClicked>(F::Option<ScreensEnum>()));
  // Loading has begun as soon as the push returns, before another frame is run here. The empty
  // option in the event names no screen to visit first.
  EXPECT_EQ(part->loadState(), LoadState::LOADING);
  EXPECT_EQ(part->selectedLevel(), SP::LevelChoice::Right(LevelId(1)));
  for (int i = 0; i < 10 && part->loadState() != LoadState::PLAYING; ++i) h.frame();
  // Index 0 is the run made by startRun and index 1 the one after Next. The size is asserted first
  // because the following lines index into the list.
  ASSERT_EQ(play->runs.size(), 2u);
  EXPECT_EQ(play->runs[1]->params.toPlay.label, "A Level 2");
  EXPECT_TRUE(play->runs[1]->params.toPlay.finishedBefore == false);
  // Looks at the last call alone, since the bubble was shown earlier and must end up hidden.
  EXPECT_EQ(rateUs->calls.back(), "hide");
}

TEST_F(Results, NextOnTheLastLevel) {
  struct Row {
    std::string name;
    bool lastWorld;
    bool showExternalLinks;
    bool unlockNext;
    std::string stackAfter;
  };
  // Finished-all-levels appears here when links are on and no next world gets unlocked, be it that
  // the world is the last or that unlocking is off. With links off, or with a next world to
  // unlock, the player lands on world select.
  const std::vector<Row> rows = {
      {"last world, links on: finished-all-levels replaces the result", true, true, false,
       "[Finished All Levels, Level Select, World Select, Start]"},
      {"middle world, no unlock of the next, links on: finished-all-levels", false, true, false,
       "[Finished All Levels, Level Select, World Select, Start]"},
      {"middle world, next world unlocks: world select", false, true, true, "[World Select, Start]"},
      {"links off: world select", true, false, false, "[World Select, Start]"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    part.reset();
    Assets::Code::Level::resetForTests();
    auto a = makeArgs();
    a.flags.showExternalLinks = row.showExternalLinks;
    a.flags.unlockNextWorldAfterCompletingAllLevels = row.unlockNext;
    build(std::move(a));
    const SP::WorldPtr world = row.lastWorld ? worldB : worldA;
    worldB->unlockTemporary();
    // Two completed levels plus a win at index 2 finish the last level, so the Next event that
    // follows has no further level to load.
    world->levelsCompleted()->setValue(2);
    startRun(world, 2);
    push(std::make_shared<E::ScreenEventFinishedVoxLevel>(
        vox(world, 2, LevelCompleteState::FinishedWon, 5.0f)));
    push(std::make_shared<E::ScreenEventNextLevelClicked>(F::Option<ScreensEnum>()));
    EXPECT_EQ(stack(), row.stackAfter);
    EXPECT_EQ(part->loadState(), LoadState::MENU);
  }
}

}  // namespace
}  // namespace screens_part_test

namespace screens_part_test {
namespace {

TEST_F(Results, AResultPushedInTheFrameOfAnotherEventIsTakenNextFrame) {
  build();
  startRun(worldA, 0);
  // Both events are pushed into the same frame. Home comes first and is taken at once, so the
  // result has to wait. An ordinary second event would be dropped, but a finished run is kept so
  // that the win is not lost.
  h.frame();
  events->push(E::ScreenEventHomeClicked::instance());
  events->push(std::make_shared<E::ScreenEventFinishedVoxLevel>(
      vox(worldA, 0, LevelCompleteState::FinishedWon, 5.0f)));
  EXPECT_EQ(stack(), "[Start]");
  EXPECT_EQ(worldA->levelsCompleted()->value(), 0);
  // Running one frame is enough for the waiting result to be recorded, and its screen opens
  // although the player has already been taken to Start.
  h.frame();
  EXPECT_EQ(worldA->levelsCompleted()->value(), 1);
  EXPECT_EQ(shown(), "Level Finished");
}

}  // namespace
}  // namespace screens_part_test
