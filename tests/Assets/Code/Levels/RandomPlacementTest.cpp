// Random placement: the same seed places the same copies, and the global random stream goes on as if
// nothing had been placed; templates that draw when created change neither; editing always uses the fixed
// seed; stacks, slope rotation, missing markers; the old scatterer; dropping onto the ground.

#include <gtest/gtest.h>

#include <set>

#include "Assets/Code/Scatter/PutRandomly.hpp"
#include "Assets/Code/Scatter/PutRandomly3D.hpp"
#include "Assets/Code/Scatter/PutRandomlyOnWavyMesh.hpp"
#include "Assets/Code/Scatter/RaycastPut.hpp"
#include "GroundFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/platform/Platform.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Vector3;

// A prop that draws from the global generator when it wakes up.
class DrawsWhenCreated : public engine::Component {
 public:
  // Stands for props whose creation uses up random numbers. The value is kept so that a test can
  // check which draw the copy received.
  void awake() override { drawn = engine::Random::global().value(); }
  float drawn = 0;
};

class RandomPlacementTest : public GroundFixture {
 protected:
  // The name must match the component type written into the template by prop, since the template
  // refers to the component by that string.
  RandomPlacementTest() { engine::registerComponentType<DrawsWhenCreated>("GroundTestDrawsWhenCreated"); }
  // Undoes the platform set by the editing test, even when an assertion ends that test early.
  ~RandomPlacementTest() override { engine::Platform::resetForTests(); }

  // templates_ holds the shared pointers, because the returned handle is made from a raw pointer
  // and the template has to live as long as the test uses it.
  engine::Handle<engine::Template> prop(const std::string& name, bool draws = false) {
    nlohmann::json root{{"name", name}};
    if (draws) root["components"] = nlohmann::json::array({{{"type", "GroundTestDrawsWhenCreated"}}});
    auto t = std::make_shared<engine::Template>(name, name + ".json", root);
    templates_.push_back(t);
    return engine::Handle<engine::Template>(t.get());
  }
  engine::Handle<engine::Transform> at(Vector3 p) {
    engine::SceneObject& o = eng().createObject("Marker");
    o.transform().setPosition(p);
    return engine::Handle<engine::Transform>(&o.transform());
  }
  // Returns the scatterer still inactive, so a test can change fields first; activating its object
  // is what places the copies. The markers span a box of 10 along x, 2 along y and 4 along z.
  PutRandomly3D& box(bool draws, std::int32_t seed = 42) {
    engine::SceneObject& o = eng().createObject("Scatter");
    o.setActive(false);
    auto& p = o.addComponent<PutRandomly3D>();
    p.prefabs = {prop("Rock", draws), prop("Bush", draws)};
    p.count = 8;
    p.useFixedSeed = true;
    p.fixedSeed = seed;
    p.corner = at({0, 0, 0});
    p.forward = at({10, 0, 0});
    p.side = at({0, 0, 4});
    p.up = at({0, 2, 0});
    p.scaleFrom = {1, 1, 1};
    p.scaleTo = {2, 2, 2};
    p.forwardScaleFactor = 0.5f;
    return p;
  }
  // Reduces the copies to names and positions, which can be compared between runs although the
  // objects differ. Handles of destroyed copies are skipped.
  static std::vector<std::pair<std::string, Vector3>> placed(const PutRandomlyBase& p) {
    std::vector<std::pair<std::string, Vector3>> out;
    for (const auto& o : p.goList)
      if (o) out.emplace_back(o->name(), o->transform().position());
    return out;
  }
};

TEST_F(RandomPlacementTest, AFixedSeedPlacesTheSameAndLeavesTheGlobalStreamAsItWas) {
  engine::Random::global().initState(7);
  // The first value of a separate generator with the same seed, drawn without touching the global
  // one. If the global generator gives this value after the placement, its stream was not moved.
  const float untouched = engine::Random(7).value();
  auto& p = box(false);
  p.sceneObject().setActive(true);
  const auto first = placed(p);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(p.sceneObject().transform().childCount(), 8u);
  // The placement draws leave no trace on the global stream.
  EXPECT_EQ(engine::Random::global().value(), untouched);
  std::set<std::string> names;
  for (const auto& [name, pos] : first) {
    names.insert(name);
    EXPECT_GE(pos.x, 0);
    EXPECT_LE(pos.x, 10);
    EXPECT_GE(pos.y, 0);
    EXPECT_LE(pos.y, 2);
    EXPECT_GE(pos.z, 0);
    EXPECT_LE(pos.z, 4);
  }
  // This holds for the seed used by box. With eight copies, another seed could by chance pick the
  // same template every time.
  EXPECT_EQ(names.size(), 2u) << "both templates are drawn";
  // Enabled again: the old copies go, the same new ones come.
  std::vector<engine::Handle<engine::SceneObject>> old = p.goList;
  p.setEnabled(false);
  p.setEnabled(true);
  EXPECT_EQ(placed(p), first);
  // In play mode the destroyed copies go with the frame, so the handles and the child count are
  // checked after one has passed.
  frame(kStep);
  for (auto& o : old) EXPECT_FALSE(o.alive());
  EXPECT_EQ(p.sceneObject().transform().childCount(), 8u);
}

TEST_F(RandomPlacementTest, TemplatesThatDrawWhenCreatedChangeNeitherPlacementNorFollowingDraws) {
  auto& quiet = box(false);
  quiet.sceneObject().setActive(true);
  const auto expected = placed(quiet);

  engine::Random::global().initState(99);
  // Same seed and box as the quiet one; the sole difference is that its templates draw from the
  // global generator as they wake up.
  auto& drawing = box(true);
  drawing.sceneObject().setActive(true);
  const auto got = placed(drawing);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // The first four letters are enough to tell Rock from Bush.
    EXPECT_EQ(got[i].first.substr(0, 4), expected[i].first.substr(0, 4));
    EXPECT_EQ(got[i].second, expected[i].second) << i;
  }
  // The creation draws came from the global stream where it stood (seed 99), one per copy in order, and
  // the stream goes on after them.
  engine::Random reference(99);
  // goList is in creation order, so copy i must hold draw i of the seed 99. The check after the
  // loop compares the ninth value: eight copies used exactly eight draws.
  for (const auto& o : drawing.goList)
    EXPECT_EQ(o->getComponent<DrawsWhenCreated>()->drawn, reference.value());
  EXPECT_EQ(engine::Random::global().value(), reference.value());
}

TEST_F(RandomPlacementTest, EditingAlwaysUsesTheFixedSeed) {
  // The switch to editing has to come before the scatterer is activated, since activation already
  // places the copies.
  engine::Platform::set({false, true});
  eng().setPlaying(false);
  auto& p = box(false, 5);
  // Turned off on purpose: the copies must still follow fixedSeed. Reseeding the global generator
  // below would move them if they depended on it.
  p.useFixedSeed = false;
  p.sceneObject().setActive(true);
  const auto first = placed(p);
  ASSERT_EQ(first.size(), 8u);
  engine::Random::global().initState(1234);
  p.setEnabled(false);
  p.setEnabled(true);
  EXPECT_EQ(placed(p), first);
  // And the old copies went at once.
  EXPECT_EQ(p.sceneObject().transform().childCount(), 8u);
  // Editing without generateInEditMode: cleaned, nothing placed.
  p.generateInEditMode = false;
  p.setEnabled(false);
  p.setEnabled(true);
  EXPECT_TRUE(p.goList.empty());
  EXPECT_EQ(p.sceneObject().transform().childCount(), 0u);
}

TEST_F(RandomPlacementTest, AMissingMarkerPlacesNothingButStillCleans) {
  auto& p = box(false);
  p.sceneObject().setActive(true);
  ASSERT_EQ(p.goList.size(), 8u);
  // An empty handle for one of the four markers is enough to stop the placement, yet the eight old
  // copies still have to go.
  p.up = {};
  p.setEnabled(false);
  p.setEnabled(true);
  EXPECT_TRUE(p.goList.empty());
  frame(kStep);
  EXPECT_EQ(p.sceneObject().transform().childCount(), 0u);
}

class WavyPlacementTest : public RandomPlacementTest {
 protected:
  // A slope rising at 45 degrees from the front path to the back one behind it.
  PutRandomlyOnWavyMesh& slope() {
    engine::SceneObject& o = eng().createObject("Slope");
    o.setActive(false);
    auto& wavy = o.addComponent<WavyMeshGenerator>();
    // Both paths follow y = x, one at z 0 and one at z 4, so the surface height equals x at any
    // depth. The tests use this to tell whether a copy lies on the mesh.
    wavy.lines = {engine::Handle<engine::TerrainPath>(&path("Front", {}, {{0, 0}, {5, 5}, {10, 10}})),
                  engine::Handle<engine::TerrainPath>(&path("Back", {0, 0, 4}, {{0, 0}, {5, 5}, {10, 10}}))};
    auto& p = o.addComponent<PutRandomlyOnWavyMesh>();
    p.prefabs = {prop("Flower")};
    p.useFixedSeed = true;
    p.count = 30;
    // The limits are fractions of the mesh: x from 0.2 to 0.8 of a width of 10, so copies land
    // between 2 and 8.
    p.limits = engine::Rect(0.2f, 0, 0.6f, 1);
    return p;
  }
};

TEST_F(WavyPlacementTest, StacksHoldTheirSizeRangeAndSlopeRotationIsWeighted) {
  auto& p = slope();
  p.useStacks = true;
  p.stackSize = {2, 4};
  // With a single stack the length of goList is the size of that stack.
  p.count = 1;
  std::set<std::size_t> sizes;
  p.sceneObject().setActive(true);
  // Enough seeds for each size to turn up. Both ends of stackSize count, so 2, 3 and 4 are all
  // expected and nothing else.
  for (std::int32_t seed = 0; seed < 60; ++seed) {
    p.fixedSeed = seed;
    p.setEnabled(false);
    p.setEnabled(true);
    sizes.insert(p.goList.size());
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3, 4}));

  // Weight 0 keeps the copies upright, with their x axis along the world's. Weight 1 turns them
  // fully with the 45 degree slope, so the axis becomes (0.707, 0.707).
  for (const int weight : {0, 1}) {
    p.useStacks = false;
    p.count = 5;
    p.rotateBySlope = weight;
    p.setEnabled(false);
    p.setEnabled(true);
    ASSERT_EQ(p.goList.size(), 5u);
    for (const auto& o : p.goList) {
      const Vector3 pos = o->transform().position();
      EXPECT_NEAR(pos.y, pos.x, 0.05f) << "on the mesh";
      EXPECT_GE(pos.x, 1.99f);
      EXPECT_LE(pos.x, 8.01f);
      const Vector3 xAxis = o->transform().transformDirection(Vector3::right());
      if (weight == 0) {
        EXPECT_NEAR(xAxis.x, 1, 1e-4f);
      } else {
        EXPECT_NEAR(xAxis.x, std::sqrt(0.5f), 2e-3f);
        EXPECT_NEAR(xAxis.y, std::sqrt(0.5f), 2e-3f);
      }
    }
  }
}

TEST_F(RandomPlacementTest, TheOldScattererLeavesTheGeneratorAtItsCreationStream) {
  engine::Random::global().initState(3);
  // The whole state is compared and not just the next value, so any draw left on the global
  // generator would show.
  const engine::Random::State before = engine::Random::global().state();
  engine::SceneObject& o = eng().createObject("Old scatter");
  // The object is already active here, unlike in box, and the fields are filled in afterwards.
  // This works because the copies are made during the step below and not when the component is
  // added.
  auto& p = o.addComponent<PutRandomly>();
  p.prefabs = {prop("Stone")};
  p.corner = at({0, 0, 0});
  p.forward = at({6, 0, 0});
  p.side = at({0, 3, 0});
  p.count = 5;
  p.useFixedSeed = true;
  p.fixedSeed = 11;
  steps(1);
  EXPECT_EQ(o.transform().childCount(), 5u);
  EXPECT_EQ(engine::Random::global().state(), before) << "nothing drew while the copies were made";
  for (std::size_t i = 0; i < 5; ++i) {
    const Vector3 q = o.transform().child(i).position();
    EXPECT_GE(q.x, 0);
    EXPECT_LE(q.x, 6);
    EXPECT_GE(q.y, 0);
    EXPECT_LE(q.y, 3);
  }
}

TEST_F(RandomPlacementTest, RaycastPutDropsOntoTheGroundOneFrameLater) {
  engine::SceneObject& ground = eng().createObject("Ground");
  // A flat edge at height 1 that ends at x 10: the crate at x 2 has ground below it, the balloon
  // at x 40 has none.
  ground.addComponent<engine::ChainCollider2D>().setPoints({{-10, 1}, {10, 1}});
  auto& crate = eng().createObject("Crate");
  crate.transform().setPosition({2, 3, 5});
  crate.addComponent<RaycastPut>();
  auto& floating = eng().createObject("Balloon");
  floating.transform().setPosition({40, 3, 5});
  floating.addComponent<RaycastPut>();
  frame(kStep);
  EXPECT_EQ(crate.transform().position(), Vector3(2, 3, 5)) << "not in the first frame";
  frame(kStep);
  EXPECT_NEAR(crate.transform().position().y, 1, 0.02f);
  // Landing also moves the object to z 0. Without a hit nothing changes, so the balloon keeps its
  // z of 5.
  EXPECT_EQ(crate.transform().position().z, 0);
  EXPECT_EQ(floating.transform().position(), Vector3(40, 3, 5));
}

}  // namespace
