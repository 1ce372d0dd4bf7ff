#pragma once

// What the game state and the menus need of a world definition (the world's editor data, built with the
// levels): its id and display name, its levels and their labels, its cars, how its levels load, and the
// looks its menus show. The menu members have neutral defaults (no looks, no extra levels), so a bare
// definition shows the templates' own art.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/IOnLevelLoad.hpp"
#include "Assets/Code/Models/LevelNumber.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/ScenePath.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
struct Color;
class Sprite;
class Template;
}  // namespace engine

namespace Assets::Code {
struct WorldMenuLooks;
}

namespace Assets::Code::Models {

// A world whose levels are joined from blocks: per level, the blocks in order.
struct BlockLevelLayout final {
  struct Block final {
    com::quillbeam::WrenLib::Data::scenes::ScenePath scenePath;
    engine::Vector2 offset;  // world units
  };
  std::string worldDataScenePath;
  std::vector<std::vector<Block>> levels;
  bool supportsEnemyBikers = false;
};

class IWorldDefinition {
 public:
  virtual ~IWorldDefinition() = default;

  // The world id: the scene-name prefix that names the world's stored values.
  virtual std::string prefix() const = 0;
  // "{0} Level {1}": the label, and scene name, of a normal level.
  virtual std::string getLevelLabel(LevelNumber number) const = 0;
  virtual std::int32_t numberOfLevels() const = 0;
  // The world's cars, in order; the first `unlockedCarCount` are free.
  virtual std::vector<std::shared_ptr<const ICarDefinition>> cars() const = 0;
  virtual std::int32_t unlockedCarCount() const = 0;
  virtual bool alwaysUnlocked() const = 0;
  virtual com::quillbeam::WrenLib::Functional::Option<BlockLevelLayout> levelsFromBlocks() const = 0;
  // The components of the world definition that run around a level load, in order.
  virtual std::vector<std::shared_ptr<IOnLevelLoad>> onLevelLoadComponents() const = 0;

  // The name the menus show (the id where the definition has none).
  virtual std::string displayName() const { return prefix(); }
  // The bonus levels beside the normal ones.
  virtual const std::vector<ExtraLevelId>& extraLevels() const {
    static const std::vector<ExtraLevelId> none;
    return none;
  }
  // The world's menu art and templates; null: the templates' own.
  virtual const WorldMenuLooks* looks() const { return nullptr; }
  // The play icon of the world's button; null: the template's.
  virtual const std::shared_ptr<engine::Sprite>& worldSelectPlayIcon() const {
    static const std::shared_ptr<engine::Sprite> none;
    return none;
  }
  // The tint of the world button's effects while the world is locked; null: the template's.
  virtual const engine::Color* worldButtonLockEffectColor() const { return nullptr; }
  // The world's own level-finished screen; null: the edition's.
  virtual engine::Template* finishScreenPrefab() const { return nullptr; }
};

}  // namespace Assets::Code::Models
