/*
 * Checks that the engine's time scale is the product of the active multipliers, and 1 when none is
 * active. Tests create multipliers, switch them or change their factors, and read the scale
 * straight from the engine without running a frame. A shared list of active multipliers carries
 * the state between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "engine/core/Engine.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using com::quillbeam::WrenLib::Components::TimeScaleMultiplier;

struct ScaleFixture : wren_test::HeadlessEngineTest {
  // Bound once to the engine of the base fixture, so scale() reads the same clock that the
  // multipliers change.
  engine::Engine& engine = eng();
  float scale() const { return engine.time().timeScale(); }
};

TEST_F(ScaleFixture, ProductOfTheActiveFactors) {
  auto half = TimeScaleMultiplier::a(0.5f, false);
  auto pause = TimeScaleMultiplier::a(0.0f, false);
  auto slow = TimeScaleMultiplier::a(0.8f, false);
  struct Step {
    const char* what;
    std::function<void()> act;
    float scale;
  };
  // The order matters, since each step builds on the state left by the one before. Taking the 0
  // out must give 0.5 again, which dividing the old product could not do. Later pause holds 3, so
  // 0.25 * 0.8 * 3 gives 0.6, and without 0.25 it is 2.4.
  const Step steps[] = {
      {"made inactive: untouched", [] {}, 1.0f},
      {"activate 0.5", [&] { half->setActive(true); }, 0.5f},
      {"activating again adds nothing", [&] { half->setActive(true); }, 0.5f},
      {"0.5 and 0 pause", [&] { pause->setActive(true); }, 0.0f},
      {"removing the 0 restores 0.5", [&] { pause->setActive(false); }, 0.5f},
      {"an inactive factor change does nothing", [&] { pause->setMultiplier(3.0f); }, 0.5f},
      {"an active factor change applies at once", [&] { half->setMultiplier(0.25f); }, 0.25f},
      {"0.25 and 0.8", [&] { slow->setActive(true); }, 0.25f * 0.8f},
      {"the inactive one joins with its new factor", [&] { pause->setActive(true); }, 0.25f * 0.8f * 3.0f},
      {"removing in any order restores the rest", [&] { half->setActive(false); }, 0.8f * 3.0f},
      {"all off: 1", [&] { slow->setActive(false), pause->setActive(false); }, 1.0f},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_FLOAT_EQ(scale(), s.scale) << s.what;
  }
  EXPECT_EQ(TimeScaleMultiplier::activeList().Count(), 0);
}

TEST_F(ScaleFixture, CreatedActiveTakesEffectAndStaysWhenDropped) {
  TimeScaleMultiplier::a(0.5f, true);  // the owner drops it at once; the list keeps it in effect
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  auto other = TimeScaleMultiplier::a(0.5f, true);
  EXPECT_FLOAT_EQ(scale(), 0.25f);
  // The dropped multiplier still counts beside the second one, hence 0.5 * 0.5 above.
  EXPECT_EQ(TimeScaleMultiplier::activeList().Count(), 2);
}

TEST_F(ScaleFixture, RefusesFactorsTheEngineCannotTake) {
  EXPECT_THROW(TimeScaleMultiplier::a(-1.0f, true), std::invalid_argument);
  auto m = TimeScaleMultiplier::a(2.0f, true);
  EXPECT_THROW(m->setMultiplier(std::nanf("")), std::invalid_argument);
  // The refused -1 left no factor behind, and the refused NaN left the old factor of 2 in place.
  EXPECT_FLOAT_EQ(scale(), 2.0f);
}

}  // namespace
