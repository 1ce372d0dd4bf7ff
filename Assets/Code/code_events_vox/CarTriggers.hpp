/*
 * Declares components that the engine drives through trigger, collision, physics-step and
 * lifecycle callbacks; the settings are public members, which the fields overrides are there to
 * hand to a visitor. Two base classes hold what several triggers share: CooldownTrigger keeps the
 * time of the last accepted event, and ForceTriggerBase adds the strength of a push. Neither base
 * overrides fields, so a subclass has to visit the inherited cooldown, force and torque in its own
 * override.
 */
#pragma once
// Triggers with which level designers act on the player's car: boost, kill, push, set its velocity,
// switch components, and run code events as car bodies enter, stay in or leave an area.

#include <cstdint>
#include <limits>
#include <string>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace Assets::modules::code_events_vox {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using code_events::Events::CodeEvents;
using code_events::Events::CodeEventsSceneObject;

// Layer indices, not bit masks: the body layer is number 9, and its bit in a mask would be 1 << 9
// = 512.
inline constexpr int kWheelLayer = 8;
inline constexpr int kBodyLayer = 9;

// Triggers with a cooldown on the game clock; the first event always passes.
class CooldownTrigger : public Behaviour {
 public:
  float cooldown = 1;

 protected:
  // Const, so asking doesn't start a new wait; a subclass has to call markTriggered for that once
  // it accepts an event.
  bool cooledDown() const;
  void markTriggered();

 private:
  // The lowest float instead of 0, so an event early on the clock isn't held back: counted from 0
  // with a cooldown of 1, one at 0.4 seconds would come too soon. Private, so subclasses reach it
  // only through the two methods above.
  float lastTrigger_ = std::numeric_limits<float>::lowest();
};

// The pushes: an impulse `force` and an angular impulse `torque`.
class ForceTriggerBase : public CooldownTrigger {
 public:
  engine::Vector2 force{0, 10};
  float torque = 0;
};

class CarBoostOnTrigger final : public Behaviour {
 public:
  bool onlyOnce = true;
  // This and boostDuration have the types and order of the arguments of ICarTarget::speedBoost,
  // which answers false for a car that can't boost.
  float speedMultiplier = 1.5f;
  float boostDuration = 2;
  bool triggered = false;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class DieOnTrigger final : public Behaviour {
 public:
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

class DisableEnableBehaviourOnTrigger final : public Behaviour {
 public:
  // Typed as the general engine::Component, whereas the handle of EnableOnTrigger is limited to
  // Behaviour and its subclasses.
  engine::Handle<engine::Component> behaviour;
  bool enable = true;
  bool logDebugStatements = false;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class EnableOnTrigger final : public CooldownTrigger {
 public:
  engine::Handle<Behaviour> behaviour;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// Reacts to a collision, while the other pushes react to a collider entering a trigger.
class ForceOnCollision final : public ForceTriggerBase {
 public:
  bool onlyCar = true;
  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

class ForceOnTrigger final : public ForceTriggerBase {
 public:
  // The numbers are spelled out so that a choice held as a number keeps its meaning; add new modes
  // with new numbers instead of renumbering.
  enum class ForceMode : std::int32_t { WORLD = 0, TRIGGER = 1, OBJECT = 2 };
  bool onlyCarBody = true;
  ForceMode forceDirection = ForceMode::WORLD;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};
// The unnamed argument only picks the overload by its type. A span doesn't own its entries, so the
// table behind it has to outlive the callers.
std::span<const engine::EnumEntry> enumEntries(ForceOnTrigger::ForceMode);

class ForceOnTriggerLayer final : public ForceTriggerBase {
 public:
  // A bit mask, unlike StageEventOnTrigger::layer, which is an index. The default has no bit set
  // and so selects no layer.
  std::uint32_t layerMask = 0;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class ForceOnTriggerTag final : public ForceTriggerBase {
 public:
  std::string tag;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// Derives from CooldownTrigger directly, as a velocity needs no torque. The default has the same
// numbers as a push but another meaning: an impulse of 10 changes the speed of a body of mass 2 by
// 5, while a velocity doesn't depend on mass.
class VelocityOnTrigger final : public CooldownTrigger {
 public:
  bool onlyCarBody = true;
  engine::Vector2 velocity{0, 10};
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// The layer-style trigger of the car scripts: one layer by index, the car body's by default.
class StageEventOnTrigger final : public code_events::Triggers::LayerStyleTrigger {
 public:
  std::int32_t layer = kBodyLayer;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

class StageEventOnTriggerEnterExit final : public Behaviour {
 public:
  bool onlyOnce = true;
  CodeEvents onEnterCodeEvent;
  CodeEvents onExitCodeEvent;
  CodeEventsSceneObject onEnterCodeEventCollision;
  CodeEventsSceneObject onExitCodeEventCollision;
  engine::EditorEvent onEnterStageEvent;
  engine::EditorEvent onExitStageEvent;
  // A count and not a flag, because several colliders can overlap the area at once: with two
  // inside, one leaving still leaves 1.
  std::int32_t collidersInside = 0;
  bool triggeredEnter = false;
  bool triggeredExit = false;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// Overrides neither the enter nor the exit callback: it has the stay callback and the physics step
// to work from, and its two flags as state kept between calls.
class StageEventOnTriggerEnterExitPrecise final : public Behaviour {
 public:
  com::quillbeam::WrenLib::stage_serialization::StageOptionLayerMask layerMask;
  com::quillbeam::WrenLib::stage_serialization::StageOptionTag tag;
  CodeEvents onEnterCodeEvent;
  CodeEvents onExitCodeEvent;
  bool triggeredStay = false;
  bool isInside = false;
  void onTriggerStay2D(engine::Collider2D& other) override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};

// Works from awake instead of a trigger or collision callback, so it needs no collider.
class StageEventOnPlayScreenInit final : public Behaviour {
 public:
  CodeEvents codeEvent;
  engine::EditorEvent stageEvent;
  void awake() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events_vox
