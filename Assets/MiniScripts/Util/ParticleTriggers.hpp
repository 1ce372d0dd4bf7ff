#pragma once
// Particle trigger handlers: when a particle system reports the particles of one kind (inside, outside,
// entering or leaving its trigger area), each of them is changed by `doEvent` and written back.
//
// The system must report that kind (its trigger module's action `Callback`); the handler sits on the
// system's object. `ps` names the system whose particles are read; empty, the reporting one.

#include <cstdint>

#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::MiniScripts::Util {

class OnParticleTriggerBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour,
                              public engine::IParticleTriggerListener {
 public:
  engine::ParticleSystemTriggerEventType eventType = engine::ParticleSystemTriggerEventType::Enter;
  engine::Handle<engine::ParticleSystem> ps;

  void onParticleTrigger(engine::ParticleSystem& system) override;
  virtual void doEvent(engine::Particle& p) = 0;
  void fields(engine::FieldVisitor& v) override;
};

class OnParticleTriggerChangeColor final : public OnParticleTriggerBase {
 public:
  engine::Color color = engine::Color::white();
  void doEvent(engine::Particle& p) override;
  void fields(engine::FieldVisitor& v) override;
};

class OnParticleTriggerChangeLifetime final : public OnParticleTriggerBase {
 public:
  float remainingLifetime = 0;
  void doEvent(engine::Particle& p) override { p.remainingLifetime = remainingLifetime; }
  void fields(engine::FieldVisitor& v) override;
};

// Draws the particles towards `moveTo`'s local position, at most `speed` units per second.
class OnParticleTriggerMoveTo final : public OnParticleTriggerBase {
 public:
  engine::Handle<engine::Transform> moveTo;
  float speed = 1;
  void doEvent(engine::Particle& p) override;
  void fields(engine::FieldVisitor& v) override;
};

class OnParticleTriggerSetVelocity final : public OnParticleTriggerBase {
 public:
  engine::Vector3 velocity;
  void doEvent(engine::Particle& p) override { p.velocity = velocity; }
  void fields(engine::FieldVisitor& v) override;
};

void registerParticleTriggersTypes();

}  // namespace Assets::MiniScripts::Util
