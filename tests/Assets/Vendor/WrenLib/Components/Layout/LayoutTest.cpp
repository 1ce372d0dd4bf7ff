/*
 * Checks components that fit, order or deform objects: two aspect-ratio scalers, the sorting layer
 * setters and the mesh skew. The tests build objects under a canvas or in the scene, set the
 * component's fields, and then let a frame, a size change, an activation or a mesh rebuild apply
 * them. Which of these triggers the work differs by component, so the order of set-up and trigger
 * is part of what is tested.
 */
#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Components/Layout/CanvasAspectRatioScaler.hpp"
#include "Assets/Vendor/WrenLib/Components/Layout/ScreenAspectRatioScaler.hpp"
#include "Assets/Vendor/WrenLib/Components/Layout/Skew.hpp"
#include "Assets/Vendor/WrenLib/Components/Layout/SortingLayerSetter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

namespace C = W::Components;
using Stretch = C::CanvasAspectRatioScaler::StretchMode;

using LayoutTest = UIComponentsFixture;

// The scale is the smaller of width / 1920 and height / 1080. For 960 x 1080 that is min(0.5, 1) =
// 0.5, and horizontal stretch then makes the target 960 / 0.5 = 1920 wide, so it fills the rect
// once scaled. For 3840 x 1080 the height decides: scale 1 and a stretched height of 1080. The
// Down variant gives 0.45 where the plain one gives 0.5.
TEST_F(LayoutTest, TheAspectRatioScalerFitsTheDesignSizeAndStretchesTheTarget) {
  struct Case {
    Vector2 rectSize;
    Stretch mode;
    bool down;
    float scale;
    Vector2 targetSize;
  };
  const Case cases[] = {
      {{960, 1080}, Stretch::Horizontal, false, 0.5f, {1920, 50}},
      {{3840, 1080}, Stretch::Vertical, false, 1.0f, {50, 1080}},
      {{960, 1080}, Stretch::None, false, 0.5f, {50, 50}},
      {{960, 1080}, Stretch::None, true, 0.45f, {50, 50}},
      {{1920 * 1.2f, 1080 * 1.2f}, Stretch::None, true, 1.2f, {50, 50}},
  };
  auto& canvas = makeCanvas();
  for (const auto& c : cases) {
    auto& own = rect(canvas.sceneObject(), "Own", {}, c.rectSize);
    auto& target = rect(own.sceneObject(), "Target", {}, {50, 50});
    // The Down variant derives from the plain scaler, so both branches bind to the same base
    // reference and the set-up below serves both.
    C::CanvasAspectRatioScaler& s = c.down ? own.sceneObject().addComponent<C::CanvasAspectRatioScalerDown>()
                                           : own.sceneObject().addComponent<C::CanvasAspectRatioScaler>();
    s.target = engine::Handle<engine::RectTransform>(target);
    s.originalWidth = 1920;
    s.originalHeight = 1080;
    s.stretchMode = c.mode;
    frame();  // applied when it starts
    EXPECT_NEAR(target.localScale().x, c.scale, 1e-5f) << c.rectSize.x;
    EXPECT_NEAR(target.localScale().z, c.scale, 1e-5f);
    EXPECT_TRUE(near(target.rect().size(), c.targetSize, 1e-2f)) << target.rect().width;
    // Removes the target as well, since it is a child, so the next case starts with an empty
    // canvas.
    own.sceneObject().destroyImmediate();
  }

  // A size change of its own rect applies it again.
  auto& own = rect(canvas.sceneObject(), "Own", {}, {1920, 1080});
  auto& target = rect(own.sceneObject(), "Target");
  auto& s = own.sceneObject().addComponent<C::CanvasAspectRatioScaler>();
  s.target = engine::Handle<engine::RectTransform>(target);
  s.originalWidth = 1920;
  s.originalHeight = 1080;
  frame();
  EXPECT_NEAR(target.localScale().x, 1.0f, 1e-5f);
  // No frame follows: the resize itself has to trigger the new scale, 480 / 1920 = 0.25.
  own.setSizeDelta({480, 1080});
  EXPECT_NEAR(target.localScale().x, 0.25f, 1e-5f);
}

TEST_F(LayoutTest, AScalerWhoseTargetIsItselfWarnsAndStillSettles) {
  auto& canvas = makeCanvas();
  auto& own = rect(canvas.sceneObject(), "Self", {}, {960, 1080});
  // Kept inactive while the fields are set, so the scaler first wakes with itself as target
  // already in place.
  own.sceneObject().setActive(false);
  auto& s = own.sceneObject().addComponent<C::CanvasAspectRatioScaler>();
  s.target = engine::Handle<engine::RectTransform>(own);
  s.originalWidth = 1920;
  s.originalHeight = 1080;
  s.stretchMode = Stretch::Horizontal;
  own.sceneObject().setActive(true);
  frame();
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "target == self on Self"));
  // Stretching here resizes the same rect the scaler listens to, so no exact scale is expected,
  // just a usable one and an end to the updates.
  EXPECT_GT(own.localScale().x, 0.0f);
}

TEST_F(LayoutTest, TheScreenScalerShrinksNarrowScreensOnlyWhenTheSizeChanges) {
  auto& o = eng().createObject("Scaled");
  o.addComponent<C::ScreenAspectRatioScaler>();
  input->input().setScreenSize(400, 300);  // 4:3
  frame();
  // The scale is the screen's ratio over 16:9, here 1.3333 / 1.7778 = 0.75. At 600 x 300 the
  // quotient would be 1.125, and the result is held at 1.
  EXPECT_FLOAT_EQ(o.transform().localScale().x, (4.0f / 3.0f) / (16.0f / 9.0f));
  // A scale the component would not produce itself, so any reapplication in the next frame would
  // be noticed.
  o.transform().setLocalScale({5, 5, 5});
  frame();
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 5.0f);  // same screen: left alone
  input->input().setScreenSize(600, 300);               // 18:9
  frame();
  EXPECT_FLOAT_EQ(o.transform().localScale().y, 1.0f);
}

TEST_F(LayoutTest, SortingLayerSettersApplyTheOverrideOrTheReferenceWhenTheObjectWakes) {
  C::SortingLayerReference editorSet, override;
  editorSet._sortingLayer = 3;
  editorSet._orderInLayer = 7;
  override._sortingLayer = 5;
  override._orderInLayer = -2;

  auto& a = eng().createObject("Sprite");
  a.setActive(false);
  auto& renderer = a.addComponent<engine::SpriteRenderer>();
  auto& setter = a.addComponent<C::RendererSortingLayer>();
  setter.sortingLayer = engine::Handle<C::SortingLayerReference>(editorSet);
  setter.setSortingLayerOverride(override);
  // The override reaches the renderer at once, even though the object is still inactive.
  EXPECT_EQ(renderer.sortingLayerID(), 5);
  // Clears the layer so that the value read after waking must have been written by the waking.
  renderer.setSortingLayerID(0);
  a.setActive(true);  // wakes: the override again, not the editor-set reference
  EXPECT_EQ((setter.extract()), (C::SortingLayerSetter::SortingLayerAndOrder{5, -2}));

  auto& canvas = makeCanvas();
  canvas.sceneObject().setActive(false);
  auto& cs = canvas.sceneObject().addComponent<C::CanvasSortingLayer>();
  cs.sortingLayer = engine::Handle<C::SortingLayerReference>(editorSet);
  canvas.sceneObject().setActive(true);
  // Without an override the reference's values are used, and they go to the canvas rather than to
  // a renderer.
  EXPECT_EQ(canvas.sortingLayerID(), 3);
  EXPECT_EQ(canvas.sortingOrder(), 7);
  EXPECT_EQ((cs.extract()), (C::SortingLayerSetter::SortingLayerAndOrder{3, 7}));
}

// Both shears start from the original position: x becomes x + xSkew * y and y becomes y + ySkew *
// x. With 0.5 and 0.5 the corner (10, 20) goes to (20, 25); taking the already sheared x of 20
// would give 30 for y.
TEST_F(LayoutTest, SkewShearsEveryVertexFromItsOwnPlace) {
  struct Case {
    float xSkew, ySkew;
    Vector3 expected;  // where the corner at (10, 20) goes
  };
  const Case cases[] = {{0.5f, 0, {20, 20, 0}}, {0.5f, 0.5f, {20, 25, 0}}, {0, 0, {10, 20, 0}}};
  auto& canvas = makeCanvas();
  for (const auto& c : cases) {
    auto& rt = rect(canvas.sceneObject(), "Skewed", {}, {10, 20});
    // With the pivot at the lower left the rect spans 0 to 10 and 0 to 20, which puts its far
    // corner at (10, 20).
    rt.setPivot({0, 0});
    auto& img = rt.sceneObject().addComponent<engine::Image>();
    auto& skew = rt.sceneObject().addComponent<C::Skew>();
    skew.xSkew = c.xSkew;
    skew.ySkew = c.ySkew;
    // The skew values were assigned as plain fields, so the image is marked dirty by hand before
    // its mesh is rebuilt.
    img.setAllDirty();
    img.rebuild();
    bool found = false;
    for (const auto& v : img.mesh().vertices()) found = found || near(v.position, c.expected);
    EXPECT_TRUE(found) << c.xSkew << " " << c.ySkew;
    // A disabled skew leaves the mesh alone.
    skew.setEnabled(false);
    img.rebuild();
    found = false;
    for (const auto& v : img.mesh().vertices()) found = found || near(v.position, {10, 20, 0});
    EXPECT_TRUE(found);
    rt.sceneObject().destroyImmediate();
  }
}

}  // namespace
}  // namespace uicomp_test
