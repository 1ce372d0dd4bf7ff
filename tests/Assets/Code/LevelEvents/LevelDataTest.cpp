// The level-script components as level data places them: every type by its data name, with its fields
// read from JSON and references resolved inside the tree.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/Code/LevelEvents/LevelEventsTypes.hpp"
#include "Assets/Code/LevelEvents/LevelRunEvents.hpp"
#include "Assets/Code/LevelEvents/SpawnEvents.hpp"
#include "Assets/Code/LevelEvents/ThemedProps.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"

namespace {

// Builds one object that carries many scripts at once, so that a renamed type or field shows up as
// a reported issue and a wrongly read value as a failed check below.
TEST(LevelData, ScriptsLoadFromLevelJsonWithTheirFields) {
  // The JSON names components by text, so both sets of types must be registered before the
  // template is instantiated.
  Assets::modules::code_events::registerCodeEventsTypes();
  Assets::Code::LevelEvents::registerLevelEventsTypes();
  engine::Engine eng;
  auto& scene = eng.scenes().createScene("Level");
  // A ref names an id in this same tree, either an object such as 1 and 10 or a component such as
  // 8 and 9. Some point ahead, as script 2 does to child 10 at the very end, so references must
  // work whatever the order in the text.
  const auto root = nlohmann::json::parse(R"({
    "id": 1, "name": "Scripts",
    "components": [
      {"type": "Events.SpawnEvent", "id": 2, "targetPosition": {"ref": 1},
       "spawnData": {"toSpawn": [{"ref": 10}], "countToSpawnRange": {"_from": 2, "_to": 4},
                     "maxRandomOffset": {"_isSome": true, "_value": [1, 0, 0]}},
       "parentOpt": {"_isSome": false}},
      {"type": "EventsSceneObject.SpawnEvent", "id": 3, "spawnData": {"toSpawn": [{"ref": 10}]},
       "parent": {"_isSome": true, "_value": {"_isSome": false}}, "spawnOnCollidingObject": true},
      {"type": "Events.SpawnLegacy", "id": 4, "toSpawn": {"ref": 10}, "countToSpawnFrom": 1, "countToSpawnTo": 3},
      {"type": "EventsSceneObject.SpawnLegacy", "id": 5, "toSpawn": {"ref": 10}, "parentCollidingObject": true},
      {"type": "RandomSpawnOnlyOnce", "id": 6, "objectPool": [{"ref": 10}],
       "spawnTimes": [{"inObject": true, "scaleObject": true, "scale": 2, "position": {"ref": 1}}]},
      {"type": "CodeEventFilter", "id": 7, "_events": [{"ref": 8}], "_operator": "Greater",
       "_numberToCompareAgainstPlayerAdvantage": 2},
      {"type": "CodeEventGetCollectible", "id": 8, "collectible": "COINS", "valueToAdd": -3},
      {"type": "CodeEventSetControlsState", "id": 9, "go": "DisabledWithVisuals", "tilt": "Enabled",
       "actions": "Disabled", "healthBinding": "Enabled"},
      {"type": "StageEventWithCooldownAndHp", "id": 11, "notOnHp": [0, 1], "timeScale": "Realtime"},
      {"type": "CarEventOnHpLoss", "id": 12, "notOnHp": [0], "events": [{"ref": 9}]},
      {"type": "TextBubbleOnTrigger", "id": 13, "closeOnClick": false, "letterPopDuration": 0.05},
      {"type": "EditFogColor", "id": 14, "fogMode": "Linear", "color": [1, 0, 0, 1], "endFog": 40},
      {"type": "MonsterHealth", "id": 15, "startingHp": 5, "layerMask": 8388608, "tagMask": "Bullet"}
    ],
    "children": [{"id": 10, "name": "Debris"}]
  })");
  engine::Template t("scripts", "scripts.json", root);
  // Loading collects its problems here and goes on, so one run can show them all.
  engine::DataReport report;
  engine::SceneObject* o = t.instantiate(scene, nullptr, report);
  // Each issue becomes its own failure with its message, and the test still goes on to the field
  // checks.
  for (const auto& i : report.issues()) ADD_FAILURE() << i.message;
  ASSERT_NE(o, nullptr);
  auto* spawn = o->getComponent<Assets::modules::code_events::Events::SpawnEvent>();
  ASSERT_NE(spawn, nullptr);
  // The two ends differ, 2 and 4, so a loader that swapped them or filled both from one would be
  // caught.
  EXPECT_EQ(spawn->spawnData.countToSpawnRange.from(), 2u);
  EXPECT_EQ(spawn->spawnData.countToSpawnRange.to(), 4u);
  ASSERT_EQ(spawn->spawnData.toSpawn.size(), 1u);
  // The handle must lead to the child made by this instantiation, so the address is compared and
  // not the name.
  EXPECT_EQ(spawn->spawnData.toSpawn[0].get(), &o->child(0));
  EXPECT_TRUE(spawn->spawnData.maxRandomOffset.isSome());
  auto* so = o->getComponent<Assets::modules::code_events::EventsSceneObject::SpawnEvent>();
  ASSERT_NE(so, nullptr);
  // The option is nested: the outer one is set and the inner one is empty. That says "set, to no
  // parent", which must stay distinct from a field that was never set.
  EXPECT_TRUE(so->parent._isSome);
  EXPECT_TRUE(so->parent._value.isNone());
  auto* filter = o->getComponent<Assets::Code::events::CodeEventFilter>();
  ASSERT_NE(filter, nullptr);
  // Enums are written by name in the data and must arrive as the matching value.
  EXPECT_EQ(filter->_operator, Assets::Code::events::CodeEventFilter::Operator::Greater);
  // A negative amount has to keep its sign on the way through the loader.
  EXPECT_EQ(o->getComponent<Assets::Code::events::CodeEventGetCollectible>()->valueToAdd, -3);
  EXPECT_EQ(o->getComponent<Assets::Code::events::CodeEventSetControlsState>()->healthBinding,
            Assets::Code::LevelRun::HealthBindingState::Enabled);
  EXPECT_EQ(o->getComponent<Assets::MiniScripts::StageEventWithCooldownAndHp>()->notOnHp.size(), 2u);
  EXPECT_EQ(o->getComponent<Assets::Textures::Props::Prehistoric::miniScripts::EditFogColor>()->fogMode,
            com::quillbeam::WrenLib::Tween::fun_tween::GlobalFog::Mode::Linear);
  // No frame has run, so the health already equals startingHp right after loading.
  EXPECT_EQ(o->getComponent<Assets::Textures::Props::Zombie_Race::miniScripts::MonsterHealth>()->hp(), 5);

  // A misspelt field is reported with the object and the field.
  engine::Template bad("bad", "bad.json", nlohmann::json::parse(R"({"id": 1, "name": "Bad", "components": [
                         {"type": "RandomSpawn", "id": 2, "countToSpawnFrom": 2}]})"));
  // A fresh report keeps the first tree's result out of this check. The field used here is valid
  // for the SpawnLegacy scripts above but not for RandomSpawn, so names are checked per type.
  engine::DataReport badReport;
  bad.instantiate(scene, nullptr, badReport);
  // Must stop the test when nothing was reported, because the next line reads the first issue.
  ASSERT_FALSE(badReport.ok());
  EXPECT_EQ(badReport.issues()[0].field, "countToSpawnFrom") << badReport.issues()[0].text();
}

}  // namespace
