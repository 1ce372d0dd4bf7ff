#pragma once
// How the level run joins a block-built level: each block's start lands on the previous block's end plus
// its offset (the first on the origin plus its offset), a block scene used again is a fresh copy of its
// block, and the revive points are the blocks' spawn points in order. The ground nearest each block's start
// takes its edge texture up where the previous block's ground nearest that block's end left it.

#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::Code {

class Level;

struct LevelBlockChain {
  struct Entry {
    std::string scenePath;
    engine::Vector2 offset;
  };
  struct Placed {
    std::vector<engine::Handle<LevelBlockBinding>> blocks;  // copies included, in level order
    engine::Vector3 startPosition;
    // Empty when a one-block level's own level has no revive path: every death is then a loss.
    std::vector<engine::Vector2> revivePoints;
    std::vector<engine::Vector2> backgroundPath;  // the blocks' start points, then the last end point
  };
  // The block of a loaded block scene (its first root object's), or nullptr when it has none.
  using FindBlock = std::function<LevelBlockBinding*(const std::string& scenePath)>;
  // The level of a block scene's first root object, when it carries one.
  using FindLevel = std::function<Level*(const std::string& scenePath)>;

  // Places and activates the blocks. Entries whose scene has no block are logged and skipped.
  static Placed chain(const std::vector<Entry>& entries, bool supportsEnemyBikers, const FindBlock& findBlock,
                      const FindLevel& findLevel);

  // The first root object of a loaded scene, in the scene's order, that `has` accepts; nullptr when the
  // scene is not loaded or no root qualifies. A scene of other than one root object is logged as an error.
  static engine::SceneObject* sceneRootWith(engine::Scene* scene, const std::string& scenePath,
                                            const std::function<bool(engine::SceneObject&)>& has);

  // The index of the block the car is in, moved from `current` by the car's x.
  static std::size_t blockIndexAt(const std::vector<engine::Handle<LevelBlockBinding>>& blocks,
                                  std::size_t current, float carX);
};

}  // namespace Assets::Code
