/*
 * Puts a collider's shapes on a Box2D body and takes them off again. attach() picks the body, has
 * the subclass build its shapes in that body's frame and makes a fixture from each; detach()
 * undoes this. A non-null body_ marks the attached state, and setters rebuild by detaching and
 * attaching. Neither is allowed while the world is stepping. The touch queries read the body's
 * contact list, the others the fixtures.
 */
#include "engine/physics/Collider2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

using physics::kDegToRad;
using physics::ValueReport;

namespace {

// A frame in the world: the position and rotation of a body's object.
struct Frame {
  b2Vec2 p;
  b2Rot q;
};

// Flattens a 3D transform to the plane: z position is dropped, and only the rotation about z is
// kept, in radians.
Frame frameOf(const Transform& t) {
  const Vector3 p = t.position();
  Frame f;
  f.p = {p.x, p.y};
  f.q.Set(t.eulerAngles().z * kDegToRad);
  return f;
}

// Finds which side of the contact is `self` and hands back the opposite one. A body's contact list
// also holds contacts of other colliders on that body, for which this returns false and leaves
// `other` alone.
bool touches(const b2Contact* c, const PhysicsShape* self, const PhysicsShape*& other) {
  const PhysicsShape* a = PhysicsShape::of(c->GetFixtureA());
  const PhysicsShape* b = PhysicsShape::of(c->GetFixtureB());
  if (a == self) {
    other = b;
    return true;
  }
  if (b == self) {
    other = a;
    return true;
  }
  return false;
}

}  // namespace

float ShapePlacement::radiusScale() const {
  return std::max(ex.Length(), ey.Length());
}

Collider2D::Collider2D() {
  shape_.collider = this;
}

// scene_ stays null until the first attach(), so a collider never enabled has nothing to give
// back. Detaching comes first, while the shape is still registered.
Collider2D::~Collider2D() {
  if (scene_ != nullptr) {
    if (body_ != nullptr) detach();
    scene_->world().forgetShape(shape_);
    scene_->unregisterShape(shape_.id);
  }
}

void Collider2D::colliderFields(FieldVisitor& v) {
  v.field("isTrigger", isTrigger_);
  v.field("offset", offset_);
  v.field("density", density_);
  v.field("sharedMaterial", sharedMaterial_);
  if (v.reading()) {
    const ValueReport report(v, *this);
    physics::checkPoint(offset_, Vector2{}, report, "offset");
    physics::checkRange(density_, 0.0f, physics::kMaxDensity, 1.0f, report, "density");
  }
}

void Collider2D::fields(FieldVisitor& v) {
  colliderFields(v);
  if (v.reading()) changed();
}

void Collider2D::onEnable() {
  attach();
}

void Collider2D::onDisable() {
  detach();
}

void Collider2D::changed() {
  // Without a body the new value is just stored; the next attach() reads it.
  if (attached()) refresh();
}

void Collider2D::refresh() {
  if (!attached()) return;
  // During a step detach() logs and returns with body_ still set, so attach() returns at its first
  // test. The old shapes stay on and the error is logged once.
  detach();
  attach();
}

void Collider2D::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  changed();
}

void Collider2D::setOffset(Vector2 offset) {
  if (!physics::acceptPoint(offset, ValueReport(*this), "offset")) return;
  offset_ = offset;
  changed();
}

void Collider2D::setDensity(float density) {
  if (!physics::acceptRange(density, 0.0f, physics::kMaxDensity, ValueReport(*this), "density")) {
    return;
  }
  density_ = density;
  changed();
}

void Collider2D::setSharedMaterial(PhysicsMaterial2D* m) {
  sharedMaterial_ = Handle<PhysicsMaterial2D>(m);
  changed();
}

float Collider2D::friction() const {
  if (const PhysicsMaterial2D* m = sharedMaterial_.get()) return m->friction;
  if (rigidbody_ != nullptr) {
    if (const PhysicsMaterial2D* m = rigidbody_->sharedMaterial()) return m->friction;
  }
  return PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
  if (const PhysicsMaterial2D* m = sharedMaterial_.get()) return m->bounciness;
  if (rigidbody_ != nullptr) {
    if (const PhysicsMaterial2D* m = rigidbody_->sharedMaterial()) return m->bounciness;
  }
  return PhysicsMaterial2D::kDefaultBounciness;
}

Rigidbody2D* Collider2D::findBody() const {
  for (const SceneObject* o = &sceneObject(); o != nullptr; o = o->parent()) {
    // A Rigidbody2D that has no Box2D body at the moment is passed over, and the search goes on to
    // the parents.
    Rigidbody2D* rb = o->getComponent<Rigidbody2D>();
    if (rb != nullptr && rb->body_ != nullptr) return rb;
  }
  return nullptr;
}

void Collider2D::attach() {
  if (body_ != nullptr) return;
  if (scene_ == nullptr) scene_ = &PhysicsScene2D::of(engine());
  if (scene_->world().stepping()) {
    Log::error("a collider cannot change during the physics step", this);
    return;
  }
  // The id is given once, at the first attach, and kept through every rebuild until the destructor
  // unregisters it.
  if (shape_.id == 0) {
    shape_.id = scene_->world().newShapeId();
    scene_->registerShape(*this);
  }
  shape_.layer = sceneObject().layer();
  shape_.isTrigger = isTrigger_;

  Transform& t = transform();
  // Must be set before friction() and bounciness() are called below, since they fall back to the
  // body's material.
  rigidbody_ = findBody();
  Frame frame;
  if (rigidbody_ != nullptr) {
    body_ = rigidbody_->body_;
    ownsBody_ = false;
    frame = frameOf(rigidbody_->transform());
  } else {
    frame = frameOf(t);
    const ValueReport report(*this);
    // The frame takes the position the body is really given, so the placement below is measured
    // from there.
    frame.p = physics::bodyPosition(t.position(), report);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = frame.p;
    def.angle = frame.q.GetAngle();
    body_ = scene_->world().box2d().CreateBody(&def);
    ownsBody_ = true;
    lastPosition_ = t.position();
    lastRotation_ = t.rotation();
  }

  // The collider's local axes seen from the body's frame.
  const Vector3 o = t.transformPoint(Vector3{0.0f, 0.0f, 0.0f});
  const Vector3 px = t.transformPoint(Vector3{1.0f, 0.0f, 0.0f});
  const Vector3 py = t.transformPoint(Vector3{0.0f, 1.0f, 0.0f});
  ShapePlacement place;
  // b2MulT undoes the body's rotation. With the body at (3, 1) turned 90 degrees and the
  // collider's origin at (3, 3), the difference (0, 2) becomes (2, 0).
  place.origin = b2MulT(frame.q, b2Vec2(o.x, o.y) - frame.p);
  // Subtracting the transformed origin cancels the translation, so the axes carry only rotation
  // and scale.
  place.ex = b2MulT(frame.q, b2Vec2(px.x - o.x, px.y - o.y));
  place.ey = b2MulT(frame.q, b2Vec2(py.x - o.x, py.y - o.y));

  std::vector<std::unique_ptr<b2Shape>> shapes;
  buildShapes(place, shapes);

  b2FixtureDef def;
  // Materials are plain values anyone may set; what reaches Box2D is checked here.
  const ValueReport report(*this);
  def.friction = friction();
  physics::checkRange(def.friction, 0.0f, physics::kMaxFriction, PhysicsMaterial2D::kDefaultFriction, report,
                      "friction");
  def.restitution = bounciness();
  physics::checkRange(def.restitution, 0.0f, physics::kMaxBounciness, PhysicsMaterial2D::kDefaultBounciness,
                      report, "bounciness");
  def.isSensor = isTrigger_;
  // The body sums its mass itself (Rigidbody2D::applyMass), so the fixtures carry none.
  def.density = 0.0f;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&shape_);
  fixtures_.reserve(shapes.size());
  // CreateFixture clones the shape, so the ones built here can be freed when this method returns.
  for (const auto& s : shapes) {
    def.shape = s.get();
    fixtures_.push_back(body_->CreateFixture(&def));
  }
  if (rigidbody_ != nullptr) {
    // The list is updated before applyMass() so that the new mass counts this collider; detach()
    // keeps the same order.
    rigidbody_->attached_.push_back(this);
    rigidbody_->applyMass();
  }
  scene_->addCollider(*this);
}

void Collider2D::detach() {
  if (body_ == nullptr) return;
  if (scene_->world().stepping()) {
    Log::error("a collider cannot change during the physics step", this);
    return;
  }
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (ownsBody_) {
    scene_->world().box2d().DestroyBody(body_);
  } else if (rigidbody_ != nullptr) {
    auto& list = rigidbody_->attached_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    rigidbody_->applyMass();
  }
  body_ = nullptr;
  rigidbody_ = nullptr;
  ownsBody_ = false;
  scene_->removeCollider(*this);
  // Comes last, so that the notices sent here find the collider already detached.
  scene_->deliverImmediate();
}

// Moves a collider's own static body after its object, without rebuilding fixtures. Only position
// and rotation are compared; a changed scale needs refresh().
void Collider2D::syncStaticPose() {
  if (!ownsBody_ || body_ == nullptr) return;
  const Transform& t = transform();
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  if (p.exactlyEquals(lastPosition_) && q.exactlyEquals(lastRotation_)) return;
  lastPosition_ = p;
  lastRotation_ = q;
  const ValueReport report(*this);
  body_->SetTransform(physics::bodyPosition(p, report),
                      physics::bodyAngle(q.eulerAngles().z * kDegToRad, report));
}

bool Collider2D::isTouching(const Collider2D& other) const {
  if (body_ == nullptr) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce != nullptr; ce = ce->next) {
    const PhysicsShape* o = nullptr;
    // Box2D keeps a contact as soon as two bounding boxes overlap, so IsTouching() is needed to
    // tell real touching from mere nearness.
    if (ce->contact->IsTouching() && touches(ce->contact, &shape_, o) && o == &other.shape_) return true;
  }
  return false;
}

bool Collider2D::isTouchingLayers(std::uint32_t layerMask) const {
  if (body_ == nullptr) return false;
  for (const b2ContactEdge* ce = body_->GetContactList(); ce != nullptr; ce = ce->next) {
    const PhysicsShape* o = nullptr;
    if (!ce->contact->IsTouching() || !touches(ce->contact, &shape_, o)) continue;
    // A contact whose other fixture has no PhysicsShape counts as layer 0. For layer 3 and mask 8,
    // 8 >> 3 is 1, so it matches.
    const int layer = o != nullptr ? o->layer : 0;
    if (((layerMask >> layer) & 1u) != 0) return true;
  }
  return false;
}

bool Collider2D::overlapPoint(Vector2 point) const {
  for (const b2Fixture* f : fixtures_) {
    // Box2D chains have no inside, so a chain collider gives false for every point.
    if (f->TestPoint({point.x, point.y})) return true;
  }
  return false;
}

Rect Collider2D::bounds() const {
  if (body_ == nullptr || fixtures_.empty()) {
    const Vector3 p = transform().position();
    return Rect{p.x, p.y, 0.0f, 0.0f};
  }
  b2AABB box;
  box.lowerBound.SetZero();
  box.upperBound.SetZero();
  bool first = true;
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    // A chain has one child per segment, each with its own box; other shapes have one.
    for (int32 i = 0; i < s->GetChildCount(); ++i) {
      b2AABB b;
      s->ComputeAABB(&b, body_->GetTransform(), i);
      // The first box replaces the zero one instead of joining it. Otherwise the world origin
      // would be included, and a shape spanning 5 to 6 would report 0 to 6.
      if (first) {
        box = b;
        first = false;
      } else {
        box.Combine(b);
      }
    }
  }
  return Rect::minMax(box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y);
}

}  // namespace engine
