#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/HUDFPS.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using com::quillbeam::WrenLib::Components::HUDFPS;

const engine::Color kCyan{0, 1, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 0.9216f, 0.0157f, 1}, kRed{1, 0, 0, 1};

class HudFpsTest : public wren_test::HeadlessEngineTest {
 protected:
  HudFpsTest()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().screen(400, 300).withScene("Test")) {}
};

TEST_F(HudFpsTest, RatesAreShownWithFixedDigitsAndColouredByBand) {
  HUDFPS& hud = HUDFPS::create();
  frame();
  struct Case {
    float fps;
    const char* text;
    engine::Color color;
  };
  // In order: a rate above 999 must not leave its marker behind for the next one.
  const Case cases[] = {
      {59.94f, "059.9 FPS", kGreen},
      {60.0f, "060.0 FPS", kCyan},
      {1000.0f, ">999  FPS", kCyan},
      {45.2f, "045.2 FPS", kGreen},
      {29.99f, "029.9 FPS", kYellow},
      {10.0f, "010.0 FPS", kYellow},
      {9.5f, "009.5 FPS", kRed},
      {999.0f, "999.0 FPS", kCyan},
      // The first rate after a pause is not a number; it must not reach an integer conversion.
      {std::numeric_limits<float>::quiet_NaN(), "000.0 FPS", kRed},
  };
  for (const Case& c : cases) {
    hud.show(c.fps);
    EXPECT_EQ(hud.text(), c.text) << c.fps;
    EXPECT_EQ(hud.updateColorFn(), c.color) << c.fps;
  }
  hud.updateColor = false;
  EXPECT_EQ(hud.updateColorFn(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(HudFpsTest, FollowsTheMeasuredRateAndSurvivesSceneLoads) {
  HUDFPS& hud = HUDFPS::create();
  EXPECT_EQ(hud.sceneObject().name(), "HUDFPS");
  EXPECT_EQ(hud.startRect, (engine::Rect{10, 10, 75, 50}));
  frames(40, 0.02f);
  EXPECT_EQ(hud.text(), "050.0 FPS");
  EXPECT_EQ(hud.color, kGreen);
  const int id = hud.sceneObject().instanceId();
  ASSERT_NE(eng().scenes().activeScene(), nullptr);
  eng().scenes().unloadScene(*eng().scenes().activeScene());
  frames(3, 0.02f);
  EXPECT_TRUE(hud.sceneObject().alive());
  EXPECT_EQ(hud.sceneObject().instanceId(), id);
}

// The window is dragged by any point of it; without dragging it stays where it is.
class InfoWindowDragTest : public wren_test::HeadlessEngineTest {
 protected:
  InfoWindowDragTest()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().screen(400, 300).withScene("T")) {}
  // GUI points are top-left based, input points bottom-left.
  void press(engine::Vector2 gui) {
    sim().moveMouse({gui.x, 300 - gui.y});
    sim().mouseButtonDown();
    frame();
  }
  void moveTo(engine::Vector2 gui) {
    sim().moveMouse({gui.x, 300 - gui.y});
    frame();
  }
  void release() {
    sim().mouseButtonUp();
    frame();
  }
};

TEST_F(InfoWindowDragTest, DraggingMovesTheWindowUnlessDragIsOff) {
  HUDFPS& hud = HUDFPS::create();
  frame();
  press({20, 20});
  moveTo({120, 70});
  release();
  EXPECT_EQ(hud.startRect, (engine::Rect{110, 60, 75, 50}));
  moveTo({200, 200});  // released: the window no longer follows
  EXPECT_EQ(hud.startRect, (engine::Rect{110, 60, 75, 50}));

  hud.allowDrag = false;
  press({130, 80});
  moveTo({300, 250});
  release();
  EXPECT_EQ(hud.startRect, (engine::Rect{110, 60, 75, 50}));

  // A press outside the window does not drag it.
  hud.allowDrag = true;
  press({5, 200});
  moveTo({50, 250});
  release();
  EXPECT_EQ(hud.startRect, (engine::Rect{110, 60, 75, 50}));
}

}  // namespace
