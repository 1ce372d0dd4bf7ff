/*
 * Checks the geometry and settings of an image component with extra fill modes by rebuilding its
 * mesh and reading the vertices. Most tests set up an image on a shared canvas and sprite, change
 * its settings, force a rebuild, and compare positions, alpha or texture coordinates with worked
 * values or with a standard radial fill. The last test covers the rules that setters and JSON
 * loading apply to fill settings, without looking at the mesh. Vertex order matters in several
 * checks, because quads and triangles are compared by index.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/CustomImage.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

using CI = W::Components::ui::CustomImage;
using engine::UIVertex;

class CustomImageTest : public UIComponentsFixture {
 protected:
  CustomImageTest() {
    canvas = &makeCanvas();
    // The sprite covers the whole 100 x 100 texture, so a fraction of the sprite is the same
    // fraction of the texture.
    texture = std::make_shared<engine::Texture2D>(100, 100);
    sprite = engine::Sprite::create(texture, engine::Rect(0, 0, 100, 100));
  }

  // A 100 x 50 image with its pivot at the bottom-left, so the drawing rectangle is (0, 0)-(100, 50).
  CI& image(CI::Type type, CI::FillMethod method, float amount) {
    auto& rt = rect(canvas->sceneObject(), "Image", {}, {100, 50});
    rt.setPivot({0, 0});
    auto& img = rt.sceneObject().addComponent<CI>();
    img.setSprite(sprite);
    img.setType(type);
    img.setFillMethod(method);
    img.setFillAmount(amount);
    return img;
  }
  // Marks everything dirty first, so that plain fields such as pieSliceAngle, which are assigned
  // directly, count in the rebuild. The result refers to the image's own mesh, so a caller that
  // needs it after another build of the same image must copy it.
  static const std::vector<UIVertex>& build(CI& img) {
    img.setAllDirty();
    img.rebuild();
    return img.mesh().vertices();
  }

  engine::Canvas* canvas = nullptr;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(CustomImageTest, TransparentEdgesFadeTheChosenEnds) {
  struct Case {
    CI::Type type;
    CI::FillMethod method;
    float amount;
    // Per quad: the coordinate range along the fill axis, and the alpha at its low and high end.
    float ranges[3][2];
    int alpha[3][2];
  };
  // The fill amount is the share of the axis taken by each end strip: 0.25 of the width 100 gives
  // 25, and 0.2 of the height 50 gives 10. A one-sided type still has three quads, with the other
  // end strip left opaque. With amount 0 the end strips have no width but are still emitted, so
  // the vertex count stays the same.
  const Case cases[] = {
      {CI::Type::TransparentEdgesBoth,
       CI::FillMethod::Horizontal,
       0.25f,
       {{0, 25}, {25, 75}, {75, 100}},
       {{0, 255}, {255, 255}, {255, 0}}},
      {CI::Type::TransparentEdgesLeft,
       CI::FillMethod::Horizontal,
       0.25f,
       {{0, 25}, {25, 75}, {75, 100}},
       {{0, 255}, {255, 255}, {255, 255}}},
      {CI::Type::TransparentEdgesRight,
       CI::FillMethod::Vertical,
       0.2f,
       {{0, 10}, {10, 40}, {40, 50}},
       {{255, 255}, {255, 255}, {255, 0}}},
      {CI::Type::TransparentEdgesBoth,
       CI::FillMethod::Horizontal,
       0,
       {{0, 0}, {0, 100}, {100, 100}},
       {{0, 255}, {255, 255}, {255, 0}}},
  };
  for (const auto& c : cases) {
    auto& img = image(c.type, c.method, c.amount);
    const auto& v = build(img);
    // Three quads of four vertices. The indexing below relies on it, hence the assertion that ends
    // the test.
    ASSERT_EQ(v.size(), 12u);
    const bool horizontal = c.method == CI::FillMethod::Horizontal;
    for (int q = 0; q < 3; ++q) {
      // Corners: (min, min), (min, max), (max, max), (max, min).
      const UIVertex& low = v[static_cast<std::size_t>(4 * q)];
      // The corner diagonally opposite to the low one, so one pair of vertices gives both ends of
      // the quad on either axis.
      const UIVertex& high = v[static_cast<std::size_t>(4 * q + 2)];
      EXPECT_FLOAT_EQ(horizontal ? low.position.x : low.position.y, c.ranges[q][0]) << q;
      EXPECT_FLOAT_EQ(horizontal ? high.position.x : high.position.y, c.ranges[q][1]) << q;
      EXPECT_EQ(low.color.a, c.alpha[q][0]) << q;
      EXPECT_EQ(high.color.a, c.alpha[q][1]) << q;
    }
    // Texture coordinates are fractions of the whole texture.
    EXPECT_FLOAT_EQ(horizontal ? v[2].uv0.x : v[2].uv0.y, c.amount);
    img.sceneObject().destroyImmediate();
  }
  // The fading types work along a straight axis, and a radial method yields no vertices at all.
  auto& radial = image(CI::Type::TransparentEdgesBoth, CI::FillMethod::Radial90, 0.25f);
  EXPECT_TRUE(build(radial).empty());
}

TEST_F(CustomImageTest, APieSliceIsMeasuredLikeARadialFillFromItsOrigin) {
  auto& reference = image(CI::Type::Filled, CI::FillMethod::Radial360, 0.25f);
  // A copy, kept apart from the mesh of the reference image.
  const auto quarter = build(reference);
  auto& pie = image(CI::Type::Filled, CI::FillMethod::PieSlice, 1);
  // 90 degrees from offset 0 is a quarter turn, so the slice must match a radial fill of 0.25
  // vertex by vertex, texture coordinates included.
  pie.pieSliceOffset = 0;
  pie.pieSliceAngle = 90;
  const auto& slice = build(pie);
  ASSERT_EQ(slice.size(), quarter.size());
  for (std::size_t i = 0; i < slice.size(); ++i) {
    EXPECT_TRUE(near(slice[i].position, quarter[i].position)) << i;
    EXPECT_TRUE(near(slice[i].uv0, quarter[i].uv0)) << i;
  }

  // Past the full turn: 300 to 360 and 0 to 60, the two sixths a radial fill draws in either direction.
  auto& cw = image(CI::Type::Filled, CI::FillMethod::Radial360, 1.0f / 6);
  auto& ccw = image(CI::Type::Filled, CI::FillMethod::Radial360, 1.0f / 6);
  ccw.setFillClockwise(false);
  std::vector<UIVertex> both = build(cw);
  // The comparison goes by index, so the clockwise part has to come first and the
  // counter-clockwise part after it, as in the wrapped slice. Each part is 360 / 6 = 60 degrees,
  // and 300 + 120 = 420 runs 60 past the full turn.
  for (const auto& v : build(ccw)) both.push_back(v);
  pie.pieSliceOffset = 300;
  pie.pieSliceAngle = 120;
  const auto& wrapped = build(pie);
  ASSERT_EQ(wrapped.size(), both.size());
  for (std::size_t i = 0; i < wrapped.size(); ++i)
    EXPECT_TRUE(near(wrapped[i].position, both[i].position, 1e-3f)) << i;

  // Either a nearly empty fill amount or a zero angle is enough to draw nothing, even when the
  // other value would give a visible slice.
  for (auto [amount, angle] : {std::pair{0.0005f, 90.0f}, std::pair{1.0f, 0.0f}}) {
    pie.setFillAmount(amount);
    pie.pieSliceAngle = angle;
    EXPECT_TRUE(build(pie).empty()) << amount << " " << angle;
  }
}

TEST_F(CustomImageTest, ThePixelsPerUnitPercentageScalesNativeSizeAndBorders) {
  // Borders of 20 on all sides add up to 40, which fits into the image's height of 50, so they are
  // drawn at full size.
  auto bordered =
      engine::Sprite::create(texture, engine::Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100, {20, 20, 20, 20});
  auto& img = image(CI::Type::Sliced, CI::FillMethod::Radial360, 1);
  img.setSprite(bordered);
  const auto xsOf = [](const std::vector<UIVertex>& vs) {
    std::vector<float> xs;
    for (const auto& v : vs) xs.push_back(v.position.x);
    return xs;
  };
  auto xs = xsOf(build(img));
  EXPECT_NE(std::find(xs.begin(), xs.end(), 20.0f), xs.end());
  // 200 halves sizes: the border edge moves from x = 20 to x = 10, and the native size of the 100
  // x 100 sprite becomes 50 x 50. The sliced preferred width is then 10 + 10 = 20.
  img.setSpritePixelsPerUnit(200);
  xs = xsOf(build(img));
  EXPECT_NE(std::find(xs.begin(), xs.end(), 10.0f), xs.end());
  EXPECT_EQ(std::find(xs.begin(), xs.end(), 20.0f), xs.end());
  img.setNativeSize();
  EXPECT_TRUE(near(img.rectTransform().rect().size(), {50, 50}));
  EXPECT_FLOAT_EQ(img.preferredWidth(), 20);  // sliced: its borders

  img.setType(CI::Type::TransparentEdgesBoth);
  EXPECT_FLOAT_EQ(img.preferredWidth(), 50);  // the whole sprite
}

TEST_F(CustomImageTest, FillSettingsKeepTheirRulesInCodeAndInData) {
  auto& img = image(CI::Type::Filled, CI::FillMethod::Radial90, 1);
  img.setFillOrigin(2);
  // Setting the method it already has keeps the origin, while a change of method puts it back to
  // 0. The origin must therefore be set after the method.
  img.setFillMethod(CI::FillMethod::Radial90);
  EXPECT_EQ(img.fillOrigin(), 2);
  img.setFillMethod(CI::FillMethod::PieSlice);
  EXPECT_EQ(img.fillOrigin(), 0);
  img.setEventAlphaThreshold(0.75f);
  // The two thresholds are complements of one another: 0.75 is stored as 1 - 0.75 = 0.25, and the
  // getter turns it back.
  EXPECT_FLOAT_EQ(img.alphaHitTestMinimumThreshold, 0.25f);
  EXPECT_FLOAT_EQ(img.eventAlphaThreshold(), 0.75f);

  struct Case {
    nlohmann::json data;
    CI::Type type;
    CI::FillMethod method;
    int origin;
    float amount;
  };
  // Absent keys leave the defaults: Simple, Radial360, origin 0, amount 1. An origin outside the
  // method's range becomes 0, so 2 is refused for Horizontal with its two ends while 3 stands for
  // Radial180. The amount is clamped to 0 to 1, so 7 loads as 1 and -2 as 0.
  const Case cases[] = {
      {{{"m_FillMethod", "Horizontal"}, {"m_FillOrigin", 2}},
       CI::Type::Simple,
       CI::FillMethod::Horizontal,
       0,
       1},
      {{{"m_FillMethod", "Radial180"}, {"m_FillOrigin", 3}, {"m_FillAmount", 7}},
       CI::Type::Simple,
       CI::FillMethod::Radial180,
       3,
       1},
      {{{"m_Type", "TransparentEdgesRight"}, {"m_FillOrigin", -1}, {"m_FillAmount", -2}},
       CI::Type::TransparentEdgesRight,
       CI::FillMethod::Radial360,
       0,
       0},
      {{{"m_Type", "Filled"}, {"m_FillMethod", "PieSlice"}, {"pieSliceAngle", 45}},
       CI::Type::Filled,
       CI::FillMethod::PieSlice,
       0,
       1},
  };
  for (const auto& c : cases) {
    auto& loaded = rect(canvas->sceneObject(), "Loaded").sceneObject().addComponent<CI>();
    engine::DataReport report;
    engine::JsonFieldReader reader(c.data, report, "test.json", "/Loaded");
    loaded.fields(reader);
    // Out-of-range numbers are corrected silently and must not count as errors in the report.
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_EQ(loaded.type(), c.type) << c.data.dump();
    EXPECT_EQ(loaded.fillMethod(), c.method) << c.data.dump();
    EXPECT_EQ(loaded.fillOrigin(), c.origin) << c.data.dump();
    EXPECT_FLOAT_EQ(loaded.fillAmount(), c.amount) << c.data.dump();
  }
  auto& bad = rect(canvas->sceneObject(), "Bad").sceneObject().addComponent<CI>();
  // An unknown type name is different: it is reported, and the type keeps its default.
  const nlohmann::json unknown{{"m_Type", "Stretched"}};
  engine::DataReport report;
  engine::JsonFieldReader reader(unknown, report, "test.json", "/Bad");
  bad.fields(reader);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(bad.type(), CI::Type::Simple);
}

}  // namespace
}  // namespace uicomp_test
