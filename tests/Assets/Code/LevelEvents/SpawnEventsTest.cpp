// Spawn code events: counts by each generation's rule, placement, parents, scale, rotation and forces.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Assets/Code/LevelEvents/SpawnEvents.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

namespace Ev = Assets::modules::code_events::Events;
namespace EvSo = Assets::modules::code_events::EventsSceneObject;
using engine::Vector3;

class SpawnEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random counts and offsets the same on every run, so a failure can be
    // repeated.
    engine::Random::global().initState(7);
    engine::registerComponentType<engine::SpriteRenderer>("SpriteRenderer");
    engine::PhysicsScene2D::of(eng);
  }
  // A template object, kept apart from the copies by its name.
  Ev::SpawnTemplate tmpl(const std::string& name) {
    auto& o = eng.createObject(name);
    // The odd position and the 45 degree turn are marks of the template. A copy that kept them
    // instead of taking its own placement would stand out in the checks.
    o.transform().setPosition({100, 100, 0});
    o.transform().setEulerAngles({0, 0, 45});
    return Ev::SpawnTemplate(o);
  }
  // Root copies named `name`, apart from the template (which stays at x = 100).
  std::vector<engine::SceneObject*> copies(const std::string& name, engine::SceneObject* under = nullptr) {
    // Looks at direct children of the given parent, or at the scene's roots when there is none. A
    // root at exactly x = 100 counts as the template, so tests must spawn their root copies
    // elsewhere.
    std::vector<engine::SceneObject*> out;
    auto visit = [&](engine::SceneObject& o) {
      if (o.name() == name && !(o.transform().position().x == 100 && o.parent() == nullptr))
        out.push_back(&o);
    };
    if (under) {
      for (std::size_t i = 0; i < under->childCount(); ++i) visit(under->child(i));
    } else {
      for (auto* r : eng.scenes().activeScene()->rootObjects()) visit(*r);
    }
    return out;
  }
  void clearCopies(const std::string& name) {
    // The copies are gathered into a list before the first is destroyed, so the scene's roots are
    // not changed while they are being walked.
    for (auto* c : copies(name)) c->destroyImmediate();
  }
  engine::Engine eng;
};

TEST_F(SpawnEventsTest, EachGenerationDrawsItsCountByItsOwnRule) {
  // The allowed set bounds every single draw, while mustSee lists the counts that have to turn up
  // at least once over all the draws.
  struct Row {
    std::string what;
    std::function<void(Ev::SpawnTemplate)> run;
    std::set<std::size_t> allowed;
    std::set<std::size_t> mustSee;
  };
  auto& host = eng.createObject("host");
  auto& sceneHost = eng.createObject("so-host");
  auto& other = eng.createObject("other");
  const std::vector<Row> rows = {
      {"RandomSpawn 1..3 excludes 3",
       [&](Ev::SpawnTemplate t) {
         // The component is made and destroyed within each run. The host is shared by many rows,
         // and leftovers would pile up on it.
         auto& e = host.addComponent<Ev::RandomSpawn>();
         e.toSpawn = {t};
         e.counToSpawnFrom = 1;
         e.counToSpawnTo = 3;
         for (int i = 0; i < 1; ++i) e.onEvent();
         e.destroyImmediate();
       },
       {1, 2},
       {1, 2}},
      {"RandomSpawn 1..1 gives one",
       [&](Ev::SpawnTemplate t) {
         auto& e = host.addComponent<Ev::RandomSpawn>();
         e.toSpawn = {t};
         // The counts are not set here, so this row rests on the component's own default values.
         e.onEvent();
         e.destroyImmediate();
       },
       {1},
       {1}},
      {"SpawnEventData 1..3 includes 3",
       [&](Ev::SpawnTemplate t) {
         auto& e = host.addComponent<Ev::SpawnEvent>();
         e.spawnData.toSpawn = {t};
         // URange includes its upper end, so three copies are a legal result here, unlike the
         // plain from and to fields of RandomSpawn.
         e.spawnData.countToSpawnRange = com::quillbeam::WrenLib::Data::URange(1, 3);
         e.targetPosition = engine::Handle<engine::Transform>(host.transform());
         e.onEvent();
         e.destroyImmediate();
       },
       {1, 2, 3},
       {1, 2, 3}},
      {"Events.SpawnLegacy 1..3: a real draw, two or three",
       [&](Ev::SpawnTemplate t) {
         auto& e = host.addComponent<Ev::SpawnLegacy>();
         e.toSpawn = t;
         // A real number between 1 and 3 hardly ever lands on exactly 1, so a single copy is
         // tolerated but not demanded. Two and three must both appear.
         e.countToSpawnFrom = 1;
         e.countToSpawnTo = 3;
         e.onEvent();
         e.destroyImmediate();
       },
       {1, 2, 3},
       {2, 3}},
      {"Events.SpawnLegacy 0..0 gives none",
       [&](Ev::SpawnTemplate t) {
         auto& e = host.addComponent<Ev::SpawnLegacy>();
         e.toSpawn = t;
         e.countToSpawnFrom = 0;
         e.countToSpawnTo = 0;
         e.onEvent();
         e.destroyImmediate();
       },
       {0},
       {0}},
      {"EventsSceneObject.SpawnLegacy 1..3 excludes 3",
       [&](Ev::SpawnTemplate t) {
         auto& e = sceneHost.addComponent<EvSo::SpawnLegacy>();
         e.toSpawn = t;
         e.counToSpawnFrom = 1;
         e.counToSpawnTo = 3;
         // This family of events takes the object that set it off as an argument. Here it plays no
         // part in the count.
         e.onEvent(other);
         e.destroyImmediate();
       },
       {1, 2},
       {1, 2}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto t = tmpl("piece");
    std::map<std::size_t, int> seen;
    // Sixty draws make a missing value very unlikely even at one chance in three: (2/3)^60 is
    // about 3 in 100 billion. Copies are removed after each draw so that every count starts from
    // zero.
    for (int i = 0; i < 60; ++i) {
      row.run(t);
      ++seen[copies("piece").size()];
      clearCopies("piece");
    }
    for (const auto& [n, times] : seen) EXPECT_TRUE(row.allowed.count(n)) << n << " copies";
    for (auto n : row.mustSee) EXPECT_TRUE(seen.count(n)) << "never " << n << " copies";
    // The handle gives the general object type, hence the cast. The template has to go before the
    // next row makes another one with the same name.
    dynamic_cast<engine::SceneObject*>(t.get())->destroyImmediate();
  }
}

TEST_F(SpawnEventsTest, SpawnDataPlacesScalesRotatesAndParentsEachCopy) {
  auto t = tmpl("coin");
  auto& target = eng.createObject("target");
  target.transform().setPosition({5, 2, 0});
  auto& rot = eng.createObject("rot");
  rot.transform().setEulerAngles({0, 0, 30});
  auto& parent = eng.createObject("parent");
  // The parent is away from the origin on purpose. The checks use world positions, so a copy
  // placed at the target in the parent's local space would be off by (1, 1).
  parent.transform().setPosition({1, 1, 0});
  auto& e = eng.createObject("spawner").addComponent<Ev::SpawnEvent>();
  e.spawnData.toSpawn = {t};
  // Both ends are included, so 4 to 4 always gives four copies.
  e.spawnData.countToSpawnRange = com::quillbeam::WrenLib::Data::URange(4, 4);
  e.spawnData.maxRandomOffset.setValue(
      com::quillbeam::WrenLib::Functional::Option<Vector3>(Vector3{1, 0.5f, 0}));
  e.spawnData.customScale.setValue(com::quillbeam::WrenLib::Functional::Option<Vector3>(Vector3{2, 2, 2}));
  e.spawnData.inheritRotation.setValue(
      com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Transform>>(
          engine::Handle<engine::Transform>(rot.transform())));
  e.targetPosition = engine::Handle<engine::Transform>(target.transform());
  e.parentOpt.setValue(com::quillbeam::WrenLib::Functional::Option<engine::Handle<engine::Transform>>(
      engine::Handle<engine::Transform>(parent.transform())));
  e.onEvent();
  auto made = copies("coin", &parent);
  ASSERT_EQ(made.size(), 4u);
  for (auto* c : made) {
    // The target is (5, 2) and the offset at most (1, 0.5) either way, so x lies in 4 to 6 and y
    // in 1.5 to 2.5. The small extra margin is for float rounding.
    const Vector3 p = c->transform().position();
    EXPECT_LE(std::abs(p.x - 5), 1.0001f);
    EXPECT_LE(std::abs(p.y - 2), 0.5001f);
    EXPECT_NEAR(c->transform().localScale().x, 2, 1e-5);
    // The angle must come from the inherited transform's 30 degrees and not from the template's
    // 45.
    EXPECT_NEAR(c->transform().eulerAngles().z, 30, 1e-3);
  }
}

TEST_F(SpawnEventsTest, SceneObjectSpawnsParentToTheToucherAndSpreadOverItsCollider) {
  auto t = tmpl("spark");
  auto& toucher = eng.createObject("toucher");
  toucher.transform().setPosition({10, 0, 0});
  auto& box = toucher.addComponent<engine::BoxCollider2D>();
  // Centred on the toucher at (10, 0), a box of 2 by 4 spans x from 9 to 11 and y from -2 to 2,
  // which are the limits checked below.
  box.setSize({2, 4});
  auto& e = eng.createObject("spawner").addComponent<EvSo::SpawnEvent>();
  e.spawnData.toSpawn = {t};
  e.spawnData.countToSpawnRange = com::quillbeam::WrenLib::Data::URange(20, 20);
  e.parent._isSome = true;  // present but empty: the toucher
  e.spawnOnCollidingObject = true;
  e.onEvent(toucher);
  auto made = copies("spark", &toucher);
  ASSERT_EQ(made.size(), 20u);
  float minY = 1e9f, maxY = -1e9f;
  for (auto* c : made) {
    const Vector3 p = c->transform().position();
    EXPECT_GE(p.x, 9 - 1e-4f);
    EXPECT_LE(p.x, 11 + 1e-4f);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_GE(minY, -2 - 1e-4f);
  EXPECT_LE(maxY, 2 + 1e-4f);
  EXPECT_GT(maxY - minY, 1.0f);  // drawn per copy, not once

  // Both re-parenting flags: the toucher wins.
  auto& legacy = eng.createObject("legacy").addComponent<EvSo::SpawnLegacy>();
  // This template stays a root at the origin. Only children of the toucher are counted below, so
  // it is not taken for a copy.
  legacy.toSpawn = eng.createObject("bolt");
  // The upper end is left out in this generation, so a limit of 2 yields one copy.
  legacy.counToSpawnTo = 2;
  legacy.inObject = true;
  legacy.parentCollidingObject = true;
  legacy.onEvent(toucher);
  EXPECT_EQ(copies("bolt", &toucher).size(), 1u);
  // The legacy object asked for the copy as well, through inObject, and must end up with no child.
  EXPECT_EQ(legacy.sceneObject().childCount(), 0u);
}

TEST_F(SpawnEventsTest, OnlyOnceUsesEveryTemplateOncePerPass) {
  auto& e = eng.createObject("spawner").addComponent<Ev::RandomSpawnOnlyOnce>();
  // All three templates stand at x = 100, which keeps them out of the copies gathered after each
  // event.
  e.objectPool = {tmpl("a"), tmpl("b"), tmpl("c")};
  auto& spot = eng.createObject("spot");
  // The one entry supplies both the place and the scale, so every copy lands on the spot at three
  // times its size.
  e.spawnTimes.resize(1);
  e.spawnTimes[0].position = engine::Handle<engine::Transform>(spot.transform());
  e.spawnTimes[0].scaleObject = true;
  e.spawnTimes[0].scale = 3;
  for (int pass = 0; pass < 3; ++pass) {
    // A multiset keeps duplicates, so a pass that drew a, a and b fails, as does one that spawned
    // two copies in a single event. Three passes also show that the pool refills after it runs
    // out.
    std::multiset<std::string> names;
    for (int i = 0; i < 3; ++i) {
      e.onEvent();
      for (const char* n : {"a", "b", "c"})
        for (auto* c : copies(n)) {
          names.insert(n);
          EXPECT_NEAR(c->transform().localScale().y, 3, 1e-5);
          c->destroyImmediate();
        }
    }
    EXPECT_EQ(names, (std::multiset<std::string>{"a", "b", "c"})) << "pass " << pass;
  }
}

TEST_F(SpawnEventsTest, EmptyListsAndMissingTemplatesSpawnNothing) {
  engine::LogCapture log;
  auto& host = eng.createObject("host");
  // Taken after the host is made, so any difference at the end can only be something spawned.
  const auto before = eng.scenes().activeScene()->rootObjects().size();
  host.addComponent<Ev::RandomSpawnOnlyOnce>().onEvent();  // an empty pool must not loop forever
  host.addComponent<Ev::RandomSpawn>().onEvent();
  host.addComponent<Ev::RandomSpawnSpecific>().onEvent();
  host.addComponent<Ev::SpawnLegacy>().onEvent();
  host.addComponent<Ev::SpawnInheriteSprite>().onEvent();
  host.addComponent<Ev::SpawnBodyWithForce>().onEvent();
  host.addComponent<Ev::SpawnEvent>().onEvent();
  EXPECT_EQ(eng.scenes().activeScene()->rootObjects().size(), before);
  // A lower bound: of the seven unset events at least four must say that something is missing,
  // without fixing which ones.
  EXPECT_GE(log.count(engine::LogKind::Warning), 4u);
}

TEST_F(SpawnEventsTest, BodyWithForceFollowsThePositionsRotation) {
  auto& body = eng.createObject("ball");
  // Placed at x = 100 like the other templates, so only the copy is found below.
  body.transform().setPosition({100, 100, 0});
  // With no gravity the copy's velocity comes from the impulse alone.
  body.addComponent<engine::Rigidbody2D>().setGravityScale(0);
  auto& pos = eng.createObject("launcher");
  // A quarter turn carries the local x axis onto world up, so a force of (5, 0) becomes (0, 5).
  pos.transform().setEulerAngles({0, 0, 90});
  auto& e = pos.addComponent<Ev::SpawnBodyWithForce>();
  e.go = engine::Handle<engine::Object>(body);
  e.position = engine::Handle<engine::Transform>(pos.transform());
  e.forceMode = engine::ForceMode2D::Impulse;
  // Equal ends take the chance out of the force.
  e.forceFrom = e.forceTo = 5;
  e.onEvent();
  auto made = copies("ball");
  ASSERT_EQ(made.size(), 1u);
  // An impulse changes the velocity at once, so no physics step is needed before reading it. The
  // speed depends on the body's mass, so the check on y only asks for upward motion.
  auto v = made[0]->getComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 0, 1e-3);
  EXPECT_GT(v.y, 0.1f);
}

TEST_F(SpawnEventsTest, InheritedSpriteReachesTheCopysActiveRenderers) {
  auto sprite = std::make_shared<engine::Sprite>(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 1, 1});
  auto& host = eng.createObject("host");
  host.addComponent<engine::SpriteRenderer>().setSprite(sprite);
  auto& t = eng.createObject("leaf");
  t.transform().setPosition({100, 100, 0});
  t.addComponent<engine::SpriteRenderer>();
  auto& off = t.createChild("off");
  // A disabled renderer inside the template, there to show where the inheritance stops.
  off.addComponent<engine::SpriteRenderer>().setEnabled(false);
  auto& e = host.addComponent<Ev::SpawnInheriteSprite>();
  e.toSpawn = engine::Handle<engine::Object>(t);
  // Puts the copy under the host, where it is looked up below.
  e.inObject = true;
  e.onEvent();
  auto made = copies("leaf", &host);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->getComponent<engine::SpriteRenderer>()->sprite(), sprite);
  // The child's renderer was disabled, so it keeps its empty sprite while the copy's own renderer
  // received the host's.
  EXPECT_EQ(made[0]->child(0).getComponent<engine::SpriteRenderer>()->sprite(), nullptr);
}

// Builds its own engine instead of using the fixture, since the template is JSON data and not an
// object of the scene. Nothing has to be told apart from the copies, and matching by name is
// enough.
TEST(SpawnEventsData, TemplatesFromDataAreCopiedAtTheTarget) {
  engine::Engine eng;
  engine::Template chip("chip", "chip.json", nlohmann::json{{"name", "chip"}});
  auto& target = eng.createObject("target");
  target.transform().setPosition({3, 4, 0});
  auto& e = target.addComponent<Ev::SpawnEvent>();
  e.spawnData.toSpawn = {engine::Handle<engine::Object>(chip)};
  e.targetPosition = engine::Handle<engine::Transform>(target.transform());
  // No count is set, so the default must give exactly one copy, standing at the target's y of 4.
  e.onEvent();
  int found = 0;
  for (auto* r : eng.scenes().activeScene()->rootObjects())
    if (r->name() == "chip") {
      ++found;
      EXPECT_NEAR(r->transform().position().y, 4, 1e-5);
    }
  EXPECT_EQ(found, 1);
}

}  // namespace
