/*
 * Pins down the edge cases of the small value helpers: numbers, strings, parsing, options and byte
 * arrays. Most checks are input and expected output pairs, in tables where one function has many
 * cases. Failure takes several forms here, and the tests keep them apart: clamping returns a
 * limit, parsing returns a left value or a stored exception, and bad arguments throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/AnyExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/BoolExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ByteArrayExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/StringExts.hpp"
#include "Assets/Vendor/WrenLib/System/FormatException.hpp"

namespace {
namespace ext = com::quillbeam::WrenLib::Extensions;
namespace se = ext::StringExts;
namespace F = com::quillbeam::WrenLib::Functional::F;
using com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException;
using com::quillbeam::WrenLib::Functional::Option;

TEST(NumberExtsTest, ClampsAndRounding) {
  EXPECT_EQ(ext::IntExts::toUIntClamped(-1), 0u);
  EXPECT_EQ(ext::IntExts::toUIntClamped(7), 7u);
  EXPECT_EQ(ext::UIntExts::toIntClamped(4294967295u), 2147483647);
  // 5 - 7 would be -2, below the unsigned range, so the result stops at 0.
  EXPECT_EQ(ext::UIntExts::addClamped(5, -7), 0u);
  // The true sum is 4294967300, five above the largest 32-bit unsigned value, so the result stops
  // at the maximum.
  EXPECT_EQ(ext::UIntExts::addClamped(4294967290u, 10), 4294967295u);
  EXPECT_EQ(ext::UIntExts::addClamped(3, 0), 3u);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Conversion cuts toward zero, so -3.9 gives -3 and not -4. 2147483648 is one past the largest
  // int and is clamped; its negative is exactly the smallest int. NaN becomes 0.
  const std::vector<std::pair<float, int>> toInt = {{3.9f, 3},
                                                    {-3.9f, -3},
                                                    {2147483648.0f, 2147483647},
                                                    {1e20f, 2147483647},
                                                    {-2147483648.0f, -2147483647 - 1},
                                                    {-1e20f, -2147483647 - 1},
                                                    {nan, 0}};
  for (auto [in, out] : toInt) EXPECT_EQ(ext::FloatExts::toIntClamped(in), out) << in;
  // Ties go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
  const std::vector<std::pair<float, int>> round = {{0.5f, 0}, {1.5f, 2},   {2.5f, 2},
                                                    {3.5f, 4}, {-2.5f, -2}, {1e20f, 2147483647}};
  for (auto [in, out] : round) EXPECT_EQ(ext::FloatExts::roundToInt(in), out) << in;
  // Rounds and then holds the result within 0 to 255; 127.5 is a tie and goes to the even 128.
  const std::vector<std::pair<float, int>> bytes = {{254.6f, 255}, {300.0f, 255}, {-0.2f, 0}, {127.5f, 128}};
  for (auto [in, out] : bytes) EXPECT_EQ(ext::FloatExts::roundToByteClamped(in), out) << in;
  EXPECT_EQ(ext::DoubleExts::roundToLong(2.5), 2);
  EXPECT_EQ(ext::DoubleExts::roundToLong(-2.5), -2);
  // A tie between -3 and -4 goes to the even -4, just as -2.5 went to -2 above.
  EXPECT_EQ(ext::DoubleExts::roundToLong(-3.5), -4);
  EXPECT_EQ(ext::DoubleExts::roundToLong(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_TRUE(ext::FloatExts::approx0(0.0f));
  // The smallest positive float counts as zero but 0.0000001 does not, so the tolerance lies
  // between them.
  EXPECT_TRUE(ext::FloatExts::approx0(std::numeric_limits<float>::denorm_min()));
  EXPECT_FALSE(ext::FloatExts::approx0(0.0000001f));
}

TEST(StringExtsTest, TrimmingJoiningAndTests) {
  EXPECT_EQ(se::trimTo("abcdef", 3), "abc");
  // The third argument keeps the end of the string instead of the start.
  EXPECT_EQ(se::trimTo("abcdef", 3, true), "def");
  EXPECT_EQ(se::trimTo("abcdef", 10), "abcdef");
  // The limit counts characters, not bytes: two characters here take three bytes.
  EXPECT_EQ(se::trimTo("h\xC3\xA9llo", 2), "h\xC3\xA9") << "a two-byte character is kept whole";
  EXPECT_THROW(se::trimTo("abc", -1), ArgumentOutOfRangeException);
  // Removes the suffix once, not repeatedly, and the next line shows that case matters.
  EXPECT_EQ(se::ensureDoesNotEndWith("a.txt.txt", ".txt"), "a.txt");
  EXPECT_EQ(se::ensureDoesNotEndWith("a.TXT", ".txt"), "a.TXT");
  // An empty or absent second part also drops the separator, which is a colon and a space unless a
  // third argument replaces it.
  EXPECT_EQ(se::joinOpt("error", ""), "error");
  EXPECT_EQ(se::joinOpt("error", Option<std::string>()), "error");
  EXPECT_EQ(se::joinOpt("error", F::some(std::string("reason"))), "error: reason");
  EXPECT_EQ(se::joinOpt("a", "b", "-"), "a-b");
  EXPECT_TRUE(se::isTrimmable(" a"));
  // Whitespace between words does not count; only the ends matter.
  EXPECT_FALSE(se::isTrimmable("a b"));
  // The flag makes a string of blanks count as empty; without it only zero length does.
  EXPECT_TRUE(se::isEmpty("  ", true));
  EXPECT_FALSE(se::isEmpty("  "));
  EXPECT_TRUE(se::isNullOrEmpty(Option<std::string>()));
  EXPECT_FALSE(se::nonEmpty(""));
  EXPECT_TRUE(se::StartsWithFast("Hello", "HE", true));
  EXPECT_FALSE(se::StartsWithFast("Hello", "HE"));
  EXPECT_TRUE(se::EndsWithFast("Hello", "llo"));
  // The suffix is longer than the text, which must give false rather than read before its start.
  EXPECT_FALSE(se::EndsWithFast("lo", "llo"));
  EXPECT_EQ(se::ordinalStringComparison(true), se::StringComparison::OrdinalIgnoreCase);
}

TEST(StringExtsTest, ParseDouble) {
  // Accepts a sign, an exponent, surrounding blanks, thousands commas and a missing leading zero.
  const std::vector<std::pair<std::string, double>> good = {
      {"1.5", 1.5}, {"-2", -2}, {"+3e2", 300}, {" 4 ", 4}, {"1,000.25", 1000.25}, {".5", 0.5}};
  for (const auto& [in, out] : good) {
    const auto r = se::parseDouble(in);
    ASSERT_TRUE(r.isRight()) << in;
    EXPECT_EQ(r.rightOrThrow(), out) << in;
  }
  // NaN is unequal to itself, so it cannot go in the table, which compares with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(se::parseDouble("NaN").rightOrThrow()));
  EXPECT_EQ(se::parseDouble("-Infinity").rightOrThrow(), -std::numeric_limits<double>::infinity());
  // Near misses: a comma with no digit before it, an exponent with no digits, and trailing letters
  // after a valid number.
  for (const std::string bad : {"", "abc", "1.2.3", "12x", ",5", "1e"}) {
    const auto r = se::parseDouble(bad);
    ASSERT_TRUE(r.isLeft()) << bad;
    EXPECT_EQ(r.leftOrThrow(), "cannot parse as double: '" + bad + "'");
  }
}

TEST(StringExtsTest, ParseDateTimeCatchesEveryFailure) {
  using com::quillbeam::WrenLib::system::DateTime;
  using com::quillbeam::WrenLib::system::DateTimeKind;
  // 29 February exists in 2024, a leap year; 30 February and month 13 in the list below do not
  // exist in any year.
  const auto ok = se::parseDateTime("2024-02-29T13:45:10Z");
  ASSERT_TRUE(ok.isSuccess());
  const DateTime d = ok.value().get();
  EXPECT_EQ(d.kind(), DateTimeKind::Utc);
  EXPECT_EQ(d, DateTime::parse("2024-02-29T13:45:10Z"));
  for (const char* bad : {"", "yesterday", "2024-02-30", "2024-13-01T00:00"}) {
    const auto r = se::parseDateTime(bad);
    ASSERT_FALSE(r.isSuccess()) << bad;
    // The failure is held as an exception pointer, so it is thrown again here to check its type.
    EXPECT_THROW(std::rethrow_exception(r.exception().get()),
                 com::quillbeam::WrenLib::system::FormatException)
        << bad;
  }
}

TEST(StringExtsTest, DistributeText) {
  struct Case {
    std::string text;
    int count;
    std::vector<std::string> pieces;
  };
  // A piece ends after count characters or at a newline, which is dropped. The count restarts
  // after a newline: "ab\ncdef" with 3 gives "ab", "cde", "f". Empty text gives one empty piece,
  // but neither a final newline nor an exact multiple of count adds an empty piece at the end.
  const std::vector<Case> cases = {
      {"abcdefg", 3, {"abc", "def", "g"}},
      {"ab\ncd", 10, {"ab", "cd"}},
      {"", 5, {""}},
      {"abc\n", 10, {"abc"}},
      {"a\n\nb", 10, {"a", "", "b"}},
      {"abcdef", 3, {"abc", "def"}},
      {"ab\ncdef", 3, {"ab", "cde", "f"}},
  };
  // Starts with leftover content and is reused for every case, so a call that appended instead of
  // replacing would fail.
  std::vector<std::string> out{"stale"};
  for (const auto& c : cases) {
    se::distributeText(c.text, c.count, out);
    EXPECT_EQ(out, c.pieces) << c.text;
  }
  EXPECT_THROW(se::distributeText("abc", 0, out), ArgumentOutOfRangeException);
}

// The virtual destructor makes the type polymorphic, which run-time casts between pets need.
struct Animal {
  virtual ~Animal() = default;
};
struct Dog : Animal {};
struct Cat : Animal {};

TEST(AnyExtsTest, ValuesAsExpressions) {
  EXPECT_EQ(ext::AnyExts::mapVal(3, [](int x) { return x * 2; }), 6);
  int seen = 0;
  EXPECT_EQ(ext::AnyExts::tap(4, [&](int x) { seen = x; }), 4);
  EXPECT_EQ(seen, 4);
  // A null pointer becomes none through opt, while some keeps it as a present value.
  EXPECT_TRUE(ext::AnyExts::opt(std::shared_ptr<int>()).isNone());
  EXPECT_TRUE(ext::AnyExts::some(std::shared_ptr<int>()).isSome());
  const auto fallback = std::make_shared<int>(1);
  EXPECT_EQ(ext::AnyExts::orElseIfNull(std::shared_ptr<int>(), fallback), fallback);

  std::shared_ptr<Animal> pet = std::make_shared<Dog>();
  EXPECT_TRUE(ext::AnyExts::cast(pet).to<std::shared_ptr<Dog>>() != nullptr);
  try {
    (void)ext::AnyExts::cast(pet).to<std::shared_ptr<Cat>>();
    ADD_FAILURE() << "no error";
  } catch (const ext::InvalidCastException& e) {
    // The message names the object's run-time type, Dog, not the static type Animal of the
    // pointer.
    EXPECT_STREQ(e.what(), "Can't cast Dog to shared_ptr<Cat>");
  }
  // A null source is an error too, not a null result.
  EXPECT_THROW((void)ext::AnyExts::cast(std::shared_ptr<Animal>()).to<std::shared_ptr<Dog>>(),
               ext::InvalidCastException);
  const std::shared_ptr<Animal> up = ext::AnyExts::upcast<std::shared_ptr<Animal>>(std::make_shared<Cat>());
  EXPECT_TRUE(up != nullptr);
  const std::vector<std::shared_ptr<Dog>> dogs{std::make_shared<Dog>()};
  int n = 0;
  // A vector is converted element by element; the sum counts pointers that are still set.
  for (const std::shared_ptr<Animal>& a : ext::AnyExts::upcast<std::shared_ptr<Animal>>(dogs)) n += a ? 1 : 0;
  EXPECT_EQ(n, 1);
}

TEST(BoolExtsTest, OptionsAndUnionsByCondition) {
  int calls = 0;
  EXPECT_TRUE(ext::BoolExts::opt(false, [&] { return ++calls; }).isNone());
  EXPECT_EQ(calls, 0) << "the function is called only when the condition holds";
  // Gives 1 only because the false case above did not call the function.
  EXPECT_EQ(ext::BoolExts::opt(true, [&] { return ++calls; }), F::some(1));
  EXPECT_EQ(ext::BoolExts::opt(true, 5), F::some(5));
  EXPECT_TRUE(ext::BoolExts::opt(false, 5).isNone());
  // The condition picks the side: true yields the last argument as the right value, false the
  // middle one as the left.
  EXPECT_EQ(ext::BoolExts::either(true, std::string("no"), 1).rightOrThrow(), 1);
  EXPECT_EQ(ext::BoolExts::either(false, std::string("no"), 1).leftOrThrow(), "no");
}

TEST(ByteArrayExtsTest, GuidAsULong) {
  std::vector<std::uint8_t> bytes(17, 0);
  bytes[0] = 1;      // low byte of the first half
  bytes[8] = 2;      // low byte of the second half
  bytes[15] = 0x80;  // high byte of the second half
  bytes[16] = 0xFF;  // ignored
  // The two 8-byte halves are read low byte first and added: 1 from the first, 2 plus 0x80 in the
  // top byte from the second. The seventeenth byte plays no part.
  EXPECT_EQ(ext::ByteArrayExts::guidAsULong(bytes), 3u + (0x80ull << 56));
  std::vector<std::uint8_t> allOnes(16, 0xFF);
  // Both halves are 2^64 - 1, so their sum is 2^65 - 2, which leaves 2^64 - 2.
  EXPECT_EQ(ext::ByteArrayExts::guidAsULong(allOnes), 0xFFFFFFFFFFFFFFFEull) << "wraps modulo 2^64";
  // One byte short of the 16 that two halves need.
  EXPECT_THROW(ext::ByteArrayExts::guidAsULong(std::vector<std::uint8_t>(15)), std::invalid_argument);
}

}  // namespace
