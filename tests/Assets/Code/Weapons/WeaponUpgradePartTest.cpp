// The weapon part's start-up rules over the shipped editions: the edition whose cars carry weapons plays the
// weapon select sound of its voice-over module, the others none; without a level-up module every weapon is
// the player's.
#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Init/WeaponUpgradePart.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace weapon_upgrade_part_test {
namespace {

namespace I = Assets::Code::Init;
namespace G = Assets::Code::GameType;
namespace Wp = Assets::Code::Weapons;

// Needs the game types registered and the data root set before the first load, which the
// constructor does in that order.
class WeaponUpgradePartTest : public dialog_test::DialogFixture {
 protected:
  WeaponUpgradePartTest() {
    I::registerGameTypes();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  }
  // Weapon models keep state outside the fixture, so an unlock made in one test could reach the
  // next without this reset.
  ~WeaponUpgradePartTest() override { Wp::WeaponModel::resetForTests(); }
  // Builds the resource path from the bare name, so "Orbit" loads "Editions/Orbit". The result is
  // a raw pointer that can be null, hence the assert after each call.
  const G::DataForGameTypeVOX* edition(const char* name) {
    return engine::Resources::instance().load<G::DataForGameTypeVOX>(std::string("Editions/") + name);
  }
};

TEST_F(WeaponUpgradePartTest, OnlyTheEditionWithWeaponsHasTheWeaponSelectSound) {
  const auto* orbit = edition("Orbit");
  ASSERT_NE(orbit, nullptr);
  const auto sound = I::weaponSelectSound(orbit).value();
  ASSERT_TRUE(sound.isSome());
  // The option can be filled while the handle inside it is empty, so both are checked before the
  // clip count is read.
  ASSERT_NE(sound.get().get(), nullptr);
  EXPECT_EQ(sound.get()->clips.size(), 1u);
  EXPECT_TRUE(orbit->maybeWeaponUpgrade().isSome());
  for (const char* other : {"Demo", "Sunnyside"}) {
    SCOPED_TRACE(other);
    const auto* ed = edition(other);
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(I::weaponSelectSound(ed).value().isNone());
    EXPECT_TRUE(ed->maybeWeaponUpgrade().isNone());
  }
  // A null edition is accepted input and answers with no sound.
  EXPECT_TRUE(I::weaponSelectSound(nullptr).value().isNone());
}

TEST_F(WeaponUpgradePartTest, WithoutALevelUpModuleEveryWeaponIsThePlayers) {
  game_state_test::StoreFile file;
  const auto* orbit = edition("Orbit");
  ASSERT_NE(orbit, nullptr);
  // Precondition of this test: with a level-up module in the edition, the unlocking below would
  // not be the case under test.
  ASSERT_TRUE(orbit->maybeLevelUpModule().isNone());
  const Wp::WeaponUpgradeData::Init weapons(*orbit->maybeWeaponUpgrade().get().get(), file.storage());
  ASSERT_EQ(weapons.weaponModels.size(), 3u);
  // One of the three is unlocked beforehand, so the call meets a mixed list and has to leave an
  // already unlocked weapon unlocked.
  weapons.weaponModels[1]->unlock();
  I::unlockWeaponsWithoutLevelUp(weapons);
  for (const auto& w : weapons.weaponModels) EXPECT_FALSE(w->isLocked()) << w->data.sku;
}

}  // namespace
}  // namespace weapon_upgrade_part_test
