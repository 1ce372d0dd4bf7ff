// EventForwarder<A>: a component that turns one engine hook into a stream of A. Its subclasses below each
// override a single hook and push on `onEvent`; they are kept together because each is a few lines.
//
// UpdateForwarder          every frame while enabled
// OnDisableForwarder       when the component is disabled (also when its object is deactivated)
// OnRenderObjectForwarder  after a camera has drawn (the camera's object hears it), with that camera
// OnWillRenderObjectForwarder  before a camera draws the renderer on this object, once per camera
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

template <class A>
class EventForwarder : public engine::Component {
 public:
  EventForwarder() : subject_(Reactive::Subject<A>::a()) {}
  std::shared_ptr<Reactive::IRxObservable<A>> onEvent() const { return subject_; }

 protected:
  void push(const A& a) { subject_->push(a); }

 private:
  std::shared_ptr<Reactive::Subject<A>> subject_;
};

class UpdateForwarder : public EventForwarder<Functional::Unit> {
 public:
  void update() override { push(Functional::Unit{}); }
};

class OnDisableForwarder : public EventForwarder<Functional::Unit> {
 public:
  void onDisable() override { push(Functional::Unit{}); }
};

// The camera pushed is a live engine object for the duration of the push only.
class OnRenderObjectForwarder : public EventForwarder<engine::Camera*> {
 public:
  void onPostRender() override;
};

class OnWillRenderObjectForwarder : public EventForwarder<engine::Camera*>,
                                    public engine::WillRenderObjectListener {
 public:
  void onWillRenderObject(engine::Camera& camera) override;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
