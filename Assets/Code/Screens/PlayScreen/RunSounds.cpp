/*
 * Turns what the car hits and rolls on into sound. Construction fills a table from sprite to hit
 * sound; a collision resolves its collider to a sprite, looks the sound up and plays it at a
 * volume computed by RunRules. attachDriveSounds adds looping players to the car's body: a wheel
 * event then selects the current loop, and the physics step keeps its volume in line with the
 * speed.
 */
#include "Assets/Code/Screens/PlayScreen/RunSounds.hpp"

#include <fmt/format.h>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/LevelScripts/SoundReferences.hpp"
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::Screens {

namespace F = com::quillbeam::WrenLib::Functional;
using modules::module_sounds::ContinuousSoundPlayer;
using modules::module_sounds::SoundInfo;

const engine::Sprite* RunSounds::spriteOf(const engine::SceneObject& o) {
  if (auto* r = o.getComponent<engine::SpriteRenderer>(); r != nullptr && r->sprite() != nullptr)
    return r->sprite().get();
  if (auto* ref = o.getComponent<LevelScripts::SpriteSoundReference>(); ref != nullptr && ref->sprite)
    return ref->sprite.get();
  if (auto* ref = o.getComponentInChildren<LevelScripts::SpriteRendererSoundReference>(true))
    if (auto* r = ref->spriteRenderer.get(); r != nullptr && r->sprite() != nullptr) return r->sprite().get();
  return nullptr;
}

RunSounds::RunSounds(const WorldBindingLevelPart& theme) : theme_(&theme) {
  for (const auto& d : theme.hitSoundData) {
    if (!d.sprite || !d.sound) {
      engine::Log::error(fmt::format("Hit Sound Data element is not set in [{0}]", theme.name()));
      continue;
    }
    // The key is the sprite's address, so a hit matches only if it resolves to the very same
    // sprite object.
    collisionSounds[d.sprite.get()] = d.sound;
  }
}

// A sound set on the hit body goes before the table, so one object can differ from others drawn
// with the same sprite. An empty handle means silence.
engine::Handle<SoundInfo> RunSounds::hitSoundFor(const Cars::CarCollision& hit) const {
  engine::Collider2D* collider = hit.collider.get();
  if (collider == nullptr) return {};
  engine::Rigidbody2D* body = collider->attachedRigidbody();
  if (body != nullptr)
    if (auto* own = body->sceneObject().getComponent<LevelScripts::SoundOnCarCollision>(); own && own->sound)
      return own->sound;
  const engine::Sprite* sprite = spriteOf(collider->sceneObject());
  // The collider may sit on an object with no sprite of its own; the body it belongs to is then
  // asked.
  if (sprite == nullptr && body != nullptr) sprite = spriteOf(body->sceneObject());
  if (sprite == nullptr) return {};
  auto it = collisionSounds.find(sprite);
  return it == collisionSounds.end() ? engine::Handle<SoundInfo>() : it->second;
}

void RunSounds::onCollision(const Cars::CarCollision& hit) const {
  auto sound = hitSoundFor(hit);
  if (!sound) return;
  engine::Collider2D* collider = hit.collider.get();
  auto* material = collider ? collider->sharedMaterial() : nullptr;
  // By the rule in RunRules, a relative speed of 6 against bounciness 0.5 is an impact of 6 / 1.5
  // = 4 and so a volume of 0.5; below an impact of 2 nothing plays.
  const auto volume =
      RunRules::hitSoundVolume(hit.relativeVelocity.magnitude(),
                               material ? F::Option<float>(material->bounciness) : F::Option<float>());
  if (volume.isSome()) sound->play(volume.get(), 0);
}

// The subscriptions hold a bare this, so this object must stay at its address until the tracker
// drops them. A car without a body gets no loops.
void RunSounds::attachDriveSounds(Cars::BaseCar& car, F::DisposableTracker& tracker) {
  engine::Rigidbody2D* body = car.body();
  if (body == nullptr) return;
  for (const auto& d : theme_->driveSoundData) {
    if (!d.sprite || !d.sound) {
      engine::Log::error(fmt::format("Drive Sound Data element is not set in [{0}]", theme_->name()));
      continue;
    }
    auto& player = body->sceneObject().addComponent<ContinuousSoundPlayer>();
    player.init(*d.sound, false, false);
    drivePlayers_[d.sprite.get()] = engine::Handle<ContinuousSoundPlayer>(player);
  }
  if (drivePlayers_.empty()) return;
  engine::Handle<Cars::BaseCar> carHandle(car);
  if (auto* wheels = dynamic_cast<Cars::BaseCarWithWheels*>(&car)) {
    wheels->wheelTouch()->subscribe(tracker, [this, carHandle](const Cars::BaseCarWithWheels::SpriteOpt& s) {
      const engine::Sprite* sprite = s.isSome() ? s.get().get() : nullptr;
      // No sprite and a sprite without a loop both give null here, which stops the current loop
      // below and starts none.
      auto it = sprite ? drivePlayers_.find(sprite) : drivePlayers_.end();
      ContinuousSoundPlayer* next = it == drivePlayers_.end() ? nullptr : it->second.get();
      // The same ground keeps its loop going.
      if (next != nullptr && next == playing_.get()) return;
      if (auto* p = playing_.get()) p->stop();
      playing_ = engine::Handle<ContinuousSoundPlayer>(next);
      if (next != nullptr && carHandle) next->playWithVolume(carHandle->getCurrentSpeedRatio());
    });
  }
  car.onFixedUpdate()->subscribe(tracker, [this, carHandle](const F::Unit&) {
    if (auto* p = playing_.get(); p != nullptr && carHandle) p->setVolume(carHandle->getCurrentSpeedRatio());
  });
}

}  // namespace Assets::Code::Screens
