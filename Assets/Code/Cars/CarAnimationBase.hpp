#pragma once
// The speed-driven animations of a car and its parts. Every late frame of a level run each is told the
// car, its engine sound, the last drive mode and the physics steps since a wheel last touched the ground;
// in menus each gets a menu update instead.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace engine {
class Animator;
class AudioClip;
class SkeletonAnimation;
}  // namespace engine

namespace Assets::Code::Cars {

class ICarAudioPlayer;

namespace CarSpritesAnimator {
// LeftWheelRotation: the negated angular velocity of the car's left wheel (deg/s; 0 without wheels).
// BodyVelocityX: the main body's horizontal velocity.
enum class AnimatorSpeedType : std::uint8_t { LeftWheelRotation = 0, BodyVelocityX = 1 };
enum class AnimatorClampType : std::uint8_t { NonClamped = 0, ClampedToZero = 1, Mirrored = 2 };
std::span<const engine::EnumEntry> enumEntries(AnimatorSpeedType);
std::span<const engine::EnumEntry> enumEntries(AnimatorClampType);
}  // namespace CarSpritesAnimator

class CarAnimationBase : public engine::Component {
 public:
  using engine::Component::update;
  virtual void inMenuUpdate() = 0;
  virtual void update(BaseCar& car, ICarAudioPlayer* maybeCarAudio, BaseCar::DriveMode driveMode,
                      int framesSinceLastWheelCollision) = 0;
};

class CarAnimationSimple : public CarAnimationBase {
 public:
  using CarAnimationBase::update;
  void update(BaseCar& car, ICarAudioPlayer* maybeCarAudio, BaseCar::DriveMode driveMode,
              int framesSinceLastWheelCollision) override;
  virtual void setSpeed(float speed) = 0;
  // The measured speed; throws std::out_of_range for a type outside the two.
  static float animatorSpeed(CarSpritesAnimator::AnimatorSpeedType type, const BaseCar& car);
  // ratio x speed, clamped by `clamp`, then to +-maxSpeed.
  static float scaledSpeed(float speed, float ratio, CarSpritesAnimator::AnimatorClampType clamp,
                           float maxSpeed);
  void fields(engine::FieldVisitor& v) override;

  float animatorSpeedRatio = 1.0f;
  CarSpritesAnimator::AnimatorSpeedType animatorSpeedType =
      CarSpritesAnimator::AnimatorSpeedType::LeftWheelRotation;
  CarSpritesAnimator::AnimatorClampType animatorClampType = CarSpritesAnimator::AnimatorClampType::NonClamped;
  bool stopAnimationWhenReleased = false;
  float animationMaxSpeed = 10000.0f;
};

class CarAnimationWithAnimator : public CarAnimationSimple {
 public:
  void inMenuUpdate() override;
  void setSpeed(float speed) override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::Animator> animator;
};

class CarAnimationWithSkeletonAnimation : public CarAnimationSimple {
 public:
  void inMenuUpdate() override {}
  void setSpeed(float speed) override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
};

class MultipleCarAnimationsBase : public CarAnimationBase {
 public:
  struct EitherSpeedSettings {
    enum class Kind : std::uint8_t { FixedTimeScale = 0, SpeedRatio = 1 };
    Kind kind = Kind::FixedTimeScale;
    float value = 1.0f;
    void fields(engine::FieldVisitor& v);
  };
  struct AnimationBasedOnSpeed {
    std::string animationName;
    float speedThreshold = 0.0f;
    engine::Handle<engine::AudioClip> audioClip;
    EitherSpeedSettings speedSettings;
    void fields(engine::FieldVisitor& v);
  };

  using CarAnimationBase::update;
  void inMenuUpdate() override {}
  void update(BaseCar& car, ICarAudioPlayer* maybeCarAudio, BaseCar::DriveMode driveMode,
              int framesSinceLastWheelCollision) override;
  virtual void setInAirAnimation(BaseCar& car) { (void)car; }
  virtual void setGroundAnimation(BaseCar& car, ICarAudioPlayer* maybeCarAudio);
  void setEnabled(bool enabled);
  // The entry for an absolute speed: the last whose threshold is not above it, else the first.
  const AnimationBasedOnSpeed& chooseAnimation(float speed) const;
  void fields(engine::FieldVisitor& v) override;

  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  CarSpritesAnimator::AnimatorSpeedType animatorSpeedType =
      CarSpritesAnimator::AnimatorSpeedType::LeftWheelRotation;
  float animationMaxSpeed = 10000.0f;
  float animationMinSpeed = -10000.0f;
  std::int32_t framesToRegisterAirTime = 10;
  engine::Handle<engine::AudioClip> inAirAnimationAudioClip;
  bool _enableCustomSoundsForAnimations = false;
  std::vector<AnimationBasedOnSpeed> animations;
  bool isEnabled = true;

 protected:
  void multipleFields(engine::FieldVisitor& v);
};

class MultipleCarAnimations : public MultipleCarAnimationsBase {
 public:
  void setInAirAnimation(BaseCar& car) override;
  void fields(engine::FieldVisitor& v) override;
  std::string inAirAnimationName;
};

std::span<const engine::EnumEntry> enumEntries(MultipleCarAnimationsBase::EitherSpeedSettings::Kind);

}  // namespace Assets::Code::Cars
