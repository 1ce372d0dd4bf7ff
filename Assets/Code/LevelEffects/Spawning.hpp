#pragma once
// Props that make other objects: a copy left behind when an object is destroyed during play, a spawner
// that drops a fixed number of copies one after another, and smoke that starts when the car's hit points
// run low.

#include <cstdint>

#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::LevelEffects {

// Spawns only while a level run is playing: nothing while a run finishes, is lost, ends or revives, when
// a scene is unloaded outside a run, or when the game closes.
class SpawnOnDestroy : public engine::Component {
 public:
  engine::Handle<engine::Template> prefab;
  bool isQuitting = false;

  void onApplicationQuit() override { isQuitting = true; }
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override { v.field("prefab", prefab); }
};

// One copy each time more than `delay` seconds of physics steps have gathered, at most one per step;
// removes itself after the last.
class SpawnRepeatedly : public engine::Component {
 public:
  float delay = 1;  // seconds of game time
  std::int32_t count = 10;
  engine::Handle<engine::Template> prefab;
  std::int32_t spawned = 0;
  float elapsed = 0;

  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};

class SpawnParticlesOnHp : public Assets::modules::code_events_vox::CarEventOnHpChange {
 public:
  engine::Handle<engine::ParticleSystem> ParticleSystem;
  std::int32_t EnabledBelowHP = 0;

  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code::LevelEffects
