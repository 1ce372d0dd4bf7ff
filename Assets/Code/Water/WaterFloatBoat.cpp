/*
 * Applies buoyancy, drag and lift to the body that the float point's box is attached to. Enter and
 * stay notices both lead to overlap, which does the work for the first one in a step and records
 * it in last_. fixedUpdate then reopens that gate for the next step and keeps the count of dry
 * steps that decides on a splash.
 */
#include "Assets/Code/Water/WaterFloatBoat.hpp"

#include <algorithm>
#include <cmath>
#include "engine/core/FieldVisitor.hpp"

#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code {

namespace R = com::quillbeam::WrenLib::Reactive;
using engine::Vector2;

WaterFloatBoat::WaterFloatBoat() : inWater_(R::RxRef<bool>::a(false)) {}

void WaterFloatBoat::start() {
  collider_ = engine::Handle<engine::BoxCollider2D>(getComponent<engine::BoxCollider2D>());
}

void WaterFloatBoat::fixedUpdate() {
  if (triggerCount == 0) {
    ++noWaterFrames;
    inWater_->setValue(false);
  } else {
    triggerCount = 0;
    noWaterFrames = 0;
  }
}

void WaterFloatBoat::onTriggerEnter2D(engine::Collider2D&) {
  overlap();
}
void WaterFloatBoat::onTriggerStay2D(engine::Collider2D&) {
  overlap();
}

void WaterFloatBoat::overlap() {
  if (!sceneObject().activeInHierarchy() || triggerCount > 0) return;
  ++triggerCount;
  last_ = Forces{};
  engine::BoxCollider2D* box = collider_.get();
  engine::Rigidbody2D* body = box != nullptr ? box->attachedRigidbody() : nullptr;
  if (body == nullptr) return;
  const Vector2 v = body->velocity();
  const float w = box->size().x;
  const Vector2 axis = Vector2(transform().transformDirection(engine::Vector3::right())).normalized();
  const Vector2 p(transform().position());
  const float a = std::max(box->size().x, box->size().y);

  const std::uint32_t water = 1u << static_cast<unsigned>(stage_setting_handles::Layers::Water.index);
  const engine::RaycastHit2D hit =
      engine::Physics2D::raycast(p + Vector2(0, a / 2), Vector2(0, -1), a, water);
  if (!hit) return;
  inWater_->setValue(true);
  // The ray runs from a/2 above the centre to a/2 below it. With a = 2, a hit at distance 0.5
  // gives 1 - 0.25 = 0.75. The zero-distance case also avoids 0 / 0 for a box of no size.
  const float d = hit.distance <= 0.000001f ? 1.0f : 1.0f - hit.distance / a;
  last_.found = true;
  last_.depth = d;

  last_.buoyancy = -engine::Physics2D::gravity() * (buoyancyCoef * d);
  body->addForceAtPosition(last_.buoyancy, p);

  // The float point's own velocity: the body's plus its turning about the body's origin.
  const float r = transform().localPosition().magnitude();
  const Vector2 l = p - body->position();
  const Vector2 u = Vector2(-l.y, l.x).normalized();
  // The turning part is the tangent u times the angular speed in radians times r: an offset along
  // +x, 90 degrees a second and r = 2 add about 3.14 upward.
  const Vector2 pv = v + u * (body->angularVelocity() * engine::Mathf::Deg2Rad * r);
  const Vector2 dir = pv.normalized();
  const float speed = pv.magnitude();
  // c and s are the cosine and sine of the angle from the motion to the right axis. Motion along
  // the axis gives s = 0, so no lift and, with useAdvancedDrag, no drag; motion square to it gives
  // full drag but c = 0, so no lift. At 30 degrees c x s is about 0.43, and it peaks at 45
  // degrees.
  const float c = Vector2::dot(dir, axis);
  const Vector2 n(-dir.y, dir.x);
  const float s = Vector2::dot(n, axis);

  Vector2 drag = dir * -(d * speed * dragCoef);
  if (useAdvancedDrag) drag = drag * std::fabs(s);
  last_.drag = drag;
  body->addForceAtPosition(drag, p);

  if (s > 0) {
    last_.lift = n * (speed * d * w * c * s * liftCoef);
    body->addForceAtPosition(last_.lift, p);
  }

  // fixedUpdate has not yet seen this overlap, so the count still holds the dry steps before it.
  // The next fixedUpdate zeroes it, which keeps a lasting contact from splashing every step.
  if (noWaterFrames > 5) {
    if (const engine::Collider2D* waterCollider = hit.collider.get()) {
      WaterSplash::splash(*waterCollider, engine::Vector3(hit.point.x, hit.point.y, 0), drag.magnitude());
      last_.splashed = true;
    }
  }
}

void WaterFloatBoat::fields(engine::FieldVisitor& v) {
  v.field("buoyancyCoef", buoyancyCoef);
  v.field("dragCoef", dragCoef);
  v.field("liftCoef", liftCoef);
  v.field("useAdvancedDrag", useAdvancedDrag);
}

}  // namespace Assets::Code
