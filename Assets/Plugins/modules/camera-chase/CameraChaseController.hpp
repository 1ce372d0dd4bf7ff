#pragma once
// The chase camera: level scripts take the camera away from the car (CameraChaseEvent) and give it back
// (CameraResetChaseEvent) on two process-wide streams; the level run follows both and drives one
// CameraChaseController, which places the camera while away and while it glides back.

#include <cstdint>
#include <memory>
#include <variant>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::modules::camera_chase {

class CameraChaseController {
 public:
  enum class ChaseState : std::uint8_t { None = 0, Chasing = 1, Returning = 2 };
  // Follow an object (left) or go to a point (right).
  using Target = std::variant<engine::Handle<engine::Transform>, engine::Vector3>;

  void chase(Target target, float chaseDuration, float zoom);
  void resetChase(float duration, engine::Vector3 resetStartPos);
  engine::Vector3 getCameraPos(engine::Vector3 currentCameraPos, engine::Vector3 playerCamPos,
                               float deltaTime);
  ChaseState state() const { return state_; }

 private:
  ChaseState state_ = ChaseState::None;
  Target target_ = engine::Vector3{};
  // The chased object's last known position: the goal after the object is destroyed.
  engine::Vector3 lastTargetPos_{};
  float chaseDuration_ = 0;
  float zoom_ = 0;
  float resetDuration_ = 0;
  float resetProgressTime_ = 0;
  engine::Vector3 resetStartPos_{};
  engine::Vector3 cameraChaseVelocity_{};
};

class CameraChaseEvent final : public code_events::Events::CodeEvent {
 public:
  engine::Handle<engine::Transform> _transformToChase;
  float _duration = 0;
  float _zoom = -40;

  void onEvent() override;
  void fields(engine::FieldVisitor& v) override;
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CameraChaseEvent*>>& eventSubject();
  static com::quillbeam::WrenLib::Reactive::IRxObservable<CameraChaseEvent*>& onEvent_() {
    return *eventSubject();
  }
};

class CameraResetChaseEvent final : public code_events::Events::CodeEvent {
 public:
  float _duration = 0;

  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("_duration", _duration); }
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<CameraResetChaseEvent*>>& eventSubject();
  static com::quillbeam::WrenLib::Reactive::IRxObservable<CameraResetChaseEvent*>& onEvent_() {
    return *eventSubject();
  }
};

void registerCameraChaseTypes();

}  // namespace Assets::modules::camera_chase
