#pragma once
// The visual template of a customisable part and its tinting.
//
// A part template's root carries CarPartSprites: it names which sprite renderers take the part's primary and
// which its secondary colour, which skeletal pieces are tinted by slot, and which objects show only in some
// contexts (a level, the customisation screen, the other menus). Tints are two colours, an overlay and a
// multiply colour, written to shared materials of the two-colour sprite shader ("_Color", "_Color2"); one
// material per tint and shader for the whole run, so parts of one colour batch together.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Code/Cars/CarPartInitializer.hpp"
#include "Assets/Code/Cars/MotoCharacterBinding.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Vendor/WrenLib/Components/Trails/TrailDrawerBase.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {
class Material;
class ParticleSystem;
class Shader;
class SceneObject;
class SkeletonRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Assets::Code::Cars {

class ICarMaterialFactory {
 public:
  virtual ~ICarMaterialFactory() = default;
  // The shared sprite material of one tint.
  virtual std::shared_ptr<engine::Material> getMaterial(const MaterialColorData& colorData) = 0;
  // The shared skeletal material; renderers take copies per atlas page.
  virtual std::shared_ptr<engine::Material> rigMaterial() = 0;
};

class CarMaterialFactory final : public engine::DataAsset, public ICarMaterialFactory {
 public:
  std::string spriteShader = "Sprites/TwoColorTint";
  std::string rigShader = "Sprites/TwoColorTint";

  // Cached by (tint colours, shader): records of the same tint share one material.
  std::shared_ptr<engine::Material> getMaterial(const MaterialColorData& colorData) override;
  std::shared_ptr<engine::Material> rigMaterial() override;
  // A new material of `shader` with "_Color" the overlay and "_Color2" the multiply colour.
  static std::shared_ptr<engine::Material> createMaterial(const std::shared_ptr<engine::Shader>& shader,
                                                          const MaterialColorData& colorData);
  // The game's factory where no edition data names one.
  static CarMaterialFactory& standard();
  // Materials in the process-wide cache (shared by every factory, never emptied while the game runs).
  static std::size_t cachedMaterials();

  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<engine::Material> rigMaterial_;
};

// A skeletal piece of a part whose slots take the part's colours.
class ColorableFragmentsRig final : public engine::Component {
 public:
  struct RigFragment {
    std::string targetSlot;
    void fields(engine::FieldVisitor& v) { v.field("targetSlot", targetSlot); }
  };
  engine::Handle<engine::SkeletonRenderer> skeletonRenderer;
  std::vector<RigFragment> primaryColorFragments, secondaryColorFragments;

  // Tints the named slots on the next frame (dropped when the object goes first); every other slot gets the
  // neutral tint, and the renderer draws each atlas page with a copy of the factory's skeletal material.
  void setColors(const MaterialColorData& primaryColor, const MaterialColorData& secondaryColor,
                 ICarMaterialFactory& materialFactory);
  // The tint itself, at once.
  void applyColors(const MaterialColorData& primaryColor, const MaterialColorData& secondaryColor,
                   ICarMaterialFactory& materialFactory);

  void fields(engine::FieldVisitor& v) override;
};

class CarPartSpritesBase : public engine::Component {
 public:
  engine::Rect _uiPositioningRect{-1, -1, 2, 2};
  std::vector<engine::Handle<engine::SpriteRenderer>> _primaryColorFragments, _secondaryColorFragments;
  std::vector<engine::Handle<ColorableFragmentsRig>> _rigFragments;
  bool _enableUiShadow = true;

  const engine::Rect& uiPositioningRect() const { return _uiPositioningRect; }
  bool enableUiShadow() const { return _enableUiShadow; }

  // Puts the part's renderers (inactive ones too) in one block of orders from `baseOrder`, keeping their
  // relative order, and on `sortingLayerId` when given. Answers the first free order after the part;
  // `baseOrder` itself for a part without renderers, so the next part never goes under this one.
  int remapSortingOrders(PartOption<int> sortingLayerId, int baseOrder);

  void fields(engine::FieldVisitor& v) override;
};

// How a part's particles behave in the menus, where the car stands still: a steady emission rate and a push
// that carries the particles away as if the car drove.
struct CarPartSpritesUIParticlesData {
  float _rateOverTimeMultiplier = 5.0f;
  engine::Vector3 _movement{-5, 0, 0};  // added to every live particle's velocity once a frame
  void fields(engine::FieldVisitor& v) {
    v.field("_rateOverTimeMultiplier", _rateOverTimeMultiplier);
    v.field("_movement", _movement);
  }
  friend bool operator==(const CarPartSpritesUIParticlesData&,
                         const CarPartSpritesUIParticlesData&) = default;
};
std::string toString(const CarPartSpritesUIParticlesData& d);

class StageOptionUIParticlesdData final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<CarPartSpritesUIParticlesData> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<CarPartSpritesUIParticlesData>;

 public:
  using Base::Base;
};

class CarAnimationBase;

class CarPartSprites final : public CarPartSpritesBase {
 public:
  using UIParticlesData = CarPartSpritesUIParticlesData;
  struct SceneObjectStateHandler {
    engine::Handle<engine::SceneObject> _sceneObject;
    bool _enabledInUI = true, _enabledInCustomization = true, _enabledInPlayscreen = true;
    void fields(engine::FieldVisitor& v);
  };
  // A trail that streams on the customisation screen as if the car drove.
  struct UITrailData {
    engine::Vector3 _uiTrailWorldSpeed{-30, 0, 0};
    engine::Handle<com::quillbeam::WrenLib::Components::TrailDrawerBase> _trailDrawer;
    void fields(engine::FieldVisitor& v);
  };
  // The part's car animations; a template that lists none has those of its objects.
  std::vector<engine::Handle<CarAnimationBase>> carAnimations;
  std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
  bool emitWhileOnlyMovingForward = false;
  bool emissionRateBasedOnSpeed = false;
  float emissionRateModifier = 1.0f;
  bool useEmissionRateBasedOnSpeed() const { return emissionRateBasedOnSpeed; }
  StageOptionUIParticlesdData _particlesUiOverride;
  std::vector<UITrailData> _trailDrawerDatas;
  StageOptionMotoCharacterBinding _motoCharacterBinding;
  std::vector<SceneObjectStateHandler> _goStateOverrides;
  std::vector<engine::Handle<CarPartInitializer>> _additionalInitializers;

  const StageOptionMotoCharacterBinding& motoCharacterBinding() const { return _motoCharacterBinding; }
  const std::vector<engine::Handle<CarPartInitializer>>& additionalInitializers() const {
    return _additionalInitializers;
  }

  // Context set-up, once after the part is cloned onto a car: a level, the customisation screen, the menus.
  // In a level and on the customisation screen the particles start a frame late, from a clean state, so
  // that nothing is emitted while the part is still being placed.
  void init();
  void customizationUiInit();
  void initUi();
  // Each frame in a level: particles follow driving forward and the body's speed, as set.
  void updateParticles(bool drivingForward, float bodySpeed);
  // Each frame in the menus: the car animations' menu update, and the menu particle behaviour when set.
  void inMenuUpdate();

  // The listed car animations, else every car animation under the part.
  std::vector<CarAnimationBase*> animations() const;

  void fields(engine::FieldVisitor& v) override;

 private:
  void restartParticlesNextFrame(bool playOnActivate);
};

class CarPartSpritesUIOverride final : public CarPartSpritesBase {};

// Tints one part: the single colour on both fragment sets, or each of the two colours on its own set.
void applyTo(const ColorData& color, CarPartSpritesBase& sprites, ICarMaterialFactory& materialFactory);

void registerCarPartSpritesTypes();

}  // namespace Assets::Code::Cars
