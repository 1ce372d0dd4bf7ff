// SeasonData: one season as the season select screen receives it: the world whose levels are its
// episodes, the template of its panel, whether the world is open, how many of its levels are done, and
// the level key of each of its levels (the stem of an episode's stored purchase).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Seasons/SeasonBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Screens::Seasons {

struct SeasonData {
  std::shared_ptr<Models::WorldModel> worldModel;
  SeasonBindingPrefab bindingPrefab;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isUnlocked;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::uint32_t>> episodesCompleted;
  Fn<Models::LevelId, std::string> episodePrefKeyPrefixFn;

  // The season of a world as the game's models give it: its unlock, its completed-level count (a negative
  // count read as 0) and its level labels.
  static SeasonData ofWorld(const std::shared_ptr<Models::WorldModel>& world, SeasonBindingPrefab prefab);

  // Functions have no equality: two seasons are equal on their other fields.
  friend bool operator==(const SeasonData& a, const SeasonData& b) {
    return a.worldModel == b.worldModel && a.bindingPrefab == b.bindingPrefab &&
           a.isUnlocked == b.isUnlocked && a.episodesCompleted == b.episodesCompleted;
  }
};

std::string toString(const SeasonData& s);

}  // namespace Assets::Code::Screens::Seasons
