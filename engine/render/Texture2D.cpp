#include "engine/render/Texture2D.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "engine/log/Log.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

namespace {
// Never destroyed, so textures that outlive main (shared statics) can still leave it.
std::vector<Texture2D*>& registry() {
  static auto* all = new std::vector<Texture2D*>();
  return *all;
}

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

int mipLevels(int w, int h) {
  int levels = 1;
  for (int s = std::max(w, h); s > 1; s /= 2) ++levels;
  return levels;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// A whole number of pixels ("360" or "360px"), else 0.
int wholePixels(std::string_view v) {
  if (v.ends_with("px")) v.remove_suffix(2);
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || end != v.data() + v.size() || n <= 0) return 0;
  return n;
}

// The value of attribute `name` in one start tag, or "" when it has none.
std::string_view attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: preceded by white space, followed by '=' and a quote.
    if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t' && tag[at - 1] != '\r'))
      continue;
    std::size_t i = at + name.size();
    if (i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) continue;
    const char quote = tag[i + 1];
    const std::size_t close = tag.find(quote, i + 2);
    if (close == std::string_view::npos) return {};
    return tag.substr(i + 2, close - (i + 2));
  }
  return {};
}

// The size a picture file states up front: a PNG's header, or an SVG root element's width and height when
// both are whole pixels (the size the rasteriser then gives it). False when the size needs decoding.
bool statedSize(std::string_view bytes, int& width, int& height) {
  static const char png[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
  if (bytes.size() >= 24 && std::memcmp(bytes.data(), png, sizeof png) == 0 &&
      bytes.substr(12, 4) == "IHDR") {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
  }
  const std::size_t open = bytes.find("<svg");
  if (open == std::string_view::npos) return false;
  const std::size_t close = bytes.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = bytes.substr(open, close - open);
  width = wholePixels(attribute(tag, "width"));
  height = wholePixels(attribute(tag, "height"));
  return width > 0 && height > 0;
}

std::shared_ptr<Texture2D> solid(std::uint8_t v, std::uint8_t a, const char* name) {
  auto t = std::make_shared<Texture2D>(4, 4);
  for (std::size_t i = 0; i < t->pixels().rgba.size(); i += 4) {
    auto* p = &t->pixels().rgba[i];
    p[0] = p[1] = p[2] = v;
    p[3] = a;
  }
  t->setName(name);
  t->apply();
  return t;
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : pixels_(std::max(1, width), std::max(1, height)), format_(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
  mipmapCount_ = mipChain ? mipLevels(width, height) : 1;
  registry().push_back(this);
}

Texture2D::Texture2D(PixelBuffer pixels, TextureFormat format) : pixels_(std::move(pixels)), format_(format) {
  if (pixels_.empty()) throw std::invalid_argument("texture size must be positive");
  registry().push_back(this);
}

Texture2D::~Texture2D() {
  auto& all = registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (RenderDevice* d = RenderDevice::current()) d->forget(gpuKey());
}

Texture2D::Texture2D(Deferred, int width, int height, std::function<PixelBuffer()> decode)
    : decode_(decode), reload_(std::move(decode)), format_(TextureFormat::RGBA32) {
  pixels_.width = width;
  pixels_.height = height;
  registry().push_back(this);
}

std::shared_ptr<Texture2D> Texture2D::load(const std::string& path) {
  auto t = std::make_shared<Texture2D>(PixelBuffer::load(path));
  t->setName(std::filesystem::path(path).stem().string());
  return t;
}

std::unique_ptr<Texture2D> Texture2D::loadOnFirstUse(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(512, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  int w = 0, h = 0;
  if (!in.bad() && !head.empty() && statedSize(head, w, h)) {
    std::unique_ptr<Texture2D> t(new Texture2D(Deferred{}, w, h, [path, w, h] {
      try {
        PixelBuffer p = PixelBuffer::load(path);
        if (p.width == w && p.height == h) return p;
        Log::error("picture \"" + path + "\" decoded at " + std::to_string(p.width) + " x " +
                   std::to_string(p.height) + " pixels, not the " + std::to_string(w) + " x " +
                   std::to_string(h) + " its file states");
      } catch (const std::exception& e) {
        Log::error(e.what());
      }
      return PixelBuffer(w, h);
    }));
    t->setName(std::filesystem::path(path).stem().string());
    return t;
  }
  auto t = std::make_unique<Texture2D>(PixelBuffer::load(path));
  t->setName(std::filesystem::path(path).stem().string());
  return t;
}

void Texture2D::decodeNow() const {
  // Cleared first: a decoder that fails still leaves a texture of its size.
  const auto decode = std::move(decode_);
  decode_ = nullptr;
  pixels_ = decode();
  // Read again after being given up: something reads them, so they stay.
  if (released_) readBack_ = true;
}

void Texture2D::releasePixelsAfterUpload() const {
  if (!reload_ || written_ || readBack_ || decode_) return;
  std::vector<std::uint8_t>().swap(pixels_.rgba);
  decode_ = reload_;
  released_ = true;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
  static std::shared_ptr<Texture2D> t = solid(255, 255, "white");
  return t;
}

const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
  static std::shared_ptr<Texture2D> t = solid(0, 255, "black");
  return t;
}

std::vector<Texture2D*> Texture2D::loaded() {
  return registry();
}

void Texture2D::keep(std::uint8_t* p) const {
  if (!formatHasAlpha(format_)) p[3] = 255;
  if (format_ == TextureFormat::Alpha8) p[0] = p[1] = p[2] = 255;
}

Color32 Texture2D::getPixel32(int x, int y) const {
  x = std::clamp(x, 0, width() - 1);
  y = std::clamp(y, 0, height() - 1);
  const std::uint8_t* p = decoded().at(x, height() - 1 - y);
  return Color32{p[0], p[1], p[2], p[3]};
}

void Texture2D::setPixel32(int x, int y, Color32 c) {
  written_ = true;
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  std::uint8_t* p = decoded().at(x, height() - 1 - y);
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  keep(p);
}

Color Texture2D::getPixel(int x, int y) const {
  return getPixel32(x, y).toColor();
}

void Texture2D::setPixel(int x, int y, Color c) {
  setPixel32(x, y, Color32{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
}

std::vector<Color32> Texture2D::getPixels32() const {
  std::vector<Color32> out;
  out.reserve(static_cast<std::size_t>(width()) * height());
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) out.push_back(getPixel32(x, y));
  return out;
}

std::vector<Color> Texture2D::getPixels() const {
  std::vector<Color> out;
  for (Color32 c : getPixels32()) out.push_back(c.toColor());
  return out;
}

void Texture2D::setPixels32(const std::vector<Color32>& colors) {
  if (colors.size() != static_cast<std::size_t>(width()) * height()) {
    throw std::invalid_argument("setPixels: expected " + std::to_string(width() * height()) +
                                " colours, got " + std::to_string(colors.size()));
  }
  std::size_t i = 0;
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) setPixel32(x, y, colors[i++]);
}

void Texture2D::setPixels(const std::vector<Color>& colors) {
  std::vector<Color32> c32;
  c32.reserve(colors.size());
  for (Color c : colors) c32.push_back(Color32{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
  setPixels32(c32);
}

void Texture2D::apply(bool, bool) {
  ++version_;
}

void Texture2D::readPixels(const Rect& source, int destX, int destY, bool) {
  RenderDevice* device = RenderDevice::current();
  if (device == nullptr) throw std::logic_error("readPixels: no render device");
  const int th = device->targetHeight();
  SDL_Rect r{static_cast<int>(std::lround(source.x)), 0, static_cast<int>(std::lround(source.width)),
             static_cast<int>(std::lround(source.height))};
  r.y = th - static_cast<int>(std::lround(source.y)) - r.h;
  // Only the part inside the target can be read.
  SDL_Rect full{0, 0, device->targetWidth(), th}, part;
  if (!SDL_IntersectRect(&r, &full, &part)) return;
  PixelBuffer read = device->readPixels(part);
  for (int y = 0; y < part.h; ++y) {
    for (int x = 0; x < part.w; ++x) {
      const std::uint8_t* p = read.at(x, y);
      // Row y from the top of the read block is (part.h - 1 - y) from its bottom.
      setPixel32(destX + (part.x - r.x) + x, destY + (r.y + r.h - (part.y + part.h)) + (part.h - 1 - y),
                 Color32{p[0], p[1], p[2], p[3]});
    }
  }
}

}  // namespace engine
