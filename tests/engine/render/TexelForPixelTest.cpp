// On the accelerated renderer the batch samples a linearly filtered texture nearest where it is shown texel
// for pixel on the pixel grid. That must never change a pixel: each case is drawn through the batch and
// straight through SDL with the texture's own filter, and the two must match exactly.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace engine::testing {
namespace {

constexpr int kW = 320, kH = 240;

struct Quad {
  float x0, y0, x1, y1;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Uint8 alpha = 255;
};

struct Case {
  std::string name;
  std::vector<Quad> quads;  // drawn in order, each its own draw call
  bool oneCall = false;     // all quads in one draw call instead
};

std::vector<SDL_Vertex> corners(const Quad& q) {
  const SDL_Color c{255, 255, 255, q.alpha};
  return {{{q.x0, q.y0}, c, {q.u0, q.v0}},
          {{q.x1, q.y0}, c, {q.u1, q.v0}},
          {{q.x1, q.y1}, c, {q.u1, q.v1}},
          {{q.x0, q.y1}, c, {q.u0, q.v1}}};
}

PixelBuffer drawn(RenderDevice& d, SDL_Texture* t, const Case& c, bool throughBatch) {
  d.clear(20, 30, 40, 255);
  TriangleBatch batch(d.sdl());
  std::vector<SDL_Vertex> all;
  std::vector<int> allIndices;
  for (const Quad& q : c.quads) {
    const std::vector<SDL_Vertex> v = corners(q);
    const int base = static_cast<int>(all.size());
    const std::vector<int> k = {0, 1, 3, 1, 2, 3};
    if (c.oneCall) {
      all.insert(all.end(), v.begin(), v.end());
      for (int i : k) allIndices.push_back(base + i);
      continue;
    }
    if (throughBatch) {
      batch.setTexture(t);
      batch.add(v, k);
      batch.flush();
    } else {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(d.sdl(), t, v.data(), 4, k.data(), 6);
    }
  }
  if (c.oneCall) {
    if (throughBatch) {
      batch.setTexture(t);
      batch.add(all, allIndices);
      batch.flush();
    } else {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(d.sdl(), t, all.data(), static_cast<int>(all.size()), allIndices.data(),
                         static_cast<int>(allIndices.size()));
    }
  }
  return d.readPixels();
}

TEST(TexelForPixel, NearestSamplingWhereATextureIsShownTexelForPixelChangesNoPixel) {
  DeviceOptions o;
  o.headless = true;
  o.width = kW;
  o.height = kH;
  RenderDevice d(o);
  if (!d.accelerated()) GTEST_SKIP() << "no accelerated headless renderer here";
  // Every texel differs from its neighbours, so any blending of two shows; a soft edge so that the draws
  // blend.
  PixelBuffer p(100, 80);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* px = p.at(x, y);
      px[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
      px[1] = static_cast<std::uint8_t>(y * 53 + x * 7);
      px[2] = static_cast<std::uint8_t>((x ^ y) * 29);
      px[3] = x < 4 ? 160 : 255;
    }
  SDL_Texture* t = d.upload(1, 1, p, true);
  const std::vector<Case> cases = {
      {"texel for pixel at a whole offset", {{10, 20, 110, 100}}},
      {"texel for pixel, translucent", {{10, 20, 110, 100, 0, 0, 1, 1, 200}}},
      {"half a pixel off the grid", {{10.5f, 20, 110.5f, 100}}},
      {"magnified twice", {{10, 20, 210, 180}}},
      {"texel for pixel but a quarter texel into the texture",
       {{10, 20, 60, 60, 0.25f / 100, 0, 50.25f / 100, 40.0f / 80}}},
      {"part of the texture, texel for pixel", {{30, 40, 80, 80, 0.5f, 0.5f, 1, 1}}},
      {"mirrored", {{10, 20, 110, 100, 1, 0, 0, 1}}},
      {"a magnified draw queued before a texel-for-pixel one", {{0, 0, 200, 160}, {150, 100, 250, 180}}},
      {"one call, both kinds", {{0, 0, 200, 160}, {150, 100, 250, 180}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PixelBuffer want = drawn(d, t, c, false);
    const PixelBuffer got = drawn(d, t, c, true);
    ASSERT_EQ(want.rgba.size(), got.rgba.size());
    int differ = 0;
    for (std::size_t i = 0; i < want.rgba.size(); ++i) differ += want.rgba[i] != got.rgba[i];
    EXPECT_EQ(differ, 0);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(t, &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear) << "the texture keeps its own filter";
  }
}

}  // namespace
}  // namespace engine::testing
