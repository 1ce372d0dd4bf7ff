/*
 * Runs the ends of level props from engine callbacks. The collision handlers filter by layer and
 * schedule the end after `delay`; the callback reaches the prop through a handle, so one that is
 * gone by then is left alone. DestroyOnCollision then ends in a fixed order: particles, destroy
 * request, radial push, wreck. The other components hide a burst barrel, pass layers on to broken
 * pieces and keep an object across scene loads.
 */
#include "Assets/Code/LevelEffects/Destruction.hpp"

#include <cmath>
#include <numbers>

#include "Assets/Code/LevelEffects/SpawnCopy.hpp"
#include "Assets/Code/Particles/PooledParticles.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/RaycastHit2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::LevelEffects {

namespace W = com::quillbeam::WrenLib;

namespace {
bool inMask(std::int32_t mask, int layer) {
  // Shifting an unsigned 1 keeps bit 31 well defined, and `& 31` keeps the shift below the width
  // of the type. Layer 8 tests bit value 256. A mask of -1 converts to all ones and matches every
  // layer; 0 matches none.
  return (static_cast<std::uint32_t>(mask) & (std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u))) != 0;
}
}  // namespace

// --- DestroyOnCollision
// -------------------------------------------------------------------------------------

void DestroyOnCollision::transferMaterial(engine::SceneObject* from, engine::SceneObject* to) {
  if (from == nullptr || to == nullptr) return;
  auto* a = from->getComponent<engine::SpriteRenderer>();
  auto* b = to->getComponent<engine::SpriteRenderer>();
  if (a == nullptr || b == nullptr) return;
  b->setSharedMaterial(a->sharedMaterial());
}

void DestroyOnCollision::onCollisionEnter2D(const engine::Collision2D& collision) {
  // Contact notices reach disabled components too.
  if (!enabled() || exploded) return;
  if (!inMask(mask, collision.collider().sceneObject().layer())) return;
  // Set before the wait, so contacts made during the delay don't schedule a second detonation.
  exploded = true;
  engine::Handle<DestroyOnCollision> self(*this);
  W::Concurrent::ASync::WithDelayFixedUpdate(sceneObject(), delay, [self] {
    if (auto* s = self.get()) s->detonate();
  });
}

void DestroyOnCollision::detonate() {
  const engine::Vector3 position = transform().position();
  const engine::Quaternion rotation = transform().rotation();
  if (auto* p = particlesPrefab.get()) p->emit(position, rotation);
  // Removed at the end of the frame: the push and the wreck below still see this object.
  sceneObject().destroy();
  explode();
  if (const engine::Template* wreck = instantiatePrefabOnDestoy.get()) {
    engine::SceneObject* copy = spawnCopy(engine(), *wreck, position, rotation);
    if (copy != nullptr && !doNotTransferMaterial) transferMaterial(&sceneObject(), copy);
  }
}

void DestroyOnCollision::explode() {
  // A strength below this, the default 0 included, means no push, and no rays are cast.
  if (explosionStrength < 0.0001f) return;
  const engine::Vector3 p = transform().position();
  const engine::Vector2 origin{p.x, p.y};
  for (int i = 0; i < EXPLOSION_RAYS; ++i) {
    // Ray i points at i * 24 degrees: ray 0 along +x, ray 14 at 336 degrees, so no direction is
    // cast twice.
    const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / EXPLOSION_RAYS;
    const engine::Vector2 dir{std::cos(a), std::sin(a)};
    const engine::RaycastHit2D hit =
        engine::Physics2D::raycast(origin, dir, explosionDistance, static_cast<std::uint32_t>(explodeMask));
    if (!hit) continue;
    engine::Rigidbody2D* body = hit.rigidbody();
    if (body == nullptr || body->bodyType() != engine::RigidbodyType2D::Dynamic) continue;
    // The push falls off linearly with distance, and each ray carries a fifteenth of the strength.
    // With strength 30 and distance 4, a hit at 1 m gives 30 * 0.75 / 15 = 1.5 N*s and a hit at 4
    // m gives 0. A body met by several rays gets an impulse from each, at each hit point, so it
    // can also start to spin.
    const float f =
        explosionStrength * ((explosionDistance - hit.distance) / explosionDistance) / EXPLOSION_RAYS;
    // With explosionDistance 0 the quotient above is NaN or minus infinity; both fail this
    // comparison, so no force is added.
    if (f > 0.000001f) body->addForceAtPosition(dir * f, hit.point, engine::ForceMode2D::Impulse);
  }
}

void DestroyOnCollision::fields(engine::FieldVisitor& v) {
  v.field("delay", delay);
  v.field("particlesPrefab", particlesPrefab);
  v.field("instantiatePrefabOnDestoy", instantiatePrefabOnDestoy);
  v.field("doNotTransferMaterial", doNotTransferMaterial);
  v.field("mask", mask);
  v.field("explodeMask", explodeMask);
  v.field("explosionStrength", explosionStrength);
  v.field("explosionDistance", explosionDistance);
}

// --- DestroyOnCollisionWithGround
// ---------------------------------------------------------------------------

void DestroyOnCollisionWithGround::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.collider().sceneObject().layer() != stage_setting_handles::Layers::Terrain.index) return;
  // No once-guard: each contact schedules the same end; those due after the first are dropped with the
  // object.
  engine::Handle<DestroyOnCollisionWithGround> self(*this);
  W::Concurrent::ASync::WithDelayFixedUpdate(sceneObject(), delay, [self] {
    auto* s = self.get();
    // A destroyed object lives on until the end of the frame, so a second callback due before then
    // still finds it; the pending check prevents another smoke puff.
    if (s == nullptr || s->sceneObject().pendingDestroy()) return;
    WaterSplash::smoke(s->transform().position());
    s->sceneObject().destroy();
  });
}

// --- ExplosiveBarrel
// ----------------------------------------------------------------------------------------

void ExplosiveBarrel::onEnable() {
  if (auto* p = particles.get()) p->play(true);
  // The handle is copied, so the callback hides the renderer that was set at enabling, even if the
  // field changes during the delay.
  engine::Handle<engine::Renderer> r = renderer;
  W::Concurrent::ASync::WithDelay(
      HIDE_DELAY,
      [r] {
        if (auto* live = r.get()) live->setEnabled(false);
      },
      W::Concurrent::ASync::Host(engine::Handle<engine::Component>(*this)));
}

void ExplosiveBarrel::fields(engine::FieldVisitor& v) {
  v.field("renderer", renderer);
  v.field("particles", particles);
}

// --- ShatterSetLayer
// ----------------------------------------------------------------------------------------

void ShatterSetLayer::endSplit(const BreakableSprite::Pieces& pieces) {
  for (engine::SceneObject* piece : pieces) {
    // child(0) needs a child, so null pieces and pieces without children are skipped.
    if (piece == nullptr || piece->transform().childCount() == 0) continue;
    piece->transform().child(0).sceneObject().setLayer(piece->layer());
  }
}

void ShatterSetLayer::onEnable() {
  auto* s = getComponent<BreakableSprite>();
  if (s == nullptr) return;
  // Kept together with the token so that onDisable() can remove this listener from the same
  // sprite. Without a BreakableSprite both stay empty.
  sprite_ = engine::Handle<BreakableSprite>(*s);
  engine::Handle<ShatterSetLayer> self(*this);
  token_ = s->addEndSplitListener([self](const BreakableSprite::Pieces& pieces) {
    if (auto* live = self.get()) live->endSplit(pieces);
  });
}

void ShatterSetLayer::onDisable() {
  // The sprite may be gone before this component is disabled. Clearing both fields afterwards
  // leaves a repeated call with nothing to remove.
  if (auto* s = sprite_.get()) s->removeEndSplitListener(token_);
  sprite_ = {};
  token_ = 0;
}

// --- DontDestroy, ReenableOnChange
// --------------------------------------------------------------------------

void DontDestroy::awake() {
  sceneObject().surviveSceneLoads();
}

void ReenableOnChange::destroySafe(engine::SceneObject* object) {
  if (object == nullptr || !object->alive()) return;
  // With no current engine the object counts as outside play and is destroyed at once.
  const engine::Engine* e = engine::Engine::current();
  // Outside play (building a scene) nothing waits for the end of a frame.
  if (e != nullptr && e->isPlaying())
    object->destroy();
  else
    object->destroyImmediate();
}

}  // namespace Assets::Code::LevelEffects
