#pragma once
// Camera code events. Most only announce themselves on a process-wide stream of their class, which the
// level run follows to change its camera; the far-clip event changes the main camera itself.

#include <functional>
#include <memory>
#include <optional>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SimpleSerializedEase.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Vector3.hpp"

namespace Assets::modules::code_events::Events {

// One stream per announcing class, made on first use, kept for the process.
template <class E>
class AnnouncingCodeEvent : public CodeEvent {
 public:
  static std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<E*>>& onEvent_() {
    static auto s = com::quillbeam::WrenLib::Reactive::Subject<E*>::a();
    return s;
  }
  void onEvent() override { onEvent_()->push(static_cast<E*>(this)); }
};

class MoveCameraOffsetOverTime final : public AnnouncingCodeEvent<MoveCameraOffsetOverTime> {
 public:
  engine::Vector3 _offset;
  float _duration = 1;
  engine::Vector3 offset() const { return _offset; }
  float duration() const { return _duration; }
  void fields(engine::FieldVisitor& v) override {
    v.field("_offset", _offset);
    v.field("_duration", _duration);
  }
};

class SetCameraZoomEvent final : public AnnouncingCodeEvent<SetCameraZoomEvent> {
 public:
  float _zoom = 0;
  float zoom() const { return _zoom; }
  void fields(engine::FieldVisitor& v) override { v.field("_zoom", _zoom); }
};

class ResetCameraZoomEvent final : public AnnouncingCodeEvent<ResetCameraZoomEvent> {};

class SetCameraMoveSpeedEvent final : public AnnouncingCodeEvent<SetCameraMoveSpeedEvent> {
 public:
  float _speed = 0;
  float speed() const { return _speed; }
  void fields(engine::FieldVisitor& v) override { v.field("_speed", _speed); }
};

class ResetCameraMoveSpeedEvent final : public AnnouncingCodeEvent<ResetCameraMoveSpeedEvent> {};

// Asks the level run to turn the main camera's local rotation to `rotation` (Euler degrees) over
// `duration` seconds with the ease; the run stops its previous turn. Without a run nothing happens.
class CameraRotationOffsetOverTime final : public CodeEvent {
 public:
  // Set once by the game: hands the request to the run of the moment, if any.
  static std::function<void(const CameraRotationOffsetOverTime&)>& toLevelRun() {
    static std::function<void(const CameraRotationOffsetOverTime&)> f;
    return f;
  }
  void onEvent() override {
    if (const auto& f = toLevelRun()) f(*this);
  }
  engine::Vector3 rotation;
  float duration = 1;
  com::quillbeam::WrenLib::Tween::fun_tween::SimpleSerializedEase easeType =
      com::quillbeam::WrenLib::Tween::fun_tween::SimpleSerializedEase::Linear;
  void fields(engine::FieldVisitor& v) override {
    v.field("rotation", rotation);
    v.field("duration", duration);
    v.field("easeType", easeType, com::quillbeam::WrenLib::Tween::fun_tween::enumEntries(easeType));
  }
};

// The offset the run keeps while it approaches it.
struct CameraOffsetData {
  engine::Vector3 offset;
  float duration = 0;
  friend bool operator==(const CameraOffsetData&, const CameraOffsetData&) = default;
};

class CodeEventCameraFarClipPlane final : public CodeEvent {
 public:
  com::quillbeam::WrenLib::stage_serialization::StageOptionFloat cameraFarClip;
  // The main camera's far clip before the first change, until an event without a value restores it.
  static std::optional<float>& originalCameraFarClip();
  void onEvent() override;
  void fields(engine::FieldVisitor& v) override { v.field("cameraFarClip", cameraFarClip); }
};

}  // namespace Assets::modules::code_events::Events
