#pragma once
// Code events on sounds and on the player's car and run: play a sound, start or stop a continuous sound,
// force automatic driving, switch the engine sound and the shake sound, and play the riders' animations.
// Without a run the run and car events do nothing.

#include <cstdint>
#include <vector>

#include "Assets/Code/Cars/CarRigBinding.hpp"
#include "Assets/Code/LevelRun/RunStates.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundPlayer.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::code_events_vox {

using CodeEvent = code_events::Events::CodeEvent;

// In every scene with `keepPlayingBetweenScenes`, else in the scene of this event's object (the sound
// stops with that scene).
class CodeEventPlaySound final : public CodeEvent {
 public:
  engine::Handle<module_sounds::SoundInfo> sound;
  float volume = 1;
  bool keepPlayingBetweenScenes = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventSetAutoMovement final : public CodeEvent {
 public:
  Assets::Code::LevelRun::AutoMovement autoMovement = Assets::Code::LevelRun::AutoMovement::PartialSpeed;
  bool turnOffGoButton = false;
  bool turnOffTiltButtons = false;
  bool turnOffActions = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventStartContinuousSound final : public CodeEvent {
 public:
  engine::Handle<module_sounds::ContinuousSoundPlayer> player;
  com::quillbeam::WrenLib::stage_serialization::StageOptionFloat volume;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

class CodeEventStopContinuousSound final : public CodeEvent {
 public:
  engine::Handle<module_sounds::ContinuousSoundPlayer> player;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("player", player); }
};

class CodeEventSetCarAudioActive final : public CodeEvent {
 public:
  bool active = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("active", active); }
};

class CodeEventSetCarShakeSoundActive final : public CodeEvent {
 public:
  bool active = false;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("active", active); }
};

// One animation request per rider object type. A request no binding of the car can play is logged.
class CodeEventCarRigAnimation final : public CodeEvent {
 public:
  struct AnimationChange {
    Assets::Code::Cars::CarAnimationType _animType = Assets::Code::Cars::CarAnimationType::Idle;
    float _timeScale = 1;
    std::uint32_t _times = 1;
    void fields(engine::FieldVisitor& v);
  };
  // The editor's dictionary, in its order; a key appears once.
  struct CarAnimChangeEntry {
    Assets::Code::Cars::CarRigObjectType key = Assets::Code::Cars::CarRigObjectType::Character1;
    AnimationChange value;
    void fields(engine::FieldVisitor& v);
  };
  using CarAnimChangeDict = std::vector<CarAnimChangeEntry>;
  CarAnimChangeDict _animationChanges;
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
};

// Registers the events above.
void registerCarStateEventsTypes();

}  // namespace Assets::modules::code_events_vox
