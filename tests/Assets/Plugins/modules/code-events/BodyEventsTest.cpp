// Body events: several targets, unset entries, random ranges, and pushing the other object of a contact.

#include <gtest/gtest.h>

#include <string>

#include "Assets/Plugins/modules/code-events/Events/BodyEvents.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"

namespace code_events_test {
namespace {

using H = engine::Handle<engine::Rigidbody2D>;

// Fires body events at weightless bodies of mass 1, so that an impulse can be read directly as a
// change of velocity. Targets are made with the body helper and given to an event component as
// handles; onEvent then acts on them. Impulses show in the velocity straight after the call, while
// a continuous force needs a physics step first. Random ranges are checked by their bounds, or
// narrowed to a single value where an exact result is wanted.
class BodyEventsTest : public CodeEventsFixture {
 protected:
  void SetUp() override {
    CodeEventsFixture::SetUp();
    engine::PhysicsScene2D::of(eng());
    // The fixed seed makes the draws repeat from run to run, so the check that two bodies got
    // different forces can't fail by chance on some runs.
    engine::Random::global().initState(7);
  }
  // A weightless body of mass 1; with a box it can also turn.
  engine::Rigidbody2D& body(const std::string& name, engine::Vector3 at = {}, bool box = false) {
    auto& o = object(name);
    o.transform().setPosition(at);
    if (box) o.addComponent<engine::BoxCollider2D>();
    auto& b = o.addComponent<engine::Rigidbody2D>();
    b.setGravityScale(0);
    return b;
  }
};

TEST_F(BodyEventsTest, MultipleTargetsEachGetTheirOwnDraw) {
  auto& a = body("a");
  auto& b = body("b");
  auto& kinematic = object("k").addComponent<Ev::CodeEventBodyTypeMultiple>();
  kinematic.type = engine::RigidbodyType2D::Kinematic;
  kinematic.bodies = {H(&a), H(), H(&b)};  // an unset entry is passed over
  kinematic.onEvent();
  EXPECT_EQ(a.bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(b.bodyType(), engine::RigidbodyType2D::Kinematic);
  // Forces don't move a kinematic body, so both must be dynamic again before the push below.
  kinematic.type = engine::RigidbodyType2D::Dynamic;
  kinematic.onEvent();

  auto& push = object("p").addComponent<Ev::RandomForceMultiple>();
  push.from = {0, -10};
  push.to = {10, 0};
  push.forceToApply = {H(&a), H(), H(&b)};
  push.onEvent();
  steps(1);  // a continuous force for one step of 0.02 s on mass 1
  // The largest x force gives 10 / 1 * 0.02 = 0.2 units/s and the smallest gives 0; y mirrors this
  // below zero. The 1e-5 allows for rounding.
  for (auto* r : {&a, &b}) {
    EXPECT_GE(r->velocity().x, 0.0f);
    EXPECT_LE(r->velocity().x, 0.2f + 1e-5f);
    EXPECT_GE(r->velocity().y, -0.2f - 1e-5f);
    EXPECT_LE(r->velocity().y, 0.0f);
  }
  // One draw shared by both bodies would pass the range checks above but give equal velocities
  // here.
  EXPECT_NE(a.velocity(), b.velocity());

  auto& inherit = object("i").addComponent<Ev::InheritVelocityFromOtherRigidbody2D>();
  a.setVelocity({1, 2});
  b.setVelocity({3, -1});
  inherit.bodyToInheritFrom = H(&a);
  inherit.bodyToInheritFor = H(&b);
  inherit.onEvent();
  // The inherited velocity is added to the body's own: (3, -1) + (1, 2) = (4, 1). The source keeps
  // its velocity.
  EXPECT_EQ(b.velocity(), engine::Vector2(4, 1));
  EXPECT_EQ(a.velocity(), engine::Vector2(1, 2));
}

TEST_F(BodyEventsTest, TorquesStayInTheirRange) {
  auto& ref = body("ref", {0, 0, 0}, true);
  auto& spun = body("spun", {5, 0, 0}, true);
  auto& rotate = object("r").addComponent<Ev::RotateRigidBody2D>();
  rotate.body = H(&ref);
  rotate.rotation = 1;
  rotate.from = 100;  // not drawn while randomRotation is off
  rotate.to = 200;
  rotate.mode = engine::ForceMode2D::Impulse;
  rotate.onEvent();
  // The spin from an impulse of 1 serves as the unit, so the test needs no figure for the box's
  // inertia. It works because both bodies have the same box and mass. Had the range of 100 to 200
  // been drawn from, unit would be at least 100 times too large and the bounds below would fail.
  const float unit = ref.angularVelocity();
  // The bounds below are multiples of unit, so a zero or negative value would make them
  // meaningless.
  ASSERT_GT(unit, 0.0f);

  auto& random = object("t").addComponent<Ev::RandomTorque>();
  random.body = H(&spun);
  random.from = -3;
  random.to = -2;
  random.mode = engine::ForceMode2D::Impulse;
  random.onEvent();
  // With negative torques -2 is the upper bound and -3 the lower; the factors widen both ends by
  // 0.1 % for rounding.
  EXPECT_LE(spun.angularVelocity(), -2 * unit * 0.999f);
  EXPECT_GE(spun.angularVelocity(), -3 * unit * 1.001f);

  rotate.body = H(&spun);
  rotate.randomRotation = true;
  rotate.from = rotate.to = 5;  // a range of one value gives that value
  // An impulse adds to the spin already there, so the one from the random torque has to go first.
  spun.setAngularVelocity(0);
  rotate.onEvent();
  EXPECT_NEAR(spun.angularVelocity(), 5 * unit, std::abs(unit) * 1e-3f);
}

TEST_F(BodyEventsTest, ForceToTheOtherObjectStopsItAndPushesItAway) {
  struct Case {
    std::string name;
    engine::Vector3 otherAt;
    bool withDirection;
    engine::Vector2 direction;
    engine::Vector2 expected;  // velocity after an impulse of 5 on mass 1
  };
  const std::vector<Case> cases = {
      {"away from this object", {3, 4, 0}, false, {}, {3, 4}},
      {"along the set direction, normalised", {3, 4, 0}, true, {0, -2}, {0, -5}},
      {"same place: stopped, not pushed", {0, 0, 0}, false, {}, {0, 0}},
  };
  auto& pusher = object("pusher").addComponent<Ev::ForceToCollidingRigidbody2D>();
  // Equal ends fix the random force at 5, which lets the cases state exact velocities.
  pusher.randomForceToApply = com::quillbeam::WrenLib::Data::FRange(5, 5);
  pusher.forceMode = engine::ForceMode2D::Impulse;
  for (const auto& c : cases) {
    auto& other = body("other-" + c.name, c.otherAt);
    // This starting velocity shows that the body is stopped before the push. From (3, 4), at
    // distance 5, the impulse is (3, 4) / 5 * 5 = (3, 4); without the stop the result would be
    // (-4, 11).
    other.setVelocity({-7, 7});
    // The pusher is shared by the cases, so a direction set by one must be cleared, or the body at
    // the same place would be pushed by (0, -5).
    pusher.forceDirection = {};
    if (c.withDirection)
      pusher.forceDirection = com::quillbeam::WrenLib::stage_serialization::StageOptionVector2(
          com::quillbeam::WrenLib::Functional::Option<engine::Vector2>(c.direction));
    pusher.onEvent(other.sceneObject());
    EXPECT_NEAR(other.velocity().x, c.expected.x, 1e-4f) << c.name;
    EXPECT_NEAR(other.velocity().y, c.expected.y, 1e-4f) << c.name;
  }
  auto& plain = object("no body");
  pusher.onEvent(plain);  // nothing to push
}

}  // namespace
}  // namespace code_events_test
