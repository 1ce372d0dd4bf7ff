/*
 * Tests a double-ended queue that keeps its elements in a ring buffer whose capacity is zero or a
 * power of two. Because the elements may wrap around the end of the buffer, their order is read
 * back in three ways (indexer, iterators, CopyTo), each of which has to handle the wrap. One test
 * runs random operations beside std::deque as the reference; the others pin down growth,
 * re-packing, release of removed elements and the exact errors. The small helpers build queues and
 * read them out for these comparisons.
 */
#include "Assets/Vendor/WrenLib/Collection/Deque.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

namespace {
using com::quillbeam::WrenLib::Collection::Deque;
using com::quillbeam::WrenLib::Collection::Utility;

template <class T>
std::vector<T> viaIndexer(const Deque<T>& d) {
  std::vector<T> out;
  for (int i = 0; i < d.Count(); ++i) out.push_back(d[i]);
  return out;
}
template <class T>
std::vector<T> viaIterator(const Deque<T>& d) {
  return std::vector<T>(d.begin(), d.end());
}
template <class T>
std::vector<T> viaCopyTo(const Deque<T>& d) {
  // CopyTo does not grow its target, so the vector needs its full size beforehand.
  std::vector<T> out(static_cast<std::size_t>(d.Count()));
  d.CopyTo(out, 0);
  return out;
}
std::vector<int> iota(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}
// Elements are added one by one at the back, so the queue keeps its default capacity of 16 until a
// 17th arrives.
Deque<int> dequeOf(const std::vector<int>& v) {
  Deque<int> d;
  for (int x : v) d.AddBack(x);
  return d;
}

// Random operations on both ends and in the middle, checked against std::deque after every step,
// through all three ways of reading the elements.
TEST(DequeTest, RandomOperationsMatchStdDeque) {
  // The fixed seed makes a failure repeatable. The raw generator output is reduced with % because
  // std::mt19937 gives the same numbers on every platform, which the standard distributions do not
  // promise.
  std::mt19937 gen(20261226);
  for (int round = 0; round < 20; ++round) {
    Deque<int> d(round % 3);  // small capacities so growth and wrapping happen early
    std::deque<int> ref;
    for (int step = 0; step < 400; ++step) {
      const int op = static_cast<int>(gen() % 10);
      const int value = static_cast<int>(gen() % 1000);
      // Taken before the operation, so the index ranges below describe the queue as the operation
      // finds it. The n > 0 guards avoid both the errors for an empty queue and a remainder by
      // zero.
      const int n = static_cast<int>(ref.size());
      switch (op) {
        case 0:
          d.AddBack(value);
          ref.push_back(value);
          break;
        case 1:
          d.AddFront(value);
          ref.push_front(value);
          break;
        case 2:
          if (n > 0) {
            EXPECT_EQ(d.RemoveFront(), ref.front());
            ref.pop_front();
          }
          break;
        case 3:
          if (n > 0) {
            EXPECT_EQ(d.RemoveBack(), ref.back());
            ref.pop_back();
          }
          break;
        case 4: {
          // n + 1 choices let the index equal n, which inserts at the end.
          const int at = static_cast<int>(gen() % static_cast<unsigned>(n + 1));
          d.Insert(at, value);
          ref.insert(ref.begin() + at, value);
          break;
        }
        case 5:
          if (n > 0) {
            const int at = static_cast<int>(gen() % static_cast<unsigned>(n));
            d.RemoveAt(at);
            ref.erase(ref.begin() + at);
          }
          break;
        case 6:
          if (n > 0) {
            const int at = static_cast<int>(gen() % static_cast<unsigned>(n));
            // The count may be 0 and never reaches past the end: with n = 5 and at = 3 it is 0, 1
            // or 2.
            const int count = static_cast<int>(gen() % static_cast<unsigned>(n - at + 1));
            d.RemoveRange(at, count);
            ref.erase(ref.begin() + at, ref.begin() + at + count);
          }
          break;
        case 7: {
          const int at = static_cast<int>(gen() % static_cast<unsigned>(n + 1));
          // Between 0 and 4 copies of the value, so inserting an empty range is covered as well.
          std::vector<int> items(gen() % 5, value);
          d.InsertRange(at, items);
          ref.insert(ref.begin() + at, items.begin(), items.end());
          break;
        }
        case 8:
          if (n > 0) {
            const int at = static_cast<int>(gen() % static_cast<unsigned>(n));
            // Writes through the returned reference, which must point at the real slot even when
            // the elements wrap.
            d.GetRef(at) = value;
            ref[static_cast<std::size_t>(at)] = value;
          }
          break;
        case 9:
          // The capacity changes in about one of eight such steps. It is at least n, since a value
          // below the count is refused, and it may shrink the buffer, down to 0 when the queue is
          // empty.
          if (gen() % 8 == 0) {
            d.setCapacity(n + static_cast<int>(gen() % 4));
          }
          break;
      }
      const std::vector<int> expected(ref.begin(), ref.end());
      // ASSERT stops at the first difference; after that the queue and its reference would have
      // drifted apart and later messages would say little.
      ASSERT_EQ(viaIndexer(d), expected) << "round " << round << " step " << step << " op " << op;
      ASSERT_EQ(viaIterator(d), expected) << "round " << round << " step " << step;
      ASSERT_EQ(viaCopyTo(d), expected) << "round " << round << " step " << step;
      ASSERT_GE(d.Capacity(), d.Count());
      // A power of two has a single bit set, so 8 & 7 is 0 while 6 & 5 is 4. Capacity 0 passes
      // too, as it must for queues created with 0.
      ASSERT_EQ(d.Capacity() & (d.Capacity() - 1), 0) << "capacity must be a power of two";
    }
  }
}

TEST(DequeTest, CapacityGrowsByPowersOfTwoAndKeepsOrder) {
  Deque<int> d;
  EXPECT_EQ(d.Capacity(), 16);
  // The 17th element finds all 16 slots taken and doubles the buffer.
  for (int i = 0; i < 17; ++i) d.AddBack(i);
  EXPECT_EQ(d.Capacity(), 32);
  EXPECT_EQ(viaIterator(d), iota(17));

  Deque<int> zero(0);
  EXPECT_EQ(zero.Capacity(), 0);
  std::vector<int> caps;
  // Doubling alone would never leave 0, so the first add has to make room for one. The third add
  // finds 2 slots full and grows to 4, the fourth still fits, and the fifth grows to 8.
  for (int i = 0; i < 5; ++i) {
    zero.AddBack(i);
    caps.push_back(zero.Capacity());
  }
  EXPECT_EQ(caps, (std::vector<int>{1, 2, 4, 4, 8}));
}

TEST(DequeTest, AddFrontOnEmptyUsesLastSlotAndWrapsInAllReads) {
  Deque<int> d;
  d.AddFront(7);
  EXPECT_EQ(d[0], 7);
  // Alternating ends makes the elements straddle the end of the buffer.
  Deque<int> w(8);
  std::deque<int> ref;
  // The order becomes 6, 4, 2, 0, 1, 3, 5, 7. Eight elements fill the capacity of 8 exactly, so no
  // growth re-packs them and the reads below see the wrapped layout.
  for (int i = 0; i < 8; ++i) {
    if (i % 2 == 0) {
      w.AddFront(i);
      ref.push_front(i);
    } else {
      w.AddBack(i);
      ref.push_back(i);
    }
  }
  const std::vector<int> expected(ref.begin(), ref.end());
  EXPECT_EQ(viaIndexer(w), expected);
  EXPECT_EQ(viaIterator(w), expected);
  EXPECT_EQ(viaCopyTo(w), expected);
  EXPECT_EQ(w.Capacity(), 8);
}

TEST(DequeTest, SettingCapacityRepacksOrDoesNothing) {
  Deque<int> d;
  d.AddFront(2);
  d.AddFront(1);
  d.AddFront(0);  // occupies the last three slots
  // Equal to the present capacity, so nothing moves.
  d.setCapacity(16);
  EXPECT_EQ(d.Capacity(), 16);
  d.setCapacity(10);  // re-packs from slot 0, rounded up to 16
  EXPECT_EQ(d.Capacity(), 16);
  EXPECT_EQ(viaIterator(d), (std::vector<int>{0, 1, 2}));
  // 3 equals the count and is therefore allowed; it is rounded up to 4, the smallest power of two
  // that fits.
  d.setCapacity(3);
  EXPECT_EQ(d.Capacity(), 4);
  EXPECT_EQ(viaCopyTo(d), (std::vector<int>{0, 1, 2}));
}

TEST(DequeTest, MiddleInsertAndRemoveKeepOrder) {
  Deque<int> d = dequeOf({0, 1, 2, 4, 5, 6, 7});
  d.Insert(3, 3);
  EXPECT_EQ(viaIterator(d), iota(8));

  Deque<int> r = dequeOf(iota(10));
  r.RemoveAt(2);
  EXPECT_EQ(viaIterator(r), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  // The first removal moved the later elements down by one, so index 6 now holds 7.
  r.RemoveAt(6);
  EXPECT_EQ(viaIterator(r), (std::vector<int>{0, 1, 3, 4, 5, 6, 8, 9}));
}

TEST(DequeTest, RemovedSlotsReleaseTheirElements) {
  auto tracked = std::make_shared<int>(1);
  Deque<std::shared_ptr<int>> d;
  for (int i = 0; i < 6; ++i) d.AddBack(tracked);
  d.RemoveRange(1, 2);  // head shifts up
  d.RemoveRange(2, 2);  // tail shifts down
  d.RemoveFront();
  d.RemoveBack();
  EXPECT_EQ(d.Count(), 0);
  // The queue is still alive here, so a count of 1 means that each vacated slot let go of its
  // pointer. A slot that was merely skipped would keep the object alive unseen.
  EXPECT_EQ(tracked.use_count(), 1);
}

TEST(DequeTest, CopyToPlacesAtOffsetOrRefuses) {
  Deque<int> d = dequeOf(iota(8));
  std::vector<int> arr(10, -1);
  // Offset 2 plus 8 elements fills the 10 places exactly, and what lies before the offset is left
  // alone.
  d.CopyTo(arr, 2);
  EXPECT_EQ(arr, (std::vector<int>{-1, -1, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(DequeTest, ErrorsAndTheirTexts) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string message;
    bool isIndexOrRange;  // std::out_of_range, else another logic or argument error
  };
  // The texts are compared to the letter: the constructor's message begins with a small
  // "capacity", the setter's with a capital one.
  const std::vector<Case> cases = {
      {"negative capacity", [] { Deque<int> d(-1); }, "capacity is less than 0.", true},
      {"Capacity negative",
       [] {
         Deque<int> d;
         d.setCapacity(-1);
       },
       "Capacity is less than 0.", true},
      {"Capacity below Count",
       [] {
         Deque<int> d = dequeOf({1, 2, 3});
         d.setCapacity(2);
       },
       "Capacity cannot be set to a value less than Count", false},
      {"RemoveBack empty",
       [] {
         Deque<int> d;
         d.RemoveBack();
       },
       "The Deque is empty", false},
      {"RemoveFront empty",
       [] {
         Deque<int> d;
         d.RemoveFront();
       },
       "The Deque is empty", false},
      {"RemoveAt 0 empty",
       [] {
         // The check for an empty queue comes before the index check: index 0 is out of range here
         // too, yet the error is the one for emptiness.
         Deque<int> d;
         d.RemoveAt(0);
       },
       "The Deque is empty", false},
      {"Get at Count",
       [] {
         // With one element, index 1 equals the count and is already refused for reading.
         // Inserting accepts it as the end position and fails only from 2 on, as in the
         // InsertRange case below.
         Deque<int> d = dequeOf({1});
         (void)d.Get(1);
       },
       "The supplied index is greater than the Count", true},
      {"Set negative",
       [] {
         Deque<int> d = dequeOf({1});
         d.Set(-1, 0);
       },
       "The supplied index is greater than the Count", true},
      {"InsertRange past Count",
       [] {
         Deque<int> d = dequeOf({1});
         d.InsertRange(2, std::vector<int>{1});
       },
       "The supplied index is greater than the Count", true},
      {"RemoveRange past end",
       [] {
         // The start index is valid by itself; it is 1 + 2 = 3 that goes past the count of 2.
         Deque<int> d = dequeOf({1, 2});
         d.RemoveRange(1, 2);
       },
       "The supplied index is greater than the Count", true},
      {"CopyTo too small",
       [] {
         Deque<int> d = dequeOf(iota(8));
         std::vector<int> a(10);
         // 3 + 8 = 11 places are needed and 10 exist.
         d.CopyTo(a, 3);
       },
       "Invalid offset (3) or count + (8) for source length 10", false},
      {"CopyTo negative offset",
       [] {
         Deque<int> d;
         std::vector<int> a(1);
         // A negative offset is refused even though an empty queue has nothing to copy.
         d.CopyTo(a, -2);
       },
       "Invalid offset -2", true},
  };
  for (const auto& c : cases) {
    // std::out_of_range is itself a std::exception, so its handler has to come first. Each handler
    // also checks the flag, so the right text with the wrong error type still fails.
    try {
      c.act();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::out_of_range& e) {
      EXPECT_TRUE(c.isIndexOrRange) << c.name;
      EXPECT_EQ(e.what(), c.message) << c.name;
    } catch (const std::exception& e) {
      EXPECT_FALSE(c.isIndexOrRange) << c.name;
      EXPECT_EQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(DequeTest, FailedInsertLeavesElementsUnchanged) {
  Deque<int> d = dequeOf({1, 2, 3});
  // 5 lies past the end position 3. The index has to be checked before any element is moved, or
  // the failed call would leave a changed queue behind.
  EXPECT_THROW(d.Insert(5, 9), std::out_of_range);
  EXPECT_EQ(viaIterator(d), (std::vector<int>{1, 2, 3}));
}

TEST(DequeTest, ClosestPowerOfTwo) {
  // Powers of two map to themselves, other positive values go up to the next one, and zero and
  // negative values give 0. 1 << 30 is the largest power of two a 32-bit int can hold, so it is
  // the highest input tried.
  const std::vector<std::pair<int, int>> cases = {
      {0, 0},        {-5, 0}, {1, 1}, {2, 2}, {3, 4}, {16, 16}, {17, 32}, {1000, 1024}, {1 << 30, 1 << 30},
      {INT32_MIN, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(Utility::ClosestPowerOfTwoGreaterThan(in), out) << in;
}

}  // namespace
