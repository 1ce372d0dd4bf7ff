#include "Assets/Code/Level/LevelBlockChain.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "Assets/Code/Level/Level.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

namespace {

// How near a ground's end must lie to a block's start or end to count as ending there.
constexpr float kAtEnd = 1e-3f;

// The block's edged ground whose curve passes nearest `at` (in the world), or nullptr when it has none.
engine::Terrain2D* groundNear(LevelBlockBinding& block, engine::Vector3 at) {
  engine::Terrain2D* best = nullptr;
  float bestGap = std::numeric_limits<float>::infinity();
  for (auto* ground : block.sceneObject().getComponentsInChildren<engine::Terrain2D>(true)) {
    if (!ground->edge() || ground->style() == nullptr || !ground->style()->edgeTexture) continue;
    const float gap = ground->nearestOnCurve(at).gap;
    if (gap < bestGap) {
      bestGap = gap;
      best = ground;
    }
  }
  return best;
}

}  // namespace

LevelBlockChain::Placed LevelBlockChain::chain(const std::vector<Entry>& entries, bool supportsEnemyBikers,
                                               const FindBlock& findBlock, const FindLevel& findLevel) {
  Placed out;
  engine::Vector3 previousEnd{0, 0, 0};
  std::set<std::string> used;
  // Where the edge texture stood at the previous block's end, in repeats of it: each ground piece lays its
  // edge from its own first point, so the next block's ground is set to take it up from there.
  float edgeAtJoint = 0;
  bool edgeCarried = false;
  // The previous block's ground, when it ends on that block's end: a joint there is cut upright on both
  // sides.
  engine::Terrain2D* endsAtJoint = nullptr;
  for (const auto& entry : entries) {
    LevelBlockBinding* block = findBlock(entry.scenePath);
    if (block == nullptr) {
      engine::Log::error("Scene has no LevelBlockBinding [" + entry.scenePath + "]");
      continue;
    }
    if (!supportsEnemyBikers) block->destroyEnemyBikers();
    if (!used.insert(entry.scenePath).second) {
      block = engine::instantiate(*block);
      if (block == nullptr) {
        engine::Log::error("Could not copy the block of [" + entry.scenePath + "]");
        continue;
      }
    }
    if (!block->startPos || !block->endPos || !block->spawnPos) {
      engine::Log::error("Missing references in the block of [" + entry.scenePath + "]");
      continue;
    }
    auto& root = block->transform();
    const engine::Vector3 goal{previousEnd.x + entry.offset.x, previousEnd.y + entry.offset.y, previousEnd.z};
    const engine::Vector3 start = block->startPos->position();
    root.setPosition(root.position() + (goal - start));
    // Ground textures are laid in world space when the ground is built, which was where the block loaded:
    // rebuilt where it now lies, the ground of joined blocks tiles on across the joint.
    for (auto* ground : block->sceneObject().getComponentsInChildren<engine::Terrain2D>(true))
      ground->markDirty();
    const engine::Vector3 joint = block->startPos->position();
    if (engine::Terrain2D* entering = groundNear(*block, joint)) {
      const auto spot = entering->nearestOnCurve(joint);
      if (edgeCarried) {
        const float tile = entering->edgeTileLength();
        // Kept within one repeat, so a long level keeps the texture's precision.
        const float from = std::fmod(edgeAtJoint * tile - spot.along, tile);
        entering->setEdgeStart(from < 0 ? from + tile : from);
      }
      if (endsAtJoint != nullptr && spot.along < kAtEnd && spot.gap < kAtEnd) {
        endsAtJoint->setUprightEdgeEnds(endsAtJoint->uprightEdgeStart(), true);
        entering->setUprightEdgeEnds(true, entering->uprightEdgeEnd());
      }
    }
    edgeCarried = false;
    endsAtJoint = nullptr;
    previousEnd = block->endPos->position();
    if (engine::Terrain2D* leaving = groundNear(*block, previousEnd)) {
      edgeCarried = true;
      const auto spot = leaving->nearestOnCurve(previousEnd);
      edgeAtJoint = (leaving->edgeStart() + spot.along) / leaving->edgeTileLength();
      if (spot.length - spot.along < kAtEnd && spot.gap < kAtEnd) endsAtJoint = leaving;
    }
    out.blocks.emplace_back(block);
  }
  for (auto& b : out.blocks) {
    const auto s = b->startPos->position();
    out.backgroundPath.emplace_back(s.x, s.y);
    const auto sp = b->spawnPos->position();
    out.revivePoints.emplace_back(sp.x, sp.y);
  }
  if (!out.blocks.empty()) {
    out.startPosition = out.blocks.front()->spawnPos->position();
    const auto e = out.blocks.back()->endPos->position();
    out.backgroundPath.emplace_back(e.x, e.y);
  }
  if (entries.size() == 1 && out.blocks.size() == 1 && findLevel) {
    if (Level* level = findLevel(entries.front().scenePath)) {
      auto points = level->getRevivePoints();
      out.revivePoints = points ? points.get() : std::vector<engine::Vector2>{};
    }
  }
  for (auto& b : out.blocks)
    if (b) b->activate();
  return out;
}

engine::SceneObject* LevelBlockChain::sceneRootWith(engine::Scene* scene, const std::string& scenePath,
                                                    const std::function<bool(engine::SceneObject&)>& has) {
  if (scene == nullptr) return nullptr;
  if (scene->rootCount() != 1) engine::Log::error("Scene has more than one object [" + scenePath + "]");
  for (std::size_t i = 0; i < scene->rootCount(); ++i)
    if (has(scene->root(i))) return &scene->root(i);
  return nullptr;
}

std::size_t LevelBlockChain::blockIndexAt(const std::vector<engine::Handle<LevelBlockBinding>>& blocks,
                                          std::size_t current, float carX) {
  if (blocks.empty()) return 0;
  std::size_t i = std::min(current, blocks.size() - 1);
  while (i > 0 && carX < blocks[i]->startPos->position().x) --i;
  while (i + 1 < blocks.size() && carX > blocks[i]->endPos->position().x) ++i;
  return i;
}

}  // namespace Assets::Code
