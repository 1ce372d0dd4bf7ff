#pragma once

// WeaponUpgradePart: the weapon screen of an edition whose cars carry weapons, built on first use from the
// edition's weapon setup, and the start-up rule for which of its weapons are the player's.

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

struct WeaponUpgradePartArgs {
  std::shared_ptr<Weapons::WeaponUpgradeData::Init> weapons;
  // Makes a menu screen from its template (under the menus' canvas, inactive until shown).
  std::function<engine::SceneObject&(engine::Template*)> clone;
  Models::CurrencyModel* gems = nullptr;
  Act<const std::string&> showInfo;
  // The screens' events: the weapon screen asks through them for more gems.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Screens::Events::ScreenEventPtr>> screenEvents;
  com::quillbeam::WrenGame::AdNetworks::RewardedAds* ads = nullptr;
  // How the chosen car looks in the menus: the screen shows it with the selected weapon.
  Cars::CarMenuLooks looks;
};

// None without gems or without the screen's template (the edition check reports those). A tap on an upgrade
// the player cannot pay for answers "Not enough gems.".
com::quillbeam::WrenLib::Functional::Option<Fn<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>>
weaponUpgradeScreenBuilder(WeaponUpgradePartArgs args);

// Without a level-up module nothing ever unlocks a weapon, and no weapon is anybody's reward: every weapon of
// the edition is the player's from the start.
void unlockWeaponsWithoutLevelUp(const Weapons::WeaponUpgradeData::Init& weapons);

// The sound played as the weapon picker opens before a race: the edition's voice-over module's, if any.
modules::module_sounds::SoundInfoOption weaponSelectSound(const GameType::DataForGameType* edition);

}  // namespace Assets::Code::Init
