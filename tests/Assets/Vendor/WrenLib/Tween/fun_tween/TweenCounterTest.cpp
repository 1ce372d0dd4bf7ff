/*
 * Checks the on-screen tween counter and the frame-rate window beside it, first as values, then as
 * console commands, then as drawn pixels. Long tweens are started to bring the running count to a
 * known number, which decides the counter's text and colour. The console test registers the
 * commands, opens the console and runs them. The picture tests step frames of a fixed length, read
 * the screen back, save it as a PNG and count pixels of the expected colours inside the windows.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/HUDFPS.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCounter.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "TweenFixture.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/ImmediateGui.hpp"

namespace {

using namespace tween_test;
using com::quillbeam::WrenLib::Components::HUDFPS;
using FT::TweenCounter;
using FT::TweenManager;
using FT::TweenTime;
using FT::TweenTimeline;

// Starts n managers that run for ten seconds, far longer than the tests step, so that none
// finishes and lowers the count. The caller keeps the pointers in order to stop them afterwards.
std::vector<std::shared_ptr<TweenManager>> play(int n) {
  std::vector<std::shared_ptr<TweenManager>> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(TweenManager::create(TweenTimeline::single(std::make_shared<Recorder>(10.0f)),
                                       TweenTime::OnUpdate, TweenManager::Loop::single(), "test", false));
    out.back()->play();
  }
  return out;
}

TEST_F(EngineTest, CounterShowsTheRunningCountColouredAgainstTheLimit) {
  TweenCounter& counter = TweenCounter::create();
  EXPECT_EQ(counter.sceneObject().name(), "TweenCounter");
  EXPECT_EQ(counter.startRect, (engine::Rect{10, 10, 250, 50}));
  EXPECT_TRUE(counter.dragAllowed());
  const engine::Color white{1, 1, 1, 1}, yellow{1, 0.9216f, 0.0157f, 1}, red{1, 0, 0, 1};
  struct Case {
    int running;
    engine::Color color;
  };
  // The cases sit on both sides of the colour changes: white up to 25, half of the limit of 50,
  // yellow from 26 to 50, and red from 51.
  for (const Case& c : {Case{0, white}, Case{25, white}, Case{26, yellow}, Case{50, yellow}, Case{51, red}}) {
    auto managers = play(c.running);
    EXPECT_EQ(counter.text(), "Currently running tween count : " + std::to_string(c.running));
    EXPECT_EQ(counter.updateColorFn(), c.color) << c.running;
    // Managers left running would be added to the next case's count.
    for (auto& m : managers) m->stop();
  }
}

// Gives the console an engine with input, rendering and UI, and with the source tree's Assets as
// its data root. The shared preferences are replaced by fresh in-memory ones both before and after
// the test, so what the console stores there neither comes from nor reaches another test.
class DiagnosticsConsole : public wren_test::HeadlessEngineTest {
 protected:
  DiagnosticsConsole()
      : HeadlessEngineTest(wren_test::HeadlessOptions()
                               .withInput()
                               .withRender()
                               .withUi()
                               .screen(800, 480)
                               .withScene("Test")
                               .withDataRoot(wren::sourcePath("Assets"))) {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  }
  ~DiagnosticsConsole() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }
};

TEST_F(DiagnosticsConsole, ConsoleCommandsShowTheWindows) {
  using com::quillbeam::WrenLib::Components::DebugConsole::DConsole;
  TweenCounter::registerDiagnosticsConsole();
  // Registering alone adds no commands. They appear once the console is shown, so the lookup below
  // has to come after show().
  EXPECT_EQ(DConsole::instance().commands().count("Diagnostics"), 0u);
  DConsole::instance().show();
  const auto& cmds = DConsole::instance().commands().at("Diagnostics");
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].name, "Show FPS");
  EXPECT_EQ(cmds[1].name, "Show tween count");
  // Copies of the functions, so that running them does not depend on the console's own list.
  auto showFps = cmds[0].run, showCount = cmds[1].run;
  showFps();
  showCount();
  frame();
  std::vector<std::string> names;
  // The comparison covers the whole list and its order, so a further live window of this kind
  // would fail it as well.
  for (auto* w : eng().live<engine::GUIBehaviour>().members()) names.push_back(w->sceneObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"HUDFPS", "TweenCounter"}));
  // The console is reached through a shared instance, so it is taken down here rather than left
  // for a later test.
  DConsole::instance().destroy();
}

// A small screen of 400 by 300, which leaves free space to the right of and below the windows to
// compare against.
class OverlayShot : public wren_test::HeadlessEngineTest {
 protected:
  OverlayShot()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().screen(400, 300).withScene("T")) {}
};

TEST_F(OverlayShot, BothWindowsAreDrawnInTheirColours) {
  HUDFPS& hud = HUDFPS::create();
  TweenCounter& counter = TweenCounter::create();
  // The counter is 50 high and starts at 10, so a window in its original place ends at 60 and one
  // moved to 70 clears it by 10 pixels.
  counter.startRect.y = 70;  // both start at the same corner; keep them apart for the picture
  // 30 lies between 26 and 50, which makes the counter yellow.
  auto managers = play(30);
  // A frame of 1/64 s is exact in binary, so the measured rate comes out at 64.0 without rounding
  // noise. The 30 frames add up to about 0.47 s.
  frames(30, 1.0f / 64.0f);
  ASSERT_EQ(hud.text(), "064.0 FPS");
  frame(1.0f / 64.0f);
  engine::PixelBuffer screen = render->readScreen();
  // The picture goes to the directory named by the variable, or to test-out under the working
  // directory. It is for looking at; the checks below use the pixels in memory.
  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : "test-out";
  std::filesystem::create_directories(dir);
  screen.savePng((dir / "diagnostics-overlay.png").string());

  // Counts the pixels in a rectangle that satisfy pred. The right and bottom edges are excluded,
  // so a rectangle may end exactly at the screen's border, as the one at 300, 200 does.
  auto count = [&](engine::Rect r, auto pred) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        if (pred(screen.at(x, y))) ++n;
    return n;
  };
  // The rate's text in cyan, inside the meter's window; the count's text in yellow (30 of 50), inside its
  // own.
  const int cyan =
      count(hud.startRect, [](const std::uint8_t* p) { return p[0] < 60 && p[1] > 180 && p[2] > 180; });
  const int yellow =
      count(counter.startRect, [](const std::uint8_t* p) { return p[0] > 180 && p[1] > 170 && p[2] < 60; });
  // Lower bounds rather than exact counts, so small changes in how the glyphs are drawn do not
  // break the test.
  EXPECT_GT(cyan, 30);
  EXPECT_GT(yellow, 60);
  // Nothing is drawn outside the windows.
  EXPECT_EQ(count({300, 200, 100, 100}, [](const std::uint8_t* p) { return p[0] + p[1] + p[2] > 0; }), 0);
  for (auto& m : managers) m->stop();
}

// Over a scene the windows' backgrounds shade what is under them, their text stays readable in its
// colour, and the scene around them is left as it was.
TEST_F(OverlayShot, TheWindowsReadOverAScene) {
  const engine::Color sky{0.45f, 0.75f, 1.0f, 1.0f};
  engine::SceneObject& camObject = eng().createObject("Camera");
  camObject.transform().setPosition({0, 0, -10});
  auto& cam = camObject.addComponent<engine::Camera>();
  // Half the visible height: 3 units over 300 pixels gives the scale, and the 400 pixel width
  // shows 4 units.
  cam.orthographicSize = 1.5f;  // 100 pixels per unit
  cam.backgroundColor = sky;
  // Blocks of one colour, `w` x `h` units, centred at (x, y).
  auto block = [&](engine::Color c, float x, float y, int w, int h) {
    // One texel per unit: with the sprite's 1 pixel per unit, a w by h texture covers w by h
    // units, or 100 screen pixels per texel.
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) t->setPixel(i, j, c);
    t->apply();
    engine::SceneObject& o = eng().createObject("Block");
    o.transform().setPosition({x, y, 0});
    o.addComponent<engine::SpriteRenderer>().setSprite(engine::Sprite::create(
        t, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f}, 1.0f));
  };
  // Spans -1.75 to -0.75 in height, of which the part above -1.5 is visible: the lowest 75 rows.
  block({0.3f, 0.75f, 0.2f, 1}, 0, -1.25f, 4, 1);    // grass along the bottom
  // Covers columns 50 to 150 and rows 100 to 200, so the counter's window, rows 70 to 120, lies
  // partly on it and partly on sky.
  block({0.95f, 0.4f, 0.3f, 1}, -1.0f, 0.0f, 1, 1);  // a red house under the windows
  // Starts at column 270, just right of the counter's edge at 260.
  block({1.0f, 0.6f, 0.1f, 1}, 1.2f, 0.2f, 1, 1);    // an orange one beside them
  HUDFPS& hud = HUDFPS::create();
  TweenCounter& counter = TweenCounter::create();
  counter.startRect.y = 70;
  auto managers = play(30);
  // The same 30 frames and one more as in the test above, taken in one go.
  frames(31, 1.0f / 64.0f);
  ASSERT_EQ(hud.text(), "064.0 FPS");
  engine::PixelBuffer screen = render->readScreen();
  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : "test-out";
  std::filesystem::create_directories(dir);
  screen.savePng((dir / "diagnostics-over-scene.png").string());

  auto count = [&](engine::Rect r, auto pred) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        if (pred(screen.at(x, y))) ++n;
    return n;
  };
  EXPECT_GT(count(hud.startRect, [](const std::uint8_t* p) { return p[0] < 60 && p[1] > 180 && p[2] > 180; }),
            30);
  EXPECT_GT(
      count(counter.startRect, [](const std::uint8_t* p) { return p[0] > 180 && p[1] > 170 && p[2] < 60; }),
      60);
  auto sum = [&](int x, int y) { return screen.at(x, y)[0] + screen.at(x, y)[1] + screen.at(x, y)[2]; };
  // Above the text, inside each window, against the same sky outside it.
  const int skySum = sum(300, 14);
  // Four pixels below the window's top there is background but no text. The open sky sums to about
  // 561, so the shaded point has to stay below 280.
  EXPECT_LT(sum(static_cast<int>(hud.startRect.x) + 20, static_cast<int>(hud.startRect.y) + 4), skySum / 2);
  EXPECT_LT(sum(static_cast<int>(counter.startRect.x) + 20, static_cast<int>(counter.startRect.y) + 4),
            skySum / 2);
  const std::uint8_t* open = screen.at(300, 14);
  // The sky colour in bytes: 0.45 * 255 = 114.75, 0.75 * 255 = 191.25 and 1.0 * 255 = 255, with 2
  // allowed for rounding.
  EXPECT_NEAR(open[0], 115, 2);
  EXPECT_NEAR(open[1], 191, 2);
  EXPECT_NEAR(open[2], 255, 2);
  for (auto& m : managers) m->stop();
}

}  // namespace
