/*
 * Borrows an object from the template's pool, places it, starts its particles and schedules the
 * loan's return. Nothing is borrowed when the template handle yields null.
 */
#include "Assets/Code/Particles/PooledParticles.hpp"

#include "Assets/Code/Particles/ParticlePool.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code {

void PooledParticles::emit(engine::Vector3 position, engine::Quaternion rotation) {
  const engine::Template* t = particles.get();
  if (t == nullptr) return;
  // The delayed callback copies this shared pointer, which keeps the loan alive after emit
  // returns.
  auto loan = ParticlePool::borrow(*t);
  engine::SceneObject* o = loan->value().get();
  if (o == nullptr) return;
  o->transform().setPosition(position);
  // Without the flag the rotation argument is ignored.
  if (rotateWithObject) o->transform().setRotation(rotation);
  if (auto* ps = o->getComponentInChildren<engine::ParticleSystem>()) {
    // A negative count takes the same path as zero and plays the system with its own settings.
    if (particlesToEmit > 0)
      ps->emit(particlesToEmit);
    else
      ps->play(true);
  }
  // The delay belongs to the borrowed object: it goes with it.
  com::quillbeam::WrenLib::Concurrent::ASync::WithDelay(
      duration, [loan] { loan->Dispose(); },
      com::quillbeam::WrenLib::Concurrent::ASync::Host(engine::Handle<engine::Component>(&o->transform())));
}

void PooledParticles::fields(engine::FieldVisitor& v) {
  v.field("particles", particles);
  v.field("duration", duration);
  v.field("particlesToEmit", particlesToEmit);
  v.field("rotateWithObject", rotateWithObject);
}

}  // namespace Assets::Code
