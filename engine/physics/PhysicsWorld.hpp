#pragma once
// The Box2D world of an engine and everything that works on raw Box2D objects: the layer matrix and
// contact filter, the contact tracker, the stepping, and the queries.
//
// Units are Box2D's: metres, kilograms, seconds, radians. The component layer (Rigidbody2D, the colliders,
// joints and Physics2D) converts to the interface's degrees. Queries here answer fixtures; the component
// layer maps them to colliders.
//
// Sections: settings, shapes and filtering, stepping, queries.

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/LayerCollisionMatrix.hpp"

namespace engine {

struct PhysicsShape;

// Layer masks: one bit per layer.
inline constexpr std::uint32_t kAllLayers = ~std::uint32_t{0};
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(std::uint32_t{1} << kIgnoreRaycastLayer);

// One fixture met by a ray. `fraction` runs along the cast from 0 at its origin to 1 at its end.
struct RaycastFixtureHit {
  b2Fixture* fixture = nullptr;
  b2Vec2 point{0.0f, 0.0f};
  b2Vec2 normal{0.0f, 0.0f};
  float fraction = 0.0f;
  float distance = 0.0f;
};

struct QueryFilter {
  std::uint32_t layerMask = kDefaultRaycastLayers;
  bool hitTriggers = true;
  // When set, a shape containing the start of a cast is met there, at distance 0.
  bool startInColliders = true;

  bool accepts(const b2Fixture* f) const;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(b2Vec2 gravity = b2Vec2(0.0f, -9.81f));
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- settings -------------------------------------------------------------------------------------
  b2World& box2d() { return world_; }
  const b2World& box2d() const { return world_; }

  b2Vec2 gravity() const { return world_.GetGravity(); }
  void setGravity(b2Vec2 g) { world_.SetGravity(g); }

  LayerCollisionMatrix& layers() { return layers_; }
  const LayerCollisionMatrix& layers() const { return layers_; }

  // Solver iterations per step.
  int velocityIterations = 8;
  int positionIterations = 3;
  // Defaults of the query settings (the Physics2D globals).
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  QueryFilter filter(std::uint32_t layerMask) const {
    return QueryFilter{layerMask, queriesHitTriggers, queriesStartInColliders};
  }

  // --- shapes and filtering -------------------------------------------------------------------------
  // A fresh shape id, never handed out twice by this world.
  std::uint32_t newShapeId() { return nextShapeId_++; }

  // Stops (or resumes) contacts between two shapes whatever their layers. The caller refilters their
  // fixtures (b2Fixture::Refilter) so that touching pairs end at the next step.
  void ignorePair(const PhysicsShape& a, const PhysicsShape& b, bool ignore);
  bool pairIgnored(const PhysicsShape& a, const PhysicsShape& b) const;
  // Drops every ignored pair that involves the shape (when it goes away for good).
  void forgetShape(const PhysicsShape& s);

  bool shouldCollide(const b2Fixture* a, const b2Fixture* b) const;

  // Called when Box2D destroys a joint because one of its bodies went away.
  std::function<void(b2Joint*)> onJointDestroyed;

  // --- stepping -------------------------------------------------------------------------------------
  // One Box2D step of `dt` seconds, then the contact notices of that step (see `notices`).
  void step(float dt);
  // The notices of the last step, in delivery order. Valid until the next step.
  const std::vector<ContactNotice>& notices() const { return notices_; }
  // Exit notices of contacts that ended outside a step since the last call.
  std::vector<ContactNotice> takeImmediateNotices() { return tracker_.takeImmediate(); }
  ContactTracker& tracker() { return tracker_; }
  bool stepping() const { return world_.IsLocked(); }

  // --- queries --------------------------------------------------------------------------------------
  // Every fixture along the segment from `origin` for `distance` metres in `direction` (normalised here),
  // nearest first; each fixture once, at its nearest point.
  std::vector<RaycastFixtureHit> raycastAll(b2Vec2 origin, b2Vec2 direction, float distance,
                                            const QueryFilter& f) const;
  // The nearest fixture along the cast, or a hit with a null fixture.
  RaycastFixtureHit raycast(b2Vec2 origin, b2Vec2 direction, float distance, const QueryFilter& f) const;

  // Fixtures containing the point (edges and chains contain nothing), each once.
  std::vector<b2Fixture*> overlapPoint(b2Vec2 point, const QueryFilter& f, bool firstOnly = false) const;
  std::vector<b2Fixture*> overlapCircle(b2Vec2 centre, float radius, const QueryFilter& f,
                                        bool firstOnly = false) const;
  // A box of `size` (full width and height) centred at `centre`, turned by `angle` radians.
  std::vector<b2Fixture*> overlapBox(b2Vec2 centre, b2Vec2 size, float angle, const QueryFilter& f,
                                     bool firstOnly = false) const;
  // Fixtures overlapping an arbitrary shape placed at `xf`.
  std::vector<b2Fixture*> overlapShape(const b2Shape& shape, const b2Transform& xf, const QueryFilter& f,
                                       bool firstOnly) const;

 private:
  class Filter final : public b2ContactFilter {
   public:
    explicit Filter(const PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.shouldCollide(a, b); }

   private:
    const PhysicsWorld& w_;
  };
  class Goodbye final : public b2DestructionListener {
   public:
    explicit Goodbye(PhysicsWorld& w) : w_(w) {}
    void SayGoodbye(b2Joint* j) override {
      if (w_.onJointDestroyed) w_.onJointDestroyed(j);
    }
    void SayGoodbye(b2Fixture*) override {}

   private:
    PhysicsWorld& w_;
  };

  static std::uint64_t pairKey(const PhysicsShape& a, const PhysicsShape& b);

  b2World world_;
  LayerCollisionMatrix layers_;
  std::unordered_set<std::uint64_t> ignored_;
  Filter filter_{*this};
  Goodbye goodbye_{*this};
  ContactTracker tracker_;
  std::vector<ContactNotice> notices_;
  std::uint32_t nextShapeId_ = 1;
};

}  // namespace engine
