#pragma once
// BlockLevelBackgroundTerrains: the background hills of a level joined from blocks. Each background terrain
// gets a path through the blocks' joint points (in the terrain's own frame, unchanged), extended by two
// steps of `lastPartOffset` beyond both ends and subdivided so no gap exceeds it, filled down to `fillY`
// below the start. The level run calls `regenerateBackgrounds` once, forced, after joining the blocks;
// unforced calls rebuild one dirty terrain each.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

class BlockLevelBackgroundTerrains : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Terrain2D>> backgroundTerrains;
  float lastPartOffset = 100.0f;
  float fillY = 300.0f;
  std::vector<bool> dirty;

  // Forced: every terrain, answering false. Unforced: the first dirty one, answering true; false when none.
  bool regenerateBackgrounds(const std::vector<engine::Vector3>& points, engine::Vector2 carPos, bool force);
  void setDirty();
  void generateBackground(const std::vector<engine::Vector3>& points, engine::Vector2 carPos,
                          engine::Terrain2D& backgroundTerrain);
  // The path `generateBackground` writes.
  std::vector<engine::Vector2> backgroundPath(const std::vector<engine::Vector3>& points) const;

  void awake() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
