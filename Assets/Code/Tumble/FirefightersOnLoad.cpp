/*
 * Fills only unset sound handles on the fires the scene manager finds, so running it again leaves
 * those already filled alone.
 */
#include "Assets/Code/Tumble/FirefightersOnLoad.hpp"

#include "Assets/Code/Tumble/FirefighterFire.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"

namespace Assets::Code::Tumble {

void FirefightersOnLoad::run() {
  for (auto* fire : engine().scenes().findComponentsOfType<FirefighterFire>())
    if (!fire->extinguishedSound) fire->extinguishedSound = extinguishedSound;
}

}  // namespace Assets::Code::Tumble
