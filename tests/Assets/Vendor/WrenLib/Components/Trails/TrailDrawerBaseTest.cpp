/*
 * Checks how a trail records, trims and moves its nodes as an object travels. A fixture moves a
 * car and ticks an engine, and the tests compare the node list, newest first, with values worked
 * out by hand. A node's distance is measured to the next newer one, so the newest holds 0. The
 * last test covers text, equality and hashing of a single node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/Trails/TrailDrawerBase.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

using com::quillbeam::WrenLib::Components::NodeData;
using com::quillbeam::WrenLib::Components::TrailDrawerBase;
using engine::Vector3;

// Adds nothing, so the tests see the behaviour of the base class alone.
struct Trail : TrailDrawerBase {};

struct TrailFixture {
  // Must stay the first member, because the car and the trail are created from it in declaration
  // order.
  engine::Engine engine;
  engine::SceneObject& car = engine.createObject("car");
  Trail& trail = car.addComponent<Trail>();
  // Some rows use frames of up to 5 s; the raised limit lets them pass in full length.
  TrailFixture() { engine.time().setMaximumDeltaTime(10.0f); }
  // Moves the car to x and runs a frame of dt seconds.
  void frame(float dt, float x) {
    // The car moves before the tick, so a node recorded in this frame lies at the new x.
    car.transform().setPosition({x, 0, 0});
    engine.tick(dt);
  }
  std::vector<NodeData> nodes() const {
    std::vector<NodeData> out;
    for (int i = 0; i < trail.nodes().Count(); ++i) out.push_back(trail.nodes().Get(i));
    return out;
  }
};

void expectNodes(const std::vector<NodeData>& actual, const std::vector<NodeData>& expected,
                 const char* what) {
  // A size mismatch leaves this helper at once, before the loop could index past the shorter list.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_FLOAT_EQ(actual[i].time, expected[i].time) << what << " node " << i;
    EXPECT_TRUE(actual[i].position == expected[i].position)
        << what << " node " << i << ": " << actual[i].position;
    EXPECT_NEAR(actual[i].distanceToPrevNode, expected[i].distanceToPrevNode, 1e-5f) << what << " node " << i;
  }
}

TEST(TrailDrawerBase, RecordsTrimsAndCuts) {
  struct Row {
    const char* what;
    float minVertexDistance;
    std::vector<std::pair<float, float>> frames;  // (dt, x)
    std::vector<NodeData> expected;               // newest first
  };
  // The rows keep the default duration. In the second, time 1.25 puts the boundary at 0.25,
  // halfway between the nodes of 0 and 0.5 s, so the oldest is moved to x = 0.5. Spacing is
  // measured from the last recorded node, not the last frame: with a minimum of 0.5, moves to 0.2
  // and 0.4 add nothing, and 0.6 does.
  const std::vector<Row> rows = {
      {"an object that never moves keeps its one node",
       0.1f,
       {{0, 0}, {0.5f, 0}, {2, 0}, {5, 0}},
       {{0, {0, 0, 0}, 0}}},
      {"the oldest node is cut at the time boundary, halfway",
       0.1f,
       {{0, 0}, {0.5f, 1}, {0.5f, 2}, {0.25f, 3}},
       {{1.25f, {3, 0, 0}, 0}, {1.0f, {2, 0, 0}, 1}, {0.5f, {1, 0, 0}, 1}, {0.25f, {0.5f, 0, 0}, 0.5f}}},
      {"a cut point on the next-oldest node removes the oldest",
       0.1f,
       {{0, 0}, {0.5f, 1}, {1.0f, 1.05f}},
       {{0.5f, {1, 0, 0}, 0}}},
      {"nodes older than the next-oldest's boundary go entirely",
       0.1f,
       {{0, 0}, {0.1f, 1}, {0.1f, 2}, {3, 3}},
       {{3.2f, {3, 0, 0}, 0}, {0.2f, {2, 0, 0}, 1}}},
      {"small moves add nothing",
       0.5f,
       {{0, 0}, {0.1f, 0.2f}, {0.1f, 0.4f}, {0.1f, 0.6f}},
       {{0.3f, {0.6f, 0, 0}, 0}, {0, {0, 0, 0}, 0.6f}}},
      {"minVertexDistance 0 adds a node every frame",
       0,
       {{0, 0}, {0.1f, 0}, {0.1f, 0}},
       {{0.2f, {0, 0, 0}, 0}, {0.1f, {0, 0, 0}, 0}, {0, {0, 0, 0}, 0}}},
  };
  for (const Row& row : rows) {
    // A new engine for each row, so time starts at 0 and no nodes carry over.
    TrailFixture f;
    f.trail.minVertexDistance = row.minVertexDistance;
    for (auto [dt, x] : row.frames) f.frame(dt, x);
    expectNodes(f.nodes(), row.expected, row.what);
  }
}

TEST(TrailDrawerBase, ForcedSpeedsDriftRecordedNodes) {
  TrailFixture f;
  // Long enough that nothing is trimmed and just the drift changes the nodes.
  f.trail.duration = 10;
  f.trail.setForcedWorldSpeed({-1, 0, 0});
  f.frame(0, 0);
  f.frame(1, 2);  // the first node drifts to -1; the new one sits where the car is
  f.frame(1, 4);
  // At -1 per second the first node goes 0, -1, -2 and the second goes from 2 to 1. Both drift
  // alike, so the distance of 3 between them stays.
  expectNodes(f.nodes(), {{2, {4, 0, 0}, 0}, {1, {1, 0, 0}, 3}, {0, {-2, 0, 0}, 3}}, "world drift");

  // A local speed follows the object's axes and scale.
  TrailFixture g;
  g.trail.duration = 10;
  g.car.transform().setLocalScale({2, 2, 2});
  g.car.transform().setLocalEulerAngles({0, 0, 90});
  g.trail.setForcedLocalSpeed({1, 0, 0});
  g.frame(0, 0);
  g.frame(0.5f, 5);
  // Scale 2 and a quarter turn make the local (1, 0, 0) a world speed of (0, 2, 0). Half a second
  // moves the old node to (0, 1, 0), and its distance to (5, 0, 0) is the root of 25 + 1.
  expectNodes(g.nodes(), {{0.5f, {5, 0, 0}, 0}, {0, {0, 1, 0}, std::sqrt(26.0f)}}, "local drift");
}

TEST(TrailDrawerBase, NodeDataRecord) {
  const NodeData n{1.5f, {1, 2, 3}, 0.25f};
  EXPECT_EQ(toString(n), "NodeData(time: 1.5, position: " + engine::toString(Vector3{1, 2, 3}) +
                             ", distanceToPrevNode: 0.25)");
  EXPECT_EQ(n, (NodeData{1.5f, {1, 2, 3}, 0.25f}));
  EXPECT_FALSE(n == (NodeData{1.5f, {1, 2, 3}, 0.5f}));
  EXPECT_EQ(hashCode(n), hashCode(NodeData{1.5f, {1, 2, 3}, 0.25f}));
  // Unequal nodes may share a hash in general; this checks that a change in z alone reaches the
  // hash for this pair.
  EXPECT_NE(hashCode(n), hashCode(NodeData{1.5f, {1, 2, 4}, 0.25f}));
}

}  // namespace
