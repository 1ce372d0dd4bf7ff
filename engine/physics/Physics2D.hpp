#pragma once
// The global face of 2D physics: gravity, the query settings, queries and collision filtering of the
// current engine's physics module (PhysicsScene2D::current()). Layer masks have one bit per layer.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RaycastHit2D.hpp"

namespace engine {

class Collider2D;

// Registers the physics component types by name (idempotent); the physics module does it when made.
void registerPhysics2DTypes();

class Physics2D {
 public:
  static constexpr std::uint32_t AllLayers = kAllLayers;
  static constexpr std::uint32_t DefaultRaycastLayers = kDefaultRaycastLayers;
  static constexpr int IgnoreRaycastLayer = kIgnoreRaycastLayer;
  static constexpr float infinity = std::numeric_limits<float>::infinity();

  static Vector2 gravity();
  static void setGravity(Vector2 g);

  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool on);
  static bool queriesStartInColliders();
  static void setQueriesStartInColliders(bool on);

  static RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance = infinity,
                              std::uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> raycastAll(Vector2 origin, Vector2 direction, float distance = infinity,
                                              std::uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D linecast(Vector2 start, Vector2 end, std::uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> linecastAll(Vector2 start, Vector2 end,
                                               std::uint32_t layerMask = DefaultRaycastLayers);
  static Handle<Collider2D> overlapPoint(Vector2 point, std::uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Handle<Collider2D>> overlapPointAll(Vector2 point,
                                                         std::uint32_t layerMask = DefaultRaycastLayers);
  static Handle<Collider2D> overlapCircle(Vector2 centre, float radius,
                                          std::uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Handle<Collider2D>> overlapCircleAll(Vector2 centre, float radius,
                                                          std::uint32_t layerMask = DefaultRaycastLayers);
  // `size` is the full width and height; `angle` in degrees.
  static Handle<Collider2D> overlapBox(Vector2 centre, Vector2 size, float angle,
                                       std::uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Handle<Collider2D>> overlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                       std::uint32_t layerMask = DefaultRaycastLayers);

  static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool getIgnoreLayerCollision(int layer1, int layer2);
  static void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  static bool getIgnoreCollision(const Collider2D& a, const Collider2D& b);
  // As of the last step.
  static bool isTouching(const Collider2D& a, const Collider2D& b);
  static bool isTouchingLayers(const Collider2D& c, std::uint32_t layerMask = AllLayers);
};

}  // namespace engine
