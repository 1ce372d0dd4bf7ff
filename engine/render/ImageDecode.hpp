#pragma once
// Pictures that arrive as bytes (a download, not a file of the data tree): decoded as a PNG or JPEG picture
// and nothing else. The bytes are never taken for a file name or handed to anything but the decoder.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/PixelBuffer.hpp"

namespace engine {

struct ImageDecodeLimits {
  std::size_t maxBytes = 8u << 20;
  int maxSide = 4096;
};

// The picture, or nothing with the reason in `error` (an unknown format, a broken file, too large).
std::optional<PixelBuffer> decodeImage(std::span<const std::uint8_t> bytes, std::string& error,
                                       ImageDecodeLimits limits = {});

}  // namespace engine
