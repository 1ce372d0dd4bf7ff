/*
 * Flips an object's active state in an endless routine that walks through the intervals in a
 * circle. Both components share run; ToggleRepeatedlyWhileEnabled also keeps the routine, so that
 * onDisable can stop it and the next onEnable can start a new one.
 */
#include "Assets/Code/LevelEffects/ToggleRepeatedly.hpp"

#include "engine/core/FieldVisitor.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::LevelEffects {

engine::Steps ToggleRepeatedlyBase::run() {
  if (intervals.empty()) {
    engine::Log::error(
        "ToggleRepeatedly '" + sceneObject().name() + "': intervals must hold at least one value", this);
    co_return;
  }
  std::size_t index = 0;
  co_yield engine::WaitForSeconds{intervals[0]};
  while (true) {
    // The list is public and may have been emptied during the wait; the modulo below would then
    // divide by zero.
    if (intervals.empty()) co_return;
    index = (index + 1) % intervals.size();
    // Looked up on each turn, because the object may vanish between flips.
    engine::SceneObject* o = objectToToggle.get();
    if (o == nullptr) co_return;
    o->setActive(!o->activeSelf());
    co_yield engine::WaitForSeconds{intervals[index]};
  }
}

void ToggleRepeatedlyBase::fields(engine::FieldVisitor& v) {
  v.field("objectToToggle", objectToToggle);
  v.field("intervals", intervals);
}

void ToggleRepeatedly::start() {
  startRoutine(run());
}

void ToggleRepeatedlyWhileEnabled::onEnable() {
  if (!routine_) routine_ = startRoutine(run());
}

void ToggleRepeatedlyWhileEnabled::onDisable() {
  if (routine_) routine_->stop();
  routine_.reset();
}

bool ToggleRepeatedlyWhileEnabled::running() const {
  return routine_ && routine_->running();
}

}  // namespace Assets::Code::LevelEffects
