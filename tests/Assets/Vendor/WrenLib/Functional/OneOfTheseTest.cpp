/*
 * Tests two tagged values: OneOf, which holds one of three cases, and These, which holds a first
 * value, a second value or both. Each is checked through its state flags, its optional accessors
 * and its text, and OneOf also through fold and hashing. The tests on These set its public fields
 * directly to reach the That state and an invalid one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/OneOf.hpp"
#include "Assets/Vendor/WrenLib/Functional/These.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using O = OneOf<std::string, int, double>;

TEST(OneOf, CaseFoldAndText) {
  const O b(3);
  EXPECT_TRUE(b.isB());
  EXPECT_FALSE(b.isA() || b.isC());
  EXPECT_EQ(b.whichOne(), OneOfChoice::B);
  int calls = 0;
  // The comma expressions count a call and return 0, so a branch run by mistake would show both in
  // calls and in the result.
  const auto r = b.fold([&](const std::string&) { return ++calls, 0; }, [](int v) { return v * 2; },
                        [&](double) { return ++calls, 0; });
  EXPECT_EQ(r, 6);
  EXPECT_EQ(calls, 0);

  struct Row {
    O value;
    std::string text;
  };
  const std::vector<Row> rows = {
      {O(std::string("scene")), "OneOf[string](scene)"},
      {O(3), "OneOf[int](3)"},
      {O(0.5), "OneOf[double](0.5)"},
  };
  for (const auto& row : rows) EXPECT_EQ(toString(row.value), row.text);
  EXPECT_EQ(b.unsafeGetA(), "");
  EXPECT_EQ(b.bValue(), F::some(3));
  EXPECT_EQ(b.aValue(), F::none<std::string>());
}

TEST(OneOf, EqualityByCaseAndValue) {
  using Same = OneOf<int, int, int>;
  EXPECT_EQ(Same::ofA(3), Same::ofA(3));
  EXPECT_NE(Same::ofA(3), Same::ofB(3));
  // Equal hashes for unequal values are allowed; only equal values must share a hash.
  EXPECT_EQ(hashCode(Same::ofA(3)), hashCode(Same::ofB(3)));  // the case is not hashed
  EXPECT_NE(Same::ofC(3), Same::ofC(4));
  EXPECT_EQ(toString(Same::ofC(1)), "OneOf[int](1)");
}

TEST(These, StatesOptionsAndText) {
  const auto one = F::thiz<int, std::string>(1);
  EXPECT_TRUE(one.isThis());
  EXPECT_EQ(one.thisValue(), F::some(1));
  EXPECT_EQ(one.thatValue(), F::none<std::string>());
  EXPECT_EQ(toString(one), "This(1)");

  const auto both = F::these(1, 2);
  EXPECT_TRUE(both.isBoth());
  EXPECT_EQ(both.thisValue(), F::some(1));
  EXPECT_EQ(both.thatValue(), F::some(2));
  EXPECT_EQ(toString(both), "Both(1, 2)");

  These<int, int> that;
  // The state has to be set along with b, because the accessors go by the state and not by which
  // field was filled.
  that.b = 7;
  that.state = TheseState::B;
  EXPECT_TRUE(that.isThat());
  EXPECT_EQ(toString(that), "That(7)");
  EXPECT_EQ(that.thisValue(), F::none<int>());

  EXPECT_EQ((TheseBuilderExts::thiz(5).t<double>()), (These<int, double>(5)));
  EXPECT_NE(both, (These<int, int>(1)));
}

TEST(These, AsTuple) {
  EXPECT_EQ(asTuple(F::these(1, 2)), F::t(1, F::some(2)));
  EXPECT_EQ(asTuple(These<int, int>(1)), F::t(1, F::none<int>()));
  These<int, int> that;
  that.b = 7;
  that.state = TheseState::B;
  EXPECT_EQ(asTuple(that), F::t(7, F::none<int>()));
  These<int, int> broken(1, 2);
  // The value 9 lies outside the valid states. asTuple refuses it with an exception, while
  // toString falls back to the Both form, which is why the message reads Both(1, 2).
  broken.state = static_cast<TheseState>(9);
  try {
    (void)asTuple(broken);
    FAIL();
  } catch (const com::quillbeam::WrenLib::IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "Unknown case of Both(1, 2)");
  }
}

}  // namespace
