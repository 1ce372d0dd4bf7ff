#include "Assets/Code/LevelScripts/CameraShake.hpp"

#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/Screens/PlayScreen/PlayScreen.hpp"

namespace Assets::Code::LevelScripts {

void CameraShake::shake() {
  auto run = Screens::PlayScreen::instance();
  if (run.isNone()) return;
  run.get()->customShakeSeconds = duration;
  run.get()->customShakeMagnitude = strength;
}

}  // namespace Assets::Code::LevelScripts
