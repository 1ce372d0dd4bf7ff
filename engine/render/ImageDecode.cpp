#include "engine/render/ImageDecode.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// SDL_image's SVG rasterizer reads memory it never wrote (the stroke directions of a dashed outline's last
// dash, among others), so one drawing came out differently from run to run: a streak across it, its dashes
// thinned. While it runs on a thread, the memory SDL hands out on that thread comes zeroed, so that a drawing
// always rasterizes alike. SDL's own allocator is the C library's, which these wrap, so blocks from either
// may be freed by the other.
thread_local bool zeroedAllocations = false;
SDL_malloc_func plainMalloc = nullptr;
SDL_calloc_func plainCalloc = nullptr;
SDL_realloc_func plainRealloc = nullptr;

void* SDLCALL maybeZeroedMalloc(std::size_t size) {
  return zeroedAllocations ? plainCalloc(1, size) : plainMalloc(size);
}

void* SDLCALL maybeZeroedRealloc(void* block, std::size_t size) {
  if (!zeroedAllocations) return plainRealloc(block, size);
  // The whole usable size is cleared, so that a later growth within it finds zeros too.
  const std::size_t before = block != nullptr ? malloc_usable_size(block) : 0;
  void* grown = plainRealloc(block, size);
  if (grown != nullptr) {
    const std::size_t after = malloc_usable_size(grown);
    if (after > before) std::memset(static_cast<unsigned char*>(grown) + before, 0, after - before);
  }
  return grown;
}

// Installed once, and only over SDL's own allocator (whose blocks malloc_usable_size can measure).
bool zeroingInstalled() {
  static const bool installed = [] {
    SDL_malloc_func m = nullptr, om = nullptr;
    SDL_calloc_func c = nullptr, oc = nullptr;
    SDL_realloc_func r = nullptr, orr = nullptr;
    SDL_free_func f = nullptr, of = nullptr;
    SDL_GetMemoryFunctions(&m, &c, &r, &f);
    SDL_GetOriginalMemoryFunctions(&om, &oc, &orr, &of);
    if (m != om || c != oc || r != orr || f != of) return false;
    plainMalloc = m;
    plainCalloc = c;
    plainRealloc = r;
    return SDL_SetMemoryFunctions(maybeZeroedMalloc, c, maybeZeroedRealloc, f) == 0;
  }();
  return installed;
}

SDL_Surface* rasterizeSvg(SDL_RWops* rw, int width, int height) {
  const bool zeroed = zeroingInstalled();
  zeroedAllocations = zeroed;
  SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, width, height);
  zeroedAllocations = false;
  return out;
}

// The SVG rasterizer works with colours multiplied by coverage and divides them out again, so the faintest
// edge texels (a coverage of a few 255ths) come out far off the shape's colour: black, grey. Drawn filtered,
// a texel's colour mixes into its neighbours' whatever its alpha, and such texels showed as dark dots along
// a shape's edge. They (and clear texels beside a shape) take the colour of their neighbourhood weighted by
// coverage, as colours kept multiplied would have given.
void mendFaintColours(PixelBuffer& p) {
  constexpr int kFaint = 16;
  struct Mend {
    std::size_t at;
    std::uint8_t rgb[3];
  };
  std::vector<Mend> mends;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (p.at(x, y)[3] >= kFaint) continue;
      std::uint32_t sum[3] = {0, 0, 0}, weight = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(p.height - 1, y + 1); ++ny)
        for (int nx = std::max(0, x - 1); nx <= std::min(p.width - 1, x + 1); ++nx) {
          const std::uint8_t* n = p.at(nx, ny);
          for (int k = 0; k < 3; ++k) sum[k] += std::uint32_t{n[k]} * n[3];
          weight += n[3];
        }
      if (weight == 0) continue;
      Mend m{static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x),
             {}};
      for (int k = 0; k < 3; ++k) m.rgb[k] = static_cast<std::uint8_t>((sum[k] + weight / 2) / weight);
      mends.push_back(m);
    }
  for (const Mend& m : mends) std::memcpy(p.rgba.data() + m.at * 4, m.rgb, 3);
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Sizes are checked as 64-bit numbers: a header may state up to 2^32 - 1 a side.
bool withinLimits(std::uint64_t w, std::uint64_t h, const ImageDecodeLimits& limits, std::string& error) {
  if (w == 0 || h == 0) {
    error = "the picture states a size of " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
    return false;
  }
  const auto side = static_cast<std::uint64_t>(limits.maxSide);
  if (w > side || h > side || w * h > static_cast<std::uint64_t>(limits.maxPixels)) {
    error = "the picture states " + std::to_string(w) + " x " + std::to_string(h) +
            " pixels, more than the " + std::to_string(limits.maxSide) + " a side and " +
            std::to_string(limits.maxPixels) + " pixels a picture may have";
    return false;
  }
  return true;
}

std::optional<PictureHeader> pngHeader(std::span<const std::uint8_t> b, std::string& error) {
  // Signature, then the header chunk: length, "IHDR", width, height.
  if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) {
    error = "a broken PNG picture: no header chunk";
    return std::nullopt;
  }
  const std::uint32_t w = bigEndian32(b.data() + 16), h = bigEndian32(b.data() + 20);
  // The format allows up to 2^31 - 1 a side; anything above is broken, not large.
  if (w > 0x7fffffffu || h > 0x7fffffffu) {
    error = "a broken PNG picture: its header states " + std::to_string(w) + " x " + std::to_string(h);
    return std::nullopt;
  }
  return PictureHeader{PictureFormat::Png, static_cast<int>(std::min<std::uint32_t>(w, INT_MAX)),
                       static_cast<int>(std::min<std::uint32_t>(h, INT_MAX))};
}

// The frame header (SOFn) is found by walking the segments from the start, as the decoder does.
std::optional<PictureHeader> jpegHeader(std::span<const std::uint8_t> b, std::string& error) {
  std::size_t i = 2;
  while (i + 1 < b.size()) {
    if (b[i] != 0xff) break;
    std::uint8_t marker = b[i + 1];
    if (marker == 0xff) {  // fill byte
      ++i;
      continue;
    }
    i += 2;
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8)) continue;  // no length
    if (marker == 0xd9 || marker == 0xda) break;                         // end, or scan data before a frame
    if (i + 2 > b.size()) break;
    const std::size_t length = (std::size_t{b[i]} << 8) | b[i + 1];
    if (length < 2) break;
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (length < 7 || i + 7 > b.size()) break;
      const int h = (b[i + 3] << 8) | b[i + 4], w = (b[i + 5] << 8) | b[i + 6];
      return PictureHeader{PictureFormat::Jpeg, w, h};
    }
    i += length;
  }
  error = "a broken JPEG picture: no frame header";
  return std::nullopt;
}

// "360" or "360px"; 0 for anything else.
std::uint64_t wholePixels(std::string_view v) {
  if (v.ends_with("px")) v.remove_suffix(2);
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size()) return 0;
  return n;
}

// The value of attribute `name` in one start tag, or "" when it has none.
std::string_view attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: preceded by white space, followed by '=' and a quote.
    if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' && tag[at - 1] != '\r'))
      continue;
    const std::size_t i = at + name.size();
    if (i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
    const char quote = tag[i + 1];
    const std::size_t close = tag.find(quote, i + 2);
    if (close == std::string_view::npos) return {};
    return tag.substr(i + 2, close - (i + 2));
  }
  return {};
}

bool looksLikeSvg(std::string_view text) {
  std::size_t i = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
  return i < text.size() && text[i] == '<' && text.find("<svg") != std::string_view::npos;
}

// The root's stated size is the size the drawing is rasterised at (and drawn at); what the rasteriser
// makes of the drawing is checked against it afterwards, so a root that misleads this reading costs no more
// than the size read.
std::optional<PictureHeader> svgHeader(std::string_view text, std::string& error,
                                       const ImageDecodeLimits& limits) {
  std::size_t open = text.find("<svg");
  while (open != std::string_view::npos && open + 4 < text.size() && text[open + 4] != ' ' &&
         text[open + 4] != '\n' && text[open + 4] != '\t' && text[open + 4] != '\r')
    open = text.find("<svg", open + 4);
  const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
  if (close == std::string_view::npos) {
    error = "a broken SVG drawing: no root element";
    return std::nullopt;
  }
  const std::string_view tag = text.substr(open, close - open);
  const std::uint64_t w = wholePixels(attribute(tag, "width")), h = wholePixels(attribute(tag, "height"));
  if (w == 0 || h == 0) {
    error = "an SVG drawing must state its width and height in whole pixels on its root";
    return std::nullopt;
  }
  // Checked here, where the stated numbers are whole: they may be far beyond an int.
  if (!withinLimits(w, h, limits, error)) return std::nullopt;
  return PictureHeader{PictureFormat::Svg, static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

ImageDecodeLimits pictureLimits() {
  return ImageDecodeLimits{.maxBytes = 64u << 20, .maxSide = 4096, .maxPixels = 3840 * 2160, .svg = true};
}

std::optional<PictureHeader> readPictureHeader(std::span<const std::uint8_t> bytes, std::string& error,
                                               const ImageDecodeLimits& limits) {
  static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::optional<PictureHeader> header;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) {
    header = pngHeader(bytes, error);
  } else if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) {
    header = jpegHeader(bytes, error);
  } else if (limits.svg && looksLikeSvg(text)) {
    header = svgHeader(text, error, limits);
  } else {
    error = limits.svg ? "not a PNG, JPEG or SVG picture" : "not a PNG or JPEG picture";
    return std::nullopt;
  }
  if (!header) return std::nullopt;
  const std::uint64_t w = static_cast<std::uint32_t>(header->width),
                      h = static_cast<std::uint32_t>(header->height);
  if (!withinLimits(w, h, limits, error)) return std::nullopt;
  return header;
}

std::optional<PixelBuffer> decodeImage(std::span<const std::uint8_t> bytes, std::string& error,
                                       ImageDecodeLimits limits) {
  if (bytes.size() > limits.maxBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = "the picture is larger than " + std::to_string(limits.maxBytes) + " bytes";
    return std::nullopt;
  }
  const auto header = readPictureHeader(bytes, error, limits);
  if (!header) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // Each format's own decoder: nothing else is tried on bytes that claim to be one of these.
  SurfacePtr raw;
  switch (header->format) {
    case PictureFormat::Png:
      raw.reset(IMG_LoadPNG_RW(rw));
      break;
    case PictureFormat::Jpeg:
      raw.reset(IMG_LoadJPG_RW(rw));
      break;
    case PictureFormat::Svg:
      raw.reset(rasterizeSvg(rw, header->width, header->height));
      break;
  }
  SDL_RWclose(rw);
  if (!raw) {
    error = std::string("a broken picture: ") + IMG_GetError();
    return std::nullopt;
  }
  if (raw->w != header->width || raw->h != header->height) {
    error = "the picture decoded at " + std::to_string(raw->w) + " x " + std::to_string(raw->h) +
            " pixels, not the " + std::to_string(header->width) + " x " + std::to_string(header->height) +
            " it states";
    return std::nullopt;
  }
  if (raw->format->format != SDL_PIXELFORMAT_RGBA32) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
      error = SDL_GetError();
      return std::nullopt;
    }
    raw = std::move(rgba);  // the first decoding is freed before the copy below is made
  }
  PixelBuffer out(raw->w, raw->h);
  SDL_LockSurface(raw.get());
  for (int y = 0; y < raw->h; ++y)
    std::memcpy(out.at(0, y), static_cast<const std::uint8_t*>(raw->pixels) + y * raw->pitch,
                static_cast<std::size_t>(raw->w) * 4);
  SDL_UnlockSurface(raw.get());
  if (header->format == PictureFormat::Svg) mendFaintColours(out);
  return out;
}

std::ifstream openPictureFile(const std::string& path, const ImageDecodeLimits& limits, std::size_t& size) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read picture \"" + path + "\"");
  const std::streamoff end = in.tellg();
  if (end < 0) throw std::runtime_error("cannot read picture \"" + path + "\"");
  if (static_cast<std::uint64_t>(end) > limits.maxBytes) {
    throw std::runtime_error("picture \"" + path + "\": " + std::to_string(end) + " bytes, more than the " +
                             std::to_string(limits.maxBytes) + " a picture may have");
  }
  in.seekg(0);
  size = static_cast<std::size_t>(end);
  return in;
}

PixelBuffer decodeImageFile(const std::string& path, const ImageDecodeLimits& limits) {
  std::size_t size = 0;
  std::ifstream in = openPictureFile(path, limits, size);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    throw std::runtime_error("cannot read picture \"" + path + "\"");
  std::string error;
  auto pixels = decodeImage(bytes, error, limits);
  if (!pixels) throw std::runtime_error("picture \"" + path + "\": " + error);
  return std::move(*pixels);
}

}  // namespace engine
