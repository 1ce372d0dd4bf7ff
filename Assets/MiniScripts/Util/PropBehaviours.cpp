#include "Assets/MiniScripts/Util/PropBehaviours.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace Assets::MiniScripts::Util {

namespace Ev = Assets::modules::code_events::Events;

void ChangePosition::MoveToPosition(const engine::Transform& target) {
  if (objectToMove) objectToMove->setPosition(target.position());
}

void ChangePosition::fields(engine::FieldVisitor& v) { v.field("objectToMove", objectToMove); }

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

void RigidBody2DLimitVelocity::start() { rb_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }

void RigidBody2DLimitVelocity::fixedUpdate() {
  if (!rb_) return;
  const engine::Vector2 vel = rb_->velocity();
  rb_->setVelocity({std::min(vel.x, velocityLimit.x), std::min(vel.y, velocityLimit.y)});
}

void RigidBody2DLimitVelocity::fields(engine::FieldVisitor& v) { v.field("velocityLimit", velocityLimit); }

namespace {

std::span<const engine::EnumEntry> forceModeEntries() {
  static constexpr std::array<engine::EnumEntry, 2> kEntries{{{"Force", 0}, {"Impulse", 1}}};
  return kEntries;
}

float capAxis(float value, float limit) { return limit < 0 ? std::max(value, limit) : std::min(value, limit); }

}  // namespace

void RigidBody2DMove::start() { rb_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }

void RigidBody2DMove::fixedUpdate() {
  if (!rb_) return;
  rb_->addForce(move, mode);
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
    if (c.collider1 && c.collider2) engine::Physics2D::ignoreCollision(*c.collider1, *c.collider2, c.ignore);
  }
}

void IgnoreCollision::fields(engine::FieldVisitor& v) { v.field("colliders", colliders); }

void RandomRotateAnimation::start() {
  auto& r = engine::Random::global();
  speed.x = r.range(startRotation.x, endRotation.x);
  speed.y = r.range(startRotation.y, endRotation.y);
  speed.z = r.range(startRotation.z, endRotation.z);
}

void RandomRotateAnimation::update() {
  const float dt = engine().time().deltaTime();
  const engine::Quaternion step = engine::Quaternion::euler({speed.x * dt, speed.y * dt, speed.z * dt});
  engine::Transform& t = transform();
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
  const auto count = static_cast<std::int32_t>(spritePacks.front().spriteToAssign.size());
  if (count == 0) return;
  const std::size_t index = static_cast<std::size_t>(engine::Random::global().range(0, count));
  for (auto& pack : spritePacks) {
    // Packs shorter than the first keep their sprite rather than read past their end.
    if (!pack.spriteRenderer || index >= pack.spriteToAssign.size() || !pack.spriteToAssign[index]) continue;
    pack.spriteRenderer->setSprite(pack.spriteToAssign[index]);
  }
}

void RandomSpriteMultiple::fields(engine::FieldVisitor& v) { v.field("spritePacks", spritePacks); }

void SwapPlacesTerraPath::SwapCordinates() {
  auto* path = getComponent<engine::TerrainPath>();
  if (!path) return;
  std::vector<engine::Vector2> pts = path->points();
  std::reverse(pts.begin(), pts.end());
  path->setPoints(std::move(pts));
}

void registerPropBehavioursTypes() {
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
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts::Util
