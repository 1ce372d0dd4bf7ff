/*
 * Creates copies of templates when an event fires, with number, place, parent, scale and rotation
 * taken from the component's fields. The spawners all go through spawnCopy, which sets a world
 * position and clears the rotation; the caller then applies parent, scale and rotation, in that
 * order, where it uses them. The two SpawnEvent classes share SpawnEventData::invoke and differ in
 * the parent and positions they give it, while the others do their own spawning. The treatment of
 * a count's upper bound differs between components. RandomSpawnOnlyOnce carries its place in a
 * shuffled sequence from one event to the next.
 */
#include "Assets/Code/LevelEvents/SpawnEvents.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "Assets/Vendor/WrenLib/Data/Rng.hpp"
#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ICollectionExts.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::modules::code_events::Events {

namespace {

using engine::Vector3;

constexpr std::array<engine::EnumEntry, 2> kForceModes{{{"Force", 0}, {"Impulse", 1}}};

void warn(const engine::Component& c, const char* what) {
  engine::Log::warning(std::string(what) + " on " + c.sceneObject().name() + ", nothing spawned", &c);
}

// A point drawn in [-e, e] on each axis.
Vector3 randomOffset(Vector3 e) {
  auto& r = engine::Random::global();
  return {r.range(-e.x, e.x), r.range(-e.y, e.y), r.range(-e.z, e.z)};
}

// The integer range leaves out its upper end, so a list of 3 yields index 0, 1 or 2. The result
// points into the list and is valid only while the list is unchanged; an empty list gives null.
const SpawnTemplate* pickRandom(const SpawnTemplates& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(
      engine::Random::global().range(0, static_cast<std::int32_t>(list.size())))];
}

// An unset transform means the spawner's own position.
Vector3 positionOf(const engine::Handle<engine::Transform>& t, const engine::Component& self) {
  return t ? t->position() : self.transform().position();
}

void setUniformScale(engine::SceneObject& o, float s) {
  o.transform().setLocalScale({s, s, s});
}

// The URange as data: {"_from": 1, "_to": 3}.
struct URangeFields {
  com::quillbeam::WrenLib::Data::URange& r;
  void fields(engine::FieldVisitor& v) {
    // The bounds go through local copies and the range is rebuilt afterwards, so the same code
    // serves a visitor that reads the values and one that replaces them.
    std::uint32_t from = r.from(), to = r.to();
    v.field("_from", from);
    v.field("_to", to);
    r = com::quillbeam::WrenLib::Data::URange(from, to);
  }
};

}  // namespace

// The reference may hold a Template or a SceneObject. An empty reference or another type matches
// neither cast and gives null, so callers must check the result before they use it.
engine::SceneObject* spawnCopy(const SpawnTemplate& tmpl, engine::Scene& scene, Vector3 position) {
  engine::Object* o = tmpl.get();
  engine::SceneObject* copy = nullptr;
  if (auto* t = dynamic_cast<engine::Template*>(o)) {
    copy = t->instantiate(scene);
  } else if (auto* so = dynamic_cast<engine::SceneObject*>(o)) {
    copy = engine::instantiate(*so);
  }
  if (copy == nullptr) return nullptr;
  copy->transform().setPosition(position);
  // The template's own rotation is dropped. Callers that want a rotation set it on the returned
  // copy.
  copy->transform().setRotation(engine::Quaternion::identity());
  return copy;
}

// --- SpawnEventData ---------------------------------------------------------------------------------------

std::vector<engine::SceneObject*> SpawnEventData::invoke(engine::Scene& scene, engine::Transform* parent,
                                                         const std::function<Vector3()>& target) const {
  std::vector<engine::SceneObject*> out;
  if (toSpawn.empty()) return out;
  // Both bounds included: the engine's integer range excludes its upper end.
  const auto lo = static_cast<std::int64_t>(countToSpawnRange.from());
  // The bounds are held in 64 bits so that hi - lo + 1 cannot overflow, even for 0 to 4294967295.
  const auto hi = static_cast<std::int64_t>(countToSpawnRange.to());
  std::int64_t count = lo;
  if (hi > lo) {
    // For 1 to 3 the span is 3, the draw gives 0, 1 or 2, and the count is 1, 2 or 3. The cap
    // keeps the span within the 32-bit argument of range(). When the upper bound is not above the
    // lower one, the count is the lower bound.
    const auto span = std::min<std::int64_t>(hi - lo + 1, INT32_MAX);
    count = lo + engine::Random::global().range(0, static_cast<std::int32_t>(span));
  }
  for (std::int64_t i = 0; i < count; ++i) {
    // target() is called once per copy, so a target that draws random points gives each copy its
    // own. The random offset is added on top.
    Vector3 pos = target();
    if (maxRandomOffset.isSome()) pos = pos + randomOffset(maxRandomOffset.unsafeGetValue());
    // The template is drawn anew for each copy, so one call can mix templates; RandomSpawn draws
    // once for the whole batch. The list was found non-empty above, so the pointer is not null
    // here.
    auto* copy = spawnCopy(*pickRandom(toSpawn), scene, pos);
    // A failed copy is skipped and not retried, so the result can hold fewer objects than the
    // count.
    if (copy == nullptr) continue;
    // Parenting comes first because customScale is a local scale: set afterwards, it is the final
    // value relative to the parent.
    if (parent != nullptr) copy->transform().setParent(parent, true);
    if (customScale.isSome()) copy->transform().setLocalScale(customScale.unsafeGetValue());
    if (inheritRotation.isSome()) copy->transform().setRotation(inheritRotation.unsafeGetValue()->rotation());
    out.push_back(copy);
  }
  return out;
}

void SpawnEventData::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  URangeFields range{countToSpawnRange};
  v.field("countToSpawnRange", range);
  v.field("customScale", customScale);
  v.field("maxRandomOffset", maxRandomOffset);
  v.field("inheritRotation", inheritRotation);
}

// --- SpawnEvent -------------------------------------------------------------------------------------------

void SpawnEvent::onEvent() {
  if (!targetPosition) {
    warn(*this, "SpawnEvent without a target position");
    return;
  }
  // This only warns; invoke() itself returns at once for an empty list.
  if (spawnData.toSpawn.empty()) warn(*this, "SpawnEvent without templates");
  // The position is read once, so the whole batch starts from the same point even if the target
  // moves while copies are made.
  const Vector3 at = targetPosition->position();
  auto parent = parentOpt.value();
  spawnData.invoke(sceneObject().scene(), parent.isSome() ? parent.get().get() : nullptr,
                   [at] { return at; });
}

void SpawnEvent::fields(engine::FieldVisitor& v) {
  v.field("spawnData", spawnData);
  v.field("targetPosition", targetPosition);
  v.field("parentOpt", parentOpt);
}

// --- SpawnLegacy ------------------------------------------------------------------------------------------

void SpawnLegacy::onEvent() {
  if (!toSpawn) {
    warn(*this, "SpawnLegacy without a template");
    return;
  }
  // The draw is a float and the loop runs while i is below it, which rounds up: 2.3 gives i = 0,
  // 1, 2 and so three copies. Bounds of 1 and 3 therefore give 2 or 3 copies, and 1 only when the
  // draw is exactly 1.
  const float r = engine::Random::global().range(static_cast<float>(countToSpawnFrom),
                                                 static_cast<float>(countToSpawnTo));
  for (std::uint32_t i = 0; r > static_cast<float>(i); ++i) {
    // The position is read again for each copy, and inArea then shifts each one separately.
    Vector3 pos = positionOf(position, *this);
    if (inArea.isSome()) pos = pos + randomOffset(inArea.unsafeGetValue());
    auto* copy = spawnCopy(toSpawn, sceneObject().scene(), pos);
    if (copy == nullptr) continue;
    if (inObject) copy->transform().setParent(&transform(), true);
    if (scaleSpawnedObject) setUniformScale(*copy, scaleTo);
    // The rotation is the spawner's own, even when `position` names another transform.
    if (inheritRotation) copy->transform().setRotation(transform().rotation());
  }
}

// Raises the upper bound to the lower one, so 5 and 2 become 5 and 5.
void SpawnLegacy::onValidate() {
  if (countToSpawnTo < countToSpawnFrom) countToSpawnTo = countToSpawnFrom;
}

void SpawnLegacy::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  v.field("countToSpawnFrom", countToSpawnFrom);
  v.field("countToSpawnTo", countToSpawnTo);
  v.field("scaleSpawnedObject", scaleSpawnedObject);
  v.field("scaleTo", scaleTo);
  v.field("inheritRotation", inheritRotation);
  v.field("inObject", inObject);
  v.field("inArea", inArea);
  v.field("position", position);
}

// --- RandomSpawn ------------------------------------------------------------------------------------------

void RandomSpawn::onEvent() {
  // One template is drawn and used for the whole batch.
  const auto* tmpl = pickRandom(toSpawn);
  if (tmpl == nullptr) return;
  // The upper bound is excluded here: 1 and 3 give one or two copies.
  const std::int32_t count = engine::Random::global().range(counToSpawnFrom, counToSpawnTo);
  const Vector3 at = positionOf(position, *this);
  for (std::int32_t i = 0; i < count; ++i) {
    auto* copy = spawnCopy(*tmpl, sceneObject().scene(), at);
    if (copy == nullptr) continue;
    if (inObject) copy->transform().setParent(&transform(), true);
    if (scaleSpawnedObject) setUniformScale(*copy, scaleTo);
  }
}

void RandomSpawn::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  v.field("counToSpawnFrom", counToSpawnFrom);
  v.field("counToSpawnTo", counToSpawnTo);
  v.field("scaleSpawnedObject", scaleSpawnedObject);
  v.field("scaleTo", scaleTo);
  v.field("inObject", inObject);
  v.field("position", position);
}

// --- RandomSpawnOnlyOnce ----------------------------------------------------------------------------------

void RandomSpawnOnlyOnce::SpawnInfo::fields(engine::FieldVisitor& v) {
  v.field("inObject", inObject);
  v.field("scaleObject", scaleObject);
  v.field("scale", scale);
  v.field("position", position);
}

void RandomSpawnOnlyOnce::onEvent() {
  // An empty pool would give an endless walk of empty passes.
  if (objectPool.empty()) {
    warn(*this, "RandomSpawnOnlyOnce with an empty pool");
    return;
  }
  // The sequence is made at the first event and then kept, so later events go on from where the
  // last one stopped. With two entries in spawnTimes, the first event takes elements 1 and 2 and
  // the second takes 3 and 4.
  if (!sequence_) {
    sequence_ = com::quillbeam::WrenLib::Extensions::ICollectionExts::shuffleRepeatedly(
        objectPool, com::quillbeam::WrenLib::Data::RngSeeder::global()->nextRng());
    randomized_ = sequence_->begin();
  }
  for (const auto& entry : spawnTimes) {
    // The element is copied before the iterator advances, so the copy does not depend on what the
    // advance does to the current element.
    const SpawnTemplate tmpl = *randomized_;
    ++randomized_;
    // The sequence has already advanced, so an entry without a position still uses up one element
    // of the pool.
    if (!entry.position) {
      warn(*this, "RandomSpawnOnlyOnce entry without a position");
      continue;
    }
    auto* copy = spawnCopy(tmpl, sceneObject().scene(), entry.position->position());
    if (copy == nullptr) continue;
    if (entry.inObject) copy->transform().setParent(&transform(), true);
    if (entry.scaleObject) setUniformScale(*copy, entry.scale);
  }
}

void RandomSpawnOnlyOnce::fields(engine::FieldVisitor& v) {
  v.field("objectPool", objectPool);
  v.field("spawnTimes", spawnTimes);
}

// --- RandomSpawnSpecific ----------------------------------------------------------------------------------

void RandomSpawnSpecific::SpecifiedObject::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  v.field("counToSpawnFrom", counToSpawnFrom);
  v.field("counToSpawnTo", counToSpawnTo);
  v.field("inObject", inObject);
  v.field("position", position);
}

// Draws in two steps, first an entry and then a template within it. The number of templates does
// not change an entry's chance: beside an entry with one template, each of three templates in
// another entry comes up one time in six.
void RandomSpawnSpecific::onEvent() {
  if (objects.empty()) return;
  auto& rnd = engine::Random::global();
  const auto& chosen =
      objects[static_cast<std::size_t>(rnd.range(0, static_cast<std::int32_t>(objects.size())))];
  const auto* tmpl = pickRandom(chosen.toSpawn);
  // An entry without templates spawns nothing; no other entry is tried in its place.
  if (tmpl == nullptr) return;
  const std::int32_t count = rnd.range(chosen.counToSpawnFrom, chosen.counToSpawnTo);
  const Vector3 at = positionOf(chosen.position, *this);
  for (std::int32_t i = 0; i < count; ++i) {
    auto* copy = spawnCopy(*tmpl, sceneObject().scene(), at);
    if (copy != nullptr && chosen.inObject) copy->transform().setParent(&transform(), true);
  }
}

void RandomSpawnSpecific::fields(engine::FieldVisitor& v) {
  v.field("objects", objects);
}

// --- SpawnBodyWithForce -----------------------------------------------------------------------------------

void SpawnBodyWithForce::onEvent() {
  if (!go || !position) {
    warn(*this, "SpawnBodyWithForce without a template or a position");
    return;
  }
  const float magnitude = engine::Random::global().range(forceFrom, forceTo);
  // Converts degrees to radians for cos and sin. A z angle of 90 with magnitude 5 gives a force of
  // about (0, 5).
  const float a = position->eulerAngles().z * 0.017453292f;
  auto* copy = spawnCopy(go, sceneObject().scene(), position->position());
  if (copy == nullptr) return;
  // This turns only the copy. The direction of the force comes from the position's angle whether
  // or not the flag is set.
  if (inheritRotation) copy->transform().setRotation(position->rotation());
  auto* body = copy->getComponent<engine::Rigidbody2D>();
  if (body == nullptr) {
    // The copy stays in the scene without a push.
    engine::Log::warning("SpawnBodyWithForce: the copy of " + copy->name() + " has no 2D body", this);
    return;
  }
  body->addForce({std::cos(a) * magnitude, std::sin(a) * magnitude}, forceMode);
}

void SpawnBodyWithForce::fields(engine::FieldVisitor& v) {
  v.field("go", go);
  v.field("position", position);
  v.field("forceMode", forceMode, kForceModes);
  v.field("forceFrom", forceFrom);
  v.field("forceTo", forceTo);
  v.field("inheritRotation", inheritRotation);
}

// --- SpawnInheriteSprite ----------------------------------------------------------------------------------

void SpawnInheriteSprite::awake() {
  // The renderer is looked up once, on the spawner's own object. If there is none, _sr stays empty
  // and copies keep their own sprites.
  if (auto* sr = getComponent<engine::SpriteRenderer>()) _sr = engine::Handle<engine::SpriteRenderer>(*sr);
}

void SpawnInheriteSprite::onEvent() {
  if (!toSpawn) {
    warn(*this, "SpawnInheriteSprite without a template");
    return;
  }
  auto* copy = spawnCopy(toSpawn, sceneObject().scene(), positionOf(position, *this));
  if (copy == nullptr) return;
  if (inObject) copy->transform().setParent(&transform(), true);
  if (!_sr) return;
  // Copies take the sprite the spawner shows at the time of the event. Disabled renderers in the
  // copy keep theirs.
  for (auto* r : copy->getComponentsInChildren<engine::SpriteRenderer>(false))
    if (r->enabled()) r->setSprite(_sr->sprite());
}

void SpawnInheriteSprite::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  v.field("inObject", inObject);
  v.field("position", position);
}

}  // namespace Assets::modules::code_events::Events

namespace Assets::modules::code_events::EventsSceneObject {

using engine::Vector3;

void SpawnEvent::onEvent(engine::SceneObject& obj) {
  engine::Transform* parentT = nullptr;
  // There are three cases: an unset option means no parent, a set option with an empty value means
  // the colliding object, and a set value means that transform.
  if (parent._isSome) {
    auto p = parent._value.value();
    parentT = p.isSome() ? p.get().get() : &obj.transform();
  }
  std::function<Vector3()> target;
  // With the flag off, or with no 2D collider on the object, the position falls back to
  // targetPosition and then to this component's own place.
  auto* col = spawnOnCollidingObject ? obj.getComponent<engine::Collider2D>() : nullptr;
  if (col != nullptr) {
    // Bounds and depth are captured by value once, and each copy draws its own point in that box.
    // The box encloses the collider, so for a round one a point near a corner lies outside the
    // shape.
    const engine::Rect b = col->bounds();
    const float z = col->transform().position().z;
    target = [b, z] {
      auto& r = engine::Random::global();
      const float x = r.range(b.xMin(), b.xMax());
      const float y = r.range(b.yMin(), b.yMax());
      return Vector3{x, y, z};
    };
  } else {
    const Vector3 at = targetPosition ? targetPosition->position() : transform().position();
    target = [at] { return at; };
  }
  spawnData.invoke(sceneObject().scene(), parentT, target);
}

void SpawnEvent::fields(engine::FieldVisitor& v) {
  v.field("spawnData", spawnData);
  v.field("parent", parent);
  v.field("spawnOnCollidingObject", spawnOnCollidingObject);
  v.field("targetPosition", targetPosition);
}

void SpawnLegacy::onEvent(engine::SceneObject& obj) {
  if (!toSpawn) {
    engine::Log::warning("SpawnLegacy without a template on " + sceneObject().name() + ", nothing spawned",
                         this);
    return;
  }
  auto& rnd = engine::Random::global();
  // As in RandomSpawn, the upper bound is excluded, so equal bounds such as 2 and 2 are no way to
  // ask for a range of counts.
  const std::int32_t count = rnd.range(counToSpawnFrom, counToSpawnTo);
  auto* col = inCollidingObject ? obj.getComponent<engine::Collider2D>() : nullptr;
  for (std::int32_t i = 0; i < count; ++i) {
    Vector3 pos;
    if (col != nullptr) {
      // The bounds are read for each copy, so they follow a collider that moves or changes during
      // the loop, unlike the captured box in SpawnEvent.
      const engine::Rect b = col->bounds();
      const float x = rnd.range(b.xMin(), b.xMax());
      const float y = rnd.range(b.yMin(), b.yMax());
      pos = {x, y, col->transform().position().z};
    } else {
      pos = position ? position->position() : transform().position();
    }
    auto* copy = Events::spawnCopy(toSpawn, sceneObject().scene(), pos);
    if (copy == nullptr) continue;
    if (inObject) copy->transform().setParent(&transform(), true);
    // Runs after the inObject step, so with both flags set the colliding object ends up as the
    // parent.
    if (parentCollidingObject) copy->transform().setParent(&obj.transform(), true);
    // Scale and rotation come after parenting, so the local scale is relative to the final parent.
    if (scaleSpawnedObject) copy->transform().setLocalScale({scaleTo, scaleTo, scaleTo});
    if (inheritRotation) copy->transform().setRotation(transform().rotation());
  }
}

void SpawnLegacy::fields(engine::FieldVisitor& v) {
  v.field("toSpawn", toSpawn);
  v.field("counToSpawnFrom", counToSpawnFrom);
  v.field("counToSpawnTo", counToSpawnTo);
  v.field("scaleTo", scaleTo);
  v.field("scaleSpawnedObject", scaleSpawnedObject);
  v.field("inheritRotation", inheritRotation);
  v.field("inObject", inObject);
  v.field("inCollidingObject", inCollidingObject);
  v.field("parentCollidingObject", parentCollidingObject);
  v.field("position", position);
}

}  // namespace Assets::modules::code_events::EventsSceneObject
