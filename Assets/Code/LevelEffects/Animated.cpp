/*
 * Plays a sprite sheet by shifting the texture offset of a material copy. start finds or makes the
 * copy for the renderer's material and records its key; update then looks the copy up by that key
 * and moves it on, once per frame however many objects share it.
 */
#include "Assets/Code/LevelEffects/Animated.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::LevelEffects {

namespace {
void resetDict() {
  Animated::dict().clear();
}
}  // namespace

std::unordered_map<int, Animated::SharedCopy>& Animated::dict() {
  static std::unordered_map<int, SharedCopy> d;
  static const bool joined = engine::ResetRegistry::join(&resetDict);
  (void)joined;
  return d;
}

// Negative frames wrap too: -1 becomes cell 15. Frame 5 is column 1, row 1, which gives the offset
// {0.25, 0.5}; rows are subtracted from 1 because the sheet is read from the top down.
engine::Vector2 Animated::cellOffset(int frame) {
  constexpr int cells = uvAnimationTileX * uvAnimationTileY;
  const int cell = ((frame % cells) + cells) % cells;
  const float w = 1.0f / uvAnimationTileX;
  const float h = 1.0f / uvAnimationTileY;
  return {w * static_cast<float>(cell % uvAnimationTileX),
          1.0f - h - h * static_cast<float>(cell / uvAnimationTileX)};
}

void Animated::start() {
  auto* r = getComponent<engine::Renderer>();
  if (r == nullptr) return;
  renderer_ = engine::Handle<engine::Renderer>(*r);
  const std::shared_ptr<engine::Material> shared = r->sharedMaterial();
  if (!shared) return;
  key_ = shared->instanceId();
  auto& d = dict();
  auto it = d.find(key_);
  if (it == d.end()) {
    auto copy = engine::Material::copyOf(*shared);
    copy->setName(shared->name() + " (Copy)");
    it = d.emplace(key_, SharedCopy{std::move(copy)}).first;
  }
  r->setSharedMaterial(it->second.material);
}

// A key of 0 means start found no renderer or no material. Once resetDict has cleared the table,
// the lookup fails and the component stops animating.
void Animated::update() {
  if (!renderer_ || key_ == 0) return;
  auto it = dict().find(key_);
  if (it == dict().end()) return;
  SharedCopy& c = it->second;
  const int tick = engine().time().frameCount();
  if (c.lastTick == tick) return;
  c.lastTick = tick;
  uTime += engine().time().deltaTime();
  // Reduced before the int conversion, so a long-running clock never overflows it.
  const int frame = static_cast<int>(std::fmod(std::nearbyint(static_cast<double>(uTime) * framesPerSecond),
                                               uvAnimationTileX * uvAnimationTileY));
  c.material->setMainTextureScale({1.0f / uvAnimationTileX, 1.0f / uvAnimationTileY});
  c.material->setMainTextureOffset(cellOffset(frame));
}

}  // namespace Assets::Code::LevelEffects
