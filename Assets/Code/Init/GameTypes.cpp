#include "Assets/Code/Init/GameTypes.hpp"

#include "Assets/Code/Screens/EconomyScreenTypes.hpp"

#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Currency/GemBinding.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Screens/Bindings/MenuBindingTypes.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelSelectTypes.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreenTypes.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUI.hpp"
#include "Assets/Code/Screens/Seasons/SeasonsTypes.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Tumble/Attacks.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DebugConsoleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/data/Resources.hpp"

namespace Assets::Code::Init {

void registerGameTypes() {
  // Terrain, level objects, triggers and code events.
  Assets::Code::registerLevelsTypes();
  Assets::Code::Cars::registerCarTypes();
  Assets::Code::Currency::registerGemTypes();
  // The edition's data: worlds, cars, parts, the economy.
  Assets::Code::GameType::registerEditionDataTypes();
  // The start-up's loader and main-scene objects, and the edition data they read.
  Assets::Code::Init::registerStartupTypes();
  // The level run.
  Assets::Code::Screens::registerPlayScreenTypes();
  Assets::Code::Screens::registerPlayUITypes();
  Assets::modules::module_sounds::registerSoundTypes();
  // The menus' screens and widgets.
  Assets::Code::Screens::LevelSelect::registerLevelSelectTypes();
  Assets::Code::Screens::registerEconomyScreenTypes();
  Assets::Code::Screens::Seasons::registerSeasonTypes();
  Assets::Code::Screens::Bindings::registerMenuBindingTypes();
  Assets::Code::Weapons::registerWeaponAttackTypes();
  Assets::Code::Weapons::WeaponUpgradeData::registerType();
  Assets::Code::Weapons::registerWeaponScreenTypes();
  // The framework's own: the debug console, the error overlay, the permission dialog's texts.
  com::quillbeam::WrenLib::Components::DebugConsole::registerDebugConsoleTypes();
  com::quillbeam::WrenLib::Components::ErrorOverlay::registerErrorOverlayTypes();
  com::quillbeam::WrenGame::AndroidPermissionAskerSettings::registerType();
  // Music and sounds are referred to as files.
  engine::registerAudioLoaders(engine::Resources::instance());
}

}  // namespace Assets::Code::Init
