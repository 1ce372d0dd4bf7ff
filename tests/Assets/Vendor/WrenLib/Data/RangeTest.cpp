/*
 * Checks integer, unsigned and float ranges together with the percentage that indexes them. The
 * walking tests drain a range through collect and compare the whole list, while the others pin
 * single results such as an indexed value, a text or a hash. The tests are independent except for
 * the last one, which reseeds the engine's global random source and leaves it seeded.
 */
#include "Assets/Vendor/WrenLib/Data/Range.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "Assets/Vendor/WrenLib/Data/EnumerableFRange.hpp"
#include "Assets/Vendor/WrenLib/Data/FRange.hpp"
#include "Assets/Vendor/WrenLib/Data/Percentage.hpp"
#include "Assets/Vendor/WrenLib/Data/URange.hpp"
#include "engine/core/Random.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Data;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t kUMax = std::numeric_limits<std::uint32_t>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Works only for ranges whose iterator dereferences to a value, because a vector cannot hold
// references. A walk that never ends is cut off at 101 elements.
template <typename R>
auto collect(const R& range) {
  std::vector<decltype(*range.begin())> out;
  for (auto v : range) {
    out.push_back(v);
    if (out.size() > 100) break;  // a runaway walk fails the comparison instead of hanging
  }
  return out;
}

TEST(Range, EnumeratesInclusivelyWithoutOverflow) {
  using V = std::vector<std::int32_t>;
  EXPECT_EQ(collect(Range(1, 4)), (V{1, 2, 3, 4}));
  EXPECT_EQ(collect(Range(3, 3)), (V{3}));
  EXPECT_EQ(collect(Range(5, 2)), V{});
  // The last element is the largest int, so a walk that steps past the end before testing for it
  // would overflow or never stop.
  EXPECT_EQ(collect(Range(kMax - 1, kMax)), (V{kMax - 1, kMax}));
  using U = std::vector<std::uint32_t>;
  EXPECT_EQ(collect(URange(kUMax - 2, kUMax)), (U{kUMax - 2, kUMax - 1, kUMax}));
  EXPECT_EQ(collect(URange(1, 0)), U{});

  // The by-value enumerator starts over on Reset.
  auto e = Range(7, 8).GetEnumerator();
  ASSERT_TRUE(e.MoveNext());
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current, 8);
  EXPECT_FALSE(e.MoveNext());
  // The second call after the end must also return false, so an exhausted enumerator stays
  // exhausted until Reset.
  EXPECT_FALSE(e.MoveNext());
  e.Reset();
  ASSERT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current, 7);
}

TEST(Range, InRangeAndPercentageIndexer) {
  EXPECT_TRUE(Range(2, 5).inRange(2));
  EXPECT_TRUE(Range(2, 5).inRange(5));
  EXPECT_FALSE(Range(2, 5).inRange(6));
  EXPECT_FALSE(Range(2, 5).inRange(1));

  struct Case {
    Range range;
    float p;
    std::int32_t expected;
  };
  // The index is from + (to - from) * p, cut toward zero: 0.99 of 0 to 10 is 9.9 and gives 9. A
  // share outside 0 to 1 extrapolates, so -0.5 gives -5, and a descending range works too. NaN
  // yields 0 and a huge share saturates at the largest int, since a plain cast of either is
  // undefined in C++.
  const Case cases[] = {
      {Range(0, 10), 0.99f, 9}, {Range(0, 10), 1.0f, 10}, {Range(0, 10), -0.5f, -5},
      {Range(10, 0), 0.5f, 5},  {Range(0, 10), kNaN, 0},  {Range(0, 10), 1e30f, kMax},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.range[Percentage(c.p)], c.expected) << toString(c.range) << "[" << c.p << "]";
}

TEST(FRange, WalksByRepeatedAddition) {
  using V = std::vector<float>;
  EXPECT_EQ(collect(FRange(0, 1).by(0.25f)), (V{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(collect(FRange(1, 0).by(0.25f)), V{});
  // 0.1 added ten times falls just above 1 in single precision, so 1 is not reached.
  EXPECT_EQ(collect(FRange(0, 1).by(0.1f)).size(), 10u);
  auto e = FRange(0, 1).by(0.5f).GetEnumerator();
  // Unlike the integer enumerator above, the stepped float one refuses to start over.
  EXPECT_THROW(e.Reset(), std::logic_error);
}

TEST(Percentage, MultiplicationClampsAndNaNEqualsNaN) {
  // 0.8 * 2 is 1.6 and is cut to 1, while the next product, -0.8, is raised to 0.
  EXPECT_EQ((Percentage(0.8f) * 2.0f).value(), 1.0f);
  EXPECT_EQ((Percentage(0.8f) * -1.0f).value(), 0.0f);
  EXPECT_EQ((Percentage(0.5f) * 0.5f).value(), 0.25f);
  EXPECT_EQ(Percentage(1.5f).value(), 1.5f);  // the constructor does not clamp
  // The two NaNs may differ in their sign bit, so equality and hash cannot rest on the raw bits.
  EXPECT_EQ(Percentage(kNaN), Percentage(-kNaN));
  EXPECT_EQ(hashCode(Percentage(kNaN)), hashCode(Percentage(-kNaN)));
  EXPECT_EQ(Percentage(0.0f), Percentage(-0.0f));
  EXPECT_EQ(hashCode(Percentage(-0.0f)), 0);
  EXPECT_FALSE(Percentage(0.1f) == Percentage(0.2f));
}

TEST(Ranges, TextsEqualityAndHash) {
  const std::pair<std::string, std::string> texts[] = {
      {toString(Range(1, 5)), "(1 to 5)"},
      {toString(Range(-3, -1)), "(-3 to -1)"},
      {toString(URange(0, kUMax)), "(0 to 4294967295)"},
      {toString(FRange(0, 1.5f)), "(0 to 1.5)"},
      {toString(FRange(0, 1).by(0.25f)), "(0 to 1 by 0.25)"},
      {toString(Percentage(0.5f)), "Percentage(_value: 0.5)"},
      {toString(Percentage(kNaN)), "Percentage(_value: NaN)"},
  };
  for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);

  EXPECT_EQ(Range(1, 2), Range(1, 2));
  EXPECT_FALSE(Range(1, 2) == Range(2, 1));
  // The hash depends on the order of the bounds, so swapping them changes it.
  EXPECT_NE(Range(1, 2).hashCode(), Range(2, 1).hashCode());
  EXPECT_EQ(FRange(0.0f, 1), FRange(-0.0f, 1));
  EXPECT_EQ(FRange(0.0f, 1).hashCode(), FRange(-0.0f, 1).hashCode());
  EXPECT_FALSE(FRange(0, 1).by(0.1f) == FRange(0, 1).by(0.2f));
}

}  // namespace

namespace {

TEST(Range, RandomDrawsFromTheEngineSourceWithinTheBounds) {
  // The fixed state makes the draws below repeatable, so the count of distinct values cannot vary
  // between runs.
  engine::Random::global().initState(12345);
  std::set<std::int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    const auto v = Range(-2, 2).random();
    ASSERT_TRUE(Range(-2, 2).inRange(v)) << v;
    seen.insert(v);
    // A range ending at the largest int has no exclusive bound above it; it must not collapse to from.
    const auto top = Range(kMax - 1, kMax).random();
    ASSERT_TRUE(top == kMax - 1 || top == kMax);
    seen.insert(top);
    const float f = FRange(1.5f, 2.5f).random();
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  // Five values from -2 to 2 plus the two at the top of the int range make seven, which shows that
  // both inclusive ends are reached.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(Range(4, 4).random(), 4);
}

}  // namespace
