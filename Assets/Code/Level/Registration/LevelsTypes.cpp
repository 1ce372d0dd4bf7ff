/*
 * Gathers the registrations a level needs into one call: the engine's terrain, the plugin modules,
 * the level and world components, and then the groups that have a registration function of their
 * own. These run once, but the audio loaders are registered on every call. A new component belongs
 * either in this list or in the group function it fits.
 */
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/Registration/EngineSideTypes.hpp"

#include "Assets/Code/Decorations/WindySpriteHelper.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/LevelBlockBinding.hpp"
#include "Assets/Code/Level/Registration/GroundTypes.hpp"
#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelEffects/LevelEffectsTypes.hpp"
#include "Assets/Code/LevelEvents/LevelEventsTypes.hpp"
#include "Assets/Code/LevelScripts/LevelScriptsTypes.hpp"
#include "Assets/Code/Tumble/TumbleTypes.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Code/code_events_vox/CarHpEvents.hpp"
#include "Assets/MiniScripts/LevelComponents.hpp"
#include "Assets/MiniScripts/ObjectHealthManager.hpp"
#include "Assets/MiniScripts/Util/PropBehaviours.hpp"
#include "Assets/MiniScripts/Util/PropsTypes.hpp"
#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"
#include "Assets/Plugins/modules/camera-chase/CameraChaseController.hpp"
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Resources.hpp"
#include "engine/terrain/Terrain2D.hpp"

namespace Assets::Code {

void registerLevelsTypes() {
  // Guards only the list inside the lambda; what follows it in the function runs each time.
  static const bool once = [] {
    // registerGroundTypes makes this call too, so the terrain registration is reached twice in one
    // pass and has to tolerate that.
    engine::registerTerrainTypes();
    modules::code_events::registerCodeEventsTypes();
    modules::camera_chase::registerCameraChaseTypes();
    modules::code_events_vox::registerCodeEventsVoxTypes();
    engine::registerComponentType<WorldBinding>("WorldBinding");
    engine::registerComponentType<Level>("Level");
    engine::registerComponentType<LevelBlockBinding>("LevelBlockBinding");
    // This class derives from Level but needs its own entry, because a name stands for one
    // concrete type.
    engine::registerComponentType<Tumble::TumbleControlsTutorialLevel>("TumbleControlsTutorialLevel");
    engine::registerComponentType<WindySpriteManager>("WindySpriteManager");
    registerThemeTypes();
    // Has its own run-once guard, so it may also be called separately, before or after this.
    registerGroundTypes();
    LevelEffects::registerLevelEffectsTypes();
    MiniScripts::registerMiniScriptsTypes();
    MiniScripts::registerLevelComponentsTypes();
    MiniScripts::Util::registerPropBehavioursTypes();
    MiniScripts::Util::registerPropsTypes();
    LevelScripts::registerLevelScriptsTypes();
    LevelEvents::registerLevelEventsTypes();
    Tumble::registerTumbleTypes();
    // A level may place the promotion's billboards and coins.
    Ads::GreedyGame::registerPromotionTypes();
    // Small engine-side components and the developer step bar.
    registerEngineSideTypes();
    // Reached only when every group has registered; an exception before this makes the next call
    // repeat the list.
    return true;
  }();
  (void)once;
  // A world names its music: whoever reads worlds can read their clips.
  engine::registerAudioLoaders(engine::Resources::instance());
}

}  // namespace Assets::Code
