// Movers: arrival times over frames and their finish events.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsBase.hpp"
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
      {"accelerated 1 u/s over 3 units", [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsAccelerated>();
         m.initialSpeed = 1;
         return m;
       }, 3, 3.0f},
      {"timed 2 s over 3 units", [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 2;
         return m;
       }, 3, 2.0f},
      {"timed 2 s over 30 units", [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 2;
         return m;
       }, 30, 2.0f},
      {"timed 0 s lands at once", [](engine::SceneObject& o) -> Mv::MoveTowardsBase& {
         auto& m = o.addComponent<Mv::MoveTowardsTimed>();
         m.time = 0;
         return m;
       }, 5, 0.0f},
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

}  // namespace
}  // namespace code_events_test
