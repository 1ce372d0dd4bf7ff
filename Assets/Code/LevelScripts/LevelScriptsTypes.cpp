/*
 * Makes the level script types known to the engine under text names, so that they can be found by
 * name. Component types, editor methods and data assets each go through their own registration
 * call, and a type whose methods events may call needs both of the first two. All of it happens in
 * one function that does its work on the first call and nothing on later ones. A new script type
 * must be added here to be found by its name.
 */
#include "Assets/Code/LevelScripts/LevelScriptsTypes.hpp"

#include "Assets/Code/LevelScripts/AudioBinding.hpp"
#include "Assets/Code/LevelScripts/CameraShake.hpp"
#include "Assets/Code/LevelScripts/CarFunctions.hpp"
#include "Assets/Code/LevelScripts/CarSpritesFade.hpp"
#include "Assets/Code/LevelScripts/ContactStreams.hpp"
#include "Assets/Code/LevelScripts/MovingProps.hpp"
#include "Assets/Code/LevelScripts/RandomProps.hpp"
#include "Assets/Code/LevelScripts/RivalCars.hpp"
#include "Assets/Code/LevelScripts/SoundModule.hpp"
#include "Assets/Code/LevelScripts/SoundReferences.hpp"
#include "Assets/Code/LevelScripts/TriggerBehaviours.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::LevelScripts {

void registerLevelScriptsTypes() {
  using engine::registerComponentType;
  using engine::registerEditorMethods;
  // The initialiser of a local static runs once, even when several threads arrive together, so
  // callers needn't keep track of whether the types are registered. Nothing called inside the
  // lambda may call this function again, since re-entering the initialisation is undefined
  // behaviour.
  static const bool once = [] {
    // The rival cars bring their own registration function, so their types are added there and not
    // in this list.
    registerRivalCarsTypes();
    // The text is the type's identity for lookups and is independent of the C++ name: after
    // renaming a class, keep the text so that existing data still matches.
    registerComponentType<CarFunctions>("CarFunctions");
    registerComponentType<CameraShake>("CameraShake");
    registerComponentType<CarSpritesFade>("CarSpritesFade");
    // Registers the methods the class lists in its editorMethods. CarSpritesFade has no such list
    // and is started from code, so it appears only among the component types.
    registerEditorMethods<CarFunctions>("CarFunctions");
    registerEditorMethods<CameraShake>("CameraShake");

    // Scripts that react to triggers, collisions and animation, followed by the contact streams.
    registerComponentType<StageEventOnTagEnterExit>("StageEventOnTagEnterExit");
    registerComponentType<StageEventOnCollisionTag>("StageEventOnCollisionTag");
    registerComponentType<StageEventOnCollisionExit>("StageEventOnCollisionExit");
    registerComponentType<StageEventMultipleTriggerEnterExitTag>("StageEventMultipleTriggerEnterExitTag");
    registerComponentType<OnCollisionTagSpawn>("OnCollisionTagSpawn");
    registerComponentType<DirectionalTriggerOnSingleAxis>("DirectionalTriggerOnSingleAxis");
    registerComponentType<AnalyticsOnTrigger>("AnalyticsOnTrigger");
    registerComponentType<AnimatorEvents>("AnimatorEvents");
    registerComponentType<StageEventColor>("StageEventColor");
    // The streams serve other code and offer no methods to events, so registering the component
    // type is enough.
    registerComponentType<Collision2DObs>("Collision2DObs");
    registerComponentType<TriggerEnter2D>("TriggerEnter2D");
    registerComponentType<TriggerExit2D>("TriggerExit2D");
    registerComponentType<TriggerStay2D>("TriggerStay2D");
    registerComponentType<Trigger2DStay>("Trigger2DStay");
    // Of this group, only these two also expose methods that events can call.
    registerEditorMethods<AnimatorEvents>("AnimatorEvents");
    registerEditorMethods<StageEventColor>("StageEventColor");

    // Scripts that move, turn or push objects.
    registerComponentType<FollowTarget>("FollowTarget");
    registerComponentType<Body2DMove>("Body2DMove");
    registerComponentType<BodyMoveAnimation>("BodyMoveAnimation");
    registerComponentType<MoveAnimation>("MoveAnimation");
    registerComponentType<ContinuousForce>("ContinuousForce");
    registerComponentType<ContinuousForceWithLimit>("ContinuousForceWithLimit");
    registerComponentType<ForceOnEnable>("ForceOnEnable");
    registerComponentType<JointMotorTarget>("JointMotorTarget");
    registerComponentType<FollowCamera>("FollowCamera");
    registerComponentType<FollowTargetBody>("FollowTargetBody");
    registerComponentType<SinusoidMove>("SinusoidMove");
    registerComponentType<SinusoidRotateZ>("SinusoidRotateZ");
    registerComponentType<RotateLeaf>("RotateLeaf");
    registerComponentType<AccelaratingRotateAnimation>("AccelaratingRotateAnimation");
    registerComponentType<MotorcycleCollision2DForce>("MotorcycleCollision2DForce");
    registerComponentType<Rigidbody2DStageEventHelper>("Rigidbody2DStageEventHelper");
    // The code events already place their own SetTransformParent under the plain name.
    registerComponentType<SetTransformParent>("LevelScripts.SetTransformParent");
    // Methods for events, for the members of this group that have them; the others work without
    // being called by an event.
    registerEditorMethods<SinusoidMove>("SinusoidMove");
    registerEditorMethods<AccelaratingRotateAnimation>("AccelaratingRotateAnimation");
    registerEditorMethods<Rigidbody2DStageEventHelper>("Rigidbody2DStageEventHelper");
    registerEditorMethods<SetTransformParent>("SetTransformParent");

    // Scripts that vary an object's look, place or contents, mostly at random.
    registerComponentType<RandomMaterial>("RandomMaterial");
    registerComponentType<RandomMaterialMultiple>("RandomMaterialMultiple");
    registerComponentType<RandomSprite>("RandomSprite");
    registerComponentType<RandomPrefab>("RandomPrefab");
    registerComponentType<RandomObjectSpawner>("RandomObjectSpawner");
    registerComponentType<RandomPosition>("RandomPosition");
    registerComponentType<RandomSpriteColor>("RandomSpriteColor");
    registerComponentType<RotateRandomlyOnStart>("RotateRandomlyOnStart");
    registerComponentType<RandomSize>("RandomSize");
    registerComponentType<RandomTransparency>("RandomTransparency");
    registerComponentType<RandomSelectObject>("RandomSelectObject");
    registerComponentType<RandomToggleObject>("RandomToggleObject");
    registerComponentType<InstantiateOnAwake>("InstantiateOnAwake");
    registerComponentType<PoliceLights>("PoliceLights");
    // These two can also be told by an event to act, so their methods are registered as well.
    registerEditorMethods<RandomSelectObject>("RandomSelectObject");
    registerEditorMethods<RandomToggleObject>("RandomToggleObject");

    // AudioPlayer copies its bindings from a template object, and this entry lets such a template
    // carry the component by name.
    registerComponentType<AudioBinding>("AudioBinding");
    registerComponentType<SoundOnCarCollision>("SoundOnCarCollision");
    registerComponentType<SpriteSoundReference>("SpriteSoundReference");
    registerComponentType<SpriteRendererSoundReference>("SpriteRendererSoundReference");
    // A data asset and not a component: it isn't attached to a scene object, hence the different
    // registration call.
    engine::registerDataAssetType<SoundModule>("SoundModule");
    // The value has no meaning of its own; it only gives the static something to be initialised
    // with.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::LevelScripts
