/*
 * Small behaviours for themed scenery: fog changes, sprite and skeleton variety, spawning and
 * pushes on contact, and two separate health systems. A MonsterHealth keeps its own hit points in
 * an observable value, which the health bar polls and MonsterHealthOnHp subscribes to. The other
 * system has one health value for the whole program. Colliders change it through changeHealth(),
 * while Health and OnHealthEvent read it on the fixed step and raise their events from there.
 */
#include "Assets/Code/LevelEvents/ThemedProps.hpp"

#include <algorithm>
#include <array>

#include "Assets/Code/LevelEvents/SpawnEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/render/AssetField.hpp"

namespace Assets::Textures::Props::Prehistoric::miniScripts {

namespace {
using com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog;
constexpr std::array<engine::EnumEntry, 3> kFogModes{
    {{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}}};
constexpr std::array<engine::EnumEntry, 3> kFlipTypes{{{"None", 0}, {"FlipX", 1}, {"FlipY", 2}}};

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
}  // namespace

void EditFogColor::onTriggerEnter2D(engine::Collider2D&) {
  SetFogColor();
}

void EditFogColor::SetFogColor() {
  GlobalFog::instance().color = color;
}

void EditFogColor::SetGlobalFog() {
  auto& f = GlobalFog::instance();
  f.mode = fogMode;
  f.density = fogDensity;
  f.startDistance = startFog;
  f.endDistance = endFog;
}

// A running colour tween is stopped first, as two would write the same colour on every frame. The
// new one starts from the colour shown now, so an interrupted fade goes on without a jump.
void EditFogColor::ColorTween(float seconds) {
  if (colorTween_) stopRoutine(colorTween_);
  colorTween_ = startRoutine(colorRoutine(GlobalFog::instance().color, seconds));
}

engine::Steps EditFogColor::colorRoutine(engine::Color from, float seconds) {
  const double t0 = engine().time().timeAsDouble();
  for (;;) {
    // Zero or negative seconds give t = 1 at once, which skips the loop and avoids the division.
    const float t = seconds > 0 ? static_cast<float>((engine().time().timeAsDouble() - t0) / seconds) : 1.0f;
    if (t >= 1) break;
    // `from` stays fixed while the target is read from the field each frame, so a colour set
    // during the tween becomes its new goal.
    GlobalFog::instance().color = engine::Color::lerp(from, color, t);
    co_yield engine::NextFrame{};
  }
  // Frames seldom fall exactly on t = 1, so the exact target is written after the loop.
  GlobalFog::instance().color = color;
}

// Can run beside a colour tween, since the two have separate handles and write different fog
// values. The fog mode is not blended; SetGlobalFog() sets it.
void EditFogColor::FogModeTween(float seconds) {
  if (fogTween_) stopRoutine(fogTween_);
  const auto& f = GlobalFog::instance();
  fogTween_ = startRoutine(fogRoutine(f.startDistance, f.endDistance, f.density, seconds));
}

engine::Steps EditFogColor::fogRoutine(float start, float end, float density, float seconds) {
  const double t0 = engine().time().timeAsDouble();
  for (;;) {
    const float t = seconds > 0 ? static_cast<float>((engine().time().timeAsDouble() - t0) / seconds) : 1.0f;
    if (t >= 1) break;
    auto& f = GlobalFog::instance();
    // At t = 0.25, a start distance going from 10 to 30 stands at 15.
    f.startDistance = lerp(start, startFog, t);
    f.endDistance = lerp(end, endFog, t);
    f.density = lerp(density, fogDensity, t);
    co_yield engine::NextFrame{};
  }
  auto& f = GlobalFog::instance();
  f.startDistance = startFog;
  f.endDistance = endFog;
  f.density = fogDensity;
}

void EditFogColor::fields(engine::FieldVisitor& v) {
  v.field("duration", duration);
  v.field("color", color);
  v.field("fogMode", fogMode, kFogModes);
  v.field("fogDensity", fogDensity);
  v.field("startFog", startFog);
  v.field("endFog", endFog);
}

void EditFogColor::editorMethods(engine::EditorMethodTable<EditFogColor>& m) {
  m.method("SetFogColor", &EditFogColor::SetFogColor);
  m.method("SetGlobalFog", &EditFogColor::SetGlobalFog);
  m.method("ColorTween", &EditFogColor::ColorTween);
  m.method("ColorTweenWithDuration", &EditFogColor::ColorTweenWithDuration);
  m.method("FogModeTween", &EditFogColor::FogModeTween);
  m.method("setDuration", &EditFogColor::setDuration);
}

void ToggleAnimation::start() {
  // `percentage` is compared directly with the draw, so a larger value flips more of the props.
  if (engine::Random::global().value() > percentage) return;
  switch (randomFlipType) {
    case FlipType::FlipX:
      ToggleX();
      break;
    case FlipType::FlipY:
      ToggleY();
      break;
    case FlipType::None:
      break;
  }
}

// A half turn about the y axis mirrors the picture left to right without touching the scale.
// Multiplied on the right, it turns about the object's own axis, and a second call undoes the
// first.
void ToggleAnimation::ToggleX() {
  transform().setLocalRotation(transform().localRotation() * engine::Quaternion::euler(0, 180, 0));
}

// The same half turn about the x axis, which swaps top and bottom.
void ToggleAnimation::ToggleY() {
  transform().setLocalRotation(transform().localRotation() * engine::Quaternion::euler(180, 0, 0));
}

void ToggleAnimation::fields(engine::FieldVisitor& v) {
  v.field("randomFlipType", randomFlipType, kFlipTypes);
  v.field("percentage", percentage);
}

void ToggleAnimation::editorMethods(engine::EditorMethodTable<ToggleAnimation>& m) {
  m.method("ToggleX", &ToggleAnimation::ToggleX);
  m.method("ToggleY", &ToggleAnimation::ToggleY);
}

}  // namespace Assets::Textures::Props::Prehistoric::miniScripts

namespace Assets::Textures::Props::Zombie_Race::miniScripts {

namespace {
float now(const engine::Component& c) {
  return c.engine().time().time();
}
}  // namespace

// --- AnimateSprites ---------------------------------------------------------------------------------------

void AnimateSprites::awake() {
  if (auto* r = getComponent<engine::SpriteRenderer>()) sr_ = engine::Handle<engine::SpriteRenderer>(*r);
}

void AnimateSprites::update() {
  if (sprites.empty() || !sr_) return;
  const float t = now(*this);
  if (t - savedTime <= seconds) return;
  // The index is wrapped just before use, so it stays valid even if the list was shortened since
  // the last change. Three sprites go 0, 1, 2, 0.
  if (ind >= sprites.size()) ind = 0;
  sr_->setSprite(sprites[ind]);
  // The interval restarts from the present time, not from when the change was due, so a long frame
  // shows one new sprite and causes no burst afterwards.
  savedTime = t;
  ++ind;
}

void AnimateSprites::fields(engine::FieldVisitor& v) {
  engine::assetListField(v, "sprites", sprites);
  v.field("seconds", seconds);
}

// --- ChangeParticleStartColorOverTime ---------------------------------------------------------------------

void ChangeParticleStartColorOverTime::onEnable() {
  auto* ps = getComponent<engine::ParticleSystem>();
  if (ps == nullptr) return;
  ps_ = engine::Handle<engine::ParticleSystem>(*ps);
  // Length and start time are taken at each enabling, so an object that is enabled again starts
  // its fade from full alpha.
  time = ps->main.duration;
  savedTime = now(*this);
}

void ChangeParticleStartColorOverTime::update() {
  if (!ps_ || time <= 0) return;
  // With a duration of 4 seconds, alpha is 0.75 one second after enabling. The guard above keeps a
  // zero duration out of the division.
  ps_->main.startColor.a = 1 - (now(*this) - savedTime) / time;
}

// --- DestroyCollidingObjects ------------------------------------------------------------------------------

void DestroyCollidingObjects::onCollisionEnter2D(const engine::Collision2D& collision) {
  auto& other = collision.sceneObject();
  // An object may touch several colliders before it is removed, so one already on its way out is
  // not destroyed a second time.
  if (inMask(layerMask, other.layer()) && !other.pendingDestroy()) other.destroy();
}

// --- OnTriggerTagSpawn ------------------------------------------------------------------------------------

void OnTriggerTagSpawn::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || objectToSpawn.empty() || (triggered && onlyOnce)) return;
  if (other.sceneObject().tag() != tagMask) return;
  // Set only after the tag matched, so objects with other tags do not use up the single shot of
  // `onlyOnce`.
  triggered = true;
  for (const auto& t : objectToSpawn) {
    auto* copy =
        Assets::modules::code_events::Events::spawnCopy(t, sceneObject().scene(), transform().position());
    if (copy == nullptr) continue;
    if (onCollidingObject) copy->transform().setParent(&other.transform(), true);
    if (RandomXInCol) {
      // Each copy draws its own x across the width of the collider that entered, while y and z
      // stay at this object's position. This comes after the re-parenting and works in world
      // coordinates, so the parent does not shift the result.
      const engine::Rect b = other.bounds();
      auto p = copy->transform().position();
      p.x = engine::Random::global().range(b.xMin(), b.xMax());
      copy->transform().setPosition(p);
    }
  }
}

void OnTriggerTagSpawn::fields(engine::FieldVisitor& v) {
  v.field("onlyOnce", onlyOnce);
  v.field("onCollidingObject", onCollidingObject);
  v.field("RandomXInCol", RandomXInCol);
  v.field("tagMask", tagMask);
  v.field("objectToSpawn", objectToSpawn);
}

// --- RandomForceOnCollision -------------------------------------------------------------------------------

void RandomForceOnCollision::awake() {
  if (auto* rb = getComponent<engine::Rigidbody2D>()) rb_ = engine::Handle<engine::Rigidbody2D>(*rb);
}

void RandomForceOnCollision::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!rb_ || !inMask(layerMask, collision.sceneObject().layer())) return;
  auto& r = engine::Random::global();
  const float fx = r.range(movementFrom.x, movementTo.x);
  const float fy = r.range(movementFrom.y, movementTo.y);
  engine::Vector2 force{fx, fy};
  if (inheritVelocity)
    if (auto* other = collision.collider().attachedRigidbody()) {
      const auto v = other->velocity();
      // A drawn x of 1, another body moving at 4 and a multiplier of 0.5 give 1 + 4 * 0.5 = 3. A
      // collider without a body leaves the drawn force as it is.
      force = {force.x + v.x * velocityMultiplierX, force.y + v.y * velocityMultiplierY};
    }
  const float torque = r.range(torqueFrom, torqueTo);
  rb_->addForce(force, engine::ForceMode2D::Impulse);
  if (torque != 0) rb_->addTorque(torque, engine::ForceMode2D::Impulse);
}

void RandomForceOnCollision::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("inheritVelocity", inheritVelocity);
  v.field("velocityMultiplierX", velocityMultiplierX);
  v.field("velocityMultiplierY", velocityMultiplierY);
  v.field("movementFrom", movementFrom);
  v.field("movementTo", movementTo);
  v.field("torqueFrom", torqueFrom);
  v.field("torqueTo", torqueTo);
}

// --- skeletal animation variety ---------------------------------------------------------------------------

void RigChangeAnimationOnEnable::onEnable() {
  // The field wins over a component on the same object. The choice is kept in a local handle, so
  // the field itself stays as it was set.
  engine::Handle<engine::SkeletonAnimation> anim = skeletonAnimation;
  if (!anim)
    if (auto* a = getComponent<engine::SkeletonAnimation>())
      anim = engine::Handle<engine::SkeletonAnimation>(*a);
  if (!anim) {
    engine::Log::error(
        "No skeleton animation for : " + Assets::modules::code_events::Events::objectPath(sceneObject()),
        this);
    return;
  }
  startRoutine(nextFrame(anim));
}

engine::Steps RigChangeAnimationOnEnable::nextFrame(engine::Handle<engine::SkeletonAnimation> anim) {
  // The animation may be gone by the next frame, so the handle is tested again after the wait.
  co_yield engine::NextFrame{};
  if (!anim || animationNames.empty()) co_return;
  const auto i = engine::Random::global().range(0, static_cast<std::int32_t>(animationNames.size()));
  anim->setAnimationName(animationNames[static_cast<std::size_t>(i)]);
}

void RigChangeAnimationOnEnable::fields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  v.field("animationNames", animationNames);
}

void RigRandomTimeScale::awake() {
  if (auto* a = getComponent<engine::SkeletonAnimation>())
    anim_ = engine::Handle<engine::SkeletonAnimation>(*a);
}

void RigRandomTimeScale::onEnable() {
  // The speed is drawn at each enabling, so an object switched off and on again gets a new one.
  if (anim_) anim_->setTimeScale(engine::Random::global().range(random.x, random.y));
}

// --- MonsterHealth ----------------------------------------------------------------------------------------

void MonsterHealth::awake() {
  // The value is made in awake() so that MonsterHealthOnHp::start(), which runs later, finds
  // something to subscribe to.
  _hp = com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(startingHp);
}

void MonsterHealth::onTriggerEnter2D(engine::Collider2D& other) {
  touched(other.sceneObject());
}

void MonsterHealth::touched(engine::SceneObject& other) {
  if (!enabled() || !_hp) return;
  if (!inMask(layerMask, other.layer())) return;
  if (alsoUseTags && other.tag() != tagMask) return;
  const float t = now(*this);
  // `savedTime` holds the end of the pause after a hit, not the time of the hit. With a pause of
  // 0.5, a hit at 10.0 blocks others up to and including 10.5. As the test is strict, two
  // colliders touching at the same time count as one hit even with a pause of 0.
  if (!(savedTime < t)) return;
  savedTime = t + delayBeetwenHits;
  _hp->setValue(_hp->value() - 1);
  // Starting from 3 hit points, the first two hits raise the damage events and the third raises
  // only the death events.
  if (_hp->value() > 0) {
    if (onTakeDamage.present()) onTakeDamage.invoke();
    Assets::modules::code_events::Events::CodeEventExts::invoke(onTakeDamageEvent);
    return;
  }
  // Later hits still lower the value below zero, so this flag is what keeps the death events from
  // running again.
  if (deathTriggered) return;
  deathTriggered = true;
  if (onDeath.present()) onDeath.invoke();
  Assets::modules::code_events::Events::CodeEventExts::invoke(onDeathEvent);
  if (destroyAfterDeath) startRoutine(destroyLater());
}

engine::Steps MonsterHealth::destroyLater() {
  co_yield engine::WaitForSeconds{destroyAfter};
  // The object may already have been marked for destruction during the wait, for example by a
  // death event.
  if (!sceneObject().pendingDestroy()) sceneObject().destroy();
}

void MonsterHealth::fields(engine::FieldVisitor& v) {
  v.field("startingHp", startingHp);
  v.field("layerMask", layerMask);
  v.field("delayBeetwenHits", delayBeetwenHits);
  v.field("alsoUseTags", alsoUseTags);
  v.field("tagMask", tagMask);
  v.field("destroyAfterDeath", destroyAfterDeath);
  v.field("destroyAfter", destroyAfter);
  v.field("onTakeDamageEvent", onTakeDamageEvent);
  v.field("onDeathEvent", onDeathEvent);
  v.field("onTakeDamage", onTakeDamage);
  v.field("onDeath", onDeath);
}

void MonsterHealthBarController::awake() {
  if (auto* m = getComponent<MonsterHealth>()) mh_ = engine::Handle<MonsterHealth>(*m);
}

void MonsterHealthBarController::fixedUpdate() {
  if (!mh_) return;
  const std::int32_t hp = mh_->hp();
  // The lists are paired by index, and surplus entries of the longer one are ignored. With
  // thresholds 0, 1 and 2 and 2 hit points left, the first two sprites are on and the third is
  // off. Each step sets them anew, so regained hit points bring sprites back.
  const std::size_t n = std::min(sprites.size(), onHpDisable.size());
  for (std::size_t i = 0; i < n; ++i)
    if (auto* s = sprites[i].get()) s->setEnabled(onHpDisable[i] < hp);
}

void MonsterHealthBarController::fields(engine::FieldVisitor& v) {
  v.field("sprites", sprites);
  v.field("onHpDisable", onHpDisable);
}

void MonsterHealthOnHp::start() {
  auto* mh = getComponent<MonsterHealth>();
  if (mh == nullptr || !mh->hpRx()) {
    engine::Log::warning("Monster Health On Hp without a Monster Health on " +
                             Assets::modules::code_events::Events::objectPath(sceneObject()),
                         this);
    return;
  }
  if (hp == mh->startingHp) {
    engine::Log::error(
        "\"Monster Health On Hp -> Hp\" can't be equal to \"Monster Health -> Starting Hp\" on object: " +
            Assets::modules::code_events::Events::objectPath(sceneObject()),
        this);
    return;
  }
  // The callback holds a handle instead of `this` and tests it on each call, since the hit points
  // may outlive this component.
  engine::Handle<MonsterHealthOnHp> self(*this);
  auto& tracker =
      com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  subscription = mh->hpRx()->subscribe(tracker, [self](const std::int32_t& v) {
    auto* me = self.get();
    // The last test drops a value delivered while subscribe() is still running, before the member
    // is assigned, and one that arrives after the events have fired.
    if (me == nullptr || v != me->hp || !me->subscription) return;
    // Once: the wait ends before the events run, so an event that changes the hit points cannot re-enter.
    auto sub = std::move(me->subscription);
    sub->unsubscribe();
    Assets::modules::code_events::Events::CodeEventExts::invoke(me->codeEvents);
    if (me->onHp.present()) me->onHp.invoke();
  });
}

void MonsterHealthOnHp::onDestroy() {
  // Ends the wait when this component goes away before its value was reached.
  if (subscription) subscription->unsubscribe();
  subscription.reset();
}

void MonsterHealthOnHp::fields(engine::FieldVisitor& v) {
  v.field("hp", hp);
  v.field("codeEvents", codeEvents);
  v.field("onHp", onHp);
}

}  // namespace Assets::Textures::Props::Zombie_Race::miniScripts

namespace Assets::Textures::Props::Zombie_Race::miniScripts::Health_manager {

namespace {
float now(const engine::Component& c) {
  return c.engine().time().time();
}

// One set for the whole program. `savedTime` is the time before which changes are ignored, and
// `delay` is the length of the next such pause.
struct Shared {
  std::shared_ptr<HealthManager> cur;
  float delay = 1.5f;
  float savedTime = 0;
};
// The first call registers the reset function, once, so the registry can put this state back to
// its defaults.
Shared& shared() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&ChangingHealth::resetForTests);
  static Shared s;
  return s;
}

// The shared change of health, ignored while the shared time lies ahead.
void changeHealth(const engine::Component& c, std::int32_t hpToChange) {
  auto& s = shared();
  const float t = now(c);
  if (s.savedTime > t) return;
  // The pause starts even when there is no health to change yet. With a delay of 1.5, a change at
  // 10 shuts out others before 11.5, while one at exactly 11.5 counts.
  s.savedTime = t + s.delay;
  if (!s.cur) return;
  s.cur->health += hpToChange;
  // Healing starts the pause too, but only a loss is flagged as a hit.
  if (hpToChange < 0) s.cur->hit = true;
}
}  // namespace

std::shared_ptr<HealthManager>& HealthManager::cur() {
  return shared().cur;
}
float& ChangingHealth::delay() {
  return shared().delay;
}
float& ChangingHealth::savedTime() {
  return shared().savedTime;
}
void ChangingHealth::resetForTests() {
  shared() = Shared{};
}

void Health::awake() {
  auto& cur = HealthManager::cur();
  // An existing holder is reused, so a Health that wakes later overwrites the same shared value.
  // Its starting points also become its cap.
  if (!cur) cur = std::make_shared<HealthManager>();
  cur->health = hp;
  maxHp = hp;
}

void Health::fixedUpdate() {
  auto& cur = HealthManager::cur();
  if (!cur) return;
  // The flag is consumed here, so several losses between two fixed steps raise the event once.
  if (cur->hit) {
    if (eventOnHpLoss.present()) eventOnHpLoss.invoke();
    cur->hit = false;
  }
  // changeHealth() does not cap. With a maximum of 5, healing by 2 at 4 gives 6 until this step
  // brings it back to 5.
  cur->health = std::min(cur->health, maxHp);
  if (!triggered && cur->health < 1) {
    triggered = true;
    if (eventToDie.present()) eventToDie.invoke();
  }
}

void Health::onRevive() {
  auto& cur = HealthManager::cur();
  if (cur) {
    // Drops a loss that was not reported yet, which would otherwise raise the loss event just
    // after the revival.
    cur->hit = false;
    cur->health = hp;
  }
  // Lets eventToDie fire again at the next death.
  triggered = false;
}

void Health::fields(engine::FieldVisitor& v) {
  v.field("hp", hp);
  v.field("eventOnHpLoss", eventOnHpLoss);
  v.field("eventToDie", eventToDie);
}

void Health::editorMethods(engine::EditorMethodTable<Health>& m) {
  m.method("onRevive", &Health::onRevive);
}

void ChangingHealth::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (!inMask(layerMask, collision.sceneObject().layer())) return;
  // Only a hit that is let through sets the shared delay.
  if (shared().savedTime > now(*this)) return;
  // Must come before changeHealth(), which uses the value for the pause it is about to start.
  shared().delay = Delay;
  changeHealth(*this, hpToChange);
}

void ChangingHealth::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("hpToChange", hpToChange);
  v.field("Delay", Delay);
}

void ChangingHealthTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!inMask(layerMask, other.sceneObject().layer())) return;
  // A trigger has no pause length of its own: it uses the default, or the one the last accepted
  // ChangingHealth collision left behind.
  changeHealth(*this, hpToChange);
}

void ChangingHealthTrigger::fields(engine::FieldVisitor& v) {
  v.field("layerMask", layerMask);
  v.field("hpToChange", hpToChange);
}

void OnHealthEvent::fixedUpdate() {
  auto& cur = HealthManager::cur();
  if (!cur) return;
  // Fires on arrival at the value. With hp = 2, going from 3 to 2 fires, staying at 2 is silent,
  // and dropping to 1 and returning to 2 fires again. Health is sampled once per fixed step, so a
  // value passed between two steps goes unnoticed.
  if (cur->health != hp) {
    triggered = false;
    return;
  }
  if (triggered) return;
  triggered = true;
  if (evt.present()) evt.invoke();
}

void OnHealthEvent::fields(engine::FieldVisitor& v) {
  v.field("hp", hp);
  v.field("evt", evt);
}

}  // namespace Assets::Textures::Props::Zombie_Race::miniScripts::Health_manager
