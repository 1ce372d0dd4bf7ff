#pragma once
// The 2D physics of one engine, as an engine module: the Box2D world, the bodies, colliders and joints of
// the scenes, the fixed step and the contact notices.
//
// Each physics step (EngineModule::onFixedStep, after the fixedUpdate hooks): transforms moved by other code
// move their bodies, pending joints are made, kinematic moves and frozen axes are prepared, Box2D steps,
// then bodies write their poses back to their transforms and overloaded joints break. afterFixedStep then
// delivers the step's contact notices (enter, stay, exit; collisions and triggers) in a fixed order.
// Contacts that end outside a step, because a collider or body went away, send their exit notices at once.
//
// Sections: finding the module, stepping, queries, contacts and filtering, internals.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RaycastHit2D.hpp"

namespace engine {

class Collider2D;
class Engine;
class Joint2D;
class Rigidbody2D;

class PhysicsScene2D : public EngineModule {
 public:
  // Gravity of a new world, metres per second squared.
  static constexpr float kDefaultGravityY = -9.81f;

  PhysicsScene2D();
  ~PhysicsScene2D() override;

  // --- finding the module ------------------------------------------------------------------------------
  // The engine's physics module, added on first use.
  static PhysicsScene2D& of(Engine& engine);
  // That of Engine::current(); throws std::logic_error when there is no engine.
  static PhysicsScene2D& current();

  // --- stepping ----------------------------------------------------------------------------------------
  void onAttach() override;
  void onFixedStep(float dt) override;
  void afterFixedStep() override;
  void onRender() override;
  void onShutdown() override;
  // One whole step (the two hooks above) for tools that drive physics without the frame loop.
  void simulate(float dt);

  Vector2 gravity() const;
  void setGravity(Vector2 g);

  PhysicsWorld& world() { return world_; }
  const PhysicsWorld& world() const { return world_; }

  // --- queries (layer masks: one bit per layer) ----------------------------------------------------------
  // Whether queries report triggers, and whether a cast starting inside a collider reports it (at distance
  // 0). Both on by default.
  bool queriesHitTriggers() const { return world_.queriesHitTriggers; }
  void setQueriesHitTriggers(bool on) { world_.queriesHitTriggers = on; }
  bool queriesStartInColliders() const { return world_.queriesStartInColliders; }
  void setQueriesStartInColliders(bool on) { world_.queriesStartInColliders = on; }

  // A negative or infinite distance casts as far as the world goes.
  RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) const;
  std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction, float distance,
                                       std::uint32_t layerMask) const;
  RaycastHit2D linecast(Vector2 start, Vector2 end, std::uint32_t layerMask) const;
  std::vector<RaycastHit2D> linecastAll(Vector2 start, Vector2 end, std::uint32_t layerMask) const;
  Handle<Collider2D> overlapPoint(Vector2 point, std::uint32_t layerMask) const;
  std::vector<Handle<Collider2D>> overlapPointAll(Vector2 point, std::uint32_t layerMask) const;
  Handle<Collider2D> overlapCircle(Vector2 centre, float radius, std::uint32_t layerMask) const;
  std::vector<Handle<Collider2D>> overlapCircleAll(Vector2 centre, float radius,
                                                   std::uint32_t layerMask) const;
  // `size` is the full width and height; `angle` in degrees.
  Handle<Collider2D> overlapBox(Vector2 centre, Vector2 size, float angle, std::uint32_t layerMask) const;
  std::vector<Handle<Collider2D>> overlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                std::uint32_t layerMask) const;

  // --- contacts and filtering ----------------------------------------------------------------------------
  void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
  bool getIgnoreLayerCollision(int layer1, int layer2) const;
  // Pairs of colliders that never touch, whatever their layers; a touching pair ends at the next step.
  void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool getIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

  // --- internals, for the physics components -------------------------------------------------------------
  void addBody(Rigidbody2D& rb);
  void removeBody(Rigidbody2D& rb);
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void addJoint(Joint2D& j);
  void removeJoint(Joint2D& j);
  // A static body at the origin, the other end of joints connected to the world.
  b2Body* groundBody();
  // Delivers the exit notices of contacts that ended outside a step.
  void deliverImmediate();
  // Every collider with a shape id, for the lifetime of the collider.
  void registerShape(Collider2D& c);
  void unregisterShape(std::uint32_t id);

 private:
  void preStep(float dt);
  void postStep(float dt);
  void deliver(const ContactNotice& n, bool checkAlive, bool immediate);
  Collider2D* colliderOf(const PhysicsShape* s, std::uint32_t id, bool checkAlive) const;
  RaycastHit2D toHit(const RaycastFixtureHit& h) const;
  Handle<Collider2D> toHandle(const b2Fixture* f) const;
  void onJointGoodbye(b2Joint* j);
  // Swap-removes an element of a body or collider list, keeping the moved element's slot index right.
  template <class T>
  static void removeAt(std::vector<T*>& list, std::size_t index);

  PhysicsWorld world_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::unordered_map<std::uint32_t, Handle<Collider2D>> shapes_;
  // Removals of colliders since notices were collected: when non-zero, notices check their colliders.
  std::uint64_t removals_ = 0;
  float lastDt_ = 0.02f;
  bool delivering_ = false;
};

}  // namespace engine
