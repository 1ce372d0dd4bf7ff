// Aspect-ratio guide lines in front of an orthographic camera, and fitting an item into a rectangle.

#include <gtest/gtest.h>

#include <stdexcept>

#include "Assets/Code/Level/AspectRatioLineDrawer.hpp"
#include "Assets/Code/UI/RectScaleHelpers.hpp"
#include "GroundFixture.hpp"
#include "engine/render/Camera.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using A = RectScaleHelpers::Alignment;
using engine::Rect;
using engine::Vector3;

class LayoutHelpersTest : public GroundFixture {};

TEST_F(LayoutHelpersTest, GuideLinesMarkTheEdgesOfNarrowerAndWiderScreens) {
  engine::SceneObject& camObject = eng().createObject("Camera");
  camObject.transform().setPosition({3, 1, -10});
  auto& cam = camObject.addComponent<engine::Camera>();
  cam.orthographicSize = 5;
  // The expected line depth follows from these planes: the middle of 0 to 40 is 20, and 20 ahead
  // of the camera's z of -10 is 10.
  cam.nearClipPlane = 0;
  cam.farClipPlane = 40;
  auto& drawer = camObject.addComponent<AspectRatioLineDrawer>();
  // The drawer's results are read only after this frame has run.
  frame(kStep);
  ASSERT_EQ(drawer.withBounds.size(), 2u);
  // A half height of 5 makes the view 10 high, so a 4:3 screen is 10 x 4 / 3 = 13.333 wide and a
  // 16:9 screen is 17.778 wide.
  EXPECT_NEAR(drawer.withBounds[0].bounds.x, 13.333f, 1e-3f);
  EXPECT_NEAR(drawer.withBounds[1].bounds.x, 17.778f, 1e-3f);
  EXPECT_FLOAT_EQ(drawer.withBounds[0].bounds.y, 10);
  const engine::SceneObject& parent = *drawer.lineParent;
  EXPECT_EQ(parent.name(), "Debug aspect ratio");
  EXPECT_EQ(parent.layer(), stage_setting_handles::Layers::UI.index);
  EXPECT_EQ(parent.transform().position(), Vector3(3, 1, 10));
  const auto& lines = drawer.withBounds[0].lines;
  EXPECT_EQ(lines[0]->sceneObject().name(), "Line 4:3 0");
  EXPECT_EQ(lines[1]->sceneObject().name(), "Line 4:3 1");
  EXPECT_EQ(lines[0]->startColor, engine::Color(0, 0, 1, 1));
  EXPECT_EQ(drawer.withBounds[1].lines[0]->startColor, engine::Color(1, 0, 0, 1));
  // Right edge top to bottom, left edge bottom to top.
  const float half = 13.333333f / 2;
  // The camera's own position is part of each point: the right edge is at 3 + 6.667 = 9.667, and
  // the height runs from 1 + 5 = 6 down to 1 - 5 = -4.
  EXPECT_EQ(lines[0]->getPosition(0), Vector3(3 + half, 6, 10));
  EXPECT_EQ(lines[0]->getPosition(1), Vector3(3 + half, -4, 10));
  EXPECT_EQ(lines[1]->getPosition(0), Vector3(3 - half, -4, 10));
  EXPECT_EQ(lines[1]->getPosition(1), Vector3(3 - half, 6, 10));
}

TEST_F(LayoutHelpersTest, ItemsFitTheirRectangleAlignedAsAsked) {
  struct Case {
    Rect item;
    A alignment;
    float scale;
    Vector3 position;
  };
  const Rect parent(-2, -1, 4, 2);  // 4 x 2 around the origin
  // The expected scale is the smaller of the width and height ratios. The last item is 2 x 0.5, so
  // min(4 / 2, 2 / 0.5) = 2. It becomes 1 high, and its bottom moves from -0.5 to the parent's -1,
  // an offset of -0.5.
  const Case cases[] = {
      {Rect(-4, -1, 8, 2), A::Center, 0.5f, {0, 0, 0}},    // twice as wide: halved, centred
      {Rect(0, 0, 2, 2), A::Top, 1.0f, {-1, -1, 0}},       // as high as the parent: no top offset
      {Rect(0, 0, 2, 2), A::Left, 1.0f, {-1 - 1, -1, 0}},  // 1 left of the centre
      {Rect(0, 0, 2, 2), A::Right, 1.0f, {-1 + 1, -1, 0}},
      {Rect(-1, -0.5f, 2, 1), A::Bottom, 2.0f, {0, 0, 0}},  // grown to the parent's size
      {Rect(-1, -0.25f, 2, 0.5f), A::Bottom, 2.0f, {0, -0.5f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    engine::SceneObject& item = eng().createObject("Car picture");
    engine::SceneObject& part = eng().createObject("Wheel");
    part.transform().setParent(&item.transform(), false);
    // A starting scale other than 1 shows that the fit multiplies the scale already there, z
    // included. The starting position, by contrast, is replaced, and its z of 7 becomes 0.
    item.transform().setLocalScale({2, 2, 1});
    item.transform().setLocalPosition({5, 5, 7});
    RectScaleHelpers::fitRescaleUIElement(parent, c.item, item, c.alignment);
    EXPECT_FLOAT_EQ(item.transform().localScale().x, 2 * c.scale);
    EXPECT_FLOAT_EQ(item.transform().localScale().z, c.scale);
    EXPECT_EQ(item.transform().localPosition(), c.position);
    EXPECT_EQ(item.layer(), stage_setting_handles::Layers::UI.index);
    // The layer has to reach the children as well as the item itself.
    EXPECT_EQ(part.layer(), stage_setting_handles::Layers::UI.index);
  }
}

TEST_F(LayoutHelpersTest, BadAlignmentsAndEmptyRectanglesAreErrors) {
  EXPECT_THROW(
      {
        try {
          RectScaleHelpers::calculateOffset(static_cast<A>(9), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), 1);
        } catch (const std::invalid_argument& e) {
          // EXPECT_THROW checks only the type, so the message is compared here and the exception
          // is thrown again for the outer check to see.
          EXPECT_STREQ(e.what(), "Unknown alignment 9");
          throw;
        }
      },
      std::invalid_argument);
  engine::SceneObject& item = eng().createObject("Nothing");
  // A parent of zero size gives no usable scale, so the item must keep its scale of 1 and the
  // failure is logged, not thrown.
  RectScaleHelpers::fitRescaleUIElement(Rect(0, 0, 0, 0), Rect(0, 0, 2, 2), item, A::Center);
  EXPECT_EQ(item.transform().localScale(), Vector3(1, 1, 1));
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "cannot fit"));
}

}  // namespace
