#pragma once
// 2D body code events built on a mid-base (body type, random forces), and the torque, inherited-velocity
// and push-the-other-body events. Random draws use the engine's global source; real ranges include both
// ends.

#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::modules::code_events::Events {

class CodeEventBodyTypeBase : public CodeEvent {
 public:
  engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic;
  void onEvent() override { changeBody(); }
  virtual void changeBody() = 0;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventBodyType final : public CodeEventBodyTypeBase {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  void changeBody() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventBodyTypeMultiple final : public CodeEventBodyTypeBase {
 public:
  std::vector<engine::Handle<engine::Rigidbody2D>> bodies;
  void changeBody() override;
  void fields(engine::FieldVisitor& v) override;
};

class RandomForceBase : public CodeEvent {
 public:
  engine::Vector2 from;
  engine::Vector2 to;
  void onEvent() override { applyFore(); }
  virtual void applyFore() = 0;
  void fields(engine::FieldVisitor& v) override;

 protected:
  // x from [from.x, to.x], y from [from.y, to.y], as a continuous force.
  void randomForceToBody(engine::Rigidbody2D& body) const;
};

// Pushes `forceToApply`, or the body on its own object when that is unset.
class RandomForce final : public RandomForceBase {
 public:
  engine::Handle<engine::Rigidbody2D> forceToApply;
  void applyFore() override;
  void fields(engine::FieldVisitor& v) override;
};

// Each body gets a force of its own draw; unset entries are skipped.
class RandomForceMultiple final : public RandomForceBase {
 public:
  std::vector<engine::Handle<engine::Rigidbody2D>> forceToApply;
  void applyFore() override;
  void fields(engine::FieldVisitor& v) override;
};

class InheritVelocityFromOtherRigidbody2D final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> bodyToInheritFrom;
  engine::Handle<engine::Rigidbody2D> bodyToInheritFor;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Stops the other object's body and pushes it along `forceDirection`, or away from this object when that
// is unset, with a magnitude drawn from `randomForceToApply`.
class ForceToCollidingRigidbody2D final : public CodeEventSceneObject {
 public:
  com::quillbeam::WrenLib::Data::FRange randomForceToApply;
  engine::ForceMode2D forceMode = engine::ForceMode2D::Force;
  com::quillbeam::WrenLib::stage_serialization::StageOptionVector2 forceDirection;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override;
};

class RandomTorque final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  float from = 0, to = 0;
  engine::ForceMode2D mode = engine::ForceMode2D::Force;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class RotateRigidBody2D final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  bool randomRotation = false;
  float from = 0, to = 0;
  float rotation = 0;
  engine::ForceMode2D mode = engine::ForceMode2D::Force;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events::Events
