/*
 * Carries out code events that act on sounds and on the current run. Those that need the run or
 * its player car look it up when they fire and return quietly if it is missing, so no event holds
 * a pointer to a run that may have ended. The fields methods tie the members to their names in the
 * level data, and the animation event also removes repeated keys there. Registration makes the
 * types known and connects the camera rotation event, which lives in another module, to the run's
 * camera.
 */
#include "Assets/Code/code_events_vox/CarStateEvents.hpp"

#include <array>
#include <set>
#include <string>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarAudioPlayer.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Plugins/modules/code-events/Events/CameraEvents.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SimpleSerializedEase.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

namespace Assets::modules::code_events_vox {

namespace {
using Assets::Code::Screens::PlayScreen;
using LevelRunPtr = Assets::Code::LevelRun::ILevelRun*;

// The current run, or null.
LevelRunPtr currentRun() {
  auto run = PlayScreen::instance();
  return run.isSome() ? run.get() : nullptr;
}
// The current run's player car, or null.
const Assets::Code::Cars::BaseCar::PlayerCar* playerCar() {
  auto* run = currentRun();
  auto* car = run ? run->car() : nullptr;
  // The car may exist without its player part, so both are tested before the reference is taken.
  // The pointer leads into the car and is meant for use at once, not for keeping.
  if (car == nullptr || car->maybePlayerCar().isNone()) return nullptr;
  return &car->maybePlayerCar().get();
}

// The numbers must agree with the AutoMovement enum, because the field visitor uses this table to
// match names in the data with values.
constexpr std::array<engine::EnumEntry, 3> kAutoMovements{
    {{"PartialSpeed", 0}, {"FullSpeed", 1}, {"Disabled", 2}}};
// The data name of a value, or its number outside the table.
template <class E>
std::string enumName(E e) {
  // A linear search by number. A value without an entry, say 99, comes out as "99", so the log
  // message still shows what was in the data.
  for (const auto& entry : Assets::Code::Cars::enumEntries(e))
    if (entry.value == static_cast<std::int64_t>(e)) return entry.name;
  return std::to_string(static_cast<std::int64_t>(e));
}
}  // namespace

void CodeEventPlaySound::onEvent() {
  const auto playIn = keepPlayingBetweenScenes
                          ? module_sounds::SoundInfo::PlayIn::allScenes()
                          : module_sounds::SoundInfo::PlayIn::given(sceneObject().scene());
  module_sounds::SoundInfoExts::playIfSet(sound, playIn, volume);
}
void CodeEventPlaySound::fields(engine::FieldVisitor& v) {
  v.field("sound", sound);
  v.field("volume", volume);
  v.field("keepPlayingBetweenScenes", keepPlayingBetweenScenes);
}

void CodeEventSetAutoMovement::onEvent() {
  auto* run = currentRun();
  if (run == nullptr) return;
  // The data says what to turn off while the call takes what stays active, hence the negations.
  // With the three flags left false, the event switches go, tilt and actions on, which also makes
  // it usable for handing control back.
  run->controls().setControlsActive(!turnOffGoButton, !turnOffTiltButtons, !turnOffActions,
                                    Assets::Code::LevelRun::HealthBindingState::SameAsGoButton);
  run->controls().setAutoMovement(autoMovement);
}
void CodeEventSetAutoMovement::fields(engine::FieldVisitor& v) {
  v.field("autoMovement", autoMovement, kAutoMovements);
  v.field("turnOffGoButton", turnOffGoButton);
  v.field("turnOffTiltButtons", turnOffTiltButtons);
  v.field("turnOffActions", turnOffActions);
}

void CodeEventStartContinuousSound::onEvent() {
  if (!player) return;
  const auto vol = volume.value();
  // An unset volume is different from 0: unset leaves the choice to the player's own play(), while
  // 0 is passed on as a volume.
  if (vol.isSome())
    player->playWithVolume(vol.get());
  else
    player->play();
}
void CodeEventStartContinuousSound::fields(engine::FieldVisitor& v) {
  v.field("player", player);
  v.field("volume", volume);
}

void CodeEventStopContinuousSound::onEvent() {
  if (player) player->stop();
}

void CodeEventSetCarAudioActive::onEvent() {
  // Nothing when the car has no engine sound.
  auto* p = playerCar();
  if (p == nullptr || !p->maybeCarAudioPlayer) return;
  if (active)
    p->maybeCarAudioPlayer->playAudio();
  else
    p->maybeCarAudioPlayer->stopAudio();
}

void CodeEventSetCarShakeSoundActive::onEvent() {
  if (auto* run = currentRun()) run->camera().setImpactSoundEnabled(active);
}

void CodeEventCarRigAnimation::AnimationChange::fields(engine::FieldVisitor& v) {
  // The leading underscores are part of the data names; a changed string would no longer match
  // levels already written with it.
  v.field("_animType", _animType);
  v.field("_timeScale", _timeScale);
  v.field("_times", _times);
}

void CodeEventCarRigAnimation::CarAnimChangeEntry::fields(engine::FieldVisitor& v) {
  v.field("key", key);
  v.field("value", value);
}

void CodeEventCarRigAnimation::onEvent() {
  if (currentRun() == nullptr) return;
  for (const auto& [type, change] : _animationChanges) {
    // Every animation binding of the player car is asked; without a player car nothing is.
    const auto* p = playerCar();
    // The car is looked up again for each entry, so if it goes away between two entries the
    // remaining ones are skipped without an error.
    if (p == nullptr) return;
    bool applied = false;
    // One binding that plays the animation is enough to count as applied, yet the others are still
    // asked.
    for (const auto& b : p->animationBindings)
      if (b && b->tryApplyAnimation(change._animType, type, change._timeScale, change._times)) applied = true;
    // A failure is logged for its own entry and the loop goes on: if the first of two entries
    // cannot be played, the second is still tried.
    if (!applied) {
      engine::Log::error(
          "Animation [" + enumName(change._animType) + "] not found for rig object [" + enumName(type) + "].",
          this);
    }
  }
}

void CodeEventCarRigAnimation::fields(engine::FieldVisitor& v) {
  v.field("_animationChanges", _animationChanges);
  // When the visitor is not reading, the list was just handed over as it is, and there is nothing
  // new to check.
  if (!v.reading()) return;
  // A dictionary holds each key once: a repeated key is reported and dropped, the first one stays.
  std::set<Assets::Code::Cars::CarRigObjectType> seen;
  CarAnimChangeDict unique;
  for (auto& e : _animationChanges) {
    // insert reports false for a key already seen. Keys A, B, A therefore leave A, B in their
    // original order, with the first A's animation.
    if (!seen.insert(e.key).second) {
      engine::Log::error("CodeEventCarRigAnimation: the rig object " + enumName(e.key) +
                             " appears twice in _animationChanges; the later entry is dropped",
                         this);
      continue;
    }
    unique.push_back(e);
  }
  // Replaced after the loop, since the loop still walks the old list.
  _animationChanges = std::move(unique);
}

// Also lets the current run follow the camera rotation requests.
void registerCarStateEventsTypes() {
  static const bool once = [] {
    using engine::registerComponentType;
    registerComponentType<CodeEventPlaySound>("CodeEventPlaySound");
    registerComponentType<CodeEventSetAutoMovement>("CodeEventSetAutoMovement");
    registerComponentType<CodeEventStartContinuousSound>("CodeEventStartContinuousSound");
    registerComponentType<CodeEventStopContinuousSound>("CodeEventStopContinuousSound");
    registerComponentType<CodeEventSetCarAudioActive>("CodeEventSetCarAudioActive");
    registerComponentType<CodeEventSetCarShakeSoundActive>("CodeEventSetCarShakeSoundActive");
    registerComponentType<CodeEventCarRigAnimation>("CodeEventCarRigAnimation");
    // Installs the handler that the rotation event calls. It looks up the run at each call, so one
    // installation serves later runs too, and a request without a run is dropped.
    code_events::Events::CameraRotationOffsetOverTime::toLevelRun() =
        [](const code_events::Events::CameraRotationOffsetOverTime& e) {
          if (auto* run = currentRun())
            run->camera().turnTo(e.rotation, e.duration,
                                 com::quillbeam::WrenLib::Tween::fun_tween::toEase(e.easeType));
        };
    return true;
  }();
  (void)once;
}

}  // namespace Assets::modules::code_events_vox
