/*
 * Blends the alpha of all sprites and skeletons under one object towards a target. begin records
 * each one's present alpha, update advances the clock, and apply writes the blended value.
 */
#include "Assets/Code/LevelScripts/CarSpritesFade.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace Assets::Code::LevelScripts {

void CarSpritesFade::fadeAllSpritesAndSkeletons(engine::SceneObject& look, float alpha, float seconds) {
  auto* fade = look.getComponent<CarSpritesFade>();
  // Reuses the component already there, so two fades never compete over the same look.
  if (fade == nullptr) fade = &look.addComponent<CarSpritesFade>();
  fade->begin(alpha, seconds);
}

// The present alpha becomes the starting point, so a fade begun while another stands at 0.6 goes
// on from 0.6.
void CarSpritesFade::begin(float alpha, float seconds) {
  sprites_.clear();
  skeletons_.clear();
  for (auto* r : sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true))
    sprites_.emplace_back(engine::Handle<engine::SpriteRenderer>(r), r->color.a);
  for (auto* r : sceneObject().getComponentsInChildren<engine::SkeletonRenderer>(true))
    if (auto* s = r->skeleton())
      skeletons_.emplace_back(engine::Handle<engine::SkeletonRenderer>(r), s->color.a);
  target_ = alpha;
  seconds_ = seconds;
  elapsed_ = 0;
  running_ = seconds > 0;
  // A zero or negative time is applied here and never reaches the division in update.
  if (!running_) apply(1);
}

// With a start of 0.8, a target of 0 and t = 0.25 the alpha is 0.6. Renderers destroyed during the
// fade are skipped.
void CarSpritesFade::apply(float t) {
  for (auto& [r, from] : sprites_)
    if (r) r->color.a = from + (target_ - from) * t;
  for (auto& [r, from] : skeletons_)
    if (r)
      if (auto* s = r->skeleton()) s->color.a = from + (target_ - from) * t;
}

void CarSpritesFade::update() {
  if (!running_) return;
  elapsed_ += engine().time().deltaTime();
  const float t = std::min(1.0f, elapsed_ / seconds_);
  apply(t);
  if (t >= 1) running_ = false;
}

}  // namespace Assets::Code::LevelScripts
