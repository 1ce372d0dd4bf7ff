// Running arrays of code events, the editor reset, flow control, and editor events read from data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assets/Plugins/modules/code-events/Events/FlowControl.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/DataModule.hpp"

namespace code_events_test {
namespace {

namespace Tr = Assets::modules::code_events::Triggers;
using engine::LogKind;

// Runs code events and reads what happened from a journal, to which recording events add their
// labels in the order they run. Events hold handles to other events: flow-control events decide
// whether, which or when these run, and the time-based ones are driven by ticking the engine.
// Problems such as dead handles or endless nesting are expected as log entries, not as exceptions.
// The data tests go another way: they write a small scene to disk, load it and compare the text of
// the load error.
class CodeEventTest : public CodeEventsFixture {};

TEST_F(CodeEventTest, InvokeRunsInOrderWithoutFilteringAndSkipsDeadEntries) {
  auto a = record("a");
  auto b = record("b");
  b->setEnabled(false);  // a disabled event still runs
  auto dead = record("dead");
  // The handle stays in the list after its object is gone, which is the dead entry that invoke has
  // to pass over.
  dead->sceneObject().destroyImmediate();
  Ev::CodeEventExts::invoke(Ev::CodeEvents{});
  EXPECT_FALSE(Ev::CodeEventExts::isSet(Ev::CodeEvents{}));
  // A handle listed twice runs twice, and the dead one adds a warning but no label, which gives
  // a,b,a.
  Ev::CodeEventExts::invoke({a, b, a, dead});
  EXPECT_EQ(journalText(), "a,b,a");
  EXPECT_TRUE(log_.contains(LogKind::Warning, "unset or destroyed"));

  journal->clear();
  auto& target = object("target");
  // This overload hands the same target object to both events, and the recorder writes it after
  // its label.
  Ev::CodeEventExts::invoke({recordObject("x"), recordObject("y")}, target);
  EXPECT_EQ(journalText(), "x@target,y@target");
}

TEST_F(CodeEventTest, ACycleOfEventsIsCutWithAnError) {
  auto& block = object("loop").addComponent<Ev::EventBlock>();
  // The block lists itself, so its onEvent leads back to itself. The depth limit turns what would
  // be endless recursion into a logged error.
  block.events = {engine::Handle<Ev::CodeEvent>(&block)};
  block.onEvent();
  EXPECT_TRUE(log_.contains(LogKind::Error, "nest deeper than 64"));
}

// Holds one field for each case the editor reset must tell apart: a component type found on the
// same object, a component type missing there, a reference to any engine object, and a plain
// number.
class WithRefs final : public Ev::CodeEvent {
 public:
  engine::Handle<Tr::StageEventRunnable> runnable;
  engine::Handle<Ev::EventBlock> block;
  engine::Handle<engine::Object> anything;
  std::int32_t number = 3;
  void onEvent() override {}
  // The inherited Reset knows nothing of these members and can reach them just through this
  // visitor, so a reference left out here would keep its old value.
  void fields(engine::FieldVisitor& v) override {
    v.field("runnable", runnable);
    v.field("block", block);
    v.field("anything", anything);
    v.field("number", number);
  }
};

TEST_F(CodeEventTest, EditorResetPointsComponentFieldsAtTheObjectsOwnComponents) {
  auto& o = object("own");
  auto& mine = o.addComponent<Tr::StageEventRunnable>();
  auto& e = o.addComponent<WithRefs>();
  auto& elsewhere = object("other").addComponent<Tr::StageEventRunnable>();
  auto& otherBlock = object("other-block").addComponent<Ev::EventBlock>();
  // Both references start on other objects, so that one overwritten by Reset can be told from one
  // that was kept.
  e.runnable = engine::Handle<Tr::StageEventRunnable>(&elsewhere);
  e.block = engine::Handle<Ev::EventBlock>(&otherBlock);
  e.Reset();
  EXPECT_EQ(e.runnable.get(), &mine);     // overwritten with the own component
  EXPECT_EQ(e.block.get(), &otherBlock);  // the object has no block: kept
  EXPECT_EQ(e.anything.get(), nullptr);   // not a component type
  EXPECT_EQ(e.number, 3);
}

TEST_F(CodeEventTest, FlowControlEvents) {
  // Skip 2: calls 1 and 2 run nothing, later calls run.
  auto& skip = object("skip").addComponent<Ev::CodeEventSkipXEvents>();
  skip.skipEvents = 2;
  skip.codeEvents = {record("k")};
  for (int i = 0; i < 4; ++i) skip.onEvent();
  EXPECT_EQ(journalText(), "k,k");

  // If objects alive: All of an empty list holds, Any does not; a destroyed object counts as dead.
  struct AliveRow {
    Ev::CodeEventIfObjectsAlive::Mode mode;
    // The first `destroyed` of the `listed` objects are destroyed before the event runs.
    int listed, destroyed;
    bool runs;
  };
  const std::vector<AliveRow> alive = {{Ev::CodeEventIfObjectsAlive::Mode::All, 0, 0, true},
                                       {Ev::CodeEventIfObjectsAlive::Mode::Any, 0, 0, false},
                                       {Ev::CodeEventIfObjectsAlive::Mode::All, 2, 1, false},
                                       {Ev::CodeEventIfObjectsAlive::Mode::Any, 2, 1, true}};
  for (const auto& row : alive) {
    journal->clear();
    auto& e = object("alive").addComponent<Ev::CodeEventIfObjectsAlive>();
    e.mode = row.mode;
    e.codeEvents = {record("alive")};
    for (int i = 0; i < row.listed; ++i) {
      auto& o = object("x" + std::to_string(i));
      e.objectsToCheck.emplace_back(&o);
      // The handle is already in the list when its object goes, so the entry remains but is dead.
      // With 2 listed and 1 destroyed, All fails and Any still holds.
      if (i < row.destroyed) o.destroyImmediate();
    }
    e.onEvent();
    EXPECT_EQ(!journal->empty(), row.runs);
  }

  // Select random with one element always runs it; with none it warns.
  journal->clear();
  auto& pick = object("pick").addComponent<Ev::SelectRandom>();
  pick.events = {record("only")};
  for (int i = 0; i < 3; ++i) pick.onEvent();
  EXPECT_EQ(journalText(), "only,only,only");
  pick.events.clear();
  pick.onEvent();
  EXPECT_TRUE(log_.contains(LogKind::Warning, "SelectRandom has no events"));
}

TEST_F(CodeEventTest, SelectRandomWithASeedRepeatsItsChoices) {
  auto run = [&] {
    journal->clear();
    // A new event with the same seed is made for each run, so equal journals show that the choices
    // follow from the seed and not from draws made elsewhere.
    auto& pick = object("pick").addComponent<Ev::SelectRandom>();
    pick.random.randomSeed = com::quillbeam::WrenLib::stage_serialization::StageOptionULong(
        com::quillbeam::WrenLib::Functional::Option<std::uint64_t>(std::uint64_t{42}));
    pick.events = {record("a"), record("b"), record("c")};
    for (int i = 0; i < 12; ++i) pick.onEvent();
    return journalText();
  };
  const auto first = run();
  EXPECT_EQ(run(), first);
  // Two empty journals would also be equal, so this makes sure that events really ran.
  EXPECT_NE(first.find('a'), std::string::npos);
}

TEST_F(CodeEventTest, DelayedTwiceRunsTwiceAndStopOnDisableCancelsOnlyTheLatest) {
  auto& o = object("delay");
  auto& d = o.addComponent<Ev::CodeEventDelayed>();
  d.delaySeconds = 1;
  d.stopOnDisable = true;
  d.codeEvents = {record("d")};
  d.onEvent();
  steps(25);
  // At 0.02 s a step this second call comes at 0.5 s and is due at 1.5 s, while the first is due
  // at 1 s.
  d.onEvent();
  steps(40);  // 1.3 s: the first ran
  EXPECT_EQ(journalText(), "d");
  d.setEnabled(false);
  // These steps run to about 2.5 s, well past the 1.5 s at which the second call was due, so a
  // missing label means that the disable cancelled it.
  steps(60);
  EXPECT_EQ(journalText(), "d");

  // Empty events schedule nothing.
  auto& empty = object("empty").addComponent<Ev::CodeEventDelayed>();
  empty.onEvent();
  steps(60);
  EXPECT_EQ(journalText(), "d");

  // Two calls without a disable run twice.
  journal->clear();
  d.setEnabled(true);
  d.onEvent();
  // The second call doesn't replace the first: both wait for their own second, and both have run
  // after 1.2 s.
  d.onEvent();
  steps(60);
  EXPECT_EQ(journalText(), "d,d");
}

TEST_F(CodeEventTest, AfterFramesRunsInTheCallOrFramesLater) {
  auto& zero = object("zero").addComponent<Ev::AfterFramesCodeEvent>();
  zero.skipFrames = 0;
  zero.onFrame = {record("0")};
  zero.onEvent();
  EXPECT_EQ(journalText(), "0");
  auto& one = object("one").addComponent<Ev::AfterFramesCodeEvent>();
  // skipFrames keeps its default here, with which nothing runs inside the call and the event
  // follows in the next tick.
  one.onFrame = {record("1")};
  one.onEvent();
  EXPECT_EQ(journalText(), "0");
  eng().tick(0.02f);
  EXPECT_EQ(journalText(), "0,1");
}

TEST_F(CodeEventTest, CooldownLetsOneCallThroughPerCooldown) {
  auto& runnable = object("r").addComponent<Tr::StageEventRunnable>();
  runnable.codeEvents = {record("go")};
  auto& c = object("cool").addComponent<Ev::StageEventWithCooldown>();
  // The listener names its method as text, so the runnable's runEvents is what writes "go" when
  // the cooldown lets a call through.
  c.evt.listeners.push_back({engine::Handle<engine::Object>(&runnable), "runEvents", {}});
  // (clock seconds, fires)
  const std::vector<std::pair<float, bool>> calls = {
      {1.0f, false}, {2.0f, true}, {3.0f, false}, {3.5f, true}};
  // The clock is ticked up to the time of the call in steps of 0.01 s; the margin of 0.001 s keeps
  // a rounding shortfall from adding one more tick.
  for (const auto& [at, fires] : calls) {
    while (eng().time().time() < at - 0.001f) eng().tick(0.01f);
    journal->clear();
    c.onEvent();
    EXPECT_EQ(!journal->empty(), fires) << "at " << at;
  }
}

// Editor events read from data: methods are checked against their target at load.
class EditorEventDataTest : public CodeEventsFixture {
 protected:
  // Places the listener's JSON in a scene where id 1 is the Gate object and id 2 its runnable,
  // then loads that scene. Returns the text of the exception, or an empty string when the load
  // succeeds.
  std::string load(const std::string& listener) {
    const auto root = std::filesystem::path(testing::TempDir()) / "editor-event-data";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it. A named stream would still be open during the load.
    std::ofstream(root / "SceneList.json") << R"({"scenes": ["Events.json"]})";
    std::ofstream(root / "Events.json") << R"({"kind": "scene", "objects": [
      {"id": 1, "name": "Gate", "components": [{"type": "StageEventRunnable", "id": 2}]},
      {"id": 3, "name": "Button", "components": [{"type": "CodeEventToStageEvent", "id": 4,
        "stageEvent": {"listeners": [)" + listener +
                                               R"(]}}]}]})";
    eng().addModule<engine::DataModule>(root);
    try {
      eng().scenes().loadScene("Events", engine::LoadSceneMode::Single);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(EditorEventDataTest, UnknownMethodsAndWrongArgumentsAreReportedWithFileObjectAndField) {
  struct Row {
    std::string listener;
    std::string error;  // "" when it loads
  };
  const std::vector<Row> rows = {
      {R"({"target": {"ref": 2}, "method": "runEvents"})", ""},
      {R"({"target": {"ref": 1}, "method": "setActive", "argument": {"kind": "Bool", "bool": false}})", ""},
      {R"({"target": {"ref": 2}, "method": "runEvent"})",
       "Events.json: /Button:CodeEventToStageEvent: field 'stageEvent.listeners[0].method': no method "
       "'runEvent'"},
      {R"({"target": {"ref": 1}, "method": "setActive", "argument": {"kind": "Int", "int": 1}})",
       "field 'stageEvent.listeners[0].argument': method 'setActive' of SceneObject takes Bool, the data "
       "gives Int"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.listener);
    // The load adds a module and a scene to the engine, so each row gets a fresh one. TearDown
    // comes first because the test framework has already called SetUp, and it will call the last
    // TearDown itself.
    TearDown();
    SetUp();
    const std::string error = load(row.listener);
    if (row.error.empty()) {
      EXPECT_EQ(error, "");
    } else {
      // Rows give just the telling part of the message, so a substring is enough; a row may leave
      // out the file and object in front.
      EXPECT_NE(error.find(row.error), std::string::npos) << error;
    }
  }
}

}  // namespace
}  // namespace code_events_test
