/*
 * Checks the text, equality and hash that WREN_RECORD generates from a list of field names. Sample
 * records with nested, optional, enum and pointer-shared contents are turned into text and
 * compared with exact strings. Equality and hashing are then tried directly, through shared
 * pointers and inside an unordered set.
 */
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/Helpers.hpp"

namespace {
using namespace com::quillbeam::WrenLib::Functional;

enum class Kind { Wheel = 3 };

struct Slot {
  std::string name;
  WREN_RECORD(Slot, name)
};

struct CarSlots {
  std::vector<Slot> slots;
  int _count;
  bool locked;
  Option<double> speed;
  Kind kind;
  // Only the fields named here reach the generated functions, so a member added to the struct must
  // be added to this list too. The text shows them in this order.
  WREN_RECORD(CarSlots, slots, _count, locked, speed, kind)
};

struct Pair {
  int a;
  int b;
  int c;
  WREN_RECORD(Pair, a, b, c)
};

// A record shared by pointer compares by content under the default equality.
class Profile {
 public:
  Profile(std::string name, int level) : name(std::move(name)), level(level) {}
  std::string name;
  int level;
  WREN_RECORD(Profile, name, level)
};

TEST(Record, Text) {
  struct Row {
    std::string expected, actual;
  };
  // Expected forms: a sequence stands in brackets, strings are bare, booleans are capitalised, and
  // an enum prints as its number, so Kind::Wheel shows as 3.
  const std::vector<Row> rows = {
      {"CarSlots(slots: [Slot(name: x), Slot(name: y)], _count: 2, locked: True, speed: Some(1.5), kind: 3)",
       toString(CarSlots{{{"x"}, {"y"}}, 2, true, F::some(1.5), Kind::Wheel})},
      {"CarSlots(slots: [], _count: 0, locked: False, speed: None, kind: 3)",
       toString(CarSlots{{}, 0, false, F::none_, Kind::Wheel})},
      {"Slot(name: )", toString(Slot{""})},
      {"Pair(a: 1, b: -2, c: 3)", text(Pair{1, -2, 3})},
  };
  for (const auto& r : rows) EXPECT_EQ(r.actual, r.expected);
  std::ostringstream out;
  out << Slot{"z"};
  EXPECT_EQ(out.str(), "Slot(name: z)");
  EXPECT_EQ(GenerationAttributes::Helpers::enumerableToString(std::vector<int>{1, 2}), "1, 2");
  EXPECT_EQ(GenerationAttributes::Helpers::enumerableToString(std::vector<int>{}), "");
}

TEST(Record, EqualityAndHash) {
  const Pair p{1, 2, 3};
  EXPECT_EQ(p, (Pair{1, 2, 3}));
  EXPECT_NE(p, (Pair{1, 2, 4}));
  // Each further field is mixed in as hash * 397 ^ field: 397 ^ 2 = 399, then 399 * 397 = 158403,
  // and 158403 ^ 3 = 158400. The order of fields therefore matters.
  EXPECT_EQ(hashCode(p), ((1 * 397) ^ 2) * 397 ^ 3);
  EXPECT_EQ(hashCode(Slot{"q"}), defaultHash(std::string("q")));  // one field: that field's hash

  const auto a = std::make_shared<Profile>("ann", 3), b = std::make_shared<Profile>("ann", 3);
  EXPECT_NE(a, b);                   // distinct objects...
  EXPECT_TRUE(defaultEquals(a, b));  // ...equal by their fields
  EXPECT_EQ(defaultHash(a), defaultHash(b));
  EXPECT_EQ(F::some(a), F::some(b));
  // A null pointer on one side is simply unequal.
  EXPECT_FALSE(defaultEquals(a, std::shared_ptr<Profile>()));

  // The two copies of 1, 2, 3 collapse into one entry, which needs the hash and the equality to
  // agree.
  std::unordered_set<Pair> set{p, Pair{1, 2, 3}, Pair{0, 0, 0}};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
