/*
 * Pins how values turn into text, how types are named, and how the default comparison and hash
 * order and group values. The text table calls the converter while its rows are built, so the loop
 * only compares finished strings.
 */
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;

struct Plain {};
struct Shown {
  // Found by argument-dependent lookup, so text() uses it. Plain has no such function and falls
  // back to its type name.
  friend std::string toString(const Shown&) { return "shown"; }
};

TEST(ValueText, Table) {
  struct Row {
    std::string actual, expected;
  };
  // The 0.1f row matters because a float widened to double would print as 0.10000000149011612.
  // Digits are chosen for the float's own precision.
  const std::vector<Row> rows = {
      {text(true), "True"},
      {text(false), "False"},
      {text(-12), "-12"},
      {text(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
      {text(1.0), "1"},
      {text(0.1), "0.1"},
      {text(0.1f), "0.1"},
      {text(1.5f), "1.5"},
      {text(-2.25), "-2.25"},
      {text(std::nan("")), "NaN"},
      {text(std::numeric_limits<double>::infinity()), "Infinity"},
      {text(-std::numeric_limits<float>::infinity()), "-Infinity"},
      {text(std::string("abc")), "abc"},
      {text("lit"), "lit"},
      {text('c'), "c"},
      {text(std::vector<int>{1, 2, 3}), "[1, 2, 3]"},
      {text(std::vector<std::string>{}), "[]"},
      {text(std::vector<Option<int>>{F::some(1), F::none_}), "[Some(1), None]"},
      {text(std::pair<std::string, int>("k", 1)), "[k, 1]"},
      {text(std::make_shared<int>(5)), "5"},
      {text(std::shared_ptr<int>()), ""},
      {text(Shown{}), "shown"},
      {text(Plain{}), "Plain"},
      {text(std::make_exception_ptr(std::out_of_range("bad index"))), "out_of_range: bad index"},
  };
  for (const auto& r : rows) EXPECT_EQ(r.actual, r.expected);
}

TEST(TypeName, SimpleNames) {
  EXPECT_EQ(typeName<int>(), "int");
  EXPECT_EQ(typeName<std::string>(), "string");
  EXPECT_EQ(typeName<Option<int>>(), "Option<int>");
  EXPECT_EQ(typeName<Plain>(), "Plain");
  EXPECT_EQ(typeFullName<Option<int>>(), "com::quillbeam::WrenLib::Functional::Option<int>");
}

TEST(DefaultOrder, NumbersTextsAndNaN) {
  EXPECT_EQ(defaultCompare(1, 2), -1);
  // NaN sorts below numbers and equals itself, which keeps the order total. The built-in < would
  // make NaN unordered against everything.
  EXPECT_EQ(defaultCompare(std::nan(""), 0.0), -1);
  EXPECT_EQ(defaultCompare(std::nan(""), std::nan("")), 0);
  EXPECT_EQ(defaultCompare(std::string("B"), std::string("a")), -1);  // ordinal, not alphabetical
  EXPECT_EQ(defaultCompare(std::string("a"), std::string("ab")), -1);
  // The two zeros compare equal but differ in their sign bit, so hashing raw bits would split
  // equal keys.
  EXPECT_EQ(defaultHash(0.0), defaultHash(-0.0));
}

}  // namespace
