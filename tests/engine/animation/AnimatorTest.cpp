// The animator's parameters and state machine.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorTarget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/log/LogCapture.hpp"

namespace engine {
namespace {

// Builds the state machine the fixture runs on. Reading errors land in the caller's report and are
// not checked here, so the caller has to look at it before using the controller.
std::shared_ptr<AnimatorController> hopperController(DataReport& report) {
  const auto json = nlohmann::json::parse(R"({
    "defaultState": "idle",
    "parameters": [
      {"name": "speed", "type": "Float", "float": 0},
      {"name": "grounded", "type": "Bool", "bool": true},
      {"name": "jump", "type": "Trigger"},
      {"name": "lives", "type": "Int", "int": 3}
    ],
    "states": [
      {"name": "idle", "motion": "idle"},
      {"name": "run", "motion": "run", "speedParameter": "speed", "speed": 0.5},
      {"name": "jump", "motion": "jump", "loop": false},
      {"name": "dead", "motion": "fall", "loop": false}
    ],
    "transitions": [
      {"from": "Any", "to": "dead", "conditions": [{"parameter": "lives", "mode": "Less", "threshold": 1}]},
      {"from": "Any", "to": "jump", "duration": 0.1, "conditions": [{"parameter": "jump", "mode": "If"}]},
      {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.1}]},
      {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "mode": "Less", "threshold": 0.1}]},
      {"from": "jump", "to": "idle", "hasExitTime": true, "exitTime": 0.25,
       "conditions": [{"parameter": "grounded", "mode": "If"}]}
    ]
  })");
  auto c = std::make_shared<AnimatorController>();
  JsonFieldReader reader(json, report, "hopper", "");
  reader.read(*c);
  return c;
}

// Stands in for whatever shows the motions and notes what the animator asks of it. It is a
// component as well as a target so that it can sit on the same object as the animator.
struct Recorder : Component, AnimatorTarget {
  std::vector<std::string> played;
  // Starts at -1, a value no row expects, so a speed that was never set shows up.
  float speed = -1;
  void playMotion(const std::string& motion, bool loop, float fade) override {
    // Packs the call into one word: "!" marks a motion that doesn't loop and "~" one that fades
    // in. A looping run with no fade is "run", a one-time jump with a fade is "jump!~".
    played.push_back(motion + (loop ? "" : "!") + (fade > 0 ? "~" : ""));
  }
  void setMotionSpeed(float s) override { speed = s; }
};

// Gives each test its own engine with one object carrying the recorder and the animator. The raw
// pointers refer to components on that object and are good only while the engine lives.
class AnimatorMachine : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().createScene("Test");
    DataReport report;
    auto c = hopperController(report);
    // The two checks cover different things: the report is about reading the JSON, problems()
    // about names in it that lead nowhere.
    ASSERT_TRUE(report.ok()) << report.text();
    ASSERT_TRUE(c->problems().empty());
    SceneObject& o = engine.createObject("Hopper");
    target = &o.addComponent<Recorder>();
    animator = &o.addComponent<Animator>();
    animator->setController(c);
    engine.tick(0.1f);
  }
  Engine engine;
  Recorder* target = nullptr;
  Animator* animator = nullptr;
};

// The rows form one run, not separate cases: each starts from the state, parameters and elapsed
// time the row before left behind. Adding or moving a row changes what the later ones see.
TEST_F(AnimatorMachine, TransitionsFollowTheParameters) {
  struct Row {
    const char* what;
    std::function<void(Animator&)> act;
    float seconds;
    const char* state;
    float speed;
  };
  const Row rows[] = {
      {"starts in the default state", [](Animator&) {}, 0.1f, "idle", 1.0f},
      {"speed above the threshold runs", [](Animator& a) { a.setFloat("speed", 4); }, 0.1f, "run", 2.0f},
      {"the speed parameter scales the state's speed", [](Animator& a) { a.setFloat("speed", 6); }, 0.1f,
       "run", 3.0f},
      {"a trigger leaves any state", [](Animator& a) { a.setTrigger("jump"); }, 0.1f, "jump", 1.0f},
      {"the trigger was consumed", [](Animator& a) { a.setBool("grounded", true); }, 0.1f, "jump", 1.0f},
      {"exit time reached with the condition", [](Animator&) {}, 0.2f, "idle", 1.0f},
      {"then on to run again", [](Animator&) {}, 0.1f, "run", 3.0f},
      {"not grounded holds a jump past its exit time",
       [](Animator& a) {
         // The transition out of "jump" needs both its exit time and grounded, so with grounded
         // false the state must still be "jump" after the next row's 0.3 seconds.
         a.setBool("grounded", false);
         a.setTrigger("jump");
       },
       0.1f, "jump", 1.0f},
      {"", [](Animator&) {}, 0.3f, "jump", 1.0f},
      {"an int below the threshold wins over all", [](Animator& a) { a.setInteger("lives", 0); }, 0.1f,
       "dead", 1.0f},
      {"an Any transition does not re-enter its target", [](Animator&) {}, 0.1f, "dead", 1.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    r.act(*animator);
    // Setting a parameter comes first and the tick then acts on it. One tick is seen to take one
    // transition: the row that falls back to "idle" stays there although speed is still 6, and
    // "run" follows on the next tick.
    engine.tick(r.seconds);
    EXPECT_EQ(animator->currentStateName(), r.state);
    // "run" multiplies its own speed 0.5 by the speed parameter: 4 gives 2 and 6 gives 3. The
    // other states name no speed parameter and play at 1.
    EXPECT_FLOAT_EQ(target->speed, r.speed);
  }
  // One entry per state entered: going from speed 4 to 6 does not start "run" again. Only the
  // transition to "jump" has a duration, so only its entries carry "~", and "fall!" is the motion
  // of the state "dead".
  const std::vector<std::string> played{"idle", "run", "jump!~", "idle", "run", "jump!~", "fall!"};
  EXPECT_EQ(target->played, played);
  EXPECT_FALSE(animator->getBool("grounded"));
  EXPECT_EQ(animator->getInteger("lives"), 0);
}

// Had the calls gone through, lives at 0 would lead to "dead" and speed at 2 to "run". Still being
// in "idle" after a tick shows that neither value got in.
TEST_F(AnimatorMachine, UnknownOrMistypedParametersWarnAndChangeNothing) {
  LogCapture log;
  animator->setFloat("lives", 0.0f);
  animator->setBool("fly", true);
  animator->setInteger("speed", 2);
  EXPECT_TRUE(log.contains(LogKind::Warning, "parameter 'lives' is a Int, not a Float"));
  EXPECT_TRUE(log.contains(LogKind::Warning, "parameter 'fly' does not exist"));
  EXPECT_EQ(animator->getInteger("lives"), 3);
  EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.0f);
  engine.tick(0.1f);
  EXPECT_EQ(animator->currentStateName(), "idle");

  EXPECT_EQ(animator->parameterNames(AnimatorParameterType::Float), std::vector<std::string>{"speed"});
  EXPECT_EQ(animator->parameterNames(AnimatorParameterType::Trigger), std::vector<std::string>{"jump"});
  EXPECT_EQ(animator->parameterNames(AnimatorParameterType::Int), std::vector<std::string>{"lives"});

  animator->setFloat("speed", 3);
  // Rebinding puts the parameters back to the controller's starting values, so the 3 just set is
  // gone.
  animator->rebind();
  EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.0f);
  EXPECT_TRUE(animator->getBool("grounded"));
}

// Separates two kinds of bad data. Names that lead nowhere still read without a report error and
// are gathered in problems(), while a value that is not a known type goes to the report.
TEST(AnimatorControllerData, NamesThatDoNotResolveAreReported) {
  const auto json = nlohmann::json::parse(R"({
    "parameters": [{"name": "speed", "type": "Float"}],
    "states": [{"name": "idle", "speedParameter": "pace"}],
    "transitions": [{"from": "walk", "to": "idle", "conditions": [{"parameter": "pace", "mode": "Greater"}]}]
  })");
  LogCapture log;
  DataReport report;
  AnimatorController c;
  JsonFieldReader reader(json, report, "broken", "");
  reader.read(c);
  EXPECT_TRUE(report.ok()) << report.text();
  // The three are the state's speed parameter "pace", the transition's source "walk" and the
  // condition's parameter "pace".
  EXPECT_EQ(c.problems().size(), 3u);
  EXPECT_TRUE(log.contains(LogKind::Error, "no state \"walk\""));

  auto bad = nlohmann::json::parse(R"({"parameters": [{"name": "x", "type": "Number"}]})");
  DataReport r2;
  AnimatorController c2;
  JsonFieldReader reader2(bad, r2, "bad", "");
  reader2.read(c2);
  // The report gives the path to the field, with list entries counted from 0.
  EXPECT_TRUE(r2.mentions("parameters[0].type")) << r2.text();
}

}  // namespace
}  // namespace engine
