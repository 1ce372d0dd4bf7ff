/*
 * Gives a render texture its pixels lazily: the object holds only size and format until
 * deviceTexture() asks the current device for a target keyed by instance id. The remembered device
 * decides whether that target still counts as created and who is told to forget it. A static pool,
 * shared by the whole program, keeps released temporaries for reuse and holds the active texture
 * alive.
 */
#include "engine/render/RenderTexture.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/RenderDevice.hpp"

namespace engine {

namespace {
struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> free;
  std::shared_ptr<RenderTexture> active;
};
Pool& pool() {
  static Pool p;
  return p;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Object("RenderTexture"), width_(width), height_(height), depth_(depth), format_(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("render texture size must be positive");
}

RenderTexture::~RenderTexture() {
  release();
}

bool RenderTexture::create() {
  return deviceTexture() != nullptr;
}

void RenderTexture::release() {
  // The stored pointer is followed only when it equals the current device, since a device that is
  // gone took its targets with it.
  if (device_ != nullptr && device_ == RenderDevice::current()) device_->forget(instanceId());
  device_ = nullptr;
}

bool RenderTexture::isCreated() const {
  return device_ != nullptr && device_ == RenderDevice::current();
}

SDL_Texture* RenderTexture::deviceTexture() {
  RenderDevice* d = RenderDevice::current();
  if (d == nullptr) return nullptr;
  device_ = d;
  return d->renderTarget(instanceId(), width_, height_);
}

std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
  auto& free = pool().free;
  // All four properties must match exactly; a reused texture is not cleared here, so it may still
  // show its last picture.
  auto it = std::find_if(free.begin(), free.end(), [&](const auto& t) {
    return t->width() == width && t->height() == height && t->depth() == depth && t->format() == format;
  });
  if (it != free.end()) {
    auto t = *it;
    free.erase(it);
    return t;
  }
  return std::make_shared<RenderTexture>(width, height, depth, format);
}

void RenderTexture::releaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture) return;
  auto& free = pool().free;
  // Pooling the same texture twice would let two later getTemporary calls share it.
  if (std::find(free.begin(), free.end(), texture) != free.end()) return;
  // A small pool: temporaries are for one-off captures.
  if (free.size() >= 8) free.erase(free.begin());
  free.push_back(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
  return pool().active;
}

void RenderTexture::setActive(std::shared_ptr<RenderTexture> texture) {
  pool().active = texture;
  RenderDevice* d = RenderDevice::current();
  if (d == nullptr) return;
  // A null texture sends drawing back to the screen.
  d->setTarget(texture ? texture->deviceTexture() : nullptr);
}

void RenderTexture::resetPool() {
  pool().active.reset();
  // With the device cleared first, the destructors run by clear() skip forget().
  for (auto& t : pool().free) t->device_ = nullptr;
  pool().free.clear();
}

}  // namespace engine
