// Moving, following and force props on a headless physics world.

#include <gtest/gtest.h>

#include <vector>

#include "Assets/Code/LevelScripts/MovingProps.hpp"
#include "LevelScriptsFixture.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;

// Checks props that follow, push, turn or reparent objects, partly by stepping whole frames and
// partly by calling update methods directly when the physics step would disturb the numbers.
// Gravity is zero, so a body's velocity is not altered by falling. Bodies get a fixed mass, which
// lets the expected velocities be worked out by hand.
class MovingPropsTest : public LevelScriptsFixture {
 protected:
  MovingPropsTest() { engine::PhysicsScene2D::of(eng()).setGravity({0, 0}); }
  // Automatic mass is switched off before the mass is set, so the given value counts and not one
  // derived from the collider. An impulse of 2 on mass 2 then adds exactly 1 to the velocity.
  engine::Rigidbody2D& body(engine::SceneObject& o, float mass = 1) {
    auto& rb = o.addComponent<engine::Rigidbody2D>();
    o.addComponent<engine::BoxCollider2D>();
    rb.setUseAutoMass(false);
    rb.setMass(mass);
    return rb;
  }
};

TEST_F(MovingPropsTest, FollowTargetCopiesOnlyTheChosenAxesAndWaitsForACar) {
  auto& target = object("target");
  target.transform().setPosition({5, 6, 7});
  auto& o = object("cloud");
  o.transform().setPosition({1, 2, 3});
  auto& f = o.addComponent<FollowTarget>();
  f.target = engine::Handle<engine::Transform>(&target.transform());
  // With x and z off only y is taken from the target: (1, 2, 3) becomes (1, 6, 3).
  f.x = f.z = false;
  f.follow();
  EXPECT_EQ(o.transform().position(), (engine::Vector3{1, 6, 3}));

  f.targetType = FollowTarget::TargetType::PLAYER_CAR;  // no run, no car: stays put
  f.y = true;
  // The target handle is still set, so a y of 9 after the next call would show that it was
  // followed in place of the missing car.
  target.transform().setPosition({9, 9, 9});
  f.follow();
  EXPECT_EQ(o.transform().position(), (engine::Vector3{1, 6, 3}));
}

TEST_F(MovingPropsTest, ForceWithLimitStopsAtTheLimitAndImpulsesRepeatOnRealTime) {
  // One speed lies below the limit and one on it. A force of 50 on mass 1 for 0.02 s is worth
  // about 1, so 19 must rise past 19.5 while 20 must not pass 20.5.
  for (float speed : {19.0f, 20.0f}) {
    SCOPED_TRACE(speed);
    auto& o = object("pushed");
    auto& rb = body(o);
    auto& f = o.addComponent<ContinuousForceWithLimit>();
    f.movement = {50, 0};
    frame(0.02f);  // start
    // Set after the first frame, so whatever that frame added to the velocity is overwritten and
    // only the next one is measured.
    rb.setVelocity({speed, 0});
    frame(0.02f);
    EXPECT_EQ(rb.velocity().x > speed + 0.5f, speed < 20);
    o.destroyImmediate();
  }

  auto& o = object("kicked");
  // Kept inactive while the fields are filled in, because the first impulse comes at activation
  // and has to see the movement and the interval.
  o.setActive(false);
  auto& rb = body(o, 2);
  auto& k = o.addComponent<ForceOnEnable>();
  k.movement = {2, 0};  // +1 per impulse at mass 2
  k.repeatEveryXSeconds = 2;
  o.setActive(true);
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4);  // the enable's impulse and the repetition's first
  frames(95, 0.02f);                      // 1.9 s
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4);
  // 1.9 s plus 0.2 s passes the 2 s interval once, which adds the third impulse.
  frames(10, 0.02f);
  EXPECT_NEAR(rb.velocity().x, 3, 1e-4);
  k.setEnabled(false);
  // These 2 s carry the clock from 2.1 s to 4.1 s, past the repetition already waiting at 4 s.
  // Disabling does not cancel that one, but no further one follows in the next 4 s.
  frames(100, 0.02f);  // one more impulse, then it stops
  EXPECT_NEAR(rb.velocity().x, 4, 1e-4);
  frames(200, 0.02f);
  EXPECT_NEAR(rb.velocity().x, 4, 1e-4);
}

TEST_F(MovingPropsTest, JointMotorSlowsNearTheTargetAngle) {
  auto& o = object("arm");
  body(o);
  auto& hinge = o.addComponent<engine::HingeJoint2D>();
  auto& m = o.addComponent<JointMotorTarget>();
  frame(0.02f);
  ASSERT_TRUE(hinge.useMotor());
  struct Row {
    float target;
    float speed;
  };
  // The joint stands at its reference angle: 10 degrees above a target of -10.
  for (const Row& r : {Row{-10, -25}, Row{-40, -50}, Row{10, 25}, Row{0, 0}}) {
    // Adding the current joint angle makes r.target the remaining difference, whatever the joint
    // reads. A difference of -10 gives -25, but -40 gives -50 and not four times as much, so the
    // speed is capped.
    m.targetAngle = r.target + hinge.jointAngle();
    // Called directly so that no physics step turns the arm between rows.
    m.fixedUpdate();
    EXPECT_NEAR(hinge.motor().motorSpeed, r.speed, 1e-3) << r.target;
  }
}

TEST_F(MovingPropsTest, AcceleratingSpinReachesFullSpeedOnFrame1153AndRestartsOnEnable) {
  auto& o = object("wheel");
  auto& a = o.addComponent<AccelaratingRotateAnimation>();
  a.rotation = {0, 0, 90};
  int frame = 0;
  // The bound of 5000 ends the loop with a failed count instead of a hang if acc never comes down
  // to 1. The local counter hides the fixture's frame(), so update() is called by hand.
  while (a.acc > 1 && frame < 5000) {
    a.update();
    ++frame;
  }
  EXPECT_EQ(frame, 1153);
  a.onDisable();
  a.onEnable();
  EXPECT_FLOAT_EQ(a.acc, 10);
}

TEST_F(MovingPropsTest, LandingImpactReportsWhileTouchingAndOnceAfter) {
  auto& ground = object("ground");
  ground.setLayer(18);  // Terrain
  ground.addComponent<engine::BoxCollider2D>().setSize({20, 1});
  auto& bike = object("bike");
  bike.transform().setPosition({0, 0.99f, 0});
  auto& rb = body(bike);
  auto& f = bike.addComponent<MotorcycleCollision2DForce>();
  std::vector<int> reportSteps;
  int step = 0;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  // The lambda reads step by reference when a report arrives, so the list holds the step numbers
  // in which reports came.
  f.collisionForce->subscribe(tracker, [&](const float&) { reportSteps.push_back(step); });
  for (step = 0; step < 4; ++step) frame(0.02f);  // resting on the ground: every step
  EXPECT_EQ(reportSteps.size(), 3u);              // the first step comes before any contact
  rb.setPosition({0, 50});
  reportSteps.clear();
  // step carries on from 4, so the numbers stay comparable with the resting phase, which reported
  // in steps 1, 2 and 3.
  for (; step < 8; ++step) frame(0.02f);
  // The touch test reads the contacts of the step before, so the first step up there still reports.
  EXPECT_EQ(reportSteps, (std::vector<int>{4}));
  tracker.Dispose();
}

TEST_F(MovingPropsTest, ConstraintBitsAndReparentingKeepTheRest) {
  auto& o = object("crate");
  auto& rb = body(o);
  // Set beforehand to show that the helper changes only its own bit: after X on, Y on and X off,
  // rotation and Y remain.
  rb.setConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
  auto& h = o.addComponent<Rigidbody2DStageEventHelper>();
  h.freezePositionX(true);
  h.freezePositionY(true);
  h.freezePositionX(false);
  EXPECT_EQ(rb.constraints(),
            engine::RigidbodyConstraints2D::FreezeRotation | engine::RigidbodyConstraints2D::FreezePositionY);

  auto& grand = object("grand");
  auto& parent = object("parent");
  auto& child = object("child");
  grand.transform().setPosition({10, 0, 0});
  parent.transform().setParent(&grand.transform(), false);
  parent.transform().setLocalPosition({1, 0, 0});
  // Passing false keeps local positions, so the child stands at 10 + 1 + 1 = 12 in the world. The
  // moves up must preserve that 12.
  child.transform().setParent(&parent.transform(), false);
  child.transform().setLocalPosition({1, 0, 0});
  auto& s = child.addComponent<SetTransformParent>();
  s.MoveUpParent();
  EXPECT_EQ(child.parent(), &grand);
  EXPECT_EQ(child.transform().position(), (engine::Vector3{12, 0, 0}));
  s.MoveUpParent();  // a child of a root becomes a root
  EXPECT_EQ(child.parent(), nullptr);
  s.MoveUpParent();
  EXPECT_EQ(child.parent(), nullptr);
  child.transform().setParent(&parent.transform(), true);
  s.SetNullParent();
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_EQ(child.transform().position(), (engine::Vector3{12, 0, 0}));
}

TEST_F(MovingPropsTest, SinusoidMoveKeepsMovingWhilePaused) {
  auto& o = object("buoy");
  auto& s = o.addComponent<SinusoidMove>();
  frame(0.02f);  // start: the slide is from here
  s.setTimeShift(0);
  // A time scale of 0 stands for the pause, so any movement below has to come from unscaled time.
  eng().time().setTimeScale(0);
  const auto before = o.transform().localPosition();
  frames(10, 0.05f);
  EXPECT_NE(o.transform().localPosition(), before);
  const auto p = o.transform().localPosition();
  EXPECT_TRUE(p.x >= 0 && p.x <= 5 && p.y == 0);
}

}  // namespace
}  // namespace level_scripts_test
