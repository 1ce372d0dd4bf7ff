#pragma once
// A headless engine with a renderer module on a small headless screen, and helpers to build scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/TestOut.hpp"

namespace engine::testing {

using test_support::testOut;

inline std::shared_ptr<Texture2D> solidTexture(int w, int h, Color c) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->setPixel(x, y, c);
  t->apply();
  return t;
}

class RenderFixture : public wren_test::HeadlessEngineTest {
 protected:
  explicit RenderFixture(int width = 160, int height = 120)
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withRender().screen(width, height).withScene("Test")) {}

  // An orthographic camera at (0, 0, -10) showing `halfHeight` units above and below the centre.
  Camera& addCamera(float halfHeight = 6.0f, Color background = Color::black()) {
    SceneObject& o = engine.createObject("Camera");
    o.setTag("MainCamera");
    o.transform().setPosition({0, 0, -10});
    Camera& c = o.addComponent<Camera>();
    c.orthographicSize = halfHeight;
    c.backgroundColor = background;
    return c;
  }

  // A sprite of a `size`-unit square of colour `c` at `pos`, 10 pixels per unit.
  SpriteRenderer& addSquare(const std::string& name, Vector3 pos, Color c, float size = 2.0f) {
    SceneObject& o = engine.createObject(name);
    o.transform().setPosition(pos);
    auto& r = o.addComponent<SpriteRenderer>();
    const int px = static_cast<int>(size * 10);
    r.setSprite(
        Sprite::create(solidTexture(px, px, c), Rect(0, 0, float(px), float(px)), {0.5f, 0.5f}, 10.0f));
    return r;
  }

  void frame() { engine.tick(1.0f / 60.0f); }

  // The screen pixel at (x, y), y from the top.
  Color32 pixel(int x, int y) {
    PixelBuffer p = render->readScreen();
    const std::uint8_t* q = p.at(x, y);
    return Color32{q[0], q[1], q[2], q[3]};
  }
  // The screen pixel showing world point (x, y) through the main camera.
  Color32 pixelAtWorld(float x, float y) {
    Vector3 s = Camera::main()->worldToScreenPoint({x, y, 0});
    return pixel(static_cast<int>(s.x), render->device().height() - 1 - static_cast<int>(s.y));
  }

  Engine& engine = eng();
};

}  // namespace engine::testing
