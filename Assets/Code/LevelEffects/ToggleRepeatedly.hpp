#pragma once
// Objects that blink on and off on a schedule of game-time intervals: with [a, b] the object flips at a,
// a + b, 2a + b, ... ToggleRepeatedly starts once and runs while its object is active;
// ToggleRepeatedlyWhileEnabled starts the schedule afresh on every enable.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::LevelEffects {

class ToggleRepeatedlyBase : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> objectToToggle;
  std::vector<float> intervals{1, 1};  // seconds of game time; at least one

  // The blinking routine; ends when the object to toggle is gone. An empty schedule is refused (logged).
  engine::Steps run();
  void fields(engine::FieldVisitor& v) override;
};

class ToggleRepeatedly : public ToggleRepeatedlyBase {
 public:
  void start() override;
};

class ToggleRepeatedlyWhileEnabled : public ToggleRepeatedlyBase {
 public:
  void onEnable() override;
  void onDisable() override;
  bool running() const;

 private:
  std::shared_ptr<engine::Routine> routine_;
};

}  // namespace Assets::Code::LevelEffects
