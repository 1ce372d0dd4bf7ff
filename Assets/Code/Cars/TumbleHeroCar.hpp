#pragma once
// TumbleHeroCar: the running hero of the runner mode. Its main body runs right at a constant speed, jumps
// once or twice on the HUD's jump button, and plays skeletal animations (on track 1) for running, idling,
// jumping, falling and dying. The drive mode and tilt are ignored.

#include <memory>
#include <string>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

namespace Assets::Code::Cars {
class CarTriggerStay;
}

namespace Assets::Code::Tumble {

class TumbleHeroCar : public Cars::BaseCar {
 public:
  enum class JumpState : std::uint8_t { None = 0, Single = 1, Double = 2 };
  static constexpr int kTrack = 1;

  // The hero's own start-up, in place of the car's: the running speed, the feet trigger, then the car's.
  void initHero();

  Cars::ICarUsingLevelNumber* asCarUsingLevelNumber() override { return nullptr; }
  Cars::IDash* asDash() override { return nullptr; }
  DriveMode lastDriveMode() const override { return lastDriveMode_; }
  void setLastDriveMode(DriveMode m) override { lastDriveMode_ = m; }
  float maxSpeed() const override { return maxSpeed_; }
  void setMaxSpeed(float s) override { maxSpeed_ = s; }
  void updatePhysics(DriveMode driveMode, float tilt) override;
  float getCurrentSpeedRatio() const override { return 1.0f; }

  void jump();
  void initiateDeath();
  void changeSpeed(float speed) { currentSpeed_ = speed; }

  JumpState jumpState() const { return jumpState_; }
  bool dead() const { return dead_; }
  bool grounded() const { return grounded_; }
  float currentSpeed() const { return currentSpeed_; }
  float cameraCeilingBound() const { return _cameraCeilingBound; }
  float cameraYaxisLerpSpeed() const { return _cameraYaxisLerpSpeed; }
  engine::Vector3 cameraOffset() const { return _cameraOffset; }
  // Shared with the runner HUD: while true the hero stands still.
  const std::shared_ptr<bool>& stayInPlace() const { return stayInPlace_; }

  void fields(engine::FieldVisitor& v) override;

  float jumpForce = 12.0f;
  float heroSpeed = 15.0f;
  engine::Handle<Cars::CarTriggerStay> groundTrigger;
  std::string deathAnimation, runningAnim, singleJumpAnim, doubleJumpAnim, inAirAnim, idleAnim;
  // Played once when the hero comes down from a jump, before it runs (or stands) again; "" lands straight
  // into the running or idle animation.
  std::string landAnim;
  engine::Handle<engine::SkeletonAnimation> anim;
  float _cameraCeilingBound = 5.0f;
  float _cameraYaxisLerpSpeed = 1.0f;
  engine::Vector3 _cameraOffset{20, 12, -15};
  float fallJumpDelay = 0.2f;
  engine::Handle<engine::AudioSource> _jumpSound;

 private:
  std::string currentAnimation() const;
  void setAnim(const std::string& name, bool loop);
  // A landing from the air: the landing animation once, then the target looping.
  void landInto(const std::string& target);

  DriveMode lastDriveMode_ = DriveMode::Nothing;
  float maxSpeed_ = 0.0f;
  bool dead_ = false;
  bool grounded_ = false;
  JumpState jumpState_ = JumpState::None;
  float currentSpeed_ = 0.0f;
  float lastTimeGrounded_ = 0.0f;
  bool lastFrameStayedInPlace_ = false;
  std::shared_ptr<bool> stayInPlace_ = std::make_shared<bool>(false);
};

}  // namespace Assets::Code::Tumble
