// Contact and trigger behaviours: tag-filtered enter/exit lists, the body counter, the axis trigger, the
// analytics trigger's cooldown, animation events, and the contact streams.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/LevelScripts/ContactStreams.hpp"
#include "Assets/Code/LevelScripts/TriggerBehaviours.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "LevelScriptsFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;
using engine::LogKind;

// Feeds hand-made contact and trigger notices straight into the behaviours instead of simulating
// collisions, so a test decides the exact order of enters, stays and exits. Recording events write
// their labels to a shared journal, whose text shows both what fired and in which order.
// Behaviours that subscribe or measure time also get frames in between, because their start and
// their clock depend on them.
class TriggerBehavioursTest : public LevelScriptsFixture {
 protected:
  // Makes a new object on each call, so two colliders with the same name and tag are still
  // different objects.
  engine::BoxCollider2D& collider(const std::string& name, const std::string& tag = "Untagged",
                                  int layer = 0) {
    auto& o = object(name);
    o.setTag(tag);
    o.setLayer(layer);
    return o.addComponent<engine::BoxCollider2D>();
  }
  // Fills the second collider slot of the hand-made collisions. The behaviours under test sit on
  // other objects, and what they filter on is the first collider. The initializer may call
  // collider() because the base fixture is already constructed.
  engine::BoxCollider2D& self = collider("prop");
};

TEST_F(TriggerBehavioursTest, TagEnterExitOnceOnATriggerAndOnASolidCollider) {
  struct Row {
    const char* name;
    bool asTrigger;
    bool onlyOnce;
    std::vector<std::pair<char, std::string>> notices;  // 'e'nter or e'x'it, with the other's tag
    std::string journal;
  };
  // A firing writes two entries, the plain label and then the label with the other object's name,
  // as in "in,in@car". The second row therefore reads as two enters and one exit, and its last two
  // notices leave no trace.
  const std::vector<Row> rows = {
      {"trigger, once: enter fires, its exit does not",
       true,
       true,
       {{'e', "Player"}, {'x', "Player"}, {'e', "Player"}},
       "in,in@car"},
      {"solid, once: enters until the first exit, then nothing",
       false,
       true,
       {{'e', "Player"}, {'e', "Player"}, {'x', "Player"}, {'e', "Player"}, {'x', "Player"}},
       "in,in@car,in,in@car,out,out@car"},
      {"other tags are ignored", true, true, {{'e', "Enemy"}, {'x', "Enemy"}}, ""},
      {"not once: every enter and exit",
       true,
       false,
       {{'e', "Player"}, {'x', "Player"}, {'e', "Player"}},
       "in,in@car,out,out@car,in,in@car"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    journal->clear();
    // A new component for each row, because the memory of having fired once lives in the component
    // and would silence the rows after it.
    auto& t = object(std::string("t-") + r.name).addComponent<StageEventOnTagEnterExit>();
    t.tagMask = "Player";
    t.onlyOnce = r.onlyOnce;
    t.codeEventsOnEnter = record("in");
    t.codeEventCollisionOnEnter = recordObject("in");
    t.codeEventsOnExit = record("out");
    t.codeEventCollisionOnExit = recordObject("out");
    for (const auto& [kind, tag] : r.notices) {
      auto& other = collider("car", tag);
      if (r.asTrigger)
        kind == 'e' ? t.onTriggerEnter2D(other) : t.onTriggerExit2D(other);
      else
        kind == 'e' ? t.onCollisionEnter2D(engine::Collision2D(other, self, {}))
                    : t.onCollisionExit2D(engine::Collision2D(other, self, {}));
      // The next notice comes from a new object, so firing once cannot depend on remembering a
      // particular collider.
      other.sceneObject().destroyImmediate();
    }
    EXPECT_EQ(journalText(), r.journal);
  }
}

// The callbacks are called directly and so reach disabled components too, which means the firing
// ones have to check their enabled state themselves. The counter goes on counting while disabled;
// otherwise an enter missed in that time would leave a later exit unmatched.
TEST_F(TriggerBehavioursTest, DisabledFiringComponentsIgnoreNoticesButTheCounterCounts) {
  auto& car = collider("car", "Player", 9);
  auto& tag = object("a").addComponent<StageEventOnTagEnterExit>();
  tag.tagMask = "Player";
  tag.codeEventsOnEnter = record("tag");
  auto& coll = object("b").addComponent<StageEventOnCollisionTag>();
  coll.tagMask = "Player";
  coll.codeEvent = record("collisionTag");
  auto& exit = object("c").addComponent<StageEventOnCollisionExit>();
  // The mask has one bit per layer, and bit 9 matches the layer given to the car above.
  exit.layerMask = 1u << 9;
  exit.codeEvents = record("exit");
  auto& counter = object("d").addComponent<StageEventMultipleTriggerEnterExitTag>();
  counter.tag = "Player";
  for (engine::Component* c : std::vector<engine::Component*>{&tag, &coll, &exit, &counter})
    c->setEnabled(false);
  tag.onTriggerEnter2D(car);
  coll.onCollisionEnter2D(engine::Collision2D(car, self, {}));
  exit.onCollisionExit2D(engine::Collision2D(car, self, {}));
  counter.onTriggerEnter2D(car);
  EXPECT_EQ(journalText(), "");
  EXPECT_EQ(counter.counter->value(), 1);

  // Enabled: the collision-tag trigger still needs its editor event to fire at all; the exit trigger
  // fires on code events alone, once.
  for (engine::Component* c : std::vector<engine::Component*>{&tag, &coll, &exit}) c->setEnabled(true);
  // The tag matches and the component is enabled, yet it has only a code event and no editor
  // event, so nothing is recorded and triggered stays false.
  coll.onCollisionEnter2D(engine::Collision2D(car, self, {}));
  exit.onCollisionExit2D(engine::Collision2D(car, self, {}));
  // Repeated to show that the exit trigger fires once: the journal holds a single "exit".
  exit.onCollisionExit2D(engine::Collision2D(car, self, {}));
  EXPECT_EQ(journalText(), "exit");
  EXPECT_FALSE(coll.triggered);
}

TEST_F(TriggerBehavioursTest, CounterMarksTheFirstArrivalAndTheLastDeparture) {
  auto& counter = object("gate").addComponent<StageEventMultipleTriggerEnterExitTag>();
  counter.tag = "Player";
  counter.onEnter = record("first-in");
  counter.onExit = record("last-out");
  // Without this frame the count would still change, but nothing would be listening to it and the
  // journal would stay empty.
  frame();  // start subscribes
  auto& a = collider("a", "Player");
  auto& b = collider("b", "Player");
  auto& rock = collider("rock", "Rock");
  // The count runs 1 with a, unchanged for the rock, 2 with b, then 1 and 0 as they leave. Only
  // the step from 0 to 1 and the step from 1 to 0 fire.
  counter.onTriggerEnter2D(a);
  counter.onTriggerEnter2D(rock);
  counter.onTriggerEnter2D(b);
  counter.onTriggerExit2D(a);
  counter.onTriggerExit2D(b);
  EXPECT_EQ(journalText(), "first-in,last-out");
  // An exit without an enter goes to -1 and back without firing.
  counter.onTriggerExit2D(a);
  // Coming back from -1 to 0 is not an arrival from 0, so it does not count as a first one.
  counter.onTriggerEnter2D(a);
  EXPECT_EQ(journalText(), "first-in,last-out");
}

TEST_F(TriggerBehavioursTest, AxisTriggerFiresOncePerCrossingBeyondTheThreshold) {
  auto& target = object("car");
  auto& o = object("marker");
  o.transform().setPosition({-0.5f, 0, 0});
  auto& d = o.addComponent<DirectionalTriggerOnSingleAxis>();
  d.target = engine::Handle<engine::Transform>(&target.transform());
  d.onGotAheadOfTarget = record("ahead");
  d.onFellBehindAfterTarget = record("behind");
  // Called by hand because the target was assigned after the component had been added to an active
  // object. It sets the starting side from the positions: -0.5 against 0 is Behind.
  d.onEnable();
  EXPECT_EQ(d.lastPosition, DirectionalTriggerOnSingleAxis::PositionState::Behind);
  // The marker gets ahead on the way up to 1.6, falls behind on the way down to -2 and is ahead
  // again at 1.2. Further steps on the same side add nothing to the journal.
  for (float x : {0.5f, 0.9f, 1.5f, 1.6f, 0.2f, -0.8f, -1.5f, -2.0f, 1.2f}) {
    o.transform().setPosition({x, 0, 0});
    d.fixedUpdate();
  }
  EXPECT_EQ(journalText(), "ahead,behind,ahead");
  // A value outside the enum has to throw instead of quietly comparing some axis.
  d.axisToCompare = static_cast<DirectionalTriggerOnSingleAxis::Axis>(7);
  EXPECT_THROW(d.fixedUpdate(), std::out_of_range);
}

// Keeps the names of reported events in memory so a test can compare them. An event without a name
// is stored as "?", which shows up as a mismatch instead of a null dereference.
class RecordingAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    auto* named = dynamic_cast<const com::quillbeam::WrenGame::Analytics::INamedAnalyticsEvent*>(&e);
    events.push_back(named != nullptr ? named->eventName() : "?");
  }
};

TEST_F(TriggerBehavioursTest, AnalyticsTriggerReportsCarPartsOncePerCooldown) {
  auto sink = std::make_shared<RecordingAnalytics>();
  // The sink is reached through a static call and not through a field of the component, so it is
  // put in place before the first notice arrives.
  AnalyticsOnTrigger::analytics() = sink;
  auto& t = object("analytics").addComponent<AnalyticsOnTrigger>();
  t.action = "reached";
  t.label = "bridge";
  auto& body = collider("body", "Untagged", 9);
  auto& wheel = collider("wheel", "Untagged", 8);
  auto& rock = collider("rock", "Untagged", 0);
  frame(0.1f);
  t.onTriggerEnter2D(body);  // reports
  frames(5, 0.1f);
  t.onTriggerEnter2D(wheel);  // 0.5 s later: within the cooldown
  // The ignored notice at 0.5 s must not restart the cooldown. If it did, the one that follows
  // would again be only 0.5 s late and would be dropped too.
  frames(5, 0.1f);
  t.onTriggerEnter2D(wheel);  // 1 s after the report
  // Two seconds outlast the cooldown, so the rock can only be turned away because of its layer.
  frames(20, 0.1f);
  t.onTriggerEnter2D(rock);  // another layer never reports
  EXPECT_EQ(sink->events, (std::vector<std::string>{"on_trigger", "on_trigger"}));
}

TEST_F(TriggerBehavioursTest, AnimatorEventsRunTheFirstMatchingBlockOrWarn) {
  auto& a = object("anim").addComponent<AnimatorEvents>();
  // Two blocks share the ID "jump", and only the earlier one may run, so the order of the list
  // matters.
  a.eventBlocks = {{"jump", record("jump-1")}, {"jump", record("jump-2")}, {"land", record("land")}};
  a.invokeEvent("jump");
  a.invokeEvent("land");
  a.invokeEvent("fly");
  EXPECT_EQ(journalText(), "jump-1,land");
  EXPECT_TRUE(log_.contains(LogKind::Warning, "No events were found with ID fly"));
}

TEST_F(TriggerBehavioursTest, ColourEventHandsItsColourToEachListener) {
  auto& sprite = object("lamp").addComponent<engine::SpriteRenderer>();
  auto& c = object("switch").addComponent<StageEventColor>();
  c.color = {1, 0.5f, 0, 1};
  // The second listener names something that is not a colour method. That is logged as an error,
  // and the first listener still gets the colour.
  c.onRun.listeners = {{engine::Handle<engine::Object>(&sprite), "setColor"},
                       {engine::Handle<engine::Object>(&sprite), "setVolume"}};
  c.run();
  EXPECT_EQ(sprite.color, (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_TRUE(log_.contains(LogKind::Error, "no colour method 'setVolume' on 'lamp'"));
}

TEST_F(TriggerBehavioursTest, SpawnOnTaggedCollisionAtThisPositionOnce) {
  // The template has its own position (0, 9, 0), which differs from the crate's, so the check
  // below can tell which of the two was used.
  auto tpl = std::make_shared<engine::Template>(
      "Spark", "test",
      nlohmann::json::parse(R"({"id": 1, "name": "Spark", "transform": {"position": [0, 9, 0]}})"));
  auto& o = object("crate");
  o.transform().setPosition({3, 4, 0});
  o.transform().setEulerAngles({0, 0, 30});
  auto& s = o.addComponent<OnCollisionTagSpawn>();
  s.tagMask = "Player";
  // The handle is made from a plain pointer, while tpl holds the template until the test ends.
  s.objectToSpawn = engine::Handle<engine::Template>(tpl.get());
  auto& car = collider("car", "Player");
  s.onCollisionEnter2D(engine::Collision2D(car, self, {}));
  s.onCollisionEnter2D(engine::Collision2D(car, self, {}));
  std::vector<engine::SceneObject*> sparks;
  // Only root objects are searched, so a spark parented to the crate would not be found and the
  // size check would fail.
  for (auto* root : eng().scenes().activeScene()->rootObjects())
    if (root->name() == "Spark") sparks.push_back(root);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->transform().position(), (engine::Vector3{3, 4, 0}));
  EXPECT_EQ(sparks[0]->parent(), nullptr);
}

TEST_F(TriggerBehavioursTest, StreamsDeliverFromFirstAccessAndStayFlagLastsOneStep) {
  auto& obs = object("wheel").addComponent<Collision2DObs>();
  auto& rock = collider("rock");
  obs.onCollisionEnter2D(engine::Collision2D(rock, self, {}));  // before anyone listens: lost
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  int enters = 0, enterStays = 0;
  obs.collisionEnter()->subscribe(tracker, [&](const engine::Collision2D&) { ++enters; });
  obs.collisionEnterStay()->subscribe(tracker, [&](const engine::Collision2D&) { ++enterStays; });
  obs.onCollisionEnter2D(engine::Collision2D(rock, self, {}));
  obs.onCollisionStay2D(engine::Collision2D(rock, self, {}));
  EXPECT_EQ(enters, 1);
  // enterStays receives both kinds of notice, one enter and one stay, while the plain enter stream
  // above counts only the enter.
  EXPECT_EQ(enterStays, 2);

  auto& stay = object("feet").addComponent<Trigger2DStay>();
  auto& ground = collider("ground", "Ground");
  stay.withFilter([](engine::Collider2D& c) { return c.sceneObject().compareTag("Ground"); });
  stay.onTriggerStay2D(rock);  // filtered out
  stay.fixedUpdate();
  EXPECT_FALSE(stay.triggerActive());
  stay.onTriggerStay2D(ground);
  // A stay notice shows in the flag only after the next fixedUpdate(). The one after that finds no
  // new notice and clears it, so the order of notice first, step second matters here.
  stay.fixedUpdate();
  EXPECT_TRUE(stay.triggerActive());
  stay.fixedUpdate();
  EXPECT_FALSE(stay.triggerActive());
  // The subscriptions write to enters and enterStays by reference, so they are ended while both
  // still exist.
  tracker.Dispose();
}

}  // namespace
}  // namespace level_scripts_test
