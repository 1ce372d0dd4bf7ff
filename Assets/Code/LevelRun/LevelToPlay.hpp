#pragma once
// LevelToPlay: the level a player asked to play, made once when it is asked for (the chosen world, level and
// car, and the edition's flags for that start) and handed unchanged through the load to the level run, so
// that the menus, the load and the run agree on one start. A value record: text, equality and hash by its
// fields.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace Assets::Code {

inline std::int32_t hashCode(const WorldId& id) {
  return com::quillbeam::WrenLib::Functional::defaultHash(id.value);
}

}  // namespace Assets::Code

namespace Assets::Code::LevelRun {

struct LevelToPlay final {
  using Level = Models::WorldModel::Level;

  WorldId world;
  Level level = Level::Right(Models::LevelId(0));
  // The level's name as its world gives it: the run's screen name and the analytics' label.
  std::string label;
  // The chosen car; null when none was chosen.
  std::shared_ptr<const Models::ICarDefinition> car;
  // The car's parts as saved when the level was asked for (their guids, in the order the car lists them).
  std::vector<std::string> carParts;
  // The edition's guided first play.
  bool firstTimeExperience = false;
  // The world counted this level as completed before this start.
  bool finishedBefore = false;
  // The edition has weapons to pick and upgrade.
  bool withWeapons = false;

  WREN_RECORD(LevelToPlay, world, level, label, car, carParts, firstTimeExperience, finishedBefore,
              withWeapons)
};

}  // namespace Assets::Code::LevelRun
