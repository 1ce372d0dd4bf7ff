#pragma once
// Glide an object's own transform towards a target once per frame, and run events on arrival. No physics:
// a moved object with a body is moved by its transform.

#include <memory>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/EditorEvent.hpp"

namespace Assets::modules::code_events::MoveTowards {

// Follows `_target` (read every frame) until within `offset`, then runs `onFinish` once per enabling.
class MoveTowardsBase : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Transform> _target;
  float offset = 0;
  Events::CodeEvents onFinish;

  engine::Transform* target() const { return _target.get(); }
  void onEnable() override;
  void onDisable() override;
  // One frame's movement: `elapsed` is the time moved since enabling, before this frame.
  virtual void run(float dt, float elapsed) = 0;
  void fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<com::quillbeam::WrenLib::Concurrent::Coroutine> movement_;
};

class MoveTowardsAccelerated final : public MoveTowardsBase {
 public:
  float initialSpeed = 0;
  float acceleration = 0;
  void run(float dt, float elapsed) override;
  void fields(engine::FieldVisitor& v) override;
};

// Covers the remaining distance evenly over the remaining time; with no time left, lands on the target.
class MoveTowardsTimed final : public MoveTowardsBase {
 public:
  float time = 1;
  void run(float dt, float elapsed) override;
  void fields(engine::FieldVisitor& v) override;
};

// Walks its waypoints at `speed` (growing by 1% a frame with `accelerate`); completes once unless looping.
class MovePathAnimation final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  float speed = 2.5f;
  std::vector<engine::Handle<engine::Transform>> Path;
  bool loop = true;
  bool accelerate = false;
  float acceleration = 1;
  Events::CodeEvents onCompleteCodeEvents;
  engine::EditorEvent onComplete;
  bool completed = false;
  std::int32_t i = 0;

  void onEnable() override;
  // One frame; false when the walk is over.
  bool step();
  void fields(engine::FieldVisitor& v) override;
};

void registerMoveTowardsTypes();

}  // namespace Assets::modules::code_events::MoveTowards
