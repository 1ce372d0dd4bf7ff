/*
 * Declares a base component that owns the contact subscription and the per-step emission, leaving
 * subclasses to supply the particle system through one virtual call made in start. That call's
 * result is stored once, so changing a subclass's source handles later has no effect on a running
 * component. A separate, simpler component covers the case without tags, poses or placement.
 */
#pragma once
// Particles (dust, mud, splashes) where a wheel touches matching ground, at a rate that follows the wheel's
// spin: the contact of the wheel joint's object is kept from one physics step to the next.

#include <cstdint>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace Assets::Code::Cars {

class WheelParticlesBase : public engine::Component {
 public:
  struct WheelParticles {
    engine::Handle<engine::ParticleSystem> system;
    engine::Handle<engine::Transform> inner;
  };
  // Called once from start; returning None makes the component log an error and disable itself.
  virtual com::quillbeam::WrenLib::Functional::Option<WheelParticles> getWheelParticlesOpt() = 0;
  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

  engine::Handle<engine::HingeJoint2D> wheelJoint;
  // All bits set, so every layer matches by default.
  std::uint32_t layerMask = ~std::uint32_t{0};
  // tagMask is compared only while this is true.
  bool withTag = false;
  std::string tagMask;
  // Local Euler angles and positions for the inner transform, chosen by the sign of the joint
  // speed.
  engine::Vector3 rotationForward, rotationBack, posForward, posBack;
  engine::Handle<engine::Transform> particlesParent;
  float emmisionRate = 1.0f;
  float speedRate = 1.0f;
  // Raised by the contact callback and lowered at the end of a fixedUpdate that emitted.
  bool emitParticles = false;
  engine::Vector2 contact;
  // Starts pointing up, which leaves the particle parent unrotated.
  engine::Vector2 contactNormal{0, 1};

 protected:
  void baseFields(engine::FieldVisitor& v);

 private:
  WheelParticles particles_;
};

class WheelParticles : public WheelParticlesBase {
 public:
  com::quillbeam::WrenLib::Functional::Option<WheelParticlesBase::WheelParticles> getWheelParticlesOpt()
      override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::ParticleSystem> wheelParticles;
  engine::Handle<engine::Transform> particlesInner;
};

class WheelParticlesFromComponent : public WheelParticlesBase {
 public:
  com::quillbeam::WrenLib::Functional::Option<WheelParticlesBase::WheelParticles> getWheelParticlesOpt()
      override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::Transform> searchIn;
};

class WheelParticlesLegacy : public engine::Component {
 public:
  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::HingeJoint2D> wheelJoint;
  engine::Handle<engine::ParticleSystem> mudParticles;
  std::uint32_t layerMask = ~std::uint32_t{0};
  float emmisionRate = 1.0f;
  bool doMud = false;
};

}  // namespace Assets::Code::Cars
