/*
 * Builds a small data tree with known faults in a temporary folder and checks which problems the
 * data check reports, and where. The fixture writes the tree and registers one object check before
 * each test. Two tests then run app::checkDataTree over it with a headless engine whose data
 * module and resources point at the same root. The third needs no engine: it hands block layouts
 * straight to app::blockLayoutFaults, which reads the scene files under that root. The object
 * checks and the resources are process-wide, so they are cleared again after each test.
 */
#include "app/DataCheck.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Assets/Code/Models/IWorldDefinition.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/engine/data/TestTypes.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the text is flushed and the file closed by the end of the
// statement, before a check can read it.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

class DataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    datatest::registerTestTypes();
    engine::ObjectChecks::clearForTests();
    // The editor's check of a chassis: it must weigh something.
    engine::ObjectChecks::add<datatest::TestChassis>([](const datatest::TestChassis& c) {
      // An empty list means the object is sound. Zero fails as well as a negative mass: the
      // trailer's 0 and the prefab's -1 both give the message, the car's 2 does not.
      return c.mass > 0 ? std::vector<std::string>{} : std::vector<std::string>{"mass must be above 0"};
    });
    // Leftovers of an interrupted run would otherwise be checked too and upset the exact counts.
    fs::remove_all(root);
    write(root / "SceneList.json", R"({"scenes": ["Scenes/Good.json", "Scenes/Gone.json"]})");
    write(root / "Scenes/Good.json", R"({"kind": "scene", "objects": [
        {"name": "Car", "components": [{"type": "TestChassis", "mass": 2}],
         "children": [{"name": "Trailer", "components": [{"type": "TestChassis", "mass": 0}]}]}]})");
    // This scene is missing from SceneList.json, so its issue shows that the check walks the
    // folder and not just the list.
    write(root / "Scenes/Typo.json", R"({"kind": "scene", "objects": [
        {"name": "Car", "components": [{"type": "TestChassis", "mas": 2}]}]})");
    write(root / "Resources/Parts/Wheel.json",
          R"({"kind": "asset", "type": "TestWheelData", "grip": "high"})");
    write(root / "Resources/Prefabs/Car.json", R"({"kind": "template", "root": {"name": "Car",
        "components": [{"type": "TestChassis", "mass": -1}]}})");
    write(root / "Resources/Notes.json", R"({"kind": "poem"})");
    // The text stops after a comma, so it cannot be parsed as JSON at all.
    write(root / "Resources/Broken.json", R"({"kind": "asset", )");
  }
  void TearDown() override {
    engine::ObjectChecks::clearForTests();
    engine::Resources::instance().clear();
    fs::remove_all(root);
  }
  // One folder per test: ctest runs the tests of this file side by side.
  fs::path root =
      fs::temp_directory_path() /
      ("wren-data-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(DataCheck, EveryProblemOfEveryFileIsReportedWithFileObjectAndField) {
  wren_test::HeadlessEngine h;
  h.eng().addModule<engine::DataModule>(root);
  engine::Resources::instance().setDataRoot(root);
  auto result = app::checkDataTree(h.eng(), root);
  EXPECT_EQ(result.files, 6);
  const auto& issues = result.report.issues();
  // File, object path and field must match exactly, while the message need only contain the words;
  // empty words accept any message.
  auto has = [&](const std::string& file, const std::string& object, const std::string& field,
                 const std::string& words) {
    for (const auto& i : issues) {
      if (i.file == file && i.objectPath == object && i.field == field &&
          i.message.find(words) != std::string::npos)
        return true;
    }
    return false;
  };
  EXPECT_TRUE(has("SceneList.json", "", "scenes[1]", "no such scene")) << result.report.text();
  EXPECT_TRUE(has("Scenes/Good.json", "/Car/Trailer:TestChassis", "", "mass must be above 0"))
      << result.report.text();
  EXPECT_FALSE(has("Scenes/Good.json", "/Car:TestChassis", "", "mass"));
  EXPECT_TRUE(has("Scenes/Typo.json", "/Car:TestChassis", "mas", "")) << result.report.text();
  EXPECT_TRUE(has("Resources/Parts/Wheel.json", "", "grip", "")) << result.report.text();
  EXPECT_TRUE(has("Resources/Prefabs/Car.json", "/Car:TestChassis", "", "mass must be above 0"))
      << result.report.text();
  EXPECT_TRUE(has("Resources/Notes.json", "", "kind", "expected")) << result.report.text();
  // Only the file is matched here, which leaves the parser's wording free to change.
  bool broken = false;
  for (const auto& i : issues) broken = broken || i.file == "Resources/Broken.json";
  EXPECT_TRUE(broken) << result.report.text();
  // The seven faults expected above lie at seven different places, so this total means one issue
  // for each and none for the sound car.
  EXPECT_EQ(issues.size(), 7u) << result.report.text();
}

TEST_F(DataCheck, APictureWhoseBodyIsBrokenIsReported) {
  // Its header states a size, so loading it defers the decoding; the check decodes it.
  // A PNG signature and a header chunk of 64 x 64 pixels, then nothing of the picture.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29);
  // The length 29 is needed because the bytes hold NULs: without it the string would end after the
  // 8-byte signature. It is 8 for the signature, 8 for the chunk's length and name, and 13 for the
  // header's data.
  write(root / "Resources/Art/Bad.png", png + "broken");
  wren_test::HeadlessEngine h;
  engine::registerRenderComponents();
  h.eng().addModule<engine::DataModule>(root);
  engine::Resources::instance().setDataRoot(root);
  auto* picture = engine::Resources::instance().load<engine::Texture2D>("Art/Bad");
  ASSERT_NE(picture, nullptr);
  // Were the picture decoded already, the report below would not show that the check does the
  // decoding.
  ASSERT_FALSE(picture->isDecoded());
  auto result = app::checkDataTree(h.eng(), root);
  bool reported = false;
  for (const auto& i : result.report.issues())
    reported = reported || i.message.find("Bad.png") != std::string::npos;
  EXPECT_TRUE(reported) << result.report.text();
}

// A block layout whose scenes cannot all load: each fault is named once, however many levels use the scene.
TEST_F(DataCheck, ABlockLayoutNamesEveryScenesFaultOnce) {
  write(root / "Levels/Flat.json", R"({"kind": "scene", "objects": [{"name": "Flat",
      "components": [{"type": "LevelBlockBinding"}]}]})");
  write(root / "Levels/Bare.json", R"({"kind": "scene", "objects": [{"name": "Bare"}]})");
  write(root / "Levels/Unlisted.json", R"({"kind": "scene", "objects": [{"name": "Unlisted",
      "components": [{"type": "LevelBlockBinding"}]}]})");
  write(root / "Levels/World.json", R"({"kind": "scene", "objects": []})");
  const std::set<std::string> listed = {"Levels/Flat.json", "Levels/Bare.json", "Levels/World.json"};
  using Layout = Assets::Code::Models::BlockLevelLayout;
  auto block = [](const std::string& path) {
    return Layout::Block{com::quillbeam::WrenLib::Data::scenes::ScenePath(path), {0, 0}};
  };
  Layout good;
  good.worldDataScenePath = "Levels/World.json";
  // The same scene twice in a level is no fault, and World.json passes without a
  // LevelBlockBinding, since only block scenes need one.
  good.levels = {{block("Levels/Flat.json"), block("Levels/Flat.json")}};
  EXPECT_TRUE(app::blockLayoutFaults(good, listed, root).empty());

  Layout bad;
  bad.worldDataScenePath = "Levels/Nowhere.json";
  bad.levels = {{block("Levels/Flat.json"), block("Levels/Bare.json")},
                {},
                {block("Levels/Bare.json"), block("Levels/Unlisted.json"), block("Levels/Gone.json")}};
  // The order counts: blocks level by level, then the world data scene. Bare.json is used in
  // levels 1 and 3 but named once, levels are numbered from 1, and Gone.json, both absent and
  // unlisted, is reported only as absent.
  EXPECT_EQ(app::blockLayoutFaults(bad, listed, root),
            (std::vector<std::string>{
                "Scene has no LevelBlockBinding [Levels/Bare.json]", "level 2 has no blocks",
                "\"Levels/Unlisted.json\" is not in the scene list, so it cannot load",
                "no such scene: \"Levels/Gone.json\"", "no such scene: \"Levels/Nowhere.json\""}));
}

}  // namespace
