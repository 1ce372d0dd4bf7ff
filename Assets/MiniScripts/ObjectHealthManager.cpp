/*
 * Applies damage and healing through one method, AddHealth, which refuses calls that come too
 * soon, changes the hit points, then runs threshold events, hit or death events and the bar update
 * in that order. DealDamageObjectHealthManager feeds it from a touch by negating its damage. The
 * other components stand alone: they cache what they need in awake or act directly in their
 * callback, and the random ones draw from the one global generator.
 */
#include "Assets/MiniScripts/ObjectHealthManager.hpp"

#include <array>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::MiniScripts {

using modules::code_events::Events::CodeEventExts::invoke;

namespace {
// The numbers must agree with the LogType enumerators, since each name is paired with its value
// here by hand.
constexpr std::array<engine::EnumEntry, 3> kLogTypes{{{"Messege", 0}, {"Warning", 1}, {"Error", 2}}};
}

// The invoked flag isn't visited, as it is state of the running game and not a setting.
void ObjectHealthManager::AtHealth::fields(engine::FieldVisitor& v) {
  v.field("evt", evt);
  v.field("atHealth", atHealth);
  v.field("onlyOnce", onlyOnce);
}

// True means the call must be refused. With a delay of 0.5 and the last accepted call at 3.0, a
// call at 3.4 is refused and one at 3.5 passes.
bool ObjectHealthManager::hitTimer() const {
  return engine().time().time() < savedTime + delayBetweenHits;
}

// A negative amount is damage, a positive one healing. Both are subject to the delay and both
// restart it, so a heal can also hold back the next hit.
void ObjectHealthManager::AddHealth(std::int32_t h) {
  if (hitTimer()) return;
  savedTime = engine().time().time();
  // Added as unsigned because signed overflow is undefined; a sum past the largest value wraps
  // around instead.
  curHp = static_cast<std::int32_t>(static_cast<std::uint32_t>(curHp) + static_cast<std::uint32_t>(h));
  for (auto& e : atHealthEvents) {
    // Fires at or below the threshold, not just on crossing it: with atHealth 3, a drop from 5 to
    // 2 fires, and without onlyOnce so does every later accepted call that leaves curHp at 3 or
    // less.
    if ((e.onlyOnce && e.invoked) || e.atHealth < curHp) continue;
    // Set before the call, so an event that leads back into AddHealth finds a onlyOnce entry
    // already spent.
    e.invoked = true;
    invoke(e.evt);
  }
  // A hit that kills runs onDeath and not onHit: damage of 1 takes 2 points to 1 and counts as a
  // hit, but takes 1 point to 0 and counts as a death.
  if (h < 0 && curHp >= 1) invoke(onHit);
  if (curHp <= 0) invoke(onDeath);
  // The bar is optional. Its x scale becomes the share of points left, 0.75 for 3 of 4, while y
  // and z keep their values.
  if (auto* bar = healthBar.get()) {
    // A manager without hit points shows an empty bar instead of dividing by zero.
    const float x = maxHp != 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.0f;
    auto s = bar->localScale();
    bar->setLocalScale({x, s.y, s.z});
  }
}

void ObjectHealthManager::fields(engine::FieldVisitor& v) {
  v.field("maxHp", maxHp);
  v.field("delayBetweenHits", delayBetweenHits);
  v.field("healthBar", healthBar);
  v.field("onHit", onHit);
  v.field("onDeath", onDeath);
  v.field("atHealthEvents", atHealthEvents);
}

namespace CodeEventsSceneObject {

void DealDamageObjectHealthManager::onEvent(engine::SceneObject& obj) {
  // The toucher's own manager each time (unless one is set in the editor), so that a second object
  // touching is the one damaged.
  ObjectHealthManager* target = ohm.get();
  if (target == nullptr) target = obj.getComponent<ObjectHealthManager>();
  // Negated because AddHealth takes damage as a negative amount. An object without a manager is
  // ignored.
  if (target != nullptr) target->AddHealth(-damageToDeal);
}

void DealDamageObjectHealthManager::fields(engine::FieldVisitor& v) {
  v.field("damageToDeal", damageToDeal);
  v.field("ohm", ohm);
}

void TurnOffCollidingObjectCollider::onEvent(engine::SceneObject& obj) {
  if (auto* c = obj.getComponent<engine::Collider2D>()) c->setEnabled(false);
}

void LogCollidingObjectName::onEvent(engine::SceneObject& obj) {
  switch (logType) {
    case LogType::Warning:
      engine::Log::warning(obj.name(), this);
      break;
    case LogType::Error:
      engine::Log::error(obj.name(), this);
      break;
    // Takes Messege and also any number outside the enumeration, so the name is logged in every
    // case.
    default:
      engine::Log::info(obj.name(), this);
      break;
  }
}

void LogCollidingObjectName::fields(engine::FieldVisitor& v) {
  v.field("logType", logType, kLogTypes);
}

}  // namespace CodeEventsSceneObject

// The object stays active with a chance of randomProbability: at 0.3, draws above 0.3 switch it
// off. It is never switched on here; when something else enables it again, a new draw follows,
// unless onlyOnce is set, in which case it stays on.
void RandomToggle::onEnable() {
  if (onlyOnce && randomizedOnce) return;
  randomizedOnce = true;
  if (engine::Random::global().range(0.0f, 1.0f) > randomProbability) sceneObject().setActive(false);
}

void RandomToggle::fields(engine::FieldVisitor& v) {
  v.field("randomProbability", randomProbability);
  v.field("onlyOnce", onlyOnce);
}

namespace TransformSetters {
void SetLocalPositionOnAwake::mutate() {
  target->setLocalPosition(value);
}
void SetPositionOnAwake::mutate() {
  target->setPosition(value);
}
// Sets the angles relative to the parent, so a rotated parent still turns the target further.
void SetRotationOnAwake::mutate() {
  target->setLocalEulerAngles(value);
}
void SetScaleOnAwake::mutate() {
  target->setLocalScale(value);
}
}  // namespace TransformSetters

// Looked up once and kept; ClampAlpha does nothing while the handle is empty, as it is before
// awake or without a sprite renderer.
void ClampSpriteA::awake() {
  _sr = engine::Handle<engine::SpriteRenderer>(getComponent<engine::SpriteRenderer>());
}

void ClampSpriteA::ClampAlpha() {
  auto* sr = _sr.get();
  if (sr == nullptr) return;
  sr->color.a = sr->color.a <= 0.5f ? 0.0f : 1.0f;
}

void RandomForceOnEnable::awake() {
  rBody_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>());
}

// Pushes again on each enabling, and needs the body that awake has cached. The x and y parts are
// drawn separately, so directions spread over a rectangle; braces fix the order of the draws as x,
// y, then torque.
void RandomForceOnEnable::onEnable() {
  auto* b = rBody_.get();
  if (b == nullptr) return;
  auto& r = engine::Random::global();
  b->addForce({r.range(movementFrom.x, movementTo.x), r.range(movementFrom.y, movementTo.y)},
              engine::ForceMode2D::Impulse);
  const float torque = r.range(torqueFrom, torqueTo);
  if (torque != 0) b->addTorque(torque, engine::ForceMode2D::Impulse);
}

void RandomForceOnEnable::fields(engine::FieldVisitor& v) {
  v.field("movementFrom", movementFrom);
  v.field("movementTo", movementTo);
  v.field("torqueFrom", torqueFrom);
  v.field("torqueTo", torqueTo);
}

void registerMiniScriptsTypes() {
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<ObjectHealthManager>("ObjectHealthManager");
    registerComponentType<CodeEventsSceneObject::DealDamageObjectHealthManager>(
        "DealDamageObjectHealthManager");
    registerComponentType<CodeEventsSceneObject::DestroyCollidingObject>("DestroyCollidingObject");
    registerComponentType<CodeEventsSceneObject::TurnOffCollidingObjectCollider>(
        "TurnOffCollidingObjectCollider");
    registerComponentType<CodeEventsSceneObject::LogCollidingObjectName>("LogCollidingObjectName");
    registerComponentType<RandomToggle>("RandomToggle");
    registerComponentType<TransformSetters::SetLocalPositionOnAwake>("SetLocalPositionOnAwake");
    registerComponentType<TransformSetters::SetPositionOnAwake>("SetPositionOnAwake");
    registerComponentType<TransformSetters::SetRotationOnAwake>("SetRotationOnAwake");
    registerComponentType<TransformSetters::SetScaleOnAwake>("SetScaleOnAwake");
    registerComponentType<ClampSpriteA>("ClampSpriteA");
    registerComponentType<RandomForceOnEnable>("RandomForceOnEnable");
    // Registers the editorMethods table under the same name as the component above, so a rename
    // has to change both.
    engine::registerEditorMethods<ClampSpriteA>("ClampSpriteA");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::MiniScripts
