// Pictures as a player could be handed them (PNG, JPEG and SVG headers and bodies) through the one decode
// path. The limits here are small and scripts/fuzz.sh runs this target under an allocation limit far above
// them (fuzz/picture.options): a stated size that got past the limits would allocate more and be a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/ImageDecode.hpp"

// SDL keeps its error text in a buffer made on the first error and kept for the thread's life: made here,
// before any input, so the leak check does not count it against the first broken picture.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("%s", "start");
  SDL_ClearError();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::ImageDecodeLimits limits = engine::pictureLimits();
  limits.maxSide = 1024;
  limits.maxPixels = 1024 * 512;
  const std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  const auto header = engine::readPictureHeader(bytes, error, limits);
  if (header &&
      (header->width <= 0 || header->height <= 0 || header->width > limits.maxSide ||
       header->height > limits.maxSide || std::int64_t{header->width} * header->height > limits.maxPixels))
    std::abort();
  const auto pixels = engine::decodeImage(bytes, error, limits);
  if (!pixels) {
    if (error.empty()) std::abort();
    return 0;
  }
  // What decodes is what the header stated, four bytes a pixel.
  if (!header || pixels->width != header->width || pixels->height != header->height ||
      pixels->rgba.size() != static_cast<std::size_t>(pixels->width) * pixels->height * 4)
    std::abort();
  return 0;
}
