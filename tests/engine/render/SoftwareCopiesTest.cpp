// Rectangles on SDL's software renderer go out as copies (filtered, from a stretch made once), not as
// rasterized triangles: their pixels must be SDL's own scaled copy's, on the first frame and from the cache
// after, clipped or not, and must follow a new upload of the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/StretchCache.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/engine/render/BatchTestHelpers.hpp"

namespace engine::testing {
namespace {

constexpr int kW = 96, kH = 64;

// A gradient whose alpha falls off to the right, so blending and filtering both show.
PixelBuffer picture(int seed) {
  PixelBuffer p(24, 16);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* px = p.at(x, y);
      px[0] = static_cast<std::uint8_t>(x * 10 + seed);
      px[1] = static_cast<std::uint8_t>(y * 15);
      px[2] = static_cast<std::uint8_t>(seed * 3);
      px[3] = static_cast<std::uint8_t>(255 - x * 4);
    }
  return p;
}

struct SoftwareCopies : ::testing::Test {
  SoftwareCopies() : device(options()) {}
  static DeviceOptions options() { return softwareScreen(kW, kH); }
  // Stripes under the draw, for the blend to mix with.
  void background() {
    device.clear(20, 40, 60, 255);
    SDL_SetRenderDrawBlendMode(device.sdl(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device.sdl(), 200, 220, 90, 255);
    for (int x = 0; x < kW; x += 8) {
      const SDL_Rect r{x, 0, 3, kH};
      SDL_RenderFillRect(device.sdl(), &r);
    }
  }
  // SDL's own scaled copy of the whole picture.
  PixelBuffer sdlCopy(SDL_Texture* t, SDL_Color c, SDL_BlendMode blend, const SDL_Rect& dst,
                      const SDL_Rect* clip = nullptr) {
    background();
    SDL_RenderSetClipRect(device.sdl(), clip);
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopy(device.sdl(), t, nullptr, &dst);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_RenderSetClipRect(device.sdl(), nullptr);
    return device.readPixels();
  }
  PixelBuffer batchDraw(TriangleBatch& batch, SDL_Texture* t, SDL_Color c, SDL_BlendMode blend,
                        const SDL_Rect& dst, const SDL_Rect* clip = nullptr) {
    background();
    SDL_RenderSetClipRect(device.sdl(), clip);
    batch.setTexture(t, blend);
    const float x0 = float(dst.x), y0 = float(dst.y), x1 = float(dst.x + dst.w), y1 = float(dst.y + dst.h);
    batch.addQuad(corner(x0, y0, 0, 0, c), corner(x1, y0, 1, 0, c), corner(x1, y1, 1, 1, c),
                  corner(x0, y1, 0, 1, c));
    batch.flush();
    SDL_RenderSetClipRect(device.sdl(), nullptr);
    return device.readPixels();
  }

  RenderDevice device;
};

TEST_F(SoftwareCopies, AScaledRectangleLooksAsSdlsOwnCopyOnTheFirstFrameAndFromTheCache) {
  SDL_Texture* t = device.upload(1, 1, picture(0), true);
  ASSERT_NE(t, nullptr);
  struct Case {
    std::string name;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_Rect dst;
  };
  const Case cases[] = {
      {"opaque colour, no blending", {255, 255, 255, 255}, SDL_BLENDMODE_NONE, {10, 5, 60, 40}},
      {"tinted and translucent", {200, 150, 100, 180}, SDL_BLENDMODE_BLEND, {7, 9, 53, 37}},
      {"added", {255, 255, 255, 255}, SDL_BLENDMODE_ADD, {0, 0, kW, kH}},
      {"partly off the screen", {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, {-20, 30, 90, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelBuffer want = sdlCopy(t, c.color, c.blend, c.dst);
    TriangleBatch batch(device.sdl());
    for (int frame = 0; frame < 3; ++frame) {
      SCOPED_TRACE(frame);
      EXPECT_EQ(differing(batchDraw(batch, t, c.color, c.blend, c.dst), want), 0);
    }
  }
}

// A panel's plain middle is put down without a stretch: at every size it grows through, the same pixels as
// SDL's own scaled copy of that part, whatever lies around it in the picture.
TEST_F(SoftwareCopies, APlainPartOfAPictureStretchedLooksAsSdlsOwnCopyAtEverySize) {
  PixelBuffer framed = picture(0), plain(8, 8);
  for (int y = 4; y < 12; ++y)
    for (int x = 6; x < 18; ++x) {
      const std::uint8_t v[4] = {250, 240, 230, 200};
      std::copy(v, v + 4, framed.at(x, y));
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t v[4] = {90, 200, 140, 255};
      std::copy(v, v + 4, plain.at(x, y));
    }
  SDL_Texture* t = device.upload(1, 1, framed, true);
  SDL_Texture* p = device.upload(2, 1, plain, true);
  struct Case {
    std::string name;
    SDL_Texture* texture;
    SDL_Rect from;
    SDL_Color color;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"a plain picture, unblended", p, {0, 0, 8, 8}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE},
      {"a plain picture, tinted", p, {0, 0, 8, 8}, {200, 120, 255, 160}, SDL_BLENDMODE_BLEND},
      {"a plain middle, blended", t, {6, 4, 12, 8}, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND},
      {"a plain middle, tinted", t, {6, 4, 12, 8}, {255, 180, 90, 230}, SDL_BLENDMODE_BLEND},
  };
  const SDL_Rect sizes[] = {{5, 3, 13, 7}, {2, 6, 40, 21}, {9, 1, 77, 50}, {0, 0, kW, kH}, {30, 20, 6, 5}};
  for (const Case& c : cases)
    for (const SDL_Rect& dst : sizes) {
      SCOPED_TRACE(c.name + ", " + std::to_string(dst.w) + "x" + std::to_string(dst.h));
      background();
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(c.texture, c.color.a);
      SDL_RenderCopy(device.sdl(), c.texture, &c.from, &dst);
      SDL_SetTextureColorMod(c.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(c.texture, 255);
      const PixelBuffer want = device.readPixels();
      background();
      TriangleBatch batch(device.sdl());
      int tw = 0, th = 0;
      SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
      const float u0 = float(c.from.x) / float(tw), v0 = float(c.from.y) / float(th);
      const float u1 = float(c.from.x + c.from.w) / float(tw), v1 = float(c.from.y + c.from.h) / float(th);
      const float x0 = float(dst.x), y0 = float(dst.y), x1 = float(dst.x + dst.w), y1 = float(dst.y + dst.h);
      batch.setTexture(c.texture, c.blend);
      batch.addQuad(corner(x0, y0, u0, v0, c.color), corner(x1, y0, u1, v0, c.color),
                    corner(x1, y1, u1, v1, c.color), corner(x0, y1, u0, v1, c.color));
      batch.flush();
      EXPECT_EQ(differing(device.readPixels(), want), 0);
    }
}

TEST_F(SoftwareCopies, AClippedRectangleIsTheWholeDrawClipped) {
  SDL_Texture* t = device.upload(1, 1, picture(0), true);
  const SDL_Color c{230, 255, 200, 220};
  const SDL_Rect dst{6, 4, 80, 50}, clip{30, 10, 25, 30};
  // The unclipped copy, inside the clip; the background outside it.
  const PixelBuffer whole = sdlCopy(t, c, SDL_BLENDMODE_BLEND, dst);
  background();
  PixelBuffer want = device.readPixels();
  for (int y = clip.y; y < clip.y + clip.h; ++y)
    for (int x = clip.x; x < clip.x + clip.w; ++x)
      for (int k = 0; k < 4; ++k) want.at(x, y)[k] = whole.at(x, y)[k];
  TriangleBatch batch(device.sdl());
  for (int frame = 0; frame < 2; ++frame)
    EXPECT_EQ(differing(batchDraw(batch, t, c, SDL_BLENDMODE_BLEND, dst, &clip), want), 0) << frame;
}

TEST_F(SoftwareCopies, ANewUploadOfThePictureIsShownNotTheOldStretch) {
  SDL_Texture* t = device.upload(1, 1, picture(0), true);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Rect dst{3, 2, 70, 45};
  TriangleBatch batch(device.sdl());
  for (int frame = 0; frame < 3; ++frame) batchDraw(batch, t, white, SDL_BLENDMODE_BLEND, dst);
  ASSERT_EQ(device.upload(1, 2, picture(60), true), t);  // same size: the same SDL texture, new texels
  const PixelBuffer want = sdlCopy(t, white, SDL_BLENDMODE_BLEND, dst);
  EXPECT_EQ(differing(batchDraw(batch, t, white, SDL_BLENDMODE_BLEND, dst), want), 0);
}

TEST_F(SoftwareCopies, AMeshsRectanglesMeetItsSlantedPartsWithoutAGap) {
  // A strip of three cells at fractional places and texture coordinates (a tiled ground cut at its
  // outline's corners): the outer two are rectangles (copied), the middle one slanted (rasterized).
  PixelBuffer solid(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      std::uint8_t* px = solid.at(x, y);
      px[0] = 250;
      px[1] = static_cast<std::uint8_t>(x * 8);
      px[2] = 10;
      px[3] = 255;
    }
  SDL_Texture* t = device.upload(2, 1, solid, true);
  const SDL_Color white{255, 255, 255, 255};
  // Where the cells meet: past a pixel's centre on either side of the slanted one, and short of it.
  const std::vector<std::vector<float>> strips = {{10.6f, 31.3f, 52.7f, 80.7f}, {10.6f, 31.8f, 52.2f, 80.7f}};
  const float us[] = {0.05f, 0.37f, 0.61f, 0.93f};
  const float top = 8.3f, bottom = 50.6f;
  for (const auto& xs : strips) {
    SCOPED_TRACE(xs[1]);
    std::vector<SDL_Vertex> v;
    std::vector<int> k;
    for (int cell = 0; cell < 3; ++cell) {
      const float slant = cell == 1 ? 6.0f : 0.0f;
      const int b = static_cast<int>(v.size());
      v.push_back(corner(xs[cell], top, us[cell], 0, white));
      v.push_back(corner(xs[cell + 1], top + slant, us[cell + 1], 0, white));
      v.push_back(corner(xs[cell + 1], bottom, us[cell + 1], 1, white));
      v.push_back(corner(xs[cell], bottom, us[cell], 1, white));
      for (int i : {0, 1, 2, 0, 2, 3}) k.push_back(b + i);
    }
    TriangleBatch batch(device.sdl());
    for (int frame = 0; frame < 2; ++frame) {
      device.clear(0, 0, 255, 255);
      batch.setTexture(t, SDL_BLENDMODE_BLEND);
      batch.add(v, k);
      batch.flush();
      const PixelBuffer shown = device.readPixels();
      // Every pixel between the strip's ends, below the slant, is the picture's (red), none the blue clear.
      for (int y = 16; y < 50; ++y)
        for (int x = 11; x < 80; ++x)
          ASSERT_EQ(shown.at(x, y)[0], 250) << "frame " << frame << " at " << x << "," << y;
    }
  }
}

TEST(StretchCache, MakesAStretchTheSecondFrameAndKeepsToItsBudgetAndDropsWhatIsNoLongerDrawn) {
  RenderDevice device(softwareScreen(64, 64));
  SDL_Texture* t = device.upload(1, 1, picture(0), true);
  const std::uint64_t version = TriangleBatch::coverage(t)->version;
  const SDL_Rect src{0, 0, 24, 16};
  StretchCache cache(device.sdl(), 3 * 40 * 40 * 4);

  // Seen once (it may be an animation): not yet.
  EXPECT_EQ(cache.find(t, version, src, 40, 40, false), nullptr);
  EXPECT_EQ(cache.find(t, version, src, 40, 40, false), nullptr);
  cache.endFrame();
  EXPECT_NE(cache.find(t, version, src, 40, 40, false), nullptr);
  // Unknown contents are never kept.
  EXPECT_EQ(cache.find(t, 0, src, 40, 40, true), nullptr);
  // Seen again after a frame without it (an animation passing through the size once more): not yet.
  const SDL_Rect half{0, 0, 12, 16};
  EXPECT_EQ(cache.find(t, version, half, 40, 40, false), nullptr);
  cache.endFrame();
  cache.endFrame();
  EXPECT_EQ(cache.find(t, version, half, 40, 40, false), nullptr);
  cache.endFrame();
  EXPECT_NE(cache.find(t, version, half, 40, 40, false), nullptr);

  for (int size = 30; size < 40; ++size) {
    EXPECT_NE(cache.find(t, version, src, size, 40, true), nullptr);
    EXPECT_LE(cache.bytes(), std::size_t{3 * 40 * 40 * 4});
  }
  // Bigger than the whole budget: drawn without.
  EXPECT_EQ(cache.find(t, version, src, 80, 80, true), nullptr);

  for (int f = 0; f <= StretchCache::kKeepFrames; ++f) cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(cache.entries(), 0u);
}

// The stretch made for one draw alone holds what the kept one does, for each size asked in turn, and its new
// texels after a new upload.
TEST(StretchCache, AStretchForOneDrawHoldsTheKeptStretchsTexels) {
  RenderDevice device(softwareScreen(64, 64));
  SDL_Texture* t = device.upload(1, 1, picture(0), true);
  StretchCache kept(device.sdl()), once(device.sdl());
  auto texels = [](SDL_Texture* texture, int w, int h) {
    std::vector<std::uint8_t> out;
    void* p = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &p, &pitch) != 0) return out;
    for (int y = 0; y < h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(p) + y * pitch;
      out.insert(out.end(), row, row + w * 4);
    }
    SDL_UnlockTexture(texture);
    return out;
  };
  const SDL_Rect src{2, 1, 20, 14};
  for (int round = 0; round < 2; ++round) {
    const std::uint64_t version = TriangleBatch::coverage(t)->version;
    for (const auto& [w, h] : {std::pair{13, 9}, std::pair{40, 30}, std::pair{57, 44}, std::pair{13, 9}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      const auto want = texels(kept.find(t, version, src, w, h, true), w, h);
      ASSERT_FALSE(want.empty());
      EXPECT_EQ(texels(once.scratch(t, version, src, w, h), w, h), want);
    }
    ASSERT_EQ(device.upload(1, 2, picture(60), true), t);
  }
  EXPECT_EQ(once.entries(), 0u);

  // Within a budget: growing past it, the picture is the draw's size alone; a stretch over it is not made.
  const std::uint64_t version = TriangleBatch::coverage(t)->version;
  constexpr std::size_t budget = 3 * 40 * 40 * 4;
  StretchCache small(device.sdl(), budget);
  ASSERT_NE(small.scratch(t, version, src, 60, 20), nullptr);
  SDL_Texture* tall = small.scratch(t, version, src, 20, 100);
  ASSERT_NE(tall, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(tall, nullptr, nullptr, &w, &h);
  EXPECT_LE(std::size_t(w) * std::size_t(h) * 4, budget);
  EXPECT_EQ(texels(tall, 20, 100), texels(kept.find(t, version, src, 20, 100, true), 20, 100));
  EXPECT_EQ(small.scratch(t, version, src, 80, 80), nullptr);
}

}  // namespace
}  // namespace engine::testing
