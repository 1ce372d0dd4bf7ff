/*
 * Creates copies of templates at an object's own position and rotation, and switches particles by
 * hit points. The two spawners go through spawnCopy and ignore its result, so a failed copy is
 * simply skipped.
 */
#include "Assets/Code/LevelEffects/Spawning.hpp"

#include "Assets/Code/LevelEffects/SpawnCopy.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::LevelEffects {

void SpawnOnDestroy::onDestroy() {
  if (isQuitting) return;
  const auto run = Screens::PlayScreen::instance();
  if (run.isNone() || run.get()->outcome().playState() != LevelRun::PlayState::PLAYING) return;
  if (const engine::Template* t = prefab.get())
    spawnCopy(engine(), *t, transform().position(), transform().rotation());
}

void SpawnRepeatedly::fixedUpdate() {
  const engine::Template* t = prefab.get();
  // Tested before any spawning, so the component goes one step after its last copy, or at once
  // without a prefab.
  if (spawned >= count || t == nullptr) {
    destroy();
    return;
  }
  elapsed += engine().time().fixedDeltaTime();
  if (elapsed > delay) {
    // Keeps the remainder: with delay 1, 1.01 seconds leaves 0.01 for the next copy.
    elapsed -= delay;
    spawnCopy(engine(), *t, transform().position(), transform().rotation());
    ++spawned;
  }
}

void SpawnRepeatedly::fields(engine::FieldVisitor& v) {
  v.field("delay", delay);
  v.field("count", count);
  v.field("prefab", prefab);
}

void SpawnParticlesOnHp::onHpChanged(std::uint32_t newHp) {
  engine::ParticleSystem* p = ParticleSystem.get();
  if (p == nullptr) return;
  // Compared in 64 bits, as a threshold of -1 would turn into 4294967295 if made unsigned.
  if (static_cast<std::int64_t>(newHp) < static_cast<std::int64_t>(EnabledBelowHP))
    p->play(true);
  else
    p->stop(true);
}

void SpawnParticlesOnHp::fields(engine::FieldVisitor& v) {
  v.field("ParticleSystem", ParticleSystem);
  v.field("EnabledBelowHP", EnabledBelowHP);
}

}  // namespace Assets::Code::LevelEffects
