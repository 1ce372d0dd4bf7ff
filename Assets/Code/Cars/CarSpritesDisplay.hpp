// CarSpritesDisplay: a car shown in a menu (car select pages, the next-car unlock page). It shows the
// car's title in its texts and, while its owner lets it (`showCarSprite`), the car's menu picture on its
// icon. Nothing is drawn until a car is set and `showCarSprite` is true, so a carousel draws only the pages
// near the shown one.
//
// The picture and title come from CarMenuLooks, which stands in for the car look loader and the material
// factory until car definitions carry their menu look.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Cars {

// A car's menu look: its title and picture (none: the icon's own drawing), with a tint, so that one
// drawing serves several cars.
struct CarMenuLook {
  std::string title;
  std::shared_ptr<engine::Sprite> picture;
  engine::Color tint{1, 1, 1, 1};
};
using CarMenuLooks = std::function<CarMenuLook(const Models::CarsSkinModel&)>;

class CarSpritesDisplay : public engine::Component {
 public:
  struct LayerOffset {
    std::string sortingLayer = "Car";
    std::int32_t sortingOrderOffset = 0;
    friend bool operator==(const LayerOffset&, const LayerOffset&) = default;
  };

  std::vector<engine::Handle<engine::Text>> carNames;
  engine::Handle<engine::Image> icon;

  void fields(engine::FieldVisitor& v) override {
    v.field("carNames", carNames);
    v.field("icon", icon);
  }
  void awake() override;
  void onDestroy() override { tracker_.Dispose(); }

  // Shows `carModel`; the same model again only keeps the new scale (applied to the icon at once).
  void setCarWithCurrentParts(const std::shared_ptr<Models::CarsSkinModel>& carModel,
                              const CarMenuLooks& looks, float scale);

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> showCarSprite =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> highPriority =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(true);
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<LayerOffset>> layerOffsetRef =
      com::quillbeam::WrenLib::Reactive::RxRef<LayerOffset>::a(LayerOffset{});

  std::shared_ptr<Models::CarsSkinModel> currentCar() const { return car_; }
  // The picture is on screen (a car is set and may be shown).
  bool showsPicture() const;
  float scale() const { return scale_; }

 private:
  void refresh();

  std::shared_ptr<Models::CarsSkinModel> car_;
  CarMenuLook look_;
  float scale_ = 1;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
};

}  // namespace Assets::Code::Cars
