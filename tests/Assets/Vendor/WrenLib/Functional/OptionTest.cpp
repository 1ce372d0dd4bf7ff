/*
 * Specifies Option, a value that is either present or absent. The tests cover how absent values
 * are made and compared, how null inputs are treated, and how reading, transforming, combining and
 * iterating behave in both states. Counters captured by the callbacks prove that a function runs
 * only when its input exists. Conversions to Either and to base-class pointers follow, and
 * compile-time checks keep the type small and cheap to copy.
 */
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::IllegalStateException;

TEST(Option, EmptyFormsAreAllTheSame) {
  // The none_ marker carries no type; the target type on the left decides which Option it becomes.
  const Option<int> fromMarker = F::none_;
  EXPECT_EQ(fromMarker, Option<int>::None());
  EXPECT_EQ(F::none<int>(), Option<int>());
  EXPECT_EQ(F::some(3).none(), F::none<int>());
  EXPECT_EQ(hashCode(F::none<int>()), hashCode(Option<int>::None()));
  EXPECT_TRUE(fromMarker.isNone());
  EXPECT_FALSE(fromMarker);
}

// some() wraps whatever it gets, null included, while opt() turns null into None. The choice
// between them decides whether a null pointer counts as a value.
TEST(Option, SomeOfNullIsPresentButOptOfNullIsNot) {
  const std::shared_ptr<std::string> null;
  const auto some = F::some(null);
  ASSERT_TRUE(some.isSome());
  EXPECT_EQ(some.get(), nullptr);
  EXPECT_EQ(toString(some), "Some()");
  EXPECT_TRUE(F::opt(null).isNone());
  EXPECT_TRUE(F::opt(static_cast<int*>(nullptr)).isNone());
  const auto target = std::make_shared<std::string>("x");
  EXPECT_EQ(F::opt(target).get(), target);
  std::weak_ptr<std::string> weak = target;
  // An option made from a weak pointer holds the locked shared pointer, so it compares equal to
  // target; an empty weak pointer gives None.
  EXPECT_EQ(F::opt(weak).get(), target);
  weak.reset();
  EXPECT_TRUE(F::opt(weak).isNone());
}

// An object that says it is null, as a destroyed engine object does.
struct Destroyable {
  bool destroyed = false;
  // Being a friend defined inside the class, this function is found through its argument type
  // alone, which lets a type add its own idea of null without changing Option.
  friend bool wrenIsNull(const Destroyable& d) { return d.destroyed; }
};

TEST(Option, OptOfDestroyedObjectIsNone) {
  auto obj = std::make_shared<Destroyable>();
  EXPECT_TRUE(F::opt(obj).isSome());
  EXPECT_FALSE(F::isNull(obj));
  // The pointer itself stays non-null. opt and isNull look through it at the object, so the same
  // pointer gives Some before this line and None after it.
  obj->destroyed = true;
  EXPECT_TRUE(F::opt(obj).isNone());
  EXPECT_TRUE(F::isNull(obj));
  EXPECT_TRUE(F::isNull(*obj));
  EXPECT_TRUE(F::isNull(nullptr));
}

TEST(Option, GetOnNoneThrows) {
  try {
    (void)F::none<int>().get();
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "#get on None!");
  }
  try {
    (void)F::none<int>().getOrThrow("no car");
    FAIL();
  } catch (const IllegalStateException& e) {
    EXPECT_STREQ(e.what(), "no car");
  }
  EXPECT_EQ(F::some(4).getOrThrow("no car"), 4);
  // The enumerator of an empty option has no element, so Current throws as get does.
  auto enumerator = F::none<int>().GetEnumerator();
  EXPECT_FALSE(enumerator.MoveNext());
  EXPECT_THROW(enumerator.Current(), IllegalStateException);
}

TEST(Option, TextEqualityAndHashTable) {
  // text is the expected form of a only; b serves just for the comparison.
  struct Row {
    std::string text;
    Option<std::string> a, b;
    bool equal;
  };
  const std::vector<Row> rows = {
      {"Some(abc)", F::some(std::string("abc")), F::some(std::string("abc")), true},
      {"Some(abc)", F::some(std::string("abc")), F::some(std::string("abd")), false},
      {"Some(abc)", F::some(std::string("abc")), F::none_, false},
      {"None", F::none_, F::some(std::string("abc")), false},
      {"None", F::none_, F::none_, true},
      {"Some()", F::some(std::string()), F::none_, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(toString(r.a), r.text);
    EXPECT_EQ(r.a == r.b, r.equal);
    EXPECT_EQ(r.a != r.b, !r.equal);
    // Hashes are compared only for equal rows, since unequal values may collide.
    if (r.equal) {
      EXPECT_EQ(hashCode(r.a), hashCode(r.b));
    }
  }
  EXPECT_EQ(toString(F::some(1.5)), "Some(1.5)");
  EXPECT_EQ(toString(F::some(true)), "Some(True)");
  EXPECT_EQ(toString(F::some(F::some(2))), "Some(Some(2))");
  EXPECT_EQ(hashCode(F::some(7)), 7);
  EXPECT_EQ(hashCode(F::none<int>()), 0);
  // Default equality of floating point counts NaN equal to NaN.
  EXPECT_EQ(F::some(std::nan("")), F::some(std::nan("")));
}

TEST(Option, OperationsCallTheirFunctionsOnlyWhenPresent) {
  int calls = 0;
  // The generic parameter lets one counter serve every callback below. It returns its input
  // unchanged, so only the count reveals that it ran.
  auto count = [&](auto v) {
    ++calls;
    return v;
  };
  const Option<int> none = F::none_;
  const auto two = F::some(2);

  EXPECT_EQ(none.map(count), F::none<int>());
  EXPECT_EQ(none.filter([&](int) { return ++calls > 0; }), none);
  EXPECT_FALSE(none.exists([&](int) { return ++calls > 0; }));
  EXPECT_EQ(none.fold([&] { return -1; }, count), -1);
  // zip needs both sides, so the combining function must stay unused whichever side is missing.
  EXPECT_EQ(none.zip(two, [&](int a, int b) { return count(a + b); }), F::none<int>());
  EXPECT_EQ(two.zip(none, [&](int a, int b) { return count(a + b); }), F::none<int>());
  none.tap(count);
  EXPECT_EQ(calls, 0);

  EXPECT_EQ(two.map([](int v) { return std::to_string(v * 10); }), F::some(std::string("20")));
  EXPECT_EQ(two.fold(-1, [](int v) { return v + 1; }), 3);
  EXPECT_EQ(none.fold(-1, [](int v) { return v + 1; }), -1);
  EXPECT_EQ(two.filter(true), two);
  EXPECT_EQ(two.filter(false), none);
  EXPECT_EQ(none.filter(true), none);
  EXPECT_EQ(two.filter([](int v) { return v > 5; }), none);
  EXPECT_TRUE(two.exists(2));
  EXPECT_FALSE(two.exists(3));
  // The second argument replaces equality: 2 and 5 both leave remainder 2 when divided by 3, so
  // they match.
  EXPECT_TRUE(two.exists(5, [](int a, int b) { return a % 3 == b % 3; }));
  EXPECT_EQ(two.flatMap([](int v) { return v > 1 ? F::some(v * 2) : F::none<int>(); }), F::some(4));
  // The second function receives the original value and the inner result: 2 and 3 give 6. If the
  // inner option is None, as two checks further down, it has nothing to combine and the result is
  // None.
  EXPECT_EQ(two.flatMap([](int v) { return F::some(v + 1); }, [](int a, int b) { return a * b; }),
            F::some(6));
  EXPECT_EQ(two.flatMap([](int) { return F::none<int>(); }, [](int a, int b) { return a * b; }), none);
  EXPECT_EQ(two.zip(F::some(std::string("x"))), F::some(Tpl<int, std::string>{2, "x"}));
  EXPECT_EQ(toString(two.zip(F::some(3))), "Some((2,3))");

  int tapped = 0;
  EXPECT_EQ(two.tap([&](int v) { tapped = v; }), two);
  EXPECT_EQ(tapped, 2);
  std::string folded;
  two.voidFold([&] { folded = "empty"; }, [&](int v) { folded = std::to_string(v); });
  EXPECT_EQ(folded, "2");
  none.voidFold([&] { folded = "empty"; }, [&](int v) { folded = std::to_string(v); });
  EXPECT_EQ(folded, "empty");
}

TEST(Option, OrPicksTheFirstPresentOption) {
  const auto a = F::some(1), b = F::some(2);
  const Option<int> none = F::none_;
  EXPECT_EQ(a | b, a);
  EXPECT_EQ(none | b, b);
  EXPECT_EQ(none | none, none);
  int calls = 0;
  // orElse takes a function so that the fallback is built only when needed; here a is present and
  // the counter stays 0.
  EXPECT_EQ(a.orElse([&] {
    ++calls;
    return b;
  }),
            a);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(none.orElse([&] { return b; }), b);
}

TEST(Option, ReadingTheValue) {
  int out = 99;
  EXPECT_TRUE(F::some(5).valueOut(out));
  EXPECT_EQ(out, 5);
  // A failed read overwrites the variable with the default, so the 5 from the successful read
  // above becomes 0.
  EXPECT_FALSE(F::none<int>().valueOut(out));
  EXPECT_EQ(out, 0);
  EXPECT_EQ(F::none<int>().unsafeGetValue(), 0);
  EXPECT_EQ(F::none<int>().getOrElse(7), 7);
  EXPECT_EQ(F::none<int>().getOrElse([] { return 8; }), 8);
  // The throwing fallback would fail the test if a present value ever asked for it.
  EXPECT_EQ(F::some(1).getOrElse([]() -> int { throw std::runtime_error("not called"); }), 1);
  EXPECT_EQ(F::none<int*>().getOrNull(), nullptr);
  // flatten removes one layer: Some(Some(3)) becomes Some(3), and a None inside makes the whole
  // result None.
  EXPECT_EQ(flatten(F::some(F::some(3))), F::some(3));
  EXPECT_EQ(flatten(F::some(F::none<int>())), F::none<int>());
  EXPECT_EQ(OptionExts::getOrEmpty(F::none<std::vector<int>>()), std::vector<int>{});
  EXPECT_EQ(OptionExts::getOrEmpty(F::some(std::vector<int>{1, 2})), (std::vector<int>{1, 2}));
  // The inner option holds 2 again, so the combining function adds 2 + 2.
  EXPECT_EQ(OptionLinqExts::SelectMany(
                F::some(2), [](int v) { return F::some(v); }, [](int a, int b) { return a + b; }),
            F::some(4));
}

TEST(Option, IteratesOnceOrNever) {
  std::vector<int> seen;
  for (int v : F::some(4)) seen.push_back(v);
  for (int v : F::none<int>()) seen.push_back(v);
  EXPECT_EQ(seen, std::vector<int>{4});
  EXPECT_EQ(F::some(4).asEnum(), std::vector<int>{4});
  EXPECT_TRUE(F::none<int>().asEnum().empty());

  auto e = F::some(4).GetEnumerator();
  EXPECT_TRUE(e.MoveNext());
  EXPECT_TRUE(e.MoveNext());  // asking again does not consume the value
  EXPECT_EQ(e.Current(), 4);
  // Reading Current is what uses up the single element, so the enumerator now reports the end.
  EXPECT_FALSE(e.MoveNext());
}

TEST(Option, ToRightTakesTheFallbackOnlyWhenEmpty) {
  EXPECT_EQ(F::some(1).toRight(std::string("missing")), (Either<std::string, int>::Right(1)));
  EXPECT_EQ(F::none<int>().toRight(std::string("missing")), (Either<std::string, int>::Left("missing")));
  int calls = 0;
  const auto lazy = [&] {
    ++calls;
    return std::string("made");
  };
  // toRight also accepts a function for the left value, and a present option never calls it. Only
  // the empty option below does, which brings the count to 1.
  EXPECT_TRUE(F::some(1).toRight(lazy).isRight());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(F::none<int>().toRight(lazy).leftValue(), F::some(std::string("made")));
  EXPECT_EQ(calls, 1);
}

struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};

TEST(Option, SharedPointerOptionsConvertToTheirBase) {
  const auto d = std::make_shared<Derived>();
  // The conversion works between options of shared pointers, and the base option still points at
  // the same object.
  const Option<std::shared_ptr<Base>> b = F::some(d);
  EXPECT_EQ(b.get(), d);
  const Option<std::shared_ptr<Base>> none = F::none<std::shared_ptr<Derived>>();
  EXPECT_TRUE(none.isNone());
}

TEST(Option, IsCheapValue) {
  // This leaves room for the int and one flag of at most the same size.
  static_assert(sizeof(Option<int>) <= 2 * sizeof(int));
  static_assert(std::is_trivially_copyable_v<Option<int>>);
  // A vector moves its elements on growth only if moving cannot throw; otherwise it copies those
  // that can be copied.
  static_assert(std::is_nothrow_move_constructible_v<Option<std::string>>);
}

}  // namespace
