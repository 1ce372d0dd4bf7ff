/*
 * Turns render callbacks and skeletal animation events into runs of code events. For the camera
 * trigger, forwarders on the renderers' objects set a flag during drawing, and update compares the
 * flags of the two frames before to find a change. The animation trigger adds one listener in
 * start and removes it in onDestroy. Both kinds of callback hold handles, so a call after the
 * component is gone does nothing.
 */
#include "Assets/Plugins/modules/code-events/Triggers/ViewAndRigTriggers.hpp"

#include "Assets/Vendor/WrenLib/Components/ui/EventForwarder.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/AnimationState.hpp"

namespace Assets::modules::code_events::Triggers {

using Events::CodeEventExts::invoke;

// --- EventInOutOfCameraView

void EventInOutOfCameraView::start() {
  // Renderers are collected once, so those added after start are not watched.
  const auto renderers = sceneObject().getComponentsInChildren<engine::Renderer>(true);
  if (renderers.empty()) {
    engine::Log::error("Can't find any renderers on " + sceneObject().name() + " for EventInOutOfCameraView!",
                       this);
    destroy();
    return;
  }
  engine::Handle<EventInOutOfCameraView> self(this);
  for (engine::Renderer* r : renderers) {
    auto& o = r->sceneObject();
    auto* fwd = o.getComponent<com::quillbeam::WrenLib::Components::ui::OnWillRenderObjectForwarder>();
    // An existing forwarder is reused, so renderers or triggers on the same object share one.
    if (fwd == nullptr)
      fwd = &o.addComponent<com::quillbeam::WrenLib::Components::ui::OnWillRenderObjectForwarder>();
    fwd->onEvent()->subscribe(tracker, [self](engine::Camera* const& cam) {
      auto* me = self.get();
      // `camera` is read on each call, so a later change takes effect. The null test on `cam`
      // keeps a null camera from matching an unset one.
      if (me != nullptr && cam != nullptr && cam == me->camera.get()) me->seenThisFrame = true;
    });
  }
}

void EventInOutOfCameraView::update() {
  // Runs whenever the handle is empty, so a destroyed camera is replaced by the current main one.
  if (!camera) camera = engine::Handle<engine::Camera>(engine::Camera::main(engine()));
  // Compare first, then shift. If drawing after update 1 sets seenThisFrame, update 2 moves it to
  // seenLastFrame and update 3 sees false then true and runs inCameraView. All flags begin false,
  // so an object never drawn does not report leaving.
  if (seenInSecondToLastFrame && !seenLastFrame)
    invoke(outOfCameraView);
  else if (!seenInSecondToLastFrame && seenLastFrame)
    invoke(inCameraView);
  seenInSecondToLastFrame = seenLastFrame;
  seenLastFrame = seenThisFrame;
  seenThisFrame = false;
}

void EventInOutOfCameraView::onDestroy() {
  tracker.Dispose();
}

void EventInOutOfCameraView::fields(engine::FieldVisitor& v) {
  v.field("camera", camera);
  v.field("outOfCameraView", outOfCameraView);
  v.field("inCameraView", inCameraView);
}

// --- RigEventInvoke

void RigEventInvoke::start() {
  auto* anim = skeletonAnimation.get();
  engine::AnimationState* state = anim ? anim->state() : nullptr;
  if (state == nullptr) {
    engine::Log::error(sceneObject().name() + ": RigEventInvoke has no skeletal animation to listen to",
                       this);
    return;
  }
  engine::Handle<RigEventInvoke> self(this);
  // Remembers which animation received the listener, so onDestroy removes it from that one even if
  // skeletonAnimation is changed later.
  listenedTo_ = skeletonAnimation;
  engine::AnimationStateListener l;
  l.event = [self](engine::TrackEntry&, const engine::Event& e) {
    auto* me = self.get();
    // Flag and name are read at each event, so changing them needs no new listener.
    if (me != nullptr && me->isRigEventEnabled && e.name == me->rigEventName) invoke(me->onEvt);
  };
  listener_ = state->addListener(std::move(l));
}

void RigEventInvoke::onDestroy() {
  // Still -1 when start found no animation, so there is nothing to remove.
  if (listener_ < 0) return;
  if (auto* anim = listenedTo_.get(); anim != nullptr && anim->state() != nullptr)
    anim->state()->removeListener(listener_);
  listener_ = -1;
}

void RigEventInvoke::fields(engine::FieldVisitor& v) {
  v.field("skeletonAnimation", skeletonAnimation);
  v.field("rigEventName", rigEventName);
  v.field("isRigEventEnabled", isRigEventEnabled);
  v.field("onEvt", onEvt);
}

void RigEventInvoke::editorMethods(engine::EditorMethodTable<RigEventInvoke>& m) {
  m.method("setRigEventEnabled", &RigEventInvoke::setRigEventEnabled);
}

}  // namespace Assets::modules::code_events::Triggers
