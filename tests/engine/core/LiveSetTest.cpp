/*
 * Checks the per-engine set that components join in onEnable and leave in onDisable. Tests change
 * the set through setEnabled and destroyImmediate, then read it back by name with a forEach walk.
 * Joining order is kept throughout, including when the set changes in the middle of a walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/LiveSet.hpp"
#include "engine/core/SceneObject.hpp"

using namespace engine;

namespace {

// Joins its engine's set while enabled, like the cameras and renderers do.
class Member : public Component {
 public:
  void onEnable() override { engine().live<Member>().add(*this); }
  void onDisable() override { engine().live<Member>().remove(*this); }
};

std::vector<std::string> names(LiveSet<Member>& set) {
  std::vector<std::string> out;
  set.forEach([&](Member& m) { out.push_back(m.name()); });
  return out;
}

// The new component is enabled at once, so it has already joined the set when this returns.
Member& make(Engine& e, const char* name) {
  return e.createObject(name).addComponent<Member>();
}

TEST(LiveSet, KeepsJoiningOrderAndIgnoresASecondJoin) {
  Engine e;
  Member& a = make(e, "a");
  Member& b = make(e, "b");
  make(e, "c");
  auto& set = e.live<Member>();
  EXPECT_FALSE(set.add(a));
  b.setEnabled(false);
  EXPECT_EQ(names(set), (std::vector<std::string>{"a", "c"}));
  // Coming back counts as a new join, so b moves behind c.
  b.setEnabled(true);
  EXPECT_EQ(names(set), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_TRUE(set.contains(b));
  EXPECT_EQ(set.size(), 3u);
}

TEST(LiveSet, AWalkSkipsMembersThatLeaveAndDoesNotVisitOnesThatJoin) {
  Engine e;
  Member& a = make(e, "a");
  Member& b = make(e, "b");
  Member& c = make(e, "c");
  auto& set = e.live<Member>();
  std::vector<std::string> seen;
  set.forEach([&](Member& m) {
    seen.push_back(m.name());
    // All changes happen during the visit to a, the first member: c leaves by being disabled, b by
    // being destroyed, and d joins too late for this walk.
    if (&m == &a) {
      c.setEnabled(false);
      b.destroyImmediate();
      make(e, "d");
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
  EXPECT_EQ(names(set), (std::vector<std::string>{"a", "d"}));
}

TEST(LiveSet, ADestroyedMemberIsDroppedAndManyLeavingsCompactInOrder) {
  Engine e;
  std::vector<Member*> ms;
  for (int i = 0; i < 40; ++i) ms.push_back(&make(e, std::to_string(i).c_str()));
  auto& set = e.live<Member>();
  for (int i = 0; i < 40; ++i)
    if (i % 4 != 0) ms[i]->setEnabled(false);
  // Ten multiples of 4 were left; destroying member 0 makes nine, and ms[0] must not be used from
  // here on.
  ms[0]->sceneObject().destroyImmediate();
  EXPECT_EQ(names(set), (std::vector<std::string>{"4", "8", "12", "16", "20", "24", "28", "32", "36"}));
  EXPECT_EQ(set.size(), 9u);
  ms[1]->setEnabled(true);
  EXPECT_EQ(set.members().back(), ms[1]);
}

TEST(LiveSet, EachEngineHasItsOwn) {
  Engine one;
  make(one, "a");
  Engine two;
  make(two, "b");
  EXPECT_EQ(names(one.live<Member>()), (std::vector<std::string>{"a"}));
  EXPECT_EQ(names(two.live<Member>()), (std::vector<std::string>{"b"}));
}

}  // namespace
