// Unit, tuples, function types, the factory's remaining members and the illegal-state exception.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IllegalStateException.hpp"
#include "Assets/Vendor/WrenLib/Functional/Tpl.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::IllegalStateException;

TEST(Unit, OneValue) {
  EXPECT_EQ(Unit::instance, F::unit);
  EXPECT_EQ(toString(Unit::instance), "()");
  // A freshly built Unit is hashed here, so the number must not depend on the shared instance.
  EXPECT_EQ(hashCode(Unit{}), 848053388);
  EXPECT_EQ(text(F::unit), "()");
}

TEST(IllegalStateException, Messages) {
  EXPECT_STREQ(IllegalStateException().what(), "How did I get here?");
  EXPECT_STREQ(IllegalStateException("x").what(), "x");
}

TEST(Tpl, TextEqualityHashAndOrder) {
  const auto a = F::t(1, 2), b = F::t(1, 2);
  EXPECT_EQ(toString(a), "(1,2)");
  // Booleans print with a capital letter, and strings without quotes.
  EXPECT_EQ(toString(F::t(1, std::string("b"), true)), "(1,b,True)");
  EXPECT_EQ(toString(F::t(1, 2, 3, 4)), "(1,2,3,4)");
  EXPECT_EQ(a, b);
  EXPECT_NE(a, F::t(1, 3));
  // The hash starts at 17 and, for each element, multiplies by 29 and adds the element's hash,
  // which for an int is its value. 17 * 29 * 29 is 14297, so (1,2) gives 14328.
  EXPECT_EQ(hashCode(a), 14297 + 29 * 1 + 2);
  // The same fold with three elements, written out: ((17 * 29 + 1) * 29 + 2) * 29 + 3.
  EXPECT_EQ(hashCode(F::t(1, 2, 3)), (17 * 29 + 1) * 29 * 29 + 2 * 29 + 3);

  struct Row {
    Tpl<int, int> l, r;
    int sign;
  };
  // The first element decides and the second counts only on a tie: (1,9) sorts before (2,0)
  // although 9 is greater than 0, and after (1,3).
  for (const auto& row : std::vector<Row>{{{1, 9}, {2, 0}, -1}, {{1, 9}, {1, 3}, 1}, {{1, 3}, {1, 3}, 0}}) {
    SCOPED_TRACE(toString(row.l) + " vs " + toString(row.r));
    EXPECT_EQ(row.l.compareTo(row.r), row.sign);
    // The operator must agree with compareTo on which pairs are less.
    EXPECT_EQ((row.l <=> row.r) < 0, row.sign < 0);
  }
  EXPECT_LT(F::t(1.0, std::string("a")), F::t(1.0, std::string("b")));

  auto [x, y] = F::t(std::string("k"), 4);
  EXPECT_EQ(x, "k");
  EXPECT_EQ(y, 4);

  std::unordered_set<Tpl<int, int>> set{a, b, F::t(2, 1)};
  // a and b are equal and hash alike, so three insertions leave two entries.
  EXPECT_EQ(set.size(), 2u);
}

TEST(Tpl, Helpers) {
  // Changes the second element only; its type may change too, here from int to string.
  EXPECT_EQ(TupleExts::map2(F::t(1, 2), [](int v) { return std::to_string(v); }), F::t(1, std::string("2")));
  int sum = 0;
  // Spreads the tuple over the function's parameters.
  TupleGeneratedExts::ua(F::t(3, 4), [&](int a, int b) { sum = a + b; });
  EXPECT_EQ(sum, 7);
}

TEST(Fn, AliasesOfStdFunction) {
  Fn<int> zero = [] { return 0; };
  // The last type argument is the result and those before it are the parameters. Act has no result
  // type, so its arguments are all parameters.
  Fn<int, std::string> one = [](int v) { return std::to_string(v); };
  Fn<int, int, int, int, int> four = [](int a, int b, int c, int d) { return a + b + c + d; };
  Act<int, int> act = [&](int, int) {};
  Act<> plain = [] {};
  static_assert(std::is_same_v<Fn<int, std::string>, std::function<std::string(int)>>);
  static_assert(std::is_same_v<Act<int>, std::function<void(int)>>);
  EXPECT_EQ(zero() + four(1, 2, 3, 4), 10);
  EXPECT_EQ(one(5), "5");
  act(1, 2);
  plain();
}

TEST(F, Factories) {
  // Repeated calls return the same object for one element type.
  EXPECT_EQ(&F::emptyArray<int>(), &F::emptyArray<int>());
  // The two pointers have unrelated types and can be compared only as untyped addresses.
  EXPECT_NE(static_cast<const void*>(&F::emptyArray<int>()),
            static_cast<const void*>(&F::emptyArray<char>()));
  EXPECT_TRUE(F::emptyArray<int>().empty());
  EXPECT_EQ(F::emptyDisposable(), F::emptyDisposable());
  F::emptyDisposable()->Dispose();

  EXPECT_EQ(F::list(1, 2, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(F::kv(std::string("a"), 1), (std::pair<std::string, int>("a", 1)));
  // Keys must be unique: a repeated key throws, as checked below, instead of overwriting the
  // earlier value.
  const auto d = F::dict(F::t(std::string("a"), 1), F::t(std::string("b"), 2));
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at("b"), 2);
  try {
    (void)F::dict(F::t(1, 1), F::t(1, 2));
    // Reached only if the duplicate key was accepted.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: 1");
  }
  // The type argument gives the call a result type, so it can stand where a value is expected
  // although it throws.
  EXPECT_THROW(F::throws<int>(std::out_of_range("x")), std::out_of_range);

  EXPECT_FALSE(F::invert(true));
  EXPECT_TRUE(F::and2(true, true));
  EXPECT_FALSE(F::and3(true, false, true));
  EXPECT_TRUE(F::and4(true, true, true, true));
  EXPECT_TRUE(F::or2(false, true));
  EXPECT_FLOAT_EQ(F::add2F(1.5f, 2.0f), 3.5f);
  EXPECT_TRUE(F::i(true));
  // Assigning the bare name works only while invert has a single signature; an overload would make
  // this ambiguous.
  Fn<bool, bool> asFn = F::invert;
  EXPECT_TRUE(asFn(false));
}

}  // namespace
