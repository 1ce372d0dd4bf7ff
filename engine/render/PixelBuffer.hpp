#pragma once
// A block of 8-bit RGBA pixels, rows from the top, as SDL and PNG files lay them out.
//
// The one pixel container of the renderer: textures keep their pixels in one, screenshots are read into one,
// and image comparisons work on two of them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, row 0 at the top

  PixelBuffer() = default;
  PixelBuffer(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* at(int x, int top) { return rgba.data() + (static_cast<std::size_t>(top) * width + x) * 4; }
  const std::uint8_t* at(int x, int top) const {
    return rgba.data() + (static_cast<std::size_t>(top) * width + x) * 4;
  }

  // Reads a PNG (or any format SDL2_image knows). Throws std::runtime_error naming the file when it cannot.
  static PixelBuffer load(const std::string& path);
  // Writes a PNG, creating no folders. Throws std::runtime_error naming the file on failure.
  void savePng(const std::string& path) const;
};

// How far two images are apart: the largest difference of any channel of any pixel, and how many pixels
// differ by more than `tolerance` in some channel. Images of different sizes differ everywhere.
struct ImageDifference {
  int maxChannelDelta = 0;
  long pixelsOverTolerance = 0;
  bool sameSize = true;
};
ImageDifference compareImages(const PixelBuffer& a, const PixelBuffer& b, int tolerance);

}  // namespace engine
