#pragma once
// A 2D texture: pixels kept on the CPU (so code can read and write them, and tinting can derive new
// textures from them) and copied to the GPU of each device when first drawn after `apply`.
//
// Pixel coordinates follow the engine's convention: (0, 0) is the bottom-left pixel, y grows upwards, and
// pixel arrays list the bottom row first. Storage inside is top row first (`pixels()`), as SDL wants it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Rect.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/TextureFormat.hpp"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D : public Object, public std::enable_shared_from_this<Texture2D> {
 public:
  // A texture of transparent black pixels. `mipChain` only sets the reported mip count (levels are not
  // generated: nothing here samples them).
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);
  explicit Texture2D(PixelBuffer pixels, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D() override;

  // Reads a PNG file; the texture is named after the file's stem. Throws std::runtime_error naming the
  // file when it cannot be read.
  static std::shared_ptr<Texture2D> load(const std::string& path);
  // As `load`, but a picture whose size its file states plainly (PNG, and SVG with whole-pixel width and
  // height) is decoded only when its pixels are first needed: a screen that loads many pictures and shows
  // few pays for the ones it shows. Throws std::runtime_error naming the file when it cannot be read; a
  // picture that turns out broken on decoding logs an error and stays transparent.
  static std::unique_ptr<Texture2D> loadOnFirstUse(const std::string& path);
  // Shared 4x4 white, black and transparent textures.
  static const std::shared_ptr<Texture2D>& whiteTexture();
  static const std::shared_ptr<Texture2D>& blackTexture();
  // Every texture alive now, oldest first (for memory reports).
  static std::vector<Texture2D*> loaded();

  int width() const { return pixels_.width; }
  int height() const { return pixels_.height; }
  TextureFormat format() const { return format_; }
  int mipmapCount() const { return mipmapCount_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // Out-of-range coordinates clamp to the edge.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  Color32 getPixel32(int x, int y) const;
  void setPixel32(int x, int y, Color32 c);
  // All pixels, bottom row first, left to right.
  std::vector<Color> getPixels() const;
  std::vector<Color32> getPixels32() const;
  // Sizes other than width * height throw std::invalid_argument.
  void setPixels(const std::vector<Color>& colors);
  void setPixels32(const std::vector<Color32>& colors);
  // Makes pixel writes visible to drawing.
  void apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

  // Copies `source` (pixels of the current render target of the current device, bottom-left origin) into
  // this texture at (destX, destY). Throws std::logic_error without a device.
  void readPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

  // The pixels as stored (top row first). Writers call apply() afterwards.
  PixelBuffer& pixels() {
    written_ = true;
    return decoded();
  }
  const PixelBuffer& pixels() const { return decoded(); }
  // False while a picture loaded by `loadOnFirstUse` has not been decoded yet.
  bool isDecoded() const { return !decode_; }
  // After an upload: a picture loaded by `loadOnFirstUse` and never written gives up its CPU pixels, which
  // its file gives back when they are read again (and are kept from then on).
  void releasePixelsAfterUpload() const;
  // Bumped by apply(); the GPU copy is refreshed when it lags behind.
  std::uint64_t version() const { return version_; }
  // The key of this texture's GPU copies.
  int gpuKey() const { return instanceId(); }

 private:
  struct Deferred {};
  Texture2D(Deferred, int width, int height, std::function<PixelBuffer()> decode);
  void keep(std::uint8_t* p) const;
  PixelBuffer& decoded() const {
    if (decode_) decodeNow();
    return pixels_;
  }
  void decodeNow() const;
  // Until decoded, only the size of a deferred picture is set (no pixel bytes).
  mutable PixelBuffer pixels_;
  mutable std::function<PixelBuffer()> decode_;
  std::function<PixelBuffer()> reload_;  // a picture's decoder, kept to give released pixels back
  bool written_ = false;
  mutable bool released_ = false;
  mutable bool readBack_ = false;
  TextureFormat format_;
  int mipmapCount_ = 1;
  std::uint64_t version_ = 1;
};

}  // namespace engine
