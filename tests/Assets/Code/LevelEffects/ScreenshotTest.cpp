/*
 * Drives the screenshot component with simulated key presses in a headless 320x200 engine, then
 * checks the files it leaves on disk, their PNG headers and their first pixel. Each test works in
 * its own temporary tree, where the component's data folder is "Data" and the pictures land beside
 * it in "Screenshots". The fixture runs one frame before a test body begins, so the component has
 * already started by then. After that a shot needs a key press and at least one further frame,
 * because the file appears later than the frame it shows.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Assets/Code/LevelEffects/TakeScreenshot.hpp"
#include "EffectsFixture.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;
using namespace effects_test;
using LE::TakeScreenshot;

// A file that can't be opened reads as size 0x0 and colour type 0, because readPng starts from a
// zeroed header buffer. The -1 is seen only before that.
struct Png {
  int width = 0, height = 0, colourType = -1;
  unsigned char r = 0, g = 0, b = 0;  // the top-left pixel
};

// Size and colour type from the header, the first pixel through the image loader.
Png readPng(const fs::path& file) {
  Png p;
  std::ifstream in(file, std::ios::binary);
  // The 8-byte signature and the 8 bytes of chunk length and type put the big-endian width at 16,
  // the height at 20 and the colour type at 25. A width of 320 is stored as 0, 0, 1, 64, and (1 <<
  // 8) | 64 gives 320 again.
  unsigned char h[26] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  p.width = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
  p.height = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
  p.colourType = h[25];
  // When loading fails the colour stays black, while the header fields above are still filled in.
  if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
    SDL_GetRGB(*static_cast<Uint32*>(s->pixels) & 0xFFFFFF, s->format, &p.r, &p.g, &p.b);
    // Three-byte pixels are taken straight from memory order, replacing the values from the
    // four-byte read above, so the host's byte order doesn't matter.
    if (s->format->BytesPerPixel == 3) {
      auto* px = static_cast<unsigned char*>(s->pixels);
      p.r = px[0];
      p.g = px[1];
      p.b = px[2];
    }
    SDL_FreeSurface(s);
  }
  return p;
}

class ScreenshotTest : public wren_test::HeadlessEngineTest {
 protected:
  ScreenshotTest()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().screen(320, 200).withScene("L")) {
    // The process id and test name keep tests that run at the same time out of each other's files.
    root = fs::temp_directory_path() / ("shots-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left. A missing folder is no error
    // here.
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    engine::SceneObject& camObject = eng().createObject("Camera");
    auto& cam = camObject.addComponent<engine::Camera>();
    // This background is the picture that the pixel checks look for: 1 becomes 255, 0.5 becomes
    // 127.5 before rounding, and 0 stays 0.
    cam.backgroundColor = {1, 0.5f, 0, 1};
    shooter = &eng().createObject("Shots").addComponent<TakeScreenshot>();
    // Must be set before the first frame, because the component makes its output folder when it
    // starts.
    shooter->dataFolder = root / "Data";
    frame();
  }
  ~ScreenshotTest() override {
    noRun();
    fs::remove_all(root);
  }
  // The ".." is kept on purpose: paths compare element by element, and the tests compare this with
  // the paths the component builds and logs.
  fs::path shots() const { return root / "Data" / ".." / "Screenshots"; }
  // Bare names in a set, because directory iteration has no fixed order. A missing folder counts
  // as empty.
  std::set<std::string> files() const {
    std::set<std::string> out;
    if (fs::exists(shots()))
      for (const auto& e : fs::directory_iterator(shots())) out.insert(e.path().filename().string());
    return out;
  }
  // The release is sent after the frame, so it is left for whichever frame the caller runs next.
  void press(engine::KeyCode k) {
    sim().keyDown(k);
    frame();
    sim().keyUp(k);
  }
  fs::path root;
  TakeScreenshot* shooter = nullptr;
};

TEST_F(ScreenshotTest, FileNamesSkipTakenNumbers) {
  EXPECT_TRUE(fs::is_directory(shots()));  // made when the component starts
  std::ofstream(shots() / "800x480_1.png") << "x";
  const std::string name = shooter->fileName(800, 480);
  EXPECT_EQ(fs::path(name).filename(), "800x480_2.png");
  EXPECT_EQ(fs::path(name).parent_path(), shots());
  // One call both picks a number and moves past it: 1 is taken, 2 is handed out, 3 comes next. No
  // file was written for 2, so the count doesn't depend on the picture being saved.
  EXPECT_EQ(shooter->startNumber, 3);
  // A number below startNumber is never reused, even when it is free.
  EXPECT_EQ(fs::path(shooter->fileName(800, 480)).filename(), "800x480_3.png");
}

TEST_F(ScreenshotTest, KeyKWritesTheDrawnScreenAsRgb) {
  press(engine::KeyCode::K);
  EXPECT_TRUE(files().empty());  // written one frame after the frame it shows
  frame();
  // Stops the test here if the file is missing, since the header checks below would only report
  // zeros.
  ASSERT_EQ(files(), (std::set<std::string>{"320x200_1.png"}));
  const Png png = readPng(shots() / "320x200_1.png");
  EXPECT_EQ(png.width, 320);
  EXPECT_EQ(png.height, 200);
  EXPECT_EQ(png.colourType, 2);  // RGB, no alpha
  EXPECT_EQ(png.r, 255);
  // Half of 255 is 127.5, which may round either way, hence the tolerance of 1.
  EXPECT_NEAR(png.g, 128, 1);
  EXPECT_EQ(png.b, 0);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Log, "Took screenshot to: " + (shots() / "320x200_1.png").string()))
      << "logged path";
}

TEST_F(ScreenshotTest, BatchWritesEverySizeWithOneNumberWhileTheGameStandsStill) {
  // A scale other than 1 shows that the batch puts back the value it found and doesn't just reset
  // to 1.
  eng().time().setTimeScale(0.5f);
  press(engine::KeyCode::P);
  EXPECT_TRUE(shooter->takingScreenshot);
  EXPECT_EQ(eng().time().timeScale(), 0.0f);
  press(engine::KeyCode::P);  // ignored while the batch runs
  press(engine::KeyCode::U);
  // The limit of 40 frames turns a batch that never ends into a failed check below, not a hang.
  for (int i = 0; i < 40 && shooter->takingScreenshot; ++i) frame();
  EXPECT_FALSE(shooter->takingScreenshot);
  EXPECT_EQ(eng().time().timeScale(), 0.5f);
  const std::set<std::string> expected{"2208x1242_1.png", "1334x750_1.png", "1136x640_1.png",
                                       "1024x768_1.png",  "960x640_1.png",  "1280x800_1.png",
                                       "1024x600_1.png",  "800x480_1.png"};
  EXPECT_EQ(files(), expected);
  // Unlike a direct fileName call, the batch leaves startNumber where it was, even after eight
  // files with number 1.
  EXPECT_EQ(shooter->startNumber, 1);
  const Png png = readPng(shots() / "1334x750_1.png");
  EXPECT_EQ(png.width, 1334);
  EXPECT_EQ(png.height, 750);
  EXPECT_EQ(png.colourType, 2);
  EXPECT_EQ(png.r, 255);                     // the camera's picture
  EXPECT_EQ(render->device().width(), 800);  // the screen keeps the last size
}

TEST_F(ScreenshotTest, PortraitSwapsEverySize) {
  shooter->portrait = true;
  shooter->screenshotSizes = {{2208, 1242}, {800, 480}};
  // Takes number 1 for one size only. The 800x480 entry is swapped to 480x800 and moves on to 2,
  // while 1242x2208 still gets 1, so free numbers are looked for per size.
  std::ofstream(shots() / "480x800_1.png") << "x";
  press(engine::KeyCode::P);
  for (int i = 0; i < 20 && shooter->takingScreenshot; ++i) frame();
  EXPECT_EQ(files(), (std::set<std::string>{"480x800_1.png", "1242x2208_1.png", "480x800_2.png"}));
  const Png png = readPng(shots() / "1242x2208_1.png");
  EXPECT_EQ(png.width, 1242);
  EXPECT_EQ(png.height, 2208);
}

TEST_F(ScreenshotTest, KeyUHidesTheRunHudForTheShotOnly) {
  // With no run installed there is no HUD to hide, so the key only logs a message and no file
  // appears.
  press(engine::KeyCode::U);
  frame();
  EXPECT_TRUE(files().empty());
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "Screenshots without UI is only available on PlayScreen"));

  FakeRun run;
  run.install();
  bool hiddenWhenDrawn = false;
  // Samples the HUD flag during drawing, since it is already back on by the time the frames
  // return. The |= keeps a single hidden frame on record.
  const int token = render->addOverlayPass(0, [&](engine::OverlayContext&) { hiddenWhenDrawn |= !run.hud; });
  press(engine::KeyCode::U);
  frame();
  // The pass captures locals of this test by reference, so it has to go before they do.
  render->removeOverlayPass(token);
  EXPECT_TRUE(hiddenWhenDrawn);
  EXPECT_TRUE(run.hud);
  EXPECT_EQ(files(), (std::set<std::string>{"320x200_1.png"}));
}

TEST_F(ScreenshotTest, MadeOnlyAsADeveloperSetting) {
  EXPECT_EQ(TakeScreenshot::init(), nullptr);
  // The flag is shared by the whole type, and the check above relies on it being off on entry.
  TakeScreenshot::enabled() = true;
  TakeScreenshot* made = TakeScreenshot::init();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), TakeScreenshot::OBJECT_NAME);
}

TEST_F(ScreenshotTest, ATemplateWithTheToolIsCopiedAndOneWithoutGivesThePlainTool) {
  // The registry is reached through one shared instance, so the type may already be there from
  // elsewhere in the process.
  if (!engine::TypeRegistry::instance().find("TakeScreenshot"))
    engine::registerComponentType<TakeScreenshot>("TakeScreenshot");
  TakeScreenshot::enabled() = true;
  const engine::Template tool(
      "Tool", "tool",
      nlohmann::json::parse(
          R"({"id": 1, "name": "Tool", "components": [{"type": "TakeScreenshot", "portrait": true, "startNumber": 7}]})"));
  TakeScreenshot* made = TakeScreenshot::init(&tool);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->portrait);
  EXPECT_EQ(made->startNumber, 7);
  // The copy takes the tool's fixed name and not the template's "Tool", so it can be found the
  // same way however it was made.
  EXPECT_EQ(made->sceneObject().name(), TakeScreenshot::OBJECT_NAME);

  const engine::Template empty("Empty", "empty", nlohmann::json::parse(R"({"id": 1, "name": "Empty"})"));
  TakeScreenshot* plain = TakeScreenshot::init(&empty);
  ASSERT_NE(plain, nullptr);
  // These are the component's own defaults, which shows that nothing carried over from the first
  // template's true and 7.
  EXPECT_FALSE(plain->portrait);
  EXPECT_EQ(plain->startNumber, 1);
  // Gives a copy that is destroyed only during the next frame the chance to go before the lookup.
  frame();
  EXPECT_EQ(eng().scenes().activeScene()->findObject("/Empty", true), nullptr);  // no useless copy left
}

}  // namespace
