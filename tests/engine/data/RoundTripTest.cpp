// Every registered component type, written to text and read back, gives the same tree.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/ObjectTreeReader.hpp"
#include "engine/data/Template.hpp"
#include "engine/json/JsonText.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/engine/data/TestTypes.hpp"

using namespace engine;

// Takes its types from the registry, so a type added by one of the registration calls below is
// covered without a change here. These calls come first because the list of names is read once.
TEST(RoundTrip, ATreeWithEveryComponentTypeReadsBackAsWritten) {
  registerPhysics2DTypes();
  registerRenderComponents();
  registerUIComponents();
  registerAudioComponents();
  datatest::registerTestTypes();
  Engine engine;
  Scene& scene = engine.scenes().createScene("Level");
  SceneObject& root = scene.createObject("Root");
  root.setActive(false);  // nothing runs; only the fields count
  const auto names = TypeRegistry::instance().names();
  // Guards against a nearly empty registry, with which the loop would prove little.
  ASSERT_GT(names.size(), 20u);
  for (const std::string& name : names) {
    SceneObject& holder = root.createChild(name);
    holder.addComponent(*TypeRegistry::instance().find(name));
  }
  // Values JSON has no number for.
  auto& body = root.createChild("Body").addComponent<Rigidbody2D>();
  auto& hinge = body.sceneObject().addComponent<HingeJoint2D>();
  // A reference between components, which the copy must express in the same way as the original.
  hinge.setConnectedBody(&body);
  ASSERT_TRUE(std::isinf(hinge.breakForce()));

  const nlohmann::json written = writeObjectTree(root);
  const std::string text = written.dump(2);
  std::string error;
  // Goes through real text, so number formatting and parsing are tested along with the fields.
  auto parsed = JsonText::parse(text, error);
  ASSERT_TRUE(parsed) << error;

  DataReport report;
  ObjectTreeReader reader(report, "RoundTrip.json");
  // The objects are built first and their fields filled afterwards, so a reference can point to an
  // object that comes later in the tree.
  SceneObject* copy = reader.build(*parsed, scene, nullptr, true);
  reader.fillFields();
  ASSERT_TRUE(report.ok()) << report.text();
  ASSERT_NE(copy, nullptr);
  // The copy is written out again and compared as JSON, which covers the fields of every type
  // without naming them.
  const nlohmann::json again = writeObjectTree(*copy);
  EXPECT_EQ(again, written) << again.dump(2);
  EXPECT_NE(text.find("\"breakForce\": \"Infinity\""), std::string::npos);
}
