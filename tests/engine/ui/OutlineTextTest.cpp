// An outline on a text is drawn as one outline picture a glyph under the text, and looks like the four moved
// copies of every glyph it stands in for; where it cannot stand in, the copies are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/RenderModule.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Outline.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UIFixture.hpp"
#include "tests/support/TestOut.hpp"

namespace engine::testing {
namespace {

const Color kFill{1, 1, 1, 1};
const Color kEdge{0.12f, 0.3f, 0.65f, 1};

class OutlineTextTest : public UIFixture {
 protected:
  OutlineTextTest() : UIFixture(320, 120) {
    DeviceOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 120;
    render = &engine.addModule<RenderModule>(o);
    // The pixels of whole frames are compared: on the software renderer a frame would redraw only what
    // changed.
    render->batch().setRetainScreen(false);
  }
  Text& text(SceneObject& parent, const std::string& name, Vector2 pos, Color color) {
    Text& t = rect(parent, name, pos, {300, 80}).sceneObject().addComponent<Text>();
    t.setText("Pick a world!");
    t.setFontSize(40);
    t.setFontStyle(FontStyle::Bold);
    t.setAlignment(TextAnchor::MiddleCenter);
    t.setColor(color);
    return t;
  }
  Image& backdrop(SceneObject& parent) {
    Image& i = image(parent, "Sky", {0, 0}, {320, 120});
    i.setColor({0.58f, 0.85f, 0.96f, 1});
    return i;
  }
  RenderModule* render = nullptr;
};

TEST_F(OutlineTextTest, LooksLikeFourMovedCopiesUnderTheTextInAboutHalfThePixels) {
  Canvas& one = makeCanvas("Outlined");
  backdrop(one.sceneObject());
  Text& outlined = text(one.sceneObject(), "Title", {0, 0}, kFill);
  Outline& outline = outlined.sceneObject().addComponent<Outline>();
  outline.setEffectColor(kEdge);
  outline.setEffectDistance({3, -3});
  frame();
  const PixelBuffer baked = render->readScreen();
  const double bakedPixels = render->lastFrame().pixelsFilled;
  // One outline quad and one text quad a glyph.
  const int glyphs = outlined.mesh().currentVertCount() / 8;
  EXPECT_EQ(glyphs, 11);  // the letters, not the spaces
  EXPECT_EQ(outlined.mesh().currentIndexCount(), glyphs * 12);

  one.sceneObject().setActive(false);
  Canvas& copies = makeCanvas("Copies");
  backdrop(copies.sceneObject());
  for (Vector2 d : {Vector2{3, -3}, Vector2{3, 3}, Vector2{-3, -3}, Vector2{-3, 3}})
    text(copies.sceneObject(), "Copy", d, kEdge);
  text(copies.sceneObject(), "Title", {0, 0}, kFill);
  frame();
  const PixelBuffer drawn = render->readScreen();
  const double copiesPixels = render->lastFrame().pixelsFilled;

  ASSERT_EQ(baked.rgba.size(), drawn.rgba.size());
  int off = 0, edge = 0;
  for (std::size_t i = 0; i + 3 < baked.rgba.size(); i += 4) {
    int d = 0;
    for (std::size_t k = 0; k < 3; ++k)
      d = std::max(d, std::abs(int(baked.rgba[i + k]) - int(drawn.rgba[i + k])));
    off += d > 3;  // one blend in place of four rounds differently, by a level or two
    // Outline-coloured pixels: the outline is there, not only the text.
    edge += baked.rgba[i] < 60 && baked.rgba[i + 2] > 140;
  }
  EXPECT_GT(edge, 500);
  // SDL's software renderer rounds the edges of a quad its own way, and an outline quad's edges lie
  // elsewhere than the copies': a few edge pixels of the outline fall differently there, none elsewhere.
  const int allowed = render->device().accelerated() ? 0 : baked.width * baked.height / 200;
  if (off > allowed) {
    baked.savePng(test_support::testOut() + "/outline-baked.png");
    drawn.savePng(test_support::testOut() + "/outline-copies.png");
  }
  EXPECT_LE(off, allowed) << "both pictures are in " << test_support::testOut();
  // The sky is the same in both; the text's pixels are what shrink.
  const double sky = 320.0 * 120.0;
  EXPECT_LT(bakedPixels - sky, 0.6 * (copiesPixels - sky));
}

TEST_F(OutlineTextTest, TheCopiesStandInWhereAnOutlinePictureCannot) {
  struct Case {
    const char* what;
    Vector2 distance;
    float scale;  // the canvas's scale factor
    bool shadowFirst;
    bool baked;
  };
  const Case cases[] = {
      {"whole pixels", {3, -3}, 1, false, true},
      {"one axis only", {2, 0}, 1, false, true},
      {"whole pixels on a scaled canvas", {1.5f, 1.5f}, 2, false, true},
      {"half pixels", {2.5f, 2.5f}, 1, false, false},
      {"farther than an outline picture holds", {40, 40}, 1, false, false},
      {"a mesh another effect changed", {3, -3}, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas& canvas = makeCanvas(c.what);
    auto& scaler = canvas.sceneObject().addComponent<CanvasScaler>();
    scaler.scaleFactor = c.scale;
    Text& t = text(canvas.sceneObject(), "Text", {0, 0}, kFill);
    t.setText("ab");
    if (c.shadowFirst) t.sceneObject().addComponent<Shadow>();
    t.sceneObject().addComponent<Outline>().setEffectDistance(c.distance);
    frame();
    const int glyphQuads = c.shadowFirst ? 4 : 2;  // with a shadow: the glyphs and their shadows
    // Baked: an outline quad and the glyph's, indexed; copies: five times the triangles, as a list.
    EXPECT_EQ(t.mesh().currentVertCount(), c.baked ? glyphQuads * 8 : glyphQuads * 6 * 5);
    canvas.sceneObject().setActive(false);
  }
}

}  // namespace
}  // namespace engine::testing
