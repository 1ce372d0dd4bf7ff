/*
 * Keeps a water cannon aimed at one fire at a time and damages that fire while the cannon is
 * switched on. A trigger reporter on the body's object feeds enter and exit events into a list of
 * fires in order of arrival, from which refreshColliders() picks the target. The physics step
 * drops a target that has gone out, takes the next and turns the cannon. Nothing is watched until
 * init() has run, either from outside or from start().
 */
#include "Assets/Code/Tumble/FirefighterCannon.hpp"

#include <algorithm>
#include <cmath>

#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "Assets/Code/Weapons/TriggerAreaReporter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;

bool burning(const engine::Collider2D* c) {
  return c != nullptr && c->enabled();
}
}  // namespace

bool FirefighterCannon::filter(const engine::Collider2D& c) {
  return c.sceneObject().compareTag(kFireTag);
}

void FirefighterCannon::awake() {
  if (!sound)
    if (auto* s = sceneObject().getComponent<modules::module_sounds::ContinuousSoundPlayer>())
      sound = engine::Handle<modules::module_sounds::ContinuousSoundPlayer>(s);
}

void FirefighterCannon::start() {
  // A cannon placed in a level on its own, with its body set in the data, watches for fires by itself.
  if (!initialised_)
    if (auto* b = body.get()) init(*b, rotateToTarget);
}

// Can be called again for another body: the old subscriptions go first, and the list is emptied
// because its fires belong to the old area. The cannon ends up switched off, which still lets it
// aim.
void FirefighterCannon::init(engine::Rigidbody2D& body_, bool rotateToTarget_) {
  unsubscribe();
  initialised_ = true;
  body = engine::Handle<engine::Rigidbody2D>(&body_);
  rotateToTarget = rotateToTarget_;
  activeColliders.clear();
  hasTarget_ = false;
  activeTarget_ = {};
  auto& reporter = Weapons::TriggerAreaReporter::ensure(body_.sceneObject());
  reporter_ = engine::Handle<Weapons::TriggerAreaReporter>(&reporter);
  enterToken_ = reporter.enter.add([this](engine::Collider2D& c) {
    if (!filter(c)) return;
    activeColliders.emplace_back(&c);
    refreshColliders();
  });
  exitToken_ = reporter.exit.add([this](engine::Collider2D& c) {
    if (!filter(c)) return;
    const auto it = std::find_if(activeColliders.begin(), activeColliders.end(),
                                 [&c](const auto& h) { return h.get() == &c; });
    // A fire that went out was already dropped by fixedUpdate(), so its later exit finds no entry.
    if (it == activeColliders.end()) return;
    activeColliders.erase(it);
    refreshColliders();
  });
  enableCannon(false);
}

void FirefighterCannon::unsubscribe() {
  if (auto* r = reporter_.get()) {
    r->enter.remove(enterToken_);
    r->exit.remove(exitToken_);
  }
  reporter_ = {};
}

void FirefighterCannon::onDestroy() {
  unsubscribe();
}

void FirefighterCannon::enableCannon(bool on) {
  if (auto* p = waterParticles.get()) p->emission.enabled = on;
  cannonEnabled_ = on;
  if (auto* s = sound.get()) {
    if (on)
      s->play();
    else
      s->stop();
  }
}

// Also sweeps out entries whose collider no longer exists; with a null `c` it does only that.
void FirefighterCannon::removeCollider(const engine::Collider2D* c) {
  std::erase_if(activeColliders, [c](const auto& h) { return h.get() == c || !h.get(); });
}

void FirefighterCannon::refreshColliders() {
  auto* target = activeTarget();
  const bool listed = target && std::any_of(activeColliders.begin(), activeColliders.end(),
                                            [target](const auto& h) { return h.get() == target; });
  // A listed target is kept, so a newly arrived fire does not steal the aim. With A, B and C
  // listed and A targeted, B leaving changes nothing, while A leaving makes B the target.
  if (target && listed) return;
  removeCollider(target);
  hasTarget_ = false;
  activeTarget_ = {};
  // Destroyed entries have gone with the removal above; the first one left is the next fire.
  if (!activeColliders.empty()) {
    activeTarget_ = activeColliders.front();
    hasTarget_ = true;
  }
}

void FirefighterCannon::fixedUpdate() {
  auto* b = body.get();
  if (!b) return;
  const float dt = engine().time().fixedDeltaTime();
  float a = b->rotation() + 10.0f;
  if (hasTarget_) {
    auto* t = activeTarget_.get();
    if (!burning(t)) {
      removeCollider(t);
      hasTarget_ = false;
      activeTarget_ = {};
      refreshColliders();
    }
    // The replacement may be out as well. This step then uses the rest angle, 10 degrees from the
    // body's rotation, and the next step drops it.
    if (auto* now = activeTarget(); burning(now)) {
      const engine::Vector3 tp = now->transform().position();
      const engine::Vector3 cp = transform().position();
      const float dx = tp.x - cp.x, dy = tp.y - cp.y;
      // Aims above the fire by a fifth of the distance. For an offset of (3, 4) the distance is 5
      // and the height 5, giving about 59 degrees instead of 53.
      const float height = dy + std::sqrt(dx * dx + dy * dy) * 0.2f;
      a = std::atan2(height, dx) * kRadToDeg;
      if (cannonEnabled_)
        if (auto* fire = now->sceneObject().getComponent<FirefighterFire>()) fire->takeDamage(dt);
    }
  }
  // Turns by a share of the remaining angle: with a step of 0.02 s that is 0.2, so a gap of 90
  // degrees shrinks to 72, then 57.6. Damage above does not depend on this flag.
  if (rotateToTarget)
    transform().setRotation(
        engine::Quaternion::slerp(transform().rotation(), engine::Quaternion::euler(0, 0, a), dt * 10.0f));
}

void FirefighterCannon::fields(engine::FieldVisitor& v) {
  v.field("waterParticles", waterParticles);
  v.field("sound", sound);
  v.field("body", body);
  v.field("rotateToTarget", rotateToTarget);
}

}  // namespace Assets::Code::Tumble
