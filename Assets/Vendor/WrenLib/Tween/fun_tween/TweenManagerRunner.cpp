#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

namespace {
constexpr const char* kRunnerName = "TweenManagerRunner";

engine::Handle<TweenManagerRunner>& runnerHandle() {
  [[maybe_unused]] static const bool joined =
      ::engine::ResetRegistry::join(&TweenManagerRunner::resetForTests);
  static engine::Handle<TweenManagerRunner> handle;
  return handle;
}

[[noreturn]] void unknownTime(TweenTime time) {
  throw Collection::ArgumentOutOfRangeException(
      "time", fmt::format("Specified argument was out of the range of valid values. (Parameter 'time') "
                          "Actual value was {0}.",
                          static_cast<int>(time)));
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(TweenTime) {
  static constexpr std::array<engine::EnumEntry, 5> kEntries{{
      {"OnUpdate", 0},
      {"OnUpdateUnscaled", 1},
      {"OnLateUpdate", 2},
      {"OnLateUpdateUnscaled", 3},
      {"OnFixedUpdate", 4},
  }};
  return kEntries;
}

std::string toString(TweenTime t) {
  for (const auto& e : enumEntries(t)) {
    if (e.value == static_cast<std::int64_t>(t)) return e.name;
  }
  return std::to_string(static_cast<int>(t));
}

std::string toString(StagePhase p) {
  switch (p) {
    case StagePhase::Frame:
      return "Frame";
    case StagePhase::LateFrame:
      return "LateFrame";
    case StagePhase::PhysicsStep:
      return "PhysicsStep";
  }
  return std::to_string(static_cast<int>(p));
}

// --- Set

bool TweenManagerRunner::Tweens::Set::insert(const ManagerPtr& m) {
  if (index_.contains(m.get())) return false;
  index_.emplace(m.get(), items_.size());
  items_.push_back(m);
  return true;
}

bool TweenManagerRunner::Tweens::Set::erase(const TweenManager* m) {
  auto it = index_.find(m);
  if (it == index_.end()) return false;
  const std::size_t i = it->second;
  index_.erase(it);
  // Order-keeping removal would make each removal linear; the last item takes the freed place.
  if (i + 1 != items_.size()) {
    items_[i] = std::move(items_.back());
    index_[items_[i].get()] = i;
  }
  items_.pop_back();
  return true;
}

// --- Tweens

void TweenManagerRunner::Tweens::add(const ManagerPtr& manager) {
  if (phaseEqualsTweenTime(runner_.phase(), manager->time)) {
    manager->timeline->applyStateAt(manager->timeline->timePassed());
  }
  if (!running_) {
    current_.insert(manager);
  } else if (!toRemove_.erase(manager.get())) {
    toAdd_.insert(manager);
  }
}

void TweenManagerRunner::Tweens::remove(const ManagerPtr& manager) {
  if (!running_) {
    current_.erase(manager.get());
  } else if (!toAdd_.erase(manager.get())) {
    toRemove_.insert(manager);
  }
}

void TweenManagerRunner::Tweens::applyPending() {
  running_ = false;
  for (const auto& m : toRemove_.items()) current_.erase(m.get());
  toRemove_.clear();
  for (const auto& m : toAdd_.items()) current_.insert(m);
  toAdd_.clear();
}

void TweenManagerRunner::Tweens::runOn(float deltaTime) {
  running_ = true;
  try {
    // `current_` does not change while running (removals wait in `toRemove_`), so indexing is stable and
    // the set keeps each manager alive through its tick, callbacks included.
    for (std::size_t i = 0; i < current_.size(); ++i) {
      const ManagerPtr& manager = current_[i];
      if (manager->tick(deltaTime)) continue;
      auto log = Logger::Log::d();
      if (manager->stopIfDestroyed) {
        if (Logger::ILogExts::isWarn(log)) {
          Logger::ILogExts::warn(
              log, fmt::format("Tween stopped because target was destroyed. Context: {0}", manager->context));
        }
        toRemove_.insert(manager);
      } else {
        Logger::ILogExts::error(log,
                                fmt::format("Tween target was destroyed. Context: {0}", manager->context));
      }
    }
  } catch (...) {
    applyPending();
    throw;
  }
  applyPending();
}

// --- Runner

TweenManagerRunner::TweenManagerRunner()
    : onUpdate(*this, TweenTime::OnUpdate),
      onUpdateUnscaled(*this, TweenTime::OnUpdateUnscaled),
      onFixedUpdate(*this, TweenTime::OnFixedUpdate),
      onLateUpdate(*this, TweenTime::OnLateUpdate),
      onLateUpdateUnscaled(*this, TweenTime::OnLateUpdateUnscaled) {}

TweenManagerRunner::~TweenManagerRunner() = default;

TweenManagerRunner& TweenManagerRunner::instance() {
  auto& handle = runnerHandle();
  if (TweenManagerRunner* r = handle.get()) return *r;
  engine::Engine* e = engine::Engine::current();
  if (!e) throw std::logic_error("TweenManagerRunner needs a running engine");
  auto& go = e->createObject(kRunnerName);
  go.surviveSceneLoads();
  auto& runner = go.addComponent<TweenManagerRunner>();
  handle = engine::Handle<TweenManagerRunner>(runner);
  return runner;
}

TweenManagerRunner* TweenManagerRunner::existing() {
  return runnerHandle().get();
}

void TweenManagerRunner::resetForTests() {
  runnerHandle().reset();
}

TweenManagerRunner::Tweens& TweenManagerRunner::lookupSet(TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
      return onUpdate;
    case TweenTime::OnUpdateUnscaled:
      return onUpdateUnscaled;
    case TweenTime::OnLateUpdate:
      return onLateUpdate;
    case TweenTime::OnLateUpdateUnscaled:
      return onLateUpdateUnscaled;
    case TweenTime::OnFixedUpdate:
      return onFixedUpdate;
  }
  unknownTime(time);
}

bool TweenManagerRunner::phaseEqualsTweenTime(StagePhase phase, TweenTime time) {
  switch (time) {
    case TweenTime::OnUpdate:
    case TweenTime::OnUpdateUnscaled:
      return phase == StagePhase::Frame;
    case TweenTime::OnLateUpdate:
    case TweenTime::OnLateUpdateUnscaled:
      return phase == StagePhase::LateFrame;
    case TweenTime::OnFixedUpdate:
      return phase == StagePhase::PhysicsStep;
  }
  unknownTime(time);
}

std::size_t TweenManagerRunner::currentlyRunningTweenCount() const {
  return onUpdate.total() + onUpdateUnscaled.total() + onFixedUpdate.total() + onLateUpdate.total() +
         onLateUpdateUnscaled.total();
}

void TweenManagerRunner::update() {
  phase_ = StagePhase::Frame;
  const auto& t = engine().time();
  onUpdate.runOn(t.deltaTime());
  onUpdateUnscaled.runOn(t.unscaledDeltaTime());
}

void TweenManagerRunner::lateUpdate() {
  phase_ = StagePhase::LateFrame;
  const auto& t = engine().time();
  onLateUpdate.runOn(t.deltaTime());
  onLateUpdateUnscaled.runOn(t.unscaledDeltaTime());
}

void TweenManagerRunner::fixedUpdate() {
  phase_ = StagePhase::PhysicsStep;
  onFixedUpdate.runOn(engine().time().fixedDeltaTime());
}

ENGINE_COMPONENT(TweenManagerRunner);

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
