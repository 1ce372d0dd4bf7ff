/*
 * Checks Rope, NonEmpty, ReadOnlyLinkedList and Enumerable2 against plain std::vector results. The
 * Rope and NonEmpty tests use random input from fixed seeds, so a failing round comes back on the
 * next run. Laziness is observed from outside: callbacks count or record their calls, and the
 * tests compare those records before and after a walk. The toVector helper is what triggers such a
 * walk, so where it is called decides what the counters show.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Enumerable2.hpp"
#include "Assets/Vendor/WrenLib/Collection/NonEmpty.hpp"
#include "Assets/Vendor/WrenLib/Collection/ReadOnlyLinkedList.hpp"
#include "Assets/Vendor/WrenLib/Collection/Rope.hpp"

namespace {
namespace c = com::quillbeam::WrenLib::Collection;
using c::ImmutableArray;
using c::ImmutableList;
using c::NonEmpty;
using c::Rope;

// Uses a range-for rather than the iterator-pair constructor of std::vector, which would need
// begin and end to have the same type.
template <class R>
auto toVector(const R& r) {
  std::vector<std::ranges::range_value_t<const R>> out;
  for (const auto& x : r) out.push_back(x);
  return out;
}

TEST(RopeTest, RandomConcatenationsMatchStdVector) {
  std::mt19937 gen(99);
  for (int round = 0; round < 50; ++round) {
    Rope<int> rope = Rope<int>::a(std::vector<int>{});
    std::vector<int> ref;
    for (int k = 0; k < 12; ++k) {
      // Pieces have 0 to 3 elements, so joining with an empty rope on either side is covered too.
      std::vector<int> piece(gen() % 4);
      for (auto& x : piece) x = static_cast<int>(gen() % 100);
      const Rope<int> before = rope;
      // The elements are saved before the concatenation; comparing them with before afterwards
      // shows that the shared operand was left alone.
      const auto beforeArray = before.toArray();
      if (gen() % 2 == 0) {
        rope = rope + Rope<int>::a(piece);
        ref.insert(ref.end(), piece.begin(), piece.end());
      } else {
        rope = Rope<int>::a(piece) + rope;
        ref.insert(ref.begin(), piece.begin(), piece.end());
      }
      EXPECT_EQ(before.toArray(), beforeArray) << "operands do not change";
      ASSERT_EQ(rope.length(), static_cast<int>(ref.size()));
      ASSERT_EQ(rope.toArray(), ref);
      ASSERT_EQ(toVector(rope.builder().ToImmutable()), ref);
    }
  }
}

TEST(RopeTest, ChainsWithoutCopyingArrays) {
  const auto left = Rope<int>::a(std::vector<int>{1, 2});
  const auto right = Rope<int>::a(std::vector<int>{3}, std::vector<int>{4, 5});
  const auto joined = left + right;
  EXPECT_EQ(joined.length(), 5);
  EXPECT_EQ(joined.toArray(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(left.toArray(), (std::vector<int>{1, 2}));
  EXPECT_EQ(right.length(), 3);
  EXPECT_TRUE(joined.first == left.first);       // the same array object
  // The pieces of joined are {1, 2}, {3} and {4, 5}. The first one is joined.first, so {4, 5} sits
  // at rest[1], while in right it is at rest[0].
  EXPECT_TRUE(joined.rest[1] == right.rest[0]);  // shared, not copied
  const auto emptyFirst = Rope<int>::a(std::vector<int>{}, std::vector<int>{7});
  EXPECT_EQ(emptyFirst.toArray(), (std::vector<int>{7}));
  // The capacity is the total element count: 0 from the empty first array plus 1 from the second.
  EXPECT_EQ(emptyFirst.builder().Capacity(), 1u);
}

TEST(NonEmptyTest, RandomSizesMatchStdVector) {
  std::mt19937 gen(5);
  for (int round = 0; round < 200; ++round) {
    // Sizes run from 0 to 3, so the empty case, where no NonEmpty exists, turns up regularly.
    std::vector<int> v(gen() % 4);
    for (auto& x : v) x = static_cast<int>(gen() % 10);
    const auto list = ImmutableList<int>::CreateRange(v);
    const auto ne = c::toNonEmpty(list);
    ASSERT_EQ(ne.isSome(), !v.empty());
    ASSERT_EQ(c::toNonEmpty(ImmutableArray<int>::CreateRange(v)).isSome(), !v.empty());
    ASSERT_EQ(c::toNonEmpty(v).isSome(), !v.empty());
    if (ne.isSome()) {
      EXPECT_EQ(c::NonEmptyExts::head(ne.get()), v.front());
      int calls = 0;
      const auto doubled = c::NonEmptyExts::map(ne.get(), [&](int x) {
        ++calls;
        return x * 2;
      });
      EXPECT_EQ(calls, 0) << "lazy";
      std::vector<int> expected;
      for (int x : v) expected.push_back(x * 2);
      EXPECT_EQ(toVector(doubled.a()), expected);
      EXPECT_EQ(toVector(doubled.a()), expected);
      // Two walks have happened by now, so three elements give six calls. This check has to stay
      // above the conversions below, which read doubled again and would raise the count.
      EXPECT_EQ(calls, 2 * static_cast<int>(v.size())) << "each walk calls again";
      EXPECT_EQ(toVector(c::NonEmptyExts::ToImmutableArray(doubled).a()), expected);
      EXPECT_EQ(toVector(c::NonEmptyExts::ToImmutableList(doubled).a()), expected);
    }
  }
}

TEST(NonEmptyTest, EqualityIsTheCollectionsOwn) {
  const ImmutableList<int> list{1, 2};
  const ImmutableList<int> sameElements{1, 2};
  EXPECT_EQ(c::toNonEmpty(list).get(), c::toNonEmpty(list).get());
  // ImmutableList compares by identity and the wrapper follows it, so equal elements in another
  // list do not make equal wrappers. The std::vector below compares by value instead.
  EXPECT_FALSE(c::toNonEmpty(list).get() == c::toNonEmpty(sameElements).get());
  EXPECT_EQ(c::toNonEmpty(list).get().hashCode(), list.hashCode());
  EXPECT_EQ(toString(c::toNonEmpty(list).get()), "NonEmpty([1, 2])");
  EXPECT_EQ(c::toNonEmpty(std::vector<int>{3}).get().a(), (std::vector<int>{3}));
  // The vector is empty, yet with a lambda answering false the result is some: this call does not
  // look at the vector's size by itself.
  EXPECT_TRUE(NonEmpty<std::vector<int>>::unsafeApply({}, [](auto&) { return false; }).isSome());
}

TEST(ReadOnlyLinkedListTest, ShowsTheOwnersListAndRefusesStaleWalks) {
  auto owned = std::make_shared<c::LinkedList<int>>();
  // The view is made while the list is still empty; the later additions through owned must show up
  // in it without making a new view.
  const c::ReadOnlyLinkedList<int> view(owned);
  EXPECT_TRUE(view.Last().isNone());
  owned->AddLast(1);
  owned->AddLast(2);
  owned->AddFirst(0);
  EXPECT_EQ(view.Count(), 3);
  EXPECT_EQ(view.Last().get(), 2);
  EXPECT_EQ(toVector(view), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(view, c::ReadOnlyLinkedList<int>(owned));
  EXPECT_FALSE(view == c::ReadOnlyLinkedList<int>(std::make_shared<c::LinkedList<int>>()));
  // Removing the first node takes away 0, not the node being visited, and still the walk must fail
  // with std::logic_error when it goes on.
  EXPECT_THROW(
      {
        for (int x : view)
          if (x == 1) owned->RemoveFirst();
      },
      std::logic_error);
}

TEST(Enumerable2Test, FromImperativeIsLazyAndRecomputesPerWalk) {
  // Both sequences write here, so an empty record after the first walk also shows that a count of
  // 0 never calls the function.
  std::vector<std::uint32_t> calls;
  const auto none = c::Enumerable2::fromImperative(0, [&](std::uint32_t i) {
    calls.push_back(i);
    return i;
  });
  EXPECT_TRUE(toVector(none).empty());
  EXPECT_TRUE(calls.empty());
  const auto three = c::Enumerable2::fromImperative(3, [&](std::uint32_t i) {
    calls.push_back(i);
    return std::to_string(i);
  });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(toVector(three), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_EQ(toVector(three).size(), 3u);
  // Two walks of three elements: the indices start again at 0 and no result is kept from the first
  // walk.
  EXPECT_EQ(calls, (std::vector<std::uint32_t>{0, 1, 2, 0, 1, 2}));
}

}  // namespace
