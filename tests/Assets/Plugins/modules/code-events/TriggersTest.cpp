// Contact triggers, timed triggers and counters, each as one table.

#include <gtest/gtest.h>

#include <functional>

#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"

namespace code_events_test {
namespace {

namespace Tr = Assets::modules::code_events::Triggers;
using engine::LogKind;

// Runs the contact, timed and counting triggers and compares what their events write to the
// fixture's journal, read back as comma-separated text, with an expected string or number of
// entries. Contact handlers and the fixed update of the colliding trigger are called by hand, so
// those tests decide what is touched and when. The repeating, delayed and start triggers need
// engine frames to pass. The journal is shared by all rows of a test, so row loops that read it
// clear it first. Rows also reuse object names, which is why a row's objects are destroyed before
// the next row starts.
class TriggersTest : public CodeEventsFixture {
 protected:
  // Hands back the collider rather than its object; callers go through sceneObject() to add the
  // trigger under test beside it or to destroy the whole object.
  engine::BoxCollider2D& collider(const std::string& name, int layer, const std::string& tag = "Untagged") {
    auto& o = object(name);
    o.setLayer(layer);
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
  }
};

// The contact triggers share one table: which kind, its settings, the contacts it sees, what runs.
struct ContactRow {
  std::string name;
  // Picks the branch that builds the trigger. A string other than the first four ends up in the
  // counter branch, so a misspelt kind would test the counter without any complaint.
  std::string kind;  // tagEnter, layerEnter, triggerTag, collisionLayer, counter
  // Not passed on for the counter kind, which is set up through counter alone.
  bool onlyOnce;
  bool withCodeEvents;
  // Not passed on for tagEnter, whose branch sets no editor event.
  bool withEditorEvent;
  bool disabled;
  std::int32_t counter;
  // Each contact: (layer, tag) of the other object.
  std::vector<std::pair<int, std::string>> contacts;
  // Expected text in the order the events ran. In "o@other2" the number is the index of the
  // contact within the row, so it also shows which contact fired.
  std::string journal;
  bool triggered;
};

TEST_F(TriggersTest, ContactTriggersFireOnceOrEveryTimeByTagOrLayer) {
  // Bit 9 alone is set, so contacts on layer 9 match and those on layer 8 do not.
  const std::uint32_t bodyMask = 1u << 9;
  const std::vector<ContactRow> rows = {
      {"tag: once-only fires on the first match only",
       "tagEnter",
       true,
       true,
       false,
       false,
       1,
       {{0, "Player"}, {0, "Player"}},
       "a,o@other0",
       true},
      {"tag: every time",
       "tagEnter",
       false,
       true,
       false,
       false,
       1,
       {{0, "Player"}, {0, "Enemy"}, {0, "Player"}},
       "a,o@other0,a,o@other2",
       true},
      {"tag: empty arrays still set triggered",
       "tagEnter",
       true,
       false,
       false,
       false,
       1,
       {{0, "Player"}},
       "o@other0",
       true},
      {"tag: disabled ignores contacts", "tagEnter", true, true, false, true, 1, {{0, "Player"}}, "", false},
      {"layer: runs with the other object",
       "layerEnter",
       true,
       true,
       false,
       false,
       1,
       {{9, ""}, {9, ""}},
       "a,o@other0",
       true},
      {"layer: other layer does nothing", "layerEnter", true, true, false, false, 1, {{8, ""}}, "", false},
      {"layer: no code events and no editor event ignores contacts",
       "layerEnter",
       true,
       false,
       false,
       false,
       1,
       {{9, ""}},
       "",
       false},
      {"layer: an editor event alone is enough",
       "layerEnter",
       true,
       false,
       true,
       false,
       1,
       {{9, ""}},
       "o@other0,ee",
       true},
      {"trigger tag: tag tested last",
       "triggerTag",
       false,
       true,
       false,
       false,
       1,
       {{9, "Enemy"}, {9, "Player"}},
       "a,o@other1",
       true},
      {"collision layer: once",
       "collisionLayer",
       true,
       true,
       true,
       false,
       1,
       {{9, ""}, {9, ""}},
       "a,o@other0,ee",
       true},
      {"counter 3 fires on the third match, never again",
       "counter",
       true,
       true,
       false,
       false,
       3,
       {{9, ""}, {8, ""}, {9, ""}, {9, ""}, {9, ""}},
       "a,o@other3",
       true},
      {"counter 0 never fires", "counter", true, true, false, false, 0, {{9, ""}, {9, ""}}, "", false},
  };
  engine::PhysicsScene2D::of(eng());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    journal->clear();
    auto& self = collider("trigger-" + row.name, 0);
    // Only the plain events depend on the row; the object event "o" is set on the trigger in all
    // rows. That is why the layer row with neither plain nor editor events expects an empty
    // journal: an object event by itself does not make that trigger react. The tag trigger
    // differs, and still writes "o@other0" with its plain events empty.
    auto codeEvents = row.withCodeEvents ? Ev::CodeEvents{record("a")} : Ev::CodeEvents{};
    Ev::CodeEventsSceneObject withObject{recordObject("o")};
    engine::EditorEvent editorEvent;
    if (row.withEditorEvent) {
      auto& runnable = object("ee").addComponent<Tr::StageEventRunnable>();
      runnable.codeEvents = {record("ee")};
      // The listener finds its method by the text "runEvents", so renaming that method on the
      // runnable must be matched here. Its run shows up as "ee" in the journal.
      editorEvent.listeners.push_back({engine::Handle<engine::Object>(&runnable), "runEvents", {}});
    }
    std::vector<engine::BoxCollider2D*> others;
    // All contacts exist before the first touch, and their names carry their index. In the counter
    // 3 row the layers are 9, 8, 9, 9, 9: the matches are indexes 0, 2 and 3, so the third match
    // is "other3", and the further match at index 4 adds nothing.
    for (std::size_t i = 0; i < row.contacts.size(); ++i)
      others.push_back(&collider("other" + std::to_string(i), row.contacts[i].first, row.contacts[i].second));
    // These three hide the different trigger types from the shared checks below. The lambdas refer
    // to the component itself, so they outlive the branch that made them but must not be called
    // once self is destroyed.
    std::function<void(engine::BoxCollider2D&)> touch;
    std::function<bool()> triggered;
    engine::Component* component = nullptr;
    if (row.kind == "tagEnter") {
      auto& t = self.sceneObject().addComponent<Tr::StageEventOnTagTriggerEnter>();
      t.tag = "Player", t.onlyOnce = row.onlyOnce, t.codeEvents = codeEvents,
      t.codeEventsSceneObject = withObject;
      touch = [&t](engine::BoxCollider2D& o) { t.onTriggerEnter2D(o); };
      triggered = [&t] { return t.triggered; };
      component = &t;
    } else if (row.kind == "layerEnter") {
      auto& t = self.sceneObject().addComponent<Tr::StageEventOnTriggerEnterLayer>();
      t.layerMask = bodyMask, t.onlyOnce = row.onlyOnce, t.codeEvents = codeEvents;
      t.codeEventCollision = withObject, t.stageEvent = editorEvent;
      touch = [&t](engine::BoxCollider2D& o) { t.onTriggerEnter2D(o); };
      triggered = [&t] { return t.triggered; };
      component = &t;
    } else if (row.kind == "triggerTag") {
      auto& t = self.sceneObject().addComponent<Tr::StageEventOnTriggerTag>();
      t.tag = "Player", t.onlyOnce = row.onlyOnce, t.codeEvents = codeEvents;
      t.codeEventCollision = withObject, t.stageEvent = editorEvent;
      touch = [&t](engine::BoxCollider2D& o) { t.onTriggerEnter2D(o); };
      triggered = [&t] { return t.triggered; };
      component = &t;
    } else if (row.kind == "collisionLayer") {
      auto& t = self.sceneObject().addComponent<Tr::StageEventOnCollisionLayer>();
      t.layerMask = bodyMask, t.onlyOnce = row.onlyOnce, t.codeEvents = codeEvents;
      t.codeEventCollision = withObject, t.stageEvent = editorEvent;
      // The touched collider goes first and the trigger's own second. The expected "o@other0"
      // names the touched object, so the order of the arguments matters.
      touch = [&t, &self](engine::BoxCollider2D& o) {
        t.onCollisionEnter2D(engine::Collision2D(o, self, {}));
      };
      triggered = [&t] { return t.triggered; };
      component = &t;
    } else {
      auto& t = self.sceneObject().addComponent<Tr::StageEventOnCollisionLayerWithCounter>();
      t.layerMask = bodyMask, t.counter = row.counter, t.codeEvents = codeEvents;
      t.codeEventCollision = withObject, t.stageEvent = editorEvent;
      touch = [&t, &self](engine::BoxCollider2D& o) {
        t.onCollisionEnter2D(engine::Collision2D(o, self, {}));
      };
      triggered = [&t] { return t.triggered; };
      component = &t;
    }
    // The handlers are called directly below, so the engine cannot hold back contacts for a
    // disabled component. The disabled row passes only if the handler checks this itself.
    if (row.disabled) component->setEnabled(false);
    for (auto* o : others) touch(*o);
    EXPECT_EQ(journalText(), row.journal);
    EXPECT_EQ(triggered(), row.triggered);
    for (auto* o : others) o->sceneObject().destroyImmediate();
    self.sceneObject().destroyImmediate();
  }
}

// Contact in physics steps 1..3 only; which groups run in which step.
class ScriptedWhileColliding final : public Tr::StageEventWhileColliding {
 public:
  // Must be set before the first fixedUpdate: calling an empty std::function throws
  // std::bad_function_call.
  std::function<bool()> script;

 protected:
  bool touching() const override { return script(); }
};

TEST_F(TriggersTest, WhileCollidingRunsStartWhileAndEndGroupsOverFixedSteps) {
  struct Row {
    int duration;
    std::vector<std::string> perStep;  // steps 1..8
  };
  // Contact covers steps 1 to 3. With duration 2 the while group runs on through steps 4 and 5 and
  // the end group follows in step 6; with duration 0 the end group runs in step 4, the first one
  // without contact.
  const std::vector<Row> rows = {
      {2, {"s,w", "w", "w", "w", "w", "e", "", ""}},
      {0, {"s,w", "w", "w", "e", "", "", "", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("durationInFrames " + std::to_string(row.duration));
    auto& o = object("while");
    auto& t = o.addComponent<ScriptedWhileColliding>();
    int step = 0;
    // Holds step by reference, so the loop below moves the contact along by assigning to it.
    t.script = [&step] { return step >= 1 && step <= 3; };
    t.durationInFrames = row.duration;
    t.startCollidingCodeEvents = {record("s")};
    t.whileCollidingCodeEvents = {record("w")};
    t.endCollidingCodeEvents = {record("e")};
    t.awake();  // durationInFrames is set after the engine's awake ran
    for (int s = 1; s <= 8; ++s) {
      journal->clear();
      step = s;
      // Called by hand without ticking the engine, so one pass of the loop is exactly one physics
      // step for the trigger.
      t.fixedUpdate();
      EXPECT_EQ(journalText(), row.perStep[static_cast<std::size_t>(s - 1)]) << "step " << s;
    }
    o.destroyImmediate();
  }
}

TEST_F(TriggersTest, RepeatedlyTicksAtItsIntervalsOnceOrInALoop) {
  struct Row {
    bool loop;
    std::vector<float> ticks;  // game seconds of the ticks within 7.5 s
  };
  // Intervals 1 and 2 with a run before the first wait give 0, 0+1=1 and 1+2=3. Looping carries on
  // from 3 with the same waits: 4, 6, 7; the next would be at 9, after the measured time.
  const std::vector<Row> rows = {{false, {0, 1, 3}}, {true, {0, 1, 3, 4, 6, 7}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.loop ? "loop" : "once");
    std::vector<float> times;
    auto& o = object("repeat");
    auto& probe = o.addComponent<Record>();
    probe.journal = journal;
    auto& t = o.addComponent<Tr::StageEventRepeatedly>();
    t.intervals = {1, 2};
    t.loop = row.loop;
    t.invokeBeforeDelay = true;
    t.codeEvent = {engine::Handle<Ev::CodeEvent>(&probe)};
    // The engine clock runs on from row to row, so tick times are taken relative to this.
    const float start = eng().time().time();
    journal->clear();
    std::size_t seen = 0;
    t.startRepeating();
    for (int f = 0; f <= 750; ++f) {
      // Looks for new entries before advancing the clock, so a run made inside startRepeating
      // itself is timed at 0. Two runs within one frame would count as a single tick.
      if (journal->size() > seen) {
        seen = journal->size();
        times.push_back(eng().time().time() - start);
      }
      eng().tick(0.01f);
    }
    // Has to stop the test on a mismatch, since the loop below indexes row.ticks by the position
    // in times.
    ASSERT_EQ(times.size(), row.ticks.size());
    // Each wait starts in the frame the last one ended: up to a frame (0.01 s) of lag per tick.
    for (std::size_t i = 0; i < times.size(); ++i)
      EXPECT_NEAR(times[i], row.ticks[i], 0.015f * static_cast<float>(i + 1)) << i;
    o.destroyImmediate();
  }
}

TEST_F(TriggersTest, RepeatedlyWithoutIntervalsReportsAndDoesNothing) {
  auto& t = object("r").addComponent<Tr::StageEventRepeatedly>();
  t.intervals = {};
  t.startRepeating();
  EXPECT_TRUE(log_.contains(LogKind::Error, "cachedIntervals must contain at least one element"));
}

TEST_F(TriggersTest, DelayedRunsAfterItsDelayInPhysicsStepsOnEveryEnabling) {
  struct Row {
    std::string name;
    bool stopOnDisable;
    // The loop counter starts at 0, so -1 matches no step.
    int disableAfterSteps;  // -1: never disabled
    int runs;               // after 120 steps
  };
  const std::vector<Row> rows = {
      {"runs once after a second", false, -1, 1},
      {"a disable without stopOnDisable keeps the pending run", false, 10, 1},
      {"stopOnDisable cancels the pending run", true, 10, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    journal->clear();
    auto& o = object("delayed");
    // Kept inactive while the settings are written, so that the enabling which starts the delay
    // already sees them.
    o.setActive(false);
    auto& t = o.addComponent<Tr::StageEventDelayed>();
    t.delaySeconds = 1;
    t.stopOnDisable = row.stopOnDisable;
    t.codeEvents = {record("d")};
    o.setActive(true);
    for (int s = 0; s < 120; ++s) {
      // At this point 49 steps of 0.02 s have passed, 0.98 s of the 1 s delay. The loop then goes
      // on to 120 steps, or 2.4 s, long enough for an unwanted second run to show.
      if (s == 49) {
        EXPECT_TRUE(journal->empty()) << "not before 50 steps";
      }
      if (s == row.disableAfterSteps) t.setEnabled(false);
      steps(1);
    }
    EXPECT_EQ(static_cast<int>(journal->size()), row.runs);
    o.destroyImmediate();
  }
}

TEST_F(TriggersTest, OnStartRunsOnceOrWarnsWhenEmpty) {
  auto& a = object("start").addComponent<Tr::StageEventOnStart>();
  a.codeEvent = {record("s")};
  object("empty-start").addComponent<Tr::StageEventOnStart>();
  // More than one step, so a trigger that ran again on a later frame would leave more than a
  // single "s".
  steps(3);
  EXPECT_EQ(journalText(), "s");
  EXPECT_TRUE(
      log_.contains(LogKind::Warning, "StageEventOnStart events are not set on scene object 'empty-start'!"));
}

TEST_F(TriggersTest, NumericEventRunsEveryMatchingEntryPerValue) {
  auto& o = object("num");
  o.setActive(false);
  auto& n = o.addComponent<Tr::NumericEvent>();
  n.startingNumber = 0;
  // Entries are tested independently and run in list order. The starting 0 equals 0 and is below
  // 3, giving "eq0,lt3"; 2 is above 1 and below 3, giving "gt1,lt3"; 4 is only above 1, giving
  // "gt1".
  n.onNumberEvents = {{Tr::NumericEvent::Comparers::Equal, 0, {record("eq0")}},
                      {Tr::NumericEvent::Comparers::GreaterThan, 1, {record("gt1")}},
                      {Tr::NumericEvent::Comparers::LessThan, 3, {record("lt3")}}};
  o.setActive(true);
  EXPECT_EQ(journalText(), "eq0,lt3");  // at creation
  journal->clear();
  n.addNumber(2);     // 2
  n.changeNumber(2);  // no change, nothing
  n.addNumber(2);     // 4
  EXPECT_EQ(journalText(), "gt1,lt3,gt1");
  EXPECT_EQ(n.number(), 4);
}

TEST_F(TriggersTest, ReferenceEventsRunByIdWhileEnabled) {
  // The set of enabled events is static and outlives a test, so entries left by others are dropped
  // first.
  Tr::ReferenceEvent::enabled().clear();
  auto& r1 = object("ref1").addComponent<Tr::ReferenceEvent>();
  // Switched off while the ID is written, so that enabling it again registers it under "bridge".
  r1.setEnabled(false);
  r1.ID = "bridge";
  r1.codeEvents = {record("r1")};
  r1.setEnabled(true);
  auto& r2 = object("ref2").addComponent<Tr::ReferenceEvent>();
  r2.setEnabled(false);
  r2.ID = "bridge";
  r2.codeEvents = {record("r2")};
  r2.setEnabled(true);
  auto& doRef = object("do").addComponent<Tr::DoReferenceEvent>();
  doRef.ID = "bridge";
  doRef.onEvent();
  EXPECT_EQ(journalText(), "r1,r2");
  journal->clear();
  // One event leaves by being disabled and the other by being destroyed; both ways must take it
  // out of the lookup, or the warning below would not appear.
  r1.setEnabled(false);
  r2.sceneObject().destroyImmediate();
  doRef.onEvent();
  EXPECT_EQ(journalText(), "");
  EXPECT_TRUE(log_.contains(LogKind::Warning, "Could not find any events with ID [bridge]"));
  // A direct call bypasses the lookup by ID and runs the events even though the component is
  // disabled.
  r1.triggerEvents();
  EXPECT_EQ(journalText(), "r1");
}

TEST_F(TriggersTest, HealthEventThresholds) {
  struct Row {
    Tr::HealthEvent::Operator op;
    bool onlyOnce;
    std::vector<float> values;
    int runs;
  };
  // With threshold 3, the values 3, 2 and 1 satisfy LessOrEqual, the threshold itself included:
  // three runs, or one with onlyOnce. For GreaterOrEqual, 3 and 4 match.
  const std::vector<Row> rows = {
      {Tr::HealthEvent::Operator::LessOrEqual, true, {5, 3, 2, 1}, 1},
      {Tr::HealthEvent::Operator::LessOrEqual, false, {5, 3, 2, 1}, 3},
      {Tr::HealthEvent::Operator::GreaterOrEqual, false, {1, 3, 4}, 2},
  };
  for (const auto& row : rows) {
    journal->clear();
    // Made anew for each row, so the memory of having run once does not carry over.
    Tr::HealthEvent h;
    h.health = 3;
    h._operator = row.op;
    h.onlyOnce = row.onlyOnce;
    h.codeEvents = {record("h")};
    for (float v : row.values) h.tryInvoke(v);
    EXPECT_EQ(static_cast<int>(journal->size()), row.runs);
  }
  Tr::HealthEvent bad;
  // A value outside the handled operators must raise an error instead of counting as a condition
  // not met.
  bad._operator = static_cast<Tr::HealthEvent::Operator>(7);
  EXPECT_THROW(bad.tryInvoke(1), std::out_of_range);
}

TEST_F(TriggersTest, OnDestroyRunsItsEventsAndTheCarTouchSwitchesAnObject) {
  auto& o = object("dies");
  o.addComponent<Tr::OnDestroyEvent>().codeEvents = {record("gone")};
  // The event has to run before destroyImmediate returns, as the journal is read without another
  // step.
  o.destroyImmediate();
  EXPECT_EQ(journalText(), "gone");

  engine::PhysicsScene2D::of(eng());
  auto& target = object("gate");
  auto& sw = collider("switch", 0).sceneObject().addComponent<Tr::DisableEnableSceneObjectOnTrigger>();
  sw.go = engine::Handle<engine::SceneObject>(&target);
  // The state the target is given on a matching contact. The rock on layer 0 leaves the gate
  // active; the wheel on layer 8 switches it off.
  sw.enable = false;
  sw.onTriggerEnter2D(collider("rock", 0));
  EXPECT_TRUE(target.activeSelf());
  sw.onTriggerEnter2D(collider("wheel", 8));
  EXPECT_FALSE(target.activeSelf());

  // Left without a target object, which is reported in the log under the name of its own object
  // once the engine has stepped.
  object("lonely").addComponent<Tr::DisableEnableSceneObjectOnTrigger>();
  steps(2);
  EXPECT_TRUE(log_.contains(LogKind::Log, "SceneObject not assigned: lonely"));
}

}  // namespace
}  // namespace code_events_test
