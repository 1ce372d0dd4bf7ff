/*
 * Checks SList4, a list that holds its first four elements in slots of its own and puts further
 * ones in a fallback list. A random run compares each operation with std::vector, crossing the
 * border between slots and fallback many times. The other tests look at that border directly
 * through toString, hasFallback and a recording logger, then at the enumerator's private copy and
 * the error texts. The logger test replaces the process-wide default log, so it must restore it
 * before it ends.
 */
#include "Assets/Vendor/WrenLib/Collection/SList4.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace {
using com::quillbeam::WrenLib::Collection::ArgumentException;
using com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException;
using com::quillbeam::WrenLib::Collection::SList4;

template <class A>
std::vector<A> elements(const SList4<A>& l) {
  return std::vector<A>(l.begin(), l.end());
}
SList4<std::string> listOf(std::initializer_list<std::string> xs) {
  SList4<std::string> l;
  for (const auto& x : xs) l.add(x);
  return l;
}

TEST(SList4Test, RandomOperationsMatchStdVector) {
  std::mt19937 gen(4242);
  SList4<int> l;
  std::vector<int> ref;
  for (int step = 0; step < 5000; ++step) {
    const int n = static_cast<int>(ref.size());
    const int value = static_cast<int>(gen() % 100);
    // Up to twelve elements op is 0 to 4; above that 5 and 6 join in, which doubles the share of
    // plain add and removeAt.
    const int op = static_cast<int>(gen() % (n > 12 ? 7 : 5));  // favour growth while small
    switch (op) {
      case 0:
      case 5:
        l.add(value);
        ref.push_back(value);
        break;
      case 1: {
        // n + 1 choices, because inserting at the count is allowed and appends.
        const int at = static_cast<int>(gen() % static_cast<unsigned>(n + 1));
        l.Insert(at, value);
        ref.insert(ref.begin() + at, value);
        break;
      }
      case 2:
      case 6:
        if (n > 0) {
          const int at = static_cast<int>(gen() % static_cast<unsigned>(n));
          // The returned element is compared first, as the erase on the next line shifts the
          // reference.
          EXPECT_EQ(l.removeAt(at), ref[static_cast<std::size_t>(at)]);
          ref.erase(ref.begin() + at);
        }
        break;
      case 3: {
        const bool removed = l.Remove(value);
        // Values repeat, so the position matters: Remove must take the first match, just as
        // std::find does. A value that is absent must answer false and change nothing.
        auto it = std::find(ref.begin(), ref.end(), value);
        EXPECT_EQ(removed, it != ref.end());
        if (it != ref.end()) ref.erase(it);
        break;
      }
      case 4:
        if (n > 0) {
          const int at = static_cast<int>(gen() % static_cast<unsigned>(n));
          l[at] = value;
          ref[static_cast<std::size_t>(at)] = value;
        } else if (gen() % 4 == 0) {
          // Reached only when n is 0, so this clears a list that has no elements but may still
          // have its fallback.
          l.clear();
          ref.clear();
        }
        break;
    }
    ASSERT_EQ(l.Count(), static_cast<int>(ref.size()));
    ASSERT_EQ(elements(l), ref) << "step " << step << " op " << op;
    const int probe = static_cast<int>(gen() % 100);
    const auto found = std::find(ref.begin(), ref.end(), probe);
    ASSERT_EQ(l.IndexOf(probe), found == ref.end() ? -1 : static_cast<int>(found - ref.begin()));
    // One slot longer than the list and copied to from index 1, which makes an exact fit: the copy
    // ends right at the array's length.
    std::vector<int> copied(ref.size() + 1, -7);
    l.CopyTo(copied, 1);
    ASSERT_TRUE(std::equal(ref.begin(), ref.end(), copied.begin() + 1));
  }
}

TEST(SList4Test, FallbackIsMadeAtTheFifthElementAndKept) {
  SList4<std::string> l;
  // The four slots print as empty strings and the dash stands for a fallback that has not been
  // made.
  EXPECT_EQ(toString(l), "SList4(, , , , -)");
  for (auto s : {"a", "b", "c", "d"}) l.add(s);
  EXPECT_FALSE(l.hasFallback());
  l.add("e");
  EXPECT_EQ(toString(l), "SList4(a, b, c, d, List[e])");
  // Taking out index 1 pulls c and d down and moves e from the fallback into the fourth slot. The
  // fallback is left empty but stays, hence List[] rather than a dash below.
  EXPECT_EQ(l.removeAt(1), "b");
  EXPECT_EQ(elements(l), (std::vector<std::string>{"a", "c", "d", "e"}));
  EXPECT_EQ(toString(l), "SList4(a, c, d, e, List[])");
  l.clear();
  EXPECT_TRUE(l.hasFallback());
  EXPECT_EQ(toString(l), "SList4(, , , , List[])");

  SList4<int> numbers;
  numbers.add(1);
  // Unused slots hold the element type's default, so an int list prints zeros although its count
  // is 1.
  EXPECT_EQ(toString(numbers), "SList4(1, 0, 0, 0, -)");
}

// Records what it is given; lets through the levels from `min` up.
class RecordingLog final : public com::quillbeam::WrenLib::Logger::ILog {
 public:
  using Level = com::quillbeam::WrenLib::Logger::Log::Level;
  explicit RecordingLog(Level min) : min_(min) {}
  std::vector<std::pair<Level, std::string>> lines;
  Level level() const override { return min_; }
  void setLevel(Level l) override { min_ = l; }
  // Relies on the order of the Level values: a higher value is more severe, and the minimum itself
  // passes.
  bool willLog(Level l) const override { return l >= min_; }
  void log(Level l, const com::quillbeam::WrenLib::Logger::LogEntry& o) override {
    // Keeps just the level and the message text of the entry, which is all the test compares.
    lines.emplace_back(l, o.message);
  }

 private:
  Level min_;
};

// Only making the fallback logs, once, and only when verbose lines are let through.
TEST(SList4Test, MakingTheFallbackLogsAtVerboseOnce) {
  using com::quillbeam::WrenLib::Logger::Log;
  // One run lets verbose lines through and the other filters them out, so the second shows that
  // the log's level is respected.
  for (Log::Level min : {Log::Level::VERBOSE, Log::Level::DEBUG}) {
    auto log = std::make_shared<RecordingLog>(min);
    // Set before the list is filled, so that the line written at the fifth element reaches this
    // recorder.
    Log::setDefault(log);
    SList4<int> l;
    for (int i = 0; i < 4; ++i) l.add(i);
    EXPECT_TRUE(log->lines.empty());
    l.add(4);
    l.add(5);
    l.clear();
    for (int i = 0; i < 5; ++i) l.add(i);  // the kept fallback is reused
    const std::vector<std::pair<Log::Level, std::string>> expected{
        {Log::Level::VERBOSE, "Creating fallback list for SList4"}};
    // The second run expects an empty vector of the same type as expected, since DEBUG holds back
    // the verbose line.
    EXPECT_EQ(log->lines, min == Log::Level::VERBOSE ? expected : decltype(expected){}) << toString(min);
  }
  // The default log is shared by the whole process; without this, later tests would go on writing
  // to the recorder.
  Log::resetForTests();
}

TEST(SList4Test, EnumeratorWalksItsOwnCopy) {
  auto l = listOf({"a", "b", "c"});
  // The elements are copied at this call, so the add and removeAt below must not show in the walk.
  auto e = l.GetEnumerator();
  EXPECT_THROW((void)e.Current(), std::out_of_range);  // before the first step
  l.add("d");
  l.removeAt(0);
  std::vector<std::string> seen;
  while (e.MoveNext()) seen.push_back(e.Current());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(e.MoveNext());
  // Goes back to before the first element of the same copy, so the next step gives "a" although
  // the list has since lost it.
  e.Reset();
  EXPECT_TRUE(e.MoveNext());
  EXPECT_EQ(e.Current(), "a");
}

TEST(SList4Test, InsertShiftsUpAndAppendsAtTheCount) {
  auto l = listOf({"a", "b", "c", "d", "e"});
  // The slots and the fallback both shift: a, b, c, d with [e] becomes x, a, b, c with [d, e].
  l.Insert(0, "x");
  EXPECT_EQ(elements(l), (std::vector<std::string>{"x", "a", "b", "c", "d", "e"}));
  l.Insert(6, "y");
  EXPECT_EQ(elements(l), (std::vector<std::string>{"x", "a", "b", "c", "d", "e", "y"}));
}

TEST(SList4Test, ErrorsAndTheirTexts) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string message;
    std::string param;  // empty: not an argument error with a parameter
  };
  // Each action builds its own list, so the cases do not affect one another and can stand in any
  // order.
  const std::vector<Case> cases = {
      {"indexer at size",
       [] {
         auto l = listOf({"a", "b", "c"});
         (void)l[3];
       },
       "index 3 is out of bounds (size: 3)", ""},
      {"removeAt negative",
       [] {
         auto l = listOf({"a"});
         l.removeAt(-1);
       },
       "index -1 is out of bounds (size: 1)", ""},
      {"insert past size",
       [] {
         auto l = listOf({"a"});
         l.Insert(2, "x");
       },
       "index is greater than the list size", "idx"},
      {"insert negative",
       [] {
         auto l = listOf({"a"});
         l.Insert(-1, "x");
       },
       "index is lesser than 0", "idx"},
      {"copyTo negative target",
       [] {
         SList4<int> l;
         std::vector<int> a(1);
         l.CopyTo(a, -1);
       },
       "array index (-1) is < 0", "targetStartIndex"},
      {"copyTo from past count",
       [] {
         SList4<int> l;
         std::vector<int> a(1);
         // The third argument is where writing starts in the target and the fourth where reading
         // starts in the list. An empty list accepts 0 there, but 1 is past its count.
         com::quillbeam::WrenLib::Collection::IListDefaultImpls::copyTo(l, std::span<int>(a), 0, 1);
       },
       "array index (1) is > collection count (0)", "srcCopyFrom"},
      {"copyTo negative from",
       [] {
         SList4<int> l;
         std::vector<int> a(1);
         com::quillbeam::WrenLib::Collection::IListDefaultImpls::copyTo(l, std::span<int>(a), 0, -3);
       },
       "array index (-3) is < 0", "srcCopyFrom"},
      {"copyTo too small",
       [] {
         SList4<int> l;
         l.add(1);
         l.add(2);
         std::vector<int> a(2);
         // Two elements written from index 1 would end at 3, one more than the array's length of
         // 2.
         l.CopyTo(a, 1);
       },
       "Target array is too small (targetEndIndex=3, array length=2)", "array"},
  };
  for (const auto& c : cases) {
    // Handlers are tried from top to bottom, so the argument errors, which carry a parameter name,
    // come before plain std::out_of_range. Ending in that last handler is right only for a case
    // whose param is empty.
    try {
      c.act();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
      EXPECT_EQ(e.paramName(), c.param) << c.name;
    } catch (const ArgumentException& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
      EXPECT_EQ(e.paramName(), c.param) << c.name;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(e.what(), c.message) << c.name;
      EXPECT_EQ("", c.param) << c.name;
    }
  }
  // An empty list copies nothing with the defaults.
  SList4<int> empty;
  std::vector<int> none;
  EXPECT_NO_THROW(empty.CopyTo(none, 0));
}

}  // namespace
