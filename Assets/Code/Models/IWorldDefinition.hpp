#pragma once

// What the game state and the menus need of a world definition (the world's editor data, built with the
// levels): its id and display name, its levels and their labels, its cars, how its levels load, the
// looks its menus show, and what a level load and the menus read of its settings. Those members have
// neutral defaults (no looks, no extra levels, no HUD or settings of its own), so a bare definition
// shows the templates' own art and plays with the game's defaults.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/ICarDefinition.hpp"
#include "Assets/Code/Models/IOnLevelLoad.hpp"
#include "Assets/Code/Models/LevelNumber.hpp"
#include "Assets/Code/Models/WorldPlayValues.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/ScenePath.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
struct Color;
class Object;
class Sprite;
class Template;
}  // namespace engine

namespace Assets::Code {
struct WorldMenuLooks;
struct WorldCommonParams;  // the world's editor data (Worlds/WorldBinding.hpp)
}  // namespace Assets::Code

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
  // The menu background's colours while the world is selected; none: the background shows no veil.
  virtual com::quillbeam::WrenLib::Functional::Option<WorldBackgroundColors> backgroundColors() const {
    return {};
  }
  // The texts of the notification that the world is unlocked.
  virtual WorldNotificationTexts notificationTexts() const {
    return {"New world unlocked!", "Click on me and see it now."};
  }

  // What a level load reads. The settings the world's levels share (camera, music, garage, menu art);
  // null: the game's defaults.
  virtual const WorldCommonParams* sharedSettings() const { return nullptr; }
  // The world's HUD template and physics car; null: the edition's.
  virtual engine::Object* playUIPrefab() const { return nullptr; }
  virtual engine::Template* carPhysics() const { return nullptr; }
  // The player's hit points; none: the car has none.
  virtual com::quillbeam::WrenLib::Functional::Option<WorldPlayerHp> playerHp() const { return {}; }
  // The winning place when the world's HUD counts places; none: it counts none.
  virtual com::quillbeam::WrenLib::Functional::Option<WorldFinishPlace> maybeFinishPlace() const {
    return {};
  }
};

}  // namespace Assets::Code::Models
