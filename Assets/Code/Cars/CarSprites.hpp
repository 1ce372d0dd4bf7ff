#pragma once
// CarSprites: the look of one car. It knows where each kind of part goes (body spot, wheel spots, accessory
// spots), builds the look from the chosen parts by placing copies of their visual templates in a fixed
// drawing order on the sorting layer "Car", and keeps the spawned parts and the two wheel visuals in step
// with the physics car once per late frame.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarOption.hpp"
#include "Assets/Code/Cars/CarSpritesTypes.hpp"
#include "Assets/Code/Cars/WheelSprite.hpp"
#include "Assets/Code/Models/CarParts/CarPartModels.hpp"
#include "Assets/Code/Models/CarParts/CustomizationData.hpp"
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"
#include "Assets/Code/Weapons/Weapon.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace Assets::Code::Cars {

class ColorData;
class ICarAudioPlayer;
class ICarMaterialFactory;
class WheelSprite;

class CarSprites : public engine::Component {
 public:
  // The wheels' ground line lies this far below the look's origin; scaling pivots about it.
  static constexpr float WHEEL_BOTTOM = 2.45f;

  enum class WheelOrder : std::int32_t { OnTopOfBody = 0, BehindBody = 1 };

  // What every placement gives its default part: an optional colour.
  struct Placement {
    StageOptionColorData defaultColor;
    PartOption<const ColorData*> getDefaultColor() const { return defaultColor.color(); }
  };
  struct BodyPlacement : Placement {
    engine::Handle<engine::Transform> placementSpot;
    engine::Handle<BodyPartBinding> defaultPart;
    void fields(engine::FieldVisitor& v);
  };
  struct WheelPlacement {
    engine::Handle<engine::Transform> position;
    WheelOrder wheelOrder = WheelOrder::OnTopOfBody;
    void fields(engine::FieldVisitor& v);
  };
  struct WheelPlacements : Placement {
    std::vector<WheelPlacement> wheelPlacements;
    engine::Handle<WheelPartBinding> defaultPart;
    void fields(engine::FieldVisitor& v);
  };
  struct AccessoryPlacement {
    std::string type;  // the accessory type the spots accept
    std::vector<engine::Handle<engine::Transform>> placementSpots;
    void fields(engine::FieldVisitor& v);
  };
  // Where the car carries one weapon.
  struct WeaponPlacement {
    engine::Handle<Weapons::Weapon> weapon;
    engine::Handle<engine::Transform> position;
    void fields(engine::FieldVisitor& v);
  };
  struct AccessoryPlacementGroup : Placement {
    std::vector<AccessoryPlacement> placements;
    CarOption<engine::Handle<AccessoryPartBinding>> defaultPart;
    void fields(engine::FieldVisitor& v);
  };

  // One part to spawn, as the part definitions give it: its visual template, kind, drawing-order key, the
  // accessory type, and its colour when it has one. A template with CarPartSprites is tinted from
  // `colorData` through `materialFactory` (the standard factory when none is given); a template without it
  // falls back to tinting its "Primary..." and "Secondary..." objects with the two multiply colours.
  struct PartToSpawn {
    enum class Kind : std::uint8_t { Body, RightWheel, LeftWheel, Accessory };
    engine::Handle<engine::Template> prefab;
    Kind kind = Kind::Body;
    std::uint32_t partOrderInCar = 0;
    std::string accessoryType;
    bool hasColor = false;
    engine::Color primary = engine::Color::white();
    engine::Color secondary = engine::Color::white();
    const ColorData* colorData = nullptr;
    ICarMaterialFactory* materialFactory = nullptr;
    // The scene layer the copy and its descendants go on; none: the template's own layers.
    PartOption<int> layer{};
    // Multiplies the copy's local scale (a rider in an open car).
    PartOption<engine::Vector3> scaleMultiplier{};
  };

  // Spawns one part and answers its root.
  using SpawnPart = std::function<engine::SceneObject*()>;
  struct OrderedSpawner {
    float orderInCar = 0.0f;
    SpawnPart spawnPart;
  };
  // The spawners of some parts on a look.
  using SpawnersFor = std::function<std::vector<OrderedSpawner>(CarSprites&)>;

  // What a look is built from: the chosen parts with their colours, the layer every spawned object is put
  // on (none: the templates' own), and the factory of the tint materials.
  struct LoaderArgs {
    PartsForSingleCar parts;
    PartOption<int> layerOpt;
    ICarMaterialFactory* carMaterialFactory = nullptr;
    friend bool operator==(const LoaderArgs&, const LoaderArgs&) = default;
  };
  // Loads every part's template now (through the part definitions' template loaders) and answers the
  // spawn step. Throws when a part's template is missing.
  static CarSpritesTypes::SpawnCarParts loadCarPartsSpawner(const LoaderArgs& args);
  // The parts of `args` as spawn entries, templates loaded.
  static std::vector<PartToSpawn> partsToSpawn(const LoaderArgs& args);

  // All templates are at hand: the spawn step that places them on a look.
  static CarSpritesTypes::SpawnCarParts loadCarPartsSpawner(std::vector<PartToSpawn> parts);
  // The spawners of the parts on `spawnOn`, in part order (not yet sorted).
  static std::vector<OrderedSpawner> spawnersFor(CarSprites& spawnOn, const std::vector<PartToSpawn>& parts);
  // Spawns a copy of `prefab` on `spot` (local position zero), with an optional scale and colours.
  static engine::SceneObject* spawnPart(const PartToSpawn& part, engine::Transform& spot);
  // Puts every renderer of a spawned part on sorting layer `layerId` from `baseOrder` on, keeping their
  // relative order; the next free order (`baseOrder` for a part without renderers).
  static int remapSortingOrders(engine::SceneObject& part, int layerId, int baseOrder);

  void applySpawnCarParts(const CarSpritesTypes::SpawnCarParts& spawn) { spawn(*this); }
  void resetSprites();
  // Context set-up of the spawned parts for the menus (the car select cards, previews).
  void initUi();
  // Attaches the look to the car's main body (once, right after spawning).
  void init(BaseCar& car);
  void lateUpdate(bool wheelPositionsLocked, ICarAudioPlayer* customAudio, BaseCar::DriveMode driveMode,
                  int framesSinceLastWheelCollision, bool rotateWheels);
  using engine::Component::lateUpdate;

  WheelSprite* leftWheelSprite() const { return leftWheelSprite_.get(); }
  WheelSprite* rightWheelSprite() const { return rightWheelSprite_.get(); }
  const std::vector<engine::Handle<engine::SceneObject>>& currentlySpawnedParts() const { return spawned_; }
  // The parts the car wears when nothing else was chosen: the placements' default parts with their default
  // colours; a wheel side without placements has none, an accessory group without a default part adds none.
  PartsForSingleCar defaultCarParts() const;
  // The ownership models of the default parts in each of their colours and the placement's default colour.
  CarPartModels allDefaultPartModels(PartUnlocksForAllCarsCfg cfg) const;
  // The spot of the first placement of this very weapon asset; nullptr when the car does not carry it.
  engine::Transform* getWeaponPosition(const Weapons::Weapon& weapon) const;

  void fields(engine::FieldVisitor& v) override;

  BodyPlacement bodyPlacement;
  CarOption<WheelPlacements> leftWheelPlacements, rightWheelPlacements;
  std::vector<AccessoryPlacementGroup> accessoryPlacementsGroups;
  engine::Handle<engine::SceneObject> leftWheelOpt, rightWheelOpt;
  float iconScaleFactor = 1.0f;
  engine::Vector2 uiIconOffset;
  engine::Rect uiDemoCarRect{-1, -1, 2, 2};
  std::vector<WeaponPlacement> _weaponPlacements;

 private:
  engine::Handle<BaseCar> car_;
  engine::Handle<WheelSprite> leftWheelSprite_, rightWheelSprite_;
  std::vector<engine::Handle<engine::SceneObject>> spawned_;
};

std::span<const engine::EnumEntry> enumEntries(CarSprites::WheelOrder);

}  // namespace Assets::Code::Cars
