/*
 * Pins the exact numbers produced by an immutable xorshift64* generator, the conversions from its
 * 64-bit output to other types, and the seeder built on it. A draw leaves its generator untouched
 * and hands back the successor, either through an out parameter or as the first half of a pair, so
 * a caller advances by assigning that successor. Expected values are literal because a changed
 * sequence would alter whatever is replayed from a stored seed.
 */
#include "Assets/Vendor/WrenLib/Data/Rng.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"

namespace {

using com::quillbeam::WrenLib::Data::FRange;
using com::quillbeam::WrenLib::Data::Range;
using com::quillbeam::WrenLib::Data::Rng;
using com::quillbeam::WrenLib::Data::RngSeeder;
using com::quillbeam::WrenLib::Data::TickTime;
using com::quillbeam::WrenLib::Data::URange;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The published xorshift64* sequence from seed 1: (state after the step, output).
struct Step {
  std::uint64_t state;
  std::uint64_t output;
};
// From state 1 the shifts by 12 and 27 to the right add nothing and the shift by 25 to the left
// sets one more bit, giving 0x2000001. The output is that state times a fixed odd multiplier,
// modulo 2^64, so state and output must be checked separately.
constexpr Step kSeedOneSequence[] = {
    {0x2000001ull, 0x47E4CE4B896CDD1Dull},         {0x4004000802801ull, 0xABCFA6A8E079651Dull},
    {0xD004003202803ull, 0xB9D10D8FEB731F57ull},   {0x200340A005480E81ull, 0x4DB418A0BB1B019Dull},
    {0x81FD0210EB25E00ull, 0x0E6199B04D5AA600ull},
};

TEST(Rng, ReproducesTheSequenceOfItsSeed) {
  Rng rng(Rng::Seed(1));
  for (const auto& step : kSeedOneSequence) {
    Rng next;
    EXPECT_EQ(rng.nextULong(next), step.output);
    EXPECT_EQ(next.seed().seed(), step.state);
    // The generator drawn from is unchanged: drawing again gives the same value and state.
    Rng again;
    EXPECT_EQ(rng.nextULong(again), step.output);
    EXPECT_EQ(again, next);
    // This assignment is what advances the sequence; without it the loop would draw the first
    // output again.
    rng = next;
  }
}

TEST(Rng, DrawsConvertTheOutput) {
  const Rng rng(Rng::Seed(1));
  Rng next;
  // The first output's low 32 bits, 0x896CDD1D, read as a signed int are negative.
  EXPECT_EQ(rng.nextInt(next), -1989354211);
  EXPECT_EQ(next.seed().seed(), 0x2000001ull);
  // These draws all start from the same const generator, so they convert the same first output.
  // Here the full 64 bits are divided, and the remainder by 10 is 5.
  EXPECT_EQ(rng.nextIntInRange(Range(0, 9), next), static_cast<std::int32_t>(0x47E4CE4B896CDD1Dull % 10));
  // The output divided by 2^64 is about 0.2808, and the range draw below scales it to 10 + 10 *
  // 0.2808.
  EXPECT_FLOAT_EQ(rng.nextFloat(next), 0.28083506f);
  EXPECT_FLOAT_EQ(rng.nextFloatInRange(FRange(10, 20), next), 12.8083506f);
}

TEST(Rng, PairFormsGiveTheSameValueAndNextGeneratorAsOutForms) {
  const Rng rng(Rng::Seed(1));
  Rng next;
  const auto v = rng.nextULong(next);
  const auto [t1, tv] = rng.nextULongT();
  EXPECT_EQ(t1, next);
  EXPECT_EQ(tv, v);
  EXPECT_EQ(rng.nextIntT()._2, rng.nextInt(next));
  EXPECT_EQ(rng.nextUIntT()._2, 0x896CDD1Du);
  EXPECT_EQ(rng.nextUIntInRangeT(URange(0, 0xFFFFFFFFu))._2, 0x896CDD1Du);
  // The unsigned range draw divides only the low 32 bits: 2305613085 % 10 is 5, so the result is
  // 15.
  EXPECT_EQ(rng.nextUIntInRangeT(URange(10, 19))._2, 10 + 0x896CDD1Du % 10);
  EXPECT_EQ(rng.nextFloatT()._2, rng.nextFloat(next));
  EXPECT_FALSE(rng.nextBoolT()._2);  // 0x47E4... is below half of the range
  EXPECT_TRUE(Rng(Rng::Seed(2)).nextBoolT()._2 == Rng::ulongToBool(Rng(Rng::Seed(2)).nextULongT()._2));
  // The listed draws advance the generator by exactly one step whatever type they return, so
  // swapping one for another leaves the later sequence unchanged.
  for (const auto& t :
       {Rng::nextULongS(rng)._1, Rng::nextBoolS(rng)._1, Rng::nextIntS(rng)._1, Rng::nextUIntS(rng)._1,
        Rng::nextFloatS(rng)._1, rng.nextUIntInRangeT(URange(1, 2))._1})
    EXPECT_EQ(t, next);
  EXPECT_EQ(toString(Rng::nextIntS(rng)), "(Rng(Seed(33554433)),-1989354211)");
}

// Conversions of chosen outputs, each with the rule it pins.
TEST(Rng, ConversionRules) {
  // The threshold is 2^63 - 1 and counts as true, so true covers two more outputs than false.
  EXPECT_TRUE(Rng::ulongToBool(0x7FFFFFFFFFFFFFFFull));
  EXPECT_FALSE(Rng::ulongToBool(0x7FFFFFFFFFFFFFFEull));
  EXPECT_EQ(Rng::ulongToUInt(0x1234567890ABCDEFull), 0x90ABCDEFu);

  struct IntCase {
    std::uint64_t v;
    Range range;
    std::int32_t expected;
  };
  // The result is from + v % width, where width is to - from + 1. For -5 to 5 the width is 11, and
  // 17 % 11 is 6, giving 1. In the last two cases the width is 2^32 - 1: 0xFFFFFFFF leaves 0 and
  // 0xFFFFFFFE leaves itself, an offset too large for a signed int, so the sum must be formed in
  // unsigned or wider arithmetic.
  const IntCase intCases[] = {
      {123456789, Range(3, 3), 3},
      {17, Range(0, 9), 7},
      {17, Range(-5, 5), -5 + 17 % 11},
      // The full 64-bit output is divided, not only its low half.
      {0x100000005ull, Range(0, 9), static_cast<std::int32_t>(0x100000005ull % 10)},
      // The whole int range has width 2^32, which wraps to 0: the low 32 bits, undivided.
      {0xFFFFFFFF00000005ull, Range(kMin, kMax), kMin + 5},
      // A range of more than 2^31 values still keeps every draw inside it.
      {0xFFFFFFFFull, Range(kMin, kMax - 1), kMin},
      {0xFFFFFFFEull, Range(kMin, kMax - 1), kMax - 1},
  };
  for (const auto& c : intCases)
    EXPECT_EQ(Rng::ulongToIntInRange(c.v, c.range), c.expected) << c.v << " in " << toString(c.range);

  struct UIntCase {
    std::uint32_t u;
    URange range;
    std::uint32_t expected;
  };
  // With a width of 5, 12 leaves 2, which is then added to from. A width of 1 leaves 0, so a
  // single-value range returns that value.
  const UIntCase uintCases[] = {
      {12, URange(0, 4), 2},
      {12, URange(10, 14), 12},
      {0xDEADBEEFu, URange(0, 0xFFFFFFFFu), 0xDEADBEEFu},
      {0xDEADBEEFu, URange(7, 7), 7},
  };
  for (const auto& c : uintCases)
    EXPECT_EQ(Rng::ulongToUIntInRange(c.u, c.range), c.expected) << c.u << " in " << toString(c.range);

  // The double-then-float rounding makes the float draw exactly 1 from this output on.
  EXPECT_EQ(Rng::ulongToFloat(0xFFFFFF7FFFFFFC00ull), 1.0f);
  // Doubles just below 2^64 are 2048 apart, so an output ending in FC00 lies halfway between two
  // of them and rounds up to the even one. That is 1 - 2^-25 after scaling, again a tie, which the
  // float rounding takes up to 1. One less rounds down at the first step and stays below 1.
  EXPECT_LT(Rng::ulongToFloat(0xFFFFFF7FFFFFFBFFull), 1.0f);
  EXPECT_EQ(Rng::ulongToFloat(0), 0.0f);
  // A float draw of exactly 1 returns the upper bound, so that bound is inclusive. The reversed
  // range below interpolates downward: 5 + 0.5 * (1 - 5) is 3.
  EXPECT_EQ(Rng::floatToFloatInRange(1.0f, FRange(2, 5)), 5.0f);
  EXPECT_EQ(Rng::floatToFloatInRange(0.5f, FRange(5, 1)), 3.0f);
}

TEST(Rng, RangeDrawsStayInsideTheirBounds) {
  Rng rng(Rng::Seed(99));
  std::set<std::int32_t> seen;
  for (int i = 0; i < 1000; ++i) {
    Rng next;
    const auto v = rng.nextIntInRange(Range(0, 9), next);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9);
    seen.insert(v);
    rng = next;
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST(Rng, ZeroSeedsAreRejected) {
  // The message is part of the check, which is why the exception is caught here. A zero state
  // would stay zero under xorshift, since shifting and xoring zero gives zero.
  try {
    Rng::Seed(0);
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "seed can't be 0!");
  }
  // A default-constructed generator exists only as a target for out parameters; drawing from it
  // throws instead of returning zeros.
  const Rng unset;
  EXPECT_FALSE(unset.isInitialized());
  Rng next;
  EXPECT_THROW(unset.nextULong(next), std::out_of_range);
  // A date-time at the start of year 1 has the tick count 0.
  EXPECT_THROW(Rng::seedFrom(TickTime(TickTime::duration(-621'355'968'000'000'000))), std::out_of_range);
}

TEST(Rng, SeedsFromDateTimesAndTexts) {
  // Ticks count from the start of year 1, so the Unix epoch already carries this offset and gives
  // a nonzero seed.
  EXPECT_EQ(Rng::seedFrom(TickTime(TickTime::duration(0))).seed(), 621'355'968'000'000'000ull);
  EXPECT_TRUE(Rng::now().isInitialized());
  EXPECT_EQ(toString(Rng(Rng::Seed(5))), "Rng(Seed(5))");
  EXPECT_EQ(toString(Rng::Seed(0xFFFFFFFFFFFFFFFFull)), "Seed(18446744073709551615)");
}

TEST(RngSeeder, HandsOutItsSeedThenTheOutputsOfItsGenerator) {
  RngSeeder seeder(Rng::Seed(7));
  EXPECT_EQ(seeder.nextSeed().seed(), 7u);
  EXPECT_EQ(seeder.nextSeed().seed(), 15130880334998875822ull);
  EXPECT_EQ(seeder.nextRng(), Rng(Rng::Seed(17123930943180875438ull)));
  // After three values have been handed out, the current seed is a fourth one, not the seed the
  // last generator received.
  EXPECT_EQ(seeder.currentSeed().seed(), 1648209070578717474ull);

  // The global seeder is shared by the whole process and keeps this sequence after the test. Its
  // second seed is the first output listed in kSeedOneSequence.
  RngSeeder::resetGlobal(Rng::Seed(1));
  EXPECT_EQ(RngSeeder::global()->nextSeed().seed(), 1u);
  EXPECT_EQ(RngSeeder::global()->nextSeed().seed(), 0x47E4CE4B896CDD1Dull);
}

}  // namespace
