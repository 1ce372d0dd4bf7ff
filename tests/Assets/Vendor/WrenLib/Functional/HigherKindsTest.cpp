/*
 * Checks the generic functor and monad operations for the Option and Id wrappers, and the lazy
 * extraction of an optional sequence. The wrapper is chosen by passing an instance such as
 * Monads::i, and the same sequence or map call then works for either one. Results are compared
 * after being copied into plain vectors where the returned list has its own type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/MonadExts.hpp"
#include "Assets/Vendor/WrenLib/Collection/MonadTransformers.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;
using namespace com::quillbeam::WrenLib::Functional::higher_kinds;

// Copies any list with begin and end into a vector, so that gtest can compare and print it.
template <class List>
std::vector<int> items(const List& l) {
  return std::vector<int>(l.begin(), l.end());
}

TEST(HigherKinds, SequenceOfOptions) {
  const auto all = MonadExts::sequence(std::vector{F::some(1), F::some(2), F::some(3)}, Monads::i<OptionW>);
  ASSERT_TRUE(all.isSome());
  EXPECT_EQ(items(all.get()), (std::vector<int>{1, 2, 3}));

  // One None makes the whole result None; the present 1 and 3 are dropped, not returned as a
  // partial list.
  const auto gap =
      MonadExts::sequence(std::vector{F::some(1), F::none<int>(), F::some(3)}, Monads::i<OptionW>);
  EXPECT_TRUE(gap.isNone());

  // With no elements there is no None to find, so the result is a present but empty list.
  const auto empty = MonadExts::sequence(std::vector<Option<int>>{}, Monads::i<OptionW>);
  ASSERT_TRUE(empty.isSome());
  EXPECT_EQ(empty.get().size(), 0u);
}

TEST(HigherKinds, SequenceOfIdsAndMapping) {
  const auto ids = MonadExts::sequence(std::vector{Id{1}, Id{2}}, Monads::i<IdW>);
  EXPECT_EQ(items(ids.a), (std::vector<int>{1, 2}));
  EXPECT_EQ(FunctorExts::map(F::some(2), Functors::i<OptionW>, [](int v) { return v * 5; }), F::some(10));
  EXPECT_EQ(FunctorExts::map(Id{2}, Functors::i<IdW>, [](int v) { return v + 1; }), Id{3});
  // The function returns an Id itself, and flatMap does not wrap it again: the result is Id of
  // string, not Id of Id.
  EXPECT_EQ(Monad<IdW>::flatMap(Id{2}, [](int v) { return Id{std::to_string(v)}; }), Id{std::string("2")});
  EXPECT_EQ(Monad<OptionW>::point(4), F::some(4));
  EXPECT_EQ((narrowK<OptionW, int>(F::some(1))), F::some(1));
}

TEST(HigherKinds, IdRecord) {
  EXPECT_EQ(toString(Id{5}), "Id(a: 5)");
  EXPECT_EQ(IdOps::a(5), Id{5});
  EXPECT_NE(Id{5}, Id{6});
  EXPECT_EQ(hashCode(Id{5}), 5);
  // Id converts implicitly to the value it holds.
  const int v = Id{7};
  EXPECT_EQ(v, 7);
}

TEST(MonadTransformers, ExtractIsLazyAndWrapsEachElement) {
  EXPECT_TRUE(MonadTransformers::extract(F::none<std::vector<int>>()).begin() ==
              MonadTransformers::extract(F::none<std::vector<int>>()).end());
  std::vector<Option<int>> out;
  for (const auto& o : MonadTransformers::extract(F::some(std::vector<int>{1, 2}))) out.push_back(o);
  EXPECT_EQ(out, (std::vector<Option<int>>{F::some(1), F::some(2)}));

  int pulled = 0;
  // The outer lambda makes a cursor for each walk, and the cursor yields 1, 2, 3 and then nullopt.
  // The counter lives outside both, so it records every pull from the source.
  const auto source = com::quillbeam::WrenLib::Collection::Seq<int>([&pulled] {
    return com::quillbeam::WrenLib::Collection::Seq<int>::Cursor([&pulled]() -> std::optional<int> {
      if (pulled == 3) return std::nullopt;
      return ++pulled;
    });
  });
  const auto lazy = MonadTransformers::extract(F::some(source));
  EXPECT_EQ(pulled, 0);  // nothing is walked before the result is
  auto it = lazy.begin();
  EXPECT_EQ(*it, F::some(1));
  // The bound is 2 and not 1, which lets the iterator read one element ahead while still ruling
  // out a walk of all three.
  EXPECT_LE(pulled, 2);
}

}  // namespace
