// The headless device on either renderer: drawing and reading back, and a screen handed from one device
// to the next starting as a new one would (no leftover pixels, viewport or target).
#include <gtest/gtest.h>

#include <array>

#include "engine/render/RenderDevice.hpp"

namespace engine::testing {
namespace {

DeviceOptions headless(HeadlessRenderer path, int w = 64, int h = 48) {
  DeviceOptions o;
  o.headless = true;
  o.headlessRenderer = path;
  o.width = w;
  o.height = h;
  return o;
}

void expectPixel(const PixelBuffer& p, int x, int top, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                 std::uint8_t a) {
  const std::uint8_t* px = p.at(x, top);
  EXPECT_EQ((std::array<int, 4>{px[0], px[1], px[2], px[3]}), (std::array<int, 4>{r, g, b, a}))
      << "at " << x << "," << top;
}

TEST(HeadlessDevice, BothPathsDrawAndReadBackTheSamePixels) {
  for (HeadlessRenderer path : {HeadlessRenderer::Auto, HeadlessRenderer::Software}) {
    SCOPED_TRACE(path == HeadlessRenderer::Auto ? "auto" : "software");
    RenderDevice d(headless(path));
    EXPECT_TRUE(d.headless());
    EXPECT_EQ(d.window(), nullptr);
    if (path == HeadlessRenderer::Software) {
      EXPECT_FALSE(d.accelerated());
    }
    EXPECT_EQ(d.width(), 64);
    EXPECT_EQ(d.height(), 48);
    d.clear(10, 20, 30, 255);
    SDL_Rect box{8, 4, 10, 6};
    SDL_SetRenderDrawColor(d.sdl(), 255, 0, 0, 255);
    SDL_RenderFillRect(d.sdl(), &box);
    d.present();
    const PixelBuffer p = d.readPixels();
    expectPixel(p, 0, 0, 10, 20, 30, 255);
    expectPixel(p, 8, 4, 255, 0, 0, 255);
    expectPixel(p, 17, 9, 255, 0, 0, 255);
    expectPixel(p, 18, 9, 10, 20, 30, 255);

    d.resize(32, 16);
    EXPECT_EQ(d.width(), 32);
    EXPECT_EQ(d.height(), 16);
    EXPECT_EQ(d.readPixels().width, 32);
  }
}

TEST(HeadlessDevice, TheNextDeviceStartsClean) {
  {
    RenderDevice first(headless(HeadlessRenderer::Auto));
    first.clear(255, 255, 255, 255);
    SDL_Rect corner{0, 0, 8, 8};
    first.setViewport(&corner);
    first.setTarget(first.renderTarget(1, 4, 4));
  }
  RenderDevice next(headless(HeadlessRenderer::Auto));
  EXPECT_EQ(next.target(), nullptr);
  // Black, nothing of the white before (the OpenGL screen has no alpha to read back).
  const PixelBuffer shown = next.readPixels();
  const std::uint8_t* px = shown.at(40, 30);
  EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{0, 0, 0}));
  SDL_Rect vp;
  SDL_RenderGetViewport(next.sdl(), &vp);
  EXPECT_EQ(vp.w, 64);
  EXPECT_EQ(vp.h, 48);
}

}  // namespace
}  // namespace engine::testing
