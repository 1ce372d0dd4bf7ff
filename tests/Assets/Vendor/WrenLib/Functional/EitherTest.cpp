/*
 * Pins down how Either behaves as a value that holds exactly one of two sides. Small tables of
 * rows check text, equality, hashes and the messages of wrong-side errors. The other tests build
 * values through the different factories, read them through optional, out-parameter, defaulting
 * and throwing accessors, and count callback runs to show that the side not held is left alone.
 * The last test fixes size and copy limits at compile time.
 */
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using E = Either<int, int>;
using ES = Either<std::string, int>;

TEST(Either, TextEqualityAndHashTable) {
  struct Row {
    E value;
    std::string text;
    std::int32_t hash;
  };
  // The expected hashes follow ((left * 397) ^ right) * 397 ^ isLeft, with 0 standing in for the
  // side not held. Left(1) gives 157609 ^ 1 = 157608, while Right(1) gives 1 * 397 = 397, so the
  // same number hashes differently on each side.
  const std::vector<Row> rows = {
      {E::Left(1), "Left(1)", ((1 * 397) ^ 0) * 397 ^ 1},
      {E::Right(1), "Right(1)", 397},
      {E::Left(0), "Left(0)", 1},
      {E::Right(-3), "Right(-3)", (-3 * 397)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(toString(r.value), r.text);
    EXPECT_EQ(hashCode(r.value), r.hash);
  }
  EXPECT_EQ(E::Left(1), E::Left(1));
  EXPECT_NE(E::Left(1), E::Right(1));
  EXPECT_NE(E::Right(1), E::Right(2));
  EXPECT_EQ(toString(ES::Left("oops")), "Left(oops)");
}

TEST(Either, MadeByEveryFactoryAlike) {
  EXPECT_EQ((F::left<std::string, int>("x")), ES::Left("x"));
  EXPECT_EQ((F::right<std::string, int>(3)), ES::Right(3));
  EXPECT_EQ(EitherBuilderExts::left(std::string("x")).r<int>(), ES::Left("x"));
  EXPECT_EQ(EitherBuilderExts::right(3).l<std::string>(), ES::Right(3));
}

TEST(Either, ReadingTheSides) {
  const auto l = ES::Left("bad"), r = ES::Right(5);
  EXPECT_TRUE(l.isLeft());
  EXPECT_FALSE(l.isRight());
  EXPECT_EQ(l.leftValue(), F::some(std::string("bad")));
  EXPECT_EQ(l.rightValue(), F::none<int>());
  EXPECT_EQ(r.rightValue(), F::some(5));
  // The unsafe getters do not throw on the wrong side; they return the default value of the type,
  // here 0 and the empty string.
  EXPECT_EQ(l.unsafeGetRight(), 0);
  EXPECT_EQ(r.unsafeGetLeft(), "");
  std::string s = "old";
  int i = 9;
  EXPECT_TRUE(l.leftValueOut(s));
  EXPECT_EQ(s, "bad");
  // A failed out-read still writes: i goes from 9 to 0, so a caller cannot keep its old value by
  // ignoring the result.
  EXPECT_FALSE(l.rightValueOut(i));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(r.leftValueOut(s));
  EXPECT_EQ(s, "");
  EXPECT_EQ(l.getOrElse(7), 7);
  EXPECT_EQ(r.getOrElse(7), 5);
  EXPECT_EQ(r.rightOrThrow(), 5);
  EXPECT_EQ(l.leftOrThrow(), "bad");
  // A left holding a null pointer is still a present left value.
  const auto nullLeft = Either<std::shared_ptr<int>, int>::Left(nullptr);
  EXPECT_EQ(nullLeft.leftValue(), F::some(std::shared_ptr<int>()));
}

TEST(Either, WrongSideMessages) {
  struct Row {
    std::function<void()> call;
    std::string message;
  };
  const auto l = ES::Left("oops");
  const auto r = ES::Right(5);
  const std::vector<Row> rows = {
      {[&] { (void)l.rightOrThrow(); }, "Expected to have Right(int), but had Left(oops)."},
      {[&] { (void)r.leftOrThrow(); }, "Expected to have Left(string), but had Right(5)."},
      {[&] { (void)r.unsafeCastRight<double>(); }, "Can't __unsafeCastRight, because this is Right(5)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    try {
      row.call();
      ADD_FAILURE() << "no exception";
    } catch (const WrongEitherSideException& e) {
      EXPECT_EQ(std::string(e.what()), row.message);
    }
  }
  // Changing the right type works on a Left, because there is no right value to convert; on a
  // Right the same call throws, as the last row shows.
  EXPECT_EQ(l.unsafeCastRight<double>(), (Either<std::string, double>::Left("oops")));
}

TEST(Either, TransformsCallOnlyTheHeldSide) {
  int calls = 0;
  const auto l = ES::Left("bad"), r = ES::Right(5);
  auto never = [&](int v) {
    ++calls;
    return v;
  };
  EXPECT_EQ(l.mapRight(never), l);
  EXPECT_EQ(l.flatMapRight([&](int v) { return ES::Right(never(v)); }), l);
  EXPECT_EQ(calls, 0);
  // The right type may change while mapping: 5 * 2.5 gives a Right of double 12.5.
  EXPECT_EQ(r.mapRight([](int v) { return v * 2.5; }), (Either<std::string, double>::Right(12.5)));
  EXPECT_EQ(r.flatMapRight([](int v) { return v > 3 ? ES::Left("big") : ES::Right(v); }), ES::Left("big"));
  EXPECT_EQ(l.fold([](const std::string& s) { return s.size(); }, [](int v) { return std::size_t(v); }), 3u);
  EXPECT_EQ(r.map([](const std::string& s) { return s + "!"; }, [](int v) { return v + 1; }),
            (Either<std::string, int>::Right(6)));
  std::string seen;
  l.voidFold([&](const std::string& s) { seen = s; }, [&](int) { seen = "right"; });
  EXPECT_EQ(seen, "bad");
}

TEST(Either, IsCheapValue) {
  static_assert(std::is_trivially_copyable_v<Either<int, double>>);
  // Two ints already fill this limit, so both sides must share storage to leave room for the flag
  // that tells them apart.
  static_assert(sizeof(Either<int, int>) <= 2 * sizeof(int));
}

}  // namespace
