/*
 * Moves pixel blocks between files and memory and measures how far two of them differ. Loading
 * hands the path to the image decoder together with the picture limits. Saving goes through a
 * temporary SDL surface, while comparing works on the bytes alone.
 */
#include "engine/render/PixelBuffer.hpp"

#include "engine/render/ImageDecode.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

PixelBuffer PixelBuffer::load(const std::string& path) {
  return decodeImageFile(path, pictureLimits());
}

void PixelBuffer::savePng(const std::string& path) const {
  if (empty()) throw std::runtime_error("cannot write an empty image to \"" + path + "\"");
  // The surface borrows the pixels rather than copying them, so freeing it leaves rgba alone;
  // width * 4 is the length of a row in bytes.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                  width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!s) throw std::runtime_error("cannot write \"" + path + "\": " + SDL_GetError());
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write \"" + path + "\": " + IMG_GetError());
  }
}

ImageDifference compareImages(const PixelBuffer& a, const PixelBuffer& b, int tolerance) {
  ImageDifference d;
  if (a.width != b.width || a.height != b.height) {
    d.sameSize = false;
    d.maxChannelDelta = 255;
    // The larger width times the larger height: 4x2 against 2x3 counts 12 pixels.
    d.pixelsOverTolerance = static_cast<long>(std::max(a.width, b.width)) * std::max(a.height, b.height);
    return d;
  }
  const std::size_t n = static_cast<std::size_t>(a.width) * a.height;
  for (std::size_t i = 0; i < n; ++i) {
    int worst = 0;
    for (int c = 0; c < 4; ++c)
      worst = std::max(worst, std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c])));
    d.maxChannelDelta = std::max(d.maxChannelDelta, worst);
    // A pixel counts once however many of its channels differ, and a difference equal to the
    // tolerance passes.
    if (worst > tolerance) ++d.pixelsOverTolerance;
  }
  return d;
}

}  // namespace engine
