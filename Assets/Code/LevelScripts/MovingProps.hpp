#pragma once
// Props that move by themselves: followers of a target, the player's car or the camera; kinematic moves
// and teleports; continuous forces and impulses; a hinge motor seeking an angle; sinusoid slides and
// swings; a tumbling leaf; an accelerating spin; the impact strength of a body landing on the terrain;
// and the editor-event helpers for body constraints and re-parenting. Rotations are in degrees. The own
// body is the object's 2D rigid body, fetched at creation or start as each one says.

#include <cstdint>
#include <memory>
#include <span>

#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::Code::LevelScripts {

// Copies chosen world coordinates (and the rotation) of a transform or of the player car's main body.
class FollowTarget final : public engine::Component {
 public:
  enum class TargetType : std::int32_t { TRANSFORM = 0, PLAYER_CAR = 1 };
  enum class UpdateType : std::int32_t { FIXED_UPDATE = 0, UPDATE = 1 };

  TargetType targetType = TargetType::TRANSFORM;
  engine::Handle<engine::Transform> target;
  UpdateType type = UpdateType::FIXED_UPDATE;
  bool x = true, y = true, z = true;
  bool rotation = false;
  // The player car's body transform, looked up again while it is missing or gone.
  engine::Handle<engine::Transform> baseCarTransform;

  bool targetIsTransform() const { return targetType == TargetType::TRANSFORM; }
  void follow();

  void fixedUpdate() override {
    if (type == UpdateType::FIXED_UPDATE) follow();
  }
  void update() override {
    if (type == UpdateType::UPDATE) follow();
  }
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(FollowTarget::TargetType);
std::span<const engine::EnumEntry> enumEntries(FollowTarget::UpdateType);

// Kinematic move by `movement` (units per second) and turn by `rotationSpeed` (degrees per second).
class Body2DMove final : public engine::Component {
 public:
  engine::Vector2 movement{1, 0};
  float rotationSpeed = 0;
  void start() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("movement", movement);
    v.field("rotationSpeed", rotationSpeed);
  }

 private:
  engine::Handle<engine::Rigidbody2D> body_;
};

// Sets the body's position straight on each step (a teleport, not a kinematic move).
class BodyMoveAnimation final : public engine::Component {
 public:
  engine::Vector2 movement{1, 0};  // units per second
  void start() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override { v.field("movement", movement); }

 private:
  engine::Handle<engine::Rigidbody2D> body_;
};

// Translates the object along its own axes, each frame or each physics step.
class MoveAnimation final : public engine::Component {
 public:
  enum class UpdateOn : std::int32_t { UPDATE = 0, FIXED_UPDATE = 1 };
  engine::Vector3 movement{1, 0, 0};  // units per second
  UpdateOn updateOn = UpdateOn::UPDATE;
  void update() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(MoveAnimation::UpdateOn);

class ContinuousForce : public engine::Component {
 public:
  engine::Vector2 movement{1, 0};  // the force (N)
  void start() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override { v.field("movement", movement); }

 protected:
  engine::Handle<engine::Rigidbody2D> body_;
};

// The force only while the body is slower than `speedLimit`.
class ContinuousForceWithLimit final : public ContinuousForce {
 public:
  float speedLimit = 20;  // units per second
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override {
    ContinuousForce::fields(v);
    v.field("speedLimit", speedLimit);
  }
};

// An impulse when enabled; with a repeat period, a repetition on real time that gives one more impulse at
// once and then one per period while the component stays enabled.
class ForceOnEnable final : public engine::Component {
 public:
  engine::Vector2 movement{1, 0};  // the impulse (N s)
  float repeatEveryXSeconds = 0;   // real-time seconds; 0: no repetition
  void awake() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("movement", movement);
    v.field("repeatEveryXSeconds", repeatEveryXSeconds);
  }

 private:
  void push();
  engine::Handle<engine::Rigidbody2D> body_;
};

// Drives a hinge's motor towards `targetAngle`, slowing within `lerpThreshold` degrees of it.
class JointMotorTarget final : public engine::Component {
 public:
  engine::Handle<engine::HingeJoint2D> joint;  // default: the object's own
  float targetAngle = 0;                       // degrees
  float maxSpeed = 50;                         // degrees per second
  float lerpThreshold = 20;                    // degrees
  void start() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};

// Keeps chosen coordinates at the camera's (plus an offset), and optionally its rotation.
class FollowCamera final : public engine::Component {
 public:
  engine::Handle<engine::Transform> cameraTransform;  // default: the main camera, once there is one
  bool x = true, y = true, z = false, rotation = false;
  engine::Vector3 offset;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

// Moves the own body kinematically onto chosen coordinates (and the z angle) of a target.
class FollowTargetBody final : public engine::Component {
 public:
  engine::Handle<engine::Transform> target;
  bool x = true, y = true, rotation = false;
  void awake() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void follow();
  void fixedUpdate() override { follow(); }
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Rigidbody2D> body_;
};

// Slides between its start and start + offset on unscaled time, so pauses and slow motion do not stop it.
class SinusoidMove final : public engine::Component {
 public:
  float speed = 1;
  engine::Vector3 offset{5, 0, 0};
  engine::Vector3 from;
  float timeShift = 0;  // radians
  bool timeshiftSet = false;
  // Fixes the phase at t x 2 pi and moves there at once.
  void setTimeShift(float t);
  void start() override;
  void update() override { apply(); }
  void fields(engine::FieldVisitor& v) override {
    v.field("speed", speed);
    v.field("offset", offset);
  }
  static void editorMethods(engine::EditorMethodTable<SinusoidMove>& m) {
    m.method("setTimeShift", &SinusoidMove::setTimeShift);
  }

 private:
  void apply();
};

// Swings its local z rotation between `from` and `to` degrees on game time.
class SinusoidRotateZ final : public engine::Component {
 public:
  float from = 0, to = 0;  // degrees
  float speed = 1;
  com::quillbeam::WrenLib::Data::Duration animationOffset{0};
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

// Turns the object about the axis across its body's flight, faster the faster it flies.
class RotateLeaf final : public engine::Component {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  float speed = 1;
  void update() override;
  void fields(engine::FieldVisitor& v) override {
    v.field("body", body);
    v.field("speed", speed);
  }
};

// A spin that starts at 1 / accelarationSize of full speed and speeds up by a factor each frame.
class AccelaratingRotateAnimation final : public engine::Component {
 public:
  enum class Space : std::int32_t { World = 0, Self = 1 };
  engine::Vector3 rotation;  // degrees per second
  Space space = Space::Self;
  float accelarationSize = 10;
  float accelarationSpeed = 2;
  float acc = 1, accStep = 1.002f;
  engine::Quaternion initial;

  void reset();
  void start() override { initial = transform().localRotation(); }
  void onEnable() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<AccelaratingRotateAnimation>& m) {
    m.method("reset", &AccelaratingRotateAnimation::reset);
  }
};
std::span<const engine::EnumEntry> enumEntries(AccelaratingRotateAnimation::Space);

// The squared change of the body's velocity on each step it touches the terrain, and once more on the step
// after it landed.
class MotorcycleCollision2DForce final : public engine::Component {
 public:
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<float>> collisionForce =
      com::quillbeam::WrenLib::Reactive::Subject<float>::a();
  bool active = false, previousTouching = false;
  engine::Vector2 previousVelocity;

  void start() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void fixedUpdate() override;

 private:
  engine::Handle<engine::Rigidbody2D> body_;
};

class Rigidbody2DStageEventHelper final : public engine::Component {
 public:
  void awake() override { body_ = engine::Handle<engine::Rigidbody2D>(getComponent<engine::Rigidbody2D>()); }
  void freezePositionX(bool freeze) {
    freezePosition(freeze, engine::RigidbodyConstraints2D::FreezePositionX);
  }
  void freezePositionY(bool freeze) {
    freezePosition(freeze, engine::RigidbodyConstraints2D::FreezePositionY);
  }
  // Sets or clears one constraint bit, keeping the others.
  void freezePosition(bool freeze, std::uint32_t bit);
  static void editorMethods(engine::EditorMethodTable<Rigidbody2DStageEventHelper>& m) {
    m.method("freezePositionX", &Rigidbody2DStageEventHelper::freezePositionX);
    m.method("freezePositionY", &Rigidbody2DStageEventHelper::freezePositionY);
  }

 private:
  engine::Handle<engine::Rigidbody2D> body_;
};

// Re-parenting from editor events, keeping the world placement.
class SetTransformParent final : public engine::Component {
 public:
  void SetNullParent();
  // Under the grandparent; a child of a root becomes a root.
  void MoveUpParent();
  static void editorMethods(engine::EditorMethodTable<SetTransformParent>& m) {
    m.method("SetNullParent", &SetTransformParent::SetNullParent);
    m.method("MoveUpParent", &SetTransformParent::MoveUpParent);
  }
};

}  // namespace Assets::Code::LevelScripts
