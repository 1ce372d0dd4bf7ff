// The meshes graphics build (image types, fills, tiles, text) and what mesh effects make of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Outline.hpp"
#include "engine/ui/Shadow.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

// The left half is transparent and the right half white, which the alpha hit test relies on. The
// tests count one canvas unit per sprite pixel at the default density: a 20 pixel sprite has a
// native size of 20.
std::shared_ptr<Sprite> sprite(int w, int h, Vector4 border = {}, float ppu = 100) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->setPixel(x, y, x < w / 2 ? Color::clear() : Color::white());
  t->apply();
  return Sprite::create(t, Rect(0, 0, float(w), float(h)), {0.5f, 0.5f}, ppu, border);
}

// The set sorts and drops repeats, so an edge shared by several quads counts once, and the first
// and last elements are the mesh's left and right ends.
std::set<float> xs(const VertexHelper& vh) {
  std::set<float> out;
  for (const UIVertex& v : vh.vertices()) out.insert(v.position.x);
  return out;
}

class GraphicMeshTest : public UIFixture {
 protected:
  Image& img(Vector2 size, std::shared_ptr<Sprite> s) {
    Image& i = image(makeCanvas().sceneObject(), "Image", {0, 0}, size);
    i.setSprite(std::move(s));
    return i;
  }
  // Returns a reference to the graphic's mesh, not a copy, so a later rebuild of the same graphic
  // changes what an earlier result shows.
  const VertexHelper& built(Graphic& g) {
    g.rebuild();
    return g.mesh();
  }
};

TEST_F(GraphicMeshTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTheyDoNotFit) {
  Image& i = img({100, 50}, sprite(24, 24, {6, 6, 6, 6}));
  i.setType(Image::Type::Sliced);
  // Three columns by three rows, six indices a quad. The column edges are -50, -50 + 6, 50 - 6 and
  // 50.
  EXPECT_EQ(built(i).currentIndexCount(), 9 * 6);
  EXPECT_EQ(xs(built(i)), (std::set<float>{-50, -44, 44, 50}));
  i.setFillCenter(false);
  EXPECT_EQ(built(i).currentIndexCount(), 8 * 6);
  // Eight units wide: the two 6-unit borders share it.
  i.rectTransform().setSizeDelta({8, 50});
  // 6 + 6 does not fit into 8, so each border shrinks by 8 / 12 to 4. The middle column has no
  // width left, its two edges meet at 0, and the set holds three values instead of four.
  EXPECT_EQ(xs(built(i)), (std::set<float>{-4, 0, 4}));
  // Twice the pixels per unit: borders of 3 units.
  i.rectTransform().setSizeDelta({100, 50});
  // 6 / 2 = 3 units a border, which is also why the preferred width below is 3 + 3.
  i.setPixelsPerUnitMultiplier(2);
  EXPECT_EQ(xs(built(i)), (std::set<float>{-50, -47, 47, 50}));
  // Layout asks for the borders.
  EXPECT_FLOAT_EQ(i.preferredWidth(), 6);
}

struct FillCase {
  const char* name;
  Image::FillMethod method;
  int origin;
  float amount;
  int quads;
  float minX, maxX;  // of the mesh
};

TEST_F(GraphicMeshTest, FilledImagesDrawTheFilledPart) {
  // The images are 100 wide around 0, so a quarter from the left ends at -50 + 25 = -25. A radial
  // 360 fill goes by quadrants: a quarter takes one, 0.8 reaches into the fourth and needs four
  // quads, while a full one is a single plain quad.
  const FillCase cases[] = {
      {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, 1, -50, -25},
      {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, 1, 25, 50},
      {"vertical", Image::FillMethod::Vertical, 0, 0.5f, 1, -50, 50},
      {"radial 360, a quarter", Image::FillMethod::Radial360, 0, 0.25f, 1, -50, 0},
      {"radial 360, full", Image::FillMethod::Radial360, 0, 1.0f, 1, -50, 50},
      {"radial 360, most", Image::FillMethod::Radial360, 0, 0.8f, 4, -50, 50},
      {"radial 180, half", Image::FillMethod::Radial180, 0, 0.5f, 1, -50, 0},
      {"radial 90, all but nothing", Image::FillMethod::Radial90, 0, 0.0005f, 0, 0, 0},
  };
  for (const FillCase& c : cases) {
    Image& i = img({100, 100}, sprite(20, 20));
    i.setType(Image::Type::Filled);
    i.setFillMethod(c.method);
    i.setFillOrigin(c.origin);
    i.setFillAmount(c.amount);
    const VertexHelper& m = built(i);
    EXPECT_EQ(m.currentIndexCount(), c.quads * 6) << c.name;
    // An empty mesh gives an empty set, and reading its first element would be undefined.
    if (c.quads == 0) continue;
    const auto x = xs(m);
    EXPECT_FLOAT_EQ(*x.begin(), c.minX) << c.name;
    EXPECT_FLOAT_EQ(*x.rbegin(), c.maxX) << c.name;
  }
  // Fill amounts are kept within [0, 1]; a new method restarts from origin 0.
  Image& i = img({10, 10}, sprite(4, 4));
  i.setFillAmount(3);
  EXPECT_EQ(i.fillAmount(), 1);
  i.setFillMethod(Image::FillMethod::Radial90);
  i.setFillOrigin(3);
  i.setFillMethod(Image::FillMethod::Radial180);
  EXPECT_EQ(i.fillOrigin(), 0);
}

TEST_F(GraphicMeshTest, TiledAndAspectKeepingImages) {
  Image& tiled = img({25, 10}, sprite(10, 10));
  tiled.setType(Image::Type::Tiled);
  const VertexHelper& m = built(tiled);
  // A width of 25 over tiles of 10 makes two whole tiles and one of 5.
  EXPECT_EQ(m.currentIndexCount(), 3 * 6);
  float maxU = 0;
  for (const UIVertex& v : m.vertices())
    if (v.position.x == 12.5f) maxU = std::max(maxU, v.uv0.x);
  EXPECT_FLOAT_EQ(maxU, 0.5f);  // the last tile is cut in half, its texture too

  // A square sprite in 100 x 50 is limited by the height, so it is drawn 50 x 50.
  Image& kept = img({100, 50}, sprite(20, 20));
  kept.setPreserveAspect(true);
  EXPECT_EQ(xs(built(kept)), (std::set<float>{-25, 25}));

  kept.setNativeSize();
  EXPECT_EQ(kept.rectTransform().rect().size(), Vector2(20, 20));
}

TEST_F(GraphicMeshTest, ShadowsAndOutlinesDrawTheMeshAgainUnderIt) {
  Image& i = img({10, 10}, nullptr);
  i.setColor({1, 1, 1, 0.5f});
  auto& shadow = i.sceneObject().addComponent<Shadow>();
  const VertexHelper& m = built(i);
  ASSERT_EQ(m.currentVertCount(), 12);  // two triangles as a list, twice
  // The graphic's corner (-5, -5) moved by the shadow's offset of (1, -1).
  EXPECT_EQ(m.vertices()[0].position, Vector3(-4, -6, 0));
  EXPECT_EQ(m.vertices()[0].color, Color32(0, 0, 0, 64));   // half of the shadow's alpha 128
  EXPECT_EQ(m.vertices()[6].position, Vector3(-5, -5, 0));  // the graphic itself, drawn last
  shadow.setEnabled(false);
  EXPECT_EQ(built(i).currentVertCount(), 4);
  i.sceneObject().addComponent<Outline>();
  // Four shifted copies and the graphic itself, six vertices each: 5 * 6. The disabled shadow adds
  // nothing.
  EXPECT_EQ(built(i).currentVertCount(), 30);
}

// Recolours vertices by height, the way a gradient effect does.
struct TopRed : BaseMeshEffect {
  void modifyMesh(VertexHelper& vh) override {
    for (UIVertex& v : vh.vertices()) v.color = v.position.y > 0 ? Color32(255, 0, 0, 255) : v.color;
  }
};

// TopRed is added first and so runs first. Were the shadow first, the upper corners of its copy,
// at y 5 - 1 = 4, would turn red too and the count would be 6.
TEST_F(GraphicMeshTest, MeshEffectsRewriteTheBuiltStreamInComponentOrder) {
  Image& i = img({10, 10}, nullptr);
  i.setColor(Color::blue());
  auto& top = i.sceneObject().addComponent<TopRed>();
  i.sceneObject().addComponent<Shadow>();
  const VertexHelper& m = built(i);
  int red = 0, blue = 0;
  for (const UIVertex& v : m.vertices()) {
    red += v.color == Color32(255, 0, 0, 255);
    blue += v.color == Color32(0, 0, 255, 255);
  }
  // Two triangles have six corners, three above 0 and three below. The shadow's copies take its
  // own colour and count as neither red nor blue.
  EXPECT_EQ(red, 3);  // the upper corners of the graphic, before the shadow copied it
  EXPECT_EQ(blue, 3);
  EXPECT_FALSE(i.verticesDirty());
  top.setEnabled(false);  // disabling an effect rebuilds without it
  EXPECT_TRUE(i.verticesDirty());
}

TEST_F(GraphicMeshTest, AnAlphaThresholdLimitsHitsToOpaquePixels) {
  Image& i = img({100, 100}, sprite(20, 20));  // left half transparent
  i.sceneObject().addComponent<Button>();
  frame();
  std::vector<RaycastResult> hits;
  ui->eventSystem().raycastAll({200 - 25, 150}, hits);
  EXPECT_EQ(hits.size(), 1u);
  i.alphaHitTestMinimumThreshold = 0.5f;
  // The point is 25 left of the centre, in the transparent half. The vector still holds the
  // earlier hit, so its being empty afterwards also shows that raycastAll() replaces old results.
  ui->eventSystem().raycastAll({200 - 25, 150}, hits);
  EXPECT_TRUE(hits.empty());
  ui->eventSystem().raycastAll({200 + 25, 150}, hits);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(GraphicMeshTest, TextLaysOutInItsRectAndAsksLayoutForItsSize) {
  Canvas& c = makeCanvas();
  RectTransform& rt = rect(c.sceneObject(), "Label", {0, 0}, {200, 40});
  Text& t = rt.sceneObject().addComponent<Text>();
  t.setFontSize(20);
  t.setText("Hi <color=#FF0000>red</color>");
  t.setAlignment(TextAnchor::MiddleCenter);
  const VertexHelper& m = built(t);
  // The five are H, i, r, e and d: the space and the markup make no quads. An ASSERT, because
  // back() below is undefined on an empty mesh.
  ASSERT_EQ(m.currentVertCount(), 5 * 4);  // a quad per glyph with ink
  float lo = 1e9f, hi = -1e9f;
  for (const UIVertex& v : m.vertices()) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
  EXPECT_NEAR((lo + hi) / 2, 0, 2);  // centred
  EXPECT_EQ(m.vertices().back().color, Color32(255, 0, 0, 255));
  EXPECT_GT(t.preferredWidth(), hi - lo - 1);
  EXPECT_LT(t.preferredWidth(), 200);
  // A scaled canvas renders glyphs at its density but keeps the layout in canvas units.
  c.setScaleFactor(2);
  t.setAllDirty();
  // This is the same mesh as m, rebuilt, so lo and hi had to be read before this point. If the
  // layout followed the glyph density, the new width would be about twice the old one.
  const VertexHelper& m2 = built(t);
  float lo2 = 1e9f, hi2 = -1e9f;
  for (const UIVertex& v : m2.vertices())
    lo2 = std::min(lo2, v.position.x), hi2 = std::max(hi2, v.position.x);
  EXPECT_NEAR(hi2 - lo2, hi - lo, 2);
}

}  // namespace
}  // namespace engine::testing
