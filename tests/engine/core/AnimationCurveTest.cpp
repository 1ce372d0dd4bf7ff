/*
 * Checks how a curve turns a time into a value, for curves built in code and curves read from
 * JSON. A table of curves goes through evaluate, while the other tests first change the keys by
 * assignment, addKey or a JsonFieldReader. Each test builds its own curves and shares no state.
 */
#include "engine/core/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/JsonFieldReader.hpp"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct Case {
  const char* what;
  AnimationCurve curve;
  float t;
  float expected;
};

TEST(AnimationCurveTest, EvaluatesKeysSegmentsAndEnds) {
  const float inf = std::numeric_limits<float>::infinity();
  // Linear from (2, 10) to (4, 20) rises 5 per unit, so 3.5 gives 10 + 1.5 * 5 = 17.5. Smoothstep
  // at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. In the hermite row both values are 0 and the
  // out tangent 2 weighs 0.125 at the middle, giving 0.25; using either 99 would throw the result
  // far off.
  const std::vector<Case> cases{
      {"default start", AnimationCurve{}, 0.0f, 0.0f},
      {"default middle is the straight line", AnimationCurve{}, 0.25f, 0.25f},
      {"default end", AnimationCurve{}, 1.0f, 1.0f},
      {"clamped before the first key", AnimationCurve{}, -3.0f, 0.0f},
      {"clamped after the last key", AnimationCurve{}, 7.0f, 1.0f},
      {"linear over another range", AnimationCurve::linear(2, 10, 4, 20), 3.5f, 17.5f},
      {"ease in-out is flat then steep: smoothstep", AnimationCurve::easeInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"ease in-out middle", AnimationCurve::easeInOut(0, 0, 2, 4), 1.0f, 2.0f},
      {"hermite uses the out tangent of the first key and the in tangent of the second",
       AnimationCurve({{0, 0, 99, 2}, {1, 0, 0, 99}}), 0.5f, 0.25f},
      {"no keys read 0", AnimationCurve(std::vector<Keyframe>{}), 0.5f, 0.0f},
      {"one key is a constant", AnimationCurve({{3, 5, 1, 1}}), -1.0f, 5.0f},
      {"an infinite tangent steps", AnimationCurve({{0, 1, 0, inf}, {1, 3, 0, 0}}), 0.99f, 1.0f},
      {"keys given out of order are sorted", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.5f, 0.5f},
      {"three keys: second segment", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}), 1.5f, 2.0f},
      {"equal key times jump to the later key", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 5, 0, 0}}),
       1.0f, 5.0f},
      {"NaN time reads the first key", AnimationCurve{}, std::nanf(""), 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, EditedOutOfOrderKeysStillEvaluateInTimeOrder) {
  AnimationCurve c;
  // Direct assignment goes past the constructor, so evaluate has to cope with the order itself.
  c.keys = {{1, 1, 0, 0}, {0, 0, 0, 0}};
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndReplacesKeysAtTheSameTime) {
  AnimationCurve c;
  // The default keys at 0 and 1 put a key at 0.5 at index 1; the second call replaces it, so the
  // index and the count of three stay.
  EXPECT_EQ(c.addKey({0.5f, 2, 0, 0}), 1u);
  EXPECT_EQ(c.addKey({0.5f, 3, 0, 0}), 1u);
  ASSERT_EQ(c.keys.size(), 3u);
  EXPECT_EQ(c.keys[1].value, 3.0f);
  EXPECT_NEAR(c.evaluate(0.5f), 3.0f, 1e-6f);
}

TEST(AnimationCurveTest, ReadsFromDataSortedAndReportsBadKeys) {
  const auto j = nlohmann::json::parse(R"({"keys": [
      {"time": 1, "value": 4, "inTangent": 0, "outTangent": 0},
      {"time": 0, "value": 2, "inTangent": 0, "outTangent": 0}]})");
  engine::DataReport report;
  AnimationCurve c;
  engine::JsonFieldReader(j, report, "curve.json", "curve").read(c);
  EXPECT_TRUE(report.ok()) << report.text();
  ASSERT_EQ(c.keys.size(), 2u);
  EXPECT_EQ(c.keys[0].time, 0.0f);
  EXPECT_NEAR(c.evaluate(0.5f), 3.0f, 1e-6f);

  // Text where a number is needed must end up in the report.
  const auto bad = nlohmann::json::parse(R"({"keys": [{"time": "soon", "value": 1}]})");
  engine::DataReport badReport;
  AnimationCurve d;
  engine::JsonFieldReader(bad, badReport, "curve.json", "curve").read(d);
  EXPECT_FALSE(badReport.ok());
}

}  // namespace
