// Two-colour tint of a skeleton slot.

#include <gtest/gtest.h>

#include "Assets/Code/Rig/RigExts.hpp"

namespace {

// The dark colour is passed with alpha 0.1 while the slot holds 0.75, which must survive; the
// light colour's alpha of 0.4 is taken over.
TEST(RigExts, Set2ColorsTakesTheLightColourWholeAndTheDarkColourWithoutAlpha) {
  engine::Slot slot;
  slot.darkColor = {0, 0, 0, 0.75f};
  Assets::Code::Rig::RigExts::Set2Colors(slot, {0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.1f});
  EXPECT_FLOAT_EQ(slot.color.a, 0.4f);
  EXPECT_FLOAT_EQ(slot.color.g, 0.2f);
  EXPECT_FLOAT_EQ(slot.darkColor.r, 0.5f);
  EXPECT_FLOAT_EQ(slot.darkColor.b, 0.7f);
  EXPECT_FLOAT_EQ(slot.darkColor.a, 0.75f);
}

}  // namespace
