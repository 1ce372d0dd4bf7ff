/*
 * Rules of a run as free functions that keep no state: each result follows from the arguments, and
 * the one thing written back is the velocity that smoothDamp's caller owns. They cover the car's
 * input, its death, impact effects and the camera's position.
 */
#include "Assets/Code/Screens/PlayScreen/RunRules.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.hpp"

namespace Assets::Code::Screens::RunRules {

Cars::CarInput carInputFor(const DriveInputs& in) {
  AutoMovement mode = in.autoMovementOpt.isSome() ? in.autoMovementOpt.get() : AutoMovement::Disabled;
  // The developer toggle overrides PartialSpeed or a missing option, but an explicit Disabled wins
  // over it.
  if (in.autoMovementOn &&
      (in.autoMovementOpt.isNone() || in.autoMovementOpt.get() != AutoMovement::Disabled))
    mode = AutoMovement::FullSpeed;

  DriveMode drive = DriveMode::Nothing;
  // A forced-driving option, whatever its value, lets the HUD's drive mode through a disabled go group.
  if (PlayUISeam::isEnabled(in.go) || in.autoMovementOpt.isSome()) {
    // Partial speed only fills in when the HUD asks for nothing, while full speed replaces the
    // HUD's mode. The toggle alone does not open a disabled go group: with no option set, the
    // drive stays Nothing.
    if (mode == AutoMovement::FullSpeed)
      drive = DriveMode::AccelerateForward;
    else if (mode == AutoMovement::PartialSpeed && in.input.driveMode == DriveMode::Nothing)
      drive = DriveMode::AccelerateForwardWithPartialSpeed;
    else
      drive = in.input.driveMode;
  }
  const float tilt = PlayUISeam::isEnabled(in.tilt) ? std::clamp(in.input.tilt, -1.0f, 1.0f) : 0.0f;
  return {drive, tilt};
}

bool impactShakes(engine::Vector2 previousVelocity, engine::Vector2 velocity, float threshold, int pauseShake,
                  bool runnerHero) {
  // Shaking needs a negative pauseShake; zero already blocks it.
  if (pauseShake >= 0 || runnerHero) return false;
  const float dx = previousVelocity.x - velocity.x, dy = previousVelocity.y - velocity.y;
  // The change's length counts, in any direction: a change of (3, 4) is 5, which shakes at a
  // threshold of 4 but not at 5.
  return std::sqrt(dx * dx + dy * dy) > threshold;
}

bool carDied(float carY, float bottomLineY, bool lost) {
  return carY < bottomLineY + DEATH_Y || lost;
}

// Bounciness softens the impact: speed 9 with bounciness 0.5 gives 6, so volume 0.75. Sound starts
// at impact 2 with volume 0.25 and is full from 8.
Option<float> hitSoundVolume(float relativeSpeed, Option<float> bounciness) {
  const float impact = relativeSpeed / ((bounciness.isSome() ? bounciness.get() : 0.0f) + 1);
  // Written as a negation so that a NaN impact is silent too.
  if (!(impact >= 2)) return {};
  return Option<float>(impact < 8 ? impact * 0.125f : 1.0f);
}

engine::Vector3 cameraTarget(const CameraTargetInputs& in) {
  float z = in.initialCameraZoom;
  if (!in.runnerHero) {
    // OnlyX keeps the sign of the speed. With zoom -10 and factor 0.5, a speed of 8 gives z -14,
    // and -4 gives -8.
    const float speed =
        in.zoomMode == WorldCommonParams::CameraSpeedZoomMode::OnlyX
            ? in.carVelocity.x
            : std::sqrt(in.carVelocity.x * in.carVelocity.x + in.carVelocity.y * in.carVelocity.y);
    z -= in.cameraSpeedZoom * speed;
  }
  if (in.customCameraZoom.isSome()) z = in.customCameraZoom.get();
  engine::Vector3 target{in.carPosition.x, in.carPosition.y, z};
  // The floor is applied before the offset, so a negative offset can still take the target below
  // it.
  if (target.y < in.bottomLineY + MIN_CAMERA_Y) target.y = in.bottomLineY + MIN_CAMERA_Y;
  target = target + in.offset;
  if (in.band.isSome()) {
    const CameraBand& b = in.band.get();
    target.x += b.xOffset;
    // Maps yMin..yMax onto the same range shrunk by yOffset at both ends: for 0..10 with offset 2,
    // heights 0, 5 and 10 become 2, 5 and 8. It replaces the floored and offset y, and is not
    // clamped outside the band.
    const float r =
        (in.carPosition.y - b.yMin) / (b.yMax - b.yMin) * ((b.yMax - b.yOffset) - (b.yMin + b.yOffset)) +
        (b.yMin + b.yOffset);
    // A band of zero height divides by zero; the y computed before it is then kept.
    if (std::isfinite(r)) target.y = r;
  }
  return target;
}

// Upward moves have slack, downward ones none. With the camera at 10 and a ceiling of 3, target 12
// gives 10, 15 gives 12, and 8 gives 8.
float heroCeilingY(float targetY, float currentCameraY, float ceiling) {
  const float d = targetY - currentCameraY;
  if (d <= 0) return targetY;
  return d > ceiling ? targetY - ceiling : currentCameraY;
}

// Each axis covers the share dt * rate of its remaining gap: rate 4 at dt 0.02 covers 8%.
engine::Vector3 cameraEase(engine::Vector3 current, engine::Vector3 target, CameraRates rates, float dt) {
  return {engine::Mathf::lerp(current.x, target.x, dt * rates.move),
          engine::Mathf::lerp(current.y, target.y, dt * rates.vertical),
          engine::Mathf::lerp(current.z, target.z, dt * rates.zoom)};
}

// `velocity` carries the motion between calls, so the caller must pass the same one each step.
engine::Vector3 smoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                           float smoothTime, float dt) {
  return {engine::Mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          engine::Mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
          engine::Mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace Assets::Code::Screens::RunRules
