// Part, part-type and colour definitions read from JSON, and the values derived from them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"

namespace {

namespace fs = std::filesystem;
using namespace Assets::Code::Cars;

// Sixteen stored byte values counting up from the given start, one int for a byte; the mask keeps
// them within 0 to 255, so seq(0xF0) ends exactly at 0xFF.
std::vector<std::int32_t> seq(int from) {
  std::vector<std::int32_t> v;
  for (int i = 0; i < 16; ++i) v.push_back((from + i) & 0xFF);
  return v;
}

// The first three groups print their bytes reversed and the last eight bytes print in stored
// order: 0,1,2,3 becomes 03020100, 4,5 becomes 0504, 6,7 becomes 0706, then 0809 and the rest as
// they stand.
TEST(CarPartGuid, TextUsesTheMixedEndianLayout) {
  EXPECT_EQ(Guid::fromStored(seq(0)).text(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
  EXPECT_EQ(Guid::fromStored(seq(0xF0)).text(), "f3f2f1f0-f5f4-f7f6-f8f9-fafbfcfdfeff");
  // Rejected are no bytes, one too few, one too many, and sixteen values of which the last, 256,
  // does not fit a byte. That last case reports size 16 when it fails.
  for (const std::vector<std::int32_t>& bad :
       {std::vector<std::int32_t>{}, std::vector<std::int32_t>(15, 1), std::vector<std::int32_t>(17, 1),
        std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 256}})
    EXPECT_THROW(Guid::fromStored(bad), std::invalid_argument) << bad.size();
}

// The sixteen bytes are read as two little-endian 64-bit numbers and added modulo 2^64. With every
// byte 0xFF the sum wraps to ...FE; a 1 in byte 7 and in byte 15 is 1 << 56 twice, hence 0x02 in
// the top byte.
TEST(CarPartGuid, GuidAsULongAddsBothHalvesWithWrap) {
  struct Case {
    std::vector<std::int32_t> bytes;
    std::uint64_t expected;
  };
  const Case cases[] = {
      {std::vector<std::int32_t>(16, 0xFF), 0xFFFFFFFFFFFFFFFEull},
      {std::vector<std::int32_t>(16, 0), 0},
      {{1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 3},
      {{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}, 0x0200000000000000ull},
  };
  for (const auto& c : cases) {
    SingleColorData color;
    color._guid = c.bytes;
    EXPECT_EQ(color.guidAsULong(), c.expected);
  }
}

// The weapon rule is applied by onValidate, which overwrites the stored removable flag instead of
// working the answer out on reading. That is why the flag stays false after the weapon mark is
// taken off and the type validated again.
TEST(CarPartTypes, RemovableAndWeaponRule) {
  BodyType body;
  WheelType wheel;
  AccessoryType acc;
  EXPECT_FALSE(body.removable());
  EXPECT_FALSE(wheel.removable());
  EXPECT_EQ(acc.selectionTab(), CarPartSelectionTab::Accessories);
  acc._removable = true;
  acc.onValidate();
  EXPECT_TRUE(acc.removable());
  acc._isWeapon = true;
  acc.onValidate();
  EXPECT_FALSE(acc.removable());
  // Clearing the weapon flag does not make it removable again.
  acc._isWeapon = false;
  acc.onValidate();
  EXPECT_FALSE(acc.removable());
}

// Gives each test a data root of its own, named after the test, under WREN_TEST_OUT or else the
// temp directory. A test writes its JSON files first and loads them afterwards.
class CarPartData : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* out = std::getenv("WREN_TEST_OUT");
    root = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "car-part-data" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Files left by a run that did not reach TearDown would otherwise be loaded as this test's
    // data; removing a directory that does not exist is no error.
    fs::remove_all(root);
    Assets::Code::GameType::registerEditionDataTypes();
    // The resources object is shared by the whole process, so assets cached under the same paths
    // by an earlier test have to go before the new root is set.
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(root);
  }
  void TearDown() override {
    engine::Resources::instance().clear();
    fs::remove_all(root);
  }
  // The path is relative to the data root and its folders are made as needed. The stream is a
  // temporary, so the file is flushed and closed when the statement ends and can be loaded on the
  // next line.
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  fs::path root;
};

// The same bytes as seq(0), so its text is the first one expected above; the second guid holds
// 0x10 to 0x1f and prints as 13121110-1514-1716-1819-1a1b1c1d1e1f.
constexpr const char* kGuidA = "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]";
constexpr const char* kGuidB = "[16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31]";

// Follows one chain of references: the group lists the hat, the hat names its type and palettes,
// and a palette names the colour. Setup.json itself has no link to the group, so carParts() has to
// find it.
TEST_F(CarPartData, PartsAndColoursLoadFromJson) {
  write("Resources/Parts/Red.json", std::string(R"({"kind": "asset", "type": "DoubleColorData", "_guid": )") +
                                        kGuidB + R"(, "_coinPriceMultiplier": 1.5,
    "_primaryColor": {"_overlay": [1, 0, 0, 1], "_multiply": [0.5, 0.5, 0.5, 1]},
    "_secondaryColor": {"_overlay": [0, 0, 1, 1]}})");
  write("Resources/Parts/Palette.json", R"({"kind": "asset", "type": "DoubleColorPalette",
    "_colors": [{"asset": "Resources/Parts/Red.json"}]})");
  write("Resources/Parts/HatType.json", R"({"kind": "asset", "type": "AccessoryType",
    "_partTitle": "Hats", "_selectionTab": "Character", "_partOrderInCar": 7, "_removable": true})");
  // The palette is listed twice on purpose, to see whether repeated colours are kept. The UI
  // override is written in the stored form of an option: a flag and a value.
  write("Resources/Parts/Hat.json",
        std::string(R"({"kind": "asset", "type": "CharacterPartBinding", "_guid": )") + kGuidA +
            R"(, "_type": {"asset": "Resources/Parts/HatType.json"},
    "_colorPalettes": [{"asset": "Resources/Parts/Palette.json"}, {"asset": "Resources/Parts/Palette.json"}],
    "_additionalColors": [{"asset": "Resources/Parts/Red.json"}],
    "_uiOverride": {"_isSome": true, "_value": {"_guid": )" +
            kGuidB + "}}}");
  write("Resources/CustomizableCarParts.json", R"({"kind": "asset", "type": "CarPartGroup",
    "_parts": [{"asset": "Resources/Parts/Hat.json"}]})");
  write("Resources/Parts/Setup.json", R"({"kind": "asset", "type": "CarCustomizationPrefabs"})");

  // Resources are loaded by a path below the Resources folder and without extension, while
  // references inside the JSON give the full path with it.
  auto* setup = engine::Resources::instance().load<CarCustomizationPrefabs>("Parts/Setup");
  ASSERT_NE(setup, nullptr);
  const auto& parts = setup->carParts();
  ASSERT_EQ(parts.size(), 1u);
  const auto* hat = dynamic_cast<const AccessoryPartBinding*>(parts[0]);
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->asCharacter(), hat);
  EXPECT_EQ(hat->guid().text(), "03020100-0504-0706-0809-0a0b0c0d0e0f");
  EXPECT_EQ(hat->partResourcePath(), "CarParts/03020100-0504-0706-0809-0a0b0c0d0e0f");
  // Hat.json gives no multiplier, so this is the default of 1.
  EXPECT_EQ(hat->coinPriceMultiplier(), 1.0f);
  ASSERT_TRUE(hat->uiOverride().isSome());
  EXPECT_EQ(hat->uiOverride().get().guid().text(), "13121110-1514-1716-1819-1a1b1c1d1e1f");
  ASSERT_NE(hat->specificType(), nullptr);
  EXPECT_EQ(hat->specificType()->partTitle(), "Hats");
  EXPECT_EQ(hat->specificType()->selectionTab(), CarPartSelectionTab::Character);
  EXPECT_EQ(hat->specificType()->partOrderInCar(), 7u);
  EXPECT_TRUE(hat->type()->removable());
  // Both palettes list the colour, then the additional colours: three times the same colour.
  const auto colors = hat->allColors();
  ASSERT_EQ(colors.size(), 3u);
  // Equal pointers: the references lead to one loaded asset, not to copies of it.
  EXPECT_EQ(colors[0], colors[1]);
  EXPECT_EQ(colors[1], colors[2]);
  const auto* red = dynamic_cast<const DoubleColorData*>(colors[0]);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->coinPriceMultiplier(), 1.5f);
  EXPECT_EQ(red->primaryColor().overlay().r, 1.0f);
  EXPECT_EQ(red->primaryColor().multiply().g, 0.5f);
  EXPECT_EQ(red->secondaryColor().overlay().b, 1.0f);
  // Red.json leaves out the secondary multiply colour; a missing colour reads as zero, alpha
  // included, not as opaque white.
  EXPECT_EQ(red->secondaryColor().multiply().a, 0.0f);
}

// Objects built in code with no data behind them. An unset guid has no bytes, so asking for it
// throws just as a list of the wrong length does.
TEST_F(CarPartData, APlainAccessoryWithoutColoursAndAnEmptyPalette) {
  AccessoryPartBinding plain;
  EXPECT_EQ(plain.asCharacter(), nullptr);
  EXPECT_TRUE(plain.allColors().empty());
  EXPECT_TRUE(plain.uiOverride().isNone());
  EXPECT_THROW(plain.guid(), std::invalid_argument);
  SingleColorPalette empty;
  // Caught by hand because the message is checked too; an exception of another type would leave
  // the test and fail it.
  try {
    (void)empty.colors();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "#get on None!");
  }
}

// An unknown field makes the whole load return null instead of being skipped. The report names a
// nested field by its dotted path, here _color._multipy, along with the file.
TEST_F(CarPartData, AMisspeltFieldIsReported) {
  write("Resources/Parts/Typo.json",
        std::string(R"({"kind": "asset", "type": "SingleColorData", "_guid": )") + kGuidA +
            R"(, "_coinPriceMultiplyer": 2,
    "_color": {"_overlay": [1, 1, 1, 1], "_multipy": [1, 1, 1, 1]}})");
  engine::DataReport report;
  auto* asset = engine::Resources::instance().loadAsset("Resources/Parts/Typo.json",
                                                        engine::AssetType::of<SingleColorData>(), report);
  EXPECT_EQ(asset, nullptr);
  EXPECT_TRUE(report.mentions("_coinPriceMultiplyer")) << report.text();
  EXPECT_TRUE(report.mentions("_color._multipy")) << report.text();
  EXPECT_NE(report.text().find("Resources/Parts/Typo.json"), std::string::npos);
}

// Constructing the prefabs object loads nothing; the error comes from carParts(), as the fixture's
// data root holds no group file.
TEST_F(CarPartData, AMissingPartGroupFailsOnFirstUse) {
  CarCustomizationPrefabs setup;
  EXPECT_THROW(setup.carParts(), std::runtime_error);
}

}  // namespace
