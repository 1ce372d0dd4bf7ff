// Pictures of the start screen and the result screens with demo data at 16:9, 4:3 and 2:1, saved for a person
// to look at, with a check that every touch target shown lies fully on screen and is big enough for a child.
#include <fmt/format.h>

#include "Assets/Code/Models/GamePrefs.hpp"
#include "tests/Assets/Code/Screens/Results/ResultsFixture.hpp"

namespace results_test {
namespace {

// One canvas shape to test. The name ends up in the picture file names and, with an "s" in front,
// in the test names, as in "s16x9".
struct Size {
  const char* name;
  int width;
  int height;
};
inline void PrintTo(const Size& s, std::ostream* o) {
  *o << s.name;
}

class ResultScreenshotsTest : public ResultsFixture, public ::testing::WithParamInterface<Size> {
 protected:
  // GetParam() is already usable here, so the canvas has its final size before any screen is built
  // on it.
  ResultScreenshotsTest() : ResultsFixture(GetParam().width, GetParam().height) {}

  void expectTargetsOnScreen(engine::SceneObject& root) {
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
      auto& o = f->sceneObject();
      // Hidden targets are skipped, and so are two objects known by name. A renamed "Sky" or
      // "Click Catcher" would be measured like a button.
      if (!visible(o) || o.name() == "Sky" || o.name() == "Click Catcher") continue;
      // Corner 0 is the one with the smallest x and y, corner 2 the one opposite. On a 1280 wide
      // canvas a target from 1200 to 1290 is big enough at 90 but fails the right edge check.
      auto corners = dynamic_cast<engine::RectTransform&>(o.transform()).worldCorners();
      SCOPED_TRACE(o.path());
      EXPECT_GE(corners[0].x, 0);
      EXPECT_GE(corners[0].y, 0);
      EXPECT_LE(corners[2].x, static_cast<float>(GetParam().width));
      EXPECT_LE(corners[2].y, static_cast<float>(GetParam().height));
      EXPECT_GE(corners[2].x - corners[0].x, 90);
      EXPECT_GE(corners[2].y - corners[0].y, 90);
    }
  }
  // Draws a frame first, so that changes made since the last tick are in the picture. The target
  // check comes after the file is written and uses only EXPECT, so a failing layout still leaves
  // its picture to look at.
  void save(const std::string& what, engine::SceneObject& root) {
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}-{2}.png", testOut(), what, GetParam().name));
    expectTargetsOnScreen(root);
  }
};

TEST_P(ResultScreenshotsTest, StartScreen) {
  auto& s = buildStart();
  show(shared(s));
  play(1.6f);
  save("start", *s.sceneObject());
}

TEST_P(ResultScreenshotsTest, WonWithCoins) {
  // Set before the screen is prepared, so the double offer finds an ad ready later in the run.
  ads->setAvailable("Reward_Double", true);
  auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(0));
  Run run;
  run.additionalCoins = 20;
  run.collected = 5;
  r.prepareForShowingCoins(level(2), vox(run), false);
  show(shared(r));
  play(1.0f);
  save("result-won-stars", *r.sceneObject());
  play(1.6f);
  save("result-won-box", *r.sceneObject());
  clickAt(objectAt(*r.sceneObject(), "Winnings Box/Box"));
  play(0.4f);
  save("result-won-coins-to-tap", *r.sceneObject());
  clickAt(objectAt(*r.sceneObject(), "Winnings Box/Coin Clicker/Next"));
  play(1.5f);
  save("result-won-double-offer", *r.sceneObject());
  clickAt(objectAt(r.freeCoinsPopup()->sceneObject(), "Watch Ad"));
  // Must follow the click on "Watch Ad": that click starts the show, and finish asserts that one
  // is waiting.
  ads->finish(true);
  play(2.0f);
  save("result-won-buttons", *r.sceneObject());
}

TEST_P(ResultScreenshotsTest, WonACar) {
  auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(1));
  // Building the common data is what moves the stored finish count on, so runs are made until it
  // reads exactly 2. The vox call below builds one more on the same store, and that is the run the
  // screen shows.
  for (std::uint32_t n = 0; n != 2;) n = common(Run{})->finishedTimes->value();
  r.prepareForShowingCoins(level(0), vox(Run{}), false);
  show(shared(r));
  play(2.6f);
  clickAt(objectAt(*r.sceneObject(), "Winnings Box/Box"));
  play(0.8f);
  save("result-won-car", *r.sceneObject());
}

TEST_P(ResultScreenshotsTest, Lost) {
  auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(0));
  Run run;
  run.state = Models::LevelCompleteState::Failed;
  // The Run default is false, so a lost run has to ask for its coins.
  run.coinsWhenLost = true;
  r.prepareForShowingCoins(level(4), vox(run), false);
  show(shared(r));
  play(2.5f);
  save("result-lost", *r.sceneObject());
}

TEST_P(ResultScreenshotsTest, RacePlace) {
  auto& r = buildResult<F::LevelFinishedScreenRC::Init>("Screens/LevelFinishedScreenRC", makeWorld(0));
  auto prefs = std::make_shared<const Models::GamePrefs>(storage());
  r.prepareForShowingRace(level(0), {vox(Run{}), {1, true}}, prefs, {"Meadow", "0", "free-car"}, false);
  show(shared(r));
  play(1.2f);
  save("result-race-first", *r.sceneObject());
}

TEST_P(ResultScreenshotsTest, NoCoins) {
  auto& r =
      buildResult<F::LevelFinishedScreenNoCoins::Init>("Screens/LevelFinishedScreenNoCoins", makeWorld(0));
  r.prepareForShowing(level(0), {common(Run{}), false});
  show(shared(r));
  play(3.0f);
  save("result-no-coins", *r.sceneObject());
}

// All three sizes are 720 high and differ only in width, so 4x3 at 960 is the tightest fit from
// side to side.
INSTANTIATE_TEST_SUITE_P(Sizes, ResultScreenshotsTest,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720},
                                           Size{"2x1", 1440, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace results_test
