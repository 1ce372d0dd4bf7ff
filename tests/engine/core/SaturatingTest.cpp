/*
 * Checks 32-bit adds and subtracts that clamp at the limits of the result type instead of
 * wrapping. Signed adds run through a table with a 64-bit right operand, and rows whose operand
 * fits are repeated in 32 bits, so both forms must agree. The mixed calls show that the left
 * operand's type sets the limits.
 */
#include "engine/core/Saturating.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using engine::saturatingAdd;
using engine::saturatingSub;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kUMax = std::numeric_limits<std::uint32_t>::max();

// Checked while compiling too: the adds are constexpr.
static_assert(saturatingAdd(kMax, 1) == kMax);
static_assert(saturatingAdd(kUMax, 1u) == kUMax);

TEST(Saturating, SignedAddsStopAtTheLimits) {
  struct Case {
    std::int32_t a;
    std::int64_t b;
    std::int32_t sum;
  };
  // The row that sums to -2 has an operand below the int32 range but a sum inside it: 2147483647 -
  // 2147483649. Clamping the operand before adding would give -1.
  const Case cases[] = {
      {1, 2, 3},
      {kMax, 0, kMax},
      {kMax, 1, kMax},
      {kMax - 1, 1, kMax},
      {kMax, kMax, kMax},
      {kMax, -1, kMax - 1},
      {kMin, -1, kMin},
      {kMin, 1, kMin + 1},
      {kMin, kMin, kMin},
      {0, std::numeric_limits<std::int64_t>::max(), kMax},
      {0, std::numeric_limits<std::int64_t>::min(), kMin},
      {-5, std::int64_t{kMax} + 10, kMax},
      {kMax, std::int64_t{kMin} - 1, -2},
      {-1, std::int64_t{kMin} - 1, kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    // Outside this range the cast would change b, so those rows run in the 64-bit form alone.
    if (c.b >= kMin && c.b <= kMax) {
      EXPECT_EQ(saturatingAdd(c.a, static_cast<std::int32_t>(c.b)), c.sum) << c.a << " + " << c.b;
    }
  }
}

TEST(Saturating, UnsignedAndMixedAddsStopAtTheLimits) {
  EXPECT_EQ(saturatingAdd(kUMax, 1u), kUMax);
  EXPECT_EQ(saturatingAdd(kUMax - 1, 1u), kUMax);
  EXPECT_EQ(saturatingAdd(0u, -1), 0u);
  EXPECT_EQ(saturatingAdd(5u, -2), 3u);
  EXPECT_EQ(saturatingAdd(kMax, kUMax), kMax);
  // This sum is exactly kMax: -2147483648 + 4294967295 = 2147483647.
  EXPECT_EQ(saturatingAdd(kMin, kUMax), kMax);
  EXPECT_EQ(saturatingAdd(-1, 1u), 0);
  EXPECT_EQ(saturatingAdd(kMax, std::uint32_t{1}), kMax);
}

TEST(Saturating, SubtractsStopAtTheLimits) {
  EXPECT_EQ(saturatingSub(kMin, 1), kMin);
  EXPECT_EQ(saturatingSub(kMax, -1), kMax);
  // The true result, 2147483648, is one past kMax, so negating kMin and adding would already
  // overflow.
  EXPECT_EQ(saturatingSub(0, kMin), kMax);
  EXPECT_EQ(saturatingSub(0u, 1u), 0u);
  EXPECT_EQ(saturatingSub(0, kUMax), kMin);
  EXPECT_EQ(saturatingSub(10, 3), 7);
}

}  // namespace
