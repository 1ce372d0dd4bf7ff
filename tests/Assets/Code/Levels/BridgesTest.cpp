// Bridges and ropes on real Box2D joints: a plank bridge carries the demo car across a gap, a rope of
// maximum-distance joints swings a weight; the bridge's end variants and missing templates; chain wires and
// the springy antenna.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Assets/Code/Decorations/SpringyAntenna.hpp"
#include "Assets/Code/Level/Registration/GroundTypes.hpp"
#include "Assets/Code/Ropes/BridgeGenerator.hpp"
#include "Assets/Code/Ropes/ChainWires.hpp"
#include "Assets/Code/Ropes/PhysicalRopeGenerator.hpp"
#include "Assets/Code/Ropes/SimpleRopeGenerator.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "GroundFixture.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "tests/Assets/Code/Cars/CarWorld.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Vector2;
using engine::Vector3;
using Layers = stage_setting_handles::Layers;
namespace C = Assets::Code::Cars;

// Places a bare object by world position. The tests use it for end points, poles and rope parts,
// and add bodies or components to it where they need them.
engine::SceneObject& marker(engine::Scene& scene, const char* name, Vector3 at) {
  engine::SceneObject& o = scene.createObject(name);
  o.transform().setPosition(at);
  return o;
}

// A plank 2 long (joint points at -1 and +1) on the "Bridge" layer, which does not collide with itself.
engine::Rigidbody2D& plank(engine::Scene& scene, Vector3 at, float mass = 1.0f) {
  // The half length of 1 is what the hinge anchors in the tests below rest on; another box width
  // would shift the expected anchors and the number of planks that fill a gap.
  engine::SceneObject& o = scene.createObject("Plank");
  o.setLayer(Layers::Bridge);
  o.transform().setPosition(at);
  auto& body = o.addComponent<engine::Rigidbody2D>();
  body.setMass(mass);
  o.addComponent<engine::BoxCollider2D>().setSize({2.0f, 0.3f});
  return body;
}

// Left bank up to x 0, right bank from 12, six planks across.
struct BridgeScene {
  // Sets up the banks, the end markers and the template plank, but builds no bridge itself: the
  // generator does that once the world steps, so all its fields have to be set before the first
  // step. Six planks of length 2 fill the gap of 12 exactly.
  explicit BridgeScene(cars_test::CarWorld& w) {
    Assets::Code::registerGroundTypes();
    // Neighbouring planks meet end to end at their hinges; if they collided with each other, the
    // contacts would work against the joints.
    engine::Physics2D::ignoreLayerCollision(Layers::Bridge, Layers::Bridge);
    w.ground({{-40, 0}, {0, 0}});
    w.ground({{12, 0}, {90, 0}});
    engine::SceneObject& o = w.scene->createObject("Bridge");
    bridge = &o.addComponent<BridgeGenerator>();
    bridge->segments = 6;
    bridge->startPoint = engine::Handle<engine::Transform>(&marker(*w.scene, "Start", {0, 0, 0}).transform());
    bridge->endPoint = engine::Handle<engine::Transform>(&marker(*w.scene, "End", {12, 0, 0}).transform());
    // The template waits in the middle of the gap. The generator makes the other planks from it,
    // and the joints then draw them all to their places.
    bridge->body = engine::Handle<engine::Rigidbody2D>(&plank(*w.scene, {6, 0, 0}));
  }
  BridgeGenerator* bridge = nullptr;
};

// The bridge has to come to rest before the car arrives, because the sag is measured against the
// resting height of a middle plank. The car then drives at full throttle until it is well past the
// right bank or the steps run out.
TEST(BridgeWorld, APlankBridgeOnHingesCarriesTheDemoCarAcross) {
  cars_test::CarWorld w;
  BridgeScene s(w);
  w.steps(150);  // the joints pull the chain into place
  const auto& planks = s.bridge->planks();
  ASSERT_EQ(planks.size(), 6u);
  for (std::size_t i = 0; i < planks.size(); ++i) {
    const Vector2 p = planks[i]->position();
    // Plank centres lie half a plank in from the start and then 2 apart: 1, 3, 5, 7, 9, 11.
    EXPECT_NEAR(p.x, 1.0f + 2.0f * static_cast<float>(i), 0.3f) << "plank " << i;
    EXPECT_NEAR(p.y, 0.0f, 0.6f) << "plank " << i;
  }
  const float middleRest = planks[2]->position().y;

  C::Car* car = w.spawn("Cars/DemoJeep", {-15, 1.5f});
  ASSERT_NE(car, nullptr);
  // The car is spawned above the left bank and gets time to settle on its wheels before the
  // throttle opens.
  w.steps(50);
  w.driver->script = [](int) { return C::CarInput{C::BaseCar::DriveMode::AccelerateForward, 0}; };
  // The huge starting values make the first sample count as the lowest so far.
  float lowestCar = 1e9f, lowestMiddle = 1e9f;
  bool crossed = false;
  for (int i = 0; i < 600 && !crossed; ++i) {
    w.steps(1);
    lowestCar = std::min(lowestCar, car->body()->position().y);
    lowestMiddle = std::min(lowestMiddle, planks[2]->position().y);
    // The right bank begins at 12, so x 25 means that the whole car has left the planks.
    crossed = car->body()->position().x > 25;
  }
  EXPECT_TRUE(crossed) << "the car reached x " << car->body()->position().x;
  EXPECT_GT(lowestCar, -1.5f) << "the car stayed on the bridge";
  EXPECT_LT(lowestMiddle, middleRest - 0.02f) << "the planks sagged under it";
  EXPECT_FALSE(car->flippedOver);
}

// A chain of hook, four segments and weight has five links of at most 1, a reach of 5. The weight
// starts 6 below the hook, so the joints first have to draw it up; link lengths are therefore
// measured only after 100 steps of settling.
TEST(BridgeWorld, ARopeOfMaximumDistanceJointsSwingsItsWeight) {
  cars_test::CarWorld w;
  Assets::Code::registerGroundTypes();
  // The segments and the weight share this layer and start crowded together, so without this their
  // colliders would push each other apart.
  engine::Physics2D::ignoreLayerCollision(Layers::Prop, Layers::Prop);
  engine::SceneObject& top = marker(*w.scene, "Hook", {0, 10, 0});
  engine::SceneObject& weight = marker(*w.scene, "Weight", {0, 4, 0});
  weight.setLayer(Layers::Prop);
  auto& wb = weight.addComponent<engine::Rigidbody2D>();
  wb.setMass(2);
  weight.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
  engine::SceneObject& seg = marker(*w.scene, "Segment", {0, 9, 0});
  seg.setLayer(Layers::Prop);
  seg.addComponent<engine::Rigidbody2D>().setMass(0.2f);
  seg.addComponent<engine::CircleCollider2D>().setRadius(0.1f);

  auto& rope = w.scene->createObject("Rope").addComponent<PhysicalRopeGenerator>();
  rope.segments = 4;
  rope.distance = 1.0f;
  rope.startPoint = engine::Handle<engine::Transform>(&top.transform());
  rope.endPoint = engine::Handle<engine::Transform>(&weight.transform());
  rope.body = engine::Handle<engine::Rigidbody2D>(seg.getComponent<engine::Rigidbody2D>());
  w.steps(1);
  const auto& segments = rope.ropeSegments();
  ASSERT_EQ(segments.size(), 4u);
  // Copies start where the template is: closer than the joints' distance is allowed.
  EXPECT_LT(Vector2::distance(segments[0]->position(), segments[1]->position()), 0.9f);
  ASSERT_NE(rope.ropeMeshGenerator(), nullptr);
  // Five links of five pieces each give 26 points along the rope, with two vertices at each: 52.
  EXPECT_EQ(rope.ropeMeshGenerator()->mesh()->vertexCount(), 2 * (5 * 5 + 1));

  w.steps(100);
  // A sideways push on the settled weight starts the swing.
  wb.setVelocity({8, 0});
  int crossings = 0;
  float lastX = 0;
  float longest = 0;
  for (int i = 0; i < 400; ++i) {
    w.steps(1);
    const float x = wb.position().x;
    // The first step is left out because lastX does not hold a measured position yet. Two changes
    // of side mean that the weight went across and came back.
    if ((x > 0) != (lastX > 0) && i > 0) ++crossings;
    lastX = x;
    // The hook and the weight are put around the segments so that the outer two links are measured
    // as well as the three between segments.
    std::vector<Vector2> chain{Vector2(top.transform().position())};
    for (const auto& sgm : segments) chain.push_back(sgm->position());
    chain.push_back(wb.position());
    for (std::size_t k = 1; k < chain.size(); ++k)
      longest = std::max(longest, Vector2::distance(chain[k - 1], chain[k]));
  }
  EXPECT_GE(crossings, 2) << "it swings to and fro";
  EXPECT_LT(longest, 1.1f) << "no joint lets its bodies drift further apart than its distance";
  // The mesh follows the segments.
  const Vector3 meshEnd = rope.ropeMeshGenerator()->mesh()->vertices().back();
  // Mesh vertices are in the rope object's own space, so the weight's world position is converted
  // before the two are compared.
  EXPECT_NEAR(meshEnd.x, rope.transform().inverseTransformPoint(weight.transform().position()).x, 1.0f);
}

class BridgeVariantsTest : public GroundFixture {
 protected:
  engine::Scene& scene() { return *eng().scenes().activeScene(); }
  // A hinge belongs to one of the two bodies it joins, so this count shows which side carries it.
  static int hinges(const engine::Rigidbody2D& b) {
    return static_cast<int>(b.sceneObject().getComponents<engine::HingeJoint2D>().size());
  }
};

// With a single segment no copy is made, and the template gets the hinges of both ends. Its centre
// at x 1 puts the anchors -1 and +1 on the start at 0 and the end at 2.
TEST_F(BridgeVariantsTest, OnePlankIsTheTemplateWithBothHinges) {
  auto& b = eng().createObject("Bridge").addComponent<BridgeGenerator>();
  b.segments = 1;
  b.startPoint = engine::Handle<engine::Transform>(&marker(scene(), "Start", {0, 0, 0}).transform());
  b.endPoint = engine::Handle<engine::Transform>(&marker(scene(), "End", {2, 0, 0}).transform());
  auto& tmpl = plank(scene(), {1, 0, 0});
  b.body = engine::Handle<engine::Rigidbody2D>(&tmpl);
  steps(1);
  ASSERT_EQ(b.planks().size(), 1u);
  EXPECT_EQ(b.planks()[0].get(), &tmpl);
  ASSERT_EQ(hinges(tmpl), 2);
  const auto joints = tmpl.sceneObject().getComponents<engine::HingeJoint2D>();
  EXPECT_EQ(joints[0]->anchor(), Vector2(-1, 0));
  EXPECT_EQ(joints[0]->connectedAnchor(), Vector2(0, 0));
  // With no start body the hinge is tied to the world, so its connected anchor is a world
  // position.
  EXPECT_EQ(joints[0]->connectedBody(), nullptr);
  EXPECT_EQ(joints[1]->anchor(), Vector2(1, 0));
  EXPECT_EQ(joints[1]->connectedAnchor(), Vector2(2, 0));
  EXPECT_FALSE(joints[1]->autoConfigureConnectedAnchor());
}

TEST_F(BridgeVariantsTest, EndBodiesCarryTheOuterHinges) {
  auto& holder = eng().createObject("Holder");
  holder.transform().setPosition({50, 0, 0});
  // Built by hand before any step, to see the placement before the joints pull.
  auto& b = eng().createObject("Bridge").addComponent<BridgeGenerator>();
  // Disabled, the component does not build by itself, so the call to build() below is the only
  // one.
  b.setEnabled(false);
  b.segments = 3;
  b.startPoint = engine::Handle<engine::Transform>(&marker(scene(), "Start", {-1, 0, 0}).transform());
  b.endPoint = engine::Handle<engine::Transform>(&marker(scene(), "End", {6, 1, 0}).transform());
  // The start point at x -1 is 2 to the right of this body at -3, which gives the connected anchor
  // (2, 0) checked below. In the same way the end point (6, 1) seen from the right body at (7, 0)
  // is (-1, 1).
  auto& left = plank(scene(), {-3, 0, 0});
  left.setBodyType(engine::RigidbodyType2D::Static);
  auto& right = plank(scene(), {7, 0, 0});
  right.setBodyType(engine::RigidbodyType2D::Static);
  b.startObject = engine::Handle<engine::Rigidbody2D>(&left);
  b.endObject = engine::Handle<engine::Rigidbody2D>(&right);
  auto& tmpl = plank(scene(), {2, 0, 0});
  // The world position is kept while the parent changes, so the template stays at x 2 and its
  // local x becomes -48.
  tmpl.transform().setParent(&holder.transform(), true);
  b.body = engine::Handle<engine::Rigidbody2D>(&tmpl);
  b.build();
  const auto& planks = b.planks();
  ASSERT_EQ(planks.size(), 3u);
  // The template itself serves as the last plank; the ones before it are copies.
  EXPECT_EQ(planks.back().get(), &tmpl);
  // First hinge: on the first plank, connected to the start body at the start point in its frame.
  auto first = planks[0]->sceneObject().getComponents<engine::HingeJoint2D>();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->connectedBody(), &left);
  EXPECT_EQ(first[0]->connectedAnchor(), Vector2(2, 0));
  // Middle: to the previous plank at +anchor.
  auto middle = planks[1]->sceneObject().getComponents<engine::HingeJoint2D>();
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_EQ(middle[0]->connectedBody(), planks[0].get());
  EXPECT_EQ(middle[0]->connectedAnchor(), Vector2(1, 0));
  // End: on the end body, connected to the last plank.
  EXPECT_EQ(hinges(tmpl), 1);
  // The last hinge sits on the end body, so the template keeps just the one that ties it to the
  // plank before.
  ASSERT_EQ(hinges(right), 1);
  auto end = right.sceneObject().getComponents<engine::HingeJoint2D>();
  EXPECT_EQ(end[0]->connectedBody(), &tmpl);
  EXPECT_EQ(end[0]->anchor(), Vector2(-1, 1));
  EXPECT_EQ(end[0]->connectedAnchor(), Vector2(1, 0));
  // Copies go under the template's parent, their local placement the old world one.
  EXPECT_EQ(planks[0]->transform().parent(), &holder.transform());
  // With the holder at x 50, local x 2 puts the copy at world x 52, away from the template at 2.
  // The joints pull the chain together later.
  EXPECT_EQ(planks[0]->transform().localPosition(), Vector3(2, 0, 0));
}

// The two generators report a missing body differently, the bridge as an error and the rope as a
// warning, and both messages end with the object's name.
TEST_F(BridgeVariantsTest, MissingTemplatesAreReportedAndBuildNothing) {
  auto& b = eng().createObject("Old bridge").addComponent<BridgeGenerator>();
  b.segments = 3;
  auto& r = eng().createObject("Old rope").addComponent<PhysicalRopeGenerator>();
  r.segments = 3;
  steps(2);
  EXPECT_TRUE(b.planks().empty());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Body not assigned to bridge: Old bridge"));
  EXPECT_TRUE(r.ropeSegments().empty());
  EXPECT_EQ(r.ropeMeshGenerator(), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "Body not assigned to rope: Old rope"));
}

TEST_F(BridgeVariantsTest, ASimpleRopeFollowsItsObjectsAfterTheFrame) {
  std::vector<engine::Handle<engine::Transform>> points;
  for (int i = 0; i < 3; ++i)
    points.emplace_back(&marker(scene(), "P", {2.0f * static_cast<float>(i), 0, 0}).transform());
  auto& rope = eng().createObject("Rope").addComponent<SimpleRopeGenerator>();
  // The rope gets handles to the same objects that the test keeps, so moving points[2] later moves
  // the rope's end.
  rope.segments = points;
  rope.subSegments = 4;
  steps(1);
  ASSERT_NE(rope.ropeMeshGenerator(), nullptr);
  const auto before = rope.ropeMeshGenerator()->mesh()->vertices();
  points[2]->setPosition({4, 3, 0});
  steps(1);
  const auto after = rope.ropeMeshGenerator()->mesh()->vertices();
  // Moving an end changes vertex positions but not their number, as that depends on the segments
  // and subSegments.
  ASSERT_EQ(after.size(), before.size());
  // The end rises by 3; asking for more than 2 leaves room for the rope's width.
  EXPECT_GT(after.back().y, before.back().y + 2);
}

// Each wire is placed halfway between a point relative to the previous pole and one relative to
// its own pole, turned along the line between them and stretched in x only.
TEST_F(BridgeVariantsTest, ChainWiresStretchBetweenTheirAnchorPoints) {
  auto& prev = marker(scene(), "Pole A", {0, 0, 0});
  auto& self = marker(scene(), "Pole B", {10, 0, 0});
  auto& wires = self.addComponent<ChainWires>();
  wires.previousObject = engine::Handle<engine::Transform>(&prev.transform());
  struct Case {
    Vector3 position, otherPosition;
  };
  // Rising to the right, falling to the left of the other pole.
  const Case cases[] = {{{0, 4, 0}, {0, 2, 0}}, {{-20, -1, 0}, {0, 3, 0}}};
  // For the first case the ends are (0, 2) and (10, 4): the wire's centre goes to (5, 3), and its
  // x scale is half the length of 10.2, about 5.1.
  for (const auto& c : cases) {
    auto& wire = marker(scene(), "Wire", {0, 0, 0});
    wire.transform().setLocalScale({1, 0.5f, 1});
    wires.wires.push_back(
        {engine::Handle<engine::Transform>(&wire.transform()), c.position, c.otherPosition, 0.5f});
  }
  steps(1);
  for (std::size_t i = 0; i < wires.wires.size(); ++i) {
    const auto& d = wires.wires[i];
    const Vector3 a = prev.transform().transformPoint(d.otherPosition);
    const Vector3 b = self.transform().transformPoint(d.position);
    const engine::Transform& wire = *d.wire;
    EXPECT_EQ(wire.position(), a + (b - a) * 0.5f);
    const Vector3 xAxis = wire.transformDirection(Vector3::right());
    // The second wire runs from (0, 3) to (-10, -1). An angle taken from the slope alone would
    // point it the opposite way, and this product would be -1.
    EXPECT_NEAR(Vector3::dot(xAxis, (b - a).normalized()), 1.0f, 1e-5f) << i;
    EXPECT_NEAR(wire.localScale().x, 0.5f * (b - a).magnitude(), 1e-4f);
    EXPECT_FLOAT_EQ(wire.localScale().y, 0.5f);
  }
}

// The elements are separate objects and not children of the root, so turning the root does not
// carry them along; what moves them is the antenna's step.
TEST_F(BridgeVariantsTest, TheAntennaTrailsItsRoot) {
  auto& root = marker(scene(), "Root", {0, 0, 0});
  std::vector<engine::Handle<engine::Transform>> elements{
      engine::Handle<engine::Transform>(&root.transform())};
  for (int i = 1; i < 4; ++i)
    elements.emplace_back(&marker(scene(), "Element", {static_cast<float>(i), 0, 0}).transform());
  struct Case {
    float speed;
    float scaleX;
    float expectedAngle;  // of the last element, after turning the root to 90 degrees
  };
  // speed x dt >= 1: rigid along the root; 0: keeps its shape; a mirrored root points the other way.
  for (const Case c : {Case{100, 1, 90}, Case{0, 1, 0}, Case{100, -1, 90}}) {
    SCOPED_TRACE(testing::Message() << c.speed << " " << c.scaleX);
    // The case before left the root turned to 90 degrees and the elements moved, so the straight
    // starting pose is put back first.
    root.transform().setEulerAngles({0, 0, 0});
    root.transform().setLocalScale({c.scaleX, 1, 1});
    for (int i = 1; i < 4; ++i)
      elements[static_cast<std::size_t>(i)]->setPosition({static_cast<float>(i), 0, 0});
    auto& antenna = root.addComponent<SpringyAntenna>();
    antenna.elements = elements;
    antenna.distance = 1;
    antenna.speed = c.speed;
    antenna.awake();  // the lists were set after the component was made
    root.transform().setEulerAngles({0, 0, 90});
    antenna.step(0.02f);
    const Vector3 last = elements[3]->position();
    const float flip = c.scaleX < 0 ? 180.0f : 0.0f;
    const float rad = (c.expectedAngle + flip) * engine::Mathf::Deg2Rad;
    if (c.speed > 0) {
      EXPECT_NEAR(last.x, 3 * std::cos(rad), 1e-4f);
      EXPECT_NEAR(last.y, 3 * std::sin(rad), 1e-4f);
    } else {
      EXPECT_NEAR(last.x, 3, 1e-4f);
      EXPECT_NEAR(last.y, 0, 1e-4f);
    }
    // The next case adds a new antenna to the same root, so this one has to go first.
    antenna.destroyImmediate();
  }
}

}  // namespace
