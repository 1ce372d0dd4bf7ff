#include "app/GameTypes.hpp"

#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/GameType/DataForGameType.hpp"
#include "Assets/Code/LevelsTypes.hpp"
#include "Assets/Plugins/Vendor/WrenGame/AndroidPermissionAsker/AndroidPermissionAskerSettings.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DebugConsoleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/data/Resources.hpp"

namespace app {

void registerGameTypes() {
  // Terrain, level objects, triggers and code events.
  Assets::Code::registerLevelsTypes();
  Assets::Code::Cars::registerCarTypes();
  // The edition's data: worlds, cars, parts, the economy.
  Assets::Code::GameType::registerEditionDataTypes();
  // The framework's own: the debug console, the error overlay, the permission dialog's texts.
  com::quillbeam::WrenLib::Components::DebugConsole::registerDebugConsoleTypes();
  com::quillbeam::WrenLib::Components::ErrorOverlay::registerErrorOverlayTypes();
  com::quillbeam::WrenGame::AndroidPermissionAskerSettings::registerType();
  // Music and sounds are referred to as files.
  engine::registerAudioLoaders(engine::Resources::instance());
}

}  // namespace app
