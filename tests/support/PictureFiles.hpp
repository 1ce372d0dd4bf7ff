#pragma once
// Picture files made by hand for tests: headers that state any size, with or without a body.

#include <cstdint>
#include <string>

namespace test_support {

inline std::uint32_t crc32Of(const std::string& bytes) {
  std::uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

inline std::string bigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// One chunk: length, type, data, CRC of type and data.
inline std::string pngChunk(const std::string& type, const std::string& data) {
  return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

// The signature and a valid header chunk stating `w` x `h` pixels of 8-bit grey (`colourType` 0) or RGBA
// (6), and nothing more: no pixel data, no end.
inline std::string pngHeaderOnly(std::uint32_t w, std::uint32_t h, char colourType = 6) {
  const std::string ihdr = bigEndian(w) + bigEndian(h) + std::string{8, colourType, 0, 0, 0};
  return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr);
}

// An SVG drawing whose root states `w` x `h` pixels: one filled rectangle over all of it.
inline std::string svgStating(const std::string& w, const std::string& h) {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" +
         h + "\"><rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ff0000\"/></svg>\n";
}

}  // namespace test_support
