// What canvases put on the screen: overlay drawing after the cameras, camera canvases sorted among the
// sprites, canvas-group alpha and mask clipping.
#include <gtest/gtest.h>

#include "engine/render/RenderModule.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

class CanvasRenderTest : public UIFixture {
 protected:
  CanvasRenderTest() {
    DeviceOptions o;
    o.headless = true;
    o.width = 400;
    o.height = 300;
    render = &engine.addModule<RenderModule>(o);
  }
  Camera& camera() {
    SceneObject& o = engine.createObject("Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    Camera& c = o.addComponent<Camera>();
    c.orthographicSize = 1.5f;  // 100 pixels per unit
    c.backgroundColor = Color::black();
    return c;
  }
  // A red sprite covering the whole view.
  SpriteRenderer& redBackdrop(int order) {
    auto t = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) t->setPixel(x, y, Color::red());
    t->apply();
    SceneObject& o = engine.createObject("Backdrop");
    auto& r = o.addComponent<SpriteRenderer>();
    r.setSprite(Sprite::create(t, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f));  // 4 x 4 units
    r.setSortingOrder(order);
    return r;
  }
  // The pixel at (x, y) from the bottom-left, as UI coordinates count.
  Color32 at(int x, int y) {
    PixelBuffer p = render->readScreen();
    const std::uint8_t* q = p.at(x, p.height - 1 - y);
    return {q[0], q[1], q[2], q[3]};
  }
  RenderModule* render = nullptr;
};

TEST_F(CanvasRenderTest, OverlayCanvasesDrawOverTheCamerasInSortingOrder) {
  camera();
  redBackdrop(100);
  Canvas& low = makeCanvas("Low", 0);
  Canvas& high = makeCanvas("High", 1);
  image(high.sceneObject(), "Blue", {0, 0}, {100, 100}).setColor(Color::blue());
  image(low.sceneObject(), "Green", {50, 0}, {100, 100}).setColor(Color::green());
  frame();
  EXPECT_EQ(at(10, 10), Color32(255, 0, 0, 255));    // the sprite where no UI is
  EXPECT_EQ(at(200, 150), Color32(0, 0, 255, 255));  // blue over green: its canvas sorts higher
  EXPECT_EQ(at(270, 150), Color32(0, 255, 0, 255));
}

TEST_F(CanvasRenderTest, ACameraCanvasSortsAmongTheSprites) {
  Camera& cam = camera();
  SpriteRenderer& backdrop = redBackdrop(0);
  Canvas& c = makeCanvas();
  c.renderMode = RenderMode::ScreenSpaceCamera;
  c.worldCamera = Handle<Camera>(cam);
  c.planeDistance = 5;
  c.setSortingOrder(1);
  image(c.sceneObject(), "Blue", {0, 0}, {100, 100}).setColor(Color::blue());
  frame();
  EXPECT_EQ(at(200, 150), Color32(0, 0, 255, 255));
  backdrop.setSortingOrder(2);
  frame();
  EXPECT_EQ(at(200, 150), Color32(255, 0, 0, 255));
}

TEST_F(CanvasRenderTest, GroupAlphaFadesAndMasksClip) {
  Canvas& c = makeCanvas();
  SceneObject& faded = rect(c.sceneObject(), "Faded", {-100, 0}, {80, 80}).sceneObject();
  faded.addComponent<CanvasGroup>().alpha = 0.5f;
  image(faded, "White", {0, 0}, {80, 80});
  SceneObject& view = rect(c.sceneObject(), "View", {100, 0}, {60, 60}).sceneObject();
  view.addComponent<RectMask2D>();
  image(view, "Big", {0, 0}, {200, 200}).setColor(Color::green());
  frame();
  const Color32 half = at(100, 150);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_EQ(at(300, 150), Color32(0, 255, 0, 255));  // inside the mask
  EXPECT_EQ(at(300, 177), Color32(0, 255, 0, 255));
  EXPECT_EQ(at(300, 183), Color32(0, 0, 0, 255));  // just past its top edge at 180
  EXPECT_EQ(at(265, 150), Color32(0, 0, 0, 255));
  // A mask refuses hits outside it, even on its children.
  std::vector<RaycastResult> hits;
  ui->eventSystem().raycastAll({300, 200}, hits);
  EXPECT_TRUE(hits.empty());
  ui->eventSystem().raycastAll({300, 160}, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object()->name(), "Big");
}

// Sprites under a plain object in a canvas (a car look on a menu card) draw at that point of the canvas, in
// their own sorting order, over the graphics drawn before them.
TEST_F(CanvasRenderTest, SpritesUnderAPlainObjectDrawInPlaceInTheirOrder) {
  camera();
  Canvas& c = makeCanvas();
  Image& card = image(c.sceneObject(), "Card", {0, 0}, {200, 200});
  card.setColor(Color::white());
  SceneObject& look = card.sceneObject().createChild("Look");
  look.transform().setLocalScale({20, 20, 1});
  auto square = [&](const char* name, Color colour, float units, int order) {
    auto t = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) t->setPixel(x, y, colour);
    t->apply();
    auto& r = look.createChild(name).addComponent<SpriteRenderer>();
    r.setSprite(Sprite::create(t, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f / units));
    r.setSortingOrder(order);
  };
  square("Top", Color::blue(), 1, 2);   // 20 pixels wide
  square("Under", Color::red(), 2, 1);  // 40 pixels wide
  frame();
  EXPECT_EQ(at(200, 150), Color32(0, 0, 255, 255));
  EXPECT_EQ(at(215, 150), Color32(255, 0, 0, 255));
  EXPECT_EQ(at(250, 150), Color32(255, 255, 255, 255));
}

}  // namespace
}  // namespace engine::testing
