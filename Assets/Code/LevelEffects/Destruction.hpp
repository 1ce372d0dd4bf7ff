#pragma once
// Level props that break, burst or vanish: a prop destroyed a moment after it hits something (with an
// optional radial push, particles and a wreck left behind), one destroyed on landing with a smoke puff, a
// barrel that bursts when a script enables it, the layer fix for the pieces of a broken sprite, and an
// object kept across scene loads.

#include <cstdint>

#include "Assets/Code/LevelEffects/BreakableSprite.hpp"
#include "Assets/Code/Particles/PooledParticles.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::Code::LevelEffects {

class DestroyOnCollision : public engine::Component {
 public:
  // Rays cast by an explosion, evenly around the full circle.
  static constexpr int EXPLOSION_RAYS = 15;

  float delay = 1;                                  // seconds of game time, counted in physics steps
  engine::Handle<PooledParticles> particlesPrefab;  // optional
  engine::Handle<engine::Template> instantiatePrefabOnDestoy;  // optional: the wreck
  bool doNotTransferMaterial = false;
  std::int32_t mask = stage_setting_handles::Layers::Terrain.mask;  // layers that set it off
  std::int32_t explodeMask = -1;                                    // layers the explosion pushes
  float explosionStrength = 0;  // total impulse of all rays at the centre, N*s
  float explosionDistance = 0;  // metres
  bool exploded = false;

  // Gives `to`'s sprite renderer the shared material of `from`'s, when both have one.
  static void transferMaterial(engine::SceneObject* from, engine::SceneObject* to);
  // The radial push from this object's position.
  void explode();

  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  void detonate();
};

class DestroyOnCollisionWithGround : public engine::Component {
 public:
  float delay = 1;  // seconds of game time, counted in physics steps
  void onCollisionEnter2D(const engine::Collision2D& collision) override;
  void fields(engine::FieldVisitor& v) override { v.field("delay", delay); }
};

// Enabled by a level script at the moment it bursts.
class ExplosiveBarrel : public engine::Component {
 public:
  static constexpr float HIDE_DELAY = 0.1f;  // seconds of game time from the burst to hiding the barrel
  engine::Handle<engine::Renderer> renderer;
  engine::Handle<engine::ParticleSystem> particles;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

// The pieces of a broken sprite take their layer down to their first child (the drawn part).
class ShatterSetLayer : public engine::Component {
 public:
  void endSplit(const BreakableSprite::Pieces& pieces);
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Handle<BreakableSprite> sprite_;
  int token_ = 0;
};

class DontDestroy : public engine::Component {
 public:
  void awake() override;
};

class ReenableOnChange : public engine::Component {
 public:
  static void destroySafe(engine::SceneObject* object);
};

}  // namespace Assets::Code::LevelEffects
