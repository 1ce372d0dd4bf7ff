#pragma once
// The sounds a run makes around the car's driving: a hit sound chosen by what the car bumped into (the
// sprite it is drawn with, or a sound set on the body it hit) and a looping drive sound chosen by what the
// wheels roll on, as loud as the car is fast. Both tables come from the world theme; one RunSounds lives
// for one run.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace Assets::Code::Screens {

struct RunSounds {
  // The sprite an object is drawn with, for the sound tables: its renderer's, else the one its sprite
  // reference names, else that of the renderer its first renderer reference (in it or its children) names.
  static const engine::Sprite* spriteOf(const engine::SceneObject& o);

  // Reads the theme's tables; unset entries are logged and skipped, a later entry for a sprite wins.
  explicit RunSounds(const WorldBindingLevelPart& theme);

  // The sound for one hit of the car, or nothing (hit sounds table and a body's own sound).
  engine::Handle<modules::module_sounds::SoundInfo> hitSoundFor(const Cars::CarCollision& hit) const;
  void onCollision(const Cars::CarCollision& hit) const;

  // Gives the car one drive loop per theme entry and follows its wheels and speed until `tracker` ends.
  void attachDriveSounds(Cars::BaseCar& car, com::quillbeam::WrenLib::Functional::DisposableTracker& tracker);
  // The loop playing now, if any.
  modules::module_sounds::ContinuousSoundPlayer* playingDriveSound() const { return playing_.get(); }

  std::unordered_map<const engine::Sprite*, engine::Handle<modules::module_sounds::SoundInfo>>
      collisionSounds;

 private:
  const WorldBindingLevelPart* theme_;
  std::unordered_map<const engine::Sprite*, engine::Handle<modules::module_sounds::ContinuousSoundPlayer>>
      drivePlayers_;
  engine::Handle<modules::module_sounds::ContinuousSoundPlayer> playing_;
};

}  // namespace Assets::Code::Screens
