#include "engine/core/Component.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/detail/EngineInternal.hpp"
#include "engine/log/Log.hpp"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
  return sceneObject_->transform();
}
Engine& Component::engine() const {
  return sceneObject_->engine();
}

const std::string& Component::name() const {
  if (sceneObject_) return sceneObject_->name();
  return Object::name();
}

void Component::setName(std::string name) {
  if (sceneObject_) {
    sceneObject_->setName(std::move(name));
  } else {
    Object::setName(std::move(name));
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::refreshRunnable() {
  runnable_ = enabled_ && started_ && !destroyed() && sceneObject_ && sceneObject_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed()) return;
  enabled_ = enabled;
  if (!sceneObject_) return;
  Engine& e = engine();
  DispatchScope scope(e);
  if (enabled) {
    if (awoken_ && !enableNotified_ && !dying_ && sceneObject_->activeInHierarchy()) {
      enableNotified_ = true;
      e.invokeHook(*this, "onEnable", [](Component& c) { c.onEnable(); });
      if (!destroyed()) e.internal().queueStart(*this);
    }
  } else if (enableNotified_) {
    enableNotified_ = false;
    e.invokeHook(*this, "onDisable", [](Component& c) { c.onDisable(); });
  }
  if (!destroyed()) refreshRunnable();
}

void Component::destroy() {
  if (destroyed() || pendingDestroy_ || !sceneObject_) return;
  if (dynamic_cast<Transform*>(this)) {
    Log::error("A transform cannot be destroyed without its object", this);
    return;
  }
  pendingDestroy_ = true;
  engine().internal().queueDestroy(*this);
}

void Component::destroyImmediate() {
  if (destroyed() || dying_ || !sceneObject_) return;
  if (dynamic_cast<Transform*>(this) && !sceneObject_->dying_) {
    Log::error("A transform cannot be destroyed without its object", this);
    return;
  }
  Engine& e = engine();
  SceneObject& owner = *sceneObject_;
  std::unique_ptr<Object> buried;
  {
    DispatchScope scope(e);
    dying_ = true;
    if (enableNotified_) {
      enableNotified_ = false;
      e.invokeHook(*this, "onDisable", [](Component& c) { c.onDisable(); });
    }
    if (awoken_) e.invokeHook(*this, "onDestroy", [](Component& c) { c.onDestroy(); });
    if (routineCount_ > 0) e.internal().stopRoutinesOf(*this);
    runnable_ = false;
    markDestroyed();
    // The owner may be dying too; then it frees its components itself.
    if (!owner.dying_) {
      auto& cs = owner.components_;
      for (auto it = cs.begin(); it != cs.end(); ++it) {
        if (it->get() == this) {
          buried = std::move(*it);
          cs.erase(it);
          break;
        }
      }
    }
    if (buried) e.internal().graveyard.push_back(std::move(buried));
  }
}

std::shared_ptr<Routine> Component::startRoutine(std::shared_ptr<StepSequence> body) {
  if (!sceneObject_) {
    Log::error("A routine needs a component that is attached to an object", this);
    auto r = std::make_shared<Routine>(Routine::Key{});
    r->state_ = Routine::State::Stopped;
    return r;
  }
  return engine().internal().startRoutine(*this, std::move(body));
}

std::shared_ptr<Routine> Component::startRoutine(Steps body) {
  return startRoutine(std::shared_ptr<StepSequence>(std::make_shared<Steps>(std::move(body))));
}

void Component::stopRoutine(const std::shared_ptr<Routine>& routine) {
  if (routine && routine->host() == this) routine->stop();
}

void Component::stopAllRoutines() {
  if (routineCount_ > 0 && sceneObject_) engine().internal().stopRoutinesOf(*this);
}

}  // namespace engine
