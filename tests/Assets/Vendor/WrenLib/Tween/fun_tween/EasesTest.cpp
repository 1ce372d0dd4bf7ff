/*
 * Compares easing curves with known values at their ends and at chosen points inside. An ease is a
 * callable from progress to eased value. The named table drives the check of both ends, while the
 * other tests pick single curves or build a punch ease from its parameters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"

namespace {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
using FT::Eases;

struct Named {
  const char* name;
  const FT::Ease* ease;
};

// Holds the addresses of the eases, so nothing is copied; the names label failures.
const std::vector<Named>& table() {
  static const std::vector<Named> all{
      {"linear", &Eases::linear},
      {"quadIn", &Eases::quadIn},
      {"quadOut", &Eases::quadOut},
      {"quadInOut", &Eases::quadInOut},
      {"cubicIn", &Eases::cubicIn},
      {"cubicOut", &Eases::cubicOut},
      {"cubicInOut", &Eases::cubicInOut},
      {"quartIn", &Eases::quartIn},
      {"quartOut", &Eases::quartOut},
      {"quartInOut", &Eases::quartInOut},
      {"quintIn", &Eases::quintIn},
      {"quintOut", &Eases::quintOut},
      {"quintInOut", &Eases::quintInOut},
      {"sineIn", &Eases::sineIn},
      {"sineOut", &Eases::sineOut},
      {"sineInOut", &Eases::sineInOut},
      {"circularIn", &Eases::circularIn},
      {"circularOut", &Eases::circularOut},
      {"circularInOut", &Eases::circularInOut},
      {"expoIn", &Eases::expoIn},
      {"expoOut", &Eases::expoOut},
      {"expoInOut", &Eases::expoInOut},
      {"elasticIn", &Eases::elasticIn},
      {"elasticOut", &Eases::elasticOut},
      {"elasticInOut", &Eases::elasticInOut},
      {"backIn", &Eases::backIn},
      {"backOut", &Eases::backOut},
      {"backInOut", &Eases::backInOut},
      {"bounceIn", &Eases::bounceIn},
      {"bounceOut", &Eases::bounceOut},
      {"bounceInOut", &Eases::bounceInOut},
  };
  return all;
}

TEST(Eases, EveryEaseRunsFromZeroToOne) {
  // Catches a row lost or added by accident, so the number has to change together with the table.
  ASSERT_EQ(table().size(), 31u);
  for (const auto& e : table()) {
    SCOPED_TRACE(e.name);
    // Back curves subtract p·sin(p·π), and sin of the float π is not exactly 0: allow an ulp there.
    EXPECT_NEAR((*e.ease)(0.0f), 0.0f, 1.2e-7f);
    EXPECT_NEAR((*e.ease)(1.0f), 1.0f, 1.2e-7f);
  }
  // These curves must hit both ends exactly. For expoIn that takes special handling, because
  // 2^(10(p-1)) gives about 0.001 at p = 0.
  for (const auto* e : {&Eases::expoIn, &Eases::expoOut, &Eases::expoInOut, &Eases::sineIn, &Eases::quadInOut,
                        &Eases::bounceOut, &Eases::cubicInOut}) {
    EXPECT_EQ((*e)(0.0f), 0.0f);
    EXPECT_EQ((*e)(1.0f), 1.0f);
  }
}

// The in-out curves mirror their first half: quadInOut(0.25) is 2 · 0.25² = 0.125 and
// quadInOut(0.75) is 1 - 2 · 0.25² = 0.875. expoIn(0.5) is 2^-5 = 0.03125, and expoInOut(0.25) is
// half of that.
TEST(Eases, ValuesInside) {
  struct Case {
    const FT::Ease* ease;
    float p, expected;
  } cases[] = {
      {&Eases::quadIn, 0.5f, 0.25f},
      {&Eases::quadOut, 0.5f, 0.75f},
      {&Eases::quadInOut, 0.25f, 0.125f},
      {&Eases::quadInOut, 0.75f, 0.875f},
      {&Eases::cubicInOut, 0.75f, 0.9375f},
      {&Eases::quartInOut, 0.25f, 0.03125f},
      {&Eases::quintOut, 0.5f, 0.96875f},
      {&Eases::sineInOut, 0.5f, 0.5f},
      {&Eases::circularOut, 0.5f, std::sqrt(0.75f)},
      {&Eases::expoIn, 0.5f, 0.03125f},
      {&Eases::expoInOut, 0.25f, 0.015625f},
      {&Eases::bounceOut, 4.0f / 11.0f, 1.0f},
      {&Eases::bounceOut, 0.9f, 10.8f * 0.81f - 20.52f * 0.9f + 10.72f},  // the last arc starts at 0.9
      {&Eases::bounceIn, 0.5f, 1.0f - Eases::fn::bounceOut(0.5f)},
      {&Eases::linear, 1.5f, 1.5f},  // outside [0, 1] without clamping
  };
  for (const auto& c : cases) EXPECT_NEAR((*c.ease)(c.p), c.expected, 2e-6f) << "p=" << c.p;
}

TEST(Eases, OvershootingEasesLeaveTheRangeAndComeBack) {
  // Both starting values fail the checks below, so a sampled point has to leave [0, 1] for the
  // test to pass.
  float minBack = 1, maxElastic = 0;
  for (int i = 1; i < 100; ++i) {
    const float p = static_cast<float>(i) / 100.0f;
    minBack = std::min(minBack, Eases::backIn(p));
    maxElastic = std::max(maxElastic, Eases::elasticOut(p));
  }
  EXPECT_LT(minBack, 0.0f);
  EXPECT_GT(maxElastic, 1.0f);
}

// A punch is a chain of swings whose lengths grow as 1, 2, 3 and so on. With vibrato 4 they end at
// 0.1, 0.3, 0.6 and 1, where the rows sample their targets. Elasticity sets the depth of the
// backward swing, -0.5 at p = 0.3 for elasticity 0.5.
TEST(Eases, Punch) {
  struct Case {
    int vibrato;
    float elasticity, p, expected;
  } cases[] = {
      // vibrato 1 behaves as 2: lengths 1/3 and 2/3, targets 1 and 0
      {1, 0.7f, 1.0f / 3.0f, 1.0f},
      {1, 0.7f, 1.0f, 0.0f},
      {1, 0.7f, 0.0f, 0.0f},
      // lengths 0.1, 0.2, 0.3, 0.4; targets 1, -0.5, 0.75, 0
      {4, 0.5f, 0.1f, 1.0f},
      {4, 0.5f, 0.3f, -0.5f},
      {4, 0.5f, 0.6f, 0.75f},
      {4, 0.5f, 1.0f, 0.0f},
      {4, 0.5f, -0.5f, 0.0f},
      {4, 0.5f, 0.05f, 0.75f},  // quadOut(0.5) of the rise
      {4, 0.0f, 0.3f, 0.0f},    // no elasticity: odd swings vanish
      {4, 2.0f, 0.3f, -1.0f},   // clamped to 1
      {4, -1.0f, 0.3f, 0.0f},   // clamped to 0
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Eases::punch(c.vibrato, c.elasticity)(c.p), c.expected, 1e-5f)
        << "vibrato " << c.vibrato << " elasticity " << c.elasticity << " p " << c.p;
  }
}

}  // namespace
