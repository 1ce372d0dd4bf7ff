#pragma once
// One-call code events on objects, the hierarchy, draw order, 2D bodies and animator parameters.
// Re-parenting keeps the world position, rotation and scale.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::modules::code_events::Events {

class EnableDisableSceneObject final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> _sceneObject;
  bool _enabled = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class EnableDisableBehaviour final : public CodeEvent {
 public:
  engine::Handle<engine::Component> Behaviour;
  bool Enabled = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class EnableDisableCollider2D final : public CodeEvent {
 public:
  engine::Handle<engine::Collider2D> Collider;
  bool Enable = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventDestroySceneObject final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> objectToDestroy;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("objectToDestroy", objectToDestroy); }
};

class ChangeSceneObjectLayer final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> target;
  std::int32_t layer = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeSceneObjectTag final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> target;
  std::string _tag;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeRendererSortingOrder final : public CodeEvent {
 public:
  engine::Handle<engine::Renderer> target;
  std::int32_t orderInLayer = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventSetLocalPosition final : public CodeEvent {
 public:
  engine::Handle<engine::Transform> target;
  engine::Vector3 localPosition;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SetTransformParent final : public CodeEvent {
 public:
  enum class Type : std::int32_t { Transform = 0, MoveUpParent = 1, NoParent = 2 };
  engine::Handle<engine::Transform> target;
  Type type = Type::Transform;
  engine::Handle<engine::Transform> parent;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(SetTransformParent::Type);

class CodeEventBodyType final : public CodeEvent {
 public:
  engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic;
  engine::Handle<engine::Rigidbody2D> body;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SetBodyVelocity final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  engine::Vector2 velocity;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class MomentumForceToRigidbody2D final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> targetBody;
  engine::ForceMode2D mode = engine::ForceMode2D::Force;
  float force = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class RandomForce final : public CodeEvent {
 public:
  engine::Vector2 from;
  engine::Vector2 to;
  engine::Handle<engine::Rigidbody2D> forceToApply;
  void onEvent() override { applyFore(); }
  void applyFore();
  void fields(engine::FieldVisitor& v) override;
};

class SetRigidbody2DConstraints final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  bool xPos = false, yPos = false, zRot = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SetVelocityToCollidingRigidbody2D final : public CodeEventSceneObject {
 public:
  engine::Vector2 velocity;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override { v.field("velocity", velocity); }
};

class ChangeAnimatorTriggerParameter final : public CodeEvent {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameterName;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeAnimatorBoolParameter final : public CodeEvent {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameterName;
  bool value = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeAnimatorIntParameter final : public CodeEvent {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameterName;
  std::int32_t value = 0;
  bool isRelative = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeAnimatorFloatParameter final : public CodeEvent {
 public:
  engine::Handle<engine::Animator> animator;
  std::string parameterName;
  float value = 0;
  bool isRelative = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// "crate <- props <- level": an object's name, then its parents' up to the root.
std::string objectPath(const engine::SceneObject& o);

}  // namespace Assets::modules::code_events::Events
