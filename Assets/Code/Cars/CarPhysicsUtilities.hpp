#pragma once
// Small components around a car's physics: a teleport trigger, a pass-through for a car stuck against rival
// cars, the colliders of the brand car, a cargo sprite that falls inside a box of its parent, and a braking
// routine for any body.

#include <cstdint>
#include <vector>

#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace Assets::Code::Cars {

// A trigger that moves a car body entering it (layer "Body", with a body) to `target`, and optionally sets
// the velocity of every body under it.
class CarTeleport : public engine::Component {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
  engine::Handle<engine::Transform> target;
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector2 setVelocityTo;
};

// After `collisionFrames` consecutive steps of `body` touching a rival car, switches `floaters` off and the
// object of `triggers` on, until `disabledFrames` steps have passed and `triggers` touches no rival.
class CollisionWithEnemyDisabler : public engine::Component {
 public:
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
  // One step, given whether `body` and `triggers` touch a rival car.
  void step(bool bodyTouches, bool triggersTouch);
  bool disabled() const { return disabled_; }

  engine::Handle<engine::Rigidbody2D> body;
  engine::Handle<engine::SceneObject> floaters;
  engine::Handle<engine::Rigidbody2D> triggers;
  std::int32_t collisionFrames = 3;
  std::int32_t disabledFrames = 25;

 private:
  void setDisabled(bool d);
  bool disabled_ = false;
  int disabledFor_ = 0;
  int collidingFor_ = 0;
};

// The colliders and particles of the brand car, read by its HUD modules.
class PollenPhysicsBinding : public engine::Component {
 public:
  void fields(engine::FieldVisitor& v) override;
  std::vector<engine::Handle<engine::Collider2D>> carColliders;
  std::vector<engine::Handle<engine::Collider2D>> rocketColliders;
  engine::Handle<engine::ParticleSystem> pollenParticles;
  engine::Handle<engine::Rigidbody2D> timeShiftFixer;
};

// A cargo sprite that falls under gravity, kept inside `collisionBox` (parent-local; x and y its centre).
class CarCargo : public engine::Component {
 public:
  static constexpr float EPS = 0.0001f;
  void start() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
  // One frame of `dt` seconds.
  void step(float dt);

  engine::Rect collisionBox{0, 0, 2, 2};
  engine::Vector2 cargoSize{0.5f, 0.5f};
  engine::Vector2 velocity;
  engine::Vector2 position;  // offset from the parent's world position

 private:
  engine::Transform* parent_ = nullptr;
  float xFrom_ = 0, xTo_ = 0, yFrom_ = 0, yTo_ = 0;
};

namespace RigidBody2DUtils {
// From the next physics step for `breakingDuration` seconds: the body's horizontal speed is capped by a limit
// falling linearly from its speed at the start to 0; it is never sped up.
engine::Steps breakRoutineV2(engine::Handle<engine::Rigidbody2D> body, float breakingDuration);
}  // namespace RigidBody2DUtils

}  // namespace Assets::Code::Cars
