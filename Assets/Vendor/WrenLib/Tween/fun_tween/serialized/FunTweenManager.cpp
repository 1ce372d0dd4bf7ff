/*
 * Turns the component's authored settings into a TweenManager on first need and drives it from
 * engine lifecycle calls or explicit actions. Actions go through run, which also keeps
 * lastStateWasPlaying_; the disable, destroy and invalidate paths stop the manager directly. That
 * flag is what lets a Local manager pick up again when it is re-enabled.
 */
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

using Action = FunTweenManager::Action;

// The argument only selects the overload. The table is static because the returned span points
// into it after the call.
std::span<const engine::EnumEntry> enumEntries(FunTweenManager::RunMode) {
  static constexpr std::array<engine::EnumEntry, 2> kEntries{{{"Local", 0}, {"Global", 1}}};
  return kEntries;
}

std::span<const engine::EnumEntry> enumEntries(FunTweenManager::AutoplayMode) {
  static constexpr std::array<engine::EnumEntry, 4> kEntries{{
      {"Disabled", 0},
      {"Enabled", 1},
      {"ApplyZeroStateOnStart", 2},
      {"ApplyEndStateOnStart", 3},
  }};
  return kEntries;
}

// Each number must equal its enumerator's value in Action, so a new action needs an entry here, a
// case in run and a new upper bound in run's check.
std::span<const engine::EnumEntry> enumEntries(Action) {
  static constexpr std::array<engine::EnumEntry, 11> kEntries{{
      {"PlayForwards", 0},
      {"PlayBackwards", 1},
      {"ResumeForwards", 2},
      {"ResumeBackwards", 3},
      {"Resume", 4},
      {"Stop", 5},
      {"Reverse", 6},
      {"Rewind", 7},
      {"RewindWithEffectsForRelative", 8},
      {"ApplyZeroState", 9},
      {"ApplyMaxDurationState", 10},
  }};
  return kEntries;
}

std::string FunTweenManager::toString() const {
  return name() + " (FunTweenManager)";
}

// Later calls return the cached manager, so changes to the timeline, time mode, looping or
// callback lists are picked up only after invalidate.
TweenManager& FunTweenManager::manager() {
  if (!_manager) {
    auto log = Logger::Log::d();
    if (Logger::ILogExts::isDebug(log)) {
      Logger::ILogExts::debug(log, fmt::format("Creating {0} for {1}", "TweenManager", toString()),
                              Logger::LogEntry::contextOf(*this));
    }
    auto timeline = _timeline.timeline();
    auto m = TweenManager::create(timeline, _time, _looping, sceneObject().name(), true);
    for (const auto& list : {&_onStart, &_onEnd}) {
      for (const auto& h : *list) {
        auto* cb = h.get();
        // Empty callback slots are skipped.
        if (!cb) continue;
        auto act = cb->callback()->callback;
        if (list == &_onStart) {
          m->addOnStartCallback(act);
        } else {
          m->addOnEndCallback(act);
        }
      }
    }
    // Stored only once the callbacks are attached: if anything above throws, _manager stays null
    // and the next call builds afresh.
    _manager = std::move(m);
  }
  return *_manager;
}

// Play and resume actions set lastStateWasPlaying_ and Stop clears it; the others leave it as it
// was. The flag therefore records the last such request, not whether the timeline is still moving.
void FunTweenManager::run(Action action) {
  if (static_cast<std::uint8_t>(action) > static_cast<std::uint8_t>(Action::ApplyMaxDurationState)) {
    throw std::invalid_argument(
        fmt::format("Unknown action {0} for {1}", static_cast<int>(action), "FunTweenManager"));
  }
  TweenManager& m = manager();
  switch (action) {
    case Action::PlayForwards:
      m.play(true);
      lastStateWasPlaying_ = true;
      break;
    case Action::PlayBackwards:
      m.play(false);
      lastStateWasPlaying_ = true;
      break;
    case Action::ResumeForwards:
      m.resume(true);
      lastStateWasPlaying_ = true;
      break;
    case Action::ResumeBackwards:
      m.resume(false);
      lastStateWasPlaying_ = true;
      break;
    case Action::Resume:
      m.resume();
      lastStateWasPlaying_ = true;
      break;
    case Action::Stop:
      m.stop();
      lastStateWasPlaying_ = false;
      break;
    case Action::Reverse:
      m.reverse();
      break;
    case Action::Rewind:
      m.rewind(false);
      break;
    case Action::RewindWithEffectsForRelative:
      m.rewind(true);
      break;
    case Action::ApplyZeroState:
      m.timeline->applyStateAt(0.0f);
      break;
    case Action::ApplyMaxDurationState:
      // Writes the end state without playing: with a duration of 2.5, the state at 2.5.
      m.timeline->applyStateAt(m.timeline->duration());
      break;
  }
}

void FunTweenManager::applyStartAutoplay() {
  if (!engine().isPlaying()) return;
  if (_autoplay == AutoplayMode::ApplyEndStateOnStart) {
    run(Action::ApplyMaxDurationState);
  } else if (_autoplay == AutoplayMode::ApplyZeroStateOnStart) {
    run(Action::ApplyZeroState);
  }
}

// The old manager is stopped first, because other owners may keep it alive after the reset. The
// timeline cache goes before applyStartAutoplay, which may rebuild the manager from it at once.
void FunTweenManager::invalidate() {
  if (_manager) _manager->stop();
  lastStateWasPlaying_ = false;
  _timeline.invalidate();
  _manager.reset();
  applyStartAutoplay();
}

void FunTweenManager::start() {
  manager();
  applyStartAutoplay();
}

// Enabled autoplay takes precedence over resuming, and applies in either run mode.
void FunTweenManager::onEnable() {
  if (_autoplay == AutoplayMode::Enabled) {
    run(Action::PlayForwards);
  } else if (_runMode == RunMode::Local && lastStateWasPlaying_) {
    run(Action::Resume);
  }
}

void FunTweenManager::onDisable() {
  // Bypasses run(Action::Stop) so that lastStateWasPlaying_ stays true for onEnable to resume.
  if (_runMode == RunMode::Local && lastStateWasPlaying_ && _manager) _manager->stop();
}

void FunTweenManager::onDestroy() {
  if (_runMode == RunMode::Local && _manager) _manager->stop();
}

void FunTweenManager::fields(engine::FieldVisitor& v) {
  v.field("_runMode", _runMode, enumEntries(_runMode));
  v.field("_autoplay", _autoplay, enumEntries(_autoplay));
  v.field("_time", _time, enumEntries(_time));
  v.field("_looping", _looping);
  v.field("_timeline", _timeline);
  v.field("_onStart", _onStart);
  v.field("_onEnd", _onEnd);
}

ENGINE_COMPONENT(FunTweenManager);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
