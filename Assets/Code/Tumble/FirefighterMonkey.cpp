/*
 * Drives the monkey by forces in each physics step, with one state deciding both the push and
 * whether the cannon sprays. The fire is remembered on entering ACTIVE and compared with the
 * cannon's target in each later step, so losing it or having it replaced ends the attack.
 */
#include "Assets/Code/Tumble/FirefighterMonkey.hpp"

#include <array>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

using State = FirefighterMonkey::State;

namespace {
// The order must match the enum's values, since toString uses the value as an index.
constexpr std::array<engine::EnumEntry, 3> kStates{{{"RUNNING", 0}, {"ACTIVE", 1}, {"RETURNING", 2}}};

void setLayerRecursively(engine::SceneObject& o, int layer) {
  o.setLayer(layer);
  for (std::size_t i = 0; i < o.transform().childCount(); ++i)
    setLayerRecursively(o.transform().child(i).sceneObject(), layer);
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(State) {
  return kStates;
}

const char* toString(State s) {
  const auto v = static_cast<std::size_t>(s);
  return v < kStates.size() ? kStates[v].name : "?";
}

void FirefighterMonkey::start() {
  if (auto* c = cannon.get())
    if (auto* b = body.get()) c->init(*b, true);
}

// Both early returns matter: the RETURNING branch mirrors the x scale, so entering it twice would
// turn the monkey back to face forward.
void FirefighterMonkey::changeState(State next) {
  if (next == curState_) return;
  // Nothing leaves RETURNING.
  if (curState_ == State::RETURNING) return;
  curState_ = next;
  if (next == State::RETURNING) {
    auto s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
    setLayerRecursively(sceneObject(), Cars::CarLayers::Enemy);
  } else if (next == State::ACTIVE) {
    auto* c = cannon.get();
    auto* t = c ? c->activeTarget() : nullptr;
    cannonTarget = t ? engine::Handle<engine::Collider2D>(t) : engine::Handle<engine::Collider2D>();
  }
}

void FirefighterMonkey::goForward() {
  auto* b = body.get();
  if (b && b->velocity().x < maxSpeed) b->addForce({force, 0});
}

void FirefighterMonkey::stop() {
  // The force opposes the current x velocity in either direction: at 8 with a ratio of 1 it is -8,
  // and it fades as the monkey slows.
  if (auto* b = body.get()) b->addForce({-(b->velocity().x * brakeRatio), 0});
}

void FirefighterMonkey::fixedUpdate() {
  auto* b = body.get();
  auto* c = cannon.get();
  if (!b || !c) return;
  timeElapsed += engine().time().fixedDeltaTime();
  // The clock covers running and spraying together: with 5 seconds allowed, a fire reached after 3
  // leaves about 2. Checked before the switch, so the return begins in this same step.
  if (timeElapsed > activeTime) changeState(State::RETURNING);
  switch (curState_) {
    case State::RETURNING:
      c->enableCannon(false);
      if (b->velocity().x > -maxSpeed) b->addForce({-force, 0});
      break;
    case State::ACTIVE: {
      c->enableCannon(true);
      auto* target = c->activeTarget();
      if (!c->hasTarget() || !target || target != cannonTarget.get()) {
        changeState(State::RETURNING);
        return;
      }
      if (target->transform().position().x - transform().position().x > walkDistanceFromFire)
        goForward();
      else
        stop();
      break;
    }
    case State::RUNNING:
      goForward();
      if (c->hasTarget() && timeElapsed > 0.5f) changeState(State::ACTIVE);
      // Also runs in the step that has just switched to ACTIVE, so spraying starts one step later.
      c->enableCannon(false);
      break;
  }
}

void FirefighterMonkey::fields(engine::FieldVisitor& v) {
  v.field("body", body);
  v.field("cannon", cannon);
  v.field("maxSpeed", maxSpeed);
  v.field("force", force);
  v.field("activeTime", activeTime);
  v.field("brakeRatio", brakeRatio);
  v.field("walkDistanceFromFire", walkDistanceFromFire);
}

}  // namespace Assets::Code::Tumble
