/*
 * Runs the 2D physics of one engine: it holds the Box2D world and the lists of bodies, colliders
 * and joints taking part. A fixed step carries layers and poses into Box2D, steps the world,
 * writes poses back and checks joints for breaking; afterFixedStep then hands that step's contact
 * notices to the components. Hooks run during delivery may remove colliders, so notices carry
 * shape ids beside raw pointers, and after a removal only the ids are used. Removing a body keeps
 * its velocity, drops its joints and lets its colliders attach elsewhere. Queries turn Box2D
 * fixtures back into collider handles.
 */
#include "engine/physics/PhysicsScene2D.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Joint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsShape.hpp"
#include "engine/physics/PhysicsUnits.hpp"
#include "engine/physics/PhysicsValues.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

using physics::fromB2;
using physics::kDegToRad;
using physics::toB2;

namespace {

// Box2D casts towards an end point, so an unlimited ray needs a finite length.
constexpr float kUnlimited = 1.0e5f;

// A distance of 5 stays 5, while -1, NaN and infinity all become 100000. Zero is kept as a valid
// length.
float castLength(float distance) {
  return (distance >= 0.0f && std::isfinite(distance)) ? distance : kUnlimited;
}

}  // namespace

// Removes in constant time by moving the last entry into the gap and correcting its index_, so the
// list's order is not kept. Removing index 1 from [A, B, C, D] leaves [A, D, C] with D.index_ = 1.
// The index must be in range, and the removed item's own index_ is left stale, which is why
// callers first check that the slot still holds their item.
template <class T>
void PhysicsScene2D::removeAt(std::vector<T*>& list, std::size_t index) {
  list[index] = list.back();
  list[index]->index_ = index;
  list.pop_back();
}

PhysicsScene2D::PhysicsScene2D() : world_(b2Vec2(0.0f, kDefaultGravityY)) {
  registerPhysics2DTypes();
  // Box2D destroys a body's joints along with the body, so the scene must hear of it to clear the
  // pointers its own joints hold.
  world_.onJointDestroyed = [this](b2Joint* j) { onJointGoodbye(j); };
}

PhysicsScene2D::~PhysicsScene2D() {
  // Components that outlive the module (the engine frees scenes first, so this is rare) forget the world.
  for (auto& [id, h] : shapes_) {
    // The map holds handles, so a collider that is already gone yields null and is skipped.
    if (Collider2D* c = h.get()) {
      c->scene_ = nullptr;
      c->body_ = nullptr;
      c->rigidbody_ = nullptr;
      c->fixtures_.clear();
    }
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    rb->scene_ = nullptr;
    rb->attached_.clear();
  }
  for (Joint2D* j : joints_) {
    j->joint_ = nullptr;
    j->scene_ = nullptr;
    j->registered_ = false;
  }
  // The callback captures this, and world_ is destroyed only after this body ends; clearing it
  // keeps the world's teardown from calling into a scene that is going away.
  world_.onJointDestroyed = nullptr;
}

// Adds the module on first use, so asking for the scene can create it.
PhysicsScene2D& PhysicsScene2D::of(Engine& engine) {
  if (auto* m = engine.module<PhysicsScene2D>()) return *m;
  return engine.addModule<PhysicsScene2D>();
}

PhysicsScene2D& PhysicsScene2D::current() {
  Engine* e = Engine::current();
  if (e == nullptr) throw std::logic_error("2D physics needs an engine");
  return of(*e);
}

namespace {

// The bodies in the order their poses are written: a body before the bodies nested under it, since writing
// a transform carries its children along.
std::vector<Rigidbody2D*> parentsFirst(const std::vector<Rigidbody2D*>& bodies) {
  std::vector<std::pair<int, Rigidbody2D*>> byDepth;
  byDepth.reserve(bodies.size());
  for (Rigidbody2D* rb : bodies) {
    // Depth counts the transforms above the body, with or without a body of their own: a root has
    // 0, its grandchild 2.
    int depth = 0;
    for (const Transform* t = rb->transform().parent(); t != nullptr; t = t->parent()) ++depth;
    byDepth.emplace_back(depth, rb);
  }
  // Bodies of equal depth keep their order from the list.
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Rigidbody2D*> out;
  out.reserve(byDepth.size());
  for (const auto& entry : byDepth) out.push_back(entry.second);
  return out;
}

}  // namespace

void PhysicsScene2D::onAttach() {}

void PhysicsScene2D::onShutdown() {}

Vector2 PhysicsScene2D::gravity() const {
  return fromB2(world_.gravity());
}

void PhysicsScene2D::setGravity(Vector2 g) {
  world_.setGravity(toB2(g));
}

b2Body* PhysicsScene2D::groundBody() {
  // Made on first use and reused after that. It sits at Box2D's default pose, the origin, and its
  // user data stays 0 because no Rigidbody2D stands behind it.
  if (ground_ == nullptr) {
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = world_.box2d().CreateBody(&def);
  }
  return ground_;
}

// --- stepping ------------------------------------------------------------------------------------------

void PhysicsScene2D::simulate(float dt) {
  // Runs both halves of a step, so contact hooks have been called by the time simulate returns.
  onFixedStep(dt);
  afterFixedStep();
}

void PhysicsScene2D::onFixedStep(float dt) {
  // Written as a negation so that NaN is refused along with zero and negative steps; postStep
  // divides by dt.
  if (!(dt > 0.0f)) return;
  preStep(dt);
  world_.step(dt);
  postStep(dt);
  lastDt_ = dt;
}

void PhysicsScene2D::preStep(float dt) {
  // Colliders come first, then bodies, then joints, so that a joint created here meets bodies
  // already prepared for this step.
  for (Collider2D* c : colliders_) {
    const int layer = c->sceneObject().layer();
    // Layer changes are found by comparing with the copy that filtering uses. Refilter makes Box2D
    // reconsider contacts that already exist, which would otherwise keep the old decision.
    if (layer != c->shape_.layer) {
      c->shape_.layer = layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    // A collider with its own static body has no Rigidbody2D to carry transform changes into
    // Box2D, so it does this itself.
    if (c->ownsBody_) c->syncStaticPose();
  }
  for (Rigidbody2D* rb : bodies_) rb->preStep(dt);
  for (Joint2D* j : joints_) {
    // Retried at every step, which also brings back a joint whose Box2D joint was lost with a
    // body.
    if (j->joint_ == nullptr) j->tryCreate();
  }
}

void PhysicsScene2D::postStep(float dt) {
  // Parents first; a body under one that was written is written too, or it would keep the carried pose and
  // be moved there at the next step.
  std::unordered_set<const Transform*> written;
  // Take an awake body A with a sleeping body B nested under it. Writing A's transform drags B's
  // along although B did not move in Box2D, so B counts as carried and gets its Box2D pose written
  // again. The walk covers all ancestors, not just the direct parent, and relies on parentsFirst
  // having put A before B.
  for (Rigidbody2D* rb : parentsFirst(bodies_)) {
    bool carried = false;
    if (!written.empty())
      for (const Transform* t = rb->transform().parent(); t != nullptr && !carried; t = t->parent())
        carried = written.count(t) != 0;
    rb->postStep();
    if (rb->body_ == nullptr) continue;
    if (carried) rb->writeTransform(fromB2(rb->body_->GetPosition()), rb->body_->GetAngle());
    if (carried || rb->body_->IsAwake() || rb->awakeBefore_) written.insert(&rb->transform());
  }
  // Box2D turns a joint's impulse into a force by multiplying with the inverse step: 2
  // newton-seconds over 0.02 s is 100 newtons.
  const float invDt = 1.0f / dt;
  // Breaking destroys components (at the end of the frame), never the list being walked.
  for (Joint2D* j : joints_) j->checkBreak(invDt);
}

void PhysicsScene2D::onRender() {
  const Time& t = engine().time();
  const float step = t.fixedDeltaTime();
  if (!(step > 0.0f)) return;
  // How far the frame lies past the last fixed step, as a share of one step: time 1.03, fixed time
  // 1.02 and step 0.02 give 0.5. The times are subtracted as doubles to keep precision late in a
  // long run, and the clamp stops bodies from being placed beyond the step's two poses.
  float alpha = static_cast<float>((t.timeAsDouble() - t.fixedTimeAsDouble()) / step);
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // An interpolated body nested under another is placed after it.
  for (Rigidbody2D* rb : parentsFirst(bodies_)) {
    if (rb->interpolation_ != RigidbodyInterpolation2D::None) rb->interpolate(alpha);
  }
}

// --- contact notices -------------------------------------------------------------------------------------

void PhysicsScene2D::registerShape(Collider2D& c) {
  // Registering an id again replaces its handle, so this can be repeated for the same collider.
  shapes_[c.shape_.id] = Handle<Collider2D>(c);
}

void PhysicsScene2D::unregisterShape(std::uint32_t id) {
  shapes_.erase(id);
}

Collider2D* PhysicsScene2D::colliderOf(const PhysicsShape* s, std::uint32_t id, bool checkAlive) const {
  // The raw pointer is quick but usable only while no collider has been removed since the notice
  // was made. With checkAlive set, s is never touched and the id is looked up instead, giving null
  // for a collider that is gone.
  if (!checkAlive) return s != nullptr ? s->collider : nullptr;
  auto it = shapes_.find(id);
  return it != shapes_.end() ? it->second.get() : nullptr;
}

void PhysicsScene2D::afterFixedStep() {
  // removeCollider raises this count, so comparing it before each notice switches the rest of the
  // list to id lookups as soon as a hook removes a collider.
  const std::uint64_t removalsBefore = removals_;
  // A hook may call simulate and enter here again; restoring the old value keeps the outer
  // delivery marked as running.
  const bool nested = delivering_;
  delivering_ = true;
  // Receivers may add or remove colliders (or step nothing): work on a copy of this step's list.
  const std::vector<ContactNotice> notices = world_.notices();
  for (const ContactNotice& n : notices) deliver(n, removals_ != removalsBefore, false);
  delivering_ = nested;
}

void PhysicsScene2D::deliverImmediate() {
  std::vector<ContactNotice> exits = world_.takeImmediateNotices();
  if (exits.empty()) return;
  // These exits come from colliders or bodies being taken away between steps, so liveness is
  // always checked.
  for (const ContactNotice& n : exits) deliver(n, true, true);
}

void PhysicsScene2D::deliver(const ContactNotice& n, bool checkAlive, bool immediate) {
  Collider2D* a = colliderOf(n.a, n.idA, checkAlive);
  Collider2D* b = colliderOf(n.b, n.idB, checkAlive);
  if (a == nullptr || b == nullptr) return;
  // An earlier hook may have ended this contact. Its Enter or Stay is then dropped, but an Exit
  // still goes out because its contact is over by nature.
  if (checkAlive && n.phase != ContactPhase::Exit && !world_.tracker().live(n.serial)) return;

  Engine& eng = engine();
  auto sendTo = [&](Collider2D& self, Collider2D& other, const ContactSnapshot& snap, bool selfIsA) {
    // A collider going away with its object hears nothing more; the other side still hears the exit.
    if (immediate && (!self.alive() || !self.sceneObject().activeInHierarchy())) return;
    Handle<SceneObject> objs[2];
    objs[0] = Handle<SceneObject>(self.sceneObject());
    // Both the collider's own object and its body's object are told. The second slot stays empty
    // when they are the same object, so no component hears a notice twice.
    if (Rigidbody2D* rb = self.attachedRigidbody();
        rb != nullptr && &rb->sceneObject() != &self.sceneObject()) {
      objs[1] = Handle<SceneObject>(rb->sceneObject());
    }
    Vector2 rel;
    if (!n.trigger) {
      const b2Vec2 vSelf = selfIsA ? snap.velocityA : snap.velocityB;
      const b2Vec2 vOther = selfIsA ? snap.velocityB : snap.velocityA;
      // Velocity of the other as seen from self: with self moving at 3 to the right and the other
      // at rest, x is -3. The opposite side gets the opposite sign.
      rel = fromB2(vOther - vSelf);
    }
    Collision2D collision(other, self, rel);
    if (!n.trigger) {
      // Box2D's normals run from A to B, so negating for A makes each side's normal point from the
      // other collider towards the receiver.
      const b2Vec2 normal = selfIsA ? -snap.normal : snap.normal;
      // A Box2D manifold between two shapes has at most two points.
      for (int i = 0; i < snap.pointCount && i < 2; ++i) {
        collision.addContact({fromB2(snap.points[i]), fromB2(normal), snap.separations[i], rel});
      }
    }
    const Handle<Collider2D> otherHandle(other);
    for (const Handle<SceneObject>& oh : objs) {
      // A hook may add or remove components or destroy the object, so the object is resolved and
      // its component count read again on every turn; an iterator could be left dangling.
      for (std::size_t i = 0;; ++i) {
        SceneObject* o = oh.get();
        if (o == nullptr || i >= o->componentCount()) break;
        Component& c = o->componentAt(i);
        if (c.destroyed()) continue;
        if (n.trigger) {
          Collider2D* oc = otherHandle.get();
          // Once the other collider is gone there is nothing to pass to the remaining receivers,
          // so this leaves the whole lambda, not just the loop.
          if (oc == nullptr) return;
          switch (n.phase) {
            case ContactPhase::Enter:
              eng.invokeHook(c, "onTriggerEnter2D", [oc](Component& k) { k.onTriggerEnter2D(*oc); });
              break;
            case ContactPhase::Stay:
              eng.invokeHook(c, "onTriggerStay2D", [oc](Component& k) { k.onTriggerStay2D(*oc); });
              break;
            case ContactPhase::Exit:
              eng.invokeHook(c, "onTriggerExit2D", [oc](Component& k) { k.onTriggerExit2D(*oc); });
              break;
          }
        } else {
          if (!otherHandle.alive()) return;
          switch (n.phase) {
            case ContactPhase::Enter:
              eng.invokeHook(c, "onCollisionEnter2D", [&](Component& k) { k.onCollisionEnter2D(collision); });
              break;
            case ContactPhase::Stay:
              eng.invokeHook(c, "onCollisionStay2D", [&](Component& k) { k.onCollisionStay2D(collision); });
              break;
            case ContactPhase::Exit:
              eng.invokeHook(c, "onCollisionExit2D", [&](Component& k) { k.onCollisionExit2D(collision); });
              break;
          }
        }
      }
    }
  };

  // Handles are taken before the first hook runs, so a destroyed collider shows up as null
  // afterwards.
  const Handle<Collider2D> ha(a);
  const Handle<Collider2D> hb(b);
  sendTo(*a, *b, n.snapshot, true);
  // The first side's receivers may have destroyed either collider.
  Collider2D* a2 = ha.get();
  Collider2D* b2 = hb.get();
  if (a2 == nullptr || b2 == nullptr) return;
  sendTo(*b2, *a2, n.snapshot, false);
}

// --- registration ------------------------------------------------------------------------------------------

void PhysicsScene2D::addBody(Rigidbody2D& rb) {
  // A second call while the body exists does nothing.
  if (rb.body_ != nullptr) return;
  Transform& t = rb.transform();
  const Vector3 p = t.position();
  const Quaternion q = t.rotation();
  b2BodyDef def;
  switch (rb.bodyType_) {
    case RigidbodyType2D::Dynamic:
      def.type = b2_dynamicBody;
      break;
    case RigidbodyType2D::Kinematic:
      def.type = b2_kinematicBody;
      break;
    case RigidbodyType2D::Static:
      def.type = b2_staticBody;
      break;
  }
  // Settings were checked as they were read or set; the pose comes from the transform.
  const physics::ValueReport report(rb);
  def.position = physics::bodyPosition(p, report);
  // The rotation gives degrees and Box2D wants radians: 90 becomes about 1.571.
  def.angle = physics::bodyAngle(q.eulerAngles().z * kDegToRad, report);
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * kDegToRad;
  def.linearDamping = rb.linearDrag_;
  def.angularDamping = rb.angularDrag_;
  def.gravityScale = rb.gravityScale_;
  // Box2D already sweeps dynamic bodies against static ones; the bullet flag adds sweeping against
  // other moving bodies.
  def.bullet = rb.collisionDetection_ == CollisionDetectionMode2D::Continuous;
  def.allowSleep = rb.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
  def.awake = rb.sleepMode_ != RigidbodySleepMode2D::StartAsleep;
  def.fixedRotation = rb.freezeRotation();
  def.enabled = rb.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world_.box2d().CreateBody(&def);
  rb.lastPosition_ = p;
  rb.lastRotation_ = q;
  rb.previousPosition_ = {p.x, p.y};
  rb.previousAngle_ = def.angle;
  // Taken before the push, so it equals the slot the body is about to fill.
  rb.index_ = bodies_.size();
  bodies_.push_back(&rb);

  // Colliders already on this object or below that now belong to this body move over to it.
  for (Collider2D* c : rb.sceneObject().getComponentsInChildren<Collider2D>(false)) {
    // A collider under a nearer body is left alone, because findBody gives that body and not this
    // one. Detaching comes first so that its fixtures leave the old Box2D body before new ones are
    // made here.
    if (c->attached() && c->rigidbody_ != &rb && c->findBody() == &rb) {
      c->detach();
      c->attach();
    }
  }
  // Box2D recomputes a body's mass as fixtures come and go, so the configured mass is applied
  // after the colliders have moved in.
  rb.applyMass();
}

void PhysicsScene2D::removeBody(Rigidbody2D& rb) {
  if (rb.body_ == nullptr) return;
  // Velocities are saved before the body is destroyed, and addBody starts from them, so motion
  // survives a removal and re-adding.
  rb.velocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.angularVelocity_ = rb.body_->GetAngularVelocity() / kDegToRad;
  // A copy, because these colliders are needed again after attached_ has been cleared.
  const std::vector<Collider2D*> moved = rb.attached_;
  for (Collider2D* c : moved) c->detach();
  world_.box2d().DestroyBody(rb.body_);  // its joints say goodbye and wait for a body again
  rb.body_ = nullptr;
  rb.attached_.clear();
  // Exit hooks run with body_ already null, so they cannot reach the destroyed Box2D body through
  // it.
  deliverImmediate();
  if (rb.index_ < bodies_.size() && bodies_[rb.index_] == &rb) removeAt(bodies_, rb.index_);
  // Colliders that stay active fall back to the next body up, or to a static body of their own.
  for (Collider2D* c : moved) {
    // By now body_ is null. Colliders that are inactive or disabled stay detached.
    if (c->alive() && c->isActiveAndEnabled()) c->attach();
  }
}

void PhysicsScene2D::addCollider(Collider2D& c) {
  c.index_ = colliders_.size();
  colliders_.push_back(&c);
}

void PhysicsScene2D::removeCollider(Collider2D& c) {
  // Counted even if the collider is not in the list, so a delivery in progress stops using raw
  // pointers.
  ++removals_;
  if (c.index_ < colliders_.size() && colliders_[c.index_] == &c) removeAt(colliders_, c.index_);
}

void PhysicsScene2D::addJoint(Joint2D& j) {
  joints_.push_back(&j);
}

void PhysicsScene2D::removeJoint(Joint2D& j) {
  // Joints carry no index, so this searches the whole list. It keeps the order, and a joint that
  // is not listed changes nothing.
  joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void PhysicsScene2D::onJointGoodbye(b2Joint* j) {
  auto* joint = reinterpret_cast<Joint2D*>(j->GetUserData().pointer);
  // The comparison keeps a late goodbye for an old Box2D joint from clearing a newer one. The
  // joint stays in joints_, so preStep tries to create it again.
  if (joint != nullptr && joint->joint_ == j) joint->joint_ = nullptr;
}

// --- queries
// -------------------------------------------------------------------------------------------------

Handle<Collider2D> PhysicsScene2D::toHandle(const b2Fixture* f) const {
  const PhysicsShape* s = PhysicsShape::of(f);
  // A fixture without shape data or a collider gives an empty handle, which the overlap queries
  // then drop.
  return s != nullptr && s->collider != nullptr ? Handle<Collider2D>(s->collider) : Handle<Collider2D>();
}

RaycastHit2D PhysicsScene2D::toHit(const RaycastFixtureHit& h) const {
  RaycastHit2D out;
  if (h.fixture == nullptr) return out;
  out.collider = toHandle(h.fixture);
  out.point = fromB2(h.point);
  out.normal = fromB2(h.normal);
  out.distance = h.distance;
  out.fraction = h.fraction;
  return out;
}

RaycastHit2D PhysicsScene2D::raycast(Vector2 origin, Vector2 direction, float distance,
                                     std::uint32_t layerMask) const {
  return toHit(world_.raycast(toB2(origin), toB2(direction), castLength(distance), world_.filter(layerMask)));
}

std::vector<RaycastHit2D> PhysicsScene2D::raycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     std::uint32_t layerMask) const {
  std::vector<RaycastHit2D> out;
  for (const auto& h :
       world_.raycastAll(toB2(origin), toB2(direction), castLength(distance), world_.filter(layerMask))) {
    RaycastHit2D hit = toHit(h);
    if (hit) out.push_back(hit);
  }
  return out;
}

RaycastHit2D PhysicsScene2D::linecast(Vector2 start, Vector2 end, std::uint32_t layerMask) const {
  const Vector2 d = end - start;
  // From (0, 0) to (3, 4) this casts along (3, 4) with distance 5, so the ray ends at the end
  // point.
  RaycastHit2D hit = raycast(start, d, d.magnitude(), layerMask);
  return hit;
}

std::vector<RaycastHit2D> PhysicsScene2D::linecastAll(Vector2 start, Vector2 end,
                                                      std::uint32_t layerMask) const {
  const Vector2 d = end - start;
  return raycastAll(start, d, d.magnitude(), layerMask);
}

namespace {

template <class Fn>
std::vector<Handle<Collider2D>> handles(const std::vector<b2Fixture*>& fixtures, Fn&& toHandle) {
  std::vector<Handle<Collider2D>> out;
  out.reserve(fixtures.size());
  for (const b2Fixture* f : fixtures) {
    Handle<Collider2D> h = toHandle(f);
    // Fixtures belonging to A, A and B give [A, B]: each collider is listed once, in the order
    // first met.
    if (h.alive() && std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
  }
  return out;
}

}  // namespace

Handle<Collider2D> PhysicsScene2D::overlapPoint(Vector2 point, std::uint32_t layerMask) const {
  // Runs the full query and takes its first entry, so it costs as much as overlapPointAll and
  // promises no nearest collider.
  auto all = overlapPointAll(point, layerMask);
  return all.empty() ? Handle<Collider2D>() : all.front();
}

std::vector<Handle<Collider2D>> PhysicsScene2D::overlapPointAll(Vector2 point,
                                                                std::uint32_t layerMask) const {
  return handles(world_.overlapPoint(toB2(point), world_.filter(layerMask)),
                 [this](const b2Fixture* f) { return toHandle(f); });
}

Handle<Collider2D> PhysicsScene2D::overlapCircle(Vector2 centre, float radius,
                                                 std::uint32_t layerMask) const {
  auto all = overlapCircleAll(centre, radius, layerMask);
  return all.empty() ? Handle<Collider2D>() : all.front();
}

std::vector<Handle<Collider2D>> PhysicsScene2D::overlapCircleAll(Vector2 centre, float radius,
                                                                 std::uint32_t layerMask) const {
  return handles(world_.overlapCircle(toB2(centre), radius, world_.filter(layerMask)),
                 [this](const b2Fixture* f) { return toHandle(f); });
}

Handle<Collider2D> PhysicsScene2D::overlapBox(Vector2 centre, Vector2 size, float angle,
                                              std::uint32_t layerMask) const {
  auto all = overlapBoxAll(centre, size, angle, layerMask);
  return all.empty() ? Handle<Collider2D>() : all.front();
}

std::vector<Handle<Collider2D>> PhysicsScene2D::overlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                              std::uint32_t layerMask) const {
  return handles(world_.overlapBox(toB2(centre), toB2(size), angle * kDegToRad, world_.filter(layerMask)),
                 [this](const b2Fixture* f) { return toHandle(f); });
}

// --- filtering ---------------------------------------------------------------------------------------------

namespace {
void refilter(const Collider2D& c) {
  // Box2D keeps the filter decision of existing contacts until a fixture is refiltered.
  for (b2Fixture* f : c.fixtures()) f->Refilter();
}
}  // namespace

void PhysicsScene2D::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
  world_.layers().setCollides(layer1, layer2, !ignore);
  for (Collider2D* c : colliders_) {
    // The cached layer is compared, not the object's current one, since contacts were filtered
    // with it. An object that changed layer since is refiltered by the next preStep.
    if (c->shape_.layer == layer1 || c->shape_.layer == layer2) refilter(*c);
  }
}

bool PhysicsScene2D::getIgnoreLayerCollision(int layer1, int layer2) const {
  return !world_.layers().collides(layer1, layer2);
}

void PhysicsScene2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  // Shapes get their ids when first attached; make sure both have one.
  for (Collider2D* c : {&a, &b}) {
    // Id 0 means none yet. Pairs are remembered for shapes with ids, so both need one before the
    // pair can be stored, and registering it lets later notices find the collider.
    if (c->shape_.id == 0) {
      if (c->scene_ == nullptr) c->scene_ = this;
      c->shape_.id = world_.newShapeId();
      registerShape(*c);
    }
  }
  world_.ignorePair(a.shape_, b.shape_, ignore);
  refilter(a);
  refilter(b);
}

bool PhysicsScene2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  // A collider without an id cannot be in an ignored pair, because ignoreCollision gives ids to
  // both sides.
  return a.shape_.id != 0 && b.shape_.id != 0 && world_.pairIgnored(a.shape_, b.shape_);
}

}  // namespace engine
