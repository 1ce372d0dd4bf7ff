#pragma once
// The one way bytes become pixels: every picture (a file of the data tree, a download, a golden image) is
// decoded here. The size a picture states up front (a PNG's or JPEG's header, an SVG root's width and
// height) is checked against the limits before any pixel is allocated, so a small file stating a huge
// picture costs nothing. The bytes are never taken for a file name or handed to anything but the decoder.
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "engine/render/PixelBuffer.hpp"

namespace engine {

// Defaults: a download (PNG or JPEG only, its bytes and sides bounded).
struct ImageDecodeLimits {
  std::size_t maxBytes = 8u << 20;
  int maxSide = 4096;
  // Width times height.
  std::int64_t maxPixels = 3840 * 2160;
  // Whether an SVG drawing is rasterised (at the size its root states).
  bool svg = false;
};

// The limits for the game's own pictures (files of the data tree), from what a screen needs: no side longer
// than the largest screen's (a 4K display, with room: 4096) and no more pixels than that screen holds. A
// picture over them could never be shown sharper than one at the limit.
ImageDecodeLimits pictureLimits();

enum class PictureFormat { Png, Jpeg, Svg };

struct PictureHeader {
  PictureFormat format;
  int width = 0;
  int height = 0;
};

// What the bytes' start says the picture is and its size, with no pixel decoded; nothing with the reason in
// `error` when the format is unknown, the header is broken or the size is over the limits. An SVG must state
// its width and height in pixels ("360", "360px", "360.5"; rounded up): that is the size it is drawn at.
std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes, std::string& error,
                                               const ImageDecodeLimits& limits);

// The picture, or nothing with the reason in `error` (an unknown format, a broken file, too large).
std::optional<PixelBuffer> decodeImage(std::span<const std::uint8_t> bytes, std::string& error,
                                       ImageDecodeLimits limits = {});

// A picture file opened for reading from its start, its size in bytes in `size`; throws std::runtime_error
// naming the file when it cannot be read or is over `limits.maxBytes` (then nothing of it is read).
std::ifstream openPictureFile(const std::string& path, const ImageDecodeLimits& limits, std::size_t& size);

// A picture file read whole (refused, unread, when it is over `limits.maxBytes`) and decoded; throws
// std::runtime_error naming the file with the reason.
PixelBuffer decodeImageFile(const std::string& path, const ImageDecodeLimits& limits);

}  // namespace engine
