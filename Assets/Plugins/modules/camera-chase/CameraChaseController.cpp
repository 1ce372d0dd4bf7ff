/*
 * Moves the camera through three states: away on a chase, gliding back, and idle. chase() and
 * resetChase() just store settings and switch state; getCameraPos() does the moving, one step per
 * call, and ends the glide by itself. The two events at the bottom hand themselves to process-wide
 * subjects and never touch a controller directly.
 */
#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::modules::camera_chase {

// Accepted in any state, so a new chase can cut a return short. The smoothing velocity is kept
// when the target changes mid-chase, which avoids a jerk.
void CameraChaseController::chase(Target target, float chaseDuration, float zoom) {
  target_ = std::move(target);
  if (auto* h = std::get_if<engine::Handle<engine::Transform>>(&target_))
    if (*h) lastTargetPos_ = (*h)->position();
  chaseDuration_ = chaseDuration;
  zoom_ = zoom;
  state_ = ChaseState::Chasing;
}

// Ignored unless a chase is on, so a second reset can't restart a glide. Velocity is cleared here
// so the next chase starts from rest.
void CameraChaseController::resetChase(float duration, engine::Vector3 resetStartPos) {
  if (state_ != ChaseState::Chasing) return;
  resetStartPos_ = resetStartPos;
  resetDuration_ = duration;
  resetProgressTime_ = 0;
  cameraChaseVelocity_ = {};
  state_ = ChaseState::Returning;
}

engine::Vector3 CameraChaseController::getCameraPos(engine::Vector3 current, engine::Vector3 playerCamPos,
                                                    float deltaTime) {
  switch (state_) {
    case ChaseState::Chasing: {
      engine::Vector3 goal;
      if (auto* h = std::get_if<engine::Handle<engine::Transform>>(&target_)) {
        if (*h) lastTargetPos_ = (*h)->position();
        goal = lastTargetPos_;
      } else {
        goal = std::get<engine::Vector3>(target_);
      }
      // The target decides x and y alone: one at (5, 2, 0) with zoom -40 gives the goal (5, 2,
      // -40).
      goal.z = zoom_;
      return {
          engine::Mathf::smoothDamp(current.x, goal.x, cameraChaseVelocity_.x, chaseDuration_, deltaTime),
          engine::Mathf::smoothDamp(current.y, goal.y, cameraChaseVelocity_.y, chaseDuration_, deltaTime),
          engine::Mathf::smoothDamp(current.z, goal.z, cameraChaseVelocity_.z, chaseDuration_, deltaTime)};
    }
    case ChaseState::Returning: {
      // With a duration of 2, a total of 0.5 s gives t = 0.25, a quarter of the way. The end point
      // is the playerCamPos of this call, so the glide lands on a moving player camera too. The
      // last step returns its position and sets None together, so read state() before the call,
      // not after.
      resetProgressTime_ += deltaTime;
      // A return of no duration (or a paused first frame of one) ends at once instead of dividing by 0.
      const float t = resetDuration_ > 0 ? std::clamp(resetProgressTime_ / resetDuration_, 0.0f, 1.0f) : 1.0f;
      const engine::Vector3 out = resetStartPos_ + (playerCamPos - resetStartPos_) * t;
      if (t >= 1.0f) state_ = ChaseState::None;
      return out;
    }
    case ChaseState::None:
      break;
  }
  // The zero vector here means no position, not a place to put the camera.
  return {};
}

std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CameraChaseEvent*>>&
CameraChaseEvent::eventSubject() {
  static auto s = com::quillbeam::WrenLib::Reactive::Subject<CameraChaseEvent*>::a();
  return s;
}

void CameraChaseEvent::onEvent() {
  // Subscribers get a pointer to this component itself, not a copy, and don't own it.
  eventSubject()->push(this);
}

void CameraChaseEvent::fields(engine::FieldVisitor& v) {
  v.field("_transformToChase", _transformToChase);
  v.field("_duration", _duration);
  v.field("_zoom", _zoom);
}

std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CameraResetChaseEvent*>>&
CameraResetChaseEvent::eventSubject() {
  static auto s = com::quillbeam::WrenLib::Reactive::Subject<CameraResetChaseEvent*>::a();
  return s;
}

void CameraResetChaseEvent::onEvent() {
  eventSubject()->push(this);
}

void registerCameraChaseTypes() {
  engine::registerComponentType<CameraChaseEvent>("CameraChaseEvent");
  engine::registerComponentType<CameraResetChaseEvent>("CameraResetChaseEvent");
}

}  // namespace Assets::modules::camera_chase
