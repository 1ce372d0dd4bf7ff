// The props as level data places them: each type by its data name with its fields, their operations as
// targets of editor events, and malformed values reported with the field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/MiniScripts/Util/ParticleTriggers.hpp"
#include "Assets/MiniScripts/Util/PropBehaviours.hpp"
#include "Assets/MiniScripts/Util/PropExtras.hpp"
#include "Assets/MiniScripts/Util/PropTweens.hpp"
#include "Assets/MiniScripts/Util/PropsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"

namespace {

using namespace Assets::MiniScripts::Util;

// One object carries the whole set of props, so a single load covers every type name and field in
// the data. The stage event on the same object then calls operations on its neighbours, which
// shows that the references between them were bound to the loaded copies.
TEST(PropsData, PropsLoadFromLevelJsonAndAnswerEditorEvents) {
  // The level data names its components by type string, so both registrations come before the
  // template is instantiated.
  registerPropBehavioursTypes();
  registerPropsTypes();
  engine::Engine eng;
  auto& scene = eng.scenes().createScene("Level");
  // Ids and refs share one numbering for objects and components: ref 10 is the child object
  // Target, while refs 3, 4, 11 and 17 are components. Target stands after the components that
  // refer to it, so a reference may point forward in the data.
  const auto root = nlohmann::json::parse(R"({
    "id": 1, "name": "Props",
    "components": [
      {"type": "Light", "id": 2, "intensity": 0.5},
      {"type": "TweenDirectionalLightColor", "id": 3, "color": [0, 0, 1, 1], "duration": 2},
      {"type": "TweenLightIntensity", "id": 4, "intensity": 3},
      {"type": "TweenFogDensity", "id": 5, "density": 0.2},
      {"type": "TweenTerraColor", "id": 6}, {"type": "TweenTextUIColor", "id": 7},
      {"type": "TweenAlphaCutoff", "id": 8, "tweenFrom": 0.1, "tweenTo": 0.8},
      {"type": "Billboard", "id": 9, "lockZ": true, "lockRotation": [0, 0, 15]},
      {"type": "TransformLookAt", "id": 11, "targetType": "Player", "lookingObject": {"ref": 10}},
      {"type": "RandomGlideDuration", "id": 12, "from": 1, "to": 2},
      {"type": "RandomSkeletonData", "id": 13}, {"type": "RandomWindySprite", "id": 14},
      {"type": "DrawBoxCollider2DInInspector", "id": 16, "drawColor": [1, 0, 1, 1]},
      {"type": "DragonCarPrototype", "id": 17, "bulletShootDelay": 0.25},
      {"type": "OnParticleTriggerChangeColor", "id": 18, "eventType": "Inside", "color": [1, 0, 0, 1]},
      {"type": "OnParticleTriggerChangeLifetime", "id": 19, "eventType": "Exit", "remainingLifetime": 0},
      {"type": "OnParticleTriggerMoveTo", "id": 20, "moveTo": {"ref": 10}, "speed": 4},
      {"type": "OnParticleTriggerSetVelocity", "id": 21, "eventType": "Outside", "velocity": [0, 3, 0]},
      {"type": "StageEventOnDestroy", "id": 22, "stageEvent": {"listeners": [
        {"target": {"ref": 11}, "method": "ChangeTarget", "argument": {"kind": "Object", "object": {"ref": 10}}},
        {"target": {"ref": 17}, "method": "AddBulletUpgrade", "argument": {"kind": "Int", "int": 1}},
        {"target": {"ref": 4}, "method": "StartReverseTween", "argument": {"kind": "Float", "float": 0.5}},
        {"target": {"ref": 3}, "method": "StartColorTweenWithDuration"}]}}
    ],
    "children": [{"id": 10, "name": "Target", "components": [{"type": "DragonCarPrototypeBindings", "id": 23}]}]
  })");
  engine::Template t("props", "props.json", root);
  engine::DataReport report;
  engine::SceneObject* o = t.instantiate(scene, nullptr, report);
  // Issues are turned into failures before the null check, so a load that gives no object still
  // says which field was wrong.
  for (const auto& i : report.issues()) ADD_FAILURE() << i.text();
  ASSERT_NE(o, nullptr);
  auto* look = o->getComponent<TransformLookAt>();
  EXPECT_EQ(look->targetType, TransformLookAt::TargetType::Player);
  EXPECT_EQ(o->getComponent<OnParticleTriggerSetVelocity>()->eventType,
            engine::ParticleSystemTriggerEventType::Outside);
  // The data gives this component no eventType, so the check reads the default, Enter. The one
  // above was set to Outside.
  EXPECT_EQ(o->getComponent<OnParticleTriggerMoveTo>()->eventType,
            engine::ParticleSystemTriggerEventType::Enter);
  auto* dragon = o->getComponent<DragonCarPrototype>();
  EXPECT_FLOAT_EQ(dragon->bulletShootDelay, 0.25f);
  // Two slots make index 1 a valid bullet, which is where the AddBulletUpgrade call with argument
  // 1 leaves currentBullet below.
  dragon->bullets.resize(2);  // bullet templates are files of the data tree

  eng.tick(0.02f);  // the copy comes alive
  // Runs the four listeners from the data. Three leave a state that is checked below: the look
  // target, the bullet index and the running colour tween.
  o->getComponent<StageEventOnDestroy>()->stageEvent.invoke();
  // The argument names object 10, and what the component ends up holding is that object's
  // transform. Target is the sole child, hence child 0.
  EXPECT_EQ(look->lookAt.get(), &o->child(0).transform());
  EXPECT_EQ(dragon->currentBullet, 1);
  EXPECT_TRUE(o->getComponent<TweenDirectionalLightColor>()->running());
  o->getComponent<StageEventOnDestroy>()->stageEvent.listeners.clear();  // not again at tear-down
}

// Loads one broken component at a time and compares the field named by the first issue, so an
// error in level data can be traced to its place.
TEST(PropsData, MalformedValuesAreReportedWithTheirField) {
  registerPropBehavioursTypes();
  registerPropsTypes();
  engine::Engine eng;
  auto& scene = eng.scenes().createScene("Level");
  // The component text is pasted between the brackets of a components array, so it may hold
  // several entries parted by commas. The last case uses this to supply the fog tween that its
  // listener targets.
  struct Case {
    const char* component;
    const char* field;
  };
  // The cases are an unknown enum name, a number where an enum name belongs, text where a number
  // belongs, and an Int argument for a method that is given a Float in the test above. The last
  // one expects a path with the listener's index, stageEvent.listeners[0].argument.
  const Case cases[] = {
      {R"({"type": "OnParticleTriggerSetVelocity", "id": 2, "eventType": "Sideways"})", "eventType"},
      {R"({"type": "TransformLookAt", "id": 2, "targetType": 3})", "targetType"},
      {R"({"type": "TweenFogDensity", "id": 2, "density": "thick"})", "density"},
      {R"({"type": "StageEventOnDestroy", "id": 2, "stageEvent": {"listeners": [{"target": {"ref": 3},
          "method": "StartReverseTween", "argument": {"kind": "Int", "int": 2}}]}},
         {"type": "TweenFogDensity", "id": 3})",
       "stageEvent.listeners[0].argument"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    engine::Template bad("bad", "bad.json",
                         nlohmann::json::parse(std::string(R"({"id": 1, "name": "Bad", "components": [)") +
                                               c.component + "]}"));
    // A new report for each case keeps issue 0 from being left over from the case before, although
    // the scene is shared.
    engine::DataReport badReport;
    bad.instantiate(scene, nullptr, badReport);
    // Has to stop the test on failure, because the next line reads the first issue.
    ASSERT_FALSE(badReport.ok());
    EXPECT_EQ(badReport.issues()[0].field, c.field) << badReport.issues()[0].text();
  }
}

}  // namespace
