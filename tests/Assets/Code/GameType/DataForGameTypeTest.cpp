// The edition data and the economy asset read from JSON files through the engine's data registry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Assets/Code/Currency/CurrencyModule.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"

namespace {

namespace fs = std::filesystem;
namespace G = Assets::Code::GameType;
namespace C = Assets::Code::Currency;

// Each test writes small JSON assets into a folder of its own, points the shared engine::Resources
// at that folder and loads an edition from it. SetUp lays down a world, two screens, a try-more
// module and an economy; the test body then adds the edition files that link to assets by path. A
// good load gives a typed pointer whose fields are checked, while a bad one gives null and a
// DataReport naming the refused field. Resources is one shared instance, so it is cleared both
// before and after a test to keep one test's assets from answering another's loads.
class EditionData : public ::testing::Test {
 protected:
  // The JSON names its types by string, so the types are registered before a test loads anything.
  // This runs once per test, so registration is repeated within one process and has to tolerate
  // that.
  void SetUp() override {
    // getenv gives null when the variable is unset, and a path must not be built from null, hence
    // the fallback to the system's temporary folder.
    const char* out = std::getenv("WREN_TEST_OUT");
    // The test's name ends the path, for example edition-data/LoadsThroughItsReference, so tests
    // run side by side in separate processes don't delete each other's files.
    root = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "edition-data" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A run that was killed never reached TearDown, so its files may still be here and would mix
    // with the new ones.
    fs::remove_all(root);
    G::registerEditionDataTypes();
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(root);
    // Paths keep the Resources/ prefix and the .json ending, because the "asset" links inside the
    // files are written in that form.
    write("Resources/Worlds/Hills.json", R"({"kind": "template", "root": {"name": "Hills"}})");
    write("Resources/Screens/WorldSelect.json", R"({"kind": "template", "root": {"name": "World select"}})");
    write("Resources/Screens/FinishedAll.json", R"({"kind": "template", "root": {"name": "Finished"}})");
    // This module links to a screen itself, so loading the Demo edition has to follow links more
    // than one step: Demo, then TryMore, then FinishedAll.
    write("Resources/Editions/TryMore.json", R"({"kind": "asset", "type": "TryMoreGamesWrenModule",
      "finishedAllLevelsScreen": {"asset": "Resources/Screens/FinishedAll.json"}, "tryMoreText": "More games!"})");
    // _coinsCounterOptions is left out on purpose: the first test checks which value an economy
    // gets when its file doesn't mention the field.
    write("Resources/Editions/Economy.json", R"({"kind": "asset", "type": "CurrencyModule",
      "_levelCoinsData": {"_giveCoinsOnLevelLost": true, "_coinsCollectOptions": "CollectedForLevelReward"},
      "_premiumCurrencyModuleOpt": {"_isSome": false}})");
  }
  // googletest calls this even when an ASSERT ended the test early, so the folder doesn't outlive
  // a failed test.
  void TearDown() override {
    engine::Resources::instance().clear();
    fs::remove_all(root);
  }
  // Creates the missing parent folders and replaces a file that already exists. The stream is a
  // temporary, so it is flushed and closed at the end of the statement and a load on the next line
  // reads the whole text.
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }

  fs::path root;
};

// Covers the longest chain of links: the reference names Demo, and Demo names the world, the
// season screen, the try-more module and the economy. Fields are then read through each of them.
TEST_F(EditionData, LoadsThroughItsReference) {
  write("Resources/Editions/Demo.json", R"({"kind": "asset", "type": "DataForGameTypeVOX",
    "_showWorldsScreen": false,
    "_weeklyWorldUnlockEnabled": false,
    "_dailyCarRewardEnabled": true,
    "worlds": [{"asset": "Resources/Worlds/Hills.json"}],
    "_defaultBackgroundMusic": {"_volume": 0.5},
    "_seasonWorldSelectEither": {"_isA": false, "b": {"asset": "Resources/Screens/WorldSelect.json"}},
    "tryMoreGamesWrenModule": {"asset": "Resources/Editions/TryMore.json"},
    "_currencyModule": {"asset": "Resources/Editions/Economy.json"}})");
  write("Resources/Editions/Reference.json", R"({"kind": "asset", "type": "DataForGameTypeReference",
    "data": {"asset": "Resources/Editions/Demo.json"}})");

  // load takes a shorter path than the links do: "Editions/Reference" stands for
  // Resources/Editions/Reference.json.
  auto* ref = engine::Resources::instance().load<G::DataForGameTypeReference>("Editions/Reference");
  ASSERT_NE(ref, nullptr);
  // The cast checks that the "type" string in Demo.json decided the class of the object; any other
  // class would give null here.
  const auto* data = dynamic_cast<const G::DataForGameTypeVOX*>(ref->data.get());
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->showWorldsScreen());
  EXPECT_FALSE(data->weeklyWorldUnlockEnabled());
  EXPECT_TRUE(data->dailyCarRewardEnabled().value);
  ASSERT_EQ(data->worlds.size(), 1u);
  EXPECT_EQ(data->worlds[0]->name(), "Hills");
  // 0.5 has an exact binary form, so comparing floats for equality is sound here; a volume such as
  // 0.1 would need more care.
  EXPECT_EQ(data->defaultBackgroundMusic().volume(), 0.5f);
  // Demo.json sets _isA to false and fills only "b", so the flag decides which side holds.
  EXPECT_TRUE(data->_seasonWorldSelectEither.isB());
  EXPECT_EQ(data->tryMoreGamesWrenModule->tryMoreText, "More games!");
  const auto& economy = *data->currencyModule();
  EXPECT_TRUE(economy.levelCoinsData()._giveCoinsOnLevelLost);
  EXPECT_EQ(economy.levelCoinsData()._coinsCollectOptions,
            C::LevelCoinsData::CoinsCollectOptions::CollectedForLevelReward);
  // Economy.json says nothing about the counter, so this is the default, standing beside two
  // values that were read from the same record.
  EXPECT_EQ(economy.levelCoinsData()._coinsCounterOptions,
            C::LevelCoinsData::CoinsCounterOptions::ShowCoinsCollectedInLevel);
  EXPECT_TRUE(economy.premiumCurrencyModuleOpt().isNone());

  // Fields the file leaves out keep the values of a new asset.
  EXPECT_FALSE(data->rewardedAdsAlwaysEnabled());
  EXPECT_FALSE(data->useFirstTimeExperience());
  EXPECT_FALSE(data->unlockNextWorldUponFinishingLastLevelOfCurrentWorld().value);
  EXPECT_FALSE(data->openMapUponPressingNextInLevelFinishedScreen().value);
  // Empty references give absent options, not errors; the free-coins popup is always present.
  EXPECT_TRUE(data->voiceOver().isNone());
  EXPECT_TRUE(data->logoUiPrefab().isNone());
  EXPECT_TRUE(data->customizationData().isNone());
  EXPECT_TRUE(data->maybeLevelUpModule().isNone());
  EXPECT_TRUE(data->maybeWeaponUpgrade().isNone());
  EXPECT_TRUE(data->gamePrefabs.revivePopupPrefab().isNone());
  EXPECT_TRUE(data->maybeFreeCoinsPopup().isSome());
}

// Two misspelt names, one at the top level and one inside gamePrefabs, are put in the same file to
// show that reading goes on after the first problem and reports both.
TEST_F(EditionData, AMisspeltFieldIsReportedByFileObjectAndField) {
  write("Resources/Editions/Typo.json", R"({"kind": "asset", "type": "DataForGameTypeVOX",
    "_showWorldScreen": false,
    "gamePrefabs": {"dialogPrefb": null}})");
  engine::DataReport report;
  // loadAsset takes the full path with its ending and the expected type, and writes its findings
  // into the report passed in. One unknown field is enough to refuse the whole asset.
  auto* asset = engine::Resources::instance().loadAsset(
      "Resources/Editions/Typo.json", engine::AssetType::of<G::DataForGameTypeVOX>(), report);
  EXPECT_EQ(asset, nullptr);
  // The count is exact, so _showWorldScreen must not bring a second complaint with it. It is an
  // ASSERT with the report's text because the loop below makes little sense on a wrong list.
  ASSERT_EQ(report.issues().size(), 2u) << report.text();
  // The asset is the object; a field of a nested record is named by its path.
  for (const std::string field : {"_showWorldScreen", "gamePrefabs.dialogPrefb"}) {
    // The lambda is called on the spot so that issue can be const. It gives null when no issue has
    // that field, which the ASSERT below catches before the pointer is used.
    const auto* issue = [&]() -> const engine::DataIssue* {
      for (const auto& i : report.issues())
        if (i.field == field) return &i;
      return nullptr;
    }();
    ASSERT_NE(issue, nullptr) << field << " in " << report.text();
    EXPECT_EQ(issue->file, "Resources/Editions/Typo.json");
    EXPECT_EQ(issue->objectPath, "");
    EXPECT_EQ(issue->message, "unknown field");
  }
  EXPECT_NE(report.text().find("Resources/Editions/Typo.json"), std::string::npos);
}

// The enumeration is given by name, and a name that isn't one of its values refuses the asset
// instead of falling back to the default that a missing field would get.
TEST_F(EditionData, AnUnknownEnumerationValueIsReported) {
  write("Resources/Editions/BadEconomy.json", R"({"kind": "asset", "type": "CurrencyModule",
    "_levelCoinsData": {"_coinsCounterOptions": "ShowEverything"}})");
  engine::DataReport report;
  EXPECT_EQ(engine::Resources::instance().loadAsset("Resources/Editions/BadEconomy.json",
                                                    engine::AssetType::of<C::CurrencyModule>(), report),
            nullptr);
  // The report names the field by its path from the asset's root, with a dot between the record
  // and the field inside it.
  EXPECT_TRUE(report.mentions("_levelCoinsData._coinsCounterOptions")) << report.text();
}

}  // namespace

namespace {

// Both setups are optional values, written as _isSome with a _value beside it. The customisation
// is a record that holds a link, while the weapon data is a link itself, so the two take different
// routes through the reader.
TEST_F(EditionData, TheOptionalCustomisationAndWeaponSetupsAreReadAsTheirOwnTypes) {
  // An asset with no fields beyond its type is enough, since the test only asks that the link to
  // it is resolved.
  write("Resources/Editions/Prefabs.json", R"({"kind": "asset", "type": "CarCustomizationPrefabs"})");
  write("Resources/Weapons/Cannon.json", R"({"kind": "asset", "type": "Weapon", "sku": "cannon"})");
  write("Resources/Weapons/Setup.json", R"({"kind": "asset", "type": "WeaponUpgradeData",
    "weapons": [{"asset": "Resources/Weapons/Cannon.json"}]})");
  write("Resources/Editions/Brand.json", R"({"kind": "asset", "type": "DataForGameTypeVOX",
    "_customizableCarData": {"_isSome": true,
      "_value": {"_customizationPrefabs": {"asset": "Resources/Editions/Prefabs.json"}}},
    "_weaponData": {"_isSome": true, "_value": {"asset": "Resources/Weapons/Setup.json"}}})");
  const auto* data = engine::Resources::instance().load<G::DataForGameTypeVOX>("Editions/Brand");
  ASSERT_NE(data, nullptr);
  const auto customization = data->customizationData();
  ASSERT_TRUE(customization.isSome());
  ASSERT_NE(customization.get().customizationPrefabs(), nullptr);
  const auto weapons = data->maybeWeaponUpgrade();
  ASSERT_TRUE(weapons.isSome());
  ASSERT_EQ(weapons.get()->weapons.size(), 1u);
  EXPECT_EQ(weapons.get()->weapons[0]->sku, "cannon");

  // Weapon data that is some other asset is reported, not taken.
  write("Resources/Editions/Wrong.json", R"({"kind": "asset", "type": "DataForGameTypeVOX",
    "_weaponData": {"_isSome": true, "_value": {"asset": "Resources/Editions/Prefabs.json"}}})");
  // Prefabs.json loaded without trouble for the Brand edition above, so the only thing wrong here
  // is its type in the weapon slot. That makes the mention of _weaponData._value below a check of
  // the type rule alone.
  engine::DataReport report;
  EXPECT_EQ(engine::Resources::instance().loadAsset("Resources/Editions/Wrong.json",
                                                    engine::AssetType::of<G::DataForGameTypeVOX>(), report),
            nullptr);
  EXPECT_TRUE(report.mentions("_weaponData._value")) << report.text();
}

// The edition's own check: experience for every level and bonus level of each world, and weapon rewards that
// leave at least two weapons free from the start.
TEST_F(EditionData, TheSelfCheckNamesShortExperienceListsAndTooManyWeaponRewards) {
  // The number of weapons matters to the cases below: with three in the setup, one reward leaves
  // two free and two rewards leave only one.
  for (const auto* sku : {"cannon", "saw", "spring"})
    write(std::string("Resources/Weapons/") + sku + ".json",
          std::string(R"({"kind": "asset", "type": "Weapon", "sku": ")") + sku + "\"}");
  write("Resources/Weapons/Setup.json", R"({"kind": "asset", "type": "WeaponUpgradeData", "weapons": [
    {"asset": "Resources/Weapons/cannon.json"}, {"asset": "Resources/Weapons/saw.json"},
    {"asset": "Resources/Weapons/spring.json"}]})");
  // Builds the JSON of one weapon reward; reward(2, "saw") gives {"_unlockAtPlayerLevel":
  // {"_level": 2}, "_weapon": "saw"}.
  const auto reward = [](int level, const char* weapon) {
    return R"({"_unlockAtPlayerLevel": {"_level": )" + std::to_string(level) + R"(}, "_weapon": ")" + weapon +
           "\"}";
  };
  // One edition to build and the exact messages its check must give, in order. An empty list means
  // the edition passes.
  struct Case {
    const char* name;
    std::string levelUp;  // the level-up module's type and fields, or "" for none
    // When true, the edition links to Setup.json and so has all three weapons.
    bool weapons;
    std::vector<std::string> messages;
  };
  // Three level gains and one extra gain are just enough for the world validated below, which has
  // three levels and one bonus level.
  const std::string exp = R"("_experienceModule": {"_levelExpGain": [1, 2, 3], "_extraLevelExpGain": [1]})";
  // Short has two gains for three levels and none for the bonus level, so both messages appear.
  // The rewards are counted against three weapons: OneReward leaves 3 - 1 = 2 and passes,
  // TwoRewards leaves 3 - 2 = 1 and fails. Weapons without a level-up module pass, but weapons
  // with a module of the plain type don't.
  const std::vector<Case> cases{
      {"Enough", R"("type": "CoinRewardsLevelUpModule", )" + exp, false, {}},
      {"Short",
       R"("type": "CoinRewardsLevelUpModule", "_experienceModule": {"_levelExpGain": [1, 2]})",
       false,
       {"Not enough level exp gain for Hills", "Not enough extra level exp gain for Hills"}},
      {"NoModuleWithWeapons", "", true, {}},
      {"PlainModuleWithWeapons",
       R"("type": "CoinRewardsLevelUpModule", )" + exp,
       true,
       {"_weaponData is set, but TumbleLevelUpModule is not."}},
      {"OneReward",
       R"("type": "TumbleLevelUpModule", )" + exp + R"(, "_weaponRewards": [)" + reward(2, "saw") + "]",
       true,
       {}},
      {"TwoRewards",
       R"("type": "TumbleLevelUpModule", )" + exp + R"(, "_weaponRewards": [)" + reward(2, "saw") + ", " +
           reward(3, "spring") + "]",
       true,
       {"Too many weapons as rewards, should be at least 2 that could be unlocked by default."}},
  };
  // The case's name is also its file name, so names must differ; otherwise a later case would ask
  // Resources for a path that an earlier one has already loaded.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string module = std::string("Resources/Experience/") + c.name + ".json";
    if (!c.levelUp.empty()) write(module, R"({"kind": "asset", )" + c.levelUp + "}");
    const std::string edition = std::string("Resources/Editions/") + c.name + ".json";
    // The optional parts bring their own leading comma, so the text stays valid JSON with both,
    // one or neither of them. The last piece closes the edition's object.
    write(edition, std::string(R"({"kind": "asset", "type": "DataForGameTypeVOX")") +
                       (c.levelUp.empty() ? ""
                                          : R"(, "_levelUpModule": {"_isSome": true, "_value": {"asset": ")" +
                                                module + "\"}}") +
                       (c.weapons ? R"(, "_weaponData": {"_isSome": true, "_value": {"asset": )"
                                    R"("Resources/Weapons/Setup.json"}})"
                                  : "") +
                       "}");
    engine::DataReport report;
    // loadAsset returns a more general pointer. Casting a null pointer gives null again, so a
    // failed load and a wrong class both end at the ASSERT below.
    const auto* data = dynamic_cast<const G::DataForGameTypeVOX*>(engine::Resources::instance().loadAsset(
        edition, engine::AssetType::of<G::DataForGameTypeVOX>(), report));
    ASSERT_NE(data, nullptr) << report.text();
    // The world is given by name, level count and bonus level count. Faulty editions reach this
    // line too, because these rules are not applied while the file is read but only when the check
    // is called.
    EXPECT_EQ(data->onObjectValidate({{"Hills", 3, 1}}), c.messages);
  }
}

}  // namespace

namespace {

// The four editions differ only in their tips field: absent, switched off, set to tips, and set to
// an asset of another type.
TEST_F(EditionData, TheLoadingTipsAreReadAsTheirOwnType) {
  write("Resources/Screens/Tips.json",
        R"({"kind": "asset", "type": "LoadingCoverTipsBinding", "tips": ["Collect coins!"]})");
  write("Resources/Editions/Prefabs.json", R"({"kind": "asset", "type": "CarCustomizationPrefabs"})");
  struct Case {
    const char* name;
    const char* field;  // the edition's "_loadingCoverTipsOpt", or none
    // Whether the edition loads at all; when it doesn't, the tips flag is not looked at.
    bool loads;
    bool tips;
  };
  for (const Case& c : {
           Case{"Unset", nullptr, true, false},
           Case{"Off", R"({"_isSome": false})", true, false},
           Case{"Set", R"({"_isSome": true, "_value": {"asset": "Resources/Screens/Tips.json"}})", true,
                true},
           Case{"OtherKind", R"({"_isSome": true, "_value": {"asset": "Resources/Editions/Prefabs.json"}})",
                false, false},
       }) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("Resources/Editions/") + c.name + ".json";
    // Unset leaves the key out altogether, while Off writes it with _isSome false. The two take
    // different paths through the reader but must both end as an absent option.
    write(path, std::string(R"({"kind": "asset", "type": "DataForGameTypeVOX")") +
                    (c.field != nullptr ? std::string(R"(, "_loadingCoverTipsOpt": )") + c.field : "") + "}");
    engine::DataReport report;
    const auto* data = dynamic_cast<const G::DataForGameTypeVOX*>(engine::Resources::instance().loadAsset(
        path, engine::AssetType::of<G::DataForGameTypeVOX>(), report));
    // Comparing the two truth values fails in both directions: when a good edition is refused and
    // when a bad one is accepted.
    ASSERT_EQ(data != nullptr, c.loads) << report.text();
    // The refused edition has no object to read, so the row ends here once the report is seen to
    // name the field.
    if (data == nullptr) {
      EXPECT_TRUE(report.mentions("_loadingCoverTipsOpt._value")) << report.text();
      continue;
    }
    const auto tips = data->loadingCoverTipsOpt();
    ASSERT_EQ(tips.isSome(), c.tips);
    if (c.tips) {
      EXPECT_EQ(tips.get()->tips, std::vector<std::string>{"Collect coins!"});
    }
  }
}

}  // namespace
