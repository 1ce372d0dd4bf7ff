// Movers: arrival times over frames and their finish events.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsAnimation.hpp"
#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsBase.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Transform.hpp"

namespace code_events_test {
namespace {

namespace Mv = Assets::modules::code_events::MoveTowards;

class MoveTowardsTest : public CodeEventsFixture {
 protected:
  engine::Transform& point(const std::string& name, engine::Vector3 p) {
    auto& o = object(name);
    o.transform().setPosition(p);
    return o.transform();
  }
  // Frames of 0.02 s until the journal holds something; the game time then.
  float arrival(int maxFrames = 500) {
    const float start = eng().time().time();
    for (int f = 0; f < maxFrames && journal->empty(); ++f) eng().tick(0.02f);
    return eng().time().time() - start;
  }
};

TEST_F(MoveTowardsTest, ArrivalTimesOfTheModuleMovers) {
  struct Row {
    std::string name;
    std::function<Mv::MoveTowardsBase&(engine::SceneObject&)> make;
    float distance;
    float arrival;  // seconds; 0: inside the enabling
  };
  const std::vector<Row> rows = {
      {"accelerated 1 u/s over 3 units",
       [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsAccelerated>();
         m.initialSpeed = 1;
         return m;
       },
       3, 3.0f},
      {"timed 2 s over 3 units",
       [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 2;
         return m;
       },
       3, 2.0f},
      {"timed 2 s over 30 units",
       [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 2;
         return m;
       },
       30, 2.0f},
      {"timed 0 s lands at once",
       [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 0;
         return m;
       },
       5, 0.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    journal->clear();
    auto& goal = point("goal", {row.distance, 0, 0});
    auto& o = object("mover");
    o.setActive(false);
    auto& m = row.make(o);
    m._target = engine::Handle<engine::Transform>(&goal);
    m.onFinish = {record("arrived")};
    eng().tick(0.02f);  // a first frame so that frame times are whole steps
    o.setActive(true);
    const float t = journal->empty() ? arrival() : 0.0f;
    EXPECT_NEAR(t, row.arrival, 0.05f);
    EXPECT_EQ(journal->size(), 1u);
    EXPECT_NEAR(o.transform().position().x, goal.position().x, 0.011f);  // within the arrival margin
    o.destroyImmediate();
    goal.sceneObject().destroyImmediate();
  }
}

TEST_F(MoveTowardsTest, PathMoverCompletesOnceAtTheLastWaypoint) {
  auto& o = object("walker");
  o.setActive(false);
  auto& m = o.addComponent<Mv::MovePathAnimation>();
  m.loop = false;
  m.speed = 10;
  for (float x : {1.0f, 2.0f, 3.0f}) m.Path.emplace_back(&point("wp", {x, 0, 0}));
  m.onCompleteCodeEvents = {record("done")};
  o.setActive(true);
  for (int f = 0; f < 100; ++f) eng().tick(0.02f);
  EXPECT_EQ(journalText(), "done");
  EXPECT_EQ(o.transform().position(), engine::Vector3(3, 0, 0));
  o.setActive(false);
  o.setActive(true);
  eng().tick(0.02f);
  EXPECT_EQ(journalText(), "done");
}

// The approach mover, set up on an inactive object and then enabled, as a level would.
class MoveTowardsAnimationTest : public MoveTowardsTest {
 protected:
  Mv::MoveTowardsAnimation& mover(const std::function<void(Mv::MoveTowardsAnimation&)>& set) {
    auto& o = object("mover");
    o.setActive(false);
    auto& m = o.addComponent<Mv::MoveTowardsAnimation>();
    m.moveTo = engine::Handle<engine::Transform>(&point("goal", {4, 0, 0}));
    m.codeEvent = {record("code")};
    set(m);
    o.setActive(true);
    return m;
  }
};

TEST_F(MoveTowardsAnimationTest, ArrivalByModeThenEventsOnce) {
  struct Row {
    std::string name;
    std::function<void(Mv::MoveTowardsAnimation&)> set;
    float arrival;  // seconds, to within two frames
  };
  const std::vector<Row> rows = {
      // Linear in time: on the goal after `time`, in range (0.1) a frame before.
      {"use time 1 s",
       [](Mv::MoveTowardsAnimation& m) {
         m.useTime = true;
         m.time = 1;
         m.bounds = 0.1f;
       },
       1.0f},
      // No time left to move in: lands on the goal in the first frame, fires in the next.
      {"use time 0",
       [](Mv::MoveTowardsAnimation& m) {
         m.useTime = true;
         m.time = 0;
         m.bounds = 0.1f;
       },
       0.04f},
      // The speed grows by speed / acceleration each frame: 1, 2, 3 ... units/s x 0.02 s; 3.9 units
      // (out of range of 0.1) take 19 frames, the event runs in the 20th.
      {"accelerating",
       [](Mv::MoveTowardsAnimation& m) {
         m.speed = 1;
         m.acceleration = 1;
         m.bounds = 0.1f;
       },
       0.4f},
      // Slowing down from 20 units/s by 1 a frame, never below 10: 3.9 units in 14 frames.
      {"decelerating to its minimum",
       [](Mv::MoveTowardsAnimation& m) {
         m.useDeceleration = true;
         m.startingSpeed = 21;
         m.deceleration = 1;
         m.minimumSpeed = 10;
         m.acceleration = 1;
         m.bounds = 0.1f;
       },
       0.3f},
  };
  for (const auto& r : rows) {
    journal->clear();
    auto& m = mover(r.set);
    const float t = arrival();
    EXPECT_NEAR(t, r.arrival, 0.045f) << r.name;
    EXPECT_NEAR(m.transform().position().x, 4, 0.1f + 1e-4f) << r.name;
    eng().tick(0.02f);
    EXPECT_EQ(journalText(), "code") << r.name << ": once only";
    m.sceneObject().destroy();
    m.moveTo->sceneObject().destroy();
    eng().tick(0.02f);
  }
}

TEST_F(MoveTowardsAnimationTest, EditorEventFirstAndRepeatsWithoutOnlyOnce) {
  auto& runnable = object("after").addComponent<Assets::modules::code_events::Triggers::StageEventRunnable>();
  runnable.codeEvents = {record("after")};
  auto& m = mover([&](Mv::MoveTowardsAnimation& a) {
    a.speed = 1;
    a.acceleration = 0.01f;  // 100 units/s more every frame
    a.bounds = 0.5f;
    a.onlyOnce = false;
    engine::EditorEventListener l;
    l.target = engine::Handle<engine::Object>(&runnable);
    l.method = "runEvents";
    a.afterReached.listeners.push_back(l);
  });
  steps(5);
  EXPECT_EQ(journalText(), "after,code");
  steps(3);
  EXPECT_EQ(journalText(), "after,code");  // staying in range runs nothing more
  // Taken out of range, it comes back and fires again.
  m.transform().setPosition({-10, 0, 0});
  steps(3);
  EXPECT_EQ(journalText(), "after,code,after,code");
}

TEST_F(MoveTowardsAnimationTest, ZeroAccelerationIsReportedAndStaysStill) {
  auto& m = mover([](Mv::MoveTowardsAnimation& a) { a.speed = 5; });
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Acceleration of mover can't be 0"));
  steps(20);
  EXPECT_EQ(m.transform().position(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(journal->empty());
}

}  // namespace
}  // namespace code_events_test
