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
#include "engine/render/ImageDecode.hpp"
#include "engine/render/PicturePlaceholder.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

namespace {
// Never destroyed, so textures that outlive main (shared statics) can still leave it.
std::vector<Texture2D*>& registry() {
  static auto* all = new std::vector<Texture2D*>();
  return *all;
}

// The placeholders alive now; never destroyed, as the registry.
std::vector<const Texture2D*>& placeholders() {
  static auto* all = new std::vector<const Texture2D*>();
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

// A magenta and white checker: plainly not the picture that was meant, where that picture is missing.
PixelBuffer checker() {
  PixelBuffer p(kPicturePlaceholderSize, kPicturePlaceholderSize);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      std::uint8_t* c = p.at(x, y);
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      c[0] = 255, c[1] = light ? 255 : 0, c[2] = 255, c[3] = 255;
    }
  }
  return p;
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
  std::erase(placeholders(), this);
  if (RenderDevice* d = RenderDevice::current()) d->forget(gpuKey());
}

Texture2D::Texture2D(Deferred, int width, int height, std::function<PixelBuffer()> decode)
    : decode_(decode), reload_(std::move(decode)), format_(TextureFormat::RGBA32) {
  pixels_.width = width;
  pixels_.height = height;
  registry().push_back(this);
}

std::shared_ptr<Texture2D> Texture2D::load(const std::string& path) {
  auto t = std::make_shared<Texture2D>(decodeImageFile(path, pictureLimits()));
  t->setName(std::filesystem::path(path).stem().string());
  return t;
}

std::unique_ptr<Texture2D> makePicturePlaceholder(std::string name) {
  auto t = std::make_unique<Texture2D>(checker());
  placeholders().push_back(t.get());
  t->setName(std::move(name));
  return t;
}

bool isPicturePlaceholder(const Texture2D& texture) {
  const auto& all = placeholders();
  return std::find(all.begin(), all.end(), &texture) != all.end();
}

std::unique_ptr<Texture2D> Texture2D::loadOnFirstUse(const std::string& path) {
  const ImageDecodeLimits limits = pictureLimits();
  // The header of every format is in its first bytes, but for a JPEG's long metadata or an SVG's long
  // prologue: then the whole file (within the limit) is read for it.
  std::size_t size = 0;
  std::ifstream in = openPictureFile(path, limits, size);
  std::vector<std::uint8_t> head(std::min<std::size_t>(size, 64 << 10));
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  std::string error;
  auto header = readPictureHeader(head, error, limits);
  if (!header && size > head.size()) {
    head.resize(size);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(size));
    error.clear();
    header = readPictureHeader(head, error, limits);
  }
  if (!in || !header)
    throw std::runtime_error("picture \"" + path + "\": " + (error.empty() ? "cannot be read" : error));
  const int w = header->width, h = header->height;
  // A broken picture answers an empty buffer; decodeNow puts the placeholder in its place.
  std::unique_ptr<Texture2D> t(new Texture2D(Deferred{}, w, h, [path, w, h, limits]() -> PixelBuffer {
    try {
      PixelBuffer p = decodeImageFile(path, limits);
      if (p.width == w && p.height == h) return p;
      Log::error("picture \"" + path + "\" decoded at " + std::to_string(p.width) + " x " +
                 std::to_string(p.height) + " pixels, not the " + std::to_string(w) + " x " +
                 std::to_string(h) + " its file stated; a placeholder is shown in its place");
    } catch (const std::exception& e) {
      Log::error(std::string(e.what()) + "; a placeholder is shown in its place");
    }
    return PixelBuffer();
  }));
  t->setName(std::filesystem::path(path).stem().string());
  return t;
}

void Texture2D::decodeNow() const {
  // Cleared first: a decoder that fails still leaves a texture.
  const auto decode = std::move(decode_);
  decode_ = nullptr;
  PixelBuffer p = decode();
  if (!p.empty()) {
    pixels_ = std::move(p);
  } else {
    // Small whatever size the file stated: a broken file costs no memory for its claim. Kept as if read
    // back, so it is never given up and decoded again: the file would fail the same way.
    pixels_ = checker();
    placeholders().push_back(this);
    readBack_ = true;
  }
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
