/*
 * Checks how a weapon's level and lock turn into prices, damage multipliers and texts, and how
 * both are stored and read back. Models come from a static registry that gives out one shared
 * model per weapon and store, so the fixtures reset it around each test, and a test that plays the
 * next run resets it midway to force a fresh read. The later tests write JSON assets to a
 * temporary folder, load a setup from them and reach its models by position and by sku.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"

namespace weapon_model_test {
namespace {

namespace fs = std::filesystem;
using namespace Assets::Code::Weapons;
using game_state_test::StoreFile;

// Three listed steps (10, 20, 30 gems) and an endless one of 50 gems, +20 per level, +0.5 damage per level.
std::unique_ptr<Weapon> cannon(std::string sku = "cannon") {
  // Held on the heap because a model refers to its weapon in place instead of copying it, so the
  // address must not change when this function returns.
  auto p = std::make_unique<Weapon>();
  Weapon& w = *p;
  w.sku = std::move(sku);
  w.label = "Cannon";
  for (std::uint32_t i = 0; i < 3; ++i) {
    WeaponUpgrade u;
    u.gemPrice = 10 * (i + 1);
    u.upgradeDescription = "step " + std::to_string(i);
    w.weaponUpgrades.push_back(u);
  }
  w.endlessWeaponUpgrade.gemPrice = 50;
  w.endlessWeaponUpgrade.upgradeDescription = "endless";
  w.endlessWeaponUpgrade.weaponPriceIncrease = 20;
  w.endlessWeaponUpgrade.weaponDamageIncreaseMultiplier = 0.5f;
  w.endlessWeaponUpgrade.endlessUpgradeDescription = "more endless";
  return p;
}

// The registry outlives a single test, so it is emptied on both sides. The destructor body runs
// before `file` is destroyed, so the registry lets go of its models while their store still
// exists.
class WeaponModelTest : public ::testing::Test {
 protected:
  WeaponModelTest() { WeaponModel::resetForTests(); }
  ~WeaponModelTest() override { WeaponModel::resetForTests(); }
  StoreFile file;
};

TEST_F(WeaponModelTest, PricesMultipliersAndTextsFollowTheLevel) {
  const auto cw = cannon();
  const Weapon& w = *cw;
  auto model = WeaponModel::a(w, file.storage());
  struct Case {
    std::uint32_t level;
    std::uint32_t price;
    float multiplier;
    const char* currentStep;  // description of the level's own entry
    const char* next;         // getNextLevelDescription
  };
  // Levels 0 to 2 use the listed steps. From level 3 on the price is 50 + 20 * (level - 3) and the
  // multiplier 1 + 0.5 * (level - 3), so level 10 costs 50 + 140 = 190 and multiplies by 4.5.
  const Case cases[] = {
      {0, 10, 1.0f, "step 0", "step 1"},          {2, 30, 1.0f, "step 2", "endless"},
      {3, 50, 1.0f, "endless", "more endless"},   {4, 70, 1.5f, "endless", "more endless"},
      {10, 190, 4.5f, "endless", "more endless"},
  };
  // One model climbs through the cases, so their levels must be listed in rising order.
  for (const auto& c : cases) {
    while (model->level() < c.level) model->upgrade();
    SCOPED_TRACE(c.level);
    EXPECT_EQ(model->getCurrentGemPrice(), c.price);
    EXPECT_FLOAT_EQ(model->getCurrentDamageMultiplier(), c.multiplier);
    EXPECT_EQ(model->getCurrentLevelUpgrade().upgradeDescription, c.currentStep);
    EXPECT_EQ(model->getNextLevelDescription(), c.next);
  }
  // Level 3 is the first endless one and has the entry's own text; the levels after it share the
  // second text.
  EXPECT_EQ(model->getLevelDescription(3), "endless");
  EXPECT_EQ(model->getLevelDescription(4), "more endless");
  // An index outside the list, even a negative one, gives the endless entry itself, which the
  // comparison of addresses confirms.
  EXPECT_EQ(&model->getLevelprefab(-1), &w.endlessWeaponUpgrade);
  EXPECT_EQ(toString(w.endlessWeaponUpgrade),
            "Endless prices: 50, 70, 90 ...\nEndless multipliers: 1, 1.5, 2 ...");
}

TEST_F(WeaponModelTest, EndlessPriceRoundsHalfToEvenAndNeverGoesNegative) {
  WeaponUpgradeEndless e;
  // This is 2 to the power 24, plus 1, halfway between two floats. The price goes through float
  // arithmetic, so one gem is lost even at step 0.
  e.gemPrice = 16777217;  // not a float: the nearest float is even, 16777216
  EXPECT_EQ(e.calculatePrice(0), 16777216u);
  e.gemPrice = 5;
  e.weaponPriceIncrease = 3;
  // 5 + 3 * -10 is -25, which is held at 0 instead of wrapping to a huge unsigned price.
  EXPECT_EQ(e.calculatePrice(-10), 0u);
  EXPECT_EQ(e.calculatePrice(2), 11u);
}

TEST_F(WeaponModelTest, StoredFormAndOneModelPerWeapon) {
  const auto cw = cannon();
  const Weapon& w = *cw;
  auto model = WeaponModel::a(w, file.storage());
  // Fresh install: locked at level 0.
  EXPECT_TRUE(model->isLocked());
  EXPECT_TRUE(model->isLockedRx->value());
  EXPECT_EQ(model->upgradeLevel->value(), 0u);
  // The level is stored unsigned, so going down from 0 must do nothing rather than wrap.
  model->degrade();
  EXPECT_EQ(model->level(), 0);

  // The same weapon and store give the same object, so the changes made below through `again` are
  // visible through `model`.
  auto again = WeaponModel::a(w, file.storage());
  EXPECT_EQ(again, model);
  again->unlock();
  again->upgrade();
  again->upgrade();
  EXPECT_FALSE(model->isLocked());
  EXPECT_EQ(model->upgradeLevel->value(), 2u);
  // Down from level 2 to 1, the value expected in the store below.
  model->degrade();

  // The stored form: the "unlocked" key holds whether the weapon is locked (0 = unlocked).
  EXPECT_TRUE(file.stored("weapon-level|cannon") == engine::PrefValue(std::int32_t{1}));
  EXPECT_TRUE(file.stored("weapon-unlocked|cannon") == engine::PrefValue(std::int32_t{0}));

  // The next run reads it back.
  file.restart();
  // Without this the registry would hand back the model still in memory, and the stored values
  // would not be read at all.
  WeaponModel::resetForTests();
  auto next = WeaponModel::a(w, file.storage());
  EXPECT_FALSE(next->isLocked());
  EXPECT_EQ(next->level(), 1);
}

// A weapon unloaded and another loaded in its place (same address) is a new weapon: it gets a model of its
// own, reading its own stored values, and the model of the one gone is let go. A second store gets models
// of its own too.
TEST_F(WeaponModelTest, AModelBelongsToItsOwnWeaponAndStore) {
  // A raw buffer with placement new guarantees that both weapons have the same address, which a
  // pair of ordinary allocations would not. The destructors are therefore called by hand.
  alignas(Weapon) std::byte place[sizeof(Weapon)];
  auto* saw = new (place) Weapon();
  saw->sku = "saw";
  auto sawModel = WeaponModel::a(*saw, file.storage());
  sawModel->upgrade();
  // A weak pointer does not keep the model alive. Once `sawModel` is reset, the registry is the
  // one holder left, and asking for the spring's model must make it let go.
  const std::weak_ptr<WeaponModel> sawHeld = sawModel;
  sawModel.reset();
  saw->~Weapon();

  auto* spring = new (place) Weapon();
  spring->sku = "spring";
  const auto springModel = WeaponModel::a(*spring, file.storage());
  EXPECT_TRUE(sawHeld.expired()) << "the unloaded weapon's model is still kept";
  EXPECT_EQ(&springModel->data, spring);
  // The saw was raised to level 1, so a 0 here shows that the stored value was looked up by sku
  // and not by address.
  EXPECT_EQ(springModel->level(), 0) << "read the saw's stored level";
  EXPECT_EQ(WeaponModel::a(*spring, file.storage()), springModel);

  const auto other = std::make_shared<game_state_test::Data::PrefValStorage>(
      std::make_shared<game_state_test::PrefsBackend>(engine::PlayerPrefs::inMemory()));
  // Written before the model is created, so that the model for this store starts at level 4. The
  // first store's model must stay at 0.
  other->uinteger(WeaponModel::levelKey("spring"), 0)->setValue(4);
  const auto elsewhere = WeaponModel::a(*spring, other);
  EXPECT_NE(elsewhere, springModel);
  EXPECT_EQ(elsewhere->level(), 4);
  EXPECT_EQ(springModel->level(), 0);
  spring->~Weapon();
}

TEST_F(WeaponModelTest, BoughtLevelsAndUnlocksSurviveAKill) {
  const auto cw = cannon();
  const Weapon& w = *cw;
  auto model = WeaponModel::a(w, file.storage());
  model->unlock();
  model->upgrade();
  // Nothing here asks for a save between the purchases and the kill, so they must have reached the
  // store by themselves.
  file.kill();
  WeaponModel::resetForTests();
  auto next = WeaponModel::a(w, file.storage());
  EXPECT_FALSE(next->isLocked());
  EXPECT_EQ(next->level(), 1);
}

TEST_F(WeaponModelTest, HugeStoredLevelsStayInRange) {
  const auto cw = cannon();
  const Weapon& w = *cw;
  // The largest value the store can hold, put there before the model exists.
  file.storage()->uinteger("weapon-level|cannon", 0)->setValue(UINT32_MAX);
  auto model = WeaponModel::a(w, file.storage());
  // `level` returns a signed number, so the stored value is capped at its maximum instead of
  // turning negative.
  EXPECT_EQ(model->level(), INT32_MAX);
  EXPECT_EQ(model->getNextLevelDescription(), "more endless");
  model->upgrade();  // no wrap to 0
  EXPECT_EQ(model->upgradeLevel->value(), UINT32_MAX);
}

// Adds a data folder of its own to the model fixture, with the resource cache pointed at it.
class WeaponDataTest : public WeaponModelTest {
 protected:
  WeaponDataTest() {
    const char* out = std::getenv("WREN_TEST_OUT");
    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    // Anything left there by an earlier run is removed first.
    root = fs::path(out != nullptr ? out : fs::temp_directory_path().string()) / "weapon-data" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    WeaponUpgradeData::registerType();
    // Assets cached under another root must go before the root changes, or a load could be
    // answered from them.
    engine::Resources::instance().clear();
    engine::Resources::instance().setDataRoot(root);
  }
  ~WeaponDataTest() override {
    engine::Resources::instance().clear();
    fs::remove_all(root);
  }
  void write(const std::string& path, const std::string& text) {
    fs::create_directories((root / path).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before anything tries to load it.
    std::ofstream(root / path) << text;
  }
  fs::path root;
};

TEST_F(WeaponDataTest, TheEditionsWeaponsLoadFromJsonAsOneModelEach) {
  write("Resources/Weapons/Saw.json", R"({"kind": "asset", "type": "Weapon", "sku": "saw", "label": "Saw",
    "weaponUpgrades": [{"gemPrice": 3, "upgradeDescription": "Sharper"}],
    "endlessWeaponUpgrade": {"gemPrice": 7, "upgradeDescription": "Faster", "weaponPriceIncrease": 2,
                             "weaponDamageIncreaseMultiplier": 0.25, "endlessUpgradeDescription": "Even faster"}})");
  // Has neither listed steps nor an endless entry, and the setup below still passes its
  // validation.
  write("Resources/Weapons/Spring.json",
        R"({"kind": "asset", "type": "Weapon", "sku": "spring", "label": "Spring"})");
  write("Resources/Weapons/Setup.json", R"({"kind": "asset", "type": "WeaponUpgradeData",
    "weapons": [{"asset": "Resources/Weapons/Saw.json"}, {"asset": "Resources/Weapons/Spring.json"}]})");
  // Loaded by its path below the Resources folder, without the extension, whereas the setup lists
  // its weapons by full path.
  auto* setup = engine::Resources::instance().load<WeaponUpgradeData>("Weapons/Setup");
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->onObjectValidate().empty());

  WeaponUpgradeData::Init init(*setup, file.storage());
  ASSERT_EQ(init.weaponModels.size(), 2u);
  EXPECT_EQ(init.weaponModels[0]->data.label, "Saw");
  EXPECT_EQ(init.weaponModels[0]->getCurrentGemPrice(), 3u);
  // The setup takes its models from the shared registry, so asking for the same weapon and store
  // elsewhere gives the same object.
  EXPECT_EQ(init.weaponModels[0], WeaponModel::a(*setup->weapons[0], file.storage()));

  // The level-up module's view names weapons by sku.
  const auto view = init.weapons();
  ASSERT_EQ(view.size(), 2u);
  EXPECT_EQ(view[1].first.id, "spring");
  // The unlock made through a sku must show in the model at index 1, so both ways lead to one
  // object.
  init.model(Assets::Code::Experience::Weapon{"spring"})->unlock();
  EXPECT_FALSE(init.weaponModels[1]->isLocked());
  // An unknown sku throws instead of creating a model.
  EXPECT_THROW(init.model(Assets::Code::Experience::Weapon{"laser"}), std::out_of_range);
}

TEST_F(WeaponDataTest, ASetupWithoutUsableWeaponsIsReported) {
  WeaponUpgradeData empty;
  // Validation returns messages for the editor to show, while building an `Init` from the same
  // data throws.
  EXPECT_EQ(empty.onObjectValidate(), std::vector<std::string>{"At least one weapon is needed"});
  EXPECT_THROW(WeaponUpgradeData::Init(empty, file.storage()), std::invalid_argument);

  WeaponUpgradeData unset;
  // Adds an entry that points to no weapon. The list is no longer empty, so the message names the
  // index of the unset entry instead.
  unset.weapons.emplace_back();
  EXPECT_EQ(unset.onObjectValidate(), std::vector<std::string>{"Weapon 0 is not set"});
  EXPECT_THROW(WeaponUpgradeData::Init(unset, file.storage()), std::invalid_argument);
}

}  // namespace
}  // namespace weapon_model_test
