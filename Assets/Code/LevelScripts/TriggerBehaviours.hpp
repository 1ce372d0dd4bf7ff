#pragma once
// Contact and trigger behaviours of level props: they turn the physics notices into firings of code
// events and editor events, filtered by the other object's tag or layer, a count of bodies inside, a
// target passing along one axis, a spawned copy or an analytics report.
//
// Notices reach a component whether or not it is enabled; the firing ones below ignore them while
// disabled (the counter of StageEventMultipleTriggerEnterExitTag counts regardless). With `onlyOnce`
// (the default) nothing fires again once `triggered` is set; it is never cleared.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Collision2D.hpp"

namespace Assets::Code::LevelScripts {

using Assets::modules::code_events::Events::CodeEvents;
using Assets::modules::code_events::Events::CodeEventsSceneObject;

// Enter lists run on a collision's start and a trigger's entry; exit lists on a collision's end and a
// trigger's exit. `triggered` is set after a collision's exit and after a trigger's entry, so with
// `onlyOnce` a trigger fires its enter lists once and never its exit lists, while a solid collider fires
// its enter lists on every contact until the first one ends, fires its exit lists then, and stops.
class StageEventOnTagEnterExit final : public engine::Component {
 public:
  std::string tagMask;
  bool onlyOnce = true;
  CodeEvents codeEventsOnEnter, codeEventsOnExit;
  CodeEventsSceneObject codeEventCollisionOnEnter, codeEventCollisionOnExit;
  engine::EditorEvent stageEventOnEnter, stageEventOnExit;
  bool triggered = false;

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void onCollisionExit2D(const engine::Collision2D& c) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  bool tagCheck(const engine::SceneObject& other) const;
  void runEnter(engine::SceneObject& other);
  void runExit(engine::SceneObject& other);
};

// Fires on a collision's start with a tagged object; needs its editor event set to fire at all.
class StageEventOnCollisionTag final : public engine::Component {
 public:
  std::string tagMask;
  bool onlyOnce = true;
  CodeEvents codeEvent;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent onCollision;
  bool triggered = false;

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

// Fires on a collision's end with an object on one of the mask's layers, when it has an editor event or
// code events to run.
class StageEventOnCollisionExit final : public engine::Component {
 public:
  std::uint32_t layerMask = 0;
  bool onlyOnce = true;
  CodeEvents codeEvents;
  CodeEventsSceneObject codeEventCollision;
  engine::EditorEvent stageEvent;
  bool triggered = false;

  void onCollisionExit2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

// Counts the tagged colliders inside the trigger: `onEnter` when the first arrives, `onExit` when the last
// leaves.
class StageEventMultipleTriggerEnterExitTag final : public engine::Component {
 public:
  std::string tag;
  CodeEvents onEnter, onExit;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> counter =
      com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(0);

  void start() override;
  void onDestroy() override { tracker_.Dispose(); }
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

// On a collision's start with a tagged object: a copy of the template at this object's world position,
// unrotated, at the top level of this object's scene.
class OnCollisionTagSpawn final : public engine::Component {
 public:
  std::string tagMask;
  bool onlyOnce = true;
  engine::Handle<engine::Template> objectToSpawn;
  bool triggered = false;

  void onCollisionEnter2D(const engine::Collision2D& c) override;
  void fields(engine::FieldVisitor& v) override;
};

// Fires when this object gets ahead of, or falls behind, its target along one world axis by more than
// `threshold`; within the band around the crossing nothing changes, so hovering there fires once.
class DirectionalTriggerOnSingleAxis final : public engine::Component {
 public:
  enum class Axis : std::uint8_t { X = 0, Y = 1, Z = 2 };
  enum class PositionState : std::uint8_t { Ahead = 0, Behind = 1 };

  Axis axisToCompare = Axis::X;
  float threshold = 1;
  engine::Handle<engine::Transform> target;
  CodeEvents onGotAheadOfTarget, onFellBehindAfterTarget;
  PositionState lastPosition = PositionState::Ahead;

  // This object's coordinate on the axis minus the target's. Throws std::out_of_range naming
  // "axisToCompare" for an axis outside X, Y, Z.
  float getDistanceBetweenThisObjectAndTarget() const;
  static PositionState getPositionState(float distance) {
    return distance < 0 ? PositionState::Behind : PositionState::Ahead;
  }

  void onEnable() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;
};
std::span<const engine::EnumEntry> enumEntries(DirectionalTriggerOnSingleAxis::Axis);
std::span<const engine::EnumEntry> enumEntries(DirectionalTriggerOnSingleAxis::PositionState);

// Reports "on_trigger" when a car body or wheel enters, at most once per `cooldown` seconds of game time.
class AnalyticsOnTrigger final : public engine::Component {
 public:
  float cooldown = 1;  // seconds of game time
  std::string action, label;
  float lastTrigger;

  AnalyticsOnTrigger();
  // The sink reports go to; start-up sets it to the framework's analytics.
  static std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics>& analytics();

  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

// Named event lists for animations: `invokeEvent(id)` runs the first block with that id.
class AnimatorEvents final : public engine::Component {
 public:
  struct EventBlock {
    std::string _id;
    CodeEvents _onEvent;
    const std::string& id() const { return _id; }
    const CodeEvents& onEvent() const { return _onEvent; }
    void fields(engine::FieldVisitor& v) {
      v.field("_id", _id);
      v.field("_onEvent", _onEvent);
    }
  };
  std::vector<EventBlock> eventBlocks;

  void invokeEvent(const std::string& id);
  void fields(engine::FieldVisitor& v) override { v.field("eventBlocks", eventBlocks); }
  static void editorMethods(engine::EditorMethodTable<AnimatorEvents>& m) {
    m.method("invokeEvent", &AnimatorEvents::invokeEvent);
  }
};

// An editor event whose listeners take a colour: each names a target and one of the colour methods below.
struct ColorEditorEvent {
  struct Listener {
    engine::Handle<engine::Object> target;
    std::string method;
    void fields(engine::FieldVisitor& v) {
      v.field("target", target);
      v.field("method", method);
    }
  };
  std::vector<Listener> listeners;

  bool present() const { return !listeners.empty(); }
  // A destroyed target or a method with no colour form is logged and skipped.
  void invoke(engine::Color color) const;
  void fields(engine::FieldVisitor& v) { v.field("listeners", listeners); }

  // The methods a colour event can call: found by the target's dynamic type, like editor methods.
  struct Method {
    std::string name;
    std::function<bool(const engine::Object&)> accepts;
    std::function<void(engine::Object&, engine::Color)> call;
  };
  static std::vector<Method>& methods();
  template <class T>
  static void addMethod(std::string name, void (*fn)(T&, engine::Color)) {
    methods().push_back(Method{std::move(name),
                               [](const engine::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                               [fn](engine::Object& o, engine::Color c) { fn(dynamic_cast<T&>(o), c); }});
  }
};

class StageEventColor final : public engine::Component {
 public:
  engine::Color color{1, 1, 1, 1};
  ColorEditorEvent onRun;

  void run() { onRun.invoke(color); }
  void fields(engine::FieldVisitor& v) override {
    v.field("color", color);
    v.field("onRun", onRun);
  }
  static void editorMethods(engine::EditorMethodTable<StageEventColor>& m) {
    m.method("run", &StageEventColor::run);
  }
};

}  // namespace Assets::Code::LevelScripts
