/*
 * Enters the level-script component classes in the engine's type registry, each under a fixed
 * string by which data can name it. The whole list runs inside the initializer of one static, so
 * registerLevelEventsTypes may be called repeatedly and registers once. The call has to come
 * before data that uses these names is loaded. Three of the classes are also registered for their
 * editor methods.
 */
#include "Assets/Code/LevelEvents/LevelEventsTypes.hpp"

#include "Assets/Code/LevelEvents/LevelRunEvents.hpp"
#include "Assets/Code/LevelEvents/OfferwallButton.hpp"
#include "Assets/Code/LevelEvents/SpawnEvents.hpp"
#include "Assets/Code/LevelEvents/TextBubble.hpp"
#include "Assets/Code/LevelEvents/ThemedProps.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::Code::LevelEvents {

void registerLevelEventsTypes() {
  // The lambda runs on the first call only, and the language makes a second thread wait until it
  // has finished. The returned value has no meaning beyond giving the static something to hold.
  static const bool once = [] {
    using engine::registerComponentType;
    namespace Ev = Assets::modules::code_events::Events;
    namespace EvSo = Assets::modules::code_events::EventsSceneObject;
    // The two generations share class names; data names them by their namespace.
    registerComponentType<Ev::SpawnEvent>("Events.SpawnEvent");
    // Without the prefix, Ev::SpawnEvent and EvSo::SpawnEvent would both claim the key
    // "SpawnEvent".
    registerComponentType<EvSo::SpawnEvent>("EventsSceneObject.SpawnEvent");
    registerComponentType<Ev::SpawnLegacy>("Events.SpawnLegacy");
    registerComponentType<EvSo::SpawnLegacy>("EventsSceneObject.SpawnLegacy");
    // From here on the keys are bare class names, so a new class whose name is already in this
    // list needs a prefix of its own, as the spawn pairs above have.
    registerComponentType<Ev::RandomSpawn>("RandomSpawn");
    registerComponentType<Ev::RandomSpawnOnlyOnce>("RandomSpawnOnlyOnce");
    registerComponentType<Ev::RandomSpawnSpecific>("RandomSpawnSpecific");
    registerComponentType<Ev::SpawnBodyWithForce>("SpawnBodyWithForce");
    registerComponentType<Ev::SpawnInheriteSprite>("SpawnInheriteSprite");

    // The string is the key and is independent of the C++ name: a class can move to another
    // namespace without touching data, but a changed string no longer matches data that holds the
    // old one.
    registerComponentType<events::CodeEventFilter>("CodeEventFilter");
    registerComponentType<events::CodeEventGetCollectible>("CodeEventGetCollectible");
    registerComponentType<events::CodeEventSetControlsActive>("CodeEventSetControlsActive");
    registerComponentType<events::CodeEventSetControlsState>("CodeEventSetControlsState");
    registerComponentType<events::CodeEventCarGravityScale>("CodeEventCarGravityScale");
    registerComponentType<MiniScripts::StageEventWithCooldownAndHp>("StageEventWithCooldownAndHp");
    registerComponentType<MiniScripts::PlayerCarEffects::CarEventOnHpGain>("CarEventOnHpGain");
    registerComponentType<MiniScripts::PlayerCarEffects::CarEventOnHpLoss>("CarEventOnHpLoss");
    registerComponentType<MiniScripts::PlayerCarEffects::DoStageEventOnHp>("DoStageEventOnHp");
    registerComponentType<modules::code_events_vox::CarEvents>("CarEvents");
    registerComponentType<TextBubbleBinding>("TextBubbleBinding");
    registerComponentType<TextBubbleOnTrigger>("TextBubbleOnTrigger");
    registerComponentType<Screens::Bindings::OfferwallButton>("OfferwallButton");
    registerComponentType<Screens::Bindings::OfferwallButtonPositions>("OfferwallButtonPositions");
    namespace Pre = Assets::Textures::Props::Prehistoric::miniScripts;
    namespace Zr = Assets::Textures::Props::Zombie_Race::miniScripts;
    namespace Hm = Zr::Health_manager;
    registerComponentType<Pre::EditFogColor>("EditFogColor");
    registerComponentType<Pre::ToggleAnimation>("ToggleAnimation");
    registerComponentType<Zr::AnimateSprites>("AnimateSprites");
    registerComponentType<Zr::ChangeParticleStartColorOverTime>("ChangeParticleStartColorOverTime");
    registerComponentType<Zr::DestroyCollidingObjects>("DestroyCollidingObjects");
    registerComponentType<Zr::OnTriggerTagSpawn>("OnTriggerTagSpawn");
    registerComponentType<Zr::RandomForceOnCollision>("RandomForceOnCollision");
    registerComponentType<Zr::RigChangeAnimationOnEnable>("RigChangeAnimationOnEnable");
    registerComponentType<Zr::RigRandomTimeScale>("RigRandomTimeScale");
    registerComponentType<Zr::MonsterHealth>("MonsterHealth");
    registerComponentType<Zr::MonsterHealthBarController>("MonsterHealthBarController");
    registerComponentType<Zr::MonsterHealthOnHp>("MonsterHealthOnHp");
    // This key stands for the class in Health_manager; MonsterHealth above is a separate type with
    // its own key.
    registerComponentType<Hm::Health>("Health");
    registerComponentType<Hm::ChangingHealth>("ChangingHealth");
    registerComponentType<Hm::ChangingHealthTrigger>("ChangingHealthTrigger");
    registerComponentType<Hm::OnHealthEvent>("OnHealthEvent");
    // These use the same strings as the component entries above, so renaming one of the three
    // types in data means changing both of its lines.
    engine::registerEditorMethods<Pre::EditFogColor>("EditFogColor");
    engine::registerEditorMethods<Pre::ToggleAnimation>("ToggleAnimation");
    engine::registerEditorMethods<Hm::Health>("Health");
    return true;
  }();
  (void)once;
}

}  // namespace Assets::Code::LevelEvents
