// On SDL's software renderer a frame redraws only where its draws differ from the last frame's: every frame
// must look exactly as the same frame drawn whole, whatever changed, and a still frame draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/ScreenDamage.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/engine/render/BatchTestHelpers.hpp"

namespace engine::testing {
namespace {

constexpr int kW = 160, kH = 120;

PixelBuffer picture(int w, int h, bool opaque, int seed) {
  PixelBuffer p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = p.at(x, y);
      px[0] = static_cast<std::uint8_t>(x * 9 + seed);
      px[1] = static_cast<std::uint8_t>(y * 13);
      px[2] = static_cast<std::uint8_t>(200 - seed);
      px[3] = opaque ? 255 : static_cast<std::uint8_t>(255 - (x * 255) / std::max(1, w - 1));
    }
  return p;
}

// What one frame shows; each field is one kind of change between frames.
struct Scene {
  float spriteX = 20.3f;          // a blended picture moved by fractions of a pixel
  float angle = 0.3f;             // a turned picture (triangles, not a copy)
  std::uint8_t spriteTint = 200;  // the moving picture's colour
  std::uint8_t veilAlpha = 90;    // a translucent fill
  bool extra = false;             // a draw that comes and goes
  bool swap = false;              // two overlapping draws in the other order
  int targetShade = 40;           // the contents of a render target drawn on the screen
  bool splitSubmit = false;       // the frame reaches SDL in two submits
};

struct Screen {
  Screen() : device(options()), batch(device.sdl()) {
    batch.setDeferred(true);
    see = device.upload(1, 1, picture(24, 16, false, 0), true);
    solid = device.upload(2, 1, picture(20, 20, true, 30), true);
    target = device.renderTarget(3, 16, 16);
  }
  static DeviceOptions options() { return softwareScreen(kW, kH); }
  void quad(SDL_Texture* t, float x0, float y0, float x1, float y1, SDL_Color c = {255, 255, 255, 255}) {
    batch.setTexture(t, SDL_BLENDMODE_BLEND);
    batch.addQuad(corner(x0, y0, 0, 0, c), corner(x1, y0, 1, 0, c), corner(x1, y1, 1, 1, c),
                  corner(x0, y1, 0, 1, c));
  }
  void turned(SDL_Texture* t, float cx, float cy, float r, float angle) {
    SDL_Vertex v[4];
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      const float a = angle + static_cast<float>(i) * 1.5707964f;
      v[i] = corner(cx + r * std::cos(a), cy + r * std::sin(a), uv[i][0], uv[i][1], {255, 255, 255, 255});
    }
    batch.setTexture(t, SDL_BLENDMODE_BLEND);
    batch.addQuad(v[0], v[1], v[2], v[3]);
  }
  void draw(const Scene& s) {
    // The target's contents change outside the screen's frame, as a camera drawing into a texture does.
    device.setTarget(target);
    batch.fillRect({0, 0, 16, 16}, {static_cast<Uint8>(s.targetShade), 180, 90, 255}, SDL_BLENDMODE_NONE);
    batch.submit();
    device.setTarget(nullptr);
    if (keep) batch.beginScreenFrame();
    batch.fillRect({0, 0, kW, kH}, {30, 60, 120, 255}, SDL_BLENDMODE_NONE);
    quad(see, 8.5f, 6.0f, 70.0f, 47.0f);  // scaled: a copy from a stretch
    quad(solid, 90, 10, 130, 50);         // opaque: hides part of the fill under it
    turned(see, 120, 85, 22, s.angle);
    if (s.splitSubmit) batch.submit();
    batch.fillRect({40, 30, 70, 50}, {250, 240, 200, s.veilAlpha}, SDL_BLENDMODE_BLEND);
    SDL_Rect clip{0, 60, 80, 40};
    batch.flush();
    SDL_RenderSetClipRect(device.sdl(), &clip);
    quad(see, s.spriteX, 55.0f, s.spriteX + 48, 90.0f, {255, s.spriteTint, 160, 220});
    batch.flush();
    SDL_RenderSetClipRect(device.sdl(), nullptr);
    SDL_Texture* first = s.swap ? solid : see;
    SDL_Texture* second = s.swap ? see : solid;
    // Drawn texel for pixel and partly under an opaque picture: cut into the pieces left showing.
    quad(nullptr, 96, 80, 126, 100, {240, 90, 60, 200});
    quad(first, 100, 60, first == see ? 124 : 120, first == see ? 76 : 80);
    quad(second, 112, 66, second == see ? 136 : 132, second == see ? 82 : 86);
    if (s.extra) quad(see, 3, 95, 60, 117);
    quad(target, 140, 100, 156, 116);
    if (keep)
      batch.endScreenFrame();
    else
      batch.submit();
  }
  PixelBuffer frame(const Scene& s) {
    batch.resetStats();
    draw(s);
    return device.readPixels();
  }
  RenderDevice device;
  TriangleBatch batch;
  bool keep = false;
  SDL_Texture* see = nullptr;
  SDL_Texture* solid = nullptr;
  SDL_Texture* target = nullptr;
};

TEST(KeptScreen, EveryFrameLooksAsDrawnWholeWhateverChanged) {
  Screen kept, whole;
  kept.keep = true;
  kept.batch.setRetainScreen(true);
  struct Step {
    const char* what;
    Scene scene;
  };
  std::vector<Step> steps;
  Scene s;
  steps.push_back({"first frame", s});
  s.spriteX = 23.7f;
  steps.push_back({"a picture moved", s});
  steps.push_back({"nothing changed", s});
  s.angle = 0.9f;
  steps.push_back({"a turned picture turned", s});
  s.spriteTint = 120;
  steps.push_back({"a picture's colour, in the same place", s});
  s.veilAlpha = 160;
  steps.push_back({"a translucent fill's alpha", s});
  s.extra = true;
  steps.push_back({"a draw came", s});
  s.extra = false;
  s.swap = true;
  steps.push_back({"a draw went, two swapped", s});
  s.targetShade = 200;
  steps.push_back({"a render target's contents", s});
  s.splitSubmit = true;
  s.spriteX = 5.2f;
  steps.push_back({"two submits in a frame", s});
  s.splitSubmit = false;
  s.spriteX = 60.0f;
  steps.push_back({"a picture moved half out of its clip", s});
  s.spriteX = 60.4f;
  steps.push_back({"a copy moved by less than a pixel, onto the same pixels", s});
  s.spriteX = 61.1f;
  steps.push_back({"a copy moved by less than a pixel, onto the next pixel", s});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const PixelBuffer got = kept.frame(step.scene);
    const PixelBuffer want = whole.frame(step.scene);
    EXPECT_EQ(differing(got, want, 3), 0);
    // A frame drawn in parts draws less than the whole.
    if (std::string(step.what) == "nothing changed" ||
        std::string(step.what) == "a copy moved by less than a pixel, onto the same pixels") {
      // Only around the render target's picture, whose contents are never known to be the same.
      EXPECT_LT(kept.batch.pixelsFilled(), 0.05 * whole.batch.pixelsFilled());
    } else if (std::string(step.what) == "a picture moved") {
      EXPECT_LT(kept.batch.pixelsFilled(), 0.6 * whole.batch.pixelsFilled());
    }
  }
}

TEST(KeptScreen, DrawsOnTheScreenOutsideAFrameOrANewSizeMakeTheNextFrameWhole) {
  Screen kept, whole;
  kept.keep = true;
  kept.batch.setRetainScreen(true);
  const Scene s;
  kept.frame(s);
  kept.frame(s);
  // Something drew over the kept picture between frames.
  kept.quad(kept.solid, 0, 0, kW, kH);
  kept.batch.submit();
  EXPECT_EQ(differing(kept.frame(s), whole.frame(s), 3), 0);
  // A new viewport is a new screen.
  const SDL_Rect half{0, 0, kW / 2, kH};
  SDL_RenderSetViewport(kept.device.sdl(), &half);
  SDL_RenderSetViewport(whole.device.sdl(), &half);
  kept.frame(s);
  whole.frame(s);
  SDL_RenderSetViewport(kept.device.sdl(), nullptr);
  SDL_RenderSetViewport(whole.device.sdl(), nullptr);
  EXPECT_EQ(differing(kept.frame(s), whole.frame(s), 3), 0);
}

// A picture renewed while draws of it wait (a page of glyphs that gains a glyph mid-frame): the draws made
// before show what it held, those after what it holds, and the frame is still drawn only where it changed.
TEST(KeptScreen, APictureRenewedWithinAFrameShowsBothContentsAndLeavesTheScreenKept) {
  struct Renewing {
    explicit Renewing(bool keep) : device(softwareScreen(kW, kH)), batch(device.sdl()), keep(keep) {
      batch.setDeferred(true);
      batch.setRetainScreen(keep);
      device.setPendingDraws([this] { batch.submit(); });
    }
    ~Renewing() { device.setPendingDraws({}); }
    static PixelBuffer shade(std::uint64_t version) {
      PixelBuffer p(8, 8);
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          std::uint8_t* px = p.at(x, y);
          px[0] = version % 2 == 1 ? 220 : 20;
          px[1] = version % 2 == 1 ? 30 : 200;
          px[2] = 40;
          px[3] = 255;
        }
      return p;
    }
    void quad(SDL_Texture* t, float x0, float y0, float x1, float y1) {
      batch.setTexture(t, SDL_BLENDMODE_BLEND);
      batch.addQuad(corner(x0, y0, 0, 0), corner(x1, y0, 1, 0), corner(x1, y1, 1, 1), corner(x0, y1, 0, 1));
    }
    // Drawn as it was (red), renewed (green), drawn again.
    PixelBuffer frame(std::uint64_t version) {
      batch.resetStats();
      SDL_Texture* before = device.upload(4, version, shade(version), false);
      if (keep) batch.beginScreenFrame();
      batch.fillRect({0, 0, kW, kH}, {30, 60, 120, 255}, SDL_BLENDMODE_NONE);
      quad(before, 10, 10, 50, 50);
      SDL_Texture* after = device.upload(4, version + 1, shade(version + 1), false);
      quad(after, 90, 10, 130, 50);
      if (keep)
        batch.endScreenFrame();
      else
        batch.submit();
      return device.readPixels();
    }
    RenderDevice device;
    TriangleBatch batch;
    bool keep;
  };
  Renewing kept(true), whole(false);
  for (std::uint64_t version : {1u, 3u, 5u}) {
    SCOPED_TRACE("frame of version " + std::to_string(version));
    const PixelBuffer got = kept.frame(version), want = whole.frame(version);
    EXPECT_EQ(differing(got, want, 3), 0);
    EXPECT_EQ(got.at(30, 30)[0], 220) << "the draw before the renewal shows what the picture held";
    EXPECT_EQ(got.at(110, 30)[1], 200) << "the draw after it shows what it holds";
    if (version > 1) {
      EXPECT_LT(kept.batch.pixelsFilled(), 0.5 * whole.batch.pixelsFilled());
    }
  }
}

TEST(ScreenDamage, RedrawsWhereDrawsDifferInFewRectanglesThatDoNotOverlap) {
  auto mark = [](std::uint64_t hash, int x, int y, int w, int h) {
    return DrawMark{hash, SDL_Rect{x, y, w, h}};
  };
  const SDL_Rect view{0, 0, 400, 300};
  const std::vector<DrawMark> before = {mark(1, 0, 0, 400, 300), mark(2, 10, 10, 20, 20),
                                        mark(3, 300, 200, 30, 30), mark(4, 100, 100, 10, 10)};
  auto inside = [](const SDL_Rect& a, const std::vector<SDL_Rect>& rs) {
    for (const SDL_Rect& r : rs)
      if (a.x >= r.x && a.y >= r.y && a.x + a.w <= r.x + r.w && a.y + a.h <= r.y + r.h) return true;
    return false;
  };
  auto apart = [](const std::vector<SDL_Rect>& rs) {
    for (std::size_t i = 0; i < rs.size(); ++i)
      for (std::size_t j = i + 1; j < rs.size(); ++j)
        if (SDL_HasIntersection(&rs[i], &rs[j]) == SDL_TRUE) return false;
    return true;
  };
  EXPECT_TRUE(damagedRects(before, before, view).empty());

  // One draw moved: its old and new place, nothing else.
  std::vector<DrawMark> moved = before;
  moved[2] = mark(3, 340, 250, 30, 30);
  auto d = damagedRects(before, moved, view);
  EXPECT_TRUE(inside({300, 200, 30, 30}, d) && inside({340, 250, 30, 30}, d));
  EXPECT_FALSE(inside({10, 10, 20, 20}, d));
  EXPECT_TRUE(apart(d));

  // Same place, other contents (a new colour, a new picture).
  std::vector<DrawMark> recoloured = before;
  recoloured[1].hash = 99;
  d = damagedRects(before, recoloured, view);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(inside({10, 10, 20, 20}, d));
  EXPECT_FALSE(inside({300, 200, 30, 30}, d));

  // A draw came in the middle: only it.
  std::vector<DrawMark> more = before;
  more.insert(more.begin() + 2, mark(7, 200, 20, 16, 16));
  d = damagedRects(before, more, view);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(inside({200, 20, 16, 16}, d));
  EXPECT_FALSE(inside({300, 200, 30, 30}, d));

  // Boxes off the view are cut to it.
  std::vector<DrawMark> out = before;
  out[3] = mark(4, 390, 290, 40, 40);
  for (const SDL_Rect& r : damagedRects(before, out, view))
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 400 && r.y + r.h <= 300);

  // Many scattered changes: at most the rectangles asked for, still covering every change, none overlapping.
  std::vector<DrawMark> a, b;
  for (int i = 0; i < 20; ++i) {
    a.push_back(mark(static_cast<std::uint64_t>(i), (i % 5) * 80, (i / 5) * 70, 8, 8));
    b.push_back(mark(static_cast<std::uint64_t>(100 + i), (i % 5) * 80 + 3, (i / 5) * 70 + 2, 8, 8));
  }
  d = damagedRects(a, b, view, 6);
  EXPECT_LE(d.size(), 6u);
  EXPECT_TRUE(apart(d));
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(inside(a[i].box, d) && inside(b[i].box, d));
}

}  // namespace
}  // namespace engine::testing
