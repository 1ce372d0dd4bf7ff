// ComponentExts: copying a component's scene object, and component look-ups as options.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/data/Template.hpp"

namespace com::quillbeam::WrenLib::Extensions::ComponentExts {

// A copy of the component's scene object, answering the copy's counterpart of `self`. Under `parent` when
// one is given (keeping the template's local placement relative to it), else at the root of the
// template's scene; then, only for the arguments given and in this order: world position, world
// rotation, sibling index, active state. Throws std::runtime_error when the engine cannot copy the tree.
template <class A>
requires std::is_base_of_v<engine::Component, A> A& clone(
    A& self, Functional::Option<engine::Vector3> position = {},
    Functional::Option<engine::Quaternion> rotation = {}, engine::Transform* parent = nullptr,
    Functional::Option<int> siblingIndex = {}, Functional::Option<bool> setActive = {}) {
  A* copy = engine::instantiate(self, parent);
  if (copy == nullptr) throw std::runtime_error("Could not clone '" + self.sceneObject().name() + "'");
  engine::Transform& t = copy->sceneObject().transform();
  if (position.isSome()) t.setPosition(position.get());
  if (rotation.isSome()) t.setRotation(rotation.get());
  if (siblingIndex.isSome()) t.setSiblingIndex(siblingIndex.get());
  if (setActive.isSome()) copy->sceneObject().setActive(setActive.get());
  return *copy;
}

// As SceneObjectExts::GetComponentSafe.
template <class A>
Functional::Option<A*> GetComponentOption(const engine::SceneObject& o) {
  return SceneObjectExts::GetComponentSafe<A>(o);
}

// The engine's search for an A on the component's object and its active descendants.
template <class A>
Functional::Option<A*> GetComponentInChildrenOption(const engine::Component& c) {
  return Functional::F::opt(c.sceneObject().getComponentInChildren<A>(false));
}

}  // namespace com::quillbeam::WrenLib::Extensions::ComponentExts
