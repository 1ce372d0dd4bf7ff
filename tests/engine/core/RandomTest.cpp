/*
 * Checks that the random source can be repeated and that its ranges hold their bounds. Sequences
 * are replayed through equal seeds or a saved state, while the range tests draw many values and
 * look at both limits and spread. Seeds are fixed, so every run sees the same draws.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <limits>

using engine::Random;

TEST(Random, ASeedFixesTheSequenceAndAStateReplaysIt) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    auto x = a.nextUInt();
    EXPECT_EQ(x, b.nextUInt());
    // Two seeds may agree on single draws; one difference in 100 is enough.
    differs |= x != c.nextUInt();
  }
  EXPECT_TRUE(differs);

  Random::State saved = a.state();
  std::array<std::int32_t, 20> first{};
  for (auto& v : first) v = a.range(0, 1000);
  a.setState(saved);
  for (auto v : first) EXPECT_EQ(a.range(0, 1000), v);

  a.initState(7);
  b.initState(7);
  EXPECT_EQ(a.state(), b.state());
}

TEST(Random, AnAllZeroStateDoesNotGetStuck) {
  Random r(1);
  r.setState(Random::State{});
  // The draws are joined by OR, so one zero is allowed and only two in a row fail.
  EXPECT_NE(r.nextUInt() | r.nextUInt(), 0u);
}

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryOtherValue) {
  Random r(5);
  struct Case {
    std::int32_t min, max;
  };
  const Case cases[] = {{0, 3}, {-2, 2}, {10, 11}, {-5, -1}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::array<int, 8> seen{};
    for (int i = 0; i < 2000; ++i) {
      auto v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      // Shifts the value to an index from 0: for -2..2 the results -2 to 1 land in 0 to 3.
      ++seen[std::size_t(v - c.min)];
    }
    for (std::int32_t k = 0; k < c.max - c.min; ++k) EXPECT_GT(seen[std::size_t(k)], 0) << k;
  }
  EXPECT_EQ(r.range(4, 4), 4);
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(r.range(9, 2), 9);
  // The widest span does not overflow.
  constexpr auto lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 200; ++i) {
    auto v = r.range(lo, hi);
    ASSERT_LT(v, hi);
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random r(9);
  // Both start outside the range on the far side, so the first draw replaces them.
  float lowest = 10, highest = -10;
  for (int i = 0; i < 5000; ++i) {
    float v = r.range(-1.5f, 2.5f);
    ASSERT_GE(v, -1.5f);
    ASSERT_LE(v, 2.5f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    float w = r.range(3.0f, 1.0f);  // either order of the bounds
    ASSERT_GE(w, 1.0f);
    ASSERT_LE(w, 3.0f);
  }
  // Each outer 0.1 is 1/40 of the span, about 125 of the 5000 draws.
  EXPECT_LT(lowest, -1.4f);
  EXPECT_GT(highest, 2.4f);
  EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheGlobalSourceCanBeSeeded) {
  Random::global().initState(3);
  auto a = Random::global().range(0, 1 << 30);
  Random::global().initState(3);
  EXPECT_EQ(Random::global().range(0, 1 << 30), a);
}
