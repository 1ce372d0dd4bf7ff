/*
 * Turns a car's measured speed into the playback speed of its animations and, for cars with
 * several animations, into the choice of animation and engine clip. The simple path measures a
 * wheel or body speed, scales and clamps it, and hands it to the virtual setSpeed, which writes an
 * animator parameter or a skeleton's time scale. The multiple path first decides between ground
 * and air from the physics steps since the last wheel contact, then picks a ground entry by speed.
 * Both measure through animatorSpeed, so they read a car the same way.
 */
#include "Assets/Code/Cars/CarAnimationBase.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Code::Cars {

namespace {
// The numbers here and in the two tables below repeat the enumerators' values by hand, so a
// changed or added enumerator has to be changed in both places.
constexpr std::array<engine::EnumEntry, 2> kSpeedTypes{{{"LeftWheelRotation", 0}, {"BodyVelocityX", 1}}};
constexpr std::array<engine::EnumEntry, 3> kClampTypes{
    {{"NonClamped", 0}, {"ClampedToZero", 1}, {"Mirrored", 2}}};
constexpr std::array<engine::EnumEntry, 2> kSettingKinds{{{"FixedTimeScale", 0}, {"SpeedRatio", 1}}};
}  // namespace

std::span<const engine::EnumEntry> CarSpritesAnimator::enumEntries(AnimatorSpeedType) {
  return kSpeedTypes;
}
std::span<const engine::EnumEntry> CarSpritesAnimator::enumEntries(AnimatorClampType) {
  return kClampTypes;
}
std::span<const engine::EnumEntry> enumEntries(MultipleCarAnimationsBase::EitherSpeedSettings::Kind) {
  return kSettingKinds;
}

using CarSpritesAnimator::AnimatorClampType;
using CarSpritesAnimator::AnimatorSpeedType;

// The wheel's angular velocity is negated because a wheel rolling to the right turns clockwise,
// which the physics counts as negative: -300 becomes 300. Both speed types are thus positive when
// the car moves right.
float CarAnimationSimple::animatorSpeed(AnimatorSpeedType type, const BaseCar& car) {
  switch (type) {
    case AnimatorSpeedType::LeftWheelRotation: {
      const auto* w = dynamic_cast<const BaseCarWithWheels*>(&car);
      return w != nullptr && w->leftWheel() != nullptr ? -w->leftWheel()->angularVelocity() : 0.0f;
    }
    case AnimatorSpeedType::BodyVelocityX:
      return car.body() != nullptr ? car.body()->velocity().x : 0.0f;
  }
  throw std::out_of_range("animatorSpeedType");
}

// The clamp mode works on the product, so a negative ratio swaps which direction ClampedToZero
// cuts off. With speed -300 and ratio 0.01 the product is -3: NonClamped keeps -3, ClampedToZero
// gives 0 and Mirrored gives 3. A maxSpeed of 2 then turns these into -2, 0 and 2.
float CarAnimationSimple::scaledSpeed(float speed, float ratio, AnimatorClampType clamp, float maxSpeed) {
  float s = ratio * speed;
  switch (clamp) {
    case AnimatorClampType::NonClamped:
      break;
    case AnimatorClampType::ClampedToZero:
      s = std::max(s, 0.0f);
      break;
    case AnimatorClampType::Mirrored:
      s = std::fabs(s);
      break;
    default:
      throw std::out_of_range("animatorClampType");
  }
  // maxSpeed must not be negative, because std::clamp requires a lower bound that is not above the
  // upper one.
  return std::clamp(s, -maxSpeed, maxSpeed);
}

void CarAnimationSimple::update(BaseCar& car, ICarAudioPlayer*, BaseCar::DriveMode driveMode, int) {
  // Tested before the speed is measured, so a car that still rolls after the controls are released
  // shows a stopped animation.
  if (driveMode == BaseCar::DriveMode::Nothing && stopAnimationWhenReleased) {
    setSpeed(0);
    return;
  }
  setSpeed(scaledSpeed(animatorSpeed(animatorSpeedType, car), animatorSpeedRatio, animatorClampType,
                       animationMaxSpeed));
}

void CarAnimationSimple::fields(engine::FieldVisitor& v) {
  v.field("animatorSpeedRatio", animatorSpeedRatio);
  v.field("animatorSpeedType", animatorSpeedType);
  v.field("animatorClampType", animatorClampType);
  v.field("stopAnimationWhenReleased", stopAnimationWhenReleased);
  v.field("animationMaxSpeed", animationMaxSpeed);
}

void CarAnimationWithAnimator::inMenuUpdate() {
  if (animator && animator->isActiveAndEnabled()) animator->setFloat("speed", 1);
}
void CarAnimationWithAnimator::setSpeed(float speed) {
  // A speed that arrives while the animator is inactive is dropped, not stored; the next update
  // supplies a fresh one.
  if (animator && animator->isActiveAndEnabled()) animator->setFloat("speed", speed);
}
void CarAnimationWithAnimator::fields(engine::FieldVisitor& v) {
  CarAnimationSimple::fields(v);
  v.field("animator", animator);
}

void CarAnimationWithSkeletonAnimation::setSpeed(float speed) {
  if (skeletonAnimation) skeletonAnimation->setTimeScale(speed);
}
void CarAnimationWithSkeletonAnimation::fields(engine::FieldVisitor& v) {
  CarAnimationSimple::fields(v);
  v.field("skeletonAnimation", skeletonAnimation);
}

void MultipleCarAnimationsBase::EitherSpeedSettings::fields(engine::FieldVisitor& v) {
  v.field("kind", kind);
  v.field("value", value);
}
void MultipleCarAnimationsBase::AnimationBasedOnSpeed::fields(engine::FieldVisitor& v) {
  v.field("animationName", animationName);
  v.field("speedThreshold", speedThreshold);
  v.field("audioClip", audioClip);
  v.field("speedSettings", speedSettings);
}

void MultipleCarAnimationsBase::update(BaseCar& car, ICarAudioPlayer* audio, BaseCar::DriveMode, int frames) {
  if (!isEnabled) return;
  // With the default of 10, counts 0 to 9 still play the ground animation and 10 is the first to
  // count as air, so small hops don't flicker between the two.
  if (frames < framesToRegisterAirTime) {
    setGroundAnimation(car, audio);
    return;
  }
  setInAirAnimation(car);
  if (_enableCustomSoundsForAnimations && audio != nullptr)
    audio->changeAudioClip(inAirAnimationAudioClip.get(), false);
}

// The list must not be empty, which setGroundAnimation checks first. The scan doesn't stop at the
// first match, so list order matters: thresholds 0, 5, 20 at speed -12 give the entry for 5, but
// the order 0, 20, 5 at speed 25 also gives the entry for 5.
const MultipleCarAnimationsBase::AnimationBasedOnSpeed& MultipleCarAnimationsBase::chooseAnimation(
    float speed) const {
  const AnimationBasedOnSpeed* chosen = &animations.front();
  for (const auto& a : animations)
    if (a.speedThreshold <= std::fabs(speed)) chosen = &a;
  return *chosen;
}

void MultipleCarAnimationsBase::setGroundAnimation(BaseCar& car, ICarAudioPlayer* audio) {
  if (animations.empty() || !skeletonAnimation) return;
  const float speed = CarAnimationSimple::animatorSpeed(animatorSpeedType, car);
  const AnimationBasedOnSpeed& a = chooseAnimation(speed);
  skeletonAnimation->setAnimationName(a.animationName);
  // A fixed time scale bypasses the min and max limits. A ratio is applied to the signed speed,
  // although the entry was chosen by its absolute value, so driving backwards can play the
  // animation in reverse.
  skeletonAnimation->setTimeScale(
      a.speedSettings.kind == EitherSpeedSettings::Kind::FixedTimeScale
          ? a.speedSettings.value
          : std::clamp(speed * a.speedSettings.value, animationMinSpeed, animationMaxSpeed));
  // Passing false lets this run on every update: CarAudioPlayer restarts the sound only when the
  // clip differs from the current one.
  if (_enableCustomSoundsForAnimations && audio != nullptr) audio->changeAudioClip(a.audioClip.get(), false);
}

void MultipleCarAnimationsBase::setEnabled(bool enabled) {
  isEnabled = enabled;
  // Once disabled, update returns early and no longer writes the time scale, so it is reset here;
  // otherwise the skeleton would keep the speed of the last update.
  if (!enabled && skeletonAnimation) skeletonAnimation->setTimeScale(1);
}

void MultipleCarAnimationsBase::multipleFields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  v.field("animatorSpeedType", animatorSpeedType);
  v.field("animationMaxSpeed", animationMaxSpeed);
  v.field("animationMinSpeed", animationMinSpeed);
  v.field("framesToRegisterAirTime", framesToRegisterAirTime);
  v.field("inAirAnimationAudioClip", inAirAnimationAudioClip);
  v.field("_enableCustomSoundsForAnimations", _enableCustomSoundsForAnimations);
  v.field("animations", animations);
  v.field("isEnabled", isEnabled);
}
void MultipleCarAnimationsBase::fields(engine::FieldVisitor& v) {
  multipleFields(v);
}

// Only the animation name is set here, not the time scale, so the value written by the last ground
// update is not replaced while the car is in the air.
void MultipleCarAnimations::setInAirAnimation(BaseCar&) {
  if (!skeletonAnimation) return;
  skeletonAnimation->setAnimationName(inAirAnimationName);
  if (auto* st = skeletonAnimation->state())
    if (auto e = st->current(0)) e->minMixTimeScale = 1;
}
void MultipleCarAnimations::fields(engine::FieldVisitor& v) {
  multipleFields(v);
  v.field("inAirAnimationName", inAirAnimationName);
}

}  // namespace Assets::Code::Cars
