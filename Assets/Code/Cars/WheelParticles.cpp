/*
 * Turns wheel contacts into particle emission in two steps. At start a component subscribes to the
 * contact observer on the wheel joint's object, and its callback filters contacts and raises a
 * flag. The next fixedUpdate switches emission to match the flag, scales it by the joint's speed
 * and lowers the flag again, so emission lasts only while matching contacts keep arriving. The two
 * classes built on the shared base differ in how they find the particle system; the legacy one
 * repeats the scheme with its own flag.
 */
#include "Assets/Code/Cars/WheelParticles.hpp"

#include <cmath>

#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace Assets::Code::Cars {

namespace F = com::quillbeam::WrenLib::Functional;

void WheelParticlesBase::start() {
  auto opt = getWheelParticlesOpt();
  // None disables the component before it subscribes, so no contact callback is ever added for it.
  if (opt.isNone()) {
    engine::Log::error("wheelParticlesOpt is None on " + sceneObject().name() + "!", this);
    setEnabled(false);
    return;
  }
  particles_ = opt.get();
  if (!wheelJoint) return;
  // The callback captures a handle and tests it on each call, because the observer sits on the
  // wheel's object and not on this component.
  const engine::Handle<WheelParticlesBase> self(this);
  CarContactObserver::ensure(wheelJoint->sceneObject())
      .collisionEnterOrStay.add([self](const engine::Collision2D& c) {
        if (!self) return;
        const engine::SceneObject& other = c.collider().sceneObject();
        // The mask has one bit per layer: layer 3 tests 1 << 3 = 8, so a mask of 8 accepts only
        // that layer.
        if ((self->layerMask & (1u << static_cast<unsigned>(other.layer()))) == 0) return;
        if (self->withTag && !other.compareTag(self->tagMask)) return;
        // A contact without points still raises the flag but keeps the previous point and normal.
        // With several contacts in a step, the last one with points wins.
        if (c.contactCount() > 0) {
          self->contact = c.getContact(0).point;
          self->contactNormal = c.getContact(0).normal;
        }
        self->emitParticles = true;
      });
}

void WheelParticlesBase::fixedUpdate() {
  if (!particles_.system) return;
  // Written even when the flag is down, since this is what stops the particles once the wheel
  // leaves the ground.
  particles_.system->emission.enabled = emitParticles;
  if (!emitParticles) return;
  const float js = wheelJoint ? wheelJoint->jointSpeed() : 0.0f;
  // Rate and start speed ignore the spin direction: a joint speed of -300 with emmisionRate 0.1
  // gives a rate of 30. The signed value is kept for the pose choice below.
  const float w = std::fabs(js);
  particles_.system->emission.rateOverTime = engine::MinMaxCurve(w * emmisionRate);
  particles_.system->main.startSpeed = engine::MinMaxCurve(w * speedRate);
  if (particlesParent) {
    // The contact is 2D, so the parent keeps its own depth.
    const float z = particlesParent->position().z;
    particlesParent->setPosition({contact.x, contact.y, z});
    // Converted to degrees and turned so that flat ground means no rotation: normal (0, 1) gives
    // 90 - 90 = 0, and (1, 0) gives -90.
    const float angle = std::atan2(contactNormal.y, contactNormal.x) * 57.29578f - 90.0f;
    particlesParent->setRotation(engine::Quaternion::euler({0, 0, angle}));
  }
  if (particles_.inner) {
    // A wheel at exactly zero speed takes the back pose.
    const bool forward = js > 0;
    particles_.inner->setLocalEulerAngles(forward ? rotationForward : rotationBack);
    particles_.inner->setLocalPosition(forward ? posForward : posBack);
  }
  emitParticles = false;
}

// Visits the settings shared by the subclasses; the flag and the contact data are runtime state
// and stay out.
void WheelParticlesBase::baseFields(engine::FieldVisitor& v) {
  v.field("wheelJoint", wheelJoint);
  v.field("layerMask", layerMask);
  v.field("withTag", withTag);
  v.field("tagMask", tagMask);
  v.field("rotationForward", rotationForward);
  v.field("rotationBack", rotationBack);
  v.field("posForward", posForward);
  v.field("posBack", posBack);
  v.field("particlesParent", particlesParent);
  v.field("emmisionRate", emmisionRate);
  v.field("speedRate", speedRate);
}
void WheelParticlesBase::fields(engine::FieldVisitor& v) {
  baseFields(v);
}

F::Option<WheelParticlesBase::WheelParticles> WheelParticles::getWheelParticlesOpt() {
  return F::Option<WheelParticlesBase::WheelParticles>(
      WheelParticlesBase::WheelParticles{wheelParticles, particlesInner});
}
void WheelParticles::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("wheelParticles", wheelParticles);
  v.field("particlesInner", particlesInner);
}

// The found system's own transform serves as the inner one, so the forward and back poses move the
// system itself.
F::Option<WheelParticlesBase::WheelParticles> WheelParticlesFromComponent::getWheelParticlesOpt() {
  if (!searchIn) return {};
  auto* ps = searchIn->sceneObject().getComponentInChildren<engine::ParticleSystem>();
  if (ps == nullptr) return {};
  return F::Option<WheelParticlesBase::WheelParticles>(
      WheelParticlesBase::WheelParticles{ps, &ps->transform()});
}
void WheelParticlesFromComponent::fields(engine::FieldVisitor& v) {
  baseFields(v);
  v.field("searchIn", searchIn);
}

void WheelParticlesLegacy::start() {
  if (!wheelJoint) return;
  const engine::Handle<WheelParticlesLegacy> self(this);
  CarContactObserver::ensure(wheelJoint->sceneObject())
      .collisionEnterOrStay.add([self](const engine::Collision2D& c) {
        if (self &&
            (self->layerMask & (1u << static_cast<unsigned>(c.collider().sceneObject().layer()))) != 0)
          self->doMud = true;
      });
}
// Unlike the base class, this writes the rate on every step, with or without contact.
void WheelParticlesLegacy::fixedUpdate() {
  if (mudParticles) {
    mudParticles->emission.enabled = doMud;
    mudParticles->emission.rateOverTime =
        engine::MinMaxCurve(std::fabs(wheelJoint ? wheelJoint->jointSpeed() : 0.0f) * emmisionRate);
  }
  doMud = false;
}
void WheelParticlesLegacy::fields(engine::FieldVisitor& v) {
  v.field("wheelJoint", wheelJoint);
  v.field("mudParticles", mudParticles);
  v.field("layerMask", layerMask);
  v.field("emmisionRate", emmisionRate);
}

}  // namespace Assets::Code::Cars
