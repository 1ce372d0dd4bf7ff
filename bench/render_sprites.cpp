// A frame of 1,000 sprites at 1280x720 through the engine's renderer (cameras, sorting, projection,
// batching), against the same draw calls issued straight to SDL on the same software screen.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

// Three benchmarks draw the same random sprite layout with the same texture, so their times differ
// only by how the drawing is issued. The engine version builds a scene once and times whole
// rendered frames. The two SDL versions share a holder for surface, renderer and texture, and time
// a clear, the draws and a present. Sprite creation and vertex building stay outside the timed
// loops.
constexpr int kSprites = 1000;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kTexture = 32;  // pixels; drawn at 32 pixels on screen (1 unit = 72 pixels, sprite 0.444 units)

std::shared_ptr<engine::Texture2D> makeTexture() {
  auto t = std::make_shared<engine::Texture2D>(kTexture, kTexture);
  // Colour values peak at 31 * 8 = 248, so they fit a byte. Texels whose x + y divides by 7, such
  // as (3, 4), are fully transparent, which gives the sprite holes to blend.
  for (int y = 0; y < kTexture; ++y)
    for (int x = 0; x < kTexture; ++x)
      t->setPixel32(x, y,
                    engine::Color32{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 128,
                                    (x + y) % 7 == 0 ? std::uint8_t(0) : std::uint8_t(255)});
  t->apply();
  return t;
}

// Sprite centres in screen pixels, the same for both runs.
std::vector<SDL_FPoint> positions() {
  // The fixed seed makes each call return the same list, which keeps the benchmarks comparable.
  std::mt19937 rng(7);
  // The margin of 16 is half a sprite, so a 32-pixel sprite stays wholly on screen.
  std::uniform_real_distribution<float> x(16, kWidth - 16), y(16, kHeight - 16);
  std::vector<SDL_FPoint> out;
  for (int i = 0; i < kSprites; ++i) out.push_back({x(rng), y(rng)});
  return out;
}

void BM_EngineRenderer(benchmark::State& state) {
  engine::Engine e;
  engine::DeviceOptions o;
  o.width = kWidth;
  o.height = kHeight;
  auto& render = e.addModule<engine::RenderModule>(o);
  e.scenes().createScene("Bench");
  engine::SceneObject& cam = e.createObject("Camera");
  cam.transform().setPosition({0, 0, -10});
  auto& camera = cam.addComponent<engine::Camera>();
  camera.orthographicSize = 5;  // 720 pixels show 10 units
  // The texture size cancels out: 32 / (32 * 10 / 720) = 72, the screen's own pixels per unit, so
  // one texel covers one pixel.
  const float ppu = kTexture / (kTexture * 10.0f / kHeight);
  auto sprite =
      engine::Sprite::create(makeTexture(), engine::Rect(0, 0, kTexture, kTexture), {0.5f, 0.5f}, ppu);
  int i = 0;
  for (SDL_FPoint p : positions()) {
    engine::SceneObject& o = e.createObject("Sprite");
    // SDL counts y downwards and the camera upwards, hence the flip: 16 from the top becomes 704.
    // The depth of 10 reaches from the camera at z = -10 to the sprites' plane at z = 0.
    engine::Vector3 w = camera.screenToWorldPoint({p.x, kHeight - p.y, 10});
    o.transform().setPosition({w.x, w.y, 0});
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSprite(sprite);
    // Orders run 0, 1, 2, 0 and so on, so creation order is not drawing order and the renderer has
    // sorting to do.
    r.setSortingOrder(i++ % 3);
  }
  e.tick(1.0f / 60.0f);
  for (auto _ : state) {
    render.renderFrame();
    benchmark::DoNotOptimize(render.lastFrame().drawCalls);
  }
  state.counters["draw_calls"] = render.lastFrame().drawCalls;
  state.counters["sprites"] = render.lastFrame().renderers;
}
BENCHMARK(BM_EngineRenderer)->Unit(benchmark::kMillisecond);

// The surface must be declared before the renderer, because members initialise in declaration
// order and the renderer draws into it.
struct RawSdl {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = nullptr;
  RawSdl() {
    auto t = makeTexture();
    texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kTexture, kTexture);
    SDL_UpdateTexture(texture, nullptr, t->pixels().rgba.data(), kTexture * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  ~RawSdl() {
    // Teardown runs backwards: destroying the renderer also frees its textures, so the texture
    // goes first, and the surface must outlive the renderer.
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// The draw call the engine makes: every quad in one SDL_RenderGeometry, split the same way.
void BM_RawSdlGeometry(benchmark::State& state) {
  RawSdl sdl;
  std::vector<SDL_Vertex> vs;
  std::vector<int> idx;
  const float h = kTexture / 2.0f;
  const SDL_Color white{255, 255, 255, 255};
  for (SDL_FPoint p : positions()) {
    const int b = static_cast<int>(vs.size());
    vs.push_back({{p.x - h, p.y + h}, white, {0, 1}});
    vs.push_back({{p.x - h, p.y - h}, white, {0, 0}});
    vs.push_back({{p.x + h, p.y - h}, white, {1, 0}});
    vs.push_back({{p.x + h, p.y + h}, white, {1, 1}});
    // Two triangles share the diagonal from corner 1 to corner 3. For the second sprite b is 4,
    // giving 4, 5, 7 and 5, 6, 7.
    for (int k : {0, 1, 3, 1, 2, 3}) idx.push_back(b + k);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    SDL_RenderGeometry(sdl.renderer, sdl.texture, vs.data(), static_cast<int>(vs.size()), idx.data(),
                       static_cast<int>(idx.size()));
    SDL_RenderPresent(sdl.renderer);
  }
}
BENCHMARK(BM_RawSdlGeometry)->Unit(benchmark::kMillisecond);

// The plain way to draw sprites with SDL: one copy per sprite.
void BM_RawSdlCopyEach(benchmark::State& state) {
  RawSdl sdl;
  const std::vector<SDL_FPoint> ps = positions();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl.renderer);
    for (SDL_FPoint p : ps) {
      // Positions are centres while SDL wants the top-left corner, so half a sprite is taken off
      // each axis.
      SDL_FRect dst{p.x - kTexture / 2.0f, p.y - kTexture / 2.0f, float(kTexture), float(kTexture)};
      SDL_RenderCopyF(sdl.renderer, sdl.texture, nullptr, &dst);
    }
    SDL_RenderPresent(sdl.renderer);
  }
}
BENCHMARK(BM_RawSdlCopyEach)->Unit(benchmark::kMillisecond);

}  // namespace
