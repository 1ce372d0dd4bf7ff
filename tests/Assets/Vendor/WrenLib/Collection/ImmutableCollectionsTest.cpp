/*
 * Pins down how the immutable collections compare and change, and what the builders from the
 * known-size factory give back. Because == on the lists, arrays and sets compares identity,
 * contents are checked by copying them through toVector into a std::vector. The change tests call
 * methods on one source collection and then look at the source again. The builder tests feed
 * elements with add and call build, sometimes more than once on the same builder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ICollectionBuilder.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableHashSet.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableList.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"

namespace {
namespace c = com::quillbeam::WrenLib::Collection;
using c::ImmutableArray;
using c::ImmutableHashSet;
using c::ImmutableList;

template <class R>
auto toVector(const R& r) {
  return std::vector<std::ranges::range_value_t<const R>>(r.begin(), r.end());
}

TEST(ImmutableCollectionsTest, EqualityIsIdentity) {
  const ImmutableList<int> a{1, 2};
  const ImmutableList<int> b{1, 2};
  const auto copy = a;
  EXPECT_TRUE(a == copy);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a.hashCode(), copy.hashCode());
  EXPECT_TRUE(ImmutableList<int>() == ImmutableList<int>::Empty());  // one shared empty list
  EXPECT_TRUE(ImmutableArray<int>{} == ImmutableArray<int>(std::vector<int>{}));
  const ImmutableHashSet<int> s{1};
  // Same element but a separately made set, so == is false; SetEquals on the next line is the
  // comparison by content.
  EXPECT_FALSE(s == ImmutableHashSet<int>{1});
  EXPECT_TRUE(s.SetEquals(ImmutableHashSet<int>{1}));
  EXPECT_TRUE(s.Add(1) == s) << "adding a present element gives the very set";
}

TEST(ImmutableCollectionsTest, ChangesAnswerNewCollectionsAndLeaveTheOriginal) {
  const ImmutableList<std::string> l{"a", "b"};
  EXPECT_EQ(toVector(l.Add("c")), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(toVector(l.Insert(0, "x")), (std::vector<std::string>{"x", "a", "b"}));
  EXPECT_EQ(toVector(l.Remove("a")), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(l.Remove("zz") == l);
  EXPECT_EQ(toVector(l.SetItem(1, "y")), (std::vector<std::string>{"a", "y"}));
  EXPECT_EQ(toVector(l), (std::vector<std::string>{"a", "b"}));
  // The calls above left l at two elements, so 3 is past the end even for an append.
  EXPECT_THROW(l.Insert(3, "q"), std::out_of_range);
  EXPECT_THROW(l.RemoveAt(-1), std::out_of_range);

  std::vector<int> storage{4, 5};
  // Taken before the move, since storage may not be read for it afterwards; an equal pointer later
  // proves the buffer itself was taken over.
  const int* data = storage.data();
  const auto adopted = ImmutableArray<int>::adopt(std::move(storage));
  EXPECT_EQ(adopted.data(), data) << "no copy";

  const c::ImmutableSortedSet<std::string> sorted{"pear", "apple", "fig", "apple"};
  EXPECT_EQ(toVector(sorted), (std::vector<std::string>{"apple", "fig", "pear"}));
  EXPECT_EQ(toVector(sorted.Add("kiwi").Remove("fig")), (std::vector<std::string>{"apple", "kiwi", "pear"}));
  EXPECT_TRUE(sorted.Contains("fig"));
}

TEST(CollectionBuilderTest, FactoriesBuildWhatWasAdded) {
  using F = c::CollectionBuilderKnownSizeFactory<std::string>;
  auto arr = F::array()(3);
  arr->add("x");
  // Size 3 with one element added: the two open slots hold default strings. Building early does
  // not close the builder, so the next add fills slot 1.
  EXPECT_EQ(arr->build(), (std::vector<std::string>{"x", "", ""}));
  arr->add("y");
  arr->add("z");
  EXPECT_EQ(arr->build(), (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_THROW(arr->add("w"), std::out_of_range);
  EXPECT_THROW(F::array()(0)->add("w"), std::out_of_range);
  EXPECT_TRUE(F::array()(0)->build().empty());

  auto ia = F::immutableArray()(3);
  ia->add("x");
  ia->add("y");
  const auto built1 = ia->build();
  const auto built2 = ia->build();
  EXPECT_EQ(toVector(built1), toVector(built2));
  EXPECT_FALSE(built1 == built2) << "two collections";

  auto il = F::immutableList()(-1);  // the size is not used
  il->add("a");
  il->add("b");
  EXPECT_EQ(toVector(il->build()), (std::vector<std::string>{"a", "b"}));

  auto hs = F::immutableHashSet()(3);
  for (auto s : {"x", "x", "y"}) hs->add(s);
  EXPECT_EQ(hs->build().Count(), 2);

  // A negative size throws as soon as the factory is called, before anything is added, unlike
  // immutableList above, which takes -1.
  EXPECT_THROW(F::array()(-1), std::out_of_range);
  EXPECT_THROW(F::immutableArray()(-1), std::out_of_range);
}

}  // namespace
