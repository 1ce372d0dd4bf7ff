// Hit points of props and the small prop scripts.

#include <gtest/gtest.h>

#include "Assets/MiniScripts/ObjectHealthManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

#include "tests/Assets/MiniScripts/NoteEvent.hpp"

namespace {

using namespace Assets::MiniScripts;
namespace Ev = Assets::modules::code_events::Events;

// The notes of a test all write to one journal, so it shows the order in which events ran across
// different lists.
class MiniScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override { registerMiniScriptsTypes(); }
  engine::Handle<Ev::CodeEvent> note(const std::string& label) {
    return miniscripts_test::makeNote(eng, journal, label);
  }
  // Takes a point in engine time, not a duration, and does nothing if that point has passed.
  void advanceTo(float t) {
    while (eng.time().time() < t - 1e-4f) eng.tick(0.01f);
  }
  engine::Engine eng;
  std::vector<std::string> journal;
};

TEST_F(MiniScriptsTest, HitsAreSpacedAndTheKillingBlowRunsOnlyDeath) {
  auto& o = eng.createObject("crate");
  auto& bar = o.createChild("bar");
  auto& h = o.addComponent<ObjectHealthManager>();
  h.maxHp = 3;
  h.delayBetweenHits = 0.5f;
  h.onHit = {note("hit")};
  h.onDeath = {note("death")};
  // The entry is bound to a health of 1.
  h.atHealthEvents = {{{note("at1")}, 1, false, false}};
  h.healthBar = engine::Handle<engine::Transform>(&bar.transform());
  // maxHp is set before this first tick, so that the current health starts from it.
  eng.tick(0.01f);
  // (time, change, journal after)
  struct Row {
    float at;
    int change;
    std::string journal;
  };
  // Health goes 3, 2, 1, 0 at 0.6, 1.2 and 1.8 s, as the ignored hits take nothing. The health
  // event runs before the hit, and again on the last blow, when health is below its mark. That
  // blow runs death in place of hit.
  const std::vector<Row> rows = {{0.2f, -1, ""},  // inside the first window from 0: ignored
                                 {0.6f, -1, "hit"},
                                 {0.8f, -1, "hit"},  // 0.2 s after the last: ignored
                                 {1.2f, -1, "hit,at1,hit"},
                                 {1.8f, -1, "hit,at1,hit,at1,death"}};
  for (const auto& row : rows) {
    advanceTo(row.at);
    h.AddHealth(row.change);
    std::string j;
    for (const auto& e : journal) j += (j.empty() ? "" : ",") + e;
    EXPECT_EQ(j, row.journal) << "at " << row.at;
  }
  EXPECT_EQ(h.curHp, 0);
  // The bar's x scale follows the share of health left, here 0 of 3.
  EXPECT_FLOAT_EQ(bar.transform().localScale().x, 0.0f);
}

TEST_F(MiniScriptsTest, DamageGoesToWhoeverTouchedAndPropsToggleAndClamp) {
  auto& a = eng.createObject("A").addComponent<ObjectHealthManager>();
  auto& b = eng.createObject("B").addComponent<ObjectHealthManager>();
  a.maxHp = b.maxHp = 5;
  eng.tick(0.01f);
  auto& deal =
      eng.createObject("spikes").addComponent<CodeEventsSceneObject::DealDamageObjectHealthManager>();
  // One component serves both calls: the object passed in decides who is hurt. Each goes from 5 to
  // 4, so the default damage is 1 and does not spill over to the other.
  deal.onEvent(a.sceneObject());
  deal.onEvent(b.sceneObject());
  EXPECT_EQ(a.curHp, 4);
  EXPECT_EQ(b.curHp, 4);

  for (float p : {0.0f, 1.0f}) {
    auto& o = eng.createObject("maybe");
    // Inactive while it is set up, so the toggle first acts with the probability of this case.
    o.setActive(false);
    o.addComponent<RandomToggle>().randomProbability = p;
    int stayed = 0;
    // The toggle decides anew on each activation. Probabilities of 0 and 1 leave nothing to
    // chance, so 20 rounds must give 0 or 20.
    for (int i = 0; i < 20; ++i) {
      o.setActive(true);
      stayed += o.activeSelf() ? 1 : 0;
      o.setActive(false);
    }
    EXPECT_EQ(stayed, p == 0 ? 0 : 20);
  }

  auto& s = eng.createObject("ghost");
  auto& sr = s.addComponent<engine::SpriteRenderer>();
  auto& clamp = s.addComponent<ClampSpriteA>();
  clamp.awake();
  // An alpha of exactly 0.5 still goes to 0, and only a value above it goes to 1.
  for (auto [in, out] : std::vector<std::pair<float, float>>{{0.5f, 0}, {0.51f, 1}, {0.1f, 0}}) {
    sr.color.a = in;
    clamp.ClampAlpha();
    EXPECT_FLOAT_EQ(sr.color.a, out);
  }
}

}  // namespace
