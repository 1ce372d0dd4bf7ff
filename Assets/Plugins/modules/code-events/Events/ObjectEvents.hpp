/*
 * Declares small components that each pair a handle to their target with the value to apply. Data
 * fills the public members through fields(), a trigger or another event calls onEvent(), and the
 * members are read at that moment, so changes between runs take effect. Handles let a target
 * vanish without leaving a dangling pointer. The events derived from CodeEventSceneObject receive
 * an object with the call and use it in place of a stored target or as the new parent.
 */
#pragma once
// One-call code events on objects, the hierarchy, draw order, particles, 2D bodies and animator
// parameters. The body events with a mid-base (body type, random forces) are in BodyEvents.hpp.
// Re-parenting keeps the world position, rotation and scale.

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"

namespace Assets::modules::code_events::Events {

class EnableDisableSceneObject final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> _sceneObject;
  // The state to set, not a toggle: repeated runs ask for the same state, and the reverse needs a
  // second event.
  bool _enabled = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class EnableDisableBehaviour final : public CodeEvent {
 public:
  // Accepts a component of whichever class, since enabling is done through the common base.
  engine::Handle<engine::Component> Behaviour;
  bool Enabled = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class EnableDisableCollider2D final : public CodeEvent {
 public:
  // Takes 2D colliders; the other physics has its own event, EnableDisableCollider.
  engine::Handle<engine::Collider2D> Collider;
  bool Enable = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Destroys the whole object behind the handle, not a single component of it.
class CodeEventDestroySceneObject final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> objectToDestroy;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("objectToDestroy", objectToDestroy); }
};

class ChangeSceneObjectLayer final : public CodeEvent {
 public:
  engine::Handle<engine::SceneObject> target;
  // A layer number that is passed on unchecked, so it has to be one the engine knows.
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
  // Replaces the renderer's order within its sorting layer; the layer itself is changed by
  // ChangeRendererSortingLayer.
  std::int32_t orderInLayer = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventSetLocalPosition final : public CodeEvent {
 public:
  engine::Handle<engine::Transform> target;
  // Measured from the target's parent, so the same value lands elsewhere in the world once the
  // target is re-parented.
  engine::Vector3 localPosition;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SetTransformParent final : public CodeEvent {
 public:
  // Stored as numbers in data, so existing values must keep their meaning when a kind is added.
  enum class Type : std::int32_t { Transform = 0, MoveUpParent = 1, NoParent = 2 };
  engine::Handle<engine::Transform> target;
  Type type = Type::Transform;
  // Used by Type::Transform alone; the other two kinds ignore it.
  engine::Handle<engine::Transform> parent;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(SetTransformParent::Type);

class SetBodyVelocity final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  // Replaces the body's velocity outright; what it had before is lost.
  engine::Vector2 velocity;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Turns a body's present motion into a push of fixed strength along the same direction, whatever
// its speed was.
class MomentumForceToRigidbody2D final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> targetBody;
  engine::ForceMode2D mode = engine::ForceMode2D::Force;
  // Scales the unit direction, so a negative value pushes the body back the way it came and 0 just
  // stops it.
  float force = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class SetRigidbody2DConstraints final : public CodeEvent {
 public:
  engine::Handle<engine::Rigidbody2D> body;
  // True freezes that axis or the rotation, false frees it. The three are applied together, so the
  // defaults remove these constraints from the body.
  bool xPos = false, yPos = false, zRot = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Has no handle of its own: the body comes from the object given to the call, which lets one
// component serve whatever touches it.
class SetVelocityToCollidingRigidbody2D final : public CodeEventSceneObject {
 public:
  engine::Vector2 velocity;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override { v.field("velocity", velocity); }
};

// Animator parameter events: the animator and parameter name are shared, each subclass sets one type.
class ChangeAnimatorParameterBase : public CodeEvent {
 public:
  engine::Handle<engine::Animator> animator;
  // Must name a parameter of the type that type() returns; restrict() lists the candidates for the
  // editor.
  std::string parameterName;
  // The parameter type this event edits.
  virtual engine::AnimatorParameterType type() const = 0;
  // For the editor: the animator's parameters of this event's type (none without an animator).
  std::vector<std::string> restrict();
  // Subclasses with further members override this and have to call it first.
  void fields(engine::FieldVisitor& v) override;
};

// Needs no value, so the base's two fields are its complete data.
class ChangeAnimatorTriggerParameter final : public ChangeAnimatorParameterBase {
 public:
  engine::AnimatorParameterType type() const override { return engine::AnimatorParameterType::Trigger; }
  void onEvent() override;
};

class ChangeAnimatorBoolParameter final : public ChangeAnimatorParameterBase {
 public:
  bool value = false;
  engine::AnimatorParameterType type() const override { return engine::AnimatorParameterType::Bool; }
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeAnimatorIntParameter final : public ChangeAnimatorParameterBase {
 public:
  std::int32_t value = 0;
  // When true, `value` is added to the current parameter at each run instead of replacing it.
  bool isRelative = false;
  engine::AnimatorParameterType type() const override { return engine::AnimatorParameterType::Int; }
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeAnimatorFloatParameter final : public ChangeAnimatorParameterBase {
 public:
  float value = 0;
  // Same rule as in the integer event, so a relative event changes the parameter further with each
  // run.
  bool isRelative = false;
  engine::AnimatorParameterType type() const override { return engine::AnimatorParameterType::Float; }
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Counterpart of EnableDisableCollider2D for engine::Collider, which is a separate type and needs
// its own handle.
class EnableDisableCollider final : public CodeEvent {
 public:
  engine::Handle<engine::Collider> Collider;
  bool Enable = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ChangeRendererSortingLayer final : public CodeEvent {
 public:
  engine::Handle<engine::Renderer> target;
  std::int32_t sortingLayer = 0;  // the layer's id
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Moves `target` to the scene root; with the flag, `target` also goes when this component does.
class CodeEventSetNullParent final : public CodeEvent {
 public:
  engine::Handle<engine::Transform> target;
  // Consulted when this component is destroyed, and it removes the target's whole object. It does
  // not depend on whether the event ever ran.
  bool destroyTargetWhenThisGetsDestroyed = false;
  void onEvent() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
};

// Puts `childToReparent` under the object the event is run with.
class CodeEventSetParentSceneObject final : public CodeEventSceneObject {
 public:
  // Keeps its world placement on the move; a later run with another object moves it on to that
  // one.
  engine::Handle<engine::Transform> childToReparent;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override { v.field("childToReparent", childToReparent); }
};

class CodeEventParticlesGravityModifier final : public CodeEvent {
 public:
  engine::Handle<engine::ParticleSystem> target;
  // Set as it stands, not multiplied with the present modifier, so the default of 0 switches
  // gravity off for the particles.
  float value = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class ParticleSystemStartStop final : public CodeEvent {
 public:
  engine::Handle<engine::ParticleSystem> ParticleSystem;
  // Chooses between play and stop on each run; one component does one of the two unless the flag
  // is changed in between.
  bool ShouldStart = true;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Has no settings and no target, so it leaves fields() alone and acts on the device itself.
class VibrateDeviceEvent final : public CodeEvent {
 public:
  void onEvent() override;
};

// "crate <- props <- level": an object's name, then its parents' up to the root.
std::string objectPath(const engine::SceneObject& o);

}  // namespace Assets::modules::code_events::Events
