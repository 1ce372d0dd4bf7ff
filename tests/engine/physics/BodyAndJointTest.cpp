// Bodies (kinematic moves, freezing, teleports, forces, mass) and joints (hinge, slider, distance).

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/DistanceJoint2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"

using namespace engine;

namespace {

// Shared ground for the body and joint tests: an empty level with gravity of 10 downwards, which
// keeps the expected numbers easy to work out. There is no floor, so a dynamic box falls unless a
// test turns its gravity off or holds it.
class Bodies : public ::testing::Test {
 protected:
  void SetUp() override {
    PhysicsScene2D::of(engine).setGravity({0.0f, -10.0f});
    scene = &engine.scenes().createScene("Level");
  }
  // Makes an object with a body and a box collider of default size, 1 by 1, centred on `at`. The
  // scene owns the result and the reference is for use within the test. Names may repeat, as the
  // five planks of the bridge do.
  Rigidbody2D& box(const char* name, Vector2 at, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    SceneObject& o = scene->createObject(name);
    o.transform().setPosition({at.x, at.y, 0.0f});
    auto& rb = o.addComponent<Rigidbody2D>();
    rb.setBodyType(type);
    o.addComponent<BoxCollider2D>();
    return rb;
  }
  // A tick of 0.02 s matches one fixed step, so `n` is also the number of physics steps and n *
  // 0.02 the simulated seconds.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.tick(0.02f);
  }
  Engine engine;
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(Bodies, KinematicMovePositionReachesTheTargetAndPushesWhatIsInTheWay) {
  Rigidbody2D& pusher = box("Pusher", {0, 0.5f}, RigidbodyType2D::Kinematic);
  // The crate's left side is at 0.7 and the pusher's right side at 0.5, so the first two moves
  // close the gap and the later ones push.
  Rigidbody2D& crate = box("Crate", {1.2f, 0.5f});
  // Nothing lies below the crate, so without this it would fall out of the pusher's way.
  crate.setGravityScale(0.0f);
  for (int i = 1; i <= 10; ++i) {
    // The target moves 0.1 m per step, and the body has to arrive within that one step, which
    // makes its speed 5 m/s while it moves.
    pusher.movePosition({0.1f * static_cast<float>(i), 0.5f});
    steps(1);
    EXPECT_NEAR(pusher.position().x, 0.1f * static_cast<float>(i), 1e-4f);
  }
  EXPECT_EQ(pusher.velocity(), Vector2(0, 0)) << "the move's velocity lasts one step";
  EXPECT_GT(crate.position().x, 1.25f);
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
}

TEST_F(Bodies, FrozenAxesAndRotationHold) {
  Rigidbody2D& rb = box("Box", {0, 5});
  rb.setConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
  // Over 25 steps (0.5 s) the free x axis covers 2 * 0.5 = 1 m, while the 3 along y and gravity
  // must have no effect.
  rb.setVelocity({2, 3});
  rb.addTorque(50.0f, ForceMode2D::Impulse);
  steps(25);
  EXPECT_FLOAT_EQ(rb.position().y, 5.0f);
  EXPECT_NEAR(rb.position().x, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rb.rotation(), 0.0f);
}

TEST_F(Bodies, MovingTheTransformTeleportsTheBodyAndKeepsItsTurns) {
  Rigidbody2D& rb = box("Box", {0, 0});
  rb.setGravityScale(0.0f);
  // Without drag the spin stays at 360 degrees per second, so the angles below follow from time
  // alone: 75 * 0.02 * 360 = 540.
  rb.setAngularDrag(0.0f);
  rb.setAngularVelocity(360.0f);
  steps(75);  // one and a half turns
  EXPECT_NEAR(rb.rotation(), 540.0f, 0.5f);
  rb.transform().setPosition({10, 0, 0});
  steps(1);
  EXPECT_NEAR(rb.position().x, 10.0f, 1e-4f);
  // One more step adds 0.02 * 360 = 7.2 degrees. An angle read back from the transform as 180
  // would give 187.2 here and lose the full turn.
  EXPECT_NEAR(rb.rotation(), 547.2f, 0.5f) << "a move keeps the unbounded angle";
}

// A frame that draws without a physics step blends an interpolated body's poses; a transform moved in that
// frame (a car put at its level's start) must stay moved until the next step teleports the body there.
TEST_F(Bodies, AnInterpolatedBodyMovedBetweenStepsStaysWhereItWasPut) {
  // Both modes run the same course, since one draws between past poses and the other ahead of the
  // last one, and either could overwrite the moved transform.
  for (auto mode : {RigidbodyInterpolation2D::Interpolate, RigidbodyInterpolation2D::Extrapolate}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Rigidbody2D& rb = box(mode == RigidbodyInterpolation2D::Interpolate ? "Lerped" : "Extrapolated", {0, 0});
    rb.setInterpolation(mode);
    rb.setGravityScale(0.0f);
    rb.setVelocity({1, 0});
    steps(5);
    rb.transform().setPosition({-10.5f, 2, 0});
    engine.tick(0.005f);  // a quarter step: drawn, not stepped
    EXPECT_FLOAT_EQ(rb.transform().position().x, -10.5f);
    EXPECT_FLOAT_EQ(rb.transform().position().y, 2.0f);
    steps(1);
    // The step starts from the new place and adds 1 m/s * 0.02 s, so the body is expected at
    // -10.48.
    EXPECT_NEAR(rb.position().x, -10.5f + 0.02f, 0.01f) << "the step took the body to the new place";
    // The drawn pose may differ from the body's by up to one step of travel, 0.02 m, so the
    // tolerance is a little wider than that.
    EXPECT_NEAR(rb.transform().position().x, rb.position().x, 0.03f);
    // Takes this body out before the second mode starts its own at the origin.
    rb.sceneObject().setActive(false);
  }
}

TEST_F(Bodies, ForcesImpulsesAndMass) {
  Rigidbody2D& rb = box("Box", {0, 0});
  rb.setGravityScale(0.0f);
  rb.setMass(2.0f);
  EXPECT_FLOAT_EQ(rb.mass(), 2.0f);
  // An impulse changes the velocity at once, with no step needed: 4 / 2 = 2.
  rb.addForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_FLOAT_EQ(rb.velocity().x, 2.0f);
  // The push acts 0.5 to the right of the centre and points up, so its turning effect is 0.5 * 1,
  // which is positive and so counter-clockwise.
  rb.addForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
  EXPECT_GT(rb.angularVelocity(), 0.0f) << "a push right of the centre turns it counter-clockwise";
  rb.setCenterOfMass({0.25f, 0});
  EXPECT_EQ(rb.centerOfMass(), Vector2(0.25f, 0));
  EXPECT_FLOAT_EQ(rb.mass(), 2.0f);
  rb.setUseAutoMass(true);
  EXPECT_FLOAT_EQ(rb.mass(), 1.0f) << "unit box at density 1";
  // A second collider, then a body material that both colliders take.
  SceneObject& child = rb.sceneObject().createChild("Knob");
  // The knob has no body of its own, so its collider counts towards the parent's body and adds to
  // its mass.
  child.transform().setLocalPosition({1, 0, 0});
  child.addComponent<CircleCollider2D>().setRadius(0.25f);
  EXPECT_EQ(rb.attachedColliderCount(), 2);
  EXPECT_GT(rb.mass(), 1.0f);
  PhysicsMaterial2D ice("Ice", 0.05f, 0.5f);
  rb.setSharedMaterial(&ice);
  // Counted again because giving the body a material must neither drop a collider nor attach one
  // twice.
  EXPECT_EQ(rb.attachedColliderCount(), 2);
  for (Collider2D* c : rb.attachedColliders()) EXPECT_FLOAT_EQ(c->friction(), 0.05f);
}

TEST_F(Bodies, SimulatedOffLeavesTheWorld) {
  Rigidbody2D& rb = box("Box", {0, 5});
  // With simulation off, ten steps of gravity must leave the height exactly as it was; switched on
  // again, the same ten steps must lower it.
  rb.setSimulated(false);
  steps(10);
  EXPECT_FLOAT_EQ(rb.position().y, 5.0f);
  rb.setSimulated(true);
  steps(10);
  EXPECT_LT(rb.position().y, 5.0f);
}

TEST_F(Bodies, ConcavePolygonIsSolidWhereItIsAndNotInItsNotch) {
  SceneObject& o = scene->createObject("U");
  auto& poly = o.addComponent<PolygonCollider2D>();
  // A U drawn counter-clockwise: a base from y 0 to 1, arms over x 0 to 1 and 2 to 3, and an open
  // notch between them above y 1. Box2D polygons are convex, so this outline has to be split into
  // more than one fixture. The three points tested next lie in the left arm, the base and the
  // notch.
  poly.setPoints({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_GT(poly.fixtures().size(), 1u);
  EXPECT_TRUE(poly.overlapPoint({0.5f, 2.5f}));
  EXPECT_TRUE(poly.overlapPoint({1.5f, 0.5f}));
  EXPECT_FALSE(poly.overlapPoint({1.5f, 2.0f}));
  poly.setPoints({{0, 0}, {1, 1}, {2, 2}});  // no area: nothing built, nothing crashes
  EXPECT_TRUE(poly.fixtures().empty());
}

TEST_F(Bodies, HingeBridgeHoldsAndReportsItsAngle) {
  Rigidbody2D* previous = nullptr;
  std::vector<Rigidbody2D*> planks;
  for (int i = 0; i < 5; ++i) {
    // Centres run from 0.5 to 4.5 and the planks are 1 wide, so neighbours meet edge to edge and
    // the bridge spans x 0 to 5.
    Rigidbody2D& p = box("Plank", {0.5f + static_cast<float>(i), 0});
    p.sceneObject().getComponent<BoxCollider2D>()->setSize({1.0f, 0.2f});
    auto& h = p.sceneObject().addComponent<HingeJoint2D>();
    h.setAnchor({-0.5f, 0});
    // The first plank has no predecessor, so its null connected body pins its left edge to the
    // world; each later plank hangs on the one before it.
    h.setConnectedBody(previous);
    previous = &p;
    planks.push_back(&p);
  }
  // A second hinge on the last plank pins its right edge to the world at x 5. Without it the chain
  // would swing down from its left end.
  planks.back()->sceneObject().addComponent<HingeJoint2D>().setAnchor({0.5f, 0});
  steps(100);
  EXPECT_NEAR(planks.front()->getRelativePoint({-0.5f, 0}).x, 0.0f, 0.05f);
  EXPECT_NEAR(planks.back()->getRelativePoint({0.5f, 0}).x, 5.0f, 0.05f);
  EXPECT_LT(planks[2]->position().y, 0.0f) << "sags in the middle";
  EXPECT_GT(planks[2]->position().y, -1.0f);
  auto* second = planks[1]->sceneObject().getComponent<HingeJoint2D>();
  EXPECT_NE(second->jointAngle(), 0.0f);
}

TEST_F(Bodies, HingeMotorTurnsTheConnectedBody) {
  Rigidbody2D& base = box("Base", {0, 0}, RigidbodyType2D::Static);
  Rigidbody2D& arm = box("Arm", {0, 0});
  arm.setGravityScale(0.0f);
  auto& h = base.sceneObject().addComponent<HingeJoint2D>();
  h.setConnectedBody(&arm);
  // The two boxes lie on the same spot, so contacts between them would fight the motor.
  h.setEnableCollision(false);
  h.setUseMotor(true);
  // 90 degrees per second for 50 steps, which is one second, brings the arm to about 90 degrees;
  // the tolerance leaves room for the motor to get up to speed.
  h.setMotor({90.0f, 1000.0f});
  steps(50);
  EXPECT_NEAR(h.jointSpeed(), 90.0f, 1.0f);
  EXPECT_NEAR(h.jointAngle(), 90.0f, 3.0f);
  h.setUseLimits(true);
  // The arm already stands at about 90, outside these limits, so it has to be brought back to 45.
  // The motor keeps pressing it against that upper limit.
  h.setLimits({0.0f, 45.0f});
  steps(50);
  EXPECT_NEAR(h.jointAngle(), 45.0f, 2.0f);
}

TEST_F(Bodies, SliderKeepsToItsAxisAndDistanceJointOnlyLimitsTheFarSide) {
  Rigidbody2D& bead = box("Bead", {0, 0});
  auto& s = bead.sceneObject().addComponent<SliderJoint2D>();
  s.setAngle(0.0f);  // along x, held to the world
  // The upward part of the velocity and gravity both act across the slider's axis, and the joint
  // has to cancel them while x stays free.
  bead.setVelocity({1, 5});
  steps(20);
  EXPECT_NEAR(bead.position().y, 0.0f, 1e-3f);
  EXPECT_GT(bead.position().x, 0.2f);
  // The connected side (the world) moves the other way relative to the bead.
  EXPECT_NEAR(s.jointTranslation(), -bead.position().x, 1e-3f);

  Rigidbody2D& weight = box("Weight", {10, -2});
  auto& rope = weight.sceneObject().addComponent<DistanceJoint2D>();
  rope.setAutoConfigureConnectedAnchor(false);
  // With automatic placing off, this is the fixed world point that the rope hangs from. The weight
  // starts exactly 2 below it, so the rope is taut from the start.
  rope.setConnectedAnchor({10, 0});
  rope.setDistance(2.0f);
  rope.setMaxDistanceOnly(true);
  steps(50);
  EXPECT_NEAR(weight.position().y, -2.0f, 0.05f) << "hangs at the rope's length";
  // At 5 m/s upwards against gravity, five steps lift the weight by about 0.44, to roughly -1.56.
  // A joint that kept the distance exact would hold it at -2.
  weight.setVelocity({0, 5});
  steps(5);
  EXPECT_GT(weight.position().y, -1.8f) << "the rope goes slack when pushed closer";
}

TEST_F(Bodies, JointWaitsForItsBodyAndComesBackWithIt) {
  Rigidbody2D& a = box("A", {0, 0});
  auto& h = a.sceneObject().addComponent<HingeJoint2D>();
  EXPECT_NE(h.box2dJoint(), nullptr);
  // Disabling the body takes the Box2D joint away, but the component `h` survives and can make a
  // new one.
  a.setEnabled(false);
  EXPECT_EQ(h.box2dJoint(), nullptr);
  a.setEnabled(true);
  // The joint is looked for after a step, so the test does not demand that it exist the moment the
  // body is enabled.
  steps(1);
  EXPECT_NE(h.box2dJoint(), nullptr);
  steps(20);
  EXPECT_NEAR(a.position().y, 0.0f, 0.05f) << "held to the world again";
}

// A joint remade after its bodies' transforms moved (its object switched off, the bodies moved elsewhere, the
// object switched on again before the next step) joins them where they are now, not where the last step left
// them: the connected body stays at its place beside the other instead of being pulled back across the level.
TEST_F(Bodies, JointRemadeAfterItsBodiesMovedJoinsThemWhereTheyAre) {
  Rigidbody2D& a = box("A", {0, 5});
  Rigidbody2D& b = box("B", {1, 5});
  a.setGravityScale(0.0f);
  b.setGravityScale(0.0f);
  auto& h = a.sceneObject().addComponent<HingeJoint2D>();
  h.setConnectedBody(&b);
  // The hinge sits at x 0.5, halfway between the two centres.
  h.setAnchor({0.5f, 0});
  steps(2);
  // No tick runs between here and the object being switched on again, so the bodies have had no
  // step in which to take up their new transforms.
  a.sceneObject().setActive(false);
  a.transform().setPosition({20, 5, 0});
  b.transform().setPosition({21, 5, 0});
  a.sceneObject().setActive(true);
  steps(20);
  EXPECT_NEAR(a.position().x, 20.0f, 0.05f);
  EXPECT_NEAR(b.position().x, 21.0f, 0.05f);
  // Both expressions name the shared hinge point, which should now be near x 20.5.
  EXPECT_NEAR(a.getRelativePoint({0.5f, 0}).x, b.getRelativePoint({-0.5f, 0}).x, 0.05f);
}

// Box2D reports forces as a step's impulse times the inverse step: a weight hanging from a hinge pulls with
// its weight, and a motor holding an arm level turns with the arm's moment, whatever the fixed step is.
TEST_F(Bodies, JointForcesAreReadWithTheFixedStepInUse) {
  // Ticks stay at 0.02 s, so these values mean one, two and four fixed steps per tick. A force
  // computed with a fixed rate of 50 steps per second would be right for the first value alone.
  for (float step : {0.02f, 0.01f, 0.005f}) {
    Engine e;
    PhysicsScene2D::of(e).setGravity({0.0f, -10.0f});
    e.time().setFixedDeltaTime(step);
    Scene& level = e.scenes().createScene("Level");
    // Does the same as box(), which is tied to the fixture's scene and cannot fill this engine's
    // level.
    auto body = [&](const char* name, Vector2 at, RigidbodyType2D type) -> Rigidbody2D& {
      SceneObject& o = level.createObject(name);
      o.transform().setPosition({at.x, at.y, 0.0f});
      auto& rb = o.addComponent<Rigidbody2D>();
      rb.setBodyType(type);
      o.addComponent<BoxCollider2D>();
      return rb;
    };
    Rigidbody2D& weight = body("Weight", {0, 0}, RigidbodyType2D::Dynamic);
    auto& hanger = weight.sceneObject().addComponent<HingeJoint2D>();
    Rigidbody2D& base = body("Base", {10, 0}, RigidbodyType2D::Static);
    Rigidbody2D& arm = body("Arm", {11, 0}, RigidbodyType2D::Dynamic);
    auto& shoulder = base.sceneObject().addComponent<HingeJoint2D>();
    shoulder.setConnectedBody(&arm);
    shoulder.setUseMotor(true);
    // A motor with target speed 0 works as a brake, and its limit of 1000 is far above the torque
    // needed, so the arm stays level.
    shoulder.setMotor({0.0f, 1000.0f});
    for (int i = 0; i < 50; ++i) e.tick(0.02f);
    // The weight hangs still, so the hinge carries mass times gravity: 1 * 10 for a unit box at
    // density 1.
    const float pull = weight.mass() * 10.0f;
    EXPECT_NEAR(hanger.reactionForce().magnitude(), pull, pull * 0.01f) << "step " << step;
    // The arm's centre is 1 m from the hinge, so the motor has to supply mass * 10 * 1. The sign
    // depends on the direction of the turn, so the absolute value is compared.
    const float moment = arm.mass() * 10.0f * 1.0f;
    EXPECT_NEAR(std::fabs(shoulder.getMotorTorque()), moment, moment * 0.05f) << "step " << step;
  }
}
