/*
 * Pins down Duration, a length of time counted in whole milliseconds within 32 bits. One table
 * feeds the factories, helpers and operators and compares the resulting count, and the later tests
 * convert back to seconds and ticks and check text, equality, order and hash. The last test goes
 * through the shared comparison and arithmetic objects, which have to agree with the operators.
 * The tests share no state, so their order does not matter.
 */
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <unordered_set>

#include "Assets/Vendor/WrenLib/Data/DurationExts.hpp"

namespace {

using com::quillbeam::WrenLib::Data::Duration;
using com::quillbeam::WrenLib::Data::TimeSpan;
namespace DurationExts = com::quillbeam::WrenLib::Data::DurationExts;

// The two ends of the range: float and TimeSpan input stops here, while int arithmetic wraps from
// one end to the other.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Every conversion into milliseconds, with the rounding or wrapping it promises.
struct ConversionCase {
  // Printed when a row fails, because the loop reports the same source line for every row.
  const char* what;
  Duration actual;
  std::int32_t expectedMillis;
};

TEST(Duration, ConversionsRoundTruncateAndWrapAsPromised) {
  // Int input wraps modulo 2^32: 3'000'000 s is 3'000'000'000 ms, and taking off 4'294'967'296
  // leaves -1'294'967'296. There are 10'000 ticks in a millisecond, so 15'999 ticks are 1.5999 ms
  // and truncate to 1, and -15'999 gives -1 rather than -2. Thirty days are 2'592'000'000 ms,
  // above the maximum, so that span stops at the bound.
  const ConversionCase cases[] = {
      // Float seconds: the single-precision product is rounded half to even.
      {"fromSeconds(0.0025f) = 2.5 -> 2", Duration::fromSeconds(0.0025f), 2},
      {"fromSeconds(0.0035f) = 3.5 -> 4", Duration::fromSeconds(0.0035f), 4},
      {"fromSeconds(0.0015f) = 1.5 -> 2", Duration::fromSeconds(0.0015f), 2},
      {"fromSeconds(0.0005f) = 0.5 -> 0", Duration::fromSeconds(0.0005f), 0},
      {"fromSeconds(-0.0025f) = -2.5 -> -2", Duration::fromSeconds(-0.0025f), -2},
      {"fromSeconds(-0.0035f) = -3.5 -> -4", Duration::fromSeconds(-0.0035f), -4},
      {"fromSeconds(0.0026f) -> 3", Duration::fromSeconds(0.0026f), 3},
      {"fromSeconds(1.5f)", Duration::fromSeconds(1.5f), 1500},
      {"fromSeconds(1e10f) saturates", Duration::fromSeconds(1e10f), kMax},
      {"fromSeconds(-1e10f) saturates", Duration::fromSeconds(-1e10f), kMin},
      {"fromSeconds(NaN) is 0", Duration::fromSeconds(std::numeric_limits<float>::quiet_NaN()), 0},
      // Int seconds wrap in 32 bits.
      {"fromSeconds(3)", Duration::fromSeconds(3), 3000},
      {"fromSeconds(3'000'000) wraps", Duration::fromSeconds(3'000'000), -1294967296},
      // Time spans are truncated toward zero and saturate at the 32-bit bounds.
      {"15 999 ticks", Duration(TimeSpan(15'999)), 1},
      {"-15 999 ticks", Duration(TimeSpan(-15'999)), -1},
      {"30 000 ticks", Duration(TimeSpan(30'000)), 3},
      {"a span of 30 days", Duration(std::chrono::hours(24 * 30)), kMax},
      {"a span of -30 days", Duration(-std::chrono::hours(24 * 30)), kMin},
      {"the largest span", Duration(TimeSpan::max()), kMax},
      {"toDuration", DurationExts::toDuration(TimeSpan(25'000)), 2},
      // The helpers on plain numbers.
      {"millis(7)", DurationExts::millis(7), 7},
      {"seconds(2)", DurationExts::seconds(2), 2000},
      {"second(1)", DurationExts::second(1), 1000},
      {"seconds(0.0025f)", DurationExts::seconds(0.0025f), 2},
      {"second(0.5f)", DurationExts::second(0.5f), 500},
      {"minutes(2)", DurationExts::minutes(2), 120'000},
      {"minutes(40'000) wraps negative", DurationExts::minutes(40'000), -1894967296},
      {"hours(2)", DurationExts::hours(2), 7'200'000},
      {"hour(1)", DurationExts::hour(1), 3'600'000},
      // Arithmetic wraps.
      {"100 - 250", Duration(100) - Duration(250), -150},
      {"max + 1 wraps", Duration(kMax) + Duration(1), kMin},
      {"min - 1 wraps", Duration(kMin) - Duration(1), kMax},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual.millis(), c.expectedMillis) << c.what;
}

TEST(Duration, ConvertsBackToSecondsAndTicks) {
  EXPECT_EQ(Duration(1500).seconds(), 1.5f);
  // The comparison is exact, so the result has to be the float nearest to -0.02, which is what the
  // literal is.
  EXPECT_EQ(Duration(-20).seconds(), -0.02f);
  EXPECT_EQ(Duration(1500).toTimeSpan().count(), 15'000'000);
  const TimeSpan implicitSpan = Duration(kMin);
  // Widened to 64 bits before multiplying, since the product does not fit in 32 bits and would
  // overflow.
  EXPECT_EQ(implicitSpan.count(), std::int64_t{kMin} * 10'000);
}

TEST(Duration, TextsEqualityOrderAndHash) {
  EXPECT_EQ(toString(Duration(1500)), "Duration(1500ms)");
  EXPECT_EQ(toString(Duration(-20)), "Duration(-20ms)");
  EXPECT_EQ(toString(Duration(100) - Duration(250)), "Duration(-150ms)");
  EXPECT_EQ(Duration(1500).asString(), "1500ms");
  EXPECT_EQ(Duration::zero.millis(), 0);

  EXPECT_EQ(Duration(5), Duration(5));
  EXPECT_FALSE(Duration(5) == Duration(6));
  EXPECT_LT(Duration(-1), Duration(0));
  EXPECT_GE(Duration(3), Duration(3));
  EXPECT_GT(Duration(kMax), Duration(kMin));
  // The hash is the millisecond count itself, sign included.
  EXPECT_EQ(Duration(-42).hashCode(), -42);

  // The repeated Duration(1) collapses, which needs hash and equality to agree.
  std::unordered_set<Duration> set{Duration(1), Duration(1), Duration(2)};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Duration, NumericInstance) {
  const auto& numeric = *Duration::numeric();
  // Compare gives a sign and not the difference: 5 against 3 is 1, not 2. The lower-case compare
  // gives the enum.
  EXPECT_EQ(numeric.Compare(Duration(5), Duration(3)), 1);
  EXPECT_EQ(numeric.Compare(Duration(-5), Duration(3)), -1);
  EXPECT_EQ(numeric.compare(Duration(4), Duration(4)),
            com::quillbeam::WrenLib::Functional::CompareResult::EQ);
  EXPECT_EQ(numeric.add(Duration(kMax), Duration(1)), Duration(kMin));
  EXPECT_EQ(numeric.subtract(Duration(100), Duration(250)), Duration(-150));
  EXPECT_EQ(numeric.fromInt(7), Duration(7));
  // Subtracting to compare would fail here: kMin - kMax wraps to 1, which would put the smallest
  // value above the largest.
  EXPECT_EQ(Duration::comparable()->compare(Duration(kMin), Duration(kMax)),
            com::quillbeam::WrenLib::Functional::CompareResult::LT);
  // Both calls must hand out one and the same object.
  EXPECT_EQ(Duration::numeric().get(), Duration::numeric().get());
}

}  // namespace
