/*
 * Fills the registries that let level data name code events and triggers, and lets editor events
 * call methods on a few types. The physics types go first, on every call; the rest sits in the
 * initializer of a local static, so it runs once however often the function is called. Call it
 * before a level is read.
 */
#include "Assets/Plugins/modules/code-events/CodeEventsTypes.hpp"

#include "Assets/Plugins/modules/code-events/Events/BodyEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/FlowControl.hpp"
#include "Assets/Plugins/modules/code-events/Events/ObjectEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/RigEvents.hpp"
#include "Assets/Plugins/modules/code-events/Events/TransformSetters.hpp"
#include "Assets/Plugins/modules/code-events/Events/TweenEvents.hpp"
#include "Assets/Plugins/modules/code-events/MoveTowards/MoveTowardsBase.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/StageEventOnTagBase.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/TimedTriggers.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/ViewAndRigTriggers.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Assets::modules::code_events {

namespace {
// Scene objects take editor events too ("setActive").
struct SceneObjectMethods {
  // SceneObject is an engine class, so its method table is filled from this local helper and not
  // from a member of the class.
  static void editorMethods(engine::EditorMethodTable<engine::SceneObject>& m) {
    // The string is the name editor events use, so it has to stay the same even if the C++ method
    // is renamed.
    m.method("setActive", &engine::SceneObject::setActive);
  }
};
}  // namespace

// Both Events and Triggers are opened below, so the list can use bare class names; a class name
// present in both namespaces would be ambiguous here and fail to compile.
void registerCodeEventsTypes() {
  using namespace Events;
  using namespace Triggers;
  using engine::registerComponentType;
  using engine::registerEditorMethods;
  // Body events name bodies and colliders in their data: their types must be known before a level is read.
  engine::registerPhysics2DTypes();
  // The language runs this initializer once and makes other threads wait for it. If it throws, the
  // next call starts it again from the top, with the earlier entries already registered. Nothing
  // called inside may call registerCodeEventsTypes() again: re-entering a static's own initializer
  // is undefined behaviour.
  static const bool once = [] {
    // Each entry ties a C++ class to the name data uses for it. The two are written separately, so
    // renaming a class must leave its string alone or existing data no longer finds it. A new
    // event needs its header included above and a line in this list.
    registerComponentType<StageEventOnTagCollisionEnter>("StageEventOnTagCollisionEnter");
    registerComponentType<StageEventOnTagCollisionExit>("StageEventOnTagCollisionExit");
    registerComponentType<StageEventOnTagTriggerEnter>("StageEventOnTagTriggerEnter");
    registerComponentType<StageEventOnTagTriggerExit>("StageEventOnTagTriggerExit");
    registerComponentType<StageEventOnTriggerEnterLayer>("StageEventOnTriggerEnterLayer");
    // Close in name to StageEventOnTagTriggerEnter above, but a separate class with its own entry;
    // the same goes for the other near-twins in this list.
    registerComponentType<StageEventOnTriggerTag>("StageEventOnTriggerTag");
    registerComponentType<StageEventOnCollisionLayer>("StageEventOnCollisionLayer");
    registerComponentType<StageEventOnCollisionLayerWithCounter>("StageEventOnCollisionLayerWithCounter");
    registerComponentType<StageEventOnStart>("StageEventOnStart");
    registerComponentType<StageEventDelayed>("StageEventDelayed");
    registerComponentType<StageEventRepeatedly>("StageEventRepeatedly");
    registerComponentType<StageEventRunnable>("StageEventRunnable");
    registerComponentType<StageEventWhileColliding>("StageEventWhileColliding");
    registerComponentType<NumericEvent>("NumericEvent");
    registerComponentType<ReferenceEvent>("ReferenceEvent");
    registerComponentType<DoReferenceEvent>("DoReferenceEvent");
    // The legacy pair keeps names of its own next to ReferenceEvent and DoReferenceEvent, so data
    // using either set resolves.
    registerComponentType<ReferenceEventLegacy>("ReferenceEventLegacy");
    registerComponentType<DoReferenceEventLegacy>("DoReferenceEventLegacy");
    registerComponentType<OnDestroyEvent>("OnDestroyEvent");
    registerComponentType<DisableEnableSceneObjectOnTrigger>("DisableEnableSceneObjectOnTrigger");
    registerComponentType<EventBlock>("EventBlock");
    registerComponentType<CodeEventDelayed>("CodeEventDelayed");
    registerComponentType<CodeEventRandomDelayed>("CodeEventRandomDelayed");
    registerComponentType<AfterFramesCodeEvent>("AfterFramesCodeEvent");
    registerComponentType<CodeEventSkipXEvents>("CodeEventSkipXEvents");
    registerComponentType<SelectRandom>("SelectRandom");
    registerComponentType<CodeEventIfObjectAlive>("CodeEventIfObjectAlive");
    registerComponentType<CodeEventIfObjectsAlive>("CodeEventIfObjectsAlive");
    registerComponentType<CodeEventRunRunnable>("CodeEventRunRunnable");
    registerComponentType<CodeEventToStageEvent>("CodeEventToStageEvent");
    registerComponentType<StageEventWithCooldown>("StageEventWithCooldown");
    registerComponentType<LogMessage>("LogMessage");
    registerComponentType<MoveCameraOffsetOverTime>("MoveCameraOffsetOverTime");
    registerComponentType<SetCameraZoomEvent>("SetCameraZoomEvent");
    registerComponentType<ResetCameraZoomEvent>("ResetCameraZoomEvent");
    registerComponentType<SetCameraMoveSpeedEvent>("SetCameraMoveSpeedEvent");
    registerComponentType<ResetCameraMoveSpeedEvent>("ResetCameraMoveSpeedEvent");
    // All instances of this event share one remembered far clip distance, so they act as a group
    // and not one by one.
    registerComponentType<CodeEventCameraFarClipPlane>("CodeEventCameraFarClipPlane");
    registerComponentType<EnableDisableSceneObject>("EnableDisableSceneObject");
    registerComponentType<EnableDisableBehaviour>("EnableDisableBehaviour");
    // Distinct from EnableDisableCollider further down: the suffix is part of the name, and
    // dropping it picks another class.
    registerComponentType<EnableDisableCollider2D>("EnableDisableCollider2D");
    registerComponentType<CodeEventDestroySceneObject>("CodeEventDestroySceneObject");
    registerComponentType<ChangeSceneObjectLayer>("ChangeSceneObjectLayer");
    registerComponentType<ChangeSceneObjectTag>("ChangeSceneObjectTag");
    registerComponentType<ChangeRendererSortingOrder>("ChangeRendererSortingOrder");
    registerComponentType<CodeEventSetLocalPosition>("CodeEventSetLocalPosition");
    registerComponentType<SetTransformParent>("SetTransformParent");
    // The abstract CodeEventBodyTypeBase has no entry, as it can't be created; the same holds for
    // RandomForceBase behind RandomForce.
    registerComponentType<CodeEventBodyType>("CodeEventBodyType");
    registerComponentType<SetBodyVelocity>("SetBodyVelocity");
    registerComponentType<MomentumForceToRigidbody2D>("MomentumForceToRigidbody2D");
    registerComponentType<RandomForce>("RandomForce");
    registerComponentType<SetRigidbody2DConstraints>("SetRigidbody2DConstraints");
    registerComponentType<SetVelocityToCollidingRigidbody2D>("SetVelocityToCollidingRigidbody2D");
    registerComponentType<ChangeAnimatorTriggerParameter>("ChangeAnimatorTriggerParameter");
    registerComponentType<ChangeAnimatorBoolParameter>("ChangeAnimatorBoolParameter");
    registerComponentType<ChangeAnimatorIntParameter>("ChangeAnimatorIntParameter");
    registerComponentType<ChangeAnimatorFloatParameter>("ChangeAnimatorFloatParameter");

    registerComponentType<EventInOutOfCameraView>("EventInOutOfCameraView");
    registerComponentType<RigEventInvoke>("RigEventInvoke");
    registerComponentType<SetEnabledRigEvent>("SetEnabledRigEvent");
    registerComponentType<CodeEventControlFunTween>("CodeEventControlFunTween");
    // The underscore belongs to the class name and so to the data name, as with Rig_Color and
    // Rig_TimeScale below.
    registerComponentType<Callback_CodeEvent>("Callback_CodeEvent");
    registerComponentType<CameraRotationOffsetOverTime>("CameraRotationOffsetOverTime");
    registerComponentType<EnableDisableCollider>("EnableDisableCollider");
    registerComponentType<ChangeRendererSortingLayer>("ChangeRendererSortingLayer");
    registerComponentType<CodeEventSetNullParent>("CodeEventSetNullParent");
    registerComponentType<CodeEventSetParentSceneObject>("CodeEventSetParentSceneObject");
    registerComponentType<CodeEventParticlesGravityModifier>("CodeEventParticlesGravityModifier");
    registerComponentType<ParticleSystemStartStop>("ParticleSystemStartStop");
    registerComponentType<VibrateDeviceEvent>("VibrateDeviceEvent");
    registerComponentType<TransformSetLocalPosition>("TransformSetLocalPosition");
    registerComponentType<TransformSetWorldPosition>("TransformSetWorldPosition");
    registerComponentType<TransformSetLocalRotation>("TransformSetLocalRotation");
    registerComponentType<TransformSetWorldRotation>("TransformSetWorldRotation");
    registerComponentType<TransformSetScale>("TransformSetScale");
    // Not interchangeable with CodeEventBodyType in data: this one reads a list under "bodies",
    // the other a single handle under "body".
    registerComponentType<CodeEventBodyTypeMultiple>("CodeEventBodyTypeMultiple");
    // Uses the same "forceToApply" key as RandomForce but holds a list there, so changing just the
    // type name in data leaves a value of the wrong shape.
    registerComponentType<RandomForceMultiple>("RandomForceMultiple");
    registerComponentType<InheritVelocityFromOtherRigidbody2D>("InheritVelocityFromOtherRigidbody2D");
    registerComponentType<ForceToCollidingRigidbody2D>("ForceToCollidingRigidbody2D");
    registerComponentType<RandomTorque>("RandomTorque");
    // Spelled with a capital B in Body, unlike SetRigidbody2DConstraints; the string follows the
    // class name letter for letter.
    registerComponentType<RotateRigidBody2D>("RotateRigidBody2D");
    registerComponentType<CodeEventRigAnimationName>("CodeEventRigAnimationName");
    registerComponentType<CodeEventRigAnimationRandomSkin>("CodeEventRigAnimationRandomSkin");
    registerComponentType<RigCustomRandomSkin>("RigCustomRandomSkin");
    registerComponentType<RigTimeScaleBasedOnTransformSpeed>("RigTimeScaleBasedOnTransformSpeed");
    registerComponentType<Rig_Color>("Rig_Color");
    registerComponentType<Rig_TimeScale>("Rig_TimeScale");

    // The move-towards types are registered by their own module, so additions there don't belong
    // in this list.
    MoveTowards::registerMoveTowardsTypes();
    engine::EditorMethodTable<engine::SceneObject> so("SceneObject");
    SceneObjectMethods::editorMethods(so);
    // Being creatable from data and being callable from editor events are separate registrations.
    // These five types are in both, while a type such as DoReferenceEvent appears in the first
    // list alone.
    registerEditorMethods<StageEventRepeatedly>("StageEventRepeatedly");
    registerEditorMethods<StageEventRunnable>("StageEventRunnable");
    registerEditorMethods<NumericEvent>("NumericEvent");
    registerEditorMethods<ReferenceEvent>("ReferenceEvent");
    registerEditorMethods<RigEventInvoke>("RigEventInvoke");
    // The value carries no meaning; it just gives the static something to hold.
    return true;
  }();
  (void)once;
}

}  // namespace Assets::modules::code_events
