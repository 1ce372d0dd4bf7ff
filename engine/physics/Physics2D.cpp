/*
 * Forwards static calls to the physics scene of the current engine, so that callers need no scene
 * of their own. The gravity, query and filter calls look the scene up afresh through
 * PhysicsScene2D::current(), which throws std::logic_error when there is no engine and adds the
 * module when the engine has none. The two touching tests go to the collider instead and need no
 * scene lookup. Type registration also lives here and is run by the scene's constructor, so a
 * first gravity call can trigger it.
 */
#include "engine/physics/Physics2D.hpp"

#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"

namespace engine {

void registerPhysics2DTypes() {
  // A function-local static is initialised once, so the lambda registers the types on the first
  // call and later calls do nothing, even when a second engine makes its own physics module.
  static const bool done = [] {
    registerComponentType<Rigidbody2D>("Rigidbody2D");
    registerComponentType<BoxCollider2D>("BoxCollider2D");
    registerComponentType<CircleCollider2D>("CircleCollider2D");
    registerComponentType<PolygonCollider2D>("PolygonCollider2D");
    registerComponentType<EdgeCollider2D>("EdgeCollider2D");
    registerComponentType<ChainCollider2D>("ChainCollider2D");
    registerComponentType<Collider>("Collider");
    registerComponentType<HingeJoint2D>("HingeJoint2D");
    registerComponentType<WheelJoint2D>("WheelJoint2D");
    registerComponentType<SliderJoint2D>("SliderJoint2D");
    registerComponentType<DistanceJoint2D>("DistanceJoint2D");
    // The material is a data asset, not a component, so it goes to the asset registry under the
    // name that asset files give as their type.
    DataAssetRegistry::instance().registerType<PhysicsMaterial2D>("PhysicsMaterial2D");
    return true;
  }();
  (void)done;
}

Vector2 Physics2D::gravity() {
  return PhysicsScene2D::current().gravity();
}
void Physics2D::setGravity(Vector2 g) {
  PhysicsScene2D::current().setGravity(g);
}

bool Physics2D::queriesHitTriggers() {
  return PhysicsScene2D::current().queriesHitTriggers();
}
void Physics2D::setQueriesHitTriggers(bool on) {
  PhysicsScene2D::current().setQueriesHitTriggers(on);
}
bool Physics2D::queriesStartInColliders() {
  return PhysicsScene2D::current().queriesStartInColliders();
}
void Physics2D::setQueriesStartInColliders(bool on) {
  PhysicsScene2D::current().setQueriesStartInColliders(on);
}

// The scene swaps a negative, NaN or infinite distance for a long finite one, so the default of
// infinity is valid here. A miss returns a default RaycastHit2D.
RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  return PhysicsScene2D::current().raycast(origin, direction, distance, layerMask);
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
  return PhysicsScene2D::current().raycastAll(origin, direction, distance, layerMask);
}

RaycastHit2D Physics2D::linecast(Vector2 start, Vector2 end, std::uint32_t layerMask) {
  return PhysicsScene2D::current().linecast(start, end, layerMask);
}

std::vector<RaycastHit2D> Physics2D::linecastAll(Vector2 start, Vector2 end, std::uint32_t layerMask) {
  return PhysicsScene2D::current().linecastAll(start, end, layerMask);
}

// Gives the first entry of what overlapPointAll would return, or an empty handle when nothing is
// there.
Handle<Collider2D> Physics2D::overlapPoint(Vector2 point, std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapPoint(point, layerMask);
}

std::vector<Handle<Collider2D>> Physics2D::overlapPointAll(Vector2 point, std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapPointAll(point, layerMask);
}

Handle<Collider2D> Physics2D::overlapCircle(Vector2 centre, float radius, std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapCircle(centre, radius, layerMask);
}

std::vector<Handle<Collider2D>> Physics2D::overlapCircleAll(Vector2 centre, float radius,
                                                            std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapCircleAll(centre, radius, layerMask);
}

Handle<Collider2D> Physics2D::overlapBox(Vector2 centre, Vector2 size, float angle, std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapBox(centre, size, angle, layerMask);
}

// A collider made of several fixtures appears once in the result, because the scene drops repeated
// handles.
std::vector<Handle<Collider2D>> Physics2D::overlapBoxAll(Vector2 centre, Vector2 size, float angle,
                                                         std::uint32_t layerMask) {
  return PhysicsScene2D::current().overlapBoxAll(centre, size, angle, layerMask);
}

// The flag is the opposite of what the matrix stores: ignore = true clears the pair's bits. Layers
// outside 0..31 change nothing.
void Physics2D::ignoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsScene2D::current().ignoreLayerCollision(layer1, layer2, ignore);
}

// Reports true for a layer outside 0..31, since such layers never collide, even though ignoring
// them stores nothing.
bool Physics2D::getIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsScene2D::current().getIgnoreLayerCollision(layer1, layer2);
}

// Works on colliders that have not been attached yet: the scene gives each a shape id first if it
// lacks one.
void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  PhysicsScene2D::current().ignoreCollision(a, b, ignore);
}

bool Physics2D::getIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  return PhysicsScene2D::current().getIgnoreCollision(a, b);
}

bool Physics2D::isTouching(const Collider2D& a, const Collider2D& b) {
  return a.isTouching(b);
}

bool Physics2D::isTouchingLayers(const Collider2D& c, std::uint32_t layerMask) {
  return c.isTouchingLayers(layerMask);
}

}  // namespace engine
