#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ArrayExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ICollectionExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/IDictionaryExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/IListExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ImmutableArrayExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ImmutableHashSetExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ImmutableListExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
namespace ext = com::quillbeam::WrenLib::Extensions;
namespace il = ext::IListExts;
namespace F = com::quillbeam::WrenLib::Functional::F;
using com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException;
using com::quillbeam::WrenLib::Collection::ImmutableArray;
using com::quillbeam::WrenLib::Collection::ImmutableHashSet;
using com::quillbeam::WrenLib::Collection::ImmutableList;
using com::quillbeam::WrenLib::Data::Range;
using com::quillbeam::WrenLib::Data::Rng;
using com::quillbeam::WrenLib::Functional::Option;

Rng seeded() {
  return Rng(Rng::Seed(987654321));
}

TEST(IListExtsTest, AccessAsOptionAndCheckedAccess) {
  const std::vector<std::string> xs{"a", "b", "c"};
  EXPECT_EQ(il::get(xs, 1), F::some(std::string("b")));
  EXPECT_TRUE(il::get(xs, -1).isNone());
  EXPECT_TRUE(il::get(xs, 3).isNone());
  EXPECT_EQ(il::a(xs, 2), "c");
  EXPECT_TRUE(il::headOption(std::vector<int>{}).isNone());
  EXPECT_EQ(il::headOption(ImmutableList<int>{7}), F::some(7));
  EXPECT_TRUE(il::headOption(std::vector<std::shared_ptr<int>>{nullptr}).isSome());
  try {
    (void)il::a(std::vector<int>{1, 2, 3}, 3);
    ADD_FAILURE() << "no error";
  } catch (const ArgumentOutOfRangeException& e) {
    EXPECT_STREQ(e.what(), "Index invalid for IList<int> (count=3): 3");
    EXPECT_EQ(e.paramName(), "index");
  }
  com::quillbeam::WrenLib::Collection::SList4<int> small;
  small.add(5);
  EXPECT_EQ(il::get(small, 0), F::some(5));
  EXPECT_TRUE(il::nonEmpty(small));
  EXPECT_TRUE(il::anyGCFree(xs, [](const std::string& s) { return s == "c"; }));
  EXPECT_EQ(il::indexWhere(xs, [](const std::string& s) { return s == "b"; }), F::some(1));
  EXPECT_TRUE(il::indexWhere(xs, [](const std::string&) { return false; }).isNone());
  EXPECT_EQ(il::mkString(xs, std::string_view("\0", 1), "<", ">"), std::string("<a\0b\0c>", 7))
      << "the list form does not check its separator";
}

TEST(IListExtsTest, RandomPicksWithAGenerator) {
  Rng rng = seeded();
  const Rng start = rng;
  EXPECT_TRUE(il::randomIndex(std::vector<int>{}, rng).isNone());
  EXPECT_TRUE(il::random(std::vector<int>{}, rng).isNone());
  EXPECT_EQ(rng, start) << "untouched for an empty list";

  EXPECT_EQ(il::randomIndex(std::vector<int>{42}, rng), F::some(0));
  Rng once;
  (void)start.nextULong(once);
  EXPECT_EQ(rng, once) << "advanced exactly once";

  Rng r = seeded();
  const std::vector<int> five{10, 11, 12, 13, 14};
  Rng expected = seeded();
  Rng next;
  const int idx = expected.nextIntInRange(Range(0, 4), next);
  EXPECT_EQ(il::random(five, r), F::some(10 + idx));
  EXPECT_EQ(r, next);

  const auto fromEngine = il::randomIndex(five);
  ASSERT_TRUE(fromEngine.isSome());
  EXPECT_TRUE(fromEngine.get() >= 0 && fromEngine.get() < 5);
  EXPECT_TRUE(il::random(std::vector<int>{}).isNone());
}

TEST(IListExtsTest, ShuffleFollowsTheDrawsOverTheWholeRange) {
  // Two elements: one draw from 0 .. 1, that index swapped with index 1.
  for (std::uint64_t seed = 1; seed < 20; ++seed) {
    Rng rng{Rng::Seed(seed)};
    Rng next;
    const int k = rng.nextIntInRange(Range(0, 1), next);
    std::vector<std::string> pair{"x", "y"};
    il::shuffle(pair, rng);
    EXPECT_EQ(pair, k == 0 ? (std::vector<std::string>{"y", "x"}) : (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(rng, next);
  }
  // A reference walk of the steps over a longer list.
  std::vector<int> list{0, 1, 2, 3, 4, 5, 6};
  std::vector<int> reference = list;
  Rng rng = seeded();
  Rng refRng = seeded();
  il::shuffle(list, rng);
  for (int n = 7; n > 1;) {
    Rng next;
    const int k = refRng.nextIntInRange(Range(0, 6), next);
    refRng = next;
    --n;
    std::swap(reference[static_cast<std::size_t>(k)], reference[static_cast<std::size_t>(n)]);
  }
  EXPECT_EQ(list, reference);
  EXPECT_EQ(rng, refRng);

  std::vector<int> one{1};
  Rng untouched = seeded();
  il::shuffle(one, untouched);
  EXPECT_EQ(untouched, seeded());
}

TEST(ICollectionExtsTest, ShuffleRepeatedlyYieldsEveryElementOncePerBlock) {
  const std::vector<char> abc{'a', 'b', 'c'};
  const Rng rng = seeded();
  const auto endless = ext::ICollectionExts::shuffleRepeatedly(abc, rng);
  std::vector<char> first, second;
  for (char ch : endless) {
    first.push_back(ch);
    if (first.size() == 12) break;
  }
  for (char ch : endless) {
    second.push_back(ch);
    if (second.size() == 12) break;
  }
  EXPECT_EQ(first, second) << "two walks give the same order";
  for (std::size_t block = 0; block < 12; block += 3) {
    std::vector<char> b(first.begin() + static_cast<std::ptrdiff_t>(block),
                        first.begin() + static_cast<std::ptrdiff_t>(block + 3));
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, abc) << "block " << block / 3;
  }
  const auto none = ext::ICollectionExts::shuffleRepeatedly(std::vector<int>{}, rng);
  EXPECT_TRUE(none.begin() == none.end()) << "an empty collection ends instead of hanging";
  EXPECT_TRUE(ext::ICollectionExts::indexValid(abc, 2));
  EXPECT_FALSE(ext::ICollectionExts::indexValid(abc, 3));
}

TEST(ArrayExtsTest, SliceCasesAndErrors) {
  const std::vector<int> five{0, 1, 2, 3, 4};
  EXPECT_EQ(ext::ArrayExts::slice(five, 1, 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(ext::ArrayExts::slice(five, 3), (std::vector<int>{3, 4}));
  EXPECT_TRUE(ext::ArrayExts::slice(five, 0, 0).empty());
  struct Case {
    std::vector<int> array;
    int start, count;
    std::string param, message;
  };
  const std::vector<Case> errors = {
      {five, -1, 1, "startIndex", "startIndex(-1) < 0"},
      {{}, 0, -1, "startIndex", "startIndex(0) >= array length (0)"},
      {five, 5, 0, "startIndex", "startIndex(5) >= array length (5)"},
      {five, 3, 3, "count", "count(3) is too big (arr size: 5, endIdxExclusive=6)"},
  };
  for (const auto& c : errors) {
    try {
      (void)ext::ArrayExts::slice(c.array, c.start, c.count);
      ADD_FAILURE() << c.message << ": no error";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.paramName(), c.param);
    }
  }
}

TEST(ArrayExtsTest, MapRemoveAtContains) {
  std::vector<std::string> arr{"a", "b", "c", "d"};
  ext::ArrayExts::removeAt(arr, 1, std::string("x"));
  EXPECT_EQ(arr, (std::vector<std::string>{"a", "c", "d", "x"}));
  ext::ArrayExts::removeAt(arr, 3, std::string("y"));
  EXPECT_EQ(arr, (std::vector<std::string>{"a", "c", "d", "y"}));
  EXPECT_THROW(ext::ArrayExts::removeAt(arr, 4, std::string("z")), ArgumentOutOfRangeException);
  EXPECT_EQ(arr.back(), "y");
  EXPECT_EQ(ext::ArrayExts::map(std::vector<int>{1, 2}, [](int x) { return x * 1.5; }),
            (std::vector<double>{1.5, 3}));
  EXPECT_TRUE(ext::ArrayExts::contains(std::vector<double>{1.0, NAN}, double(NAN))) << "default equality";
  EXPECT_FALSE(ext::ArrayExts::contains(arr, std::string("b")));
}

TEST(IDictionaryExtsTest, LookupsAndChaining) {
  namespace d = ext::IDictionaryExts;
  std::map<std::string, int> dict{{"a", 1}};
  EXPECT_EQ(d::get(dict, "a"), F::some(1));
  EXPECT_TRUE(d::get(dict, "b").isNone());
  EXPECT_EQ(d::getOrElse(dict, "b", 5), 5);
  int calls = 0;
  EXPECT_EQ(d::getOrUpdate(dict, "a", [&] { return ++calls; }), 1);
  EXPECT_EQ(d::getOrUpdate(dict, "b",
                           [&](const std::string& k) {
                             ++calls;
                             return static_cast<int>(k.size()) + 1;
                           }),
            2);
  EXPECT_EQ(calls, 1) << "only for the missing key";
  EXPECT_EQ(dict.at("b"), 2);
  try {
    (void)d::a(dict, "zz");
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot find zz in SortedDictionary[\n  [a, 1],\n  [b, 2]\n]");
  }
  std::unordered_map<std::string, int> u;
  EXPECT_EQ(&d::addOptAnd(u, "x", Option<int>()), &u);
  EXPECT_TRUE(d::isEmpty(u));
  d::addAnd(d::addAnd(u, "x", 1), std::pair<std::string, int>("y", 2));
  EXPECT_THROW(d::addAnd(u, "x", 3), std::invalid_argument);
  EXPECT_EQ(u.at("x"), 1);
  EXPECT_THROW(d::addAll(u, std::vector<std::pair<std::string, int>>{{"z", 1}, {"y", 9}, {"w", 0}}),
               std::invalid_argument);
  EXPECT_EQ(u.count("z"), 1u) << "pairs before the repeated key stay";
  EXPECT_EQ(u.count("w"), 0u);
}

TEST(ImmutableExtsTest, GetAddToggle) {
  const ImmutableArray<int> arr{4, 5};
  EXPECT_EQ(ext::ImmutableArrayExts::get(arr, 1), F::some(5));
  EXPECT_TRUE(ext::ImmutableArrayExts::get(arr, 2).isNone());
  EXPECT_TRUE(ext::ImmutableArrayExts::get(arr, -1).isNone());
  EXPECT_TRUE(ext::ImmutableArrayExts::nonEmpty(arr));
  EXPECT_EQ(ext::ImmutableArrayBuilderExts::indexWhere(arr, [](int x) { return x == 5; }), F::some(1));

  const ImmutableList<int> list{1};
  EXPECT_TRUE(ext::ImmutableListExts::Add(list, Option<int>()) == list);
  EXPECT_EQ(ext::ImmutableListExts::Add(list, F::some(2)).Count(), 2);

  const ImmutableHashSet<int> hs{1, 2};
  const auto off = ext::ImmutableHashSetExts::toggle(hs, 2);
  EXPECT_FALSE(off.Contains(2));
  EXPECT_TRUE(ext::ImmutableHashSetExts::toggle(off, 2).SetEquals(hs));
}

}  // namespace
