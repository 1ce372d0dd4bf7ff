/*
 * Loads JSON scene files through the engine's scene manager and checks the objects, references and
 * error texts that come out. The fixture registers the test component types, empties the shared
 * Resources and adds a data module rooted at the test files; scenes can then be loaded by name, by
 * path or over several frames. Two tests read the Garage scene, while the error table writes one
 * broken file after another into a temporary copy of the tree and loads it with a second engine.
 * Resources is one instance for the whole process, so what a test changes there has to be undone.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/data/TestTypes.hpp"

using namespace engine;
using namespace datatest;
namespace fs = std::filesystem;

namespace {

// TearDown runs before the fixture is destroyed, so Resources is cleared while the engine member
// is still alive.
class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Files name component types by the registered strings, such as "TestWheel", so registration
    // has to come before the first load.
    registerTestTypes();
    Resources::instance().clear();
    data = &engine.addModule<DataModule>(filesDir());
  }
  void TearDown() override { Resources::instance().clear(); }
  Engine engine;
  DataModule* data = nullptr;
};

}  // namespace

TEST_F(SceneFiles, ASceneFileBuildsItsTreeWithFieldsAndReferencesBeforeAnyHook) {
  // The first scene is known as soon as the module has been added, before any scene is loaded.
  EXPECT_EQ(data->firstScene(), "Scenes/Garage.json");
  Scene& scene = engine.scenes().loadScene("Garage");
  EXPECT_EQ(scene.name(), "Garage");
  ASSERT_EQ(scene.rootCount(), 2u);
  SceneObject& car = scene.root(0);
  EXPECT_EQ(car.name(), "Car");
  EXPECT_EQ(car.tag(), "Player");
  EXPECT_EQ(car.layer(), 8);
  EXPECT_EQ(car.transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_NEAR(car.transform().localEulerAngles().z, 90.0f, 1e-3);
  EXPECT_EQ(car.transform().localScale(), Vector3(2, 2, 1));

  auto* body = car.getComponent<TestChassis>();
  auto* wheel = car.getComponent<TestWheel>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(body->mass, 3.5f);
  EXPECT_EQ(wheel->radius, 0.25f);
  EXPECT_EQ(wheel->body.get(), body);
  // A reference may point forward: the target is the second root, while the car that names it is
  // the first.
  EXPECT_EQ(wheel->target.get(), &scene.root(1));
  ASSERT_TRUE(wheel->data.alive());
  EXPECT_EQ(wheel->data->grip, 0.75f);
  EXPECT_EQ(wheel->data->names, (std::vector<std::string>{"front", "rear"}));
  // Both values were recorded inside awake. Had the hook run before the fields were filled in,
  // they would show the defaults, 0.5 and false.
  EXPECT_EQ(wheel->radiusAtAwake, 0.25f);
  EXPECT_TRUE(wheel->bodyAtAwake);

  SceneObject& spare = car.child(0);
  EXPECT_FALSE(spare.activeSelf());
  auto* spareWheel = spare.getComponent<TestWheel>();
  ASSERT_NE(spareWheel, nullptr);
  EXPECT_FALSE(spareWheel->enabled());
  // A reference to an object in a component field means that object's component of the type.
  EXPECT_EQ(spareWheel->body.get(), body);
  EXPECT_EQ(spareWheel->radiusAtAwake, -1.0f);  // inactive: no awake yet

  // The same asset file gives the same asset.
  EXPECT_EQ(Resources::instance().load<TestWheelData>("Parts/Wheel"), wheel->data.get());
}

// An empty scene is a valid load with no roots. An unknown name and a path that climbs out of the
// data root both throw, so the caller never gets a scene it did not ask for.
TEST_F(SceneFiles, ScenesLoadByPathAndUnknownOnesFailVisibly) {
  Scene& scene = engine.scenes().loadScene("Scenes/Empty.json");
  EXPECT_EQ(scene.rootCount(), 0u);
  // Keeps the log output of the expected failures off stderr for the rest of the test.
  LogCapture log;
  EXPECT_THROW(engine.scenes().loadScene("Nowhere"), SceneLoadError);
  EXPECT_THROW(engine.scenes().loadScene("../outside.json"), SceneLoadError);
}

// The expected lines give the file, the object path, the component type after a colon, the field
// and the reason. So /A/B is the child B of root A, and /A:TestWheel is the wheel on A.
TEST_F(SceneFiles, AMalformedSceneNamesTheFileTheObjectAndTheField) {
  // The label only shows up when a row fails. The text is the whole content of the file, and the
  // expected line is matched as a substring, so the message may hold more than that.
  struct Case {
    const char* what;
    const char* text;
    const char* expected;  // a line of the error
  };
  // Problems inside the tree carry an object path, while broken JSON, a wrong kind and an objects
  // value that is no array are reported against the file alone. A component whose type is missing
  // or unknown is reported on its object by index, as in components[0].type, because there is no
  // usable type to put after the colon. References look up objects and components by id across the
  // file, which is why an id may not be used twice.
  const Case cases[] = {
      {"misspelt field",
       R"({"kind": "scene", "objects": [{"name": "Car", "components": [{"type": "TestWheel", "radus": 1}]}]})",
       "Scenes/Bad.json: /Car:TestWheel: field 'radus': unknown field"},
      {"mistyped field",
       R"({"kind": "scene", "objects": [{"name": "Car", "components": [{"type": "TestChassis", "mass": "heavy"}]}]})",
       "Scenes/Bad.json: /Car:TestChassis: field 'mass': expected a number, found a string"},
      {"unknown component type",
       R"({"kind": "scene", "objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       "Scenes/Bad.json: /A/B: field 'components[0].type': unknown component type \"Nope\""},
      {"component without type",
       R"({"kind": "scene", "objects": [{"name": "A", "components": [{"mass": 1}]}]})",
       "Scenes/Bad.json: /A: field 'components[0].type': missing"},
      {"reference to a missing id",
       R"({"kind": "scene", "objects": [{"name": "A", "components": [{"type": "TestWheel", "body": {"ref": 99}}]}]})",
       "Scenes/Bad.json: /A:TestWheel: field 'body': no object or component with id 99 in the file"},
      {"reference of the wrong type",
       R"({"kind": "scene", "objects": [{"id": 1, "name": "A", "components": [{"type": "TestWheel", "id": 2, "body": {"ref": 2}}]}]})",
       "Scenes/Bad.json: /A:TestWheel: field 'body': refers to a TestWheel, not a datatest::TestChassis"},
      {"malformed reference",
       R"({"kind": "scene", "objects": [{"name": "A", "components": [{"type": "TestWheel", "body": 2}]}]})",
       "Scenes/Bad.json: /A:TestWheel: field 'body': expected null, {\"ref\": id} or {\"asset\": \"path\"}, "
       "found an integer"},
      {"missing asset",
       R"({"kind": "scene", "objects": [{"name": "A", "components": [{"type": "TestWheel", "data": {"asset": "Resources/Parts/Gone.json"}}]}]})",
       "Scenes/Bad.json: /A:TestWheel: field 'data': asset \"Resources/Parts/Gone.json\": no such file"},
      {"asset of the wrong type",
       R"({"kind": "scene", "objects": [{"name": "A", "components": [{"type": "TestWheel", "data": {"asset": "Resources/Prefabs/Car.json"}}]}]})",
       "Scenes/Bad.json: /A:TestWheel: field 'data': asset \"Resources/Prefabs/Car.json\": is not a "
       "datatest::TestWheelData"},
      {"duplicate id", R"({"kind": "scene", "objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
       "Scenes/Bad.json: /B: field 'id': id 1 is used twice in the file"},
      {"layer out of range", R"({"kind": "scene", "objects": [{"name": "A", "layer": 32}]})",
       "Scenes/Bad.json: /A: field 'layer': expected a layer from 0 to 31"},
      {"child name not a text", R"({"kind": "scene", "objects": [{"name": "A", "children": [{"name": 5}]}]})",
       "Scenes/Bad.json: /A: field 'children[0].name': expected a string, found an integer"},
      {"tag not a text", R"({"kind": "scene", "objects": [{"name": "A", "tag": true}]})",
       "Scenes/Bad.json: /A: field 'tag': expected a string, found a boolean"},
      {"unknown object key", R"({"kind": "scene", "objects": [{"name": "A", "chidlren": []}]})",
       "Scenes/Bad.json: /A: field 'chidlren': unknown field"},
      {"bad rotation", R"({"kind": "scene", "objects": [{"name": "A", "transform": {"rotation": [1, 2]}}]})",
       "Scenes/Bad.json: /A:transform: field 'rotation': expected [z] or [x, y, z] in degrees, or a "
       "quaternion [x, y, z, w]"},
      {"not JSON", R"({"kind": "scene", "objects": [)", "Scenes/Bad.json: is not valid JSON"},
      {"wrong kind", R"({"kind": "template", "root": {}})",
       "Scenes/Bad.json: field 'kind': is \"template\", expected \"scene\""},
      {"objects not a list", R"({"kind": "scene", "objects": {}})",
       "Scenes/Bad.json: field 'objects': expected an array"},
  };
  // A copy of the data tree, so the bad file never lands in the sources.
  std::string pattern = (fs::temp_directory_path() / "scene-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, so it needs a writable buffer,
  // and pattern names a real directory only after this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  // The whole tree is copied because a row may need a real asset: the wrong-type row must find
  // Resources/Prefabs/Car.json, or it would fail as a missing file instead.
  fs::copy(filesDir(), root, fs::copy_options::recursive);
  Engine other;
  other.addModule<DataModule>(root);
  const fs::path bad = root / "Scenes" / "Bad.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner scope closes the stream, and so flushes it, before the load reads the file.
      // Truncating drops the text of the previous row.
      std::ofstream out(bad, std::ios::trunc);
      out << c.text;
    }
    LogCapture log;
    std::size_t before = other.scenes().sceneCount();
    std::string message;
    try {
      // A successful additive load would raise the scene count by one, so an equal count
      // afterwards shows that the failed scene was not kept.
      other.scenes().loadScene("Scenes/Bad.json", LoadSceneMode::Additive);
    } catch (const SceneLoadError& e) {
      // If nothing is thrown the message stays empty and the search below finds nothing, so a load
      // that wrongly succeeds fails the row too.
      message = e.what();
    }
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    EXPECT_EQ(other.scenes().sceneCount(), before);
  }
  // Resources outlives this test, so its data root goes back to the source files before the
  // temporary tree is deleted. Otherwise later loads could look in a folder that is gone.
  Resources::instance().setDataRoot(filesDir());
  fs::remove_all(root);
}

TEST_F(SceneFiles, AnAsynchronousLoadBuildsTheFileOverFrames) {
  auto op = engine.scenes().loadSceneAsync("Garage");
  int frames = 0;
  // The cap of ten frames turns a load that never finishes into a failed assertion instead of a
  // hang.
  while (!op->isDone() && frames < 10) {
    engine.tick(0.02f);
    ++frames;
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed()) << op->error();
  // More than one tick shows that the work was spread out and not all done in the first.
  EXPECT_GT(frames, 1);
  ASSERT_NE(op->scene(), nullptr);
  auto* wheel = op->scene()->root(0).getComponent<TestWheel>();
  ASSERT_NE(wheel, nullptr);
  // The file's 0.25, not the default 0.5: fields come before awake on the asynchronous path as
  // well.
  EXPECT_EQ(wheel->radiusAtAwake, 0.25f);
}
