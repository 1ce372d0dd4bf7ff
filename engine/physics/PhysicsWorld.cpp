/*
 * Wraps a Box2D world with filtering by layer and by ignored pair, a step that gathers contact
 * notices, and ray and overlap queries. Fixtures are judged through their PhysicsShape tag, and
 * one without a tag counts as layer 0. Overlap queries let the broad phase propose fixtures by
 * bounding box and then test the real shapes. Casts build on them: they first look for shapes
 * around the origin, then let Box2D trace the segment. Queries given unusable positions return an
 * empty result.
 */
#include "engine/physics/PhysicsWorld.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsShape.hpp"
#include "engine/physics/PhysicsValues.hpp"

namespace engine {

namespace {

// Casts longer than this are cut here: Box2D needs a finite segment, and nothing in a level is this far.
constexpr float kMaxCastDistance = 1.0e5f;

// The range test comes first because shifting a 32-bit mask by a negative amount or by 32 and more
// is undefined. Mask 5 accepts layers 0 and 2.
bool inMask(std::uint32_t mask, int layer) {
  return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// Walks the broad-phase proxies (one per fixture child) overlapping an AABB.
template <class Fn>
void queryProxies(const b2World& world, const b2AABB& box, Fn&& fn) {
  const b2BroadPhase& bp = world.GetContactManager().m_broadPhase;
  struct Cb {
    const b2BroadPhase& bp;
    Fn& fn;
    // The walk goes on while fn returns true; false ends it at once.
    bool QueryCallback(int32 proxyId) {
      auto* proxy = static_cast<b2FixtureProxy*>(bp.GetUserData(proxyId));
      return fn(proxy->fixture, proxy->childIndex);
    }
  } cb{bp, fn};
  bp.Query(&cb, box);
}

// A chain has one proxy per edge, so the same fixture can turn up several times in one query.
void addOnce(std::vector<b2Fixture*>& out, b2Fixture* f) {
  if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
}

}  // namespace

bool QueryFilter::accepts(const b2Fixture* f) const {
  if (f->IsSensor() && !hitTriggers) return false;
  const PhysicsShape* s = PhysicsShape::of(f);
  const int layer = s != nullptr ? s->layer : 0;
  return inMask(layerMask, layer);
}

// Box2D stores only these pointers, so the three members must stay alive and in place for as long
// as the world may call them.
PhysicsWorld::PhysicsWorld(b2Vec2 gravity) : world_(gravity) {
  world_.SetContactFilter(&filter_);
  world_.SetContactListener(&tracker_);
  world_.SetDestructionListener(&goodbye_);
}

PhysicsWorld::~PhysicsWorld() {
  // The world frees its bodies without calling listeners; unhook ours first all the same.
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

// The smaller id takes the high half, so the key is the same in either order: shapes 7 and 3 both
// ways give 3 << 32 | 7.
std::uint64_t PhysicsWorld::pairKey(const PhysicsShape& a, const PhysicsShape& b) {
  const auto lo = std::min(a.id, b.id);
  const auto hi = std::max(a.id, b.id);
  return (std::uint64_t{lo} << 32) | hi;
}

// Ignoring is not counted: one call with false ends it, however many calls with true came before.
void PhysicsWorld::ignorePair(const PhysicsShape& a, const PhysicsShape& b, bool ignore) {
  if (ignore) {
    ignored_.insert(pairKey(a, b));
  } else {
    ignored_.erase(pairKey(a, b));
  }
}

bool PhysicsWorld::pairIgnored(const PhysicsShape& a, const PhysicsShape& b) const {
  return !ignored_.empty() && ignored_.count(pairKey(a, b)) != 0;
}

void PhysicsWorld::forgetShape(const PhysicsShape& s) {
  if (ignored_.empty()) return;
  // A pair is stored under a joint key, so finding those of one shape means splitting every key.
  // The cost grows with the number of ignored pairs.
  for (auto it = ignored_.begin(); it != ignored_.end();) {
    const auto lo = static_cast<std::uint32_t>(*it >> 32);
    const auto hi = static_cast<std::uint32_t>(*it & 0xffffffffu);
    if (lo == s.id || hi == s.id) {
      // erase returns the next element; advancing the erased iterator would be undefined.
      it = ignored_.erase(it);
    } else {
      ++it;
    }
  }
}

// The layer table decides first and cannot be overruled by a pair. Ignored pairs need an id on
// both sides, so they apply only when both fixtures carry a tag.
bool PhysicsWorld::shouldCollide(const b2Fixture* a, const b2Fixture* b) const {
  const PhysicsShape* sa = PhysicsShape::of(a);
  const PhysicsShape* sb = PhysicsShape::of(b);
  const int la = sa != nullptr ? sa->layer : 0;
  const int lb = sb != nullptr ? sb->layer : 0;
  if (!layers_.collides(la, lb)) return false;
  if (sa != nullptr && sb != nullptr && pairIgnored(*sa, *sb)) return false;
  return true;
}

void PhysicsWorld::step(float dt) {
  // Cleared first, so the list holds one step's notices and must be read before the next step. The
  // tracker has to be opened before Step and closed before collect, since Box2D calls its listener
  // from within Step.
  notices_.clear();
  tracker_.beginStep();
  world_.Step(dt, velocityIterations, positionIterations);
  tracker_.endStep();
  tracker_.collect(notices_);
}

std::vector<RaycastFixtureHit> PhysicsWorld::raycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                                        const QueryFilter& f) const {
  std::vector<RaycastFixtureHit> hits;
  if (!physics::pointsInRange({&origin, 1}) || !direction.IsValid()) return hits;
  const float len = direction.Normalize();
  // NaN fails the comparison and becomes 0, as does a negative distance; infinity is cut by the
  // min below.
  if (!(distance >= 0.0f)) distance = 0.0f;  // also NaN
  distance = std::min(distance, kMaxCastDistance);

  // Box2D's ray test reports no hit for a circle or polygon that holds the origin, so those are
  // found by a point query. Their normal faces back along the ray, or is zero without a direction.
  if (f.startInColliders) {
    for (b2Fixture* fx : overlapPoint(origin, f)) {
      RaycastFixtureHit h;
      h.fixture = fx;
      h.point = origin;
      h.normal = len > 0.0f ? -direction : b2Vec2(0.0f, 0.0f);
      hits.push_back(h);
    }
  }
  if (len <= 0.0f || distance <= 0.0f) return hits;

  // Hits before this index were found at the origin; they are neither replaced nor sorted later.
  const std::size_t inside = hits.size();
  struct Cb final : b2RayCastCallback {
    const QueryFilter& f;
    std::vector<RaycastFixtureHit>& hits;
    std::size_t inside;
    float length;
    Cb(const QueryFilter& f, std::vector<RaycastFixtureHit>& h, std::size_t in, float l)
        : f(f), hits(h), inside(in), length(l) {}
    float ReportFixture(b2Fixture* fx, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      // To Box2D, -1 means skip this fixture, and 1 means carry on with the full ray, so that
      // farther hits are found too.
      if (!f.accepts(fx)) return -1.0f;
      for (std::size_t i = 0; i < hits.size(); ++i) {
        if (hits[i].fixture != fx) continue;
        // A chain reports each child it crosses: keep the nearest. A shape met at the origin stays there.
        if (i >= inside && fraction < hits[i].fraction) hits[i] = {fx, p, n, fraction, fraction * length};
        return 1.0f;
      }
      hits.push_back({fx, p, n, fraction, fraction * length});
      return 1.0f;
    }
  } cb(f, hits, inside, distance);
  // Box2D asserts on a ray that rounds to no length.
  const b2Vec2 end = origin + distance * direction;
  if ((end - origin).LengthSquared() > 0.0f) world_.RayCast(&cb, origin, end);
  // Box2D reports fixtures in tree order, not by distance. Only the traced part is sorted, so
  // shapes at the origin stay in front.
  std::stable_sort(
      hits.begin() + static_cast<std::ptrdiff_t>(inside), hits.end(),
      [](const RaycastFixtureHit& a, const RaycastFixtureHit& b) { return a.fraction < b.fraction; });
  return hits;
}

RaycastFixtureHit PhysicsWorld::raycast(b2Vec2 origin, b2Vec2 direction, float distance,
                                        const QueryFilter& f) const {
  if (!physics::pointsInRange({&origin, 1}) || !direction.IsValid()) return {};
  const float len = direction.Normalize();
  if (!(distance >= 0.0f)) distance = 0.0f;
  distance = std::min(distance, kMaxCastDistance);
  RaycastFixtureHit best;
  if (f.startInColliders) {
    // One shape around the origin is enough, since nothing can be nearer; with several, the broad
    // phase's order picks which.
    auto in = overlapPoint(origin, f, true);
    if (!in.empty()) {
      best.fixture = in.front();
      best.point = origin;
      best.normal = len > 0.0f ? -direction : b2Vec2(0.0f, 0.0f);
      return best;
    }
  }
  if (len <= 0.0f || distance <= 0.0f) return best;
  struct Cb final : b2RayCastCallback {
    const QueryFilter& f;
    RaycastFixtureHit& best;
    float length;
    Cb(const QueryFilter& f, RaycastFixtureHit& b, float l) : f(f), best(b), length(l) {}
    float ReportFixture(b2Fixture* fx, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      if (!f.accepts(fx)) return -1.0f;
      if (best.fixture == nullptr || fraction < best.fraction) best = {fx, p, n, fraction, fraction * length};
      // Returning the fraction shortens the ray to this hit, so Box2D can skip whatever lies
      // beyond it. A hit at 0.4 leaves only the first 40 percent to search.
      return fraction;
    }
  } cb(f, best, distance);
  const b2Vec2 end = origin + distance * direction;
  if ((end - origin).LengthSquared() > 0.0f) world_.RayCast(&cb, origin, end);
  return best;
}

std::vector<b2Fixture*> PhysicsWorld::overlapPoint(b2Vec2 point, const QueryFilter& f, bool firstOnly) const {
  std::vector<b2Fixture*> out;
  if (!physics::pointsInRange({&point, 1})) return out;
  b2AABB box;
  // The tiny box only selects candidates; TestPoint decides. Edges and chains have no inside and
  // fail that test, so a point query never finds them.
  box.lowerBound = point - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = point + b2Vec2(b2_epsilon, b2_epsilon);
  queryProxies(world_, box, [&](b2Fixture* fx, int32) {
    if (!f.accepts(fx)) return true;
    if (!fx->GetShape()->TestPoint(fx->GetBody()->GetTransform(), point)) return true;
    addOnce(out, fx);
    return !firstOnly;
  });
  return out;
}

std::vector<b2Fixture*> PhysicsWorld::overlapShape(const b2Shape& shape, const b2Transform& xf,
                                                   const QueryFilter& f, bool firstOnly) const {
  std::vector<b2Fixture*> out;
  if (!physics::pointsInRange({&xf.p, 1}) || !std::isfinite(xf.q.s) || !std::isfinite(xf.q.c)) return out;
  b2AABB box;
  // Child 0 alone stands for the query shape, which suits circles and polygons; of a chain only
  // the first edge would be tested.
  shape.ComputeAABB(&box, xf, 0);
  if (!box.IsValid()) return out;
  queryProxies(world_, box, [&](b2Fixture* fx, int32 child) {
    if (!f.accepts(fx)) return true;
    // A chain already found through another edge is passed over before the costlier overlap test.
    if (std::find(out.begin(), out.end(), fx) != out.end()) return true;
    if (!b2TestOverlap(&shape, 0, fx->GetShape(), child, xf, fx->GetBody()->GetTransform())) return true;
    out.push_back(fx);
    return !firstOnly;
  });
  return out;
}

std::vector<b2Fixture*> PhysicsWorld::overlapCircle(b2Vec2 centre, float radius, const QueryFilter& f,
                                                    bool firstOnly) const {
  // A zero, negative or NaN radius turns the query into a point test.
  if (!(radius > 0.0f)) return overlapPoint(centre, f, firstOnly);
  radius = std::min(radius, physics::kMaxCoordinate);
  b2CircleShape c;
  c.m_radius = radius;
  b2Transform xf;
  xf.Set(centre, 0.0f);
  return overlapShape(c, xf, f, firstOnly);
}

std::vector<b2Fixture*> PhysicsWorld::overlapBox(b2Vec2 centre, b2Vec2 size, float angle,
                                                 const QueryFilter& f, bool firstOnly) const {
  // One side that is not positive is enough for a point test, because a box without area is no
  // valid polygon.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) return overlapPoint(centre, f, firstOnly);
  size.Set(std::min(size.x, physics::kMaxCoordinate), std::min(size.y, physics::kMaxCoordinate));
  b2PolygonShape p;
  // SetAsBox takes half sizes, so a size of (2, 4) passes 1 and 2. The angle below is in radians.
  p.SetAsBox(0.5f * size.x, 0.5f * size.y);
  b2Transform xf;
  xf.Set(centre, angle);
  return overlapShape(p, xf, f, firstOnly);
}

}  // namespace engine
