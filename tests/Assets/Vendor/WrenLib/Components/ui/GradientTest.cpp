/*
 * Checks the vertex colouring of the gradient effects at two levels. The first tests call the
 * helper directly on hand-built vertex lists, where each corner's expected colour can be worked
 * out by hand. The component tests add gradient components to images on a canvas, rebuild the
 * graphic and read the colours back from its mesh. Because the images are centred, the sign of a
 * vertex's y tells whether it belongs to the top or the bottom edge. The last test copies a
 * component and compares its settings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/GradientBase.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/GradientHelper.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace console_test {
namespace {

namespace U = W::Components::ui;
using engine::Color32;
using engine::UIVertex;
using Type = U::GradientHelper::GradientType;

// A quad as a triangle list: lower-left, upper-left, upper-right, then upper-right, lower-right, lower-left.
std::vector<UIVertex> quad(Color32 c = {255, 255, 255, 255}) {
  // The corners lie symmetrically around zero, so on either axis the low edge maps to t = 0 and
  // the high edge to t = 1, with no vertex in between.
  const engine::Vector3 ll{-50, -30, 0}, ul{-50, 30, 0}, ur{50, 30, 0}, lr{50, -30, 0};
  std::vector<UIVertex> vs;
  for (auto p : {ll, ul, ur, ur, lr, ll}) vs.push_back(UIVertex{p, c, {}, {}});
  return vs;
}

// Keeps the vertex order, duplicates included, so the result can be compared directly with an
// expected list in quad() order.
std::vector<Color32> colors(const std::vector<UIVertex>& vs) {
  std::vector<Color32> out;
  for (const auto& v : vs) out.push_back(v.color);
  return out;
}

TEST(Gradient, VertexColouringByAxisAndAlphaRule) {
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, half{0, 0, 255, 128};
  // Builds a colour function that ignores the vertex's own colour, its first argument, and blends
  // by position alone: t = 0 gives bottom and t = 1 gives top.
  auto simple = [](Color32 bottom, Color32 top) {
    return [=](Color32, float t) { return U::GradientHelper::lerp(bottom, top, t); };
  };
  struct Case {
    const char* what;
    Type type;
    bool useGraphicAlpha;
    Color32 vertex;
    Color32 bottom, top;
    std::vector<Color32> expected;  // in quad() order
  };
  // For example, vertical: the upper-left corner has y = 30 in a range of -30 to 30, so t = 60 /
  // 60 = 1 and it turns red, while the horizontal case gives the same corner t = 0 from x = -50
  // and it turns blue. In the alpha cases both ends are blue, so the blend cannot affect the
  // result and the alpha rule shows on its own.
  const Case cases[] = {
      {"vertical: upper red, lower blue",
       Type::Vertical,
       false,
       {255, 255, 255, 255},
       blue,
       red,
       {blue, red, red, red, blue, blue}},
      {"horizontal: leftmost bottom colour",
       Type::Horizontal,
       false,
       {255, 255, 255, 255},
       blue,
       red,
       {blue, blue, red, red, red, blue}},
      {"graphic alpha 128 times 255 keeps 128",
       Type::Vertical,
       true,
       {9, 9, 9, 128},
       blue,
       blue,
       {half, half, half, half, half, half}},
      {"without graphic alpha the gradient's alpha wins",
       Type::Vertical,
       false,
       {9, 9, 9, 128},
       blue,
       blue,
       {blue, blue, blue, blue, blue, blue}},
  };
  for (const auto& c : cases) {
    auto vs = quad(c.vertex);
    U::GradientHelper::modifyVertices(vs, simple(c.bottom, c.top), c.type, c.useGraphicAlpha);
    EXPECT_EQ(colors(vs), c.expected) << c.what;
  }

  std::vector<UIVertex> empty;
  U::GradientHelper::modifyVertices(empty, simple(red, blue), Type::Vertical, false);
  EXPECT_TRUE(empty.empty());
  auto vs = quad();
  // The enum value is checked at run time: a number that names neither axis throws instead of
  // falling back to one of them.
  EXPECT_THROW(U::GradientHelper::modifyVertices(vs, simple(red, blue), static_cast<Type>(2), false),
               std::out_of_range);
  // A flat mesh along the axis takes the bottom colour.
  std::vector<UIVertex> flat{UIVertex{{0, 5, 0}, {}, {}, {}}, UIVertex{{10, 5, 0}, {}, {}, {}}};
  // Both vertices have y = 5, so the height range is zero and a plain division for t would be 0 /
  // 0. The expected red is the bottom argument here, which corresponds to t = 0.
  U::GradientHelper::modifyVertices(flat, simple(red, blue), Type::Vertical, false);
  EXPECT_EQ(colors(flat), (std::vector<Color32>{red, red}));
}

TEST(Gradient, LerpTruncatesAndClamps) {
  const Color32 a{0, 10, 200, 255}, b{255, 20, 100, 0};
  // Halfway, the channels are 127.5, 15, 150 and 127.5, and the fractions are dropped, not
  // rounded, giving 127 for the first and last.
  EXPECT_EQ(U::GradientHelper::lerp(a, b, 0.5f), (Color32{127, 15, 150, 127}));
  EXPECT_EQ(U::GradientHelper::lerp(a, b, -1), a);
  EXPECT_EQ(U::GradientHelper::lerp(a, b, 2), b);
}

using GradientComponentTest = UIFixture;

TEST_F(GradientComponentTest, EffectsOnAGraphicsMesh) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Bar");
  auto& g = img.sceneObject().addComponent<U::GradientSimple>();
  g.topColor = {255, 0, 0, 255};
  g.bottomColor = {0, 0, 255, 255};
  // The colours are plain fields, so writing them does not tell the graphic anything; it has to be
  // marked dirty before the rebuild.
  g.setAllDirty();
  img.rebuild();
  // Every vertex is either red (top) or blue (bottom), by its height.
  const auto& mesh = img.mesh().vertices();
  // Without this, an empty mesh would let the loop below pass without checking anything.
  ASSERT_FALSE(mesh.empty());
  for (const auto& v : mesh)
    EXPECT_EQ(v.color, v.position.y > 0 ? g.topColor : g.bottomColor) << v.position.y;

  // Disabled, the mesh is the graphic's own again.
  g.setEnabled(false);
  // No setAllDirty() comes before this rebuild: the test relies on the change of enabled state to
  // have the mesh made again.
  img.rebuild();
  for (const auto& v : img.mesh().vertices()) EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));

  struct AlphaCase {
    float alpha;
    std::uint8_t expected;
  };
  // Alpha is clamped to 0..1 and then rounded: 0.5 * 255 = 127.5 becomes 128, unlike lerp, which
  // would cut it to 127. Both end colours receive the same value.
  for (auto c : {AlphaCase{0.5f, 128}, AlphaCase{2, 255}, AlphaCase{-1, 0}}) {
    g.setAlpha(c.alpha);
    EXPECT_EQ(g.topColor.a, c.expected) << c.alpha;
    EXPECT_EQ(g.bottomColor.a, c.expected) << c.alpha;
  }

  // Multiply: white on white gives 254.
  auto& img2 = image(canvas.sceneObject(), "White");
  img2.sceneObject().addComponent<U::GradientMultiply>();
  img2.rebuild();
  for (const auto& v : img2.mesh().vertices()) {
    if (v.position.y > 0) {
      EXPECT_EQ(v.color, (Color32{254, 254, 254, 254}));
    }
  }

  // HSV: a half-transparent graphic comes out opaque, or keeps its alpha with useGraphicAlpha.
  auto& img3 = image(canvas.sceneObject(), "Hsv");
  // An alpha of 0.5 arrives in the vertices as 128, the value expected at the end once the
  // graphic's alpha is kept.
  img3.setColor({1, 0, 0, 0.5f});
  auto& hsv = img3.sceneObject().addComponent<U::GradientMultiplyHSV>();
  img3.rebuild();
  for (const auto& v : img3.mesh().vertices()) {
    if (v.position.y > 0) {
      EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));  // white has no saturation to keep
    }
  }
  hsv.useGraphicAlpha = true;
  hsv.setAllDirty();
  img3.rebuild();
  for (const auto& v : img3.mesh().vertices()) {
    if (v.position.y > 0) {
      EXPECT_EQ(v.color.a, 128);
    }
  }
}

}  // namespace
}  // namespace console_test

namespace console_test {
namespace {

class GradientCopyTest : public UIFixture {};

// Instantiating from a component returns the matching component of the copy, so its fields can be
// compared directly. The axis and top colour are set to recognisable values before the copy is
// made.
TEST_F(GradientCopyTest, ACopyKeepsTheAxisAndColours) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Bar");
  auto& g = img.sceneObject().addComponent<U::GradientSimple>();
  g.type = Type::Horizontal;
  g.topColor = {10, 20, 30, 255};
  auto* copy = engine::instantiate(g);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->type, Type::Horizontal);
  EXPECT_EQ(copy->topColor, (Color32{10, 20, 30, 255}));
}

}  // namespace
}  // namespace console_test
