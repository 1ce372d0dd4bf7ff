// The batch's own drawing for SDL's software renderer: every pixel of a mesh drawn once, a texture shown
// texel for pixel copied exactly, a clip that cuts without shifting, a copy's rows as SDL's blitter makes
// them, and a tilted picture drawn as SDL's own rasterizer draws it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/SoftwareRaster.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/engine/render/BatchTestHelpers.hpp"

namespace engine::testing {
namespace {

struct Canvas {
  int w, h;
  std::vector<std::uint32_t> px;
  Canvas(int width, int height, std::uint32_t fill)
      : w(width), h(height), px(std::size_t(width) * height, fill) {}
  RasterTarget target(SDL_Rect clip) {
    return RasterTarget{reinterpret_cast<std::uint8_t*>(px.data()), w * 4, w, h, clip, 0, 0};
  }
  std::uint32_t at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

TEST(SoftwareRaster, AJitteredMeshCoversEachPixelInsideItOnceAndNothingOutside) {
  // A grid of quads over [4.3, 59.7) squared, inner vertices moved up to a fifth of a cell (the quads stay
  // convex), each quad cut along one diagonal or the other: edges in every direction, shared by two triangles
  // each.
  const float lo = 4.3f, hi = 59.7f;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-0.2f, 0.2f);
    constexpr int n = 7;
    const float cell = (hi - lo) / n;
    std::vector<SDL_Vertex> v;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        const bool inner = i > 0 && i < n && j > 0 && j < n;
        v.push_back(corner(lo + cell * (float(i) + (inner ? jitter(rng) : 0)),
                           lo + cell * (float(j) + (inner ? jitter(rng) : 0)), 0, 0, {255, 255, 255, 128}));
      }
    std::vector<int> k;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
        if ((rng() & 1) != 0)
          k.insert(k.end(), {a, b, d, a, d, c});
        else
          k.insert(k.end(), {a, b, c, b, d, c});
      }
    ASSERT_TRUE(rasterizable(SDL_BLENDMODE_BLEND, v, k));
    Canvas canvas(64, 64, 0xff000000u);
    drawTriangles(canvas.target({0, 0, 64, 64}), nullptr, SDL_BLENDMODE_BLEND, v, k);
    // Once blended: 128 of 255 white over black.
    const std::uint32_t once = 0xff808080u;
    int wrong = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside = x + 0.5f > lo && x + 0.5f < hi && y + 0.5f > lo && y + 0.5f < hi;
        const std::uint32_t want = inside ? once : 0xff000000u;
        if (canvas.at(x, y) != want && wrong++ < 3)
          ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << canvas.at(x, y);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SoftwareRaster, ATextureTexelForPixelIsCopiedAndAClipCutsWithoutShifting) {
  constexpr int tw = 16, th = 12;
  std::vector<std::uint8_t> texels(tw * th * 4);
  std::mt19937 rng(7);
  for (auto& t : texels) t = static_cast<std::uint8_t>(rng());
  const RasterSource source{texels.data(), tw * 4, tw, th};

  // Unblended at whole pixels (5, 7): the texels exactly, their alpha too; tinted, each channel times the
  // tint over 255, rounded down.
  for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{128, 255, 64, 200}}) {
    Canvas canvas(32, 32, 0);
    const std::vector<SDL_Vertex> q = {corner(5, 7, 0, 0, tint), corner(5 + tw, 7, 1, 0, tint),
                                       corner(5 + tw, 7 + th, 1, 1, tint), corner(5, 7 + th, 0, 1, tint)};
    const std::vector<int> k = {0, 1, 3, 1, 2, 3};
    drawTriangles(canvas.target({0, 0, 32, 32}), &source, SDL_BLENDMODE_NONE, q, k);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        std::uint32_t want = 0;
        if (x >= 5 && x < 5 + tw && y >= 7 && y < 7 + th) {
          const std::uint8_t* t = &texels[std::size_t((y - 7) * tw + (x - 5)) * 4];
          want = (std::uint32_t(t[3] * tint.a / 255) << 24) | (std::uint32_t(t[0] * tint.r / 255) << 16) |
                 (std::uint32_t(t[1] * tint.g / 255) << 8) | std::uint32_t(t[2] * tint.b / 255);
        }
        wrong += canvas.at(x, y) != want;
      }
    EXPECT_EQ(wrong, 0) << "tint " << int(tint.r) << "," << int(tint.g) << "," << int(tint.b);
  }

  // Tilted, blended, at fractional places: clipped to a box, the same pixels in it as drawn whole, none
  // outside it.
  std::vector<SDL_Vertex> tilted;
  const float c = std::cos(0.4f), s = std::sin(0.4f);
  for (auto [u, w] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
    const float x = (u - 0.5f) * 40, y = (w - 0.5f) * 30;
    tilted.push_back(corner(32.3f + c * x - s * y, 31.7f + s * x + c * y, u, w));
  }
  const std::vector<int> k = {0, 1, 2, 0, 2, 3};
  Canvas whole(64, 64, 0xff204060u), cut(64, 64, 0xff204060u);
  drawTriangles(whole.target({0, 0, 64, 64}), &source, SDL_BLENDMODE_BLEND, tilted, k);
  const SDL_Rect box{21, 18, 17, 23};
  drawTriangles(cut.target(box), &source, SDL_BLENDMODE_BLEND, tilted, k);
  int wrong = 0, drawn = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
      wrong += cut.at(x, y) != (in ? whole.at(x, y) : 0xff204060u);
      drawn += whole.at(x, y) != 0xff204060u;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(drawn, 900);
}

TEST(SoftwareRaster, ACopysRowLooksAsSdlsBlitterMakesIt) {
  // Random texels over random pixels, copied or blended, tinted or not: the row functions against SDL's own
  // blit of the same surfaces, to the bit.
  constexpr int w = 97, h = 61;  // rows that do not end on four pixels
  std::mt19937 rng(11);
  SDL_Surface* texels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(texels != nullptr && under != nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* t = static_cast<std::uint8_t*>(texels->pixels) + y * texels->pitch + 4 * x;
      for (int c = 0; c < 4; ++c) t[c] = static_cast<std::uint8_t>(rng());
      if (x % 7 == 0) t[3] = 0;
      if (x % 7 == 1) t[3] = 255;
      // Whole rows of opaque and of clear texels too, as pictures have.
      if (y % 5 == 0) t[3] = 255;
      if (y % 5 == 1) t[3] = 0;
      reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(under->pixels) + y * under->pitch)[x] =
          static_cast<std::uint32_t>(rng());
    }
  struct Case {
    const char* what;
    SDL_BlendMode blend;
    SDL_Color tint;
  };
  for (const Case& c : {Case{"blended", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
                        Case{"blended, tinted", SDL_BLENDMODE_BLEND, {200, 90, 255, 170}},
                        Case{"copied", SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
                        Case{"copied, tinted", SDL_BLENDMODE_NONE, {30, 255, 140, 99}}}) {
    SCOPED_TRACE(c.what);
    SDL_Surface* sdls = SDL_ConvertSurface(under, under->format, 0);
    SDL_Surface* ours = SDL_ConvertSurface(under, under->format, 0);
    SDL_SetSurfaceBlendMode(texels, c.blend);
    SDL_SetSurfaceColorMod(texels, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetSurfaceAlphaMod(texels, c.tint.a);
    ASSERT_EQ(SDL_BlitSurface(texels, nullptr, sdls, nullptr), 0);
    const bool plain = (c.tint.r & c.tint.g & c.tint.b & c.tint.a) == 255;
    for (int y = 0; y < h; ++y) {
      auto* row =
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(ours->pixels) + y * ours->pitch);
      const auto* t = static_cast<const std::uint8_t*>(texels->pixels) + y * texels->pitch;
      if (c.blend == SDL_BLENDMODE_BLEND && plain)
        blendRowAsCopy(row, t, w);
      else
        putRow(row, t, w, c.tint, c.blend == SDL_BLENDMODE_BLEND);
    }
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      wrong += std::memcmp(static_cast<std::uint8_t*>(ours->pixels) + y * ours->pitch,
                           static_cast<std::uint8_t*>(sdls->pixels) + y * sdls->pitch, w * 4) != 0;
    EXPECT_EQ(wrong, 0) << "rows of " << h;
    SDL_FreeSurface(sdls);
    SDL_FreeSurface(ours);
  }
  SDL_FreeSurface(texels);
  SDL_FreeSurface(under);
}

TEST(SoftwareRaster, OpaqueFillsCoverThePixelsSdlsFillsCover) {
  // Rectangles at fractional places, one clipped: the batch fills them itself, SDL on a second screen.
  const SDL_FRect rects[] = {
      {3.7f, 5.2f, 16.7f, 12.7f}, {30.2f, 2.9f, 0.6f, 9.99f}, {-4.5f, 40.5f, 20.2f, 3.5f}};
  const SDL_Rect clip{0, 0, 40, 44};
  RenderDevice ours(softwareScreen(48, 48)), sdls(softwareScreen(48, 48));
  ours.clear(0, 0, 0, 255);
  sdls.clear(0, 0, 0, 255);
  {
    TriangleBatch batch(ours.sdl());
    batch.setTexture(nullptr, SDL_BLENDMODE_BLEND);
    for (const SDL_FRect& r : rects) {
      const SDL_Color c{200, 120, 40, 255};
      batch.addQuad(corner(r.x, r.y, 0, 0, c), corner(r.x + r.w, r.y, 0, 0, c),
                    corner(r.x + r.w, r.y + r.h, 0, 0, c), corner(r.x, r.y + r.h, 0, 0, c));
    }
    batch.flush();
    SDL_RenderSetClipRect(ours.sdl(), &clip);
    batch.fillRect(SDL_Rect{36, 30, 20, 6}, SDL_Color{20, 220, 90, 255}, SDL_BLENDMODE_NONE);
    batch.flush();
    SDL_RenderSetClipRect(ours.sdl(), nullptr);
  }
  SDL_SetRenderDrawBlendMode(sdls.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdls.sdl(), 200, 120, 40, 255);
  for (const SDL_FRect& r : rects) SDL_RenderFillRectF(sdls.sdl(), &r);
  SDL_RenderSetClipRect(sdls.sdl(), &clip);
  SDL_SetRenderDrawColor(sdls.sdl(), 20, 220, 90, 255);
  const SDL_Rect last{36, 30, 20, 6};
  SDL_RenderFillRect(sdls.sdl(), &last);
  SDL_RenderSetClipRect(sdls.sdl(), nullptr);
  EXPECT_EQ(differing(ours.readPixels(), sdls.readPixels()), 0);
}

TEST(SoftwareRaster, ATiltedPictureOnTheDeviceLooksAsSdlDrawsIt) {
  // The device makes its pictures readable to the batch, which rasterizes them itself; SDL rasterizes a
  // picture it cannot read (a fixed texture). Both pictures hold the same texels, a smooth ramp from
  // translucent to nearly opaque, so that where the two sample a texel apart they differ by one step.
  RenderDevice d(softwareScreen(96, 96));
  PixelBuffer picture(24, 16);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* p = picture.at(x, y);
      p[0] = static_cast<std::uint8_t>(x * 10);
      p[1] = static_cast<std::uint8_t>(y * 15);
      p[2] = 128;
      p[3] = static_cast<std::uint8_t>(140 + x * 5);
    }
  SDL_Texture* readable = d.upload(1, 1, picture, false);
  ASSERT_NE(readable, nullptr);
  SDL_Texture* fixed = SDL_CreateTexture(d.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         picture.width, picture.height);
  ASSERT_NE(fixed, nullptr);
  SDL_UpdateTexture(fixed, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureBlendMode(fixed, SDL_BLENDMODE_BLEND);

  auto drawWith = [&](SDL_Texture* texture) {
    d.clear(40, 90, 160, 255);
    TriangleBatch batch(d.sdl());
    batch.setTexture(texture);
    // Twice its size, turned by 0.3 rad about whole pixels (SDL places vertices on whole pixels).
    const float c = std::cos(0.3f), s = std::sin(0.3f);
    SDL_Vertex q[4];
    int i = 0;
    for (auto [u, w] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}}) {
      const float x = (u - 0.5f) * 48, y = (w - 0.5f) * 32;
      q[i++] =
          corner(std::round(48 + c * x - s * y), std::round(48 + s * x + c * y), u, w, {255, 230, 200, 255});
    }
    batch.addQuad(q[0], q[1], q[2], q[3]);
    batch.flush();
    return d.readPixels();
  };
  const PixelBuffer ours = drawWith(readable), sdls = drawWith(fixed);
  SDL_DestroyTexture(fixed);
  // Inside, at most a texel's step apart; the edges may fall a pixel apart (SDL's own rounding): a few dozen
  // pixels of about 1500.
  int differ = 0, shown = 0;
  for (int y = 0; y < ours.height; ++y)
    for (int x = 0; x < ours.width; ++x) {
      const std::uint8_t *a = ours.at(x, y), *b = sdls.at(x, y);
      int m = 0;
      for (int ch = 0; ch < 3; ++ch) m = std::max(m, std::abs(int(a[ch]) - int(b[ch])));
      differ += m > 16;
      shown += !(a[0] == 40 && a[1] == 90 && a[2] == 160);
    }
  EXPECT_GT(shown, 1500);
  EXPECT_LT(differ, 120) << "of " << shown;
}

}  // namespace
}  // namespace engine::testing
