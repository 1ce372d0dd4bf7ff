// Rect transform layout math: where anchors, pivot, anchored position and size delta put a rect in its
// parent's, and how the rect follows changes of the parent and of its own settings.
#include <gtest/gtest.h>

#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

class RectTransformTest : public UIFixture {
 protected:
  // A 200 x 100 root rect with its pivot at its centre, at the origin.
  RectTransform& parent() {
    if (parent_ == nullptr) {
      SceneObject& o = engine.createObject("Parent");
      parent_ = &o.addComponent<RectTransform>();
      parent_->setSizeDelta({200, 100});
    }
    return *parent_;
  }
  RectTransform& child() {
    SceneObject& o = parent().sceneObject().createChild("Child");
    return o.addComponent<RectTransform>();
  }
  RectTransform* parent_ = nullptr;
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;              // expected, local to the child's pivot
  Vector2 localPosition;  // expected, in the parent's space
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
  const LayoutCase cases[] = {
      {"centred point",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 5},
       {40, 20},
       {-20, -10, 40, 20},
       {10, 5}},
      {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}, {0, 0, 40, 20}, {0, 0}},
      {"anchored top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}, {0, -10, 30, 10}, {-95, 45}},
      {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {"stretched with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -10},
       {-90, -45, 180, 90},
       {0, 0}},
      {"stretched horizontally at the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 10},
       {0, 30},
       {-100, 0, 200, 30},
       {0, -40}},
      {"right half", {0.5f, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 100, 100}, {100, 0}},
  };
  for (const LayoutCase& c : cases) {
    RectTransform& rt = child();
    rt.setAnchorMin(c.anchorMin);
    rt.setAnchorMax(c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setSizeDelta(c.sizeDelta);
    rt.setAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rt.rect(), c.rect) << c.name;
    const Vector3 lp = rt.localPosition();
    EXPECT_EQ(Vector2(lp.x, lp.y), c.localPosition) << c.name;
    EXPECT_EQ(rt.anchoredPosition(), c.anchoredPosition) << c.name;
  }
}

TEST_F(RectTransformTest, SizeSettersKeepTheAnchors) {
  RectTransform& rt = child();
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({1, 1});
  rt.setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  rt.setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 20);
  EXPECT_EQ(rt.rect().size(), Vector2(150, 20));
  EXPECT_EQ(rt.sizeDelta(), Vector2(-50, -80));
  EXPECT_EQ(rt.anchorMax(), Vector2(1, 1));

  // Offsets: the corners relative to their anchors.
  EXPECT_EQ(rt.offsetMin(), Vector2(25, 40));
  EXPECT_EQ(rt.offsetMax(), Vector2(-25, -40));
  rt.setOffsetMin({10, 10});
  rt.setOffsetMax({-10, -10});
  EXPECT_EQ(rt.rect(), Rect(-90, -40, 180, 80));
  EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));

  // Hanging from the parent's right edge, 5 in, 30 wide.
  rt.setInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 30);
  const auto corners = rt.worldCorners();
  EXPECT_FLOAT_EQ(corners[2].x, 95);
  EXPECT_FLOAT_EQ(corners[0].x, 65);
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionsWhenTheParentChanges) {
  RectTransform& corner = child();
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  corner.setAnchoredPosition({-10, -10});
  RectTransform& stretched = child();
  stretched.setAnchorMin({0, 0});
  stretched.setAnchorMax({1, 1});
  stretched.setSizeDelta({-20, -20});
  RectTransform& grandchild = stretched.sceneObject().createChild("Inner").addComponent<RectTransform>();
  grandchild.setAnchorMin({0, 0});
  grandchild.setAnchorMax({0, 0});
  grandchild.setAnchoredPosition({5, 5});

  parent().setSizeDelta({400, 300});
  EXPECT_EQ(Vector2(corner.localPosition().x, corner.localPosition().y), Vector2(190, 140));
  EXPECT_EQ(stretched.rect().size(), Vector2(380, 280));
  EXPECT_EQ(Vector2(grandchild.localPosition().x, grandchild.localPosition().y), Vector2(-185, -135));
  EXPECT_EQ(grandchild.position(), Vector3(-185, -135, 0));

  parent().setPivot({0, 0});  // the parent's rect now starts at its origin
  EXPECT_EQ(Vector2(corner.localPosition().x, corner.localPosition().y), Vector2(390, 290));
}

TEST_F(RectTransformTest, APlainLocalPositionWriteIsAdopted) {
  RectTransform& rt = child();
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({0, 0});
  rt.setLocalPosition({-50, -20, 3});
  EXPECT_EQ(rt.anchoredPosition(), Vector2(50, 30));
  EXPECT_EQ(rt.anchoredPosition3D(), Vector3(50, 30, 3));
  // And the adopted value is kept through a parent resize.
  parent().setSizeDelta({100, 100});
  EXPECT_EQ(rt.anchoredPosition(), Vector2(50, 30));
  EXPECT_EQ(Vector2(rt.localPosition().x, rt.localPosition().y), Vector2(0, -20));
}

TEST_F(RectTransformTest, SizeChangesAreReportedToTheObject) {
  struct Watcher : Component {
    int changes = 0;
    void onRectTransformDimensionsChange() override { ++changes; }
  };
  RectTransform& rt = child();
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({1, 1});
  auto& w = rt.sceneObject().addComponent<Watcher>();
  parent().setSizeDelta({300, 100});  // the stretched child grows
  EXPECT_EQ(w.changes, 1);
  rt.setAnchoredPosition({3, 3});  // a move is not a size change
  parent().setSizeDelta({300, 100});
  EXPECT_EQ(w.changes, 1);
}

// A button popping in from nothing covers no point of the screen (its matrix has no inverse); a depth scale
// of 0 leaves its face as it is.
TEST_F(RectTransformTest, ARectScaledToNothingContainsNoPointAndADepthScaleOfNothingChangesNothing) {
  Canvas& c = makeCanvas();
  RectTransform& r = rect(c.sceneObject(), "Box", {20, 10}, {40, 20});
  ui->prepare();
  const struct {
    Vector3 scale;
    bool hitsItsMiddle, hitsFarAway;
  } cases[] = {
      {{1, 1, 1}, true, false},  {{0, 0, 0}, false, false}, {{0, 1, 1}, false, false},
      {{1, 0, 1}, false, false}, {{1, 1, 0}, true, false},  {{0.01f, 0.01f, 1}, true, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.scale.x << "," << k.scale.y << "," << k.scale.z);
    r.setLocalScale(k.scale);
    const Vector2 middle = RectTransformUtility::worldToScreenPoint(nullptr, r.position());
    EXPECT_EQ(RectTransformUtility::rectangleContainsScreenPoint(r, middle, nullptr), k.hitsItsMiddle);
    EXPECT_EQ(RectTransformUtility::rectangleContainsScreenPoint(r, middle + Vector2{150, 100}, nullptr),
              k.hitsFarAway);
  }
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledOverlayAndCameraCanvases) {
  Canvas& c = makeCanvas();
  c.setScaleFactor(2);
  RectTransform& r = rect(c.sceneObject(), "Box", {20, 10}, {40, 20});
  ui->prepare();
  // Screen 400 x 300, so the canvas is 200 x 150 units with its centre at pixel (200, 150).
  EXPECT_EQ(c.rectTransform().rect().size(), Vector2(200, 150));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::screenPointToLocalPointInRectangle(r, {240, 170}, nullptr, local));
  EXPECT_EQ(local, Vector2(0, 0));
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, {279, 189}, nullptr));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, {282, 170}, nullptr));

  // The same canvas in front of a perspective camera: canvas units still cover two screen pixels each.
  SceneObject& camObj = engine.createObject("Camera");
  camObj.transform().setPosition({0, 0, -10});
  Camera& cam = camObj.addComponent<Camera>();
  cam.orthographic = false;
  c.renderMode = RenderMode::ScreenSpaceCamera;
  c.worldCamera = Handle<Camera>(cam);
  c.planeDistance = 50;
  ui->prepare();
  const Vector2 centre = RectTransformUtility::worldToScreenPoint(&cam, r.position());
  const Vector2 canvasCentre = RectTransformUtility::worldToScreenPoint(&cam, c.rectTransform().position());
  EXPECT_NEAR(centre.x - canvasCentre.x, 40, 1e-2);
  EXPECT_NEAR(centre.y - canvasCentre.y, 20, 1e-2);
  ASSERT_TRUE(
      RectTransformUtility::screenPointToLocalPointInRectangle(r, centre + Vector2{10, 4}, &cam, local));
  EXPECT_NEAR(local.x, 5, 1e-2);
  EXPECT_NEAR(local.y, 2, 1e-2);
  EXPECT_TRUE(RectTransformUtility::rectangleContainsScreenPoint(r, centre + Vector2{39, 19}, &cam));
  EXPECT_FALSE(RectTransformUtility::rectangleContainsScreenPoint(r, centre + Vector2{42, 0}, &cam));
}

}  // namespace
}  // namespace engine::testing
