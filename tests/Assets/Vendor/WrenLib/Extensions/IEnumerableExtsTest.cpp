#include "Assets/Vendor/WrenLib/Extensions/IEnumerableExts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/Enumerable2.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {
namespace ie = com::quillbeam::WrenLib::Extensions::IEnumerableExts;
namespace any = com::quillbeam::WrenLib::Extensions::AnyExts;
namespace F = com::quillbeam::WrenLib::Functional::F;
using com::quillbeam::WrenLib::Collection::ImmutableList;
using com::quillbeam::WrenLib::Collection::Seq;
using com::quillbeam::WrenLib::Data::Rng;
using com::quillbeam::WrenLib::Extensions::Partitioned;
using com::quillbeam::WrenLib::Functional::Option;

template <class R>
auto toVector(const R& r) {
  std::vector<std::remove_cvref_t<std::ranges::range_value_t<const R>>> out;
  for (const auto& x : r) out.push_back(x);
  return out;
}
// A sequence that counts how many elements were pulled from it.
Seq<int> counted(int n, int& pulls) {
  return com::quillbeam::WrenLib::Collection::Enumerable2::fromImperative(static_cast<std::uint32_t>(n),
                                                                          [&pulls](std::uint32_t i) {
                                                                            ++pulls;
                                                                            return static_cast<int>(i);
                                                                          });
}

TEST(IEnumerableExtsTest, TextsOfSequences) {
  const std::vector<int> none;
  const std::vector<int> one23{1, 2, 3};
  const std::vector<std::vector<int>> nested{{1}};
  const std::vector<std::string> texts{"a", "b"};
  struct Case {
    std::string got, expected;
  };
  const std::vector<Case> cases = {
      {ie::mkString(none, ", ", "<", ">"), "<>"},
      {ie::mkString(none, ", "), ""},
      {ie::mkStringEnum(none), "[]"},
      {ie::mkStringEnumNewLines(none), "[\n  \n]"},
      {ie::mkStringEnum(one23), "[1, 2, 3]"},
      {ie::mkString(one23, "-"), "1-2-3"},
      {ie::mkString(one23, '|', "(", ")"), "(1|2|3)"},
      {ie::mkString(one23, [](std::string& sb) { sb += "+"; }), "1+2+3"},
      {ie::mkStringEnumNewLines(one23), "[\n  1,\n  2,\n  3\n]"},
      {ie::asDebugString(none), "List[\n]"},
      {ie::asDebugString(none, false), "List[]"},
      {ie::asDebugString(std::vector<int>{1, 2}, false), "List[1, 2]"},
      {ie::asDebugString(std::vector<int>{1, 2}), "List[\n  1,\n  2\n]"},
      {ie::asDebugString(nested), "List[\n  List[\n    1\n  ]\n]"},
      {ie::asDebugString(texts, false), "List[a, b]"},
      {ie::asDebugString(ImmutableList<bool>{true}, false), "ImmutableList[True]"},
      {ie::asDebugString(std::vector<std::shared_ptr<int>>{nullptr, std::make_shared<int>(4)}, false),
       "List[, 4]"},
      {ie::asDebugString(std::shared_ptr<std::vector<int>>()), "null"},
      {any::asDebugString(std::string("abc")), "'abc'"},
      {any::asDebugString(std::shared_ptr<int>()), "null"},
      {any::asDebugString(42), "42"},
      {any::asDebugString(2.5), "2.5"},
      {any::asDebugString(texts), "List[\n  a,\n  b\n]"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_NE(ie::asDebugString(one23, false, true).find("std::vector<int"), std::string::npos);
}

TEST(IEnumerableExtsTest, NullSeparatorIsRefusedBeforeTheWalk) {
  int pulls = 0;
  const auto xs = counted(3, pulls);
  EXPECT_THROW(ie::mkString(xs, '\0'), std::runtime_error);
  EXPECT_THROW(ie::mkString(xs, std::string_view("a\0b", 3)), std::runtime_error);
  EXPECT_EQ(pulls, 0);
}

TEST(IEnumerableExtsTest, BuildingCollections) {
  const std::vector<std::pair<std::string, int>> pairs{{"a", 1}, {"b", 2}};
  const auto dict = ie::toDict(pairs);
  EXPECT_EQ(dict.at("b"), 2);

  std::vector<int> valuesComputed;
  try {
    ie::toDict(
        std::vector<int>{1, 2, 11}, [](int x) { return x % 10; },
        [&](int x) {
          valuesComputed.push_back(x);
          return x * 100;
        });
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Can't add duplicate key '1', current value=100, new value=1100");
  }
  EXPECT_EQ(valuesComputed, (std::vector<int>{1, 2, 11})) << "the value getter ran for the repeated key";

  EXPECT_EQ(ie::toHashSet(std::vector<int>{1, 1, 2}).size(), 2u);

  int calls = 0;
  const auto p = ie::partition(std::vector<int>{1, 2, 3, 4}, [&](int x) {
    ++calls;
    return x % 2 == 0;
  });
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(toVector(p.trues), (std::vector<int>{2, 4}));
  EXPECT_EQ(toVector(p.falses), (std::vector<int>{1, 3}));
  EXPECT_EQ(p, ie::partition(std::vector<int>{1, 2, 3, 4}, [](int x) { return x % 2 == 0; }))
      << "element-wise, although the lists are different objects";
  const auto all = ie::partition(std::vector<int>{1}, [](int) { return true; });
  EXPECT_EQ(toString(all), "Partitioned[trues: ImmutableList[\n  1\n], falses: ImmutableList[\n]]");

  const auto [nones, somes] = ie::partitionCollect(std::vector<int>{1, 2, 3}, [](int x) {
    return x == 2 ? Option<std::string>() : F::some(std::to_string(x * 10));
  });
  EXPECT_EQ(toVector(nones), (std::vector<int>{2}));
  EXPECT_EQ(toVector(somes), (std::vector<std::string>{"10", "30"}));
}

TEST(IEnumerableExtsTest, AppendingAndSearching) {
  const std::vector<int> xs{1, 2};
  EXPECT_EQ(toVector(ie::Yield(5)), (std::vector<int>{5}));
  EXPECT_EQ(toVector(ie::Concat(xs, 3)), (std::vector<int>{1, 2, 3}));
  const Seq<int> seq = Seq<int>::from(xs);
  EXPECT_TRUE(ie::Concat(seq, Option<int>()) == seq) << "the very sequence";
  EXPECT_EQ(toVector(ie::Concat(seq, F::some(9))), (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(toVector(ie::Concat(xs, Option<int>())), xs);
  EXPECT_EQ(toVector(ie::Concat(std::vector<int>{4}, F::some(5))), (std::vector<int>{4, 5}));

  struct Base {
    virtual ~Base() = default;
    int id = 0;
  };
  struct Child : Base {};
  auto b = std::make_shared<Base>();
  auto c = std::make_shared<Child>();
  const auto joined = ie::Concat3<std::shared_ptr<Base>>(std::vector<std::shared_ptr<Base>>{b},
                                                         std::vector<std::shared_ptr<Child>>{c});
  EXPECT_EQ(toVector(joined), (std::vector<std::shared_ptr<Base>>{b, c}));

  int calls = 0;
  const auto found = ie::find(std::vector<int>{1, 4, 6}, [&](int x) {
    ++calls;
    return x % 2 == 0;
  });
  EXPECT_EQ(found, F::some(4));
  EXPECT_EQ(calls, 2) << "stops at the first hit";
  EXPECT_TRUE(ie::find(std::vector<int>{}, [](int) { return true; }).isNone());
  EXPECT_TRUE(ie::find(std::vector<std::shared_ptr<int>>{nullptr}, [](auto&) { return true; }).isSome())
      << "a null element is found as present";
  EXPECT_EQ(ie::collectFirst(xs, [](int x) { return x > 1 ? F::some(x * 2) : Option<int>(); }), F::some(4));
  EXPECT_TRUE(ie::collectFirst(xs, [](int) { return Option<int>(); }).isNone());
}

TEST(IEnumerableExtsTest, LazyTransformsRecomputePerWalk) {
  const std::vector<Option<int>> opts{F::some(1), Option<int>(), F::some(3)};
  EXPECT_EQ(toVector(ie::flatten(opts)), (std::vector<int>{1, 3}));

  std::vector<int> indexes;
  const auto lastOnly = ie::collect(std::vector<int>{5, 6, 7, 8, 9}, [&](int x, int i) {
    indexes.push_back(i);
    return i == 4 ? F::some(x) : Option<int>();
  });
  EXPECT_TRUE(indexes.empty()) << "nothing before the walk";
  EXPECT_EQ(toVector(lastOnly), (std::vector<int>{9}));
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(toVector(lastOnly), (std::vector<int>{9}));
  EXPECT_EQ(indexes.size(), 10u);
  EXPECT_EQ(toVector(ie::collect(std::vector<int>{1, 2}, [](int x) { return F::some(x + 1); })),
            (std::vector<int>{2, 3}));

  int pullsA = 0, pullsB = 0;
  const auto zipped =
      ie::zip(counted(3, pullsA), counted(5, pullsB), [](int a, int b) { return a * 10 + b; });
  EXPECT_EQ(toVector(zipped), (std::vector<int>{0, 11, 22}));
  EXPECT_EQ(pullsB, 3) << "the longer second sequence is asked for only three elements";
  pullsA = pullsB = 0;
  EXPECT_EQ(toVector(ie::zip(counted(5, pullsA), counted(3, pullsB))).size(), 3u);
  EXPECT_EQ(pullsA, 4) << "the first sequence's fourth element is taken and dropped";

  const auto ordered = ie::OrderBySafe(std::vector<std::string>{"bb", "a", "cc", "d"},
                                       [](const std::string& s) { return s.size(); });
  EXPECT_EQ(toVector(ordered), (std::vector<std::string>{"a", "d", "bb", "cc"})) << "stable";
}

TEST(IEnumerableExtsTest, TakeRandomlyAndAggregate) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  Rng rng(Rng::Seed(12345));
  const Rng start = rng;
  EXPECT_TRUE(ie::takeRandomly(five, 0, rng).IsEmpty());
  EXPECT_EQ(rng, start) << "unused for count 0";

  const auto two = ie::takeRandomly(five, 2, rng);
  EXPECT_EQ(two.Count(), 2);
  Rng expectedAfter = start;
  for (int i = 0; i < 5; ++i) {
    Rng next;
    (void)expectedAfter.nextInt(next);
    expectedAfter = next;
  }
  EXPECT_EQ(rng, expectedAfter) << "one key per element";
  Rng again = start;
  EXPECT_EQ(toVector(ie::takeRandomly(five, 2, again)), toVector(two)) << "same seed, same result";
  Rng all = start;
  auto every = toVector(ie::takeRandomly(five, 10, all));
  std::sort(every.begin(), every.end());
  EXPECT_EQ(every, five);

  std::vector<std::string> calls;
  const std::string folded = ie::Aggregate(std::vector<std::string>{"a", "b"}, std::string(">"),
                                           [&](const std::string& x, std::string acc, int i) {
                                             calls.push_back(x + std::to_string(i));
                                             return acc + x;
                                           });
  EXPECT_EQ(folded, ">ab");
  EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1"}));
  EXPECT_EQ(ie::Aggregate(std::vector<int>{}, 7, [](int, int, int) -> int { throw std::logic_error("no"); }),
            7);
}

TEST(IEnumerableExtsTest, CallbackFailurePropagatesAndReleasesTheWalk) {
  auto source = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
  const auto mapped = ie::collect(std::vector<int>{1, 2, 3}, [](int x) -> Option<int> {
    if (x == 2) throw std::runtime_error("boom");
    return F::some(x);
  });
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int x : mapped) seen.push_back(x);
      },
      std::runtime_error);
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

}  // namespace
