#pragma once
// Sending an event to the handlers of an object, and up its parents.
//
//   ExecuteEvents::execute<IPointerClickHandler>(target, "onPointerClick",
//                                               [&](IPointerClickHandler& h) { h.onPointerClick(data); });
//
// Only live components that are active and enabled take events. A handler that throws is logged and the
// others still run.
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine::ExecuteEvents {

template <class H>
bool canHandle(const SceneObject& target) {
  for (std::size_t i = 0; i < target.componentCount(); ++i) {
    Component& c = target.componentAt(i);
    if (c.destroyed() || !c.isActiveAndEnabled()) continue;
    if (dynamic_cast<H*>(&c) != nullptr) return true;
  }
  return false;
}

// Calls `f` on every handler of type H on `target`; true when there was one.
template <class H, class F>
bool execute(SceneObject* target, const char* hook, F&& f) {
  if (target == nullptr || target->destroyed() || !target->activeInHierarchy()) return false;
  std::vector<Handle<Component>> handlers;
  for (std::size_t i = 0; i < target->componentCount(); ++i) {
    Component& c = target->componentAt(i);
    if (c.destroyed() || !c.isActiveAndEnabled()) continue;
    if (dynamic_cast<H*>(&c) != nullptr) handlers.emplace_back(&c);
  }
  for (auto& h : handlers) {
    Component* c = h.get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    c->engine().invokeHook(*c, hook, [&](Component& x) { f(*dynamic_cast<H*>(&x)); });
  }
  return !handlers.empty();
}

// The first object from `root` up its parents with a handler of type H, or nullptr.
template <class H>
SceneObject* getEventHandler(SceneObject* root) {
  for (SceneObject* o = root; o; o = o->parent())
    if (canHandle<H>(*o)) return o;
  return nullptr;
}

// Sends the event to the first object from `root` up that takes it; returns that object, or nullptr.
template <class H, class F>
SceneObject* executeHierarchy(SceneObject* root, const char* hook, F&& f) {
  SceneObject* target = getEventHandler<H>(root);
  if (target == nullptr) return nullptr;
  execute<H>(target, hook, f);
  return target;
}

}  // namespace engine::ExecuteEvents
