// TextureSize: the developer flag that makes start-up pick the fastest quality level, an estimate of the
// memory textures take (bits per pixel per format, corrected for formats the device cannot use natively, over
// all mip levels), and the report of every loaded texture's size.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TextureFormat.hpp"

namespace com::quillbeam::WrenLib::Components {

class TextureSize {
 public:
  // Whether the device takes a format natively; the default asks the device (Texture2DExts::isSupported).
  using SupportQuery = std::function<bool(engine::TextureFormat)>;

  // The stored flag "forced-fastest-quality-setting" (default false) in the player's storage. Each call
  // makes a new persisted value over the key, reading what is stored at that moment.
  static std::shared_ptr<Data::PrefVal<bool>> devForcedFastestQualitySetting();

  // Estimated bytes of the texture with all its mip levels (each level a quarter of the one above).
  static float textureSizeInBytes(const engine::Texture2D& tex, const SupportQuery& supported = {});
  // bitsPerPixel when the device supports the format; otherwise 32 with alpha and 24 without (the device
  // holds it uncompressed).
  static float bitsPerPixelOnCurrentDevice(engine::TextureFormat tf, const SupportQuery& supported = {});
  // Bits per pixel of the format's data. ArgumentOutOfRangeException ("tf") for the 3DS ETC formats, the
  // HDR ASTC formats and values outside the enumeration.
  static float bitsPerPixel(engine::TextureFormat tf);
  // Whether the format has an alpha channel; the same formats as bitsPerPixel throw.
  static bool containsAlpha(engine::TextureFormat tf);

  // Logs (at debug level of the default logger) every loaded texture above 1 KB, largest first, as
  // "{0,7:F0} KB [{1}]" of kilobytes and name, and answers the total in megabytes followed by " MB".
  static std::string texturesSizeInfo(const SupportQuery& supported = {});

  // At the console's next opening adds the "Textures" page: format support, device memory, quality level,
  // the loaded textures' size and commands that set or clear the flag above.
  static void registerTextureConsole();
};

}  // namespace com::quillbeam::WrenLib::Components
