// StageObjectExts: helpers on engine objects in general, and the absence hook of engine objects.
//
// `wrenIsNull` lets F::isNull and F::opt see a destroyed engine object (or a handle to one) as null:
// F::opt of a Handle whose target is gone, or of a pointer to a destroyed object, is None. Include this
// header wherever options of engine objects are made, so every such call sees the hook.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

// True once the handle's target has been destroyed (or for an empty handle).
template <class T>
bool wrenIsNull(const Handle<T>& h) {
  return !h.alive();
}
// True for a destroyed engine object (its memory may still be held until the end of the frame).
inline bool wrenIsNull(const Object& o) {
  return !o.alive();
}

}  // namespace engine

namespace com::quillbeam::WrenLib::Extensions::StageObjectExts {

// Marks the object to survive the loading of other scenes (its whole root goes with it), and returns it.
inline engine::SceneObject& dontDestroyOnLoad(engine::SceneObject& o) {
  o.surviveSceneLoads();
  return o;
}
// For a component: its scene object survives scene loads.
template <class C>
requires std::is_base_of_v<engine::Component, C> C& dontDestroyOnLoad(C& c) {
  c.sceneObject().surviveSceneLoads();
  return c;
}

// f applied to the object when it is alive; otherwise the empty value of f's result type (a null pointer,
// an empty handle, ...) without calling f.
template <class A, class Func>
auto optInvoke(A* a, Func&& f) -> std::remove_cvref_t<std::invoke_result_t<Func, A&>> {
  using B = std::remove_cvref_t<std::invoke_result_t<Func, A&>>;
  if (a == nullptr) return B{};
  if constexpr (std::is_base_of_v<engine::Object, A>) {
    if (!a->alive()) return B{};
  }
  return std::invoke(std::forward<Func>(f), *a);
}
template <class A, class Func>
auto optInvoke(const engine::Handle<A>& a, Func&& f) -> std::remove_cvref_t<std::invoke_result_t<Func, A&>> {
  return optInvoke(a.get(), std::forward<Func>(f));
}

}  // namespace com::quillbeam::WrenLib::Extensions::StageObjectExts
