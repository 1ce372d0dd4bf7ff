/*
 * Moves drawn wheels and related sprites from the poses of physics bodies. The init call records
 * the rest pose, and each late update measures how far the wheel has moved relative to the car
 * body, turns that offset into the body's frame and adds it to the rest position. The piston
 * variant reuses the recorded pose but keeps only the motion along one axis. The other two
 * components copy rotations or interpolate between two transforms and need no physics data.
 */
#include "Assets/Code/Cars/WheelSprite.hpp"

#include <cmath>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::Cars {

namespace {
// Shortens a vector without turning it: (3, 4, 0) has length 5, so a limit of 0.8 scales it by
// 0.16 to (0.48, 0.64, 0). A limit of 0 yields the zero vector.
engine::Vector3 clampLength(engine::Vector3 v, float maxLength) {
  const float m = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (m <= maxLength || m == 0.0f) return v;
  return v * (maxLength / m);
}
}  // namespace

engine::Vector3 WheelSprite::currentWheelRelativePos() const {
  if (!carWheel_ || !car_ || car_->body() == nullptr) return {};
  return carWheel_->transform().position() - car_->body()->transform().position();
}

// Undoes the body's rotation: with the body turned 90 degrees, a world offset of (0, 1) becomes
// (1, 0). Without a body the vector comes back unchanged.
engine::Vector3 WheelSprite::toBodyLocal(engine::Vector3 world) const {
  if (!car_ || car_->body() == nullptr) return world;
  return engine::Quaternion::inverse(car_->body()->transform().rotation()) * world;
}

WheelSprite& WheelSprite::init(engine::Rigidbody2D& carWheel, BaseCar& car) {
  // Both handles must be set before the measurements below, which would otherwise read a zero
  // offset.
  carWheel_ = &carWheel;
  car_ = &car;
  initialPos = transform().localPosition();
  initialPhysicsPos = currentWheelRelativePos();
  spriteToRealDiff = transform().localPosition() - currentWheelRelativePos();
  return *this;
}

void WheelSprite::onLateUpdate(bool locked) {
  if (!isEnabled || !carWheel_) return;
  transform().setLocalRotation(carWheel_->transform().localRotation());
  const engine::Vector3 p = spriteToRealDiff + toBodyLocal(currentWheelRelativePos());
  // Locking sets the limit to 0, which pins the sprite to its rest position while its rotation
  // still follows the wheel.
  const engine::Vector3 offset = clampLength(p - initialPos, locked ? 0.0f : maxWheelDist);
  transform().setLocalPosition(initialPos + offset);
}

// Adds to the current rotation, so repeated calls accumulate.
void WheelSprite::rotateWheelsInMenu(float degrees) {
  transform().setLocalRotation(transform().localRotation() * engine::Quaternion::euler({0, 0, degrees}));
}

void WheelSprite::setEnabled(bool enabled) {
  isEnabled = enabled;
  // onLateUpdate returns early while disabled, so without this reset the sprite would stay at its
  // last suspension offset.
  if (!enabled) transform().setLocalPosition(initialPos);
}

void WheelSprite::fields(engine::FieldVisitor& v) {
  v.field("maxWheelDist", maxWheelDist);
  v.field("isEnabled", isEnabled);
}

WheelSprite& WheelPistonSprite::init(engine::Rigidbody2D& carWheel, BaseCar& car) {
  // Must come first, because it sets the initialPos that the axis is measured from.
  WheelSprite::init(carWheel, car);
  if (anchor) {
    const engine::Vector3 d = anchor->localPosition() - initialPos;
    const float m = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // An anchor placed exactly on the rest position gives a zero axis, so the piston does not
    // move, and the division by zero is avoided.
    direction = m > 0 ? d * (1.0f / m) : engine::Vector3{};
  }
  return *this;
}

void WheelPistonSprite::onLateUpdate(bool) {
  const engine::Vector3 d = toBodyLocal(currentWheelRelativePos()) - initialPhysicsPos;
  // Projects the wheel's travel onto the axis: travel (0.1, 0.3) along (0, 1) gives 0.3, and
  // travel the other way gives a negative slide.
  const float s = d.x * direction.x + d.y * direction.y;
  transform().setLocalPosition(initialPos + direction * s);
}

void WheelPistonSprite::fields(engine::FieldVisitor& v) {
  WheelSprite::fields(v);
  v.field("anchor", anchor);
}

// A null side is an error only if sprites are listed for it; update skips that side either way.
void BodyWheelsInitializer::init(engine::Transform* left, engine::Transform* right) {
  if (left == nullptr && !leftWheels.empty())
    engine::Log::error("left wheel transforms were set, but we were not given a wheel", this);
  if (right == nullptr && !rightWheels.empty())
    engine::Log::error("right wheel transforms were set, but we were not given a wheel", this);
  leftWheelOpt_ = left;
  rightWheelOpt_ = right;
}

void BodyWheelsInitializer::update() {
  if (leftWheelOpt_)
    for (auto& t : leftWheels)
      if (t) t->setLocalRotation(leftWheelOpt_->localRotation());
  if (rightWheelOpt_)
    for (auto& t : rightWheels)
      if (t) t->setLocalRotation(rightWheelOpt_->localRotation());
}

void BodyWheelsInitializer::fields(engine::FieldVisitor& v) {
  v.field("leftWheels", leftWheels);
  v.field("rightWheels", rightWheels);
}

void CarSpritesMiddleWheel::update() {
  if (!leftWheel || !rightWheel) return;
  const engine::Vector3 l = leftWheel->localPosition();
  const engine::Vector3 d = rightWheel->localPosition() - l;
  // Local positions are combined directly, so the three transforms need a common parent space.
  // With x at -1 and 3, a ratio of 0.5 gives 1.
  transform().setLocalPosition(l + d * positionRatio);
  transform().setLocalRotation(engine::Quaternion::euler({0, 0, std::atan2(d.y, d.x) * 57.29578f}));
  if (wheelToRotate) wheelToRotate->setLocalRotation(leftWheel->localRotation());
}

void CarSpritesMiddleWheel::fields(engine::FieldVisitor& v) {
  v.field("leftWheel", leftWheel);
  v.field("rightWheel", rightWheel);
  v.field("wheelToRotate", wheelToRotate);
  v.field("positionRatio", positionRatio);
}

}  // namespace Assets::Code::Cars
