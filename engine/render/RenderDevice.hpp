#pragma once
// The SDL side of rendering: a window with its renderer, or, headless, the same accelerated renderer on a
// hidden window of SDL's offscreen video driver (EGL, with a software OpenGL where there is no GPU), or,
// where that cannot start, a software renderer drawing into an in-memory surface; plus the GPU copies of
// textures. The environment variable WREN_HEADLESS_RENDERER=software forces the software path.
//
// Everything above this class works in engine terms (textures, cameras, renderers); this class is where
// they become SDL objects. One device exists per renderer module; `current()` is the most recently created
// one still alive, which is what code without a module at hand (a texture reading back pixels, a camera
// rendering on request) draws with.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/PixelBuffer.hpp"
#include "engine/render/TriangleBatch.hpp"

namespace engine {

// How a headless device draws: Auto tries the accelerated renderer on the offscreen driver and falls back to
// the software one; Software goes straight to it.
enum class HeadlessRenderer { Auto, Software };

struct DeviceOptions {
  bool headless = true;
  HeadlessRenderer headlessRenderer = HeadlessRenderer::Auto;
  int width = 1280;  // pixels of the window or of the headless surface
  int height = 720;
  std::string title = "game";
  bool vsync = false;
  bool resizable = true;
};

class RenderDevice {
 public:
  explicit RenderDevice(const DeviceOptions& options = {});
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  // The live device created last, or nullptr.
  static RenderDevice* current();

  SDL_Renderer* sdl() const { return renderer_; }
  // The user's window (nullptr headless, even when the offscreen driver keeps a hidden one).
  SDL_Window* window() const { return headless_ ? nullptr : window_; }
  bool headless() const { return headless_; }
  // Headless and drawing through the accelerated renderer on the offscreen driver (not the software one).
  bool accelerated() const { return headless_ ? surface_ == nullptr : true; }

  // Size of the screen (the window's drawable area or the headless surface), in pixels.
  int width() const;
  int height() const;
  // Headless only: makes a new screen of the given size (the window follows the user instead).
  void resize(int width, int height);

  // Draws into `target` (a texture made with SDL_TEXTUREACCESS_TARGET), or into the screen for nullptr.
  void setTarget(SDL_Texture* target);
  SDL_Texture* target() const { return target_; }
  // Size of the current target in pixels.
  int targetWidth() const;
  int targetHeight() const;

  void clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Restricts drawing to a rectangle of the current target (top-left origin); nullptr lifts the limit.
  void setViewport(const SDL_Rect* rect);
  // Shows the frame. Headless on the accelerated renderer it also waits until the frame is drawn: the hidden
  // window's swap neither flushes nor waits, so an unpaced loop would queue frame after frame in the driver.
  void present();

  // Draws that were queued and not yet given to SDL (the render module's deferred batch) are handed over
  // by this, called before anything that depends on them: reading pixels, presenting, clearing, a change of
  // target or viewport, updating or dropping a texture.
  void setPendingDraws(std::function<void()> submit) { pendingDraws_ = std::move(submit); }
  void submitPendingDraws() {
    if (pendingDraws_) pendingDraws_();
    dropRetired();
  }

  // The pixels of the current target, or of the rectangle `rect` (top-left origin) of it.
  PixelBuffer readPixels() const;
  PixelBuffer readPixels(const SDL_Rect& rect) const;
  // Writes the screen as it is now to a PNG file.
  void screenshot(const std::string& path);

  // The GPU copy of texture `id`, made or refreshed when `version` differs from the uploaded one.
  SDL_Texture* upload(int id, std::uint64_t version, const PixelBuffer& pixels, bool linearFilter);
  // The GPU copy of texture `id` when it is up to date, else nullptr (then upload).
  SDL_Texture* uploaded(int id, std::uint64_t version, bool linearFilter) const;
  // Drops the GPU copy or render target of `id` (when the texture is destroyed).
  void forget(int id);
  // Textures uploaded and alive on this device, and their estimated bytes.
  std::size_t uploadedTextures() const { return uploads_.size(); }
  std::size_t uploadedBytes() const;

  // The texture that render target `id` draws into on this device, made on first use or when the size
  // changed (its contents are then undefined). Dropped by forget(id) or with the device.
  SDL_Texture* renderTarget(int id, int width, int height);

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    bool linear = true;
    // What the batch knows of its texels; the texture points to it.
    std::shared_ptr<TriangleBatch::Coverage> coverage;
  };
  void dropRetired();
  bool openOffscreen(int width, int height, std::string& why);
  void openSoftware(int width, int height);
  void closeScreen();
  void findFinish();

  bool headless_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  bool videoInit_ = false;
  // On the software renderer: pictures are made streaming, which leaves their texels readable to the batch
  // (when that renderer's lock shows them, checked at open).
  SDL_TextureAccess uploadAccess_ = SDL_TEXTUREACCESS_STATIC;
  void (*finish_)() = nullptr;  // glFinish of the headless accelerated renderer's context
  std::function<void()> pendingDraws_;
  RenderDevice* previous_ = nullptr;
  std::unordered_map<int, Upload> uploads_;
  std::unordered_map<int, Upload> targets_;
  // Pictures replaced while draws of them waited, kept until those draws are handed over.
  std::vector<Upload> retired_;
};

}  // namespace engine
