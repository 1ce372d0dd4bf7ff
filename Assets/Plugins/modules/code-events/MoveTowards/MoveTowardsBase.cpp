/*
 * Moves objects towards a target or along waypoints with per-frame callbacks that stop once they
 * return false. The base class owns the loop, the elapsed time and the arrival check, while its
 * subclasses only decide how far one frame goes. The path walker runs its own loop and keeps its
 * waypoint index as a field. The registration function at the end makes these components, and the
 * separate animation mover, known to the engine by name.
 */
#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsBase.hpp"

#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsAnimation.hpp"

#include <algorithm>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::modules::code_events::MoveTowards {

namespace {
engine::Vector3 moveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float dist = d.magnitude();
  if (dist <= maxStep || dist == 0) return to;
  return from + d * (maxStep / dist);
}
}  // namespace

void MoveTowardsBase::onEnable() {
  // Shared by pointer so that the count lives on between calls of the lambda; each enabling starts
  // a new one at zero.
  auto elapsed = std::make_shared<float>(0.0f);
  engine::Handle<MoveTowardsBase> self(this);
  movement_ = com::quillbeam::WrenLib::Concurrent::ASync::EveryFrame(*this, [self, elapsed] {
    if (!self) return false;
    const float dt = self->engine().time().deltaTime();
    self->run(dt, *elapsed);
    *elapsed += dt;
    auto* goal = self->target();
    // Without a target the loop keeps waiting, but the elapsed time has already grown, so a timed
    // mover given its target late has only the rest of its time left.
    if (goal == nullptr) return true;
    const float d2 = (self->transform().position() - goal->position()).sqrMagnitude();
    // Compares squared lengths to avoid a square root. The small addition absorbs rounding: with
    // offset 0, anything within 0.01 units counts as arrived.
    if (d2 <= self->offset * self->offset + 0.0001f) {
      Events::CodeEventExts::invoke(self->onFinish);
      return false;
    }
    return true;
  });
}

void MoveTowardsBase::onDisable() {
  // Ends the loop, so that enabling again does not leave two of them moving the object.
  if (movement_) movement_->Dispose();
  movement_.reset();
}

void MoveTowardsBase::fields(engine::FieldVisitor& v) {
  v.field("_target", _target);
  v.field("offset", offset);
  v.field("onFinish", onFinish);
}

void MoveTowardsAccelerated::run(float dt, float elapsed) {
  auto* goal = target();
  if (goal == nullptr) return;
  // With initial speed 2, acceleration 3, 1 second elapsed and a frame of 0.1 seconds, the step is
  // at most 0.5 units.
  transform().setPosition(
      moveTowards(transform().position(), goal->position(), (initialSpeed + acceleration * elapsed) * dt));
}

void MoveTowardsAccelerated::fields(engine::FieldVisitor& v) {
  MoveTowardsBase::fields(v);
  v.field("initialSpeed", initialSpeed);
  v.field("acceleration", acceleration);
}

void MoveTowardsTimed::run(float dt, float elapsed) {
  auto* goal = target();
  if (goal == nullptr) return;
  // With time 1, 0.75 elapsed and a frame of 0.125, 0.25 remains and the object covers half of the
  // distance left. Measuring from the current position each frame lets it follow a moving target.
  const float remaining = std::max(time - elapsed, 0.0f);
  // No time left (or a zero time): land on the target rather than divide by zero.
  const float f = remaining > 0 ? std::clamp(dt / remaining, 0.0f, 1.0f) : 1.0f;
  const auto p = transform().position();
  transform().setPosition(p + (goal->position() - p) * f);
}

void MoveTowardsTimed::fields(engine::FieldVisitor& v) {
  MoveTowardsBase::fields(v);
  v.field("time", time);
}

void MovePathAnimation::onEnable() {
  engine::Handle<MovePathAnimation> self(this);
  com::quillbeam::WrenLib::Concurrent::ASync::EveryFrame(*this, [self] { return self && self->step(); });
}

bool MovePathAnimation::step() {
  // The index is not reset on enabling, so a walk that was interrupted goes on from the same
  // waypoint.
  if (completed || !enabled()) return false;
  const auto count = static_cast<std::int32_t>(Path.size());
  if (i < count) {
    float stepSpeed = speed;
    if (accelerate) {
      // Compounds in the field itself: from 1, the multiplier roughly doubles after 70 frames,
      // whatever their length.
      acceleration *= 1.01f;
      stepSpeed = speed * acceleration;
    }
    if (auto* wp = Path[static_cast<std::size_t>(i)].get()) {
      transform().setPosition(
          moveTowards(transform().position(), wp->position(), stepSpeed * engine().time().deltaTime()));
      // The exact comparison relies on moveTowards returning the waypoint itself on the final
      // step.
      if (transform().position() == wp->position()) {
        ++i;
        if (loop && i >= count) i = 0;
      }
    } else {
      ++i;  // a removed waypoint is passed over
    }
  }
  // An empty path is complete at once (there is nowhere to go), unless it loops.
  if (i >= count && !completed && !(loop && count > 0)) {
    // Set before the events run, so a step made from within them returns at once.
    completed = true;
    if (onComplete.present()) onComplete.invoke();
    Events::CodeEventExts::invoke(onCompleteCodeEvents);
    return false;
  }
  return true;
}

void MovePathAnimation::fields(engine::FieldVisitor& v) {
  v.field("speed", speed);
  v.field("Path", Path);
  v.field("loop", loop);
  v.field("accelerate", accelerate);
  v.field("acceleration", acceleration);
  v.field("onCompleteCodeEvents", onCompleteCodeEvents);
  v.field("onComplete", onComplete);
}

void registerMoveTowardsTypes() {
  engine::registerComponentType<MoveTowardsAccelerated>("MoveTowardsAccelerated");
  engine::registerComponentType<MoveTowardsTimed>("MoveTowardsTimed");
  engine::registerComponentType<MovePathAnimation>("MovePathAnimation");
  engine::registerComponentType<MoveTowardsAnimation>("MoveTowardsAnimation");
}

}  // namespace Assets::modules::code_events::MoveTowards
