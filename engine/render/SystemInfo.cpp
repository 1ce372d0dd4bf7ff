/*
 * Answers capability questions from three sources: fixed format lists, SDL, and one process-wide
 * number that the setter overwrites. Texture size and device name are asked of the current
 * device's renderer on each call, so the answers can change once a device exists.
 */
#include "engine/render/SystemInfo.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/RenderDevice.hpp"

namespace engine {

namespace {
// Megabytes; stored unchecked, so a zero or negative figure set by a caller comes back as given.
int graphicsMemory = 2048;
}

bool SystemInfo::supportsTextureFormat(TextureFormat f) {
  switch (f) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
    case TextureFormat::RG16:
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGB565:
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
      return true;
    default:
      return false;
  }
}

bool SystemInfo::supportsRenderTextureFormat(RenderTextureFormat f) {
  return f == RenderTextureFormat::ARGB32 || f == RenderTextureFormat::BGRA32 ||
         f == RenderTextureFormat::Default;
}

int SystemInfo::maxTextureSize() {
  RenderDevice* d = RenderDevice::current();
  SDL_RendererInfo info;
  if (d != nullptr && SDL_GetRendererInfo(d->sdl(), &info) == 0 && info.max_texture_width > 0) {
    // The smaller side, so a square of that size fits: 8192 by 4096 answers 4096. A height of 0
    // states no limit and is ignored.
    return std::min(info.max_texture_width,
                    info.max_texture_height > 0 ? info.max_texture_height : info.max_texture_width);
  }
  return 16384;
}

int SystemInfo::systemMemorySize() {
  return SDL_GetSystemRAM();
}
int SystemInfo::graphicsMemorySize() {
  return graphicsMemory;
}
void SystemInfo::setGraphicsMemorySize(int mb) {
  graphicsMemory = mb;
}

std::string SystemInfo::graphicsDeviceName() {
  RenderDevice* d = RenderDevice::current();
  SDL_RendererInfo info;
  if (d != nullptr && SDL_GetRendererInfo(d->sdl(), &info) == 0 && info.name != nullptr) return info.name;
  return "none";
}

}  // namespace engine
