// Terrains written as data: a scene with a path, a terrain and its style loads and builds; a misspelt field
// is reported with the file, the object and the field.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folder is found through the source tree, so the tests don't depend on the working directory
// they are started from.
fs::path filesDir() {
  return wren::sourcePath("tests/engine/terrain/files");
}

class TerrainData : public ::testing::Test {
 protected:
  // The terrain types are registered before a scene names them. The resource store outlives each
  // test, so it is emptied here and again in TearDown; otherwise assets loaded under one root
  // could still be there for the next test, which uses another.
  void SetUp() override {
    registerTerrainTypes();
    Resources::instance().clear();
  }
  void TearDown() override { Resources::instance().clear(); }
};

TEST_F(TerrainData, ASceneOfPathTerrainAndStyleBuildsTheGround) {
  Engine engine;
  engine.addModule<DataModule>(filesDir());
  engine.scenes().loadScene("Meadow");
  engine.tick(0.02f);
  auto terrains = engine.scenes().findComponentsOfType<Terrain2D>();
  ASSERT_EQ(terrains.size(), 1u);
  Terrain2D& t = *terrains[0];
  ASSERT_NE(t.style(), nullptr);
  EXPECT_EQ(t.style()->fillTileSize, (Vector2{2, 2}));
  EXPECT_EQ(t.sortingOrder(), 3);
  EXPECT_EQ(t.path().pointCount(), 4);
  // Four points make three spans on an open path; at four segments a span that gives 3 * 4 + 1 =
  // 13 curve points.
  EXPECT_EQ(t.curve().size(), 13u);
  EXPECT_EQ(t.fillMesh().colors32().front(), Color32::fromColor(Color{0.9f, 1, 0.9f, 1}));
  ASSERT_NE(t.collider(), nullptr);
  // The ground's first point is at (-6, 0) on an object at y = -2.
  RaycastHit2D hit = Physics2D::raycast({-6, 5}, {0, -1}, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, -2.0f, 1e-3f);
}

TEST_F(TerrainData, AMisspeltFieldNamesTheFileTheObjectAndTheField) {
  // mkdtemp fills in the six X characters in place, so it needs a writable string, and root is
  // taken from it after the call.
  std::string pattern = (fs::temp_directory_path() / "terrain-data-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  fs::copy(filesDir(), root, fs::copy_options::recursive);
  {
    // The bad scene goes into the copy, which leaves the shared files unchanged. The closing brace
    // flushes the stream before the engine reads the file.
    std::ofstream out(root / "Scenes" / "Bad.json", std::ios::trunc);
    out << R"({"kind": "scene", "objects": [{"name": "Hill", "components": [)"
           R"({"type": "Terrain2D", "segmentsPerSpn": 4}]}]})";
  }
  // Declared outside the block so that the engine is gone before the folder is removed. It stays
  // empty if no SceneLoadError is thrown, and the search below then fails.
  std::string message;
  {
    Engine engine;
    engine.addModule<DataModule>(root);
    LogCapture log;
    try {
      engine.scenes().loadScene("Scenes/Bad.json");
    } catch (const SceneLoadError& e) {
      message = e.what();
    }
  }
  fs::remove_all(root);
  EXPECT_NE(message.find("Scenes/Bad.json: /Hill:Terrain2D: field 'segmentsPerSpn': unknown field"),
            std::string::npos)
      << message;
}

}  // namespace
}  // namespace engine
