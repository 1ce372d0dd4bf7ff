// Draws nobody can see are dropped without changing a pixel: hidden under an opaque layer, fully transparent,
// outside their clip; frames nobody sees are walked but not drawn; pictures give up their CPU copy once
// uploaded and get it back when read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine::testing {
namespace {

constexpr int kW = 64, kH = 48;

SDL_Vertex corner(float x, float y, SDL_Color c, float u = 0, float v = 0) {
  return SDL_Vertex{{x, y}, c, {u, v}};
}

void quad(TriangleBatch& b, float x0, float y0, float x1, float y1, SDL_Color c) {
  b.addQuad(corner(x0, y0, c, 0, 0), corner(x1, y0, c, 1, 0), corner(x1, y1, c, 1, 1),
            corner(x0, y1, c, 0, 1));
}

struct Textures {
  SDL_Texture* opaque = nullptr;       // a gradient, every texel opaque
  SDL_Texture* translucent = nullptr;  // the same with alpha 128
  // A backdrop: a cloud in the top rows, empty rows, a soft row and solid ground at the bottom.
  SDL_Texture* banded = nullptr;
};

Textures makeTextures(RenderDevice& d) {
  PixelBuffer p(16, 12), q(16, 12);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* a = p.at(x, y);
      std::uint8_t* b = q.at(x, y);
      a[0] = b[0] = static_cast<std::uint8_t>(x * 16);
      a[1] = b[1] = static_cast<std::uint8_t>(y * 20);
      a[2] = b[2] = 90;
      a[3] = 255;
      b[3] = 128;
    }
  PixelBuffer r(16, 12);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      std::uint8_t* c = r.at(x, y);
      c[0] = static_cast<std::uint8_t>(40 + x * 12);
      c[1] = static_cast<std::uint8_t>(200 - y * 9);
      c[2] = 60;
      c[3] = y < 3 ? (x >= 2 && x < 6 ? 255 : 0) : y < 8 ? 0 : y == 8 ? 128 : 255;
    }
  return Textures{d.upload(101, 1, p, true), d.upload(102, 1, q, true), d.upload(103, 1, r, true)};
}

// One frame's draws, each step one draw. `cut` closes the run between draws, as texture changes do.
using Step = std::function<void(TriangleBatch&, const Textures&)>;
struct Case {
  std::string name;
  std::vector<Step> steps;
  int culled;         // draws dropped when the frame is drawn at once
  double screens;     // pixels drawn, in screens
  bool exact = true;  // else within 2 levels a channel (premixed layers)
  double slack = 0.01;
};

const SDL_Color kRed{255, 0, 0, 255}, kClear{0, 200, 0, 0}, kVeilBlack{0, 0, 0, 56},
    kVeilWhite{255, 255, 255, 15};

Step colour(float x0, float y0, float x1, float y1, SDL_Color c) {
  return [=](TriangleBatch& b, const Textures&) {
    b.setTexture(nullptr);
    quad(b, x0, y0, x1, y1, c);
  };
}
Step picture(float x0, float y0, float x1, float y1, bool opaque, Uint8 alpha = 255) {
  return [=](TriangleBatch& b, const Textures& t) {
    b.setTexture(opaque ? t.opaque : t.translucent);
    quad(b, x0, y0, x1, y1, SDL_Color{255, 255, 255, alpha});
  };
}
Step backdrop(float x0, float y0, float x1, float y1) {
  return [=](TriangleBatch& b, const Textures& t) {
    b.setTexture(t.banded);
    quad(b, x0, y0, x1, y1, SDL_Color{255, 255, 255, 255});
  };
}
Step background(SDL_Color c) {
  return [=](TriangleBatch& b, const Textures&) {
    b.fillRect(SDL_Rect{0, 0, kW, kH}, c, SDL_BLENDMODE_NONE);
  };
}
// Ground seen from the side: a slanted top, upright sides, down to the bottom; not a rectangle, so only
// the box it names as surely filled (under its lower top corner) hides anything.
Step ground(float top0, float top1, bool named) {
  return [=](TriangleBatch& b, const Textures& t) {
    b.setTexture(t.opaque);
    const SDL_Color c{255, 255, 255, 255};
    const SDL_Vertex v[] = {corner(0, top0, c, 0, 0), corner(kW, top1, c, 1, 0), corner(kW, kH, c, 1, 1),
                            corner(0, kH, c, 0, 1)};
    const int k[] = {0, 1, 3, 1, 2, 3};
    const TriangleBatch::Piece cover{0, std::max(top0, top1), float(kW), float(kH)};
    b.add(v, k, named ? &cover : nullptr);
  };
}
std::vector<Case> cases() {
  const float w = kW, h = kH;
  return {
      {"a backdrop over everything hides the background and what was under it",
       {background({10, 20, 30, 255}), colour(5, 5, 20, 20, kRed), picture(10, 10, 30, 30, false),
        picture(-3, -2, w + 4, h + 2, true), colour(40, 30, 50, 40, kRed)},
       3,
       1.0 + (10.0 * 10) / (kW * kH)},
      {"a translucent layer keeps what is under it",
       {background({10, 20, 30, 255}), picture(0, 0, w, h, false)},
       0,
       2.0},
      {"fully transparent draws are not drawn",
       {background({10, 20, 30, 255}), colour(0, 0, w, h, kClear), picture(0, 0, w, h, true, 0)},
       2,
       1.0},
      // From here on an opaque rectangle also cuts the part it hides, a pixel in from its edges, out of the
      // rectangles under it: the red one out of the background (8x26), the picture out of the red one.
      {"a draw sticking out from under an opaque layer stays",
       {background({10, 20, 30, 255}), colour(2, 2, 40, 30, kRed), picture(10, 0, w, h, true)},
       0,
       (11.0 * 48 - 8 * 26 + 9 * 28 + 54 * 48) / (kW * kH)},
      {"a translucent picture hides nothing",
       {colour(2, 2, 40, 30, kRed), picture(0, 0, w, h, true, 200)},
       0,
       (38.0 * 28) / (kW * kH) + 1.0},
      {"draws off the target are not drawn",
       {background({10, 20, 30, 255}), colour(-40, -40, -5, -5, kRed), colour(w + 2, 4, w + 30, 20, kRed)},
       2,
       1.0},
      {"two tints of the same place are drawn as one",
       {picture(0, 0, w, h, true), colour(0, 0, w, h, kVeilBlack), colour(0, 0, w, h, kVeilWhite)},
       1,
       2.0,
       false},
      {"tints right over the background are mixed into it",
       {background({90, 160, 220, 255}), colour(0, 0, w, h, kVeilBlack), colour(0, 0, w, h, kVeilWhite),
        colour(5, 5, 20, 20, kRed)},
       2,
       (kW * kH - 13.0 * 13 + 15 * 15) / (kW * kH),
       false},
      {"a tint over part of the background, or over something on it, is drawn",
       {background({90, 160, 220, 255}), colour(0, 0, w / 2, h, kVeilBlack), colour(5, 5, 20, 20, kRed),
        colour(0, 0, w, h, kVeilWhite)},
       0,
       (kW * kH - 13.0 * 13 + 32 * 48 - 13 * 13 + 15 * 15 + kW * kH) / (kW * kH)},
      // The backdrop, four pixels a texel: its cloud and ground a texel out for filtering (24x16 and 64x20
      // pixels); its solid ground (rows 9 to 12 less half a texel and a pixel for rounding) hides the
      // background's bottom 9 rows.
      {"a picture's empty rows are not drawn and its solid part hides what is under it",
       {background({90, 160, 220, 255}), backdrop(0, 0, w, h)},
       0,
       (kW * 39.0 + 24 * 16 + 64 * 20) / (kW * kH)},
      {"what shows through a picture's empty part stays",
       {background({90, 160, 220, 255}), colour(10, 10, 30, 30, kRed), backdrop(0, 0, w, h)},
       0,
       (kW * 39.0 - 18 * 18 + 20 * 20 + 24 * 16 + 64 * 20) / (kW * kH)},
      // Cut on whole texels of the picture below on the software renderer (40 rows left, not 39).
      {"a picture under another's solid part is drawn only where it shows",
       {background({90, 160, 220, 255}), picture(0, 0, w, h, false), backdrop(0, 0, w, h)},
       0,
       (kW * 39.0 + kW * 39.5 + 24 * 16 + 64 * 20) / (kW * kH),
       true,
       0.011},
      // The picture hides the panel's bar and the background under it, but for a pixel of its edge.
      {"a panel of several rectangles under a solid picture keeps only what shows",
       {background({90, 160, 220, 255}),
        [](TriangleBatch& b, const Textures& t) {
          b.setTexture(t.translucent);
          const SDL_Color c{255, 255, 255, 255};
          // A frame of two rectangles drawn as one: the bar over the picture is hidden.
          const SDL_Vertex v[] = {corner(0, 0, c, 0, 0),   corner(64, 0, c, 1, 0), corner(64, 8, c, 1, 1),
                                  corner(0, 8, c, 0, 1),   corner(8, 20, c, 0, 0), corner(56, 20, c, 1, 0),
                                  corner(56, 30, c, 1, 1), corner(8, 30, c, 0, 1)};
          const int k[] = {0, 1, 3, 1, 2, 3, 4, 5, 7, 5, 6, 7};
          b.add(v, k);
        },
        picture(4, 16, 60, 34, true)},
       1,
       (kW * kH - 54.0 * 16 + 64 * 8 + 56 * 18) / (kW * kH)},
      // The ground's box hides the red one wholly and the background from a pixel below its top down.
      {"a ground's named box hides what lies under it, though the ground is no rectangle",
       {background({90, 160, 220, 255}), colour(5, 30, 20, 44, kRed), ground(16, 24, true)},
       1,
       (kW * 25.0 + kW * (kH - 20.0)) / (kW * kH)},
      {"without a named box a ground hides nothing (the red one still cuts itself out of the background)",
       {background({90, 160, 220, 255}), colour(5, 30, 20, 44, kRed), ground(16, 24, false)},
       0,
       (kW * kH - 13.0 * 12 + 15 * 14 + kW * (kH - 20.0)) / (kW * kH)},
  };
}

PixelBuffer drawCase(RenderDevice& d, const Textures& t, const Case& c, bool deferred,
                     std::unique_ptr<TriangleBatch>& batch) {
  d.clear(0, 0, 0, 255);
  batch = std::make_unique<TriangleBatch>(d.sdl());
  batch->setDeferred(deferred);
  for (const Step& s : c.steps) {
    s(*batch, t);
    // Drawn one by one, nothing can hide anything else: what a frame drawn at once must look like.
    if (!deferred) batch->flush();
  }
  batch->submit();
  return d.readPixels();
}

void checkRenderer(HeadlessRenderer which) {
  DeviceOptions o;
  o.headless = true;
  o.headlessRenderer = which;
  o.width = kW;
  o.height = kH;
  RenderDevice d(o);
  const Textures t = makeTextures(d);
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TriangleBatch> each, once;
    const PixelBuffer want = drawCase(d, t, c, false, each);
    const PixelBuffer got = drawCase(d, t, c, true, once);
    EXPECT_EQ(once->culled(), c.culled);
    EXPECT_NEAR(once->pixelsFilled() / (kW * kH), c.screens, c.slack);
    int worst = 0;
    for (std::size_t i = 0; i < want.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(want.rgba[i]) - int(got.rgba[i])));
    if (c.exact)
      EXPECT_EQ(worst, 0);
    else
      EXPECT_LE(worst, 2);
  }
}

TEST(UnseenDraws, AFrameDrawnAtOnceLooksAsItsDrawsOneByOneOnTheSoftwareRenderer) {
  checkRenderer(HeadlessRenderer::Software);
}

TEST(UnseenDraws, AFrameDrawnAtOnceLooksAsItsDrawsOneByOneOnTheAcceleratedRenderer) {
  DeviceOptions o;
  o.width = kW;
  o.height = kH;
  {
    RenderDevice probe(o);
    if (!probe.accelerated()) GTEST_SKIP() << "no accelerated headless renderer here";
  }
  checkRenderer(HeadlessRenderer::Auto);
}

// What the batch culls by: pictures of every kind (blocks of opaque texels, specks, soft texels, widths
// that are not a multiple of four, wholly clear and wholly opaque) measured against their texels.
TEST(UnseenDraws, APicturesShownBoxesHoldEveryTexelSeenAndItsSolidBoxIsTheLargestOpaqueOne) {
  std::mt19937 random(7);
  const std::pair<int, int> sizes[] = {{1, 1}, {3, 5}, {13, 9}, {17, 16}, {40, 7}, {6, 31}};
  for (const auto& [w, h] : sizes)
    for (int kind = 0; kind < 6; ++kind) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " kind " + std::to_string(kind));
      std::vector<std::uint8_t> texels(static_cast<std::size_t>(w * h * 4), 0);
      auto alpha = [&](int x, int y) -> std::uint8_t& {
        return texels[static_cast<std::size_t>((y * w + x) * 4 + 3)];
      };
      for (std::size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<std::uint8_t>(random());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha(x, y) = kind == 4 ? 255 : 0;
      if (kind < 4) {
        // A few blocks of opaque texels, then specks: clear, soft or opaque.
        for (int b = 0; b < 1 + kind; ++b) {
          const int x0 = static_cast<int>(random() % w), y0 = static_cast<int>(random() % h);
          const int x1 = std::min(w, x0 + 1 + static_cast<int>(random() % 9));
          const int y1 = std::min(h, y0 + 1 + static_cast<int>(random() % 6));
          for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) alpha(x, y) = 255;
        }
        for (int k = 0; k < kind * 3; ++k) {
          const std::uint8_t specks[] = {0, 1, 128, 254, 255};
          alpha(static_cast<int>(random() % w), static_cast<int>(random() % h)) = specks[random() % 5];
        }
      }
      const TriangleBatch::Coverage c = TriangleBatch::measure(texels.data(), w, h);
      bool opaque = true;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) opaque = opaque && alpha(x, y) == 255;
      EXPECT_EQ(c.opaque, opaque);
      auto in = [](const TriangleBatch::TexelBox& b, int x, int y) {
        return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
      };
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          int holding = 0;
          for (const auto& b : c.shown) holding += in(b, x, y);
          if (alpha(x, y) != 0) {
            EXPECT_EQ(holding, 1) << "texel " << x << "," << y;
          }
          EXPECT_LE(holding, 1) << "boxes overlap at " << x << "," << y;
        }
      // Each box starts and ends at rows with a texel seen, and at columns with one within its rows.
      for (const auto& b : c.shown) {
        auto rowSeen = [&](int y) {
          for (int x = 0; x < w; ++x)
            if (alpha(x, y) != 0) return true;
          return false;
        };
        auto columnSeen = [&](int x) {
          for (int y = b.y0; y < b.y1; ++y)
            if (alpha(x, y) != 0) return true;
          return false;
        };
        ASSERT_TRUE(b.x0 >= 0 && b.x0 < b.x1 && b.x1 <= w && b.y0 >= 0 && b.y0 < b.y1 && b.y1 <= h);
        EXPECT_TRUE(rowSeen(b.y0) && rowSeen(b.y1 - 1) && columnSeen(b.x0) && columnSeen(b.x1 - 1));
      }
      // The solid box: opaque texels only, and no opaque rectangle larger.
      std::vector<int> sum(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
      auto at = [&](int x, int y) -> int& { return sum[static_cast<std::size_t>(y * (w + 1) + x)]; };
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (alpha(x, y) == 255);
      int largest = 0;
      for (int y0 = 0; y0 < h; ++y0)
        for (int y1 = y0 + 1; y1 <= h; ++y1)
          for (int x0 = 0; x0 < w; ++x0)
            for (int x1 = x0 + 1; x1 <= w; ++x1) {
              const int area = (x1 - x0) * (y1 - y0);
              if (area > largest && at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == area) largest = area;
            }
      const auto& s = c.solid;
      const int area = std::max(0, s.x1 - s.x0) * std::max(0, s.y1 - s.y0);
      EXPECT_EQ(area, largest);
      if (area > 0) {
        EXPECT_EQ(at(s.x1, s.y1) - at(s.x0, s.y1) - at(s.x1, s.y0) + at(s.x0, s.y0), area);
      }
    }
}

TEST(UnseenDraws, ADrawOutsideItsClipIsNotDrawn) {
  DeviceOptions o;
  o.headless = true;
  o.headlessRenderer = HeadlessRenderer::Software;
  o.width = kW;
  o.height = kH;
  RenderDevice d(o);
  TriangleBatch b(d.sdl());
  b.setDeferred(true);
  const SDL_Rect clip{0, 0, 20, 20};
  SDL_RenderSetClipRect(d.sdl(), &clip);
  quad(b, 30, 30, 40, 40, kRed);
  quad(b, 10, 10, 30, 30, kRed);  // partly inside
  b.flush();
  SDL_RenderSetClipRect(d.sdl(), nullptr);
  b.submit();
  EXPECT_EQ(b.culled(), 1);
  EXPECT_NEAR(b.pixelsFilled(), 100.0, 0.5);
  const PixelBuffer shown = d.readPixels();
  EXPECT_EQ(shown.at(15, 15)[0], 255);
  EXPECT_EQ(shown.at(25, 25)[0], 0);
}

using UnseenFrames = RenderFixture;

TEST_F(UnseenFrames, AreWalkedButNotDrawnAndAScreenshotSeesTheFrameAsDrawnEveryFrame) {
  addCamera(6.0f, Color{0, 0, 1, 1});
  auto& red = addSquare("Red", {2, 1, 0}, Color::red());
  const std::string every = testOut() + "/unseen-every.png", skipped = testOut() + "/unseen-skipped.png";
  // Drawn every frame.
  for (int i = 0; i < 3; ++i) frame();
  render->requestScreenshot(every);
  frame();
  // Moved, then frames nobody sees, then the same place again and a picture.
  render->setSkipUnseenFrames(true);
  red.transform().setPosition({-3, -2, 0});
  frame();
  EXPECT_FALSE(render->lastFrame().drawn);
  EXPECT_EQ(render->lastFrame().renderers, 1);  // walked all the same
  EXPECT_TRUE(red.isVisible());
  EXPECT_EQ(render->lastFrame().pixelsFilled, 0.0);
  red.transform().setPosition({2, 1, 0});
  frame();
  render->requestScreenshot(skipped);
  frame();
  EXPECT_TRUE(render->lastFrame().drawn);
  const PixelBuffer a = PixelBuffer::load(every), b = PixelBuffer::load(skipped);
  EXPECT_EQ(a.rgba, b.rgba);
  // A frame something reads back is drawn too.
  render->keepFrame();
  frame();
  EXPECT_TRUE(render->lastFrame().drawn);
  EXPECT_EQ(pixelAtWorld(2, 1), (Color32{255, 0, 0, 255}));
}

TEST_F(UnseenFrames, APictureGivesUpItsPixelsOnceUploadedAndGetsThemBackWhenRead) {
  // A picture on file, drawn as a sprite.
  auto source = solidTexture(20, 20, Color::green());
  const std::string file = testOut() + "/unseen-picture.png";
  source->pixels().savePng(file);
  std::shared_ptr<Texture2D> picture = Texture2D::loadOnFirstUse(file);
  addCamera(6.0f, Color::black());
  SceneObject& o = engine.createObject("Picture");
  auto& r = o.addComponent<SpriteRenderer>();
  r.setSprite(Sprite::create(picture, Rect(0, 0, 20, 20), {0.5f, 0.5f}, 10.0f));
  frame();
  EXPECT_FALSE(picture->isDecoded());  // uploaded, then given up
  EXPECT_EQ(pixelAtWorld(0, 0), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(picture->getPixel32(3, 3), (Color32{0, 255, 0, 255}));  // read back from its file
  frame();
  EXPECT_TRUE(picture->isDecoded());  // something reads it: kept from then on
  EXPECT_EQ(picture->width(), 20);
  // Written pixels are never given up.
  picture->setPixel(0, 0, Color::red());
  picture->apply();
  frame();
  EXPECT_TRUE(picture->isDecoded());
  EXPECT_EQ(picture->getPixel32(0, 0), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
