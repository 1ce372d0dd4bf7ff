/*
 * Keeps a float point's body up in water and tells listeners when it splashes in. start fixes the
 * probe size from the collider, and the trigger notices feed overlap, which adds forces at most
 * once per step. fixedUpdate, run ahead of those notices, closes the previous step by clearing
 * triggerCount and updating the dry count.
 */
#include "Assets/Code/Water/WaterFloatSimple.hpp"

#include <algorithm>
#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code {

namespace R = com::quillbeam::WrenLib::Reactive;
using engine::Vector2;

WaterFloatSimple::WaterFloatSimple() : splash_(R::Subject<engine::Handle<engine::Collider2D>>::a()) {}

void WaterFloatSimple::start() {
  engine::Collider2D* c = getComponent<engine::Collider2D>();
  collider_ = engine::Handle<engine::Collider2D>(c);
  if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(c)) {
    radius = circle->radius();
  } else if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c)) {
    // The whole smaller side is taken, not half of it: a 1 x 0.4 box gets radius 0.4 and so a
    // probe 0.8 long, centred on the float point.
    radius = std::min(box->size().x, box->size().y);
  }
}

void WaterFloatSimple::fixedUpdate() {
  if (triggerCount == 0) {
    ++noWaterFrames;
  } else {
    triggerCount = 0;
    noWaterFrames = 0;
  }
}

void WaterFloatSimple::onTriggerEnter2D(engine::Collider2D& other) {
  overlap(other);
}
void WaterFloatSimple::onTriggerStay2D(engine::Collider2D& other) {
  overlap(other);
}

void WaterFloatSimple::overlap(engine::Collider2D& other) {
  const int waterLayer = stage_setting_handles::Layers::Water.index;
  // Other layers are turned away before the count, so a trigger that is not water neither uses up
  // the step's single pass nor ends a dry spell.
  if (!sceneObject().activeInHierarchy() || triggerCount >= 1 || other.sceneObject().layer() != waterLayer)
    return;
  ++triggerCount;
  // Cleared ahead of the early returns below, so a step without a hit reports `found` as false
  // instead of the previous step's forces.
  last_ = Forces{};
  engine::Collider2D* own = collider_.get();
  engine::Rigidbody2D* body = own != nullptr ? own->attachedRigidbody() : nullptr;
  if (body == nullptr) return;
  const Vector2 v = body->velocity();
  const Vector2 p(transform().position());
  const float length = 2.0f * radius;
  if (!(length > 0.0f)) return;  // a float point of no height finds no water line

  const std::uint32_t water = 1u << static_cast<unsigned>(waterLayer);
  const engine::RaycastHit2D hit =
      engine::Physics2D::raycast(p + Vector2(0, radius), Vector2(0, -1), length, water);
  if (!hit) return;
  // With radius 0.5 a hit at distance 0.25 gives e = 0.75. The same number places q below: 1 x
  // (0.75 - 0.5) = 0.25 above p, which is the height of the hit.
  const float e = hit.distance <= 0.000001f ? 1.0f : 1.0f - hit.distance / length;
  last_.found = true;
  last_.depth = e;

  last_.buoyancy = -engine::Physics2D::gravity() * (buoyancyCoef * e);
  body->addForceAtPosition(last_.buoyancy, p);

  // Drag at the water line under (or over) the float point, with that point's velocity.
  const Vector2 q = p + Vector2(0, length * (e - 0.5f));
  const Vector2 l = q - body->position();
  const Vector2 pv = v + Vector2(-l.y, l.x).normalized() *
                             (body->angularVelocity() * engine::Mathf::Deg2Rad * l.magnitude());
  const Vector2 dir = pv.normalized();
  const float speed = pv.magnitude();
  // Grows linearly with speed and points against the motion: depth 0.5, speed 4 and dragCoef 0.5
  // give a force of 1.
  const Vector2 drag = dir * -(e * speed * dragCoef);
  last_.drag = drag;
  last_.waterLine = q;
  body->addForceAtPosition(drag, q);

  if (noWaterFrames >= 6) {
    if (engine::Collider2D* waterCollider = hit.collider.get()) {
      WaterSplash::splash(*waterCollider, engine::Vector3(hit.point.x, hit.point.y, 0), drag.magnitude());
      last_.splashed = true;
      // Pushed after the record is filled in, so a listener that reads lastForces sees this step's
      // complete values.
      splash_->push(hit.collider);
    }
  }
}

void WaterFloatSimple::fields(engine::FieldVisitor& v) {
  v.field("buoyancyCoef", buoyancyCoef);
  v.field("dragCoef", dragCoef);
  v.field("radius", radius);
}

}  // namespace Assets::Code
