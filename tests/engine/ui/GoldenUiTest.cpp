// A UI panel from data (a sliced panel, text with markup and a shadow, a radial fill and a button) on a
// scaled overlay canvas renders headless to the pixels of a checked-in image, and its button takes clicks.
//
// On a mismatch both images go to WREN_TEST_OUT for a person to compare. After an intended change of the
// picture, run with WREN_UPDATE_GOLDEN=1 to write the new image into the source tree, and look at it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cmake/SourceDir.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UIFixture.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestOut.hpp"

namespace engine::testing {
namespace {

const std::string kGoldenDir = wren::sourcePath("tests/engine/ui/golden").string();

using test_support::testOut;

class GoldenUi : public wren_test::HeadlessEngineTest {
 protected:
  GoldenUi()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withRender().withUi().screen(320, 240)) {
    Resources::instance().clear();
    engine.addModule<DataModule>(kGoldenDir + "/data");
    engine.scenes().loadScene("Scenes/UiGolden.json");
  }
  ~GoldenUi() override { Resources::instance().clear(); }

  void frame() { engine.tick(1.0f / 60.0f); }

  Engine& engine = eng();
};

TEST_F(GoldenUi, PanelMatchesTheCheckedInPicture) {
  frame();
  PixelBuffer actual = render->readScreen();
  // One picture per headless renderer: OpenGL and the software fallback rasterise edges, nine-slice seams and
  // half-pixel positions differently by more than rounding, so each is held to its own.
  const std::string goldenPath =
      kGoldenDir + (render->device().accelerated() ? "/golden-ui.gl.png" : "/golden-ui.png");
  if (const char* update = std::getenv("WREN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    actual.savePng(goldenPath);
  }
  ASSERT_TRUE(std::filesystem::exists(goldenPath)) << "no golden image; run once with WREN_UPDATE_GOLDEN=1";
  PixelBuffer expected = PixelBuffer::load(goldenPath);
  // Rounding differences between SDL and FreeType builds are fine; a moved or recoloured element is not.
  const ImageDifference d = compareImages(actual, expected, 16);
  const long allowed = static_cast<long>(actual.width) * actual.height / 400;
  if (!d.sameSize || d.pixelsOverTolerance > allowed) {
    actual.savePng(testOut() + "/golden-ui.actual.png");
    expected.savePng(testOut() + "/golden-ui.expected.png");
    FAIL() << d.pixelsOverTolerance << " pixels differ by more than the tolerance (largest difference "
           << d.maxChannelDelta << "); both images are in " << testOut();
  }
}

TEST_F(GoldenUi, TheButtonFromDataTakesClicksButItsCaptionDoesNot) {
  frame();
  SceneObject* b = engine.scenes().findObject("/Canvas/Panel/PlayButton");
  ASSERT_NE(b, nullptr);
  int clicks = 0;
  b->getComponent<Button>()->onClick.addListener([&] { ++clicks; });
  // Canvas scale 2: the button's centre is 30 units below the screen centre, so 60 pixels.
  input->simulated().moveMouse({160, 60});
  input->simulated().mouseButtonDown(0);
  input->simulated().mouseButtonUp(0);
  frame();
  EXPECT_EQ(clicks, 1);
  SceneObject* caption = engine.scenes().findObject("/Canvas/Panel/PlayButton/Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getComponent<Text>()->text(), "Play");
  const PointerEventData* left = engine.module<UIModule>()->eventSystem().pointerData(-1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->pointerCurrentRaycast.object(), b);
}

}  // namespace
}  // namespace engine::testing
