// Themed prop scripts: fog, random mirroring, sprite cycling, spawning on a tag, the shared player health
// and monster health.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/LevelEvents/LevelEventsTypes.hpp"
#include "Assets/Code/LevelEvents/ThemedProps.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

namespace Pre = Assets::Textures::Props::Prehistoric::miniScripts;
namespace Zr = Assets::Textures::Props::Zombie_Race::miniScripts;
namespace Hm = Zr::Health_manager;
namespace Ev = Assets::modules::code_events::Events;
using com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog;

// Checks prop scripts by calling their Unity-style callbacks by hand on objects built in a fresh
// engine, then moving the clock in small fixed ticks and reading back what changed. Events are
// observed through counters: a component raises an int that belongs to the test body, either
// directly or behind an editor event that reaches it by method name. Fog and player health live in
// static state that outlives an engine, so the fixture clears both before and after each test.
// Times in the tests are absolute engine times, which makes the order of hits and ticks part of
// what is checked.
class Count final : public Ev::CodeEvent {
 public:
  // Points at a local of the test body and is dereferenced unchecked, so it has to be set before
  // the event runs, and no event may run once that local is gone.
  int* n = nullptr;
  void onEvent() override { ++*n; }
};

class ThemedPropsTest : public ::testing::Test {
 protected:
  // Types are registered before a test creates its first component. The editor events used here
  // also name their method by string.
  void SetUp() override {
    Assets::modules::code_events::registerCodeEventsTypes();
    Assets::Code::LevelEvents::registerLevelEventsTypes();
    engine::registerComponentType<engine::SpriteRenderer>("SpriteRenderer");
    GlobalFog::resetForTests();
    Hm::ChangingHealth::resetForTests();
    engine::PhysicsScene2D::of(eng);
    // A fixed seed makes the random mirroring and spawn positions draw the same sequence on each
    // run, so the range checks cannot pass one time and fail the next.
    engine::Random::global().initState(3);
  }
  void TearDown() override {
    GlobalFog::resetForTests();
    Hm::ChangingHealth::resetForTests();
  }
  engine::Handle<Ev::CodeEvent> counting(int& n) {
    auto& c = eng.createObject("count").addComponent<Count>();
    c.n = &n;
    return engine::Handle<Ev::CodeEvent>(&c);
  }
  // Adapts a counter to fields that take an editor event: the listener calls "runEvents" on a
  // runnable whose list holds one counting event, so one invocation raises n by one.
  engine::EditorEvent countingEditorEvent(int& n) {
    auto& r = eng.createObject("runnable")
                  .addComponent<Assets::modules::code_events::Triggers::StageEventRunnable>();
    r.codeEvents = {counting(n)};
    engine::EditorEvent e;
    e.listeners.push_back({engine::Handle<engine::Object>(&r), "runEvents", {}});
    return e;
  }
  // The layer is what the scripts' layer masks are tested against, and the tag is what the spawner
  // compares. Both are set before the collider is added.
  engine::BoxCollider2D& collider(const std::string& name, int layer, const std::string& tag = "Untagged") {
    auto& o = eng.createObject(name);
    o.setLayer(layer);
    o.setTag(tag);
    return o.addComponent<engine::BoxCollider2D>();
  }
  // A collision as `self` would hear it from `other`.
  engine::Collision2D hit(engine::Collider2D& self, engine::Collider2D& other) {
    // The constructor takes the other collider first, the reverse of this helper's parameters.
    // Swapping them would make a script test its own layer instead of the visitor's.
    return engine::Collision2D(other, self, {0, 0});
  }
  // Takes an absolute time, not a duration, and does nothing if that time has passed. The small
  // tolerance absorbs float error in the summed 0.02 steps: a clock at 0.49999 counts as 0.5
  // instead of running one more tick.
  void advanceTo(float t) {
    while (eng.time().time() < t - 1e-4f) eng.tick(0.02f);
  }
  engine::Engine eng;
};

// Entering the trigger applies the colour at once, while the tweens approach their targets over
// time. Fog mode is not something to interpolate, so it changes through SetGlobalFog alone here.
TEST_F(ThemedPropsTest, FogTweensReachTheirTargetsAndTheModeStays) {
  auto& f = eng.createObject("fog").addComponent<Pre::EditFogColor>();
  f.color = {1, 0, 0, 1};
  f.fogMode = GlobalFog::Mode::Linear;
  f.startFog = 10;
  f.endFog = 50;
  f.fogDensity = 0.5f;
  f.onTriggerEnter2D(collider("any", 0));
  EXPECT_EQ(GlobalFog::instance().color, f.color);
  // The trigger has already put the target colour in place, so the fog is turned blue to give the
  // tween a way to go. Halfway from blue to red, both r and b are 0.5.
  GlobalFog::instance().color = {0, 0, 1, 1};
  f.setDuration(1);
  f.ColorTweenWithDuration();
  f.FogModeTween(0.5f);
  advanceTo(0.5f);
  EXPECT_NEAR(GlobalFog::instance().color.r, 0.5f, 0.05f);
  EXPECT_NEAR(GlobalFog::instance().color.b, 0.5f, 0.05f);
  advanceTo(1.1f);
  EXPECT_EQ(GlobalFog::instance().color, f.color);
  EXPECT_FLOAT_EQ(GlobalFog::instance().startDistance, 10);
  EXPECT_FLOAT_EQ(GlobalFog::instance().endDistance, 50);
  EXPECT_FLOAT_EQ(GlobalFog::instance().density, 0.5f);
  // Distances and density have arrived by now, yet neither the trigger nor the tweens carried the
  // mode over.
  EXPECT_NE(GlobalFog::instance().mode, GlobalFog::Mode::Linear);
  f.SetGlobalFog();
  EXPECT_EQ(GlobalFog::instance().mode, GlobalFog::Mode::Linear);
}

TEST_F(ThemedPropsTest, ToggleAnimationFlipsWithItsProbability) {
  struct Row {
    Pre::ToggleAnimation::FlipType type;
    float percentage;
    int minFlips, maxFlips;  // of 40
  };
  using FT = Pre::ToggleAnimation::FlipType;
  for (const Row& row : {Row{FT::FlipX, 0, 0, 0}, Row{FT::FlipX, 1, 40, 40}, Row{FT::FlipY, 0.5f, 8, 32},
                         Row{FT::None, 1, 0, 0}}) {
    int flips = 0;
    for (int i = 0; i < 40; ++i) {
      auto& o = eng.createObject("deco");
      auto& t = o.addComponent<Pre::ToggleAnimation>();
      t.randomFlipType = row.type;
      t.percentage = row.percentage;
      // Called by hand, with no tick in the loop, so the result can be read straight away and the
      // object dropped before the next draw.
      t.start();
      const auto right = o.transform().transformDirection({1, 0, 0});
      const auto up = o.transform().transformDirection({0, 1, 0});
      // Mirroring is read from where the unit axes end up, so it does not matter whether the
      // script scales or rotates. An unflipped axis gives 1 and a flipped one -1, with -0.5 as a
      // threshold well clear of rounding.
      if (right.x < -0.5f || up.y < -0.5f) ++flips;
      // Up must still point up after a horizontal flip. A half turn in the plane would reverse
      // right as well, and this tells the two apart.
      if (row.type == FT::FlipX && right.x < -0.5f) {
        EXPECT_NEAR(up.y, 1, 1e-4);
      }
      if (row.type == FT::FlipY && up.y < -0.5f) {
        EXPECT_NEAR(right.x, 1, 1e-4);
      }
      o.destroyImmediate();
    }
    EXPECT_GE(flips, row.minFlips);
    EXPECT_LE(flips, row.maxFlips);
  }
}

TEST_F(ThemedPropsTest, AnimateSpritesCyclesJustOverItsInterval) {
  std::vector<std::shared_ptr<engine::Sprite>> frames;
  for (int i = 0; i < 3; ++i)
    frames.push_back(
        std::make_shared<engine::Sprite>(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 1, 1}));
  auto& o = eng.createObject("zombie");
  auto& sr = o.addComponent<engine::SpriteRenderer>();
  auto& a = o.addComponent<Zr::AnimateSprites>();
  a.sprites = frames;
  std::vector<int> shown;
  for (int i = 0; i < 70; ++i) {
    eng.tick(0.01f);
    // Stays -1 while the renderer shows none of the three frames, which is the state before the
    // first interval has run out.
    int idx = -1;
    for (int k = 0; k < 3; ++k)
      if (sr.sprite() == frames[static_cast<std::size_t>(k)]) idx = k;
    // Records changes rather than ticks, so 70 ticks shrink to the order in which the pictures
    // appeared.
    if (shown.empty() || shown.back() != idx) shown.push_back(idx);
  }
  // 0.7 s at 0.2 s and a bit: 0, 1, 2 then back to 0.
  EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2}));
  // Brings the clock to 0.95 s. The fourth change, a little after 0.8 s, wraps round to the first
  // frame, and the fifth is not due before 1 s.
  for (int i = 0; i < 25; ++i) eng.tick(0.01f);
  EXPECT_EQ(sr.sprite(), frames[0]);
}

// The spawned copy becomes a child of the object that entered, with its x drawn across that
// object's collider and its y taken from the spawner.
TEST_F(ThemedPropsTest, TagSpawnFiresOnceForTheRightTagAndSpreadsOverTheCollider) {
  auto& tmpl = eng.createObject("gore");
  // Far from both spawner and player, so a copy that kept the template's position would fail the
  // checks below.
  tmpl.transform().setPosition({100, 100, 0});
  auto& s = eng.createObject("spawner").addComponent<Zr::OnTriggerTagSpawn>();
  s.transform().setPosition({0, 1, 0});
  s.tagMask = "Player";
  s.objectToSpawn = {engine::Handle<engine::Object>(tmpl)};
  s.onCollidingObject = true;
  s.RandomXInCol = true;
  auto& wrong = collider("rock", 0, "Rock");
  auto& player = collider("player", 0, "Player");
  player.transform().setPosition({5, 0, 0});
  player.setSize({2, 2});
  // A wrong tag must neither spawn nor use up the single shot: the player's entry right after it
  // still has to produce a child.
  s.onTriggerEnter2D(wrong);
  EXPECT_EQ(player.sceneObject().childCount(), 0u);
  s.onTriggerEnter2D(player);
  s.onTriggerEnter2D(player);
  ASSERT_EQ(player.sceneObject().childCount(), 1u);
  // The collider is 2 wide around x = 5, hence the range 4 to 6. The y of 1 is the spawner's, as
  // the player stands at 0 and the template at 100.
  const auto p = player.sceneObject().child(0).transform().position();
  EXPECT_GE(p.x, 4 - 1e-4f);
  EXPECT_LE(p.x, 6 + 1e-4f);
  EXPECT_FLOAT_EQ(p.y, 1);
}

TEST_F(ThemedPropsTest, SharedHealthHonoursTheSharedDelayAndItsCap) {
  int losses = 0, deaths = 0;
  auto& h = eng.createObject("player-health").addComponent<Hm::Health>();
  h.hp = 3;
  h.eventOnHpLoss = countingEditorEvent(losses);
  h.eventToDie = countingEditorEvent(deaths);
  h.awake();  // its fields came after it woke
  ASSERT_TRUE(Hm::HealthManager::cur());
  auto& hurtO = collider("spikes", 0);
  auto& hurt = hurtO.sceneObject().addComponent<Hm::ChangingHealth>();
  // Bit 9 matches the car's layer, so its collisions count as hits.
  hurt.layerMask = 1u << 9;
  hurt.hpToChange = -1;
  auto& heal = collider("medkit", 0).sceneObject().addComponent<Hm::ChangingHealthTrigger>();
  heal.hpToChange = 5;
  auto& car = collider("car", 9);
  advanceTo(0.1f);
  hurt.onCollisionEnter2D(hit(hurtO, car));
  EXPECT_EQ(Hm::HealthManager::cur()->health, 2);
  advanceTo(1.1f);
  hurt.onCollisionEnter2D(hit(hurtO, car));  // 1 s later: still within the 1.5 s delay
  heal.onTriggerEnter2D(car);                // so is the trigger
  EXPECT_EQ(Hm::HealthManager::cur()->health, 2);
  eng.tick(0.02f);
  EXPECT_EQ(losses, 1);
  // The accepted hit came at 0.1 s, so 1.6 s have gone by and the shared delay of 1.5 s is over.
  // Health goes from 2 to 7 before the cap is applied.
  advanceTo(1.7f);
  heal.onTriggerEnter2D(car);  // +5, capped at 3 by the next physics step
  EXPECT_EQ(Hm::HealthManager::cur()->health, 7);
  eng.tick(0.02f);
  EXPECT_EQ(Hm::HealthManager::cur()->health, 3);
  // Down to 0: the death event once, and again only after a revive.
  Hm::HealthManager::cur()->health = 0;
  // Two ticks at zero health: the second shows that the death event does not repeat while health
  // stays there.
  eng.tick(0.02f);
  eng.tick(0.02f);
  EXPECT_EQ(deaths, 1);
  // Reviving refills health to the starting 3 and arms the death event again, so the next drop to
  // zero counts as a second death.
  h.onRevive();
  EXPECT_EQ(Hm::HealthManager::cur()->health, 3);
  Hm::HealthManager::cur()->health = 0;
  eng.tick(0.02f);
  EXPECT_EQ(deaths, 2);
}

TEST_F(ThemedPropsTest, OnHealthEventRunsOncePerArrival) {
  int n = 0;
  auto& h = eng.createObject("player-health").addComponent<Hm::Health>();
  h.hp = 3;
  h.awake();
  auto& e = eng.createObject("at1").addComponent<Hm::OnHealthEvent>();
  e.hp = 1;
  e.evt = countingEditorEvent(n);
  // Health reaches 1 twice, at the second and the fifth value. The third value is no new arrival,
  // and the step to 2 is what lets the last one count.
  for (int hp : {3, 1, 1, 2, 1}) {
    Hm::HealthManager::cur()->health = hp;
    eng.tick(0.02f);
  }
  EXPECT_EQ(n, 2);
}

// Starting hp is left at its default of 3, so three accepted hits kill. The first two run the
// damage event and the third runs the death event instead, which is why damaged ends at 2.
TEST_F(ThemedPropsTest, MonsterTakesOneHitPerDelayAndDiesOnce) {
  int damaged = 0, died = 0, atOne = 0;
  auto& self = collider("monster", 0);
  auto& m = self.sceneObject().addComponent<Zr::MonsterHealth>();
  m.layerMask = 1u << 23;
  m.onTakeDamageEvent = {counting(damaged)};
  m.onDeathEvent = {counting(died)};
  m.destroyAfterDeath = true;
  m.destroyAfter = 1.0f;
  auto& onHp = self.sceneObject().addComponent<Zr::MonsterHealthOnHp>();
  onHp.hp = 1;
  onHp.codeEvents = {counting(atOne)};
  std::vector<engine::Handle<engine::SpriteRenderer>> bar;
  for (int i = 0; i < 3; ++i)
    bar.emplace_back(self.sceneObject().createChild("pip").addComponent<engine::SpriteRenderer>());
  auto& barC = self.sceneObject().addComponent<Zr::MonsterHealthBarController>();
  barC.sprites = bar;
  // Gives for each pip the hp at which it goes dark. With 1 hp left, pip 1 is off and pip 0, which
  // waits for 0, is still lit.
  barC.onHpDisable = {0, 1, 2};
  eng.tick(0.02f);  // first frame: the hp hook starts waiting
  auto& bullet = collider("bullet", 23);
  auto& wall = collider("wall", 0);
  m.onTriggerEnter2D(wall);
  m.onTriggerEnter2D(bullet);
  m.onTriggerEnter2D(bullet);  // within the delay
  EXPECT_EQ(m.hp(), 2);
  EXPECT_EQ(damaged, 1);
  advanceTo(0.7f);
  // Collisions and triggers take from the same hp. This hit comes about 0.68 s after the first,
  // late enough for the delay to have ended.
  m.onCollisionEnter2D(hit(self, bullet));
  EXPECT_EQ(m.hp(), 1);
  EXPECT_EQ(atOne, 1);
  eng.tick(0.02f);
  EXPECT_TRUE(bar[0]->enabled());
  EXPECT_FALSE(bar[1]->enabled());
  advanceTo(1.4f);
  m.onTriggerEnter2D(bullet);
  EXPECT_EQ(died, 1);
  // Past the delay but after the death, so the refusal comes from being dead. This hit must not
  // put off the destruction either.
  advanceTo(2.1f);
  m.onTriggerEnter2D(bullet);
  EXPECT_EQ(died, 1);
  EXPECT_EQ(damaged, 2);
  EXPECT_EQ(atOne, 1);
  // A handle can still be asked whether its object lives after the object is destroyed, which a
  // plain reference could not. Death came at 1.4 s, so removal is due at 2.4 s, between the two
  // checks.
  const engine::Handle<engine::SceneObject> monster(self.sceneObject());
  advanceTo(2.3f);
  EXPECT_TRUE(monster.alive());
  advanceTo(2.5f);
  EXPECT_FALSE(monster.alive()) << "destroyed 1 s after its death";
}

TEST_F(ThemedPropsTest, HookEqualToTheStartingHpIsRefusedAndAMissingRigIsNamed) {
  engine::LogCapture log;
  auto& o = eng.createObject("monster");
  o.addComponent<Zr::MonsterHealth>();
  auto& onHp = o.addComponent<Zr::MonsterHealthOnHp>();
  // Equals the default starting hp, a value the monster has from the outset and so never drops to.
  // The hook reports it on the first tick.
  onHp.hp = 3;
  eng.tick(0.02f);
  EXPECT_TRUE(
      log.contains(engine::LogKind::Error,
                   "\"Monster Health On Hp -> Hp\" can't be equal to \"Monster Health -> Starting Hp\" on "
                   "object: monster"));
  auto& parent = eng.createObject("zombies");
  auto& child = parent.createChild("walker");
  // Switched off while the component is added, so that the enable callback runs at
  // setActive(true), with the child already under its parent. The message then names both, child
  // first.
  child.setActive(false);
  child.addComponent<Zr::RigChangeAnimationOnEnable>();
  child.setActive(true);
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "No skeleton animation for : walker <- zombies"));
}

}  // namespace
