/*
 * Makes copies of object trees from a template file, from a live object, from a single component
 * and from a tree written out as JSON. The main question is where handles point afterwards: a
 * reference inside the copied tree must move to the copy, while one to an outside object or a
 * shared asset must stay. The fixture registers the types and adds the data module before a
 * template is loaded, and supplies an empty scene to copy into.
 */
#include "engine/data/Template.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/data/TestTypes.hpp"

using namespace engine;
using namespace datatest;

namespace {

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestTypes();
    Resources::instance().clear();
    engine.addModule<DataModule>(filesDir());
    scene = &engine.scenes().createScene("Play");
  }
  void TearDown() override { Resources::instance().clear(); }
  Engine engine;
  Scene* scene = nullptr;
};

}  // namespace

TEST_F(Templates, EachCopyOfATemplateFileRefersToItsOwnObjects) {
  auto* car = Resources::instance().load<Template>("Prefabs/Car");
  ASSERT_NE(car, nullptr);
  SceneObject* a = car->instantiate(*scene);
  // The second copy becomes a further child of the first. The template's own child stays in front
  // of it, so child(0) is the wheel's object in both copies.
  SceneObject* b = car->instantiate(a->transform());  // under a parent
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->parent(), a);
  for (SceneObject* copy : {a, b}) {
    auto* chassis = copy->getComponent<TestChassis>();
    auto* wheel = copy->child(0).getComponent<TestWheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(chassis->mass, 2.0f);
    EXPECT_EQ(wheel->body.get(), chassis);
    EXPECT_EQ(wheel->target.get(), copy);
    // The value starts at -1, so 0.5 shows that awake ran on each copy.
    EXPECT_EQ(wheel->radiusAtAwake, 0.5f);
    EXPECT_TRUE(wheel->bodyAtAwake);
    EXPECT_EQ(copy->child(0).transform().localPosition(), Vector3(0.5f, -0.25f, 0));
  }
  // Assets are shared, not copied.
  EXPECT_EQ(a->child(0).getComponent<TestWheel>()->data.get(),
            b->child(0).getComponent<TestWheel>()->data.get());
}

TEST_F(Templates, ACopyOfALiveTreeRemapsInnerReferencesAndKeepsOuterOnes) {
  SceneObject& outside = scene->createObject("Outside");
  auto& outsideChassis = outside.addComponent<TestChassis>();
  SceneObject& root = scene->createObject("Root");
  root.transform().setPosition({3, 4, 0});
  auto& chassis = root.addComponent<TestChassis>();
  chassis.mass = 7;
  SceneObject& child = root.createChild("Child");
  // Two wheels on the same child cover both cases: this one refers to objects inside the tree that
  // is copied, the next one to objects beside it.
  auto& inner = child.addComponent<TestWheel>();
  inner.body = &chassis;
  inner.target = &root;
  inner.radius = 0.1f;
  auto& outer = child.addComponent<TestWheel>();
  outer.body = &outsideChassis;
  outer.target = &outside;
  outer.setEnabled(false);

  SceneObject* copy = instantiate(root);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, &root);
  EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
  auto* copyChassis = copy->getComponent<TestChassis>();
  EXPECT_EQ(copyChassis->mass, 7.0f);
  // The copy keeps the order in which the components were added, so index 0 matches inner and
  // index 1 matches outer.
  auto wheels = copy->child(0).getComponents<TestWheel>();
  ASSERT_EQ(wheels.size(), 2u);
  EXPECT_EQ(wheels[0]->body.get(), copyChassis);
  EXPECT_EQ(wheels[0]->target.get(), copy);
  EXPECT_EQ(wheels[0]->radius, 0.1f);
  // Awake saw the copied 0.1 and not the default 0.5, so the fields of a live copy are also set
  // before the hook.
  EXPECT_EQ(wheels[0]->radiusAtAwake, 0.1f);
  EXPECT_EQ(wheels[1]->body.get(), &outsideChassis);
  EXPECT_EQ(wheels[1]->target.get(), &outside);
  EXPECT_FALSE(wheels[1]->enabled());
  // The original is untouched.
  EXPECT_EQ(inner.body.get(), &chassis);

  // Copying a component gives the copy's counterpart.
  TestWheel* counterpart = instantiate(inner, &outside.transform());
  ASSERT_NE(counterpart, nullptr);
  EXPECT_NE(counterpart, &inner);
  // Asking for a copy of a component copies its whole object, here Child, and places it under the
  // given parent.
  EXPECT_EQ(counterpart->sceneObject().parent(), &outside);
  EXPECT_EQ(counterpart->sceneObject().name(), "Child");
  // Its object is the copy's root: the chassis lay outside what was copied.
  EXPECT_EQ(counterpart->body.get(), &chassis);
}

// No object in this tree has id 5. Unlike loadScene, instantiate reports the failure with null and
// a logged error instead of an exception, and the scene is left without the partly built tree.
TEST_F(Templates, ABrokenTemplateLeavesNothingBehind) {
  nlohmann::json root = nlohmann::json::parse(R"({"name": "Broken", "children": [
      {"name": "Part", "components": [{"type": "TestWheel", "body": {"ref": 5}}]}]})");
  // The path serves as the prefix of the error text below; the tree itself comes from the JSON
  // value.
  Template broken("Broken", "Resources/Prefabs/Broken.json", root);
  LogCapture log;
  EXPECT_EQ(broken.instantiate(*scene), nullptr);
  EXPECT_EQ(scene->rootCount(), 0u);
  EXPECT_TRUE(log.contains(
      LogKind::Error,
      "Resources/Prefabs/Broken.json: /Broken/Part:TestWheel: field 'body': no object or component "
      "with id 5 in the file"));
}

// Comparing the two JSON forms checks layer, mass and reference at once. The wheel's reference is
// part of that form, so the ids must come out the same for the original and for the copy.
TEST_F(Templates, TheTreeFormOfALiveTreeReadsBackAsAnEqualTree) {
  SceneObject& root = scene->createObject("Root");
  root.setLayer(3);
  root.addComponent<TestChassis>().mass = 4;
  auto& wheel = root.createChild("W").addComponent<TestWheel>();
  wheel.body = root.getComponent<TestChassis>();
  nlohmann::json tree = writeObjectTree(root);
  Template t("T", "memory", tree);
  SceneObject* copy = t.instantiate(*scene);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(writeObjectTree(*copy), tree);
}
