/*
 * Checks that a gradient works out colour and alpha from two separate key lists, in blend and
 * fixed mode. A table of gradients goes through evaluate, and a second test fills gradients from
 * JSON and looks at the report as well as the result.
 */
#include "engine/core/Gradient.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/JsonFieldReader.hpp"

namespace {

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

struct Case {
  const char* what;
  Gradient g;
  float t;
  Color expected;
};

TEST(GradientTest, EvaluatesColourAndAlphaKeysApart) {
  const Gradient redToBlue({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
  const Gradient threeBands({{Color::red(), 0.2f}, {Color::green(), 0.6f}, {Color::blue(), 1}},
                            {{0.5f, 0.5f}}, GradientMode::Fixed);
  // In the blend at 0.25 red falls to 0.75, blue rises to 0.25 and alpha, running from 1 to 0, is
  // 0.75. Fixed mode takes the first key at or after the time: 0.3 and 0.6 both give the green key
  // at 0.6, while 0.61 gives blue.
  const std::vector<Case> cases{
      {"default is white", Gradient{}, 0.3f, Color::white()},
      {"blend start", redToBlue, 0.0f, {1, 0, 0, 1}},
      {"blend middle", redToBlue, 0.25f, {0.75f, 0, 0.25f, 0.75f}},
      {"clamped below", redToBlue, -1.0f, {1, 0, 0, 1}},
      {"clamped above", redToBlue, 2.0f, {0, 0, 1, 0}},
      {"fixed before the first key", threeBands, 0.1f, {1, 0, 0, 0.5f}},
      {"fixed holds the later key", threeBands, 0.3f, {0, 1, 0, 0.5f}},
      {"fixed at a key is that key", threeBands, 0.6f, {0, 1, 0, 0.5f}},
      {"fixed past the middle key", threeBands, 0.61f, {0, 0, 1, 0.5f}},
      {"keys out of order are sorted",
       Gradient({{Color::blue(), 1}, {Color::red(), 0}}, {}),
       0.5f,
       {0.5f, 0, 0.5f, 1}},
      {"no keys: white, opaque", Gradient({}, {}), 0.5f, Color::white()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.g.evaluate(c.t), c.expected) << c.what << ": " << c.g.evaluate(c.t);
}

TEST(GradientTest, ReadsFromDataAndReportsUnknownMode) {
  const auto j = nlohmann::json::parse(R"({"mode": "Fixed",
      "colorKeys": [{"color": [0, 0, 1], "time": 1}, {"color": [1, 0, 0], "time": 0.5}],
      "alphaKeys": [{"alpha": 0.25, "time": 0}]})");
  engine::DataReport report;
  Gradient g;
  engine::JsonFieldReader(j, report, "g.json", "g").read(g);
  EXPECT_TRUE(report.ok()) << report.text();
  EXPECT_EQ(g.mode, GradientMode::Fixed);
  // 0.7 lies past the red key at 0.5, so the blue key at 1 applies; the only alpha key holds
  // everywhere.
  EXPECT_EQ(g.evaluate(0.7f), Color(0, 0, 1, 0.25f));

  const auto bad = nlohmann::json::parse(R"({"mode": "Smooth"})");
  engine::DataReport badReport;
  Gradient h;
  engine::JsonFieldReader(bad, badReport, "g.json", "g").read(h);
  EXPECT_FALSE(badReport.ok());
  EXPECT_EQ(h.mode, GradientMode::Blend);
  // A mode that is not known is reported and leaves the gradient at its defaults.
  EXPECT_EQ(h, Gradient{});
}

}  // namespace
