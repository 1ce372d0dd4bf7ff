/*
 * Fills the engine's type registries with what car templates and data assets refer to by name.
 * Everything runs from one function: it first calls the shared registrations for physics,
 * skeletons, sounds and rendering, then adds the car components, part data, data assets,
 * validation checks and rig components. The registered strings are separate from the C++ type
 * names, so renaming a class does not change the name used in data.
 */
#include "Assets/Code/Cars/CarTypes.hpp"

#include "Assets/Code/Cars/BoatCar.hpp"
#include "Assets/Code/Cars/BoatEngineCarComponent.hpp"
#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarAssetsReference.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarContactObserver.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarPhysicsUtilities.hpp"
#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTriggerStay.hpp"
#include "Assets/Code/Cars/RocketBoostComponent.hpp"
#include "Assets/Code/Cars/TumbleHeroCar.hpp"
#include "Assets/Code/Cars/WheelParticles.hpp"
#include "Assets/Code/Cars/WheelSprite.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Rig/RigAnimateOnlyVisible.hpp"
#include "Assets/Code/Rig/RigAtlasRenderer.hpp"
#include "Assets/Code/Rig/RigComponents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundTypes.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/ObjectChecks.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::Code::Cars {

// Adding a component means adding a line here, unless its own source file registers it, as
// CarSpritesDisplay and CarUnlockBinding do with a static initializer.
void registerCarTypes() {
  engine::registerPhysics2DTypes();
  engine::registerSkeletonTypes();
  // A car's rocket has a sound player and a drawn flame.
  Assets::modules::module_sounds::registerSoundTypes();
  engine::registerRenderComponents();
  using engine::registerComponentType;
  registerComponentType<Car>("Car");
  registerComponentType<BoatCar>("BoatCar");
  registerComponentType<BoatEngineCarComponent>("BoatEngineCarComponent");
  registerComponentType<RocketBoostComponent>("RocketBoostComponent");
  // The namespace is left out of the registered name, here and for the Rig types below, so two
  // types of the same short name in different namespaces would ask for one name.
  registerComponentType<Tumble::TumbleHeroCar>("TumbleHeroCar");
  registerComponentType<CarTriggerStay>("CarTriggerStay");
  registerComponentType<CarContactObserver>("CarContactObserver");
  registerComponentType<CarTeleport>("CarTeleport");
  registerComponentType<CollisionWithEnemyDisabler>("CollisionWithEnemyDisabler");
  registerComponentType<PollenPhysicsBinding>("PollenPhysicsBinding");
  registerComponentType<CarCargo>("CarCargo");
  registerComponentType<CarSprites>("CarSprites");
  // A look names its default parts, and each part finds its sprites through its guid.
  registerCarPartDataTypes();
  registerCarPartSpritesReferenceTypes();
  registerComponentType<WheelSprite>("WheelSprite");
  registerComponentType<WheelPistonSprite>("WheelPistonSprite");
  registerComponentType<BodyWheelsInitializer>("BodyWheelsInitializer");
  registerComponentType<CarSpritesMiddleWheel>("CarSpritesMiddleWheel");
  registerComponentType<CarAnimationWithAnimator>("CarAnimationWithAnimator");
  registerComponentType<CarAnimationWithSkeletonAnimation>("CarAnimationWithSkeletonAnimation");
  registerComponentType<MultipleCarAnimations>("MultipleCarAnimations");
  registerComponentType<CarRigBinding>("CarRigBinding");
  registerComponentType<CarAnimations>("CarAnimations");
  // A car's audio data names its engine sound files.
  engine::registerAudioLoaders(engine::Resources::instance());
  // These are data assets, not components, and take a different call: CarBinding belongs here,
  // while CarRigBinding, despite its similar name, is registered above as a component.
  engine::registerDataAssetType<CarAudioDataSO>("CarAudioDataSO");
  engine::registerDataAssetType<CarAssetsSO>("CarAssetsSO");
  engine::registerDataAssetType<CarAssetsReference>("CarAssetsReference");
  engine::registerDataAssetType<CarBinding>("CarBinding");
  // The editor's checks, run by the data check.
  engine::ObjectChecks::add<CarBinding>([](const CarBinding& c) { return c.onObjectValidate(); });
  // The same kind of check for a component type: the check list takes components and data assets
  // alike.
  engine::ObjectChecks::add<CarRigBinding>([](const CarRigBinding& c) { return c.onObjectValidate(); });
  registerComponentType<WheelParticles>("WheelParticles");
  registerComponentType<WheelParticlesFromComponent>("WheelParticlesFromComponent");
  registerComponentType<WheelParticlesLegacy>("WheelParticlesLegacy");
  registerComponentType<Rig::RigSlotColor>("RigSlotColor");
  registerComponentType<Rig::RigMultipleSlotColor>("RigMultipleSlotColor");
  registerComponentType<Rig::RigRandomSkin>("RigRandomSkin");
  registerComponentType<Rig::RigSpriteColor>("RigSpriteColor");
  registerComponentType<Rig::RigAnimationSecondTrack>("RigAnimationSecondTrack");
  registerComponentType<Rig::RigAnimateOnlyVisible>("RigAnimateOnlyVisible");
  // The atlas types have their own function, so a new one is added there rather than here.
  Rig::registerRigAtlasTypes();
}

}  // namespace Assets::Code::Cars
