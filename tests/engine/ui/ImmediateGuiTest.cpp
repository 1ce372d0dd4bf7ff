// What the immediate-mode GUI puts on the screen and how it takes the mouse: stacking of boxes and
// windows, text placement, windows on top taking presses, buttons, and drawing that survives failures,
// restarts, resizes and the software renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestOut.hpp"

namespace engine::testing {
namespace {

class Gui final : public GUIBehaviour {
 public:
  // May be empty: the component exists before gui() assigns the function, so onGUI() checks it
  // first.
  std::function<void()> draw;
  void onGUI() override {
    if (draw) draw();
  }
};

constexpr int kW = 200, kH = 150;

class ImmediateGuiTest : public wren_test::HeadlessEngineTest {
 protected:
  ImmediateGuiTest()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().screen(kW, kH).withScene("T")) {}

  // The function is kept in the component and runs on later frames, so whatever it captures by
  // reference must live as long as the test runs frames. A second call adds another object and
  // leaves the first one drawing.
  Gui& gui(std::function<void()> draw) {
    Gui& g = eng().createObject("Gui").addComponent<Gui>();
    g.draw = std::move(draw);
    return g;
  }
  static GUIStyle plain(Color background) {
    GUIStyle s;
    s.background = background;
    return s;
  }
  // GUI points are top-left based, input points bottom-left.
  void mouseTo(Vector2 gui) { sim().moveMouse({gui.x, static_cast<float>(kH) - gui.y}); }
  // The button stays down until release(), so moving the mouse and running frames in between makes
  // a drag. The GUI point (80, 60) is sent as the input point (80, 90).
  void press(Vector2 gui) {
    mouseTo(gui);
    sim().mouseButtonDown();
    frame();
  }
  void release() {
    sim().mouseButtonUp();
    frame();
  }
};

TEST_F(ImmediateGuiTest, LaterDrawingCoversEarlierAcrossWindowsAndLooseBoxes) {
  gui([] {
    GUI::box({10, 10, 60, 60}, "", plain({1, 0, 0, 1}));
    GUI::window(
        0, {40, 40, 80, 60},
        [](int) {
          // With the window's corner at (40, 40) this box covers (90, 50) to (110, 70) on the
          // screen, where the probe at (95, 55) looks for it.
          GUI::box({50, 10, 20, 20}, "", plain({0, 1, 0, 1}));
        },  // window coordinates
        "");
    // Overlaps the window, which ends at (120, 100). The point (110, 80) is in both, so blue
    // without red there shows that loose drawing after a window is stacked above it.
    GUI::box({100, 70, 40, 40}, "", plain({0, 0, 1, 1}));
  });
  frame();
  const PixelBuffer screen = render->readScreen();
  auto px = [&](int x, int y) { return screen.at(x, y); };
  EXPECT_GT(px(20, 20)[0], 250) << "the first box";
  // This point is in the red box and in the window. Two loose limits, below 100 and above 20,
  // check that the red is darkened but not hidden, without tying the test to an exact background
  // alpha.
  EXPECT_LT(px(50, 50)[0], 100) << "the window's dark background over the first box";
  EXPECT_GT(px(50, 50)[0], 20) << "the window lets some of the box through";
  EXPECT_GT(px(95, 55)[1], 250) << "a box inside the window, placed from the window's corner";
  EXPECT_GT(px(110, 80)[2], 250) << "a box drawn after the window covers it";
  EXPECT_EQ(px(110, 80)[0], 0);
  EXPECT_EQ(px(150, 130)[0] + px(150, 130)[1] + px(150, 130)[2], 0) << "nothing elsewhere";
}

// The bounding box of the pixels that are mostly red and not green.
struct Ink {
  // The box starts inside out, so the first pixel found sets all four sides, and x1 stays -1 when
  // there is no ink. The sides are inclusive: the height is y1 - y0 + 1.
  int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
  bool any() const { return x1 >= 0; }
};
Ink redInk(const PixelBuffer& p) {
  Ink ink;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* q = p.at(x, y);
      // Leaves out dim antialiased edges. White text fails the green and blue limits, so a GUI
      // colour that was not applied shows up as no ink at all.
      if (q[0] > 128 && q[1] < 40 && q[2] < 40) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x);
        ink.y1 = std::max(ink.y1, y);
      }
    }
  return ink;
}

TEST_F(ImmediateGuiTest, TextTakesItsAnchorSizeAndTheGuiColour) {
  struct Case {
    TextAnchor anchor;
    int size;
    Rect area;  // where the ink must lie
  };
  // The screen's centre is (100, 75), and both middle areas lie around it. The last case repeats
  // that anchor at twice the size, so an ignored size is caught: the capitals should be about 10
  // and 20 pixels tall.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 14, {0, 0, 40, 25}},
      {TextAnchor::MiddleCenter, 14, {70, 55, 60, 40}},
      {TextAnchor::LowerRight, 14, {160, 125, 40, 25}},
      {TextAnchor::MiddleCenter, 28, {55, 45, 90, 60}},
  };
  Gui* g = nullptr;
  for (const Case& c : cases) {
    // The last case's text would otherwise be drawn as well and widen the ink box.
    if (g != nullptr) g->sceneObject().destroyImmediate();
    g = &gui([c] {
      GUIStyle s;
      s.textColor = {1, 1, 1, 1};
      s.alignment = c.anchor;
      s.fontSize = c.size;
      GUI::setColor({1, 0, 0, 1});  // white text drawn red
      GUI::label({0, 0, kW, kH}, "HH", s);
    });
    frames(2, 1.0f / 60.0f);  // a size first asked for is baked for the next frame
    const Ink ink = redInk(render->readScreen());
    ASSERT_TRUE(ink.any()) << c.size;
    EXPECT_TRUE(c.area.contains({static_cast<float>(ink.x0), static_cast<float>(ink.y0)}) &&
                c.area.contains({static_cast<float>(ink.x1), static_cast<float>(ink.y1)}))
        << static_cast<int>(c.anchor) << " ink " << ink.x0 << "," << ink.y0 << " - " << ink.x1 << ","
        << ink.y1;
    // A capital is about three quarters of the font size tall.
    EXPECT_NEAR(ink.y1 - ink.y0 + 1, c.size * 0.73, 2.0) << c.size;
  }
}

TEST_F(ImmediateGuiTest, APressGoesToTheWindowOnTop) {
  Rect lower{20, 20, 100, 80}, upper{60, 40, 100, 80};
  gui([&] {
    constexpr float kAll = 1.0e6f;
    auto content = [](int) { GUI::dragWindow({-kAll, -kAll, 2 * kAll, 2 * kAll}); };
    // The returned rect is passed back in on the next frame; that is how a window keeps its
    // dragged position. The drag area reaches far past the window, so a press anywhere in it
    // starts a drag. The window drawn second is on top.
    lower = GUI::window(0, lower, content, "");
    upper = GUI::window(1, upper, content, "");
  });
  frame();
  // The mouse then goes from (80, 60) to (100, 90), and the upper window follows by (20, 30), from
  // (60, 40) to (80, 70).
  press({80, 60});  // where both are
  mouseTo({100, 90});
  frame();
  release();
  EXPECT_EQ(upper, (Rect{80, 70, 100, 80}));
  EXPECT_EQ(lower, (Rect{20, 20, 100, 80}));
  // The upper window now starts at (80, 70), so this point is over the lower one only.
  press({30, 30});  // the lower one alone
  mouseTo({40, 30});
  frame();
  release();
  EXPECT_EQ(lower, (Rect{30, 20, 100, 80}));
  EXPECT_EQ(upper, (Rect{80, 70, 100, 80}));
}

TEST_F(ImmediateGuiTest, AButtonFiresInTheFrameItIsReleasedOverIt) {
  int fired = 0;
  gui([&] {
    if (GUI::button({20, 20, 60, 30}, "Go")) ++fired;
  });
  frame();
  press({40, 30});
  EXPECT_EQ(fired, 0) << "not on the press";
  release();
  EXPECT_EQ(fired, 1);
  frame();
  EXPECT_EQ(fired, 1) << "once";
  press({40, 30});
  mouseTo({150, 120});
  frame();
  release();
  EXPECT_EQ(fired, 1) << "released elsewhere";
}

TEST_F(ImmediateGuiTest, AFailingOnGuiLeavesLaterFramesWhole) {
  bool fail = true;
  gui([&] {
    GUI::window(
        0, {20, 20, 60, 40},
        [&](int) {
          GUI::box({0, 0, 20, 20}, "", plain({0, 1, 0, 1}));
          // Thrown inside the window's function after it has drawn, so the call is abandoned
          // halfway through a window. The exception is logged and the engine goes on; the next
          // frame must place the window and its box as usual, or nothing green is found at (30,
          // 30).
          if (fail) throw std::runtime_error("broken overlay");
        },
        "");
  });
  frame();
  EXPECT_TRUE(log_.contains(LogKind::Exception, "broken overlay"));
  fail = false;
  frame();
  EXPECT_GT(render->readScreen().at(30, 30)[1], 250);
}

TEST_F(ImmediateGuiTest, DrawsOnBothHeadlessRenderersAndAfterAResize) {
  // The run's own choice (the sanitizer run forces the software one) is put back afterwards.
  const char* chosen = std::getenv("WREN_HEADLESS_RENDERER");
  // A copy, because the text getenv() returned may change or vanish with the calls below. After
  // this, chosen is only tested for null, which tells an unset variable from an empty one.
  const std::string before = chosen ? chosen : "";
  for (const bool software : {false, true}) {
    if (software)
      setenv("WREN_HEADLESS_RENDERER", "software", 1);
    else
      unsetenv("WREN_HEADLESS_RENDERER");
    // The variable must be set before this call, since the new engine picks its renderer here. It
    // is put back straight afterwards, so a failing ASSERT further down cannot leave it changed
    // for other tests.
    restart();  // a new engine: the fonts are shared, the device and its textures are new
    if (chosen)
      setenv("WREN_HEADLESS_RENDERER", before.c_str(), 1);
    else
      unsetenv("WREN_HEADLESS_RENDERER");
    if (!software && !render->device().accelerated()) continue;  // a machine without the accelerated one
    ASSERT_EQ(render->device().accelerated(), !software);
    gui([this] {
      // The size is read on every draw, so the box keeps its distance from the corner after the
      // resize: its centre is (180, 130) at 200 x 150 and (280, 180) at 300 x 200.
      const float w = static_cast<float>(render->device().width());
      const float h = static_cast<float>(render->device().height());
      GUI::box({w - 30, h - 30, 20, 20}, "", plain({1, 1, 1, 1}));
      GUI::label({0, 0, 100, 30}, "HH", GUISkin::standard().label);
    });
    frame();
    PixelBuffer screen = render->readScreen();
    EXPECT_GT(screen.at(kW - 20, kH - 20)[0], 250) << software;
    render->resizeScreen(300, 200);  // remakes the renderer
    frame();
    screen = render->readScreen();
    ASSERT_EQ(screen.width, 300);
    EXPECT_GT(screen.at(280, 180)[0], 250) << software;
    int text = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 100; ++x) text += screen.at(x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(text, 10) << "the font texture came back on the new renderer " << software;
  }
}

TEST(GuiFace, ItalicTakesTheItalicFaceBesideTheFontOrLeansTheUprightOne) {
  namespace fs = std::filesystem;
  const fs::path dejavu = Font::fontFolder();
  const fs::path quicksand = "/usr/share/fonts/truetype/quicksand";
  struct Case {
    const char* what;
    fs::path regular, bold;
    FontStyle style;
    fs::path file;
    bool slanted;
  };
  const fs::path sans = dejavu / "DejaVuSans.ttf", sansOblique = dejavu / "DejaVuSans-Oblique.ttf";
  const fs::path serif = dejavu / "DejaVuSerif.ttf", serifBold = dejavu / "DejaVuSerif-Bold.ttf";
  const fs::path medium = quicksand / "Quicksand-Medium.ttf", bold = quicksand / "Quicksand-Bold.ttf";
  // The rule behind the table: a bold style starts from the bold file if there is one, otherwise
  // from the regular one; an italic style then takes the italic or oblique face beside that file,
  // or leans the file itself. Bold italic without a bold file thus ends at the regular font's
  // oblique.
  std::vector<Case> cases = {
      {"upright", sans, {}, FontStyle::Normal, sans, false},
      {"italic: the oblique face", sans, {}, FontStyle::Italic, sansOblique, false},
      {"bold without a bold file", sans, {}, FontStyle::Bold, sans, false},
      {"bold italic without a bold file", sans, {}, FontStyle::BoldAndItalic, sansOblique, false},
      {"italic: the italic face", serif, serifBold, FontStyle::Italic, dejavu / "DejaVuSerif-Italic.ttf",
       false},
      {"bold italic: the bold file's italic", serif, serifBold, FontStyle::BoldAndItalic,
       dejavu / "DejaVuSerif-BoldItalic.ttf", false},
  };
  // The leaning cases need a family without italic faces. Where it is not installed they are left
  // out and the DejaVu cases still run.
  if (fs::exists(medium) && fs::exists(bold)) {
    cases.push_back(
        {"no italic face: the upright one, leaned", medium, bold, FontStyle::Italic, medium, true});
    cases.push_back(
        {"no bold italic face: the bold one, leaned", medium, bold, FontStyle::BoldAndItalic, bold, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Font font(c.regular.string(), c.bold.string());
    const GUIFace face = guiFaceFor(font, c.style);
    EXPECT_EQ(face.file, c.file.string());
    EXPECT_EQ(face.slanted, c.slanted);
  }
}

// How far the ink leans: the mean x of the ink in the top third of `area` less that in the bottom third.
float leanOf(const PixelBuffer& p, Rect area) {
  // Rows count downwards, so the top third has the small y values. Ink averaging x 84 at the top
  // and 78 at the bottom gives 6, a lean to the right.
  double top = 0, bottom = 0;
  int nTop = 0, nBottom = 0;
  const int y0 = static_cast<int>(area.y), h = static_cast<int>(area.height);
  for (int y = y0; y < y0 + h; ++y)
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      if (p.at(x, y)[0] < 128) continue;
      if (y < y0 + h / 3) top += x, ++nTop;
      if (y >= y0 + 2 * h / 3) bottom += x, ++nBottom;
    }
  // Avoids dividing by zero. The 0 also makes an italic letter that drew nothing fail the check
  // for a lean above 3.
  if (nTop == 0 || nBottom == 0) return 0;
  return static_cast<float>(top / nTop - bottom / nBottom);
}

TEST_F(ImmediateGuiTest, ItalicTextLeansWithTheItalicFaceOrWithoutOne) {
  namespace fs = std::filesystem;
  const fs::path quicksand = "/usr/share/fonts/truetype/quicksand";
  struct Case {
    const char* name;
    std::shared_ptr<Font> font;  // nullptr: the engine's own
  };
  std::vector<Case> cases = {{"dejavu", nullptr}};
  if (fs::exists(quicksand / "Quicksand-Medium.ttf"))
    cases.push_back({"quicksand", std::make_shared<Font>((quicksand / "Quicksand-Medium.ttf").string(),
                                                         (quicksand / "Quicksand-Bold.ttf").string())});
  Gui* g = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The standard font is shared beyond this test, so the last line sets it back to the engine's
    // own. The loop uses EXPECT and no ASSERT, so a failed check does not skip that line.
    Font::setStandard(c.font);
    if (g != nullptr) g->sceneObject().destroyImmediate();
    g = &gui([] {
      GUIStyle s;
      s.textColor = {1, 1, 1, 1};
      s.fontSize = 40;
      // The two letters have separate areas, 10 to 50 and 60 to 100, so that leanOf() can measure
      // each alone. The smaller lines further down are not measured, but they are in the saved
      // picture.
      GUI::label({10, 0, 40, 50}, "I", s);
      s.fontStyle = FontStyle::Italic;
      GUI::label({60, 0, 40, 50}, "I", s);
      s.fontSize = 16;
      s.fontStyle = FontStyle::Normal;
      GUI::label({10, 60, 190, 20}, "Upright text", s);
      s.fontStyle = FontStyle::Italic;
      GUI::label({10, 82, 190, 20}, "Italic text", s);
      s.fontStyle = FontStyle::Bold;
      GUI::label({10, 104, 190, 20}, "Bold text", s);
      s.fontStyle = FontStyle::BoldAndItalic;
      GUI::label({10, 126, 190, 20}, "Bold italic text", s);
    });
    frames(2, 1.0f / 60.0f);  // sizes and faces first asked for are baked for the next frame
    const PixelBuffer screen = render->readScreen();
    screen.savePng(test_support::testOut() + "/gui-italic-" + c.name + ".png");
    EXPECT_NEAR(leanOf(screen, {10, 0, 40, 50}), 0.0f, 0.6f) << "the upright I stands";
    EXPECT_GT(leanOf(screen, {60, 0, 40, 50}), 3.0f) << "the italic I leans to the right";
  }
  Font::setStandard(nullptr);
}

}  // namespace
}  // namespace engine::testing
