// The parts chosen for one car: conversions between definitions and models, and the saved choice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Code/Cars/PartsTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
namespace W = com::quillbeam::WrenLib;
using namespace Assets::Code::Cars;

using parts_test::CaptureLog;
using parts_test::guidBytes;

using Choice = PartOption<PartModelsForSingleCar>;

// Gives each test its own prefs file and a set of bindings. Calling openStore again within a test
// stands in for restarting the game: what is read afterwards has to come from the file.
class SavedChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("WREN_TEST_OUT");
    // The test's name ends the path, so tests of this fixture don't share a file. Without
    // WREN_TEST_OUT the system's temporary directory is used.
    dir = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "saved-choice" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted earlier run may have left, which would otherwise be loaded as a
    // saved choice.
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
    // Four different arguments keep the body, wheel, hat and colour distinguishable by guid. They
    // are set before any test builds models from them.
    wheel._guid = guidBytes(0);
    red._guid = guidBytes(0x30);
    body._guid = guidBytes(0x40);
    hat._guid = guidBytes(0x50);
    openStore();
  }
  void TearDown() override {
    // The storage and the shared prefs are global and outlast the fixture. Both are detached from
    // this test's objects and file before the directory is deleted.
    CarPartModel_::useStorage(nullptr, nullptr);
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    fs::remove_all(dir);
  }
  // Replaces the prefs, log and storage together, so warnings start from none. Changes not written
  // with save() are lost, and a value obtained earlier still belongs to the old storage, so tests
  // fetch it anew.
  void openStore() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile(file));
    log = std::make_shared<CaptureLog>();
    storage = std::make_shared<W::Data::PrefValStorage>(W::Data::StoredPrefsBackend::instance());
    CarPartModel_::useStorage(storage, log);
  }
  // The body is always present and uncoloured; a false flag leaves the wheels or the accessories
  // empty. The results point at the fixture's bindings and must not outlive them.
  PartsForSingleCar parts(bool wheels, bool accessory) const {
    PartsForSingleCar p{PartsForSingleCar::Body::a(&body, {}), {}, {}, {}};
    if (wheels) {
      p.rightWheels = PartOption<PartsForSingleCar::Wheel>(PartsForSingleCar::Wheel::a(&wheel, {}));
      // Both sides hold an equal wheel, so parts(true, true) has four bindings but only three
      // distinct models.
      p.leftWheels = p.rightWheels;
    }
    if (accessory)
      p.accessories.insert(PartsForSingleCar::Accessory::a(&hat, PartOption<const ColorData*>(&red)));
    return p;
  }
  // The models a stored choice can be matched against when read. They must cover whatever parts()
  // can build, because a single key missing here makes the whole choice read back as none.
  PartModelsForSingleCar::Known known() const {
    const PartUnlocksForAllCarsCfg cfg{false};
    return {{parts(false, false).createModels(cfg).body},
            {WheelPartModel::a(PartsForSingleCar::Wheel::a(&wheel, {}), cfg)},
            AccessoryPartModel::createAllColorModels(hat, PartOption<const ColorData*>(&red), cfg)};
  }
  // Yields an empty choice both when nothing is stored and when the stored text can't be read;
  // only the second logs a warning.
  std::shared_ptr<W::Data::PrefVal<Choice>> saved(const std::string& car) {
    return storage->custom<Choice>(car, Choice(), PartModelsForSingleCar::rw(known()),
                                   W::Data::OnDeserializeFailure::ReturnDefault, log);
  }

  fs::path dir;
  std::string file;
  std::shared_ptr<CaptureLog> log;
  std::shared_ptr<W::Data::PrefValStorage> storage;
  BodyPartBinding body;
  WheelPartBinding wheel;
  AccessoryPartBinding hat;
  SingleColorData red;
};

TEST_F(SavedChoice, StoredFormsAndReadingThemBack) {
  struct Case {
    const char* name;
    bool saved, wheels, accessory;
    std::string storedText;
  };
  // The exact text is pinned because a round trip alone would miss a format change made to writer
  // and reader alike.
  const Case cases[] = {
      {"nothing saved", false, false, false, "_bg=="},
      {"body only: two absent wheels, no accessories", true, false, false,
       "_cyQAAAA0MzQyNDE0MC00NTQ0LTQ3NDYtNDg0OS00YTRiNGM0ZDRlNGZubgAAAAA="},
      {"body, one wheel model on both wheels, a coloured accessory", true, true, true,
       "_cyQAAAA0MzQyNDE0MC00NTQ0LTQ3NDYtNDg0OS00YTRiNGM0ZDRlNGZzJAAAADAzMDIwMTAwLTA1MDQtMDcwNi0wODA5LTBhMGIw"
       "YzBkMGU"
       "wZnMkAAAAMDMwMjAxMDAtMDUwNC0wNzA2LTA4MDktMGEwYjBjMGQwZTBmAQAAAEkAAAA1MzUyNTE1MC01NTU0LTU3NTYtNTg1OS01"
       "YTViNWM1"
       "ZDVlNWZ8MzMzMjMxMzAtMzUzNC0zNzM2LTM4MzktM2EzYjNjM2QzZTNm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file goes before the store is reopened, or the previous case's "car-a" would be loaded
    // again.
    fs::remove(file);
    openStore();
    auto value = saved("car-a");
    // The first case sets an empty choice explicitly, and that too is expected to leave a text of
    // its own.
    const Choice choice = c.saved ? Choice(parts(c.wheels, c.accessory).createModels({false})) : Choice();
    value->setValue(choice);
    EXPECT_EQ(engine::PlayerPrefs::shared().getString("car-a"), c.storedText);
    // Without this the reopened store would find nothing in the file.
    ASSERT_TRUE(engine::PlayerPrefs::shared().save());

    openStore();
    auto again = saved("car-a");
    const Choice read = again->value();
    // Stops here on a mismatch, so get() is not called on an empty choice.
    ASSERT_EQ(read.isSome(), c.saved);
    if (c.saved) {
      EXPECT_EQ(read.get().partsForSingleCar(), parts(c.wheels, c.accessory));
    }
    // The log was renewed by the second openStore, so this covers the reading back only.
    EXPECT_TRUE(log->warnings.empty());
  }
}

TEST_F(SavedChoice, AnUnknownKeyDropsTheChoiceWithAWarningAndKeepsTheText) {
  auto value = saved("car-a");
  value->setValue(Choice(parts(true, true).createModels({false})));
  const std::string text = engine::PlayerPrefs::shared().getString("car-a");
  ASSERT_TRUE(engine::PlayerPrefs::shared().save());
  // The colour was taken off the part: its accessory key is no longer known.
  openStore();
  // Body and wheel are still known and only the accessory list is empty, yet the choice is dropped
  // as a whole, not restored in part.
  auto again = storage->custom<Choice>("car-a", Choice(),
                                       PartModelsForSingleCar::rw({known().bodies, known().wheels, {}}),
                                       W::Data::OnDeserializeFailure::ReturnDefault, log);
  EXPECT_TRUE(again->value().isNone());
  ASSERT_FALSE(log->warnings.empty());
  EXPECT_NE(log->warnings[0].find("Can't deserialize"), std::string::npos);
  EXPECT_NE(log->warnings[0].find("'car-a'"), std::string::npos) << log->warnings[0];
  // The original text survives under the car's key with ".unreadable" added.
  EXPECT_EQ(engine::PlayerPrefs::shared().getString("car-a.unreadable"), text);
}

TEST_F(SavedChoice, ModelsAndBindingsOfAChoice) {
  const auto p = parts(true, true);
  const auto models = p.createModels({false});
  // The two equal wheels collapse into one model, so all() counts body, wheel and hat: three.
  EXPECT_EQ(models.wheelModels().size(), 1u);
  EXPECT_EQ(models.all().size(), 3u);
  const auto bindings = p.allBindings();
  // Bindings are not collapsed: hat, body, then a wheel for each side, in that order.
  ASSERT_EQ(bindings.size(), 4u);
  EXPECT_EQ(bindings[0], &hat);
  EXPECT_EQ(bindings[1], &body);
  EXPECT_EQ(bindings[3], &wheel);
  // Each with... call returns a changed copy, so models keeps its wheels and hat for the last
  // comparison.
  const auto bare = models.withWheels({}, {}).withAccessories({});
  EXPECT_EQ(bare.partsForSingleCar(), parts(false, false));
  // Putting the same body back gives an equal value, so equality goes by content.
  EXPECT_EQ(bare.withBody(models.body), bare);
  EXPECT_FALSE(bare == models);
}

}  // namespace
