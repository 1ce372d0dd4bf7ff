#pragma once
// The level run's per-step and per-frame rules as pure functions over plain values, so that the run's
// handlers only gather inputs and apply results: the drive mode and tilt given to the car (forced driving
// and the control states), the impact-shake test, the death test and the camera's target and easing.

#include <cstdint>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code::Screens {

namespace RunRules {

template <class A>
using Option = com::quillbeam::WrenLib::Functional::Option<A>;
using DriveMode = Cars::BaseCar::DriveMode;

using AutoMovement = LevelRun::AutoMovement;

struct DriveInputs {
  Cars::CarInput input;                                           // what the HUD reports this step
  Option<AutoMovement> autoMovementOpt;                           // forced driving set by level scripts
  bool autoMovementOn = false;                                    // the developer toggle of forced full speed
  PlayUISeam::ButtonState go = PlayUISeam::ButtonState::Enabled;  // the run's wish for the go group
  PlayUISeam::ButtonState tilt = PlayUISeam::ButtonState::Enabled;  // ... and for the tilt group
};

// What the car is given in one physics step: the drive mode and the tilt in [-1, 1].
Cars::CarInput carInputFor(const DriveInputs& in);

// A hard impact: the body's velocity changed by more than the threshold within one step, while the
// detection is not paused (pauseShake negative) and the car is not the runner hero.
bool impactShakes(engine::Vector2 previousVelocity, engine::Vector2 velocity, float threshold, int pauseShake,
                  bool runnerHero);

// The car died: below the death line (20 under the level's bottom line) or flagged lost.
inline constexpr float DEATH_Y = -20;
bool carDied(float carY, float bottomLineY, bool lost);

// --- run sounds -------------------------------------------------------------------------------------------
// The volume of a hit sound for a collision: impact = relative speed / (bounciness + 1) (bounciness 0 without
// a material); none below an impact of 2, impact x 0.125 below 8, else 1.
Option<float> hitSoundVolume(float relativeSpeed, Option<float> bounciness);

// --- camera --------------------------------------------------------------------------------------------
inline constexpr float MIN_CAMERA_Y = 4;

struct CameraBand {
  float yMin = 0, yMax = 0, yOffset = 0, xOffset = 0;
};

struct CameraTargetInputs {
  engine::Vector3 carPosition;  // the car's main body
  engine::Vector2 carVelocity;
  float initialCameraZoom = -28.3f;
  float cameraSpeedZoom = 0.3f;
  WorldCommonParams::CameraSpeedZoomMode zoomMode = WorldCommonParams::CameraSpeedZoomMode::Normal;
  Option<float> customCameraZoom;
  float bottomLineY = 0;
  engine::Vector3 offset{7, 0, 0};  // the world's (or the runner hero's) camera offset
  Option<CameraBand> band;
  bool runnerHero = false;
};

// Where the camera heads this frame, before shakes: speed zoom (or the script's zoom), the bottom-line
// floor, the offset, and the level's vertical band when it has one.
engine::Vector3 cameraTarget(const CameraTargetInputs& in);

// The runner hero's ceiling: the camera does not climb until the hero is more than `ceiling` above it.
float heroCeilingY(float targetY, float currentCameraY, float ceiling);

struct CameraRates {
  float move = 100000;  // x (and, unless the runner hero's own rule applies, y)
  float vertical = 100000;
  float zoom = 5;
};

// One clamped-lerp step of the eased camera point towards the target.
engine::Vector3 cameraEase(engine::Vector3 current, engine::Vector3 target, CameraRates rates, float dt);

// The engine's critically damped step of a vector towards a target (no speed limit).
engine::Vector3 smoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                           float smoothTime, float dt);

}  // namespace RunRules

}  // namespace Assets::Code::Screens
