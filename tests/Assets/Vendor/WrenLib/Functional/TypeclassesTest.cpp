/*
 * Exercises the small instance objects that supply comparison, arithmetic and text for plain
 * types, along with the operator enum that selects a comparison at run time. Most instances are
 * fetched through accessor functions and then called with plain values. The cases concentrate on
 * the edges: NaN, wrap-around, byte order of strings, and an operator outside the enum.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Comparable.hpp"
#include "Assets/Vendor/WrenLib/Functional/CompareResult.hpp"
#include "Assets/Vendor/WrenLib/Functional/Numeric.hpp"
#include "Assets/Vendor/WrenLib/Functional/OperatorUtils.hpp"
#include "Assets/Vendor/WrenLib/Functional/Str.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using enum CompareResult;

TEST(CompareResult, Conversions) {
  // Only the sign counts: -7 becomes LT and 12 becomes GT, and converting back gives just -1 or 1.
  EXPECT_EQ(CompareResultExts::asCmpRes(-7), LT);
  EXPECT_EQ(CompareResultExts::asCmpRes(0), EQ);
  EXPECT_EQ(CompareResultExts::asCmpRes(12), GT);
  EXPECT_EQ(CompareResultExts::asInt(GT), 1);
  EXPECT_EQ(CompareResultExts::asInt(LT), -1);
}

TEST(Comparable, StandardInstances) {
  const double nan = std::nan("");
  const float nanf = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    const char* name;
    CompareResult actual, expected;
  };
  // NaN equals itself and sorts below every other number, even negative infinity, which gives
  // floats a total order that sorting can rely on. Strings compare by character code, so "B" (66)
  // comes before "a" (97), and a prefix comes before the longer string.
  const std::vector<Row> rows = {
      {"int", ComparableOps::integer()->compare(-3, 2), LT},
      {"uint", ComparableOps::uint_()->compare(4000000000u, 1u), GT},
      {"long", ComparableOps::long_()->compare(5, 5), EQ},
      {"short", ComparableOps::short_()->compare(-1, -2), GT},
      {"ushort", ComparableOps::ushort_()->compare(1, 65535), LT},
      {"ulong", ComparableOps::ulong_()->compare(~0ull, 0), GT},
      {"float nan nan", ComparableOps::float_()->compare(nanf, nanf), EQ},
      {"float nan 0", ComparableOps::float_()->compare(nanf, 0.0f), LT},
      {"float -inf nan", ComparableOps::float_()->compare(-std::numeric_limits<float>::infinity(), nanf), GT},
      {"double nan nan", ComparableOps::double_()->compare(nan, nan), EQ},
      {"double nan 0", ComparableOps::double_()->compare(nan, 0.0), LT},
      {"bool", ComparableOps::bool_()->compare(false, true), LT},
      {"a < b", ComparableOps::string_()->compare("a", "b"), LT},
      {"a < ab", ComparableOps::string_()->compare("a", "ab"), LT},
      {"B < a", ComparableOps::string_()->compare("B", "a"), LT},
      {"empty < a", ComparableOps::string_()->compare("", "a"), LT},
  };
  for (const auto& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
  EXPECT_EQ(ComparableOps::integer()->Compare(9, 2), 1);
  // Comparing the raw pointers shows that both calls hand out one shared instance.
  EXPECT_EQ(ComparableOps::integer().get(), ComparableOps::integer().get());  // made once
}

TEST(Comparable, LambdaAndComap) {
  // The function returns (3 - 1) * 10 = 20 here; just its sign is kept.
  const auto byInt = ComparableOps::lambda<int>([](int a, int b) { return (a - b) * 10; });
  EXPECT_EQ(byInt->compare(3, 1), GT);
  EXPECT_EQ(byInt->Compare(3, 1), 1);  // normalised to -1, 0 or 1
  // comap compares strings by first turning each into an int, its length. So "zz" is less than
  // "aaa" (2 against 3) despite the alphabet, and "ab" equals "cd".
  const auto byLength = ComparableOps::comap<std::string>(ComparableOps::integer(),
                                                          [](const std::string& s) { return int(s.size()); });
  EXPECT_EQ(byLength->compare("zz", "aaa"), LT);
  EXPECT_EQ(byLength->compare("ab", "cd"), EQ);
}

TEST(Numeric, Instances) {
  const auto& us = *NumericOps::ushort_();
  // Sixteen-bit results wrap modulo 65536: 65535 + 1 gives 0 and 0 - 1 gives 65535. In the same
  // way fromInt(65537) below leaves 1.
  EXPECT_EQ(us.add(65535, 1), 0);
  EXPECT_EQ(us.subtract(0, 1), 65535);
  // For ushort, Compare returns the plain difference, 10 - 3 = 7, while the int instance below
  // returns -1 for 2 against 5. Callers should rely on the sign alone.
  EXPECT_EQ(us.Compare(10, 3), 7);
  EXPECT_EQ(us.compare(10, 3), GT);
  EXPECT_EQ(us.fromInt(65537), 1);
  EXPECT_EQ(NumericOps::uInteger()->fromInt(-1), 4294967295u);
  // The instance must wrap explicitly, since overflow of a signed int is undefined in C++.
  EXPECT_EQ(NumericOps::integer()->add(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::min());
  EXPECT_EQ(NumericOps::integer()->subtract(2, 5), -3);
  EXPECT_EQ(NumericOps::integer()->Compare(2, 5), -1);
  EXPECT_FLOAT_EQ(NumericOps::flt()->add(0.5f, 0.25f), 0.75f);
  EXPECT_EQ(NumericOps::flt()->compare(std::nanf(""), 1.0f), LT);
  EXPECT_EQ(NumericOps::dbl()->fromInt(-7), -7.0);
  EXPECT_EQ(NumericOps::dbl()->Compare(2.0, 1.0), 1);
}

struct Named : IStr {
  std::string asString() const override { return "named"; }
};

TEST(Str, Instances) {
  // Booleans are lower case here, unlike the capitalised True in the text of options and records.
  EXPECT_EQ(StrOps::s(true), "true");
  EXPECT_EQ(StrOps::s(false), "false");
  EXPECT_EQ(StrOps::s(-5), "-5");
  EXPECT_EQ(StrOps::s(Named{}), "named");
  const LambdaStr<int> hex([](int v) { return "#" + std::to_string(v); });
  // An instance passed as a second argument takes the place of the default text for the type.
  EXPECT_EQ(StrOps::s(12, hex), "#12");
}

TEST(OperatorUtils, Compare) {
  struct Row {
    Operator op;
    int a, b;
    bool expected;
  };
  // Each operator appears once with a true and once with a false outcome, and the pairs of equal
  // numbers separate the strict operators from the inclusive ones.
  const std::vector<Row> rows = {
      {Operator::Less, 2, 3, true},           {Operator::Less, 3, 3, false},
      {Operator::LessOrEqual, 3, 3, true},    {Operator::LessOrEqual, 4, 3, false},
      {Operator::Equals, 3, 3, true},         {Operator::Equals, 2, 3, false},
      {Operator::GreaterOrEqual, 3, 3, true}, {Operator::GreaterOrEqual, 2, 3, false},
      {Operator::Greater, 3, 3, false},       {Operator::Greater, 4, 3, true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(OperatorUtils::compare(r.op, r.a, r.b), r.expected)
        << toString(r.op) << " " << r.a << " " << r.b;
  }
  EXPECT_TRUE(OperatorUtils::compare(Operator::Less, std::string("B"), std::string("a")));
  try {
    (void)OperatorUtils::compare(static_cast<Operator>(9), 1, 2);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'op'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("9"), std::string::npos);
  }
}

}  // namespace
