// Positions on the revive path: which segment a point belongs to, and how positions compare and print.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Assets/Code/Level/CarPathProgressManager.hpp"

namespace {

using M = Assets::Code::CarPathProgressManager;
using P = M::PositionOnPath;

M path(std::vector<engine::Vector2> points) {
  return M(M::ValidatedInput::create(std::move(points)).rightValue().get());
}

TEST(RevivePath, ClosestSegmentRules) {
  struct Row {
    const char* name;
    std::vector<engine::Vector2> points;
    engine::Vector2 pos;
    std::int32_t segment;
    float position;  // NAN: not checked
  };
  const float nan = NAN;
  const std::vector<Row> rows = {
      {"one segment: before its start", {{0, 0}, {10, 0}}, {-5, 1}, 0, -0.5f},
      {"one segment: past its end (no next segment)", {{0, 0}, {10, 0}}, {15, 1}, 0, 1.5f},
      // (1, 1) is as near to the middle segment's start, but lies before it: the first segment keeps it.
      {"a point before a middle segment's start never picks it",
       {{-10, 0}, {0, 0}, {0, -10}},
       {1, 1},
       0,
       nan},
      {"equal distances: the later segment wins", {{-1, 0}, {0, 0}, {1, 0}}, {0, 1}, 1, 0.0f},
      {"coincident vertices: distance to the vertex, t 0",
       {{0, 0}, {5, 0}, {5, 0}, {10, 0}},
       {5, 3},
       2,
       0.0f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto p = path(r.points).getClosestSegmentIdx(r.pos);
    EXPECT_EQ(p.segmentIndex, r.segment);
    if (!std::isnan(r.position)) {
      EXPECT_FLOAT_EQ(p.positionOnSegment, r.position);
    }
  }
  const auto coincident = M::pointSegmentDistance({5, 0}, {5, 0}, {5, 3});
  EXPECT_FLOAT_EQ(coincident.distance, 3);
  EXPECT_FLOAT_EQ(coincident.t, 0);
  // Past the end of a segment with a next one: 1 + the angle to the side normal, in [1, 181].
  const auto corner = path({{0, 0}, {10, 0}, {20, 5}}).getClosestSegmentIdx({10.5f, -3});
  EXPECT_GE(corner.positionOnSegment, 1);
  EXPECT_LE(corner.positionOnSegment, 181);
  // The last segment's end when reviving ahead.
  EXPECT_EQ(path({{0, 0}, {10, 0}, {20, 0}}).getClosestSegmentEnd({19, 1}, false), (engine::Vector2{20, 0}));
}

TEST(RevivePath, PositionsOrderCompareAndPrint) {
  EXPECT_LT((P{1, 0.9f}), (P{2, 0.5f}));
  EXPECT_LT((P{2, 0.5f}), (P{2, 0.75f}));
  EXPECT_EQ(toString(P{2, 0.5f}), "PositionOnPath[segmentIndex: 2, positionOnSegment: 0.5]");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ((P{1, nan}), (P{1, -nan}));
  EXPECT_EQ(hashCode(P{1, nan}), hashCode(P{1, -nan}));
  EXPECT_LT((P{1, nan}), (P{1, -1e30f}));
  EXPECT_NE((P{1, 0.5f}), (P{2, 0.5f}));
  EXPECT_EQ(hashCode(P{3, 0.0f}), hashCode(P{3, -0.0f}));
}

}  // namespace
