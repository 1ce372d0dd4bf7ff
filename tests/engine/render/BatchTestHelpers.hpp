#pragma once
// Small pieces the render batch's tests share: a vertex, a headless software screen, a pixel comparison.
#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/render/PixelBuffer.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine::testing {

inline SDL_Vertex corner(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) {
  return SDL_Vertex{{x, y}, c, {u, v}};
}

// A headless screen of SDL's software renderer.
inline DeviceOptions softwareScreen(int width, int height) {
  DeviceOptions o;
  o.headless = true;
  o.headlessRenderer = HeadlessRenderer::Software;
  o.width = width;
  o.height = height;
  return o;
}

// How many channel values of the first `channels` of each pixel differ by more than `near`.
inline int differing(const PixelBuffer& a, const PixelBuffer& b, int channels = 4, int near = 0) {
  int n = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      for (int c = 0; c < channels; ++c)
        n += std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c])) > near ? 1 : 0;
  return n;
}

}  // namespace engine::testing
