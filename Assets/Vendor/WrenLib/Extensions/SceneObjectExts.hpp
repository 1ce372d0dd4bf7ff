// SceneObjectExts: recursion over a scene object's subtree and component look-ups as options.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Extensions/StageObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/TransformExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Extensions::SceneObjectExts {

// The action once on the object and once on each descendant: parents before children, children by index.
template <class Action>
void doRecursively(engine::SceneObject& o, Action&& action) {
  TransformExts::doRecursively(o.transform(),
                               [&action](engine::Transform& t) { std::invoke(action, t.sceneObject()); });
}

// Sets the layer (0 to 31) of the object and of every descendant.
void setLayerRecursively(engine::SceneObject& o, int layer);

// The object's live component of type A, or a new one added to it.
template <class A>
requires std::is_base_of_v<engine::Component, A> A& EnsureComponent(engine::SceneObject& o) {
  if (A* found = o.getComponent<A>()) return *found;
  return o.addComponent<A>();
}

// The object's component of type A (subclasses and interfaces count), or None when it has none.
template <class A>
Functional::Option<A*> GetComponentSafe(const engine::SceneObject& o) {
  return Functional::F::opt(o.getComponent<A>());
}

// The object's name while it is alive; "none" for a destroyed (or absent) object.
std::string nameOrNull(const engine::Object* o);
inline std::string nameOrNull(const engine::Object& o) {
  return nameOrNull(&o);
}
template <class T>
std::string nameOrNull(const engine::Handle<T>& h) {
  return nameOrNull(static_cast<const engine::Object*>(h.get()));
}

// Depth first, this object first, children by index. Without includeInactive only objects active in the
// hierarchy can match (an inactive subtree is walked but yields nothing).
template <class T>
Functional::Option<T*> getComponentInChildren(const engine::SceneObject& o, bool includeInactive) {
  if (includeInactive || o.activeInHierarchy()) {
    if (T* found = o.getComponent<T>()) return Functional::Option<T*>(found);
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    auto r = getComponentInChildren<T>(o.child(i), includeInactive);
    if (r.isSome()) return r;
  }
  return {};
}

}  // namespace com::quillbeam::WrenLib::Extensions::SceneObjectExts
