/*
 * Declares components that hold code events and decide when to run them, and code events that
 * reach such components from elsewhere. DoReferenceEvent finds every enabled ReferenceEvent with
 * its string ID through the shared registry; the legacy pair matches integer IDs by searching the
 * scenes. HealthEvent is neither kind: its owner must pass it the current health. Run-time state
 * such as counters, caches and fired flags is left out of the fields methods.
 */
#pragma once
// Triggers that fire on the clock or on calls: at the first frame, after a delay, repeatedly, on demand,
// while a body keeps touching, on a counter's values, by a named reference, on destruction, on a health
// threshold, and the car-touch object switch.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Assets::modules::code_events::Triggers {

using Behaviour = com::quillbeam::WrenLib::Components::WrenComponentBehaviour;
using Events::CodeEvents;

class StageEventOnStart final : public Behaviour {
 public:
  CodeEvents codeEvent;
  engine::EditorEvent stageEvent;
  void start() override;
  void fields(engine::FieldVisitor& v) override;
};

// The delay starts on each enable, not once per scene, so enabling the object again brings another
// run.
class StageEventDelayed final : public Behaviour {
 public:
  float delaySeconds = 1;
  bool stopOnDisable = false;
  CodeEvents codeEvents;
  engine::EditorEvent stageEvent;

  void onEnable() override;
  void onDisable() override;
  void run();
  void fields(engine::FieldVisitor& v) override;

 private:
  // Whatever the delay call returned, called on disable when stopOnDisable is set. The default
  // does nothing, so onDisable needs no null check.
  Act<> finishAction_ = [] {};
};

// Does not start by itself: startRepeating has to be called, for example through its editor
// method.
class StageEventRepeatedly final : public Behaviour {
 public:
  CodeEvents codeEvent;
  engine::EditorEvent stageEvent;
  // Seconds to wait before each tick, used in order. {1, 0.5} ticks about 1 and 1.5 seconds after
  // the start and, with `loop`, again at about 2.5.
  std::vector<float> intervals{1.0f};
  bool loop = true;
  // Adds a single tick at the start of the run; later passes of a loop do not repeat it.
  bool invokeBeforeDelay = false;

  // Named "start" for editor events.
  void startRepeating();
  // The position in the list is lost, so the next start begins again at the first interval.
  void stop() { stopAllRoutines(); }
  void tick();
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<StageEventRepeatedly>& m);

  // Built once, at the first start: later edits of `intervals` are not seen.
  std::vector<float> cachedIntervals;
  bool cached = false;
};

class StageEventRunnable final : public Behaviour {
 public:
  CodeEvents codeEvents;
  void runEvents();
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<StageEventRunnable>& m);
};

// Subclasses may replace the contact test by overriding touching(); the grace period and the order
// of events stay in fixedUpdate.
class StageEventWhileColliding : public Behaviour {
 public:
  std::uint32_t layerMask = 0;
  // Fixed steps without contact that still count as colliding, which hides short gaps.
  std::int32_t durationInFrames = 0;
  CodeEvents startCollidingCodeEvents;
  CodeEvents whileCollidingCodeEvents;
  CodeEvents endCollidingCodeEvents;
  engine::EditorEvent startCollidingStageEvent;
  engine::EditorEvent whileCollidingStageEvent;
  engine::EditorEvent endCollidingStageEvent;

  void awake() override;
  void fixedUpdate() override;
  void fields(engine::FieldVisitor& v) override;

  // True from the first colliding step until the end events have run, so start and end events come
  // in pairs.
  bool prevColliding = false;
  std::int32_t framesNotColliding = 0;

 protected:
  // Whether the object's body touches a collider on `layerMask` now.
  virtual bool touching() const;
  // Set in awake and possibly empty; touching() then returns false.
  engine::Handle<engine::Rigidbody2D> rigidbody2D_;
};

class NumericEvent final : public Behaviour {
 public:
  // A new comparer needs an entry in kComparers and a case in onValue, which throws on an unknown
  // value.
  enum class Comparers : std::int32_t { Equal = 0, GreaterThan = 1, LessThan = 2 };
  struct OnNumber {
    Comparers comparer = Comparers::Equal;
    std::int32_t number = 0;
    CodeEvents codeEvents;
    void fields(engine::FieldVisitor& v);
  };

  std::int32_t startingNumber = 0;
  std::vector<OnNumber> onNumberEvents;

  void awake() override;
  // Releases the subscription made in awake.
  void onDestroy() override { tracker_.Dispose(); }
  void changeNumber(std::int32_t value);
  void addNumber(std::int32_t value);
  // Falls back to startingNumber until awake has created the reactive value.
  std::int32_t number() const { return number_ ? number_->value() : startingNumber; }
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<NumericEvent>& m);

 private:
  void onValue(std::int32_t value);
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> number_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};
std::span<const engine::EnumEntry> enumEntries(NumericEvent::Comparers);

class ReferenceEvent final : public Behaviour {
 public:
  std::string ID;
  CodeEvents codeEvents;

  void onEnable() override;
  void onDisable() override;
  // Runs this component's own events directly, without the registry, so other components with the
  // same ID are not run.
  void triggerEvents() { Events::CodeEventExts::invoke(codeEvents); }
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<ReferenceEvent>& m);

  // Process-wide: ID -> the enabled reference events of that ID, in registration order.
  static std::map<std::string, std::vector<engine::Handle<ReferenceEvent>>>& enabled();

 private:
  // The ID in use at the last enable, so that disabling can leave that set even if ID has changed.
  std::string registeredId_;
};

class DoReferenceEvent final : public Events::CodeEvent {
 public:
  std::string ID;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("ID", ID); }
};

class ReferenceEventLegacy final : public Behaviour {
 public:
  // Both legacy sides default to 0, so a pair left unset matches.
  std::int32_t ID = 0;
  CodeEvents codeEvent;
  void fields(engine::FieldVisitor& v) override;
};

class DoReferenceEventLegacy final : public Events::CodeEvent {
 public:
  std::int32_t ID = 0;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("ID", ID); }
};

// Being run as a code event does nothing; the nested events run when this object receives
// onDestroy.
class OnDestroyEvent final : public Events::CodeEvent {
 public:
  CodeEvents codeEvents;
  void onEvent() override {}
  void onDestroy() override { Events::CodeEventExts::invoke(codeEvents); }
  void fields(engine::FieldVisitor& v) override { v.field("codeEvents", codeEvents); }
};

// A threshold record embedded in damageable objects.
struct HealthEvent {
  enum class Operator : std::int32_t { GreaterOrEqual = 0, LessOrEqual = 1 };
  float health = 0;
  Operator _operator = Operator::GreaterOrEqual;
  bool onlyOnce = false;
  CodeEvents codeEvents;
  // Set after any run, but it blocks later ones only when onlyOnce is set.
  bool wasInvoked = false;

  void tryInvoke(float currentHealth);
  void fields(engine::FieldVisitor& v);
};
std::span<const engine::EnumEntry> enumEntries(HealthEvent::Operator);

class DisableEnableSceneObjectOnTrigger final : public Behaviour {
 public:
  engine::Handle<engine::SceneObject> go;
  // The state given to `go` on contact: true activates it, false deactivates it.
  bool enable = true;
  void start() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events::Triggers
