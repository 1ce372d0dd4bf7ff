/*
 * Makes a Box2D distance joint, as a rod or a rope, between the anchors that the base class
 * resolves. Setters and field reads store their values and then ask for a rebuild, so create is
 * the one place where settings reach Box2D.
 */
#include "engine/physics/DistanceJoint2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

using physics::toB2;

void DistanceJoint2D::fields(FieldVisitor& v) {
  anchorFields(v);
  v.field("autoConfigureDistance", autoConfigureDistance_);
  v.field("distance", distance_);
  v.field("maxDistanceOnly", maxDistanceOnly_);
  if (v.reading()) {
    physics::checkRange(distance_, 0.0f, physics::kMaxCoordinate, 1.0f, physics::ValueReport(v, *this),
                        "distance");
    rebuild();
  }
}

b2Joint* DistanceJoint2D::create(b2World& world, b2Body& own, b2Body& other) {
  const b2Vec2 wa = toB2(worldAnchor());
  const b2Vec2 wb = toB2(worldConnectedAnchor());
  // Overwrites the stored distance on every creation: world anchors at (0, 0) and (3, 4) give 5.
  if (autoConfigureDistance_) distance_ = b2Distance(wa, wb);
  b2DistanceJointDef d;
  anchorDef(d, own, other, wa, wb);
  d.length = distance_ > 0.0f ? distance_ : 0.0f;
  d.maxLength = d.length;
  d.minLength = maxDistanceOnly_ ? 0.0f : d.length;
  d.stiffness = 0.0f;
  d.damping = 0.0f;
  return world.CreateJoint(&d);
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
  autoConfigureDistance_ = on;
  rebuild();
}

void DistanceJoint2D::setDistance(float metres) {
  physics::checkRange(metres, 0.0f, physics::kMaxCoordinate, distance_, physics::ValueReport(*this),
                      "distance");
  distance_ = metres;
  // Must be off before the rebuild, or create would replace the given distance with the measured
  // one.
  autoConfigureDistance_ = false;
  rebuild();
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
  maxDistanceOnly_ = on;
  rebuild();
}

}  // namespace engine
