#pragma once
// How the level run joins a block-built level: each block's start lands on the previous block's end plus
// its offset (the first on the origin plus its offset), a block scene used again is a fresh copy of its
// block, and the revive points are the blocks' spawn points in order.

#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/LevelBlockBinding.hpp"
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

  // The index of the block the car is in, moved from `current` by the car's x.
  static std::size_t blockIndexAt(const std::vector<engine::Handle<LevelBlockBinding>>& blocks, std::size_t current,
                                  float carX);
};

}  // namespace Assets::Code
