#include "engine/render/ImageDecode.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The format by its leading bytes; only these two are decoded.
const char* formatOf(std::span<const std::uint8_t> b) {
  static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() >= sizeof png && std::memcmp(b.data(), png, sizeof png) == 0) return "PNG";
  if (b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff) return "JPG";
  return nullptr;
}

}  // namespace

std::optional<PixelBuffer> decodeImage(std::span<const std::uint8_t> bytes, std::string& error,
                                       ImageDecodeLimits limits) {
  if (bytes.size() > limits.maxBytes) {
    error = "the picture is larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  const char* format = formatOf(bytes);
  if (!format) {
    error = "not a PNG or JPEG picture";
    return std::nullopt;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SurfacePtr raw(IMG_LoadTyped_RW(rw, /*freesrc*/ 1, format));
  if (!raw) {
    error = std::string("a broken picture: ") + IMG_GetError();
    return std::nullopt;
  }
  if (raw->w <= 0 || raw->h <= 0 || raw->w > limits.maxSide || raw->h > limits.maxSide) {
    error = "the picture is " + std::to_string(raw->w) + " x " + std::to_string(raw->h) +
            " pixels, more than " + std::to_string(limits.maxSide) + " a side";
    return std::nullopt;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    error = SDL_GetError();
    return std::nullopt;
  }
  PixelBuffer out(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba.get());
  return out;
}

}  // namespace engine
