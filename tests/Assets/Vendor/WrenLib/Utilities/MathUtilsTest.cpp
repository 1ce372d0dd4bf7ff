#include "Assets/Vendor/WrenLib/Utilities/MathUtils.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Utilities/InterpolationUtils.hpp"

namespace {

namespace MathUtils = com::quillbeam::WrenLib::Utilities::MathUtils;
namespace InterpolationUtils = com::quillbeam::WrenLib::Utilities::InterpolationUtils;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(MathUtils, Remap) {
  EXPECT_FLOAT_EQ(MathUtils::remap(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(MathUtils::remap(20, 0, 10, 100, 200), 300);  // not clamped
  EXPECT_FLOAT_EQ(MathUtils::remap(2, 0, 10, 1, 0), 0.8f);
  EXPECT_TRUE(std::isinf(MathUtils::remap(1, 0, 0, 0, 1)));
}

TEST(MathUtils, ModPositive) {
  struct Case {
    std::int32_t value, mod, expected;
  };
  const Case cases[] = {
      {-1, 5, 4},
      {7, 5, 2},
      {-10, 5, 0},
      {0, 5, 0},
      {4, 5, 4},
      // A large modulus must not wrap the intermediate sum into a negative result.
      {5, kMax, 5},
      {-1, kMax, kMax - 1},
      {kMin, kMax, kMax - 1},
      // A negative modulus keeps results in (mod, 0]; -1 takes no division fault.
      {7, -5, -3},
      {kMin, -1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MathUtils::modPositive(c.value, c.mod), c.expected) << c.value << " mod " << c.mod;
  EXPECT_THROW(MathUtils::modPositive(3, 0), std::invalid_argument);
}

TEST(InterpolationUtils, ScalarSplinesRunFromP1ToP2) {
  struct Spline {
    const char* name;
    float (*at)(float t, float p0, float p1, float p2, float p3);
  };
  const Spline splines[] = {
      {"cubic",
       [](float t, float a, float b, float c, float d) { return InterpolationUtils::cubic(a, b, c, d, t); }},
      {"catmullRom", [](float t, float a, float b, float c,
                        float d) { return InterpolationUtils::catmullRom(a, b, c, d, t); }},
      {"hermite", [](float t, float a, float b, float c,
                     float d) { return InterpolationUtils::hermite(a, b, c, d, t, 0, 0); }},
  };
  for (const auto& s : splines) {
    EXPECT_FLOAT_EQ(s.at(0, 0, 1, 2, 3), 1) << s.name;
    EXPECT_FLOAT_EQ(s.at(1, 0, 1, 2, 3), 2) << s.name;
    EXPECT_FLOAT_EQ(s.at(0.5f, 0, 1, 2, 3), 1.5f) << s.name;
    EXPECT_FLOAT_EQ(s.at(0, 4, -2, 7, 1), -2) << s.name;
    EXPECT_FLOAT_EQ(s.at(1, 4, -2, 7, 1), 7) << s.name;
  }
  // Catmull-Rom over uneven nodes, and Hermite with zero tension agreeing with it.
  EXPECT_FLOAT_EQ(InterpolationUtils::catmullRom(0, 0, 10, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(InterpolationUtils::catmullRom(0, 1, 4, 9, 0.25f),
                  0.5f * (2 + 4 * 0.25f + 2 * 0.0625f + 0 * 0.015625f));
  EXPECT_FLOAT_EQ(InterpolationUtils::hermite(0, 1, 4, 9, 0.25f, 0, 0),
                  InterpolationUtils::catmullRom(0, 1, 4, 9, 0.25f));
  // Tension 1 gives zero tangents: a smoothstep between p1 and p2.
  EXPECT_FLOAT_EQ(InterpolationUtils::hermite(0, 0, 10, 10, 0.5f, 1, 0), 5);
  EXPECT_FLOAT_EQ(InterpolationUtils::hermite(-50, 0, 10, 99, 0.25f, 1, 0.3f),
                  10 * (3 * 0.0625f - 2 * 0.015625f));
  // Cubic: a0 = p3 − p2 − p0 + p1 = 3, a1 = p0 − p1 − a0 = −4, a2 = p2 − p0 = 2 over (0, 1, 2, 4).
  EXPECT_FLOAT_EQ(InterpolationUtils::cubic(0, 1, 2, 4, 0.5f), 3 * 0.125f - 4 * 0.25f + 2 * 0.5f + 1);
}

// Nodes on the x axis at 0, 10, 20, ... with y = index and z = -index, so a point shows which
// nodes went into it; the accessor records the indices it was asked for.
struct PathFixture {
  std::vector<engine::Vector3> nodes;
  std::vector<std::int32_t> asked;

  explicit PathFixture(int count, bool closed) {
    for (int i = 0; i < count; ++i) nodes.push_back({10.0f * i, float(i), -float(i)});
    if (closed) nodes.back() = nodes.front();
  }
  InterpolationUtils::GetPoint accessor() {
    return [this](std::int32_t i) {
      asked.push_back(i);
      return nodes.at(static_cast<std::size_t>(i));
    };
  }
};

TEST(InterpolationUtils, PathSplinesPickTheirNeighbourNodes) {
  using Pick =
      engine::Vector3 (*)(const InterpolationUtils::GetPoint&, std::int32_t, std::int32_t, float, bool);
  const Pick cubicPt = InterpolationUtils::cubicGetPt;
  const Pick catmullPt = InterpolationUtils::catmullRomGetPt;
  const Pick hermitePt = [](const InterpolationUtils::GetPoint& g, std::int32_t n, std::int32_t i, float t,
                            bool c) { return InterpolationUtils::hermiteGetPt(g, n, i, t, c, 0, 0); };
  struct Case {
    int count;
    bool closed;
    std::int32_t segment;
    std::vector<std::int32_t> nodes;
  };
  const Case cases[] = {
      {3, false, 1, {0, 1, 2, 2}},  // open: clamped at the end
      {3, false, 0, {0, 0, 1, 2}},  // open: clamped at the start
      {5, true, 3, {2, 3, 0, 1}},   // closed, the segment before the repeated first node
      {5, true, 0, {3, 0, 1, 2}},   // closed, the first segment reaches back past the repeat
      {6, true, 2, {1, 2, 3, 4}},  {3, true, 1, {0, 1, 2, 2}},  // fewer than 4 nodes follow the open rule
  };
  for (const Pick pick : {cubicPt, catmullPt, hermitePt}) {
    for (const auto& c : cases) {
      PathFixture path(c.count, c.closed);
      const auto start = pick(path.accessor(), c.count, c.segment, 0.0f, c.closed);
      EXPECT_EQ(path.asked, c.nodes) << c.count << " nodes, segment " << c.segment;
      // The segment runs from its own node to the next one.
      const auto& from = path.nodes[static_cast<std::size_t>(c.nodes[1])];
      EXPECT_FLOAT_EQ(start.x, from.x);
      EXPECT_FLOAT_EQ(start.y, from.y);
      EXPECT_FLOAT_EQ(start.z, from.z);
      const auto end = pick(path.accessor(), c.count, c.segment, 1.0f, c.closed);
      const auto& to = path.nodes[static_cast<std::size_t>(c.nodes[2])];
      EXPECT_FLOAT_EQ(end.x, to.x);
      EXPECT_FLOAT_EQ(end.y, to.y);
      EXPECT_FLOAT_EQ(end.z, to.z);
    }
  }
}

TEST(InterpolationUtils, ClosedRulesDifferOnlyPastTheRepeatedNode) {
  // On the last node (i = n − 1) Hermite wraps by n, the other two by n − 1.
  PathFixture cubicPath(5, true), hermitePath(5, true);
  InterpolationUtils::cubicGetPt(cubicPath.accessor(), 5, 4, 0.5f, true);
  InterpolationUtils::hermiteGetPt(hermitePath.accessor(), 5, 4, 0.5f, true, 0, 0);
  EXPECT_EQ(cubicPath.asked, (std::vector<std::int32_t>{3, 4, 1, 2}));
  EXPECT_EQ(hermitePath.asked, (std::vector<std::int32_t>{3, 4, 0, 1}));
}

}  // namespace
