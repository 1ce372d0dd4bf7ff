/*
 * Implements small scene components that act at fixed points of their life. Some do their work
 * once, in `awake`, `start`, `onEnable` or `onDestroy`; others repeat it each frame or physics
 * step, and a few wait for a call such as `DoToggleEvent` or `ChangeShader`. Those that need a
 * component of their own object look it up first, keep it in a handle and do nothing while that
 * handle is empty. The `fields` methods expose the settings, and `registerPropBehavioursTypes`
 * makes the types known by name.
 */
#include "Assets/MiniScripts/Util/PropBehaviours.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace Assets::MiniScripts::Util {

namespace Ev = Assets::modules::code_events::Events;

void ChangePosition::MoveToPosition(const engine::Transform& target) {
  if (objectToMove) objectToMove->setPosition(target.position());
}

void ChangePosition::fields(engine::FieldVisitor& v) {
  v.field("objectToMove", objectToMove);
}

// The flag flips before the events run, so an event that reads `toggled` or calls this again meets
// the new state. Starting from false, the first call runs `first` and leaves true, the second runs
// `second` and leaves false. `Toggle` flips the same flag without running events, which changes
// the list that comes next.
void ToggleEvent::DoToggleEvent() {
  const bool wasOn = toggled;
  toggled = !toggled;
  Ev::CodeEventExts::invoke(wasOn ? second : first);
}

void ToggleEvent::fields(engine::FieldVisitor& v) {
  v.field("first", first);
  v.field("second", second);
  v.field("toggled", toggled);
}

void RigidBody2DLimitVelocity::start() {
  rb_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
}

void RigidBody2DLimitVelocity::fixedUpdate() {
  if (!rb_) return;
  const engine::Vector2 vel = rb_->velocity();
  // Only the upper side is bounded: with a limit of (5, 5), a velocity of (8, -9) becomes (5, -9).
  rb_->setVelocity({std::min(vel.x, velocityLimit.x), std::min(vel.y, velocityLimit.y)});
}

void RigidBody2DLimitVelocity::fields(engine::FieldVisitor& v) {
  v.field("velocityLimit", velocityLimit);
}

namespace {

std::span<const engine::EnumEntry> forceModeEntries() {
  // Static storage is needed because the returned span only points at the entries; a plain local
  // array would be gone once the function returns.
  static constexpr std::array<engine::EnumEntry, 2> kEntries{{{"Force", 0}, {"Impulse", 1}}};
  return kEntries;
}

// The sign of the limit picks the direction that is capped. With limit -5, -8 becomes -5 and 3
// stays 3; with limit 5, 8 becomes 5 and -8 stays. A limit of 0 counts as an upper one and stops
// movement in the positive direction.
float capAxis(float value, float limit) {
  return limit < 0 ? std::max(value, limit) : std::min(value, limit);
}

}  // namespace

void RigidBody2DMove::start() {
  rb_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
}

void RigidBody2DMove::fixedUpdate() {
  if (!rb_) return;
  rb_->addForce(move, mode);
  // Without the flag the velocity is left as the body has it, and `velocity` is not used.
  if (!limitVelocity) return;
  const engine::Vector2 vel = rb_->velocity();
  rb_->setVelocity({capAxis(vel.x, velocity.x), capAxis(vel.y, velocity.y)});
}

void RigidBody2DMove::fields(engine::FieldVisitor& v) {
  v.field("mode", mode, forceModeEntries());
  v.field("move", move);
  v.field("limitVelocity", limitVelocity);
  v.field("velocity", velocity);
}

// The velocity is set once per enabling, not held, so later forces and contacts can change it.
// Empty entries in the list are skipped.
void Rigidbody2DChangeVelocity::onEnable() {
  for (auto& b : bodies) {
    if (b) b->setVelocity(velocity);
  }
}

void Rigidbody2DChangeVelocity::fields(engine::FieldVisitor& v) {
  v.field("bodies", bodies);
  v.field("velocity", velocity);
}

void IgnoreCollision::Colliders::fields(engine::FieldVisitor& v) {
  v.field("collider1", collider1);
  v.field("collider2", collider2);
  v.field("ignore", ignore);
}

void IgnoreCollision::onEnable() {
  for (auto& c : colliders) {
    // A pair with `ignore` false is passed on too, which turns its collisions back on. Both
    // colliders must be set, since they are dereferenced here. Disabling the component does not
    // undo the setting.
    if (c.collider1 && c.collider2) engine::Physics2D::ignoreCollision(*c.collider1, *c.collider2, c.ignore);
  }
}

void IgnoreCollision::fields(engine::FieldVisitor& v) {
  v.field("colliders", colliders);
}

// Each axis gets its own draw between the two bounds, so the spin axis varies as well as the rate.
// `speed` is overwritten here, and a value put in it beforehand is lost.
void RandomRotateAnimation::start() {
  auto& r = engine::Random::global();
  speed.x = r.range(startRotation.x, endRotation.x);
  speed.y = r.range(startRotation.y, endRotation.y);
  speed.z = r.range(startRotation.z, endRotation.z);
}

void RandomRotateAnimation::update() {
  const float dt = engine().time().deltaTime();
  // Scaling by the frame time keeps the spin independent of the frame rate: 90 degrees per second
  // over a 0.02 s frame gives a step of 1.8 degrees.
  const engine::Quaternion step = engine::Quaternion::euler({speed.x * dt, speed.y * dt, speed.z * dt});
  engine::Transform& t = transform();
  // The order of the product chooses the axes. With the step on the right it turns about the
  // object's own axes, with the step on the left about the world's; swapping them would swap the
  // two modes.
  if (space == Space::Self) {
    t.setLocalRotation(t.localRotation() * step);
  } else {
    t.setRotation(step * t.rotation());
  }
}

namespace {

std::span<const engine::EnumEntry> spaceEntries() {
  static constexpr std::array<engine::EnumEntry, 2> kEntries{{{"World", 0}, {"Self", 1}}};
  return kEntries;
}

}  // namespace

void RandomRotateAnimation::fields(engine::FieldVisitor& v) {
  v.field("startRotation", startRotation);
  v.field("endRotation", endRotation);
  v.field("space", space, spaceEntries());
}

void StageEventOnDestroy::onDestroy() {
  Ev::CodeEventExts::invoke(codeEvents);
  if (stageEvent.present()) stageEvent.invoke();
}

void StageEventOnDestroy::fields(engine::FieldVisitor& v) {
  v.field("codeEvents", codeEvents);
  v.field("stageEvent", stageEvent);
}

// Each component pairs itself with the others found at the moment it is enabled, so a pair is
// handled by the one that finds its partner. `coll` and `ID` must be set by then, as later changes
// are not picked up until the next enabling.
void IgnoreCollisionsByID::onEnable() {
  if (!coll) return;
  for (auto* other : engine().scenes().findComponentsOfType<IgnoreCollisionsByID>()) {
    // A collider never collides with itself, so the pair with this component is left alone.
    if (other == this || other->ID != ID || !other->coll) continue;
    engine::Physics2D::ignoreCollision(*other->coll, *coll, true);
  }
}

void IgnoreCollisionsByID::fields(engine::FieldVisitor& v) {
  v.field("ID", ID);
  v.field("coll", coll);
}

void RandomSpriteMultiple::SpritePack::fields(engine::FieldVisitor& v) {
  v.field("spriteRenderer", spriteRenderer);
  engine::assetListField(v, "spriteToAssign", spriteToAssign);
}

void RandomSpriteMultiple::start() {
  if (spritePacks.empty()) return;
  // The first pack sets the range of the draw. If it has 4 sprites and index 3 comes up, a pack
  // with 3 sprites is skipped below; sprites beyond the first pack's count are not drawn.
  const auto count = static_cast<std::int32_t>(spritePacks.front().spriteToAssign.size());
  if (count == 0) return;
  const std::size_t index = static_cast<std::size_t>(engine::Random::global().range(0, count));
  for (auto& pack : spritePacks) {
    // Packs shorter than the first keep their sprite rather than read past their end.
    if (!pack.spriteRenderer || index >= pack.spriteToAssign.size() || !pack.spriteToAssign[index]) continue;
    pack.spriteRenderer->setSprite(pack.spriteToAssign[index]);
  }
}

void RandomSpriteMultiple::fields(engine::FieldVisitor& v) {
  v.field("spritePacks", spritePacks);
}

void SwapPlacesTerraPath::SwapCordinates() {
  auto* path = getComponent<engine::TerrainPath>();
  if (!path) return;
  // The points are reversed in a copy and handed back through `setPoints`, so the path receives
  // the new order as one change. A second call restores the first order.
  std::vector<engine::Vector2> pts = path->points();
  std::reverse(pts.begin(), pts.end());
  path->setPoints(std::move(pts));
}

void ParalaxGOSpawner::awake() {
  if (!pathToSpawnOn || objectPool.empty()) return;
  // The path's points are read relative to the spawner, not to the path's own object.
  const engine::Vector3 origin = transform().position();
  std::vector<engine::Vector2> pts;
  for (const auto& p : pathToSpawnOn->points()) pts.push_back({p.x + origin.x, p.y + origin.y});
  auto& rnd = engine::Random::global();
  // Writing the test as i + 1 < size keeps it right for an empty path, where size - 1 would wrap
  // round to a huge unsigned number. Each stretch starts again at its own first point, so spacing
  // left over from the one before is dropped.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    engine::Vector2 cur = pts[i];
    const engine::Vector2 b = pts[i + 1];
    while (true) {
      // On a stretch 10 long, a draw of 4 places a copy at 4 and leaves 6; a following draw of 7
      // ends the stretch. No copy is placed on the stretch's start point itself.
      const float d = rnd.range(distanceMin, distanceMax);
      const float left = engine::Vector2::distance(cur, b);
      // A non-positive step would never reach the end of the stretch.
      if (d >= left || !(d > 0)) break;
      const engine::Vector2 dir = b - cur;
      // Dividing by left makes dir a unit vector, so cur advances by exactly d. The break above
      // ensures left is greater than zero here.
      cur = {cur.x + dir.x / left * d, cur.y + dir.y / left * d};
      spawnAt(cur);
    }
  }
}

float ParalaxGOSpawner::calculateZOffset(float scale) const {
  const float range = spawnScaleTo - spawnScaleFrom;
  if (range == 0) return 0;
  // Maps the scale range linearly onto 0 to 0.02. With scales from 1 to 3, a copy of scale 2 gets
  // (2 - 1) * 0.02 / 2 = 0.01.
  return (scale - spawnScaleFrom) * 0.02f / range;
}

void ParalaxGOSpawner::spawnAt(engine::Vector2 p) {
  auto& rnd = engine::Random::global();
  const auto index = rnd.range(0, static_cast<std::int32_t>(objectPool.size()));
  const engine::Vector3 rot{rnd.range(randomRotationFrom.x, randomRotationTo.x),
                            rnd.range(randomRotationFrom.y, randomRotationTo.y),
                            rnd.range(randomRotationFrom.z, randomRotationTo.z)};
  const float s = rnd.range(spawnScaleFrom, spawnScaleTo);
  const float extra = rnd.range(0.0f, randomZoffsetTo);
  const auto& tmpl = objectPool[static_cast<std::size_t>(index)];
  // An empty pool entry leaves a gap at this spot; no other entry is tried.
  if (!tmpl) return;
  engine::SceneObject* copy = tmpl->instantiate(transform());
  if (!copy) return;
  engine::Transform& t = copy->transform();
  // The scale has to be drawn before this, since it decides part of the depth. The random extra
  // comes on top, so with a wide `randomZoffsetTo` it outweighs the scale's share of at most 0.02.
  const float z = transform().position().z + calculateZOffset(s) + extra;
  t.setPosition({p.x, p.y, z});
  t.setEulerAngles(rot);
  t.setLocalScale({s, s, s});
}

void ParalaxGOSpawner::fields(engine::FieldVisitor& v) {
  v.field("pathToSpawnOn", pathToSpawnOn);
  v.field("objectPool", objectPool);
  v.field("randomRotationFrom", randomRotationFrom);
  v.field("randomRotationTo", randomRotationTo);
  v.field("spawnScaleFrom", spawnScaleFrom);
  v.field("spawnScaleTo", spawnScaleTo);
  v.field("distanceMin", distanceMin);
  v.field("distanceMax", distanceMax);
  v.field("randomZoffsetTo", randomZoffsetTo);
}

// The tint is written once, so changing `color` afterwards has no effect on the skeleton.
void RigColor::start() {
  if (!skeletonAnimation) return;
  if (auto* sk = skeletonAnimation->skeleton()) sk->color = color;
}

void RigColor::fields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  v.field("color", color);
}

void ChangeMaterialShader::start() {
  renderer_ = engine::Handle<engine::Renderer>(getComponent<engine::Renderer>());
}

// The renderer is looked up in `start`, so a call before that finds an empty handle and changes
// nothing.
void ChangeMaterialShader::ChangeShader() {
  if (renderer_ && shader) renderer_->material()->setShader(shader);
}

void ChangeMaterialShader::fields(engine::FieldVisitor& v) {
  engine::assetField(v, "shader", shader);
}

void TerraTerrainColorFromSprite::awake() {
  terrain_ = engine::Handle<engine::Terrain2D>(getComponent<engine::Terrain2D>());
  // The colour must be saved here, before `onEnable` applies the sprite's colour; otherwise
  // `RestoreColor` would bring back the tint instead of the terrain's own colour.
  if (terrain_) startColor = terrain_->vertexColor();
}

void TerraTerrainColorFromSprite::fromSprite() {
  if (colorFromSprite) ChangeColor(colorFromSprite->color);
}

void TerraTerrainColorFromSprite::update() {
  if (update_ == UpdateType::Update) fromSprite();
}

void TerraTerrainColorFromSprite::fixedUpdate() {
  if (update_ == UpdateType::FixedUpdate) fromSprite();
}

void TerraTerrainColorFromSprite::ChangeColor(engine::Color c) {
  if (!terrain_) return;
  terrain_->setVertexColor(c);
  // The rebuild runs on each call, even when the colour is the same, so the two repeating modes
  // rebuild the terrain every frame or physics step.
  terrain_->rebuild(true);
}

namespace {

std::span<const engine::EnumEntry> updateTypeEntries() {
  static constexpr std::array<engine::EnumEntry, 3> kEntries{
      {{"None", 0}, {"FixedUpdate", 1}, {"Update", 2}}};
  return kEntries;
}

}  // namespace

void TerraTerrainColorFromSprite::fields(engine::FieldVisitor& v) {
  // The stored name is "update", while the member carries an underscore because `update` is
  // already a method.
  v.field("update", update_, updateTypeEntries());
  v.field("colorFromSprite", colorFromSprite);
}

void registerPropBehavioursTypes() {
  // The initialiser of a static local runs once, so repeated calls do not register the types
  // again.
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<ChangePosition>("ChangePosition");
    registerComponentType<ToggleEvent>("ToggleEvent");
    registerComponentType<RigidBody2DLimitVelocity>("RigidBody2DLimitVelocity");
    registerComponentType<RigidBody2DMove>("RigidBody2DMove");
    registerComponentType<Rigidbody2DChangeVelocity>("Rigidbody2DChangeVelocity");
    registerComponentType<IgnoreCollision>("IgnoreCollision");
    registerComponentType<RandomRotateAnimation>("RandomRotateAnimation");
    registerComponentType<StageEventOnDestroy>("StageEventOnDestroy");
    registerComponentType<IgnoreCollisionsByID>("IgnoreCollisionsByID");
    registerComponentType<RandomSpriteMultiple>("RandomSpriteMultiple");
    registerComponentType<SwapPlacesTerraPath>("SwapPlacesTerraPath");
    registerComponentType<ParalaxGOSpawner>("ParalaxGOSpawner");
    registerComponentType<RigColor>("RigColor");
    registerComponentType<TerraTerrainColorFromSprite>("TerraTerrainColorFromSprite");
    registerComponentType<ChangeMaterialShader>("ChangeMaterialShader");
    registerComponentType<StageEventOnTriggerExitLayer>("StageEventOnTriggerExitLayer");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts::Util
