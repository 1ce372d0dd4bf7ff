#include "engine/render/RenderDevice.hpp"

#include "engine/render/TriangleBatch.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {
// Never destroyed: textures released during static destruction still ask for the current device.
std::vector<RenderDevice*>& liveDevices() {
  static auto* devices = new std::vector<RenderDevice*>();
  return *devices;
}

// A software OpenGL driver builds each frame's scene in fresh blocks of heap and frees them when the frame
// is done. glibc then gives the top of the heap back to the kernel at every frame's end and takes it again
// at the next, a page fault for every page of it (half the drawing thread's time on a menu). The heap keeps
// what it has, up to a frame's worth several times over.
void keepHeapAcrossFrames() {
#if defined(__GLIBC__)
  static const bool once = mallopt(M_TRIM_THRESHOLD, 32 << 20) != 0;
  (void)once;
#endif
}

SDL_Surface* makeSurface(int w, int h) {
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr)
    throw std::runtime_error(std::string("cannot create the render surface: ") + SDL_GetError());
  return s;
}
}  // namespace

namespace {
bool softwareForced(const DeviceOptions& options) {
  if (options.headlessRenderer == HeadlessRenderer::Software) return true;
  const char* env = std::getenv("WREN_HEADLESS_RENDERER");
  return env != nullptr && std::strcmp(env, "software") == 0;
}

// Once per process and path: which renderer headless drawing goes through, and why when it is the fallback.
// On SDL's log rather than the engine's, so the engine's listeners (and what tests capture) stay as they
// were.
void sayHeadlessPath(bool accelerated, const std::string& detail) {
  static std::atomic<bool> saidAccelerated{false}, saidSoftware{false};
  std::atomic<bool>& said = accelerated ? saidAccelerated : saidSoftware;
  if (said.exchange(true)) return;
  if (accelerated)
    SDL_Log("render: headless drawing on the accelerated renderer (%s, offscreen video driver)",
            detail.c_str());
  else
    SDL_Log("render: headless drawing on the software renderer (%s)", detail.c_str());
}

// Starts SDL video on the offscreen driver whatever SDL_VIDEODRIVER names (headless runs name "dummy", which
// cannot draw through OpenGL), then gives the hint back.
bool initOffscreenVideo(std::string& why) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    const char* running = SDL_GetCurrentVideoDriver();
    if (running == nullptr || std::strcmp(running, "offscreen") != 0) {
      why = std::string("video already runs on the ") + (running ? running : "unknown") + " driver";
      return false;
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string previous = hint != nullptr ? hint : "";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (rc != 0) why = std::string("no offscreen video: ") + SDL_GetError();
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!previous.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, previous.c_str());
  // Held for the rest of the process (until someone calls SDL_Quit): starting EGL and its drivers costs
  // more than a whole device, and engines come and go (every test makes its own).
  // The GL library too: SDL unloads it (and the driver) with the last GL window, so that every resize
  // would load the driver again, and what the driver keeps would be left behind by each unloading.
  if (rc == 0) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
  }
  return rc == 0;
}

// The last headless screen given up, kept for the next device of the same size: a new OpenGL context and
// SDL's shaders cost tens of milliseconds, about as much as a whole headless boot. It keeps its share of
// SDL video; SDL_Quit destroys it behind our back, which the window id shows.
struct ParkedScreen {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Uint32 id = 0;
  int width = 0, height = 0;

  bool alive() const {
    return window != nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetWindowFromID(id) == window;
  }
  void drop() {
    if (alive()) {
      SDL_DestroyRenderer(renderer);
      SDL_DestroyWindow(window);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    *this = ParkedScreen{};
  }
};
ParkedScreen& parked() {
  static ParkedScreen screen;
  return screen;
}
}  // namespace

bool RenderDevice::openOffscreen(int width, int height, std::string& why) {
  width = std::max(1, width);
  height = std::max(1, height);
  ParkedScreen& p = parked();
  if (p.alive() && p.width == width && p.height == height) {
    window_ = p.window;
    renderer_ = p.renderer;
    videoInit_ = true;
    p = ParkedScreen{};
    // As a new renderer starts: no target, viewport, clip or scale, and a transparent black screen.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    return true;
  }
  p.drop();
  if (!initOffscreenVideo(why)) return false;
  window_ = SDL_CreateWindow("headless", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window_ != nullptr) {
    // Accelerated only: if all SDL offers is its software renderer, our own surface one does that better.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer_ == nullptr) {
    why = std::string("no accelerated renderer: ") + SDL_GetError();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  videoInit_ = true;
  return true;
}

void RenderDevice::openSoftware(int width, int height) {
  // A software renderer on a plain surface needs no video driver at all.
  surface_ = makeSurface(width, height);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_ == nullptr) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    throw std::runtime_error(std::string("cannot create the software renderer: ") + SDL_GetError());
  }
  // The batch reads a streaming picture's texels through its lock: only where the lock shows what was
  // uploaded (SDL's software renderer keeps a picture as a surface and hands that out).
  uploadAccess_ = SDL_TEXTUREACCESS_STATIC;
  if (SDL_Texture* t =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, 2, 2)) {
    const std::uint8_t probe[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_UpdateTexture(t, nullptr, probe, 8) == 0 && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      const auto* p = static_cast<const std::uint8_t*>(pixels);
      if (pitch >= 8 && std::memcmp(p, probe, 8) == 0 && std::memcmp(p + pitch, probe + 8, 8) == 0)
        uploadAccess_ = SDL_TEXTUREACCESS_STREAMING;
      SDL_UnlockTexture(t);
    }
    SDL_DestroyTexture(t);
  }
  TriangleBatch::describeScreen(renderer_, uploadAccess_ == SDL_TEXTUREACCESS_STREAMING ? surface_ : nullptr);
}

void RenderDevice::dropRetired() {
  for (Upload& u : retired_) SDL_DestroyTexture(u.texture);
  retired_.clear();
}

void RenderDevice::closeScreen() {
  dropRetired();
  for (auto& [id, u] : uploads_) SDL_DestroyTexture(u.texture);
  for (auto& [id, u] : targets_) SDL_DestroyTexture(u.texture);
  uploads_.clear();
  targets_.clear();
  target_ = nullptr;
  if (headless_ && window_ != nullptr && renderer_ != nullptr) {
    parked().drop();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    parked() = ParkedScreen{window_, renderer_, SDL_GetWindowID(window_), w, h};
    window_ = nullptr;
    renderer_ = nullptr;
    videoInit_ = false;
    return;
  }
  TriangleBatch::describeScreen(renderer_, nullptr);
  uploadAccess_ = SDL_TEXTUREACCESS_STATIC;
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoInit_ = false;
}

RenderDevice::RenderDevice(const DeviceOptions& options) : headless_(options.headless) {
  if (options.headless) {
    std::string why = "chosen";
    if (!softwareForced(options) && openOffscreen(options.width, options.height, why)) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer_, &info);
      sayHeadlessPath(true, info.name != nullptr ? info.name : "?");
      findFinish();
      keepHeapAcrossFrames();
    } else {
      openSoftware(options.width, options.height);
      sayHeadlessPath(false, why);
    }
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
    videoInit_ = true;
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ == nullptr) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
      SDL_DestroyWindow(window_);
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    }
    keepHeapAcrossFrames();
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  liveDevices().push_back(this);
}

RenderDevice::~RenderDevice() {
  auto& live = liveDevices();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  closeScreen();
}

RenderDevice* RenderDevice::current() {
  auto& live = liveDevices();
  return live.empty() ? nullptr : live.back();
}

int RenderDevice::width() const {
  if (surface_ != nullptr) return surface_->w;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::height() const {
  if (surface_ != nullptr) return surface_->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void RenderDevice::resize(int width, int height) {
  if (!headless_ || (this->width() == width && this->height() == height)) return;
  // Either headless renderer is tied to its screen: both are remade, and with them the uploaded textures.
  const bool wasAccelerated = surface_ == nullptr;
  closeScreen();
  std::string why;
  if (!wasAccelerated || !openOffscreen(width, height, why)) openSoftware(width, height);
  findFinish();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::findFinish() {
  finish_ = nullptr;
  if (!headless_ || surface_ != nullptr || window_ == nullptr) return;
  // SDL's OpenGL renderers keep their context current on this thread; no link to GL is needed for one call.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  if (info.name == nullptr || std::strncmp(info.name, "opengl", 6) != 0) return;
  finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

void RenderDevice::setTarget(SDL_Texture* target) {
  if (target != target_) submitPendingDraws();
  target_ = target;
  SDL_SetRenderTarget(renderer_, target);
}

int RenderDevice::targetWidth() const {
  if (target_ == nullptr) return width();
  int w = 0, h = 0;
  SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
  return w;
}

int RenderDevice::targetHeight() const {
  if (target_ == nullptr) return height();
  int w = 0, h = 0;
  SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
  return h;
}

void RenderDevice::clear(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  submitPendingDraws();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  // SDL_RenderClear ignores the viewport; a camera covering part of the screen clears only its part.
  SDL_Rect full{0, 0, targetWidth(), targetHeight()};
  if (vp.w > 0 && vp.h > 0 && (vp.x != 0 || vp.y != 0 || vp.w != full.w || vp.h != full.h)) {
    SDL_Rect local{0, 0, vp.w, vp.h};
    SDL_RenderFillRect(renderer_, &local);
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::setViewport(const SDL_Rect* rect) {
  submitPendingDraws();
  SDL_RenderSetViewport(renderer_, rect);
}

void RenderDevice::present() {
  submitPendingDraws();
  SDL_RenderPresent(renderer_);
  if (finish_ != nullptr) finish_();
}

PixelBuffer RenderDevice::readPixels() const {
  return readPixels(SDL_Rect{0, 0, targetWidth(), targetHeight()});
}

PixelBuffer RenderDevice::readPixels(const SDL_Rect& rect) const {
  const_cast<RenderDevice*>(this)->submitPendingDraws();
  PixelBuffer out(rect.w, rect.h);
  if (out.empty()) return out;
  // Reading is relative to the viewport; read with none so `rect` is in target pixels.
  SDL_Rect vp;
  SDL_RenderGetViewport(renderer_, &vp);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), rect.w * 4) != 0) {
    SDL_RenderSetViewport(renderer_, &vp);
    throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
  }
  SDL_RenderSetViewport(renderer_, &vp);
  return out;
}

void RenderDevice::screenshot(const std::string& path) {
  SDL_Texture* keep = target_;
  if (keep != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
  PixelBuffer pixels = readPixels();
  if (keep != nullptr) SDL_SetRenderTarget(renderer_, keep);
  pixels.savePng(path);
}

SDL_Texture* RenderDevice::upload(int id, std::uint64_t version, const PixelBuffer& pixels,
                                  bool linearFilter) {
  if (pixels.empty()) return nullptr;
  auto it = uploads_.find(id);
  if (it != uploads_.end() && it->second.version == version && it->second.linear == linearFilter) {
    return it->second.texture;
  }
  // Queued draws of this texture are drawn with what it held when they were made. On the software renderer
  // the new contents go into a picture of their own instead, the old one kept until those draws are handed
  // over: handing them over now would split the frame, and a split frame is drawn whole rather than where it
  // changed (text whose size animates adds glyphs to its page every frame). Elsewhere a split costs nothing
  // and the picture is updated in place.
  const bool retire = it != uploads_.end() && pendingDraws_ && uploadAccess_ == SDL_TEXTUREACCESS_STREAMING;
  if (it != uploads_.end() && !retire) submitPendingDraws();
  if (retire) {
    retired_.push_back(std::move(it->second));
    it->second.texture = nullptr;
  }
  if (retire || it == uploads_.end() || it->second.width != pixels.width ||
      it->second.height != pixels.height) {
    if (it != uploads_.end() && it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, uploadAccess_, pixels.width, pixels.height);
    if (t == nullptr) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it =
        uploads_.insert_or_assign(id, Upload{t, 0, pixels.width, pixels.height, linearFilter, nullptr}).first;
  }
  SDL_UpdateTexture(it->second.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  it->second.coverage = std::make_shared<TriangleBatch::Coverage>(
      TriangleBatch::measure(pixels.rgba.data(), pixels.width, pixels.height));
  TriangleBatch::describe(it->second.texture, it->second.coverage.get());
  SDL_SetTextureScaleMode(it->second.texture, linearFilter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  it->second.version = version;
  it->second.linear = linearFilter;
  return it->second.texture;
}

SDL_Texture* RenderDevice::uploaded(int id, std::uint64_t version, bool linearFilter) const {
  auto it = uploads_.find(id);
  if (it == uploads_.end() || it->second.version != version || it->second.linear != linearFilter)
    return nullptr;
  return it->second.texture;
}

void RenderDevice::forget(int id) {
  if (uploads_.count(id) != 0 || targets_.count(id) != 0) submitPendingDraws();
  if (auto it = uploads_.find(id); it != uploads_.end()) {
    SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
  }
  if (auto it = targets_.find(id); it != targets_.end()) {
    if (target_ == it->second.texture) setTarget(nullptr);
    SDL_DestroyTexture(it->second.texture);
    targets_.erase(it);
  }
}

std::size_t RenderDevice::uploadedBytes() const {
  std::size_t bytes = 0;
  for (const auto& [id, u] : uploads_) bytes += static_cast<std::size_t>(u.width) * u.height * 4;
  return bytes;
}

SDL_Texture* RenderDevice::renderTarget(int id, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  auto it = targets_.find(id);
  if (it != targets_.end() && it->second.width == width && it->second.height == height)
    return it->second.texture;
  if (it != targets_.end()) {
    submitPendingDraws();
    if (target_ == it->second.texture) setTarget(nullptr);
    SDL_DestroyTexture(it->second.texture);
    targets_.erase(it);
  }
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (t == nullptr)
    throw std::runtime_error(std::string("cannot create a render texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  targets_.emplace(id, Upload{t, 0, width, height, true, nullptr});
  return t;
}

}  // namespace engine
