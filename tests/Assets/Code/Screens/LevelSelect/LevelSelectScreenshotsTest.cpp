// Pictures of world select, level select and the finished-all-levels screen with the demo worlds at 16:9,
// 4:3 and 2:1, saved for a person to look at, with a check that every touch target on screen lies fully on
// it and is big enough for a small finger.
#include <fmt/format.h>

#include "Assets/Code/Screens/MoreGames/FinishedAllLevelsScreen.hpp"
#include "tests/Assets/Code/Screens/LevelSelect/LevelSelectFixture.hpp"

namespace level_select_test {
namespace {

struct Size {
  const char* name;
  int width;
  int height;
};

inline void PrintTo(const Size& s, std::ostream* o) {
  *o << s.name;
}

class LevelSelectScreenshotsTest : public LevelSelectFixture, public ::testing::WithParamInterface<Size> {
 protected:
  LevelSelectScreenshotsTest() : LevelSelectFixture(GetParam().width, GetParam().height) {
    // Demo progress: five Meadow levels done, Beach locked, Snow open for a while.
    complete(worlds[0], 5);
    worlds[2]->unlockTimed(2 * 3600.0 + 125);
  }

  // Every active click target under `root` that reaches onto the screen lies fully on it and measures at
  // least 90 px each way. In a horizontally scrolling list a target may run off the side.
  void expectTargetsOnScreen(engine::SceneObject& root, bool scrollsSideways = false) {
    const auto w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    int onScreen = 0;
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
      auto corners = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
      SCOPED_TRACE(f->sceneObject().name());
      EXPECT_GE(corners[2].x - corners[0].x, 90);
      EXPECT_GE(corners[2].y - corners[0].y, 90);
      if (corners[2].x <= 0 || corners[0].x >= w || corners[2].y <= 0 || corners[0].y >= h) continue;
      ++onScreen;
      if (!scrollsSideways) {
        EXPECT_GE(corners[0].x, 0);
        EXPECT_LE(corners[2].x, w);
      }
      EXPECT_GE(corners[0].y, 0);
      EXPECT_LE(corners[2].y, h);
    }
    EXPECT_GT(onScreen, 0);
  }
  void save(const std::string& what) {
    settle();
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}-{2}.png", testOut(), what, GetParam().name));
  }
};

TEST_P(LevelSelectScreenshotsTest, WorldSelectAndLevelSelect) {
  openWorldSelect();
  save("world-select");
  expectTargetsOnScreen(worldSelect->backing->sceneObject(), /*scrollsSideways*/ true);
  clickAt(worldButton(0));
  ASSERT_EQ(activeName(), "Level Select");
  save("level-select");
  expectTargetsOnScreen(levelSelect->backing->sceneObject());
}

TEST_P(LevelSelectScreenshotsTest, FinishedAllLevels) {
  auto* o = instantiate("Screens/FinishedAllLevelsScreen", canvasRect);
  auto screen = std::make_shared<S::MoreGames::FinishedAllLevelsScreen::Init>(
      *o->getComponent<S::MoreGames::FinishedAllLevelsScreen>(), events,
      S::MoreGames::FinishedAllLevelsScreen::Init::Sound(), "Look for more fun with the grown-ups!");
  o->setActive(false);
  controller->goToNextScreen(screen);
  save("finished-all-levels");
  expectTargetsOnScreen(*o);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelSelectScreenshotsTest,
                         ::testing::Values(Size{"16x9", 1280, 720}, Size{"4x3", 960, 720},
                                           Size{"2x1", 1440, 720}),
                         [](const auto& info) { return std::string("s") + info.param.name; });

}  // namespace
}  // namespace level_select_test
