// Raycasts, linecasts and overlaps with layer masks and the two query settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using namespace engine;

namespace {

// Turns a layer number into a query mask: bit(4) is 16 and bit(8) is 256. The unsigned 1 keeps the
// shift defined for layer 31 too.
constexpr std::uint32_t bit(int layer) {
  return std::uint32_t{1} << layer;
}
constexpr int kWater = 4;
constexpr int kWheel = 8;

// Along the x axis: box "A" (1x1 at 0, layer 0), circle "B" (r 0.5 at 5, Wheel), trigger box "Water"
// (2x2 at 10, Water), box "Hidden" (1x1 at 15, Ignore Raycast), and a chain "Line" at y = -3.
class Queries : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = &engine.scenes().createScene("Level");
    add("A", {0, 0}, 0).addComponent<BoxCollider2D>();
    SceneObject& b = add("B", {5, 0}, kWheel);
    // Kinematic, so gravity does not pull B off the axis when a test runs a step. B is the one
    // object here with a body, which the test of hit.rigidbody() needs.
    b.addComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Kinematic);
    b.addComponent<CircleCollider2D>();
    auto& water = add("Water", {10, 0}, kWater).addComponent<BoxCollider2D>();
    water.setSize({2, 2});
    water.setIsTrigger(true);
    add("Hidden", {15, 0}, Physics2D::IgnoreRaycastLayer).addComponent<BoxCollider2D>();
    // The points are relative to the object, so the line runs along y = -3 from x = -20 to 20.
    add("Line", {0, -3}, 0).addComponent<ChainCollider2D>().setPoints({{-20, 0}, {20, 0}});
  }
  // Hands back the object so that the caller can put a collider of its choice on it.
  SceneObject& add(const std::string& name, Vector2 at, int layer) {
    SceneObject& o = scene->createObject(name);
    o.setLayer(layer);
    o.transform().setPosition({at.x, at.y, 0});
    return o;
  }
  // GoogleTest builds a new fixture for each test, so each one has its own engine, and moved
  // colliders or changed settings do not leak into the next.
  Engine engine;
  Scene* scene = nullptr;
};

std::string describe(const RaycastHit2D& h) {
  if (!h) return "none";
  // Even the largest float needs fewer than 50 characters in this format, so nothing is cut off.
  char buf[64];
  std::snprintf(buf, sizeof buf, "@%.2f", h.distance);
  return h.collider->sceneObject().name() + buf;
}

// Keeps the order of the hits as returned, so the expected text also checks that the nearest comes
// first.
std::string describe(const std::vector<RaycastHit2D>& hits) {
  std::string s;
  for (const auto& h : hits) s += (s.empty() ? "" : " ") + describe(h);
  return s.empty() ? "none" : s;
}

std::string describe(const Handle<Collider2D>& c) {
  return c ? c->sceneObject().name() : "none";
}

// Overlaps come in no particular order: names sorted.
std::string describe(const std::vector<Handle<Collider2D>>& cs) {
  std::vector<std::string> names;
  for (const auto& c : cs) names.push_back(describe(c));
  std::sort(names.begin(), names.end());
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : " ") + n;
  return s.empty() ? "none" : s;
}

// One row: the two query settings, the query to run under them and its result as text.
struct Case {
  const char* what;
  bool hitTriggers;
  bool startInColliders;
  // A function and not a ready string, so that the query runs in the loop after the row's settings
  // are applied, not while the table is being built.
  std::function<std::string()> query;
  const char* expected;
};

}  // namespace

// No step runs before these queries, so colliders must be found as soon as they are added.
TEST_F(Queries, Table) {
  const Vector2 right{1, 0};
  const Case cases[] = {
      {"ray from the left meets A first", true, true,
       [&] {
         // A's left face is at x = -0.5, 4.5 from the start.
         return describe(Physics2D::raycast({-5, 0}, right));
       },
       "A@4.50"},
      {"direction need not be unit length", true, true,
       [&] {
         // The distance is in world units, not in multiples of the direction's length.
         return describe(Physics2D::raycast({-5, 0}, {7, 0}));
       },
       "A@4.50"},
      {"mask of the Wheel layer skips A", true, true,
       [&] {
         // B's left edge is at 5 - 0.5 = 4.5, which is 9.5 from the start.
         return describe(Physics2D::raycast({-5, 0}, right, Physics2D::infinity, bit(kWheel)));
       },
       "B@9.50"},
      {"ray stopping short of A meets nothing", true, true,
       [&] {
         // The ray ends at x = -0.6, just short of A's face at -0.5.
         return describe(Physics2D::raycast({-5, 0}, right, 4.4f));
       },
       "none"},
      {"water trigger is hit when queries hit triggers", true, true,
       [&] {
         // Water is 2 wide, so its left face is at x = 9.
         return describe(Physics2D::raycast({-5, 0}, right, 100, bit(kWater)));
       },
       "Water@14.00"},
      {"and missed when they do not", false, true,
       [&] {
         return describe(Physics2D::raycast({-5, 0}, right, 100, bit(kWater)));
       },
       "none"},
      {"a ray starting inside A reports A at distance 0", true, true,
       [&] {
         return describe(Physics2D::raycast({0, 0}, right));
       },
       "A@0.00"},
      {"unless queries start outside colliders", true, false,
       [&] {
         // A is passed over entirely, not reported where the ray leaves it, and the next surface
         // is B's at x = 4.5.
         return describe(Physics2D::raycast({0, 0}, right));
       },
       "B@4.50"},
      {"a probe from inside the water reports it at once", true, true,
       [&] {
         return describe(Physics2D::raycast({10, 0.5f}, {0, -1}, 2, bit(kWater)));
       },
       "Water@0.00"},
      {"the same probe without start-inside finds no surface below", true, false,
       [&] {
         // The ray leaves the water at y = -1, 1.5 below the start and within its length of 2.
         // Leaving a collider is not a hit.
         return describe(Physics2D::raycast({10, 0.5f}, {0, -1}, 2, bit(kWater)));
       },
       "none"},
      {"default layers skip Ignore Raycast", true, true,
       [&] {
         return describe(Physics2D::raycast({12, 0}, right));
       },
       "none"},
      {"all layers include it", true, true,
       [&] {
         // Hidden's left face is at x = 14.5, 2.5 from the start.
         return describe(Physics2D::raycast({12, 0}, right, 10, Physics2D::AllLayers));
       },
       "Hidden@2.50"},
      {"all hits along the axis, nearest first", true, true,
       [&] {
         // Ends at x = 25, past everything on the axis. The chain runs parallel, 3 below, and is
         // not met.
         return describe(Physics2D::raycastAll({-5, 0}, right, 30, Physics2D::AllLayers));
       },
       "A@4.50 B@9.50 Water@14.00 Hidden@19.50"},
      {"all hits without triggers", false, true,
       [&] {
         // Water drops out because of the trigger setting, Hidden because the default mask leaves
         // out its layer.
         return describe(Physics2D::raycastAll({-5, 0}, right, 30));
       },
       "A@4.50 B@9.50"},
      {"ray down meets the chain", true, true,
       [&] {
         return describe(Physics2D::raycast({3, 0}, {0, -1}));
       },
       "Line@3.00"},
      {"zero-length ray outside everything", true, true,
       [&] {
         // The start lies in the gap between A, which ends at x = 0.5, and B, which begins at 4.5.
         return describe(Physics2D::raycast({3, 0}, right, 0));
       },
       "none"},
      {"linecast to a point before B", true, true,
       [&] {
         // B begins at x = 4.5, so this line ends 0.1 short of it and the one in the next row goes
         // 0.1 past. There the distance counts from the line's start: 4.5 - 2 = 2.5.
         return describe(Physics2D::linecast({2, 0}, {4.4f, 0}));
       },
       "none"},
      {"linecast reaching B", true, true,
       [&] {
         return describe(Physics2D::linecast({2, 0}, {4.6f, 0}));
       },
       "B@2.50"},
      {"overlap point in A", true, true,
       [&] {
         return describe(Physics2D::overlapPoint({0.2f, 0.2f}));
       },
       "A"},
      {"overlap point in the water with triggers", true, true,
       [&] {
         return describe(Physics2D::overlapPoint({10.5f, 0.5f}, bit(kWater)));
       },
       "Water"},
      {"overlap point in the water without triggers", false, true,
       [&] {
         return describe(Physics2D::overlapPoint({10.5f, 0.5f}, bit(kWater)));
       },
       "none"},
      {"overlap point on the chain line (lines hold no points)", true, true,
       [&] {
         return describe(Physics2D::overlapPoint({0, -3}));
       },
       "none"},
      {"overlap point masked out", true, true,
       [&] {
         return describe(Physics2D::overlapPoint({0.2f, 0.2f}, bit(kWheel)));
       },
       "none"},
      {"overlap circle reaching A and B", true, true,
       [&] {
         // The centre is 2.0 from both A's right face and B's left edge. A radius of 2.1 reaches
         // both and 1.9, in the next row, neither.
         return describe(Physics2D::overlapCircleAll({2.5f, 0}, 2.1f));
       },
       "A B"},
      {"overlap circle between them", true, true,
       [&] {
         return describe(Physics2D::overlapCircleAll({2.5f, 0}, 1.9f));
       },
       "none"},
      {"overlap circle down to the chain", true, true,
       [&] {
         // The chain is 1.0 below the centre. A and B are out of reach, so this single-result
         // query has just one possible answer.
         return describe(Physics2D::overlapCircle({3, -2}, 1.1f));
       },
       "Line"},
      {"overlap box turned 45 degrees reaches B", true, true,
       [&] {
         // The angle is in degrees. Turned by 45, the unit box reaches half its diagonal, about
         // 0.71, to x = 4.61 and so past B's edge at 4.5. Unturned it stops at 4.4.
         return describe(Physics2D::overlapBox({3.9f, 0}, {1, 1}, 45));
       },
       "B"},
      {"overlap box unturned does not", true, true,
       [&] {
         return describe(Physics2D::overlapBox({3.9f, 0}, {1, 1}, 0));
       },
       "none"},
  };
  auto& phys = PhysicsScene2D::of(engine);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both settings stay on the physics scene until changed, so each row sets both and does not
    // depend on the row before.
    phys.setQueriesHitTriggers(c.hitTriggers);
    phys.setQueriesStartInColliders(c.startInColliders);
    EXPECT_EQ(c.query(), c.expected);
  }
}

TEST_F(Queries, HitsCarryPointNormalAndBody) {
  RaycastHit2D hit = Physics2D::raycast({-5, 0}, {1, 0}, 20, bit(kWheel));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.point, Vector2(4.5f, 0));
  EXPECT_EQ(hit.normal, Vector2(-1, 0));
  // The fraction is the distance over the ray's full length: 9.5 of 20.
  EXPECT_NEAR(hit.fraction, 9.5f / 20.0f, 1e-5f);
  ASSERT_NE(hit.rigidbody(), nullptr);
  // For a collider with a body the hit gives the body's transform. Without a body, as for A below,
  // it gives that of the collider's own object.
  EXPECT_EQ(hit.transform(), &hit.rigidbody()->transform());
  RaycastHit2D wall = Physics2D::raycast({-5, 0}, {1, 0});
  EXPECT_EQ(wall.rigidbody(), nullptr);
  EXPECT_EQ(wall.transform()->sceneObject().name(), "A");
}

TEST_F(Queries, CollidersAreFoundWhereTheyAreAfterAStep) {
  // A is the first object SetUp creates; the assertion below guards against a change in that
  // order.
  SceneObject& a = *scene->rootObjects().front();
  ASSERT_EQ(a.name(), "A");
  a.transform().setPosition({0, 2, 0});
  // A changed position or layer is looked up after a step. Switching the collider off and on,
  // further down, must show without one.
  engine.tick(0.02f);
  EXPECT_EQ(describe(Physics2D::overlapPoint({0, 2})), "A") << "a static collider follows its transform";
  a.setLayer(kWheel);
  engine.tick(0.02f);
  EXPECT_EQ(describe(Physics2D::overlapPoint({0, 2}, bit(kWheel))), "A") << "and its layer";
  a.getComponent<Collider2D>()->setEnabled(false);
  EXPECT_EQ(describe(Physics2D::overlapPoint({0, 2}, Physics2D::AllLayers)), "none");
  a.getComponent<Collider2D>()->setEnabled(true);
  EXPECT_EQ(describe(Physics2D::overlapPoint({0, 2}, Physics2D::AllLayers)), "A");
}
