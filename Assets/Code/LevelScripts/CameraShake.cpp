/*
 * Looks the run up on each call and keeps no reference to it between shakes.
 */
#include "Assets/Code/LevelScripts/CameraShake.hpp"

#include "Assets/Code/LevelRun/PlayScreen.hpp"

namespace Assets::Code::LevelScripts {

void CameraShake::shake() {
  auto run = Screens::PlayScreen::instance();
  if (run.isNone()) return;
  run.get()->camera().shake(duration, strength);
}

}  // namespace Assets::Code::LevelScripts
