#pragma once
// Triggers on what the camera sees and on the events of a skeletal animation.

#include <string>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace Assets::modules::code_events::Triggers {

// Runs `inCameraView` when the object's renderers start being drawn by `camera` (the main camera when
// unset) and `outOfCameraView` when they stop. The comparison lags a frame behind drawing: a change is
// reported in the second frame after it happened.
class EventInOutOfCameraView final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Camera> camera;
  Events::CodeEvents outOfCameraView;
  Events::CodeEvents inCameraView;
  bool seenInSecondToLastFrame = false;
  bool seenLastFrame = false;
  bool seenThisFrame = false;
  void start() override;
  void update() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
};

// Runs `onEvt` for each event of the skeletal animation named `rigEventName`, while enabled by flag.
class RigEventInvoke final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  std::string rigEventName;
  bool isRigEventEnabled = true;
  Events::CodeEvents onEvt;
  void setRigEventEnabled(bool enabled) { isRigEventEnabled = enabled; }
  void start() override;
  void onDestroy() override;
  void fields(engine::FieldVisitor& v) override;
  static void editorMethods(engine::EditorMethodTable<RigEventInvoke>& m);

 private:
  engine::Handle<engine::SkeletonAnimation> listenedTo_;
  int listener_ = -1;
};

class SetEnabledRigEvent final : public Events::CodeEvent {
 public:
  engine::Handle<RigEventInvoke> rigEventInvoke;
  bool isEnabled = true;
  void onEvent() override {
    if (rigEventInvoke) rigEventInvoke->setRigEventEnabled(isEnabled);
  }
  void fields(engine::FieldVisitor& v) override {
    v.field("rigEventInvoke", rigEventInvoke);
    v.field("isEnabled", isEnabled);
  }
};

}  // namespace Assets::modules::code_events::Triggers
