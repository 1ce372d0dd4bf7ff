#include "engine/core/ResetRegistry.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ResetRegistry;

std::string journal;
void resetA() {
  journal += "a";
}
void resetB() {
  journal += "b";
}
// Joins another reset the first time it runs, as a single object made by a reset would.
void resetLate() {
  journal += "l";
}
void resetMaker() {
  journal += "m";
  ResetRegistry::join(&resetLate);
}

TEST(ResetRegistry, RunsEachJoinedResetOnceLatestFirstAndTakesJoinsMadeByAReset) {
  const std::size_t before = ResetRegistry::size();
  EXPECT_TRUE(ResetRegistry::join(&resetA));
  EXPECT_TRUE(ResetRegistry::join(&resetB));
  EXPECT_TRUE(ResetRegistry::join(&resetA));  // joining again changes nothing
  EXPECT_TRUE(ResetRegistry::join(&resetMaker));
  EXPECT_EQ(ResetRegistry::size(), before + 3);

  journal.clear();
  ResetRegistry::resetAll();
  EXPECT_EQ(journal, "mba");  // the reset joined while resetting waits for the next round
  EXPECT_EQ(ResetRegistry::size(), before + 4);

  journal.clear();
  ResetRegistry::resetAll();
  EXPECT_EQ(journal, "lmba");
}

}  // namespace
