#pragma once
// Facts about the device, as the desktop build answers them.
//
// Textures are kept as 8-bit RGBA here, so the uncompressed 8-bit formats are supported and the compressed
// mobile ones are not; render textures are 8-bit RGBA. Memory sizes come from SDL (system) and from a
// settable figure (graphics: SDL cannot ask the driver).
#include <string>

#include "engine/render/TextureFormat.hpp"

namespace engine {

class SystemInfo {
 public:
  static bool supportsTextureFormat(TextureFormat format);
  static bool supportsRenderTextureFormat(RenderTextureFormat format);
  // The largest texture side the current device takes (16384 without a device).
  static int maxTextureSize();
  // Megabytes.
  static int systemMemorySize();
  static int graphicsMemorySize();
  static void setGraphicsMemorySize(int megabytes);
  static std::string graphicsDeviceName();
};

}  // namespace engine
