// FunTweenManager: an editor-placed component that owns one authored timeline and plays it by itself (when
// its object is enabled or starts, per `_autoplay`) or on request through `run`.
//
// Lifecycle: on start the manager is made and, while the application plays, ApplyEndStateOnStart or
// ApplyZeroStateOnStart write that state. On enable, Enabled autoplay plays forwards from the start;
// otherwise a Local manager that was playing resumes. On disable a Local manager that was playing stops
// (and resumes on the next enable); a Global one keeps running while its object is inactive. On destroy a
// Local manager stops; a Global one is left to the runner, which stops it once a target is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenTimeline.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class FunTweenManager : public engine::Component, public Invalidatable {
 public:
  enum class RunMode : std::uint8_t { Local = 0, Global = 1 };
  enum class AutoplayMode : std::uint8_t {
    Disabled = 0,
    Enabled = 1,
    ApplyZeroStateOnStart = 2,
    ApplyEndStateOnStart = 3,
  };
  enum class Action : std::uint8_t {
    PlayForwards = 0,
    PlayBackwards = 1,
    ResumeForwards = 2,
    ResumeBackwards = 3,
    Resume = 4,
    Stop = 5,
    Reverse = 6,
    Rewind = 7,
    RewindWithEffectsForRelative = 8,
    ApplyZeroState = 9,
    ApplyMaxDurationState = 10,
  };

  RunMode _runMode = RunMode::Local;
  AutoplayMode _autoplay = AutoplayMode::Enabled;
  TweenTime _time = TweenTime::OnUpdate;
  TweenManager::Loop _looping = TweenManager::Loop::single();
  SerializedTweenTimeline _timeline;
  std::vector<engine::Handle<SerializedTweenCallback>> _onStart, _onEnd;

  // Made on first use.
  TweenManager& manager();
  // Performs one action. Throws std::invalid_argument ("Unknown action {0} for FunTweenManager") for a value
  // outside Action, before touching the manager.
  void run(Action action);

  // Read-outs that never make the manager: −1, 0 and −1 while there is none.
  float timePassed() const { return _manager ? _manager->timeline->timePassed() : -1.0f; }
  std::uint32_t currentIteration() const { return _manager ? _manager->currentIteration() : 0u; }
  float timescale() const { return _manager ? _manager->timescale : -1.0f; }
  bool lastStateWasPlaying() const { return lastStateWasPlaying_; }

  void invalidate() override;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
  std::string toString() const;

 private:
  void applyStartAutoplay();

  std::shared_ptr<TweenManager> _manager;
  bool lastStateWasPlaying_ = false;
};

std::span<const engine::EnumEntry> enumEntries(FunTweenManager::RunMode);
std::span<const engine::EnumEntry> enumEntries(FunTweenManager::AutoplayMode);
std::span<const engine::EnumEntry> enumEntries(FunTweenManager::Action);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
