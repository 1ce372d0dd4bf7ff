/*
 * Checks RandomList, which gives up element order in exchange for moving a single element on
 * removal and insertion. A long random run compares it step by step with a vector that follows the
 * same rule, and short fixed lists then show the resulting orders. The remaining tests cover error
 * texts and the failure of a walk whose list was changed. Comparisons go through elements and are
 * order-sensitive, so a different choice of moved element would fail.
 */
#include "Assets/Vendor/WrenLib/Collection/RandomList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {
using com::quillbeam::WrenLib::Collection::RandomList;

template <class A>
std::vector<A> elements(const RandomList<A>& l) {
  return std::vector<A>(l.begin(), l.end());
}
RandomList<std::string> listOf(std::initializer_list<std::string> xs) {
  RandomList<std::string> l;
  for (const auto& x : xs) l.Add(x);
  return l;
}

// The reference does what RandomList promises with a plain vector: removal moves the last
// element into the hole, insertion below the count moves the displaced element to the end.
TEST(RandomListTest, RandomOperationsMatchSwapRemoveOnStdVector) {
  std::mt19937 gen(777);
  RandomList<int> l;
  std::vector<int> ref;
  for (int step = 0; step < 5000; ++step) {
    const int n = static_cast<int>(ref.size());
    const int value = static_cast<int>(gen() % 50);
    const int op = static_cast<int>(gen() % 6);
    switch (op) {
      case 0:
      case 1:
        l.Add(value);
        ref.push_back(value);
        break;
      case 2:
        if (n > 0) {
          // When at is the last index, the reference assigns the element to itself and then drops
          // it, so removing at the end moves nothing.
          const auto at = gen() % static_cast<unsigned>(n);
          l.RemoveAt(static_cast<int>(at));
          ref[at] = ref.back();
          ref.pop_back();
        }
        break;
      case 3: {
        // The modulus is n + 1 because the count itself is a valid position and means append; it
        // also keeps the modulus above zero for an empty list.
        const auto at = gen() % static_cast<unsigned>(n + 1);
        l.Insert(static_cast<int>(at), value);
        if (at == ref.size()) {
          ref.push_back(value);
        } else {
          // The displaced element goes to the end before its slot is overwritten; the other order
          // would lose it.
          ref.push_back(ref[at]);
          ref[at] = value;
        }
        break;
      }
      case 4: {
        const int target = value;
        l.RemoveWhere([&](int x) { return x == target; });
        std::size_t i = 0;
        while (i < ref.size()) {
          // After a removal i stays put, because the element moved in from the end has not been
          // tested yet. With {a, b, b, c} and target b: index 1 receives c, which is kept, then
          // index 2 holds b and is dropped, leaving {a, c}.
          if (ref[i] == target) {
            ref[i] = ref.back();
            ref.pop_back();
          } else {
            ++i;
          }
        }
        break;
      }
      case 5:
        if (n > 0) {
          const auto at = gen() % static_cast<unsigned>(n);
          l.Set(static_cast<int>(at), value);
          ref[at] = value;
        }
        break;
    }
    ASSERT_EQ(elements(l), ref) << "step " << step << " op " << op;
  }
}

TEST(RandomListTest, RemovalAndInsertionMoveOneElement) {
  auto l = listOf({"a", "b", "c", "d"});
  l.RemoveAt(1);
  EXPECT_EQ(elements(l), (std::vector<std::string>{"a", "d", "c"}));
  auto tail = listOf({"a", "b", "c", "d"});
  tail.RemoveAt(3);
  EXPECT_EQ(elements(tail), (std::vector<std::string>{"a", "b", "c"}));
  auto ins = listOf({"a", "b", "c"});
  ins.Insert(0, "x");
  EXPECT_EQ(elements(ins), (std::vector<std::string>{"x", "b", "c", "a"}));

  auto bs = listOf({"a", "b", "b", "c"});
  bs.RemoveWhere([](const std::string& s) { return s == "b"; });
  EXPECT_EQ(elements(bs), (std::vector<std::string>{"a", "c"}));
  bs.RemoveWhere([](const std::string&) { return true; });
  EXPECT_EQ(bs.Count(), 0);
  EXPECT_TRUE(listOf({"a"}).Remove("a"));
  EXPECT_FALSE(listOf({"a"}).Remove("z"));
}

TEST(RandomListTest, ErrorsAndTheirTexts) {
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] {
         listOf({"a", "b"}).RemoveAt(-1);
       },
       "Invalid index -1 for RandomList of size 2!"},
      {[] { RandomList<int>().RemoveAt(0); }, "Can't remove index 0 from empty RandomList!"},
  };
  for (const auto& [act, message] : cases) {
    // Only std::out_of_range is caught, so an exception of another type leaves the loop and fails
    // the test.
    try {
      act();
      ADD_FAILURE() << message << ": no error";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(e.what(), message);
    }
  }
  EXPECT_THROW(listOf({"a"}).RemoveAt(1), std::out_of_range);
  EXPECT_THROW((void)listOf({"a"})[1], std::out_of_range);
  EXPECT_THROW(listOf({"a"}).Insert(2, "x"), std::out_of_range);
}

TEST(RandomListTest, ChangeDuringAWalkFailsAtTheNextStep) {
  auto l = listOf({"a", "b", "c"});
  // The Add itself succeeds while the walk stands on the first element; the exception comes when
  // the loop moves on.
  EXPECT_THROW(
      {
        for (const auto& x : l)
          if (x == "a") l.Add("z");
      },
      std::logic_error);
  std::vector<std::string> seen;
  for (const auto& x : l) seen.push_back(x);  // a fresh walk after the change is fine
  // Three original elements plus the "z" added before the walk failed.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
