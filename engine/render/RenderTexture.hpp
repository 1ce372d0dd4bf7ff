#pragma once
// A texture cameras can draw into, and the pool of temporary ones.
//
// Its pixels live on the device (made on first use); reading them back goes through Texture2D::readPixels
// while it is the active render texture.
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/TextureFormat.hpp"

// Only a pointer to the device texture is held here; the SDL headers stay in the .cpp.
struct SDL_Texture;

namespace engine {

class RenderDevice;

class RenderTexture : public Object, public std::enable_shared_from_this<RenderTexture> {
 public:
  RenderTexture(int width, int height, int depth = 0,
                RenderTextureFormat format = RenderTextureFormat::ARGB32);
  ~RenderTexture() override;

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }

  // Makes the device texture now (it is otherwise made on first use). False without a device.
  bool create();
  void release();
  bool isCreated() const;

  // The device texture, made when missing. nullptr without a device.
  SDL_Texture* deviceTexture();

  // A texture from the pool of temporaries (one of the same size and format when free); give it back with
  // releaseTemporary.
  static std::shared_ptr<RenderTexture> getTemporary(
      int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32);
  static void releaseTemporary(const std::shared_ptr<RenderTexture>& texture);

  // The render texture that drawing and pixel reads go to; nullptr means the screen.
  static std::shared_ptr<RenderTexture> active();
  static void setActive(std::shared_ptr<RenderTexture> texture);
  // Drops the pool and the active texture (when the device goes away).
  static void resetPool();

 private:
  int width_, height_, depth_;
  RenderTextureFormat format_;
  RenderDevice* device_ = nullptr;  // where deviceTexture() was made
};

}  // namespace engine
