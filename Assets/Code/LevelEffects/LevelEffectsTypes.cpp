/*
 * Enters the level-effect components in the engine's type registry, each under a fixed text name.
 * Everything happens inside the initializer of one static local, so repeated calls cost nothing
 * and register nothing twice. Three of the components also enter a table of methods, under the
 * same name as their type. The function has to run before data that refers to these names is
 * loaded.
 */
#include "Assets/Code/LevelEffects/LevelEffectsTypes.hpp"

#include "Assets/Code/LevelEffects/Animated.hpp"
#include "Assets/Code/LevelEffects/BreakableSprite.hpp"
#include "Assets/Code/LevelEffects/CarAutoPlay.hpp"
#include "Assets/Code/LevelEffects/Destruction.hpp"
#include "Assets/Code/LevelEffects/DeveloperComponents.hpp"
#include "Assets/Code/LevelEffects/EnemySpeedByDistance.hpp"
#include "Assets/Code/LevelEffects/FinishPlaceCounter.hpp"
#include "Assets/Code/LevelEffects/GlideAnimation.hpp"
#include "Assets/Code/LevelEffects/PressEffects.hpp"
#include "Assets/Code/LevelEffects/PropVisualEffects.hpp"
#include "Assets/Code/LevelEffects/Spawning.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/LevelEffects/TimeScale.hpp"
#include "Assets/Code/LevelEffects/ToggleRepeatedly.hpp"
#include "Assets/Code/LevelEffects/VOXMascotWithAnimator.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::LevelEffects {

void registerLevelEffectsTypes() {
  // The variable exists for its initializer: the language runs it on the first call, makes
  // concurrent callers wait for it, and skips it afterwards. If a registration throws, the static
  // stays uninitialised and the next call starts again from the top of the list.
  static const bool once = [] {
    using engine::registerComponentType;
    // Breaking and spawning.
    registerComponentType<DestroyOnCollision>("DestroyOnCollision");
    registerComponentType<DestroyOnCollisionWithGround>("DestroyOnCollisionWithGround");
    registerComponentType<ExplosiveBarrel>("ExplosiveBarrel");
    registerComponentType<BreakableSprite>("BreakableSprite");
    registerComponentType<ShatterSetLayer>("ShatterSetLayer");
    registerComponentType<DontDestroy>("DontDestroy");
    registerComponentType<ReenableOnChange>("ReenableOnChange");
    registerComponentType<SpawnOnDestroy>("SpawnOnDestroy");
    registerComponentType<SpawnRepeatedly>("SpawnRepeatedly");
    registerComponentType<SpawnParticlesOnHp>("SpawnParticlesOnHp");
    // Opponents and the race place.
    registerComponentType<CarAutoPlay>("CarAutoPlay");
    // The name is repeated by hand and has to match the one given to registerComponentType just
    // before, as it ties the methods to the type.
    engine::registerEditorMethods<CarAutoPlay>("CarAutoPlay");
    registerComponentType<CarAutoPlayWithCustomCar>("CarAutoPlayWithCustomCar");
    registerComponentType<EnemySpeedByDistance>("EnemySpeedByDistance");
    registerComponentType<FinishPlaceCounter>("FinishPlaceCounter");
    // Visual effects and tweens.
    registerComponentType<Animated>("Animated");
    registerComponentType<SpriteAToOtherSprites>("SpriteAToOtherSprites");
    registerComponentType<ScaleOnTouch>("ScaleOnTouch");
    registerComponentType<ToggleRepeatedly>("ToggleRepeatedly");
    registerComponentType<ToggleRepeatedlyWhileEnabled>("ToggleRepeatedlyWhileEnabled");
    registerComponentType<ToggleSpriteRenderer>("ToggleSpriteRenderer");
    // Puts ToggleX and ToggleY in the method table, so a flip can be asked for by name, apart from
    // the one made on enable.
    engine::registerEditorMethods<ToggleSpriteRenderer>("ToggleSpriteRenderer");
    registerComponentType<ToggleController>("ToggleController");
    registerComponentType<GlideAnimation>("GlideAnimation");
    registerComponentType<GlideFixedUpdate>("GlideFixedUpdate");
    registerComponentType<TweenFixOnLoad>("TweenFixOnLoad");
    // TweenFixOnLoad overrides no lifecycle method, so creating the component does not start its
    // work; run has to be called, and this entry offers it by name.
    engine::registerEditorMethods<TweenFixOnLoad>("TweenFixOnLoad");
    // Press effects and the mascot.
    registerComponentType<UIDownScaleWithSound>("UIDownScaleWithSound");
    registerComponentType<UIDownScaleAnimated>("UIDownScaleAnimated");
    registerComponentType<UIRotation>("UIRotation");
    registerComponentType<VOXMascotWithAnimator>("VOXMascotWithAnimator");
    // Slow motion and the developer components.
    registerComponentType<TimeScale>("TimeScale");
    registerComponentType<TestingShortcuts>("TestingShortcuts");
    registerComponentType<SetCameraTransparencySortMode>("SetCameraTransparencySortMode");
    registerComponentType<MouseDraggableOnlyInEditor>("MouseDraggableOnlyInEditor");
    // The value carries no result; it just gives the static something to hold.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::LevelEffects
