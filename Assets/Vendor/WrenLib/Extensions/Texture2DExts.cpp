/*
 * Wraps textures in sprites, captures a camera's picture and asks the device about formats. A
 * capture borrows a pooled render target, points the camera at it, renders, then makes it the
 * active target for the pixel read. Both targets are shared engine state, so a scope guard
 * restores them on every exit after its construction.
 */
#include "Assets/Vendor/WrenLib/Extensions/Texture2DExts.hpp"

#include "engine/core/Rect.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SystemInfo.hpp"

namespace com::quillbeam::WrenLib::Extensions::Texture2DExts {

std::shared_ptr<engine::Sprite> toSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                         float pixelsPerUnit) {
  const engine::Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  return engine::Sprite::create(texture, rect, {0.5f, 0.5f}, pixelsPerUnit);
}

namespace {
// Puts the camera's target and the active render target back, and returns the temporary to the pool.
struct RenderTargetRestore {
  engine::Camera& camera;
  std::shared_ptr<engine::RenderTexture> cameraTarget;
  std::shared_ptr<engine::RenderTexture> active;
  std::shared_ptr<engine::RenderTexture> temporary;
  // Stays false until the capture is about to switch the active target, so an earlier failure
  // leaves that target alone.
  bool activeChanged = false;
  // Both references to the temporary are replaced before it goes back to the pool, so neither the
  // camera nor the active slot still points at a released target.
  ~RenderTargetRestore() {
    camera.targetTexture = cameraTarget;
    if (activeChanged) engine::RenderTexture::setActive(active);
    engine::RenderTexture::releaseTemporary(temporary);
  }
};
}  // namespace

std::shared_ptr<engine::Texture2D> textureFromCamera(engine::Camera& camera, int width, int height,
                                                     int depthBuffer,
                                                     engine::RenderTextureFormat renderTextureFormat,
                                                     engine::TextureFormat textureFormat, bool mipmap) {
  auto rt = engine::RenderTexture::getTemporary(width, height, depthBuffer, renderTextureFormat);
  rt->create();
  // Must come before the camera is redirected, because it records the old targets as they are now.
  RenderTargetRestore restore{camera, camera.targetTexture, engine::RenderTexture::active(), rt};
  camera.targetTexture = rt;
  camera.render();
  camera.targetTexture = restore.cameraTarget;
  restore.activeChanged = true;
  // readPixels is given no source, so the rendered target has to be the active one first.
  engine::RenderTexture::setActive(rt);
  auto texture = std::make_shared<engine::Texture2D>(width, height, textureFormat, mipmap);
  texture->readPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  texture->apply();
  return texture;
}

bool isSupported(engine::TextureFormat format) {
  try {
    return engine::SystemInfo::supportsTextureFormat(format);
  } catch (...) {
    return false;
  }
}

bool isSupported(engine::RenderTextureFormat format) {
  try {
    return engine::SystemInfo::supportsRenderTextureFormat(format);
  } catch (...) {
    return false;
  }
}

}  // namespace com::quillbeam::WrenLib::Extensions::Texture2DExts
