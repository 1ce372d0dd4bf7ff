// A part's two colours on drawn pixels: a mid-grey part with a primary and a secondary fragment, tinted by
// a colour asset and drawn by the headless renderer; each fragment's pixels must show its own tint.
// On mid grey the overlay colour comes through as itself, then the multiply colour scales it, so a pixel
// is overlay x multiply (an overlay with alpha 0 leaves the grey, times multiply).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "CarWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/PictureCamera.hpp"

using namespace cars_test;

namespace {

C::MaterialColorData tint(engine::Color overlay, engine::Color multiply) {
  C::MaterialColorData d;
  d._overlay = overlay;
  d._multiply = multiply;
  return d;
}

// Expected channel on a grey texel of 127.
int expected(float overlay, float overlayAlpha, float multiply) {
  const float grey = 127.0f / 255.0f;
  const float over = grey + (2.0f * grey * overlay - grey) * overlayAlpha;
  return static_cast<int>(std::lround(over * multiply * 255.0f));
}

class PartTintPixels : public ::testing::Test {
 protected:
  PartTintPixels() {
    engine::SortingLayer::define({"Default", "Car"});
    // 2 units high, 4 wide: 20 pixels a unit
    render = &test_support::addPictureCamera(w.engine, 80, 40, {0, 0, -10}, 1, engine::Color{0, 0, 0, 1});
    grey = std::make_shared<engine::Texture2D>(20, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) grey->setPixel32(x, y, {127, 127, 127, 255});
    grey->apply();
    auto sprite = engine::Sprite::create(grey, {0, 0, 20, 20}, {0.5f, 0.5f}, 20);
    auto& part = w.scene->createObject("Part");
    sprites = &part.addComponent<C::CarPartSprites>();
    auto fragment = [&](const char* name, float x) {
      auto& r = part.createChild(name).addComponent<engine::SpriteRenderer>();
      r.setSprite(sprite);
      r.sceneObject().transform().setPosition({x, 0, 0});
      return &r;
    };
    sprites->_primaryColorFragments.emplace_back(fragment("Primary", -1));
    sprites->_secondaryColorFragments.emplace_back(fragment("Secondary", 1));
  }
  // The colour at the centre of the primary (left) or secondary (right) fragment.
  std::vector<int> pixel(bool primary) {
    w.engine.tick(1.0f / 50);
    const auto shot = render->readScreen();
    const std::uint8_t* p = shot.at(primary ? 20 : 60, 20);
    return {p[0], p[1], p[2]};
  }

  CarWorld w;
  engine::RenderModule* render = nullptr;
  std::shared_ptr<engine::Texture2D> grey;
  C::CarPartSprites* sprites = nullptr;
};

TEST_F(PartTintPixels, EachFragmentShowsItsOwnTint) {
  C::DoubleColorData orangeBlue;  // primary: an orange overlay; secondary: a blue multiply over the grey
  orangeBlue._primaryColor = tint({1, 0.5f, 0, 1}, {1, 1, 1, 1});
  orangeBlue._secondaryColor = tint({0, 0, 0, 0}, {0.4f, 0.6f, 1, 1});
  C::DoubleColorData pinkGreen;  // both tints at once: overlay and multiply
  pinkGreen._primaryColor = tint({1, 0.4f, 0.7f, 1}, {1, 0.8f, 0.8f, 1});
  pinkGreen._secondaryColor = tint({0.2f, 1, 0.2f, 0.5f}, {0.9f, 1, 0.9f, 1});
  C::SingleColorData yellow;
  yellow._color = tint({1, 0.9f, 0.2f, 1}, {1, 1, 1, 1});

  struct Row {
    const char* what;
    const C::ColorData* colour;
    C::MaterialColorData primary, secondary;
  };
  const std::vector<Row> rows = {
      {"orange and blue", &orangeBlue, orangeBlue._primaryColor, orangeBlue._secondaryColor},
      {"pink and green, overlay and multiply together", &pinkGreen, pinkGreen._primaryColor,
       pinkGreen._secondaryColor},
      {"one colour on both fragments", &yellow, yellow._color, yellow._color},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    C::applyTo(*r.colour, *sprites, C::CarMaterialFactory::standard());
    for (const bool primary : {true, false}) {
      const C::MaterialColorData& t = primary ? r.primary : r.secondary;
      const auto got = pixel(primary);
      const std::vector<int> want = {expected(t._overlay.r, t._overlay.a, t._multiply.r),
                                     expected(t._overlay.g, t._overlay.a, t._multiply.g),
                                     expected(t._overlay.b, t._overlay.a, t._multiply.b)};
      for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(got[ch], want[ch], 3) << (primary ? "primary" : "secondary") << " channel " << ch;
    }
  }
}

TEST_F(PartTintPixels, AnUntintedPartKeepsItsOwnPixels) {
  EXPECT_EQ(pixel(true), (std::vector<int>{127, 127, 127}));
  EXPECT_EQ(pixel(false), (std::vector<int>{127, 127, 127}));
}

}  // namespace
