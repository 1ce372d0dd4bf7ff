/*
 * Declares a hit-point component and independent scripts that follow a few shared patterns.
 * Handlers in CodeEventsSceneObject receive the object concerned in onEvent, and one of them
 * passes damage on to an ObjectHealthManager. The transform setters share a base whose awake
 * checks the target and then calls the subclass's mutate. Public members mix editor settings with
 * running state; the fields methods visit just the settings.
 */
#pragma once
// Hit points of breakable props, with hit, death and at-health events, and small prop scripts that act
// on what touched a trigger, toggle at random, preset transforms, clamp alpha and push on enabling.

#include <cstdint>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::MiniScripts {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using Assets::modules::code_events::Events::CodeEvents;

class ObjectHealthManager final : public Behaviour {
 public:
  // One threshold with its own events. The invoked flag is set at each firing but matters only
  // together with onlyOnce.
  struct AtHealth {
    CodeEvents evt;
    std::int32_t atHealth = 0;
    bool onlyOnce = false;
    bool invoked = false;
    void fields(engine::FieldVisitor& v);
  };

  std::int32_t maxHp = 1;
  float delayBetweenHits = 0;
  // The x scale is overwritten with the health fraction, so a full bar has scale 1 whatever x was
  // set in the scene.
  engine::Handle<engine::Transform> healthBar;
  CodeEvents onHit;
  CodeEvents onDeath;
  std::vector<AtHealth> atHealthEvents;
  // Zero until start copies maxHp into it, so a change made before start is overwritten.
  std::int32_t curHp = 0;
  // Game time of the last call that AddHealth accepted; refused calls leave it alone, so repeated
  // touches don't prolong the wait.
  float savedTime = 0;

  void start() override { curHp = maxHp; }
  void AddHealth(std::int32_t hpToAdd);
  bool hitTimer() const;
  void fields(engine::FieldVisitor& v) override;
};

namespace CodeEventsSceneObject {

// Damages the manager set in the editor, or else the one of the object that touched.
class DealDamageObjectHealthManager final : public modules::code_events::Events::CodeEventSceneObject {
 public:
  std::int32_t damageToDeal = 1;
  engine::Handle<ObjectHealthManager> ohm;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override;
};

class DestroyCollidingObject final : public modules::code_events::Events::CodeEventSceneObject {
 public:
  void onEvent(engine::SceneObject& obj) override { obj.destroy(); }
};

class TurnOffCollidingObjectCollider final : public modules::code_events::Events::CodeEventSceneObject {
 public:
  void onEvent(engine::SceneObject& obj) override;
};

class LogCollidingObjectName final : public modules::code_events::Events::CodeEventSceneObject {
 public:
  enum class LogType : std::int32_t { Messege = 0, Warning = 1, Error = 2 };
  LogType logType = LogType::Messege;
  void onEvent(engine::SceneObject& obj) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace CodeEventsSceneObject

class RandomToggle final : public Behaviour {
 public:
  // The chance of staying active, from 0 to 1, not of being switched off. At 1 no draw can be
  // greater, so the object always stays.
  float randomProbability = 0.5f;
  bool onlyOnce = false;
  // Belongs to this component instance and isn't visited by fields.
  bool randomizedOnce = false;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;
};

namespace TransformSetters {

// Subclasses supply only the setter. What value means depends on them: a position, angles or a
// scale.
class SetTransformOnAwakeBase : public Behaviour {
 public:
  engine::Handle<engine::Transform> target;
  engine::Vector3 value;
  // Implementations use target without a check, because awake calls them only when it is set;
  // another caller has to make the same check.
  virtual void mutate() = 0;
  void awake() override {
    if (target) mutate();
  }
  void fields(engine::FieldVisitor& v) override {
    v.field("target", target);
    v.field("value", value);
  }
};

class SetLocalPositionOnAwake final : public SetTransformOnAwakeBase {
 public:
  void mutate() override;
};
class SetPositionOnAwake final : public SetTransformOnAwakeBase {
 public:
  void mutate() override;
};
class SetRotationOnAwake final : public SetTransformOnAwakeBase {
 public:
  void mutate() override;
};
class SetScaleOnAwake final : public SetTransformOnAwakeBase {
 public:
  void mutate() override;
};

}  // namespace TransformSetters

class ClampSpriteA final : public Behaviour {
 public:
  void awake() override;
  // Alpha at most 0.5 becomes 0, above it 1.
  void ClampAlpha();
  // Lists the method by name, so that it can be called through the engine's editor method table.
  static void editorMethods(engine::EditorMethodTable<ClampSpriteA>& m) {
    m.method("ClampAlpha", &ClampSpriteA::ClampAlpha);
  }

 private:
  engine::Handle<engine::SpriteRenderer> _sr;
};

class RandomForceOnEnable final : public Behaviour {
 public:
  // The ends of a range for each axis: from (-1, 2) to (1, 4) gives x between -1 and 1 and y
  // between 2 and 4. Equal ends give a fixed push.
  engine::Vector2 movementFrom, movementTo;
  // With both left at 0 no torque is applied.
  float torqueFrom = 0, torqueTo = 0;
  void awake() override;
  void onEnable() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::Rigidbody2D> rBody_;
};

// Has to run before these components can be found by name in the type registry; repeated calls do
// nothing.
void registerMiniScriptsTypes();

}  // namespace Assets::MiniScripts
