// A small scene from data (sprites from PNGs and a sprite sheet, two-colour tinted sprites, a line) plus a
// mesh built in code renders headless to the pixels of a checked-in image.
//
// On a mismatch both images go to WREN_TEST_OUT for a person to compare. After an intended change of the
// picture, run with WREN_UPDATE_GOLDEN=1 to write the new image into the source tree, and look at it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "cmake/SourceDir.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine::testing {
namespace {

const std::string kGoldenDir = wren::sourcePath("tests/engine/render/golden").string();

class GoldenImage : public RenderFixture {
 protected:
  GoldenImage() : RenderFixture(320, 240) {
    Resources::instance().clear();
    engine.addModule<DataModule>(kGoldenDir + "/data");
  }
  ~GoldenImage() override { Resources::instance().clear(); }

  // A hexagon with a colour per corner and a white centre, as a trail or effect mesh would be built.
  void addHexagon(Vector3 at, float radius) {
    SceneObject& o = engine.createObject("Hexagon");
    o.transform().setPosition(at);
    auto& filter = o.addComponent<MeshFilter>();
    auto& r = o.addComponent<MeshRenderer>();
    r.setSortingOrder(4);
    std::vector<Vector3> vs{{0, 0, 0}};
    std::vector<Color32> cs{{255, 255, 255, 255}};
    const Color32 corners[6] = {{255, 0, 0, 255},   {255, 255, 0, 255}, {0, 255, 0, 255},
                                {0, 255, 255, 255}, {0, 0, 255, 255},   {255, 0, 255, 255}};
    std::vector<int> tris;
    for (int i = 0; i < 6; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 3.0f;
      vs.push_back({radius * std::cos(a), radius * std::sin(a), 0});
      cs.push_back(corners[i]);
      for (int k : {0, 1 + i, 1 + (i + 1) % 6}) tris.push_back(k);
    }
    auto mesh = filter.mesh();
    mesh->setVertices(vs);
    mesh->setColors(cs);
    ASSERT_TRUE(mesh->setTriangles(tris));
    mesh->recalculateBounds();
  }
};

TEST_F(GoldenImage, SceneMatchesTheCheckedInPicture) {
  engine.scenes().loadScene("Scenes/Golden.json");
  addHexagon({1.15f, 0.85f, 0}, 0.25f);
  frame();
  PixelBuffer actual = render->readScreen();

  // One picture per headless renderer: OpenGL and the software fallback rasterise edges, nine-slice seams and
  // half-pixel positions differently by more than rounding, so each is held to its own.
  const std::string goldenPath =
      kGoldenDir + (render->device().accelerated() ? "/golden-scene.gl.png" : "/golden-scene.png");
  if (const char* update = std::getenv("WREN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    actual.savePng(goldenPath);
  }
  ASSERT_TRUE(std::filesystem::exists(goldenPath)) << "no golden image; run once with WREN_UPDATE_GOLDEN=1";
  PixelBuffer expected = PixelBuffer::load(goldenPath);
  // Small differences in rounding between SDL builds are fine; a moved or recoloured shape is not.
  const ImageDifference d = compareImages(actual, expected, 12);
  const long allowed = static_cast<long>(actual.width) * actual.height / 500;
  if (!d.sameSize || d.pixelsOverTolerance > allowed) {
    actual.savePng(testOut() + "/golden-scene.actual.png");
    expected.savePng(testOut() + "/golden-scene.expected.png");
    FAIL() << d.pixelsOverTolerance << " pixels differ by more than the tolerance (largest difference "
           << d.maxChannelDelta << "); both images are in " << testOut();
  }
}

}  // namespace
}  // namespace engine::testing
