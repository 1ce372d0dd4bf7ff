/*
 * Tests the shared store that finds assets by path and type, whether they were added by code or
 * are loaded from JSON files under a data folder. A loaded file stays in the store, so later
 * requests return the same object, and files it refers to are loaded with it. Failed loads return
 * null and go to the log. Asynchronous requests are finished by engine ticks in order of priority.
 */
#include "engine/data/Resources.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/data/DataFiles.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/data/TestTypes.hpp"

using namespace engine;
using namespace datatest;

namespace {

struct Picture : Object {
  explicit Picture(std::string n) : Object(std::move(n)) {}
};
// Adds nothing to its base; it lets the tests ask for an asset by a base type.
struct Photo : Picture {
  using Picture::Picture;
};

// The store is a single instance shared by the whole program, so it is cleared before and after
// each test. Types are registered before any load because files are turned into objects of those
// types.
class ResourceStore : public ::testing::Test {
 protected:
  void SetUp() override {
    registerTestTypes();
    Resources::instance().clear();
    Resources::instance().setDataRoot(filesDir());
  }
  void TearDown() override { Resources::instance().clear(); }
  Resources& res = Resources::instance();
};

}  // namespace

TEST_F(ResourceStore, SeededAssetsAreFoundByPathAndType) {
  Object& photo = res.add("Debug Console Prefab", std::make_unique<Photo>("p"));
  EXPECT_EQ(res.load<Photo>("Debug Console Prefab"), &photo);
  EXPECT_EQ(res.load<Picture>("Debug Console Prefab"), &photo);  // a derived type counts
  EXPECT_EQ(res.load<Object>("Debug Console Prefab"), &photo);
  // An asset of another type at the same path counts as not found; it is not returned under the
  // wrong type.
  EXPECT_EQ(res.load<TestWheelData>("Debug Console Prefab"), nullptr);
  EXPECT_EQ(res.load<Photo>("Other"), nullptr);

  Object& part = res.add("CarParts/abc", std::make_unique<Picture>("abc"));
  EXPECT_EQ(res.load<Picture>("CarParts\\abc"), &part);  // back slashes are separators
  EXPECT_EQ(res.load<Picture>("CarParts/./abc"), &part);
  // The path is not cut down to the part after the dots, so it does not reach the asset above.
  EXPECT_EQ(res.load<Picture>("../CarParts/abc"), nullptr);

  Handle<Object> h(&part);
  // This destroys the asset, so part dangles from here on. The handle notices, and the path no
  // longer finds anything.
  res.unloadAsset(part);
  EXPECT_FALSE(h.alive());
  EXPECT_EQ(res.load<Picture>("CarParts/abc"), nullptr);
  EXPECT_EQ(res.loadedAssets(), std::vector<Object*>{&photo});
}

TEST_F(ResourceStore, FilesLoadOnceByResourcePathOrDataPath) {
  auto* wheel = res.load<TestWheelData>("Parts/Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->name(), "Wheel");
  EXPECT_EQ(wheel->grip, 0.75f);
  EXPECT_EQ(res.load<TestWheelData>("Parts/Wheel"), wheel);
  // A resource path leaves out the "Resources/" folder and the extension; the data path has both.
  // The two forms lead to one object, as the next load shows.
  EXPECT_EQ(res.dataPathOf(*wheel), "Resources/Parts/Wheel.json");
  DataReport report;
  EXPECT_EQ(res.loadAsset("Resources/Parts/Wheel.json", AssetType::of<TestWheelData>(), report), wheel);
  EXPECT_TRUE(report.ok());
  // A data asset refers to another file by its data path.
  ASSERT_TRUE(wheel->spare.alive());
  EXPECT_EQ(wheel->spare->grip, 0.5f);
  EXPECT_EQ(res.load<TestWheelData>("Parts/Spare"), wheel->spare.get());
  // The wheel and its spare: the spare was loaded through the reference, and asking for it by path
  // did not make a second one.
  EXPECT_EQ(res.findLoaded<TestWheelData>().size(), 2u);
  EXPECT_EQ(res.load<TestWheelData>("Parts/Missing"), nullptr);
}

TEST_F(ResourceStore, ChangingTheDataFolderForgetsWhatWasFoundOrMissedUnderTheOldOne) {
  // A second data folder whose wheel has another grip, and one without the wheel.
  auto other = std::filesystem::temp_directory_path() / "wren-resources-other-root";
  // Clears what an interrupted run may have left, because copy_file fails when its target exists.
  std::filesystem::remove_all(other);
  std::filesystem::create_directories(other / "Resources/Parts");
  // The wheel refers to the spare by data path, so the second folder needs that file as well.
  std::filesystem::copy_file(filesDir() / "Resources/Parts/Spare.json", other / "Resources/Parts/Spare.json");
  {
    std::ifstream in(filesDir() / "Resources/Parts/Wheel.json");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Changes the grip and nothing else. If the file no longer held "0.75", find would return npos
    // and replace would throw.
    text.replace(text.find("0.75"), 4, "0.25");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(other / "Resources/Parts/Wheel.json") << text;
  }
  auto empty = std::filesystem::temp_directory_path() / "wren-resources-empty-root";
  std::filesystem::create_directories(empty);

  // The miss comes first on purpose: if it were remembered by path alone, the load after the next
  // change of folder would also return null.
  res.setDataRoot(empty);
  EXPECT_EQ(res.load<TestWheelData>("Parts/Wheel"), nullptr);
  res.setDataRoot(filesDir());
  auto* first = res.load<TestWheelData>("Parts/Wheel");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->grip, 0.75f);
  res.setDataRoot(other);
  auto* second = res.load<TestWheelData>("Parts/Wheel");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->grip, 0.25f);
  EXPECT_TRUE(Handle<Object>(first).alive());  // the first folder's asset is still held, not replaced
  res.setDataRoot(filesDir());
  // Going back to the first folder finds the object loaded from it earlier, not a new copy.
  EXPECT_EQ(res.load<TestWheelData>("Parts/Wheel"), first);
  std::filesystem::remove_all(other);
  std::filesystem::remove_all(empty);
}

TEST_F(ResourceStore, FilesThatReferToEachOtherInACircleAreReportedNotFollowedForever) {
  LogCapture log;
  // A needs B and B needs A, so neither can be completed. The load gives up with null, and the log
  // shows the whole chain.
  EXPECT_EQ(res.load<TestWheelData>("Parts/LoopA"), nullptr);
  EXPECT_TRUE(log.contains(LogKind::Error,
                           "refers back to itself: Resources/Parts/LoopA.json -> "
                           "Resources/Parts/LoopB.json -> Resources/Parts/LoopA.json"));
}

TEST_F(ResourceStore, ABrokenDataAssetIsReportedAndNotLoaded) {
  LogCapture log;
  // One field of the wrong type rejects the asset; it is not handed out with a default grip. The
  // log line carries the data file and the field name.
  EXPECT_EQ(res.load<TestWheelData>("Parts/Broken"), nullptr);
  EXPECT_TRUE(log.contains(LogKind::Error,
                           "Resources/Parts/Broken.json: field 'grip': expected a number, found a string"));
}

TEST_F(ResourceStore, LoadersOfOtherModulesServeTheirFileTypes) {
  // A loader is chosen by extension but also sees the requested type, and returns null for types
  // it does not make. The file is the wheel's, yet a request for a Picture gets one named after
  // the data path.
  res.addLoader(".json", [](const AssetLoadContext& c) -> std::unique_ptr<Object> {
    if (*c.type.info == typeid(Picture)) return std::make_unique<Picture>(c.dataPath);
    return nullptr;
  });
  auto* p = res.load<Picture>("Parts/Wheel");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name(), "Resources/Parts/Wheel.json");
  // The store outlives this test, so the JSON loader is registered again for the tests that
  // follow.
  res.addLoader(".json", &DataFiles::loadJsonAsset);
}

TEST_F(ResourceStore, AsynchronousLoadsFinishOnePerFrameHighestPriorityFirst) {
  Engine engine;
  engine.addModule<DataModule>(filesDir());
  res.add("A", std::make_unique<Picture>("a"));
  res.add("B", std::make_unique<Picture>("b"));
  auto low = res.loadAsync<Picture>("A", 0);
  auto high = res.loadAsync<Picture>("B", 2);
  auto missing = res.loadAsync<Picture>("C", 1);
  // The asset is already in the store, but the request still waits for a tick.
  EXPECT_FALSE(low->isDone());
  engine.tick(0.016f);
  EXPECT_TRUE(high->isDone());
  EXPECT_EQ(high->asset()->name(), "b");
  EXPECT_FALSE(low->isDone());
  EXPECT_FALSE(missing->isDone());
  // Raising low from 0 to 5 puts it ahead of missing, which has 1, so it finishes in the next
  // frame.
  low->setPriority(5);  // a running request's priority can still change
  engine.tick(0.016f);
  EXPECT_TRUE(low->isDone());
  EXPECT_FALSE(missing->isDone());
  engine.tick(0.016f);
  // A request that finds nothing also waits for its turn, then ends as done and failed with an
  // error text.
  EXPECT_TRUE(missing->isDone());
  EXPECT_TRUE(missing->failed());
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_NE(missing->error().find("not found at: C"), std::string::npos);
  EXPECT_EQ(res.pendingRequests(), 0u);
}
