/*
 * Changes the particles that a trigger event reports. `onParticleTrigger` reads the particles of
 * the chosen kind into a buffer, passes each to the subclass's `doEvent` and hands the buffer
 * back, so an edit reaches the system only through that last step. Each subclass's `fields` visits
 * the base's fields before its own.
 */
#include "Assets/MiniScripts/Util/ParticleTriggers.hpp"

#include <array>
#include <vector>

#include "engine/core/Color32.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::MiniScripts::Util {

namespace {
constexpr std::array<engine::EnumEntry, 4> kEventTypes{
    {{"Inside", 0}, {"Outside", 1}, {"Enter", 2}, {"Exit", 3}}};
}  // namespace

void OnParticleTriggerBase::onParticleTrigger(engine::ParticleSystem& system) {
  engine::ParticleSystem& source = ps ? *ps : system;
  // Kept per thread, so its storage is reused between calls. The loop below walks the whole
  // buffer, not n entries, so it must hold just this call's particles.
  thread_local std::vector<engine::Particle> particles;
  const int n = source.getTriggerParticles(eventType, particles);
  if (n == 0) return;
  for (auto& p : particles) doEvent(p);
  source.setTriggerParticles(eventType, particles);
}

void OnParticleTriggerBase::fields(engine::FieldVisitor& v) {
  v.field("eventType", eventType, kEventTypes);
  v.field("ps", ps);
}

void OnParticleTriggerChangeColor::doEvent(engine::Particle& p) {
  p.startColor = engine::Color32::fromColor(color);
}

void OnParticleTriggerChangeColor::fields(engine::FieldVisitor& v) {
  OnParticleTriggerBase::fields(v);
  v.field("color", color);
}

void OnParticleTriggerChangeLifetime::fields(engine::FieldVisitor& v) {
  OnParticleTriggerBase::fields(v);
  v.field("remainingLifetime", remainingLifetime);
}

void OnParticleTriggerMoveTo::doEvent(engine::Particle& p) {
  const auto* target = moveTo.get();
  if (target == nullptr) return;
  const engine::Vector3 to = target->localPosition();
  const engine::Vector3 d = to - p.position;
  const float dist = d.magnitude();
  const float step = speed * engine().time().deltaTime();
  // With dist 3, speed 6 and a 0.1 s frame, step is 0.6 and the particle covers a fifth of the
  // way. The zero test matters for a negative speed: dist 0 is then above step and would be
  // divided by.
  p.position = dist <= step || dist == 0.0f ? to : p.position + d * (step / dist);
}

void OnParticleTriggerMoveTo::fields(engine::FieldVisitor& v) {
  OnParticleTriggerBase::fields(v);
  v.field("moveTo", moveTo);
  v.field("speed", speed);
}

void OnParticleTriggerSetVelocity::fields(engine::FieldVisitor& v) {
  OnParticleTriggerBase::fields(v);
  v.field("velocity", velocity);
}

void registerParticleTriggersTypes() {
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<OnParticleTriggerChangeColor>("OnParticleTriggerChangeColor");
    registerComponentType<OnParticleTriggerChangeLifetime>("OnParticleTriggerChangeLifetime");
    registerComponentType<OnParticleTriggerMoveTo>("OnParticleTriggerMoveTo");
    registerComponentType<OnParticleTriggerSetVelocity>("OnParticleTriggerSetVelocity");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts::Util
