/*
 * Checks paths through 3D nodes, from their measured lengths to an object moving along them. A
 * path takes a fraction from 0 to 1 and gives a point. With constant speed asked for, the fraction
 * is first remapped through a table of sampled lengths, so that equal fractions cover equal
 * distances. The behaviour tests then build a path lazily from a component's nodes, and the last
 * test moves an object along a path with a tween in a timeline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/Assets/Vendor/WrenLib/Tween/fun_tween/TweenFixture.hpp"

namespace {

using namespace tween_test;
using engine::Vector3;
using FT::Vector3Path;
using Method = Vector3Path::InterpolationMethod;
using com::quillbeam::WrenLib::Functional::None;

// Compares each axis by itself, and fails on NaN too, because a comparison with NaN is false.
void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Uneven segments with bends, lying in the z = 0 plane, so that the curved methods differ from
// straight lines and from constant speed.
const std::vector<Vector3> kBent{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {2, 3, 0}};

TEST(Vector3Path, LinearPath) {
  Vector3Path p(Method::Linear, false, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, None{}, 10);
  ASSERT_EQ(p.points.size(), 3u);
  // Nodes are placed by distance, not by index: the second is 1 along a path of 3.
  EXPECT_FLOAT_EQ(p.points[1].percentageOfPathTraveled, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(p.points[2].percentageOfPathTraveled, 1.0f);
  EXPECT_FLOAT_EQ(p.realLength, 3.0f);
  expectNear(p.evaluate(0.5f, false), {1.5f, 0, 0});
  // A straight path already runs at constant speed within its segments, so both forms agree and
  // the remap returns its input unchanged, even 1.2.
  expectNear(p.evaluate(0.5f, true), {1.5f, 0, 0});
  expectNear(p.evaluate(1.2f, false), {3, 0, 0});  // clamps within the last segment
  EXPECT_FLOAT_EQ(p.recalculatePercentage(1.2f), 1.2f);
  EXPECT_EQ(toString(p.points[0]),
            "Point(point: (0.0, 0.0, 0.0), percentageOfPathTraveled: 0, realDistanceToThisPoint: 0)");
}

TEST(Vector3Path, CurvedPathsPassThroughTheirNodesAndClampTheRemap) {
  for (Method m : {Method::CatmullRom, Method::Cubic, Method::Hermite}) {
    SCOPED_TRACE(static_cast<int>(m));
    Vector3Path p(m, false, kBent, None{}, 50);
    // Each node's stored fraction has to lead back to that node, which ties the stored fractions
    // to the curve itself.
    for (const auto& pt : p.points) expectNear(p.calculate(pt.percentageOfPathTraveled), pt.point);
    expectNear(p.evaluate(0.0f, true), kBent.front());
    expectNear(p.evaluate(1.0f, true), kBent.back());
    // Unlike a linear path, a curved one limits the remapped fraction to 0 to 1, so constant speed
    // never runs past the ends.
    EXPECT_EQ(p.recalculatePercentage(1.2f), 1.0f);
    EXPECT_EQ(p.recalculatePercentage(-0.5f), 0.0f);
    // The table has as many entries as the resolution passed in.
    EXPECT_EQ(p.constantSpeedTable.entries.size(), 50u);
    EXPECT_GT(p.realLength,
              3.5f);  // longer than... at least the chords (1 + √2 + 2 ≈ 4.41) minus corner cuts
  }
}

TEST(Vector3Path, CurvedPathExtrapolatesItsLastSegment) {
  Vector3Path p(Method::CatmullRom, false, kBent, None{}, 50);
  // Without the remap nothing is clamped: the last segment's curve is continued beyond its node,
  // so 1.2 gives a point off the end.
  const Vector3 beyond = p.evaluate(1.2f, false);
  EXPECT_GT(Vector3::distance(beyond, kBent.back()), 0.1f);
  expectNear(beyond, p.calculate(1.2f));
}

TEST(Vector3Path, ConstantSpeedSamplesAreEvenlySpaced) {
  // Unevenly spaced nodes on a line, on which this spline never turns back: its parameter runs at
  // uneven speed, so the plain samples are uneven and the remapped ones even.
  Vector3Path p(Method::CatmullRom, false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {6, 0, 0}}, None{}, 400);
  // Constant speed would put 0.5 at x = 3, half of the 6 units. The plain sample has to miss that,
  // or the check below would prove nothing.
  EXPECT_GT(std::abs(p.evaluate(0.5f, false).x - 3.0f), 0.05f);
  std::vector<float> steps;
  Vector3 prev = p.evaluate(0.0f, true);
  for (int i = 1; i <= 10; ++i) {
    const Vector3 q = p.evaluate(static_cast<float>(i) / 10.0f, true);
    steps.push_back(Vector3::distance(prev, q));
    prev = q;
  }
  // Ten steps on a line that never turns back each cover a tenth of the length. The 1% of the
  // whole length allowed is a tenth of one step.
  for (float s : steps) EXPECT_NEAR(s, p.realLength / 10.0f, p.realLength * 0.01f);
}

TEST(Vector3Path, BadShapesFailOrStayFinite) {
  // One node makes no segment, and the constructor itself throws.
  EXPECT_THROW(Vector3Path(Method::Linear, false, {{1, 1, 1}}, None{}, 10), std::out_of_range);
  // With a resolution of 1 the path can be built, and the failure comes when a fraction is
  // remapped.
  Vector3Path lowRes(Method::Cubic, false, kBent, None{}, 1);
  EXPECT_THROW(lowRes.recalculatePercentage(0.5f), std::out_of_range);
  for (Method m : {Method::Linear, Method::CatmullRom}) {
    // Nodes that all coincide give a length of 0. Dividing by it would yield NaN, which the
    // comparisons below would catch.
    Vector3Path same(m, false, {{2, 2, 0}, {2, 2, 0}, {2, 2, 0}}, None{}, 10);
    expectNear(same.evaluate(0.5f, true), {2, 2, 0});
    expectNear(same.evaluate(0.0f, false), {2, 2, 0});
  }
}

TEST(Vector3Path, ClosedPathWithMoreThanThreeNodesLoopsBack) {
  // The last node repeats the first, so the nodes themselves already lead back to the start.
  const std::vector<Vector3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  Vector3Path open(Method::CatmullRom, false, square, None{}, 20);
  Vector3Path closed(Method::CatmullRom, true, square, None{}, 20);
  // The closed form's first segment bends with the last node before the start as its neighbour.
  EXPECT_NE(open.calculate(0.1f), closed.calculate(0.1f));
  Vector3Path linearClosed(Method::Linear, true, square, None{}, 20);
  expectNear(linearClosed.evaluate(1.0f, false), {0, 0, 0});
}

class PathBehaviourTest : public EngineTest {};

TEST_F(PathBehaviourTest, BuildsOnceAndFollowsItsTransformWhenRelative) {
  auto& obj = eng().createObject("path");
  auto& b = obj.addComponent<FT::Vector3PathBehaviour>();
  b._relative = true;
  b._nodes = {{0, 0, 0}, {2, 0, 0}};
  // The first call builds the path and the next returns the same object, so holders of the pointer
  // share it.
  const auto first = b.path();
  EXPECT_EQ(b.path(), first);
  obj.transform().setPosition(Vector3(0, 5, 0));
  // The transform is read when the path is evaluated, not when it is built: the middle (1, 0, 0)
  // moves up by 5 with the object. The length is not affected by moving.
  expectNear(first->evaluate(0.5f, true), {1, 5, 0});
  EXPECT_FLOAT_EQ(first->realLength, 2.0f);

  // Changing the nodes does not touch the built path. The new length of 4 shows up after
  // invalidate(), which makes the next call build again.
  b._nodes = {{0, 0, 0}, {4, 0, 0}};
  EXPECT_FLOAT_EQ(b.path()->realLength, 2.0f);
  b.invalidate();
  EXPECT_FLOAT_EQ(b.path()->realLength, 4.0f);
}

TEST_F(PathBehaviourTest, PathTweenerMovesAtConstantSpeedAndEndsOnTheEnd) {
  auto& obj = eng().createObject("car");
  auto path = std::make_shared<Vector3Path>(Method::CatmullRom, false, kBent, None{}, 200);
  auto tl = FT::TweenTimeline::single(
      FT::Tweener<>::tweenTransformByPath(obj.transform(), 0.0f, 1.0f, path, FT::Eases::linear, 2.0f));
  std::vector<float> steps;
  // The first chord is measured from here, so it matches the others only if the object starts on
  // the path's first node, the origin.
  Vector3 prev = obj.transform().position();
  for (int i = 1; i <= 8; ++i) {
    // Eight steps of 0.25 s fill the 2 s tween exactly, so the last one lands on the final node.
    tl->setTimePassed(0.25f * static_cast<float>(i), true);
    steps.push_back(Vector3::distance(prev, obj.transform().position()));
    prev = obj.transform().position();
  }
  expectNear(obj.transform().position(), kBent.back());
  // Chords of an eighth of the path: all about equal.
  for (float s : steps) EXPECT_NEAR(s, steps[0], steps[0] * 0.1f);
}

}  // namespace
