// Level data places the level-script components by name, with their fields, references and editor events.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/LevelScripts/CarFunctions.hpp"
#include "Assets/Code/LevelScripts/MovingProps.hpp"
#include "Assets/Code/LevelScripts/RandomProps.hpp"
#include "Assets/Code/LevelScripts/TriggerBehaviours.hpp"
#include "LevelScriptsFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"

namespace level_scripts_test {
namespace {

using namespace Assets::Code::LevelScripts;

// Instantiates a JSON description of one scene object and its child into the active scene, then
// checks that the components, their field values, enums and references arrived. The fixture
// registers the level-script types first, because the JSON names them only by string. A second
// pass misspells one method name in a copy of the same JSON and expects the mistake in the
// report's text.
class LevelDataTest : public LevelScriptsFixture {
 protected:
  LevelDataTest() : LevelScriptsFixture(wren_test::HeadlessOptions().withScene("Level").withAudio()) {}
};

TEST_F(LevelDataTest, ScriptsPropsAndSoundsLoadFromJson) {
  // References resolve by id within the tree: ref 2 is the CarFunctions on the same object, ref 12
  // the AudioSource, and ref 11 a LogMessage on the child, which is listed after the component
  // that refers to it.
  const auto root = nlohmann::json::parse(R"({
    "id": 1, "name": "Scripts",
    "components": [
      {"type": "CarFunctions", "id": 2},
      {"type": "StageEventOnTagEnterExit", "tagMask": "Player", "onlyOnce": false, "codeEventsOnEnter": [{"ref": 11}],
       "stageEventOnEnter": {"listeners": [{"target": {"ref": 2}, "method": "setCameraZoom",
                                            "argument": {"kind": "Float", "float": -20}}]}},
      {"type": "FollowTarget", "targetType": "PLAYER_CAR", "updateType": "UPDATE", "x": true, "y": false, "z": false},
      {"type": "DirectionalTriggerOnSingleAxis", "axisToCompare": "Y", "threshold": 2},
      {"type": "RandomSize", "StartSize": 2, "EndSize": 2},
      {"type": "LevelScripts.SetTransformParent"},
      {"type": "AudioSource", "id": 12},
      {"type": "AudioBinding", "audioSource": {"ref": 12}}
    ],
    "children": [{"id": 10, "name": "Note", "components": [{"type": "LogMessage", "id": 11, "Message": "hi"}]}]
  })");
  engine::Template t("Scripts", "test", root);
  engine::DataReport report;
  engine::SceneObject* o = t.instantiate(*eng().scenes().activeScene(), nullptr, report);
  // Asserted before o is used, so a failed load prints the report's text and ends the test instead
  // of dereferencing null.
  ASSERT_TRUE(report.ok()) << report.text();
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->getComponent<CarFunctions>(), nullptr);
  auto* tag = o->getComponent<StageEventOnTagEnterExit>();
  ASSERT_NE(tag, nullptr);
  EXPECT_FALSE(tag->onlyOnce);
  EXPECT_EQ(tag->codeEventsOnEnter.size(), 1u);
  EXPECT_TRUE(tag->stageEventOnEnter.present());
  EXPECT_EQ(o->getComponent<FollowTarget>()->targetType, FollowTarget::TargetType::PLAYER_CAR);
  EXPECT_EQ(o->getComponent<FollowTarget>()->type, FollowTarget::UpdateType::UPDATE);
  EXPECT_EQ(o->getComponent<DirectionalTriggerOnSingleAxis>()->axisToCompare,
            DirectionalTriggerOnSingleAxis::Axis::Y);
  // StartSize and EndSize are both 2, so the random draw has a single possible result and the
  // scale can be compared exactly.
  EXPECT_EQ(o->transform().localScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_NE(o->getComponent<SetTransformParent>(), nullptr);
  EXPECT_EQ(o->getComponent<AudioBinding>()->audioSource.get(), o->getComponent<engine::AudioSource>());

  // An editor event naming an operation CarFunctions does not have is reported with the field.
  auto bad = root;
  // Index 1 is the StageEventOnTagEnterExit entry, so reordering the components above would break
  // this path. The copy is deep, so root keeps the correct name.
  bad["components"][1]["stageEventOnEnter"]["listeners"][0]["method"] = "setCameraZom";
  engine::Template t2("Scripts", "test", bad);
  engine::DataReport report2;
  t2.instantiate(*eng().scenes().activeScene(), nullptr, report2);
  EXPECT_NE(report2.text().find("no method 'setCameraZom' on 'Scripts'"), std::string::npos)
      << report2.text();
}

}  // namespace
}  // namespace level_scripts_test
