#pragma once
// A car part placed straight in a scene (a parked car, a menu decoration) rather than spawned on a car:
// it takes its colour when it first runs, as a spawned part would from the car's choice.

#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::Code::Screens::CarCustomization {

class NpcCarPartInitializer final : public engine::Component {
 public:
  engine::Handle<Cars::CarPartSprites> _part;
  engine::Handle<Cars::ColorData> _colorData;
  // None: the game's standard factory.
  engine::Handle<Cars::CarMaterialFactory> _materialFactory;

  void fields(engine::FieldVisitor& v) override {
    v.field("_part", _part);
    v.field("_colorData", _colorData);
    v.field("_materialFactory", _materialFactory);
  }
  void start() override;
};

}  // namespace Assets::Code::Screens::CarCustomization
