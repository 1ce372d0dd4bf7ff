// Ownership of car parts: keys, stored text, per-car and all-cars grants, and reading back from the file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarParts/CarPartModel.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Code/Cars/PartsTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
namespace W = com::quillbeam::WrenLib;
using namespace Assets::Code::Cars;

using parts_test::CaptureLog;
using parts_test::guidBytes;

// The texts of the guids that SetUp gives the wheel (bytes from 0) and the red colour (bytes from
// 0x30), in the mixed-endian layout.
constexpr const char* kWheelKey = "03020100-0504-0706-0809-0a0b0c0d0e0f";
constexpr const char* kRedKey = "33323130-3534-3736-3839-3a3b3c3d3e3f";

// Runs the ownership models over a real preferences file, so that calling openStore again stands
// for a restart of the game. The models point at the wheel and red fields, which therefore live as
// long as the test.
class PartOwnership : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("WREN_TEST_OUT");
    dir = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "part-ownership" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "prefs.json").string();
    // The directory was just emptied, so this opens a store with no file behind it yet.
    openStore();
    wheel._guid = guidBytes(0);
    red._guid = guidBytes(0x30);
    red._coinPriceMultiplier = 1.5f;
    wheel._coinPriceMultiplier = 2.0f;
  }
  void TearDown() override {
    // The models let go of their storage and the shared preferences move to memory before the
    // directory goes, so a later test does not work over this test's file.
    CarPartModel_::useStorage(nullptr, nullptr);
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    fs::remove_all(dir);
  }
  // A new store over the file, and models that know nothing yet.
  void openStore() {
    // The shared preferences are replaced before the storage over them is built. The log is new as
    // well, so its warnings are only those since the last opening.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile(file));
    log = std::make_shared<CaptureLog>();
    CarPartModel_::useStorage(
        std::make_shared<W::Data::PrefValStorage>(W::Data::StoredPrefsBackend::instance()), log);
  }
  // The fallback text tells a key that was not written from one that holds an empty string.
  std::string stored(const std::string& key) {
    return engine::PlayerPrefs::shared().getString(key, "<none>");
  }
  // The first argument is only the default for a part with nothing stored yet; the second adds the
  // red colour, which changes the key and so the model.
  std::shared_ptr<WheelPartModel> model(bool allCars, bool withColour) {
    return WheelPartModel::a(
        CarPartBindingWithColor<WheelPartBinding>::a(
            &wheel, withColour ? PartOption<const ColorData*>(&red) : PartOption<const ColorData*>()),
        PartUnlocksForAllCarsCfg{allCars});
  }

  fs::path dir;
  std::string file;
  std::shared_ptr<CaptureLog> log;
  WheelPartBinding wheel;
  SingleColorData red;
};

// Each case grants, saves, opens the file again and reads it under the opposite default. A
// repeated grant leaves the same text as a single one, and with the all-cars default a grant to
// car-a also unlocks car-b.
TEST_F(PartOwnership, StoredFormsAndReadingThemBack) {
  struct Case {
    const char* name;
    bool allCarsDefault;
    bool withColour;
    std::vector<std::string> grantTo;  // "*" grants all cars
    std::string storedText;
    bool ownedByCarA, ownedByCarB;
  };
  const Case cases[] = {
      {"per car, nothing granted", false, false, {}, "_bAAAAAA=", false, false},
      {"per car, granted to car-a", false, false, {"car-a"}, "_bAEAAAAFAAAAY2FyLWE=", true, false},
      {"per car, granted twice", false, true, {"car-a", "car-a"}, "_bAEAAAAFAAAAY2FyLWE=", true, false},
      {"per car, granted to all", false, false, {"car-a", "*"}, "_cgE=", true, true},
      {"all cars, nothing granted", true, false, {}, "_cgA=", false, false},
      {"all cars, granted to car-a", true, true, {"car-a"}, "_cgE=", true, true},
      {"all cars, granted to all", true, false, {"*"}, "_cgE=", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share keys, so a file saved by the previous case would be read as this one's starting
    // state.
    fs::remove(file);
    openStore();
    // A coloured part is owned apart from the plain one: its key is the part's guid, a bar and the
    // colour's guid, 36 + 1 + 36 = 73 characters.
    const std::string key = c.withColour ? std::string(kWheelKey) + "|" + kRedKey : kWheelKey;
    auto m = model(c.allCarsDefault, c.withColour);
    // Making the model writes nothing; the default is stored when unlockedData() is first called.
    EXPECT_EQ(stored(key), "<none>");
    // First use stores the default at once.
    (void)m->unlockedData();
    EXPECT_EQ(m->prefKey(), key);
    EXPECT_EQ(m->prefKey().size(), c.withColour ? 73u : 36u);
    for (const auto& car : c.grantTo) {
      if (car == "*")
        m->unlockPermanentlyForAllCars();
      else
        m->unlockPermanentlyFor(car);
    }
    EXPECT_EQ(stored(key), c.storedText);
    ASSERT_TRUE(engine::PlayerPrefs::shared().save());

    // A new store over the same file; the opposite default must not change what was stored.
    openStore();
    auto again = model(!c.allCarsDefault, c.withColour);
    // The old model is still held by m, so its address cannot be reused and the difference proves
    // that a new model was made after the storage was replaced.
    EXPECT_NE(again.get(), m.get());
    EXPECT_EQ(CarPartModel<>::isUnlocked("car-a", again->unlockedData()->value()), c.ownedByCarA);
    EXPECT_EQ(CarPartModel<>::isUnlocked("car-b", again->unlockedData()->value()), c.ownedByCarB);
    // Reading under the opposite default must not write that default over the stored text.
    EXPECT_EQ(stored(key), c.storedText);
    EXPECT_TRUE(log->warnings.empty());
  }
}

// A value that cannot be read must not stop the game or be lost: the model starts from its
// default, the log names the key, and the bad text is copied under the key with ".unreadable"
// added.
TEST_F(PartOwnership, AnUnreadableValueFallsBackWithAWarningAndIsKept) {
  for (const std::string bad : {"_@@@", "", "_AAAA", "_bAUAAAA=", "_bP///38="}) {
    SCOPED_TRACE(bad);
    fs::remove(file);
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile(file));
    engine::PlayerPrefs::shared().setString(kWheelKey, bad);
    // The bad text is written straight through the preferences and saved, so that openStore reads
    // it back from disk.
    ASSERT_TRUE(engine::PlayerPrefs::shared().save());
    openStore();
    auto m = model(false, false);
    EXPECT_FALSE(CarPartModel<>::isUnlocked("car-a", m->unlockedData()->value()));
    // Left is the per-car form, the default this model was asked for.
    EXPECT_TRUE(m->unlockedData()->value().isLeft());
    // An assertion and not an expectation, because the next lines index the first warning.
    ASSERT_FALSE(log->warnings.empty());
    EXPECT_NE(log->warnings[0].find("Can't deserialize"), std::string::npos) << log->warnings[0];
    EXPECT_NE(log->warnings[0].find(kWheelKey), std::string::npos) << log->warnings[0];
    if (!bad.empty()) {
      EXPECT_EQ(stored(std::string(kWheelKey) + ".unreadable"), bad);
    }
  }
}

// A part is usable when the car owns it, when its model is in the set passed in, or when the
// everything flag is on; the lines below switch these on one at a time.
TEST_F(PartOwnership, ModelsAreSharedPerKeyAndFitTheCar) {
  auto first = model(false, true);
  auto second = model(true, true);
  // The second call asks for the all-cars default but has the same key and data, so it gets the
  // existing model and its own setting is ignored.
  EXPECT_EQ(first.get(), second.get());
  // The first configuration holds: per car.
  first->unlockPermanentlyFor("car-a");
  EXPECT_FALSE(CarPartModel<>::isUnlocked("car-b", first->unlockedData()->value()));

  auto everything = W::Reactive::RxRef<bool>::a(false);
  auto colourless = model(false, false);
  EXPECT_FALSE(colourless->isUsable("car-a", {}, everything));
  EXPECT_TRUE(colourless->isUsable("car-a", {colourless.get()}, everything));
  // Taken before the grant: the value must follow later changes to ownership without being asked
  // for again. The one for car-b stays false after the grant to car-a and turns true only with the
  // flag.
  auto usable = colourless->isUsableRx("car-a", {}, everything);
  EXPECT_FALSE(usable->value());
  colourless->unlockPermanentlyFor("car-a");
  EXPECT_TRUE(usable->value());
  auto other = colourless->isUsableRx("car-b", {}, everything);
  EXPECT_FALSE(other->value());
  everything->setValue(true);
  EXPECT_TRUE(other->value());
  EXPECT_TRUE(colourless->isUsable("car-b", {}, everything));

  // The base price is multiplied by the part's factor and then the colour's: 100 * 2 * 1.5 = 300,
  // and 100 * 2 = 200 without a colour.
  EXPECT_FLOAT_EQ(first->getCoinPrice({100}), 300.0f);
  EXPECT_FLOAT_EQ(colourless->getCoinPrice({100}), 200.0f);
}

// Part data loaded again (new objects under the same guids) must not be handed the model of the data that
// was unloaded: that model's pointers dangle.
TEST_F(PartOwnership, DataLoadedAgainGetsItsOwnModelAndKeepsWhatWasOwned) {
  auto before = model(false, true);
  before->unlockPermanentlyFor("car-a");
  WheelPartBinding wheelAgain;
  wheelAgain._guid = guidBytes(0);
  SingleColorData redAgain;
  redAgain._guid = guidBytes(0x30);
  auto after = WheelPartModel::a(
      CarPartBindingWithColor<WheelPartBinding>::a(&wheelAgain, PartOption<const ColorData*>(&redAgain)),
      {false});
  // Same guids but other objects: the new model must point at the new data while keeping the old
  // key.
  EXPECT_EQ(&after->binding(), &wheelAgain);
  EXPECT_EQ(after->colorOpt().get(), &redAgain);
  EXPECT_EQ(after->prefKey(), before->prefKey());
  // Ownership carries over because it is stored under the key and not held by the model alone.
  EXPECT_TRUE(CarPartModel<>::isUnlocked("car-a", after->unlockedData()->value()));
  // Both temporary models live until the comparison is done, so equal pointers mean one shared
  // model.
  EXPECT_EQ(model(false, true).get(), model(false, true).get());

  // A reset of the engine's single objects forgets every model.
  auto kept = model(false, false);
  engine::ResetRegistry::resetAll();
  EXPECT_NE(model(false, false).get(), kept.get());
}

// The wheel has no palettes. Without a default colour it gives one plain model; with one it gives
// one coloured model and no plain one beside it. A colour without a guid cannot form a key and
// throws.
TEST_F(PartOwnership, AllColourModelsOfAPart) {
  auto none = WheelPartModel::createAllColorModels(wheel, {}, {false});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0]->prefKey(), kWheelKey);
  auto withDefault = WheelPartModel::createAllColorModels(wheel, PartOption<const ColorData*>(&red), {false});
  ASSERT_EQ(withDefault.size(), 1u);
  EXPECT_EQ(withDefault[0]->prefKey(), std::string(kWheelKey) + "|" + kRedKey);
  SingleColorData noGuid;
  EXPECT_THROW(WheelPartModel::createAllColorModels(wheel, PartOption<const ColorData*>(&noGuid), {false}),
               std::invalid_argument);
}

}  // namespace
