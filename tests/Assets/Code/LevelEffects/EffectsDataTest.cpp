// Level data places the effect components by name with their editor fields; a misspelt field is reported
// with its object and component.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Assets/Code/LevelEffects/CarAutoPlay.hpp"
#include "Assets/Code/LevelEffects/Destruction.hpp"
#include "Assets/Code/LevelEffects/EnemySpeedByDistance.hpp"
#include "Assets/Code/LevelEffects/PropVisualEffects.hpp"
#include "Assets/Code/LevelEffects/TimeScale.hpp"
#include "Assets/Code/LevelEffects/ToggleRepeatedly.hpp"
#include "EffectsFixture.hpp"
#include "engine/data/DataReport.hpp"

namespace {

using namespace effects_test;
using nlohmann::json;

// Places components from JSON written in the tests onto an object and compares the fields and the
// error report with what the JSON says. The base fixture supplies a headless engine with the
// effect types registered, and the constructor adds the render types. The tests go through one
// helper that instantiates a template and fills a report. Valid data has to leave that report
// empty, while faulty data has to leave the offending names in it.
class EffectsDataTest : public EffectsFixture {
 protected:
  // The base constructor has already registered the effect types by the time this body runs. The
  // render types are needed as well because the level data also names a SpriteRenderer, and both
  // sets must be known before a template is instantiated.
  EffectsDataTest() { engine::registerRenderComponents(); }

  // The template is a local that ends with this call, while the returned object belongs to the
  // active scene and is read afterwards. Problems go into the caller's report, so a test can
  // examine them separately from the returned pointer.
  engine::SceneObject* place(const json& root, engine::DataReport& report) {
    engine::Template t("Props", "Props.json", root);
    return t.instantiate(*eng().scenes().activeScene(), nullptr, report);
  }
};

TEST_F(EffectsDataTest, EveryEffectReadsItsFieldsFromLevelData) {
  // The ids are local to this text and tie its parts together: the barrel and the sprite list
  // refer to component 2, and the TimeScale listener targets component 3. Renumbering a component
  // means changing its refs too.
  const json root = json::parse(R"({
    "id": 1, "name": "Props",
    "components": [
      {"type": "SpriteRenderer", "id": 2},
      {"type": "DestroyOnCollision", "delay": 0.5, "mask": 262144, "explodeMask": -1,
       "explosionStrength": 30, "explosionDistance": 5, "doNotTransferMaterial": true},
      {"type": "DestroyOnCollisionWithGround", "delay": 2},
      {"type": "ExplosiveBarrel", "renderer": {"ref": 2}},
      {"type": "ShatterSetLayer"}, {"type": "BreakableSprite"}, {"type": "DontDestroy"}, {"type": "ReenableOnChange"},
      {"type": "SpawnOnDestroy"}, {"type": "SpawnRepeatedly", "delay": 0.5, "count": 3},
      {"type": "SpawnParticlesOnHp", "EnabledBelowHP": 2},
      {"type": "CarAutoPlay", "go": true},
      {"type": "CarAutoPlayWithCustomCar", "leftWheel": {"_isSome": false}},
      {"type": "EnemySpeedByDistance", "configs": [
        {"minDist": -100, "maxDist": 0, "parameters": {"maxSpeed": 4}},
        {"minDist": 0, "maxDist": 100, "parameters": {"maxSpeed": 9}, "onActivate": {"listeners": []}}]},
      {"type": "FinishPlaceCounter", "numbers": []},
      {"type": "Animated"},
      {"type": "SpriteAToOtherSprites", "sprites": [{"ref": 2}]},
      {"type": "ScaleOnTouch", "touchScale": [1.2, 0.8, 1], "scaleBackSpeed": 4},
      {"type": "ToggleRepeatedly", "intervals": [0.5, 0.25]},
      {"type": "ToggleRepeatedlyWhileEnabled", "intervals": [1]},
      {"type": "ToggleSpriteRenderer", "id": 3, "randomFlip": "True"},
      {"type": "ToggleController", "textColorOn": [0, 1, 0, 1]},
      {"type": "GlideAnimation", "property": "LocalScale", "to": [2, 2, 1, 0], "duration": 0.5, "yoyo": true,
       "loops": -1, "updateInFixedUpdate": true},
      {"type": "GlideFixedUpdate"}, {"type": "TweenFixOnLoad"},
      {"type": "UIDownScaleWithSound", "scale": 0.9},
      {"type": "UIDownScaleAnimated", "scaleSpeed": 2},
      {"type": "UIRotation", "maxRotationSpeed": 1, "rampUpSpeed": 2},
      {"type": "VOXMascotWithAnimator"},
      {"type": "TimeScale", "duration": 2, "transitionTime": 0.25, "timeScale": 0.5,
       "onFinish": {"listeners": [{"target": {"ref": 3}, "method": "ToggleX"}]}},
      {"type": "TestingShortcuts"},
      {"type": "SetCameraTransparencySortMode", "sortMode": "CustomAxis", "sortAxis": [0, 1, 0]},
      {"type": "MouseDraggableOnlyInEditor"}
    ],
    "children": []
  })");
  engine::DataReport report;
  engine::SceneObject* o = place(root, report);
  ASSERT_NE(o, nullptr) << report.text();
  // An empty report is the check that covers the whole list, including components whose values are
  // not compared below. A field renamed in a component but not here would show up at this point.
  EXPECT_TRUE(report.text().empty()) << report.text();
  // The comparisons from here on sample different kinds of value: a number, enums written as
  // strings, a vector, a list and nested structures.
  EXPECT_EQ(o->getComponent<LE::DestroyOnCollision>()->explosionStrength, 30);
  EXPECT_EQ(o->getComponent<LE::ToggleSpriteRenderer>()->randomFlip,
            LE::ToggleSpriteRenderer::RandomFlip::True);
  EXPECT_EQ(o->getComponent<LE::ScaleOnTouch>()->touchScale, (engine::Vector3{1.2f, 0.8f, 1}));
  EXPECT_EQ(o->getComponent<LE::TimeScale>()->timeScale, 0.5f);
  EXPECT_EQ(o->getComponent<LE::ToggleRepeatedly>()->intervals, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_EQ(o->getComponent<LE::GlideAnimation>()->property, LE::GlideAnimation::Property::LocalScale);
  // Asserted rather than expected, because the next check indexes the second element.
  ASSERT_EQ(o->getComponent<LE::EnemySpeedByDistance>()->configs.size(), 2u);
  EXPECT_EQ(o->getComponent<LE::EnemySpeedByDistance>()->configs[1].parameters.maxSpeed, 9);
}

TEST_F(EffectsDataTest, AMisspeltFieldOrUnknownValueIsReported) {
  // Two different mistakes: the first component has an unknown key, the second a known key with a
  // value outside its enum.
  const json root = json::parse(R"({
    "id": 1, "name": "Barrel",
    "components": [
      {"type": "DestroyOnCollision", "explosionStrenght": 30},
      {"type": "ToggleSpriteRenderer", "randomFlip": "Maybe"}
    ],
    "children": []
  })");
  engine::DataReport report;
  place(root, report);
  const std::string text = report.text();
  // The report has to quote the key as it was misspelt, so that it can be searched for in the
  // level data. For the bad enum value the field's name is looked for instead.
  EXPECT_NE(text.find("explosionStrenght"), std::string::npos) << text;
  EXPECT_NE(text.find("randomFlip"), std::string::npos) << text;
  EXPECT_NE(text.find("Barrel"), std::string::npos) << text;
}

}  // namespace
