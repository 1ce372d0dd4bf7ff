/*
 * Moves an object to its target each frame and runs the arrival events when the movement branch no
 * longer applies. Enabling records the start position and restarts the clock; updates then either
 * interpolate from that start or step at a changing speed. Two flags control repetition: one ends
 * the work for good, the other keeps a resting object from firing every frame.
 */
#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsAnimation.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events::MoveTowards {

namespace {
// Returns the goal itself when the step reaches it, so there is no overshoot. A zero length also
// returns early, which keeps the division below valid.
engine::Vector3 moveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float len = d.magnitude();
  if (len <= maxStep || len == 0) return to;
  return from + d * (maxStep / len);
}
}  // namespace

void MoveTowardsAnimation::onEnable() {
  if (useDeceleration) spd = startingSpeed;
  start = transform().position();
  curTime = 0;
  if (acceleration == 0 && !useTime)
    engine::Log::error("Acceleration of " + sceneObject().name() + " can't be 0", this);
}

void MoveTowardsAnimation::update() {
  engine::Transform* target = moveTo.get();
  if (happened || target == nullptr) return;
  engine::Transform& t = transform();
  const engine::Vector3 pos = t.position();
  const engine::Vector3 goal = target->position();
  const bool inRange = std::abs(pos.x - goal.x) <= bounds && std::abs(pos.y - goal.y) <= bounds &&
                       std::abs(pos.z - goal.z) <= bounds;
  const float dt = engine().time().deltaTime();
  // curTime advances only in timed mode, where running out of time counts as arrival even outside
  // the bounds.
  if (!inRange && curTime <= time) {
    if (useTime) {
      // Moving again re-arms the events, so without onlyOnce they run anew after the target has
      // moved away and been reached again.
      invoked = false;
      curTime += dt;
      // A time of 0 or less has no way to go: the object lands on the target.
      const float f = time > 0 ? curTime / time : 1.0f;
      t.setPosition(start + (goal - start) * f);
    } else if (acceleration != 0) {
      invoked = false;
      // The change is per frame and not scaled by the frame time: speed 6 with acceleration 3 adds
      // 2 each frame.
      spd += useDeceleration ? -deceleration : speed / acceleration;
      if (spd <= minimumSpeed) spd = minimumSpeed;
      t.setPosition(moveTowards(pos, goal, spd * dt));
    }
    return;
  }
  if (onlyOnce) happened = true;
  if (!invoked) {
    if (afterReached.present()) afterReached.invoke();
    Events::CodeEventExts::invoke(codeEvent);
    invoked = true;
  }
}

void MoveTowardsAnimation::fields(engine::FieldVisitor& v) {
  v.field("moveTo", moveTo);
  v.field("bounds", bounds);
  v.field("onlyOnce", onlyOnce);
  v.field("useTime", useTime);
  v.field("codeEvent", codeEvent);
  v.field("afterReached", afterReached);
  v.field("useDeceleration", useDeceleration);
  v.field("speed", speed);
  v.field("acceleration", acceleration);
  v.field("minimumSpeed", minimumSpeed);
  v.field("startingSpeed", startingSpeed);
  v.field("deceleration", deceleration);
  v.field("time", time);
}

}  // namespace Assets::modules::code_events::MoveTowards
