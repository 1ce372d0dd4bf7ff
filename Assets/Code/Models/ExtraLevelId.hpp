#pragma once

// A bonus level of a world, played outside the numbered sequence. Only its guid names its stored
// values, so a renamed scene or title keeps the player's progress.

#include <cstdint>
#include <string>

#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/System/Guid.hpp"

namespace Assets::Code::Models {

class ExtraLevelId final {
 public:
  using SceneName = com::quillbeam::WrenLib::Data::scenes::SceneName;
  using Guid = com::quillbeam::WrenLib::system::Guid;
  template <class A>
  using Option = com::quillbeam::WrenLib::Functional::Option<A>;

  ExtraLevelId() = default;
  ExtraLevelId(SceneName sceneName, Option<std::string> levelNameOpt, LevelId unlockedAfter,
               Option<std::uint32_t> maybeCollectableGems, Guid guid)
      : sceneName(std::move(sceneName)),
        levelNameOpt(std::move(levelNameOpt)),
        unlockedAfter(unlockedAfter),
        maybeCollectableGems(maybeCollectableGems),
        guid(guid) {}

  SceneName sceneName;
  // The title shown for the level (its colour comes with the level's text style).
  Option<std::string> levelNameOpt;
  // Shown unlocked once this normal level of the same world is completed.
  LevelId unlockedAfter{};
  Option<std::uint32_t> maybeCollectableGems;
  Guid guid;

  // "extra-level-" and the guid's 36-character text.
  std::string prefKey() const { return "extra-level-" + guid.toString(); }

  WREN_RECORD(ExtraLevelId, sceneName, levelNameOpt, unlockedAfter, maybeCollectableGems, guid)
};

}  // namespace Assets::Code::Models
