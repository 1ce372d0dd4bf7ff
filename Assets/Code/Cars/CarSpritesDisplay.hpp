// CarSpritesDisplay: a car shown in a menu (car select pages, the next-car unlock page). It shows the
// car's title in its texts and, while its owner lets it (`showCarSprite`), the car itself: a copy of the
// car's look template built from the car's parts in their colours, the same look as in a level, spawned
// under `iconParent` in the layer "UI", scaled, and moved into the sorting layer and order block of
// `layerOffsetRef`. Nothing is spawned until a car is set and `showCarSprite` is true, so a carousel builds
// only the pages near the shown one. A look without a template falls back to a picture on `icon`.
//
// The title, template and parts come from CarMenuLooks, which stands in for the car look loader until car
// definitions carry their chosen parts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarSpritesTypes.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Cars {

class CarSprites;
class ICarMaterialFactory;

// A car's menu look: its title; for a car without a look template, a picture (none: the icon's own
// drawing) with a tint; and its look template with the spawn step of its chosen parts.
struct CarMenuLook {
  std::string title;
  std::shared_ptr<engine::Sprite> picture;
  engine::Color tint{1, 1, 1, 1};
  engine::Handle<engine::Template> prefab;
  CarSpritesTypes::SpawnCarParts spawnParts;
};
using CarMenuLooks = std::function<CarMenuLook(const Models::CarsSkinModel&)>;

class CarSpritesDisplay : public engine::Component {
 public:
  // The shown car: its model and the factory that tints its parts. Two are the same car when both are the
  // same objects.
  struct CarData {
    std::shared_ptr<Models::CarsSkinModel> model;
    ICarMaterialFactory* materialFactory = nullptr;  // none: the standard factory
    friend bool operator==(const CarData&, const CarData&) = default;
  };
  // A loaded car look ready to spawn: the step that puts the chosen parts on a copy of `prefab`.
  struct CarToSpawn {
    CarSpritesTypes::SpawnCarParts spawnParts;
    engine::Handle<engine::Template> prefab;
  };
  struct LayerOffset {
    std::string sortingLayer = "Car";
    std::int32_t sortingOrderOffset = 0;
    friend bool operator==(const LayerOffset&, const LayerOffset&) = default;
  };

  std::vector<engine::Handle<engine::Text>> carNames;
  // Where the car is spawned (none: under `icon`, or else under the display itself).
  engine::Handle<engine::Transform> iconParent;
  engine::Handle<engine::SceneObject> loading;
  bool useIconOffset = true;
  engine::Handle<engine::Image> icon;
  // The car drawn from its parts fills the box of the object it is spawned under (kept in proportion,
  // centred) in place of the set scale and icon offset: cars of any length fill their card alike. A car
  // drawn as a picture fills the icon's box unscaled.
  bool fitToIcon = false;

  void fields(engine::FieldVisitor& v) override {
    v.field("carNames", carNames);
    v.field("iconParent", iconParent);
    v.field("loading", loading);
    v.field("useIconOffset", useIconOffset);
    v.field("icon", icon);
    v.field("fitToIcon", fitToIcon);
  }
  void awake() override;
  void onDestroy() override;

  // Shows `carModel`; the same model again only keeps the new scale (applied to a picture at once, to a
  // spawned car at its next spawn).
  void setCarWithCurrentParts(const std::shared_ptr<Models::CarsSkinModel>& carModel,
                              const CarMenuLooks& looks, float scale,
                              ICarMaterialFactory* carMaterialFactory = nullptr);

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> showCarSprite =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> highPriority =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(true);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<LayerOffset>> layerOffsetRef =
      com::quillbeam::WrenLib::Reactive::RxRef<LayerOffset>::a(LayerOffset{});

  std::shared_ptr<Models::CarsSkinModel> currentCar() const {
    return currentCar_.isSome() ? currentCar_.get().model : nullptr;
  }
  const com::quillbeam::WrenLib::Functional::Option<CarData>& currentCarData() const { return currentCar_; }
  // The car is on screen (a car is set and may be shown).
  bool showsPicture() const;
  float scale() const { return scale_; }
  // The spawned car look, or nullptr.
  CarSprites* carSprites() const;
  // Builds the shown car again (its chosen parts changed).
  void rebuild();

 private:
  void refresh();
  void clearSpawned();
  void spawn(const CarToSpawn& toSpawn);
  void shiftTo(const LayerOffset& offset);
  void fitInto(engine::SceneObject& car, const engine::Transform& box);

  com::quillbeam::WrenLib::Functional::Option<CarData> currentCar_;
  CarMenuLook look_;
  float scale_ = 1;
  engine::Handle<CarSprites> spawned_;
  std::int32_t currentSortingOrderOffset_ = 0;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

std::string toString(const CarSpritesDisplay::CarData& d);
std::string toString(const CarSpritesDisplay::CarToSpawn& s);

}  // namespace Assets::Code::Cars
