#pragma once
// The level themes' approach mover: glides its object towards `moveTo` until it is within `bounds` on
// every axis, then runs `afterReached` and `codeEvent` (once, with `onlyOnce`). It moves either linearly in
// `time` seconds from where it was enabled (`useTime`), or at a speed that changes every frame: up by
// `speed` / `acceleration`, or down by `deceleration` (`useDeceleration`), never below `minimumSpeed`.

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::modules::code_events::MoveTowards {

class MoveTowardsAnimation final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Transform> moveTo;
  float bounds = 2;
  bool onlyOnce = true;
  bool useTime = false;
  Events::CodeEvents codeEvent;
  engine::EditorEvent afterReached;
  bool useDeceleration = false;
  float speed = 0;
  float acceleration = 0;
  float minimumSpeed = 0;
  float startingSpeed = 0;
  float deceleration = 0;
  float time = 0;

  float curTime = 0;
  float spd = 0;
  bool happened = false;
  bool invoked = false;
  engine::Vector3 start;

  // Which settings the editor shows.
  bool Deceleration() const { return useDeceleration; }
  bool DontUseTime() const { return !useTime; }
  bool DontUseTimeAndDecelarate() const { return !useTime && useDeceleration; }
  bool UseTime() const { return useTime; }

  void onEnable() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::code_events::MoveTowards
