/*
 * Placement happens in one pass: placeAtStart gets the positions from startAndRevivePositions,
 * moves the car's root, and stores the revive path, the death-line updater and the offset of each
 * body. followCar and putBack work from those stored values alone, so before placeAtStart they
 * find nothing to do.
 */
#include "Assets/Code/Screens/PlayScreen/RunPlacement.hpp"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Level/LevelBlockChain.hpp"
#include "Assets/Code/Terrain/BlockLevelBackgroundTerrains.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Screens {

// An empty startPosition in the result means that no start was found; placeAtStart turns that into
// an exception.
RunPlacement::StartAndRevivePositions RunPlacement::startAndRevivePositions(
    engine::Engine& e, Level& level, const NormalLevelInitParams& normal) {
  StartAndRevivePositions result;
  engine::Handle<engine::Transform>& startPosition = result.startPosition;
  Option<std::vector<engine::Vector2>>& revivePoints = result.revivePositions;
  if (normal.blockLevelLoadDataOpt.isNone()) {
    // The parent check accepts a direct child of the level's root only.
    if (auto* t = level.transform().find("Start Position"); t != nullptr && t->parent() == &level.transform())
      startPosition = engine::Handle<engine::Transform>(t);
    revivePoints = level.getRevivePoints();
    return result;
  }
  const auto& layout = normal.blockLevelLoadDataOpt.get();
  std::vector<LevelBlockChain::Entry> entries;
  for (const auto& part : layout.levelData) entries.push_back({part.scenePath.path, part.offset});
  auto rootWith = [&e](const std::string& path, auto has) {
    return LevelBlockChain::sceneRootWith(e.scenes().findScene(path), path, has);
  };
  auto placed = LevelBlockChain::chain(
      entries, layout.supportsEnemyBikers,
      [&](const std::string& path) -> LevelBlockBinding* {
        auto* r = rootWith(
            path, [](engine::SceneObject& o) { return o.getComponent<LevelBlockBinding>() != nullptr; });
        return r ? r->getComponent<LevelBlockBinding>() : nullptr;
      },
      [&](const std::string& path) -> Level* {
        auto* r = rootWith(path, [](engine::SceneObject& o) { return o.getComponent<Level>() != nullptr; });
        return r ? r->getComponent<Level>() : nullptr;
      });
  // Without a placed block there is no front() to read, so the result goes back with no start.
  if (placed.blocks.empty()) return result;
  startPosition = placed.blocks.front()->spawnPos;
  // The background hills follow the joined blocks, built once from the start.
  if (auto* backgrounds = level.sceneObject().getComponentInChildren<BlockLevelBackgroundTerrains>(true);
      backgrounds != nullptr && startPosition) {
    std::vector<engine::Vector3> points;
    for (const auto& q : placed.backgroundPath) points.push_back({q.x, q.y, 0});
    const engine::Vector3 s = startPosition->position();
    backgrounds->regenerateBackgrounds(points, {s.x, s.y}, true);
  }
  // An empty path stays None, so no revive manager is made and RunOutcome::die goes straight to
  // the loss.
  if (!placed.revivePoints.empty()) revivePoints = Option<std::vector<engine::Vector2>>(placed.revivePoints);
  auto blocks = placed.blocks;
  // Shared, because std::function may copy the lambda: the copies advance one index, and each
  // search begins at the block found last.
  auto index = std::make_shared<std::size_t>(0);
  // A handle, not a reference, so that the updater can notice that the level is gone and do
  // nothing.
  engine::Handle<Level> lv(level);
  result.updateBottomY = Option<UpdateLevelBottomY>([blocks, index, lv](float carX) {
    if (blocks.empty() || !lv) return;
    *index = LevelBlockChain::blockIndexAt(blocks, *index, carX);
    // The line is the block's start height plus its offset: a start at y 10 with a deathOffset of
    // -4 gives 6. A missing block or start leaves the previous line in force.
    if (auto* b = blocks[*index].get())
      if (b->startPos) lv->bottomLineY = b->startPos->position().y + b->deathOffset;
  });
  return result;
}

void RunPlacement::placeAtStart(engine::Engine& e, Level& level, const NormalLevelInitParams& normal,
                                engine::SceneObject& carRoot, Cars::BaseCar& car, float carZ,
                                const std::string& levelLabel) {
  StartAndRevivePositions positions = startAndRevivePositions(e, level, normal);
  const engine::Handle<engine::Transform> startPosition = positions.startPosition;
  if (positions.updateBottomY.isSome()) updateBottomY_ = positions.updateBottomY.get();
  // Checked before the car is touched, so a failed placement leaves the root where it was.
  if (!startPosition) {
    const std::string sceneName = e.scenes().activeScene() ? e.scenes().activeScene()->name() : std::string();
    throw std::runtime_error(
        fmt::format("Can't initialize level. [scene name={0}]", sceneName) +
        fmt::format("[levelComponent={0}][startPos={1}]", level.sceneObject().name(), "None"));
  }
  // The car's root goes where the start is, so that its bodies and joints move together.
  const engine::Vector3 start = startPosition->position();
  startPoint_ = start;
  carRoot.transform().setPosition({start.x, start.y, carZ});

  if (positions.revivePositions.isSome()) {
    auto input = CarPathProgressManager::ValidatedInput::create(positions.revivePositions.get());
    // A rejected revive path is not fatal: it is logged and the run goes on without revives.
    if (input.isLeft())
      engine::Log::error(fmt::format("{0} at {1}", input.leftValue().get(), levelLabel));
    else
      revivePoints_ = Option<CarPathProgressManager>(CarPathProgressManager(input.rightValue().get()));
  }
  // Switched off only after its position has been read into `start`.
  startPosition->sceneObject().setActive(false);
  // Offsets are world-space differences, measured after the root's move. With the main body at (5,
  // 2) and a wheel at (4, 1), the wheel's offset is (-1, -1), and putBack at (50, 8) sets it at
  // (49, 7). Inactive bodies are included.
  const engine::Vector3 body = car.body()->transform().position();
  for (auto* b : carRoot.getComponentsInChildren<engine::Rigidbody2D>(true))
    bodyRestOffsets_.emplace_back(engine::Handle<engine::Rigidbody2D>(b), b->transform().position() - body);
}

void RunPlacement::putBack(engine::Vector3 position) const {
  for (const auto& [b, offset] : bodyRestOffsets_) {
    // A body destroyed since the start is skipped, and the others still go back. Only rotation and
    // position are set here; velocities are left as they are.
    if (!b) continue;
    b->transform().setRotation(engine::Quaternion::identity());
    b->transform().setPosition(position + offset);
  }
}

}  // namespace Assets::Code::Screens
