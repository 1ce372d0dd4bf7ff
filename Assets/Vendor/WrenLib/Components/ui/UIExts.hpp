// UIExts: click streams of UI elements.
// Kept with the UI components it reaches (UIClickForwarder); the namespace is still Extensions::UIExts.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Extensions::UIExts {

// The click stream of the object's click forwarder, added first when the object has none, so every call for
// one object yields the same stream (until the forwarder is reset).
inline std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> uiClick(engine::SceneObject& o) {
  return SceneObjectExts::EnsureComponent<Components::ui::UIClickForwarder>(o).onClick();
}

// The click stream of the element's own scene object.
inline std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> uiClick(engine::Component& element) {
  return uiClick(element.sceneObject());
}

}  // namespace com::quillbeam::WrenLib::Extensions::UIExts
