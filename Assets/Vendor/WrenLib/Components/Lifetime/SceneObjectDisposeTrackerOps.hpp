// SceneObjectDisposeTrackerOps: the tracker of a scene object, made on first use.
#pragma once

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTracker.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "engine/core/SceneObject.hpp"

namespace com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps {

// The object's SceneObjectDisposeTracker (a derived one counts, so an object carrying the on-disable
// variant gets that one), added first when it has none: every call for one object answers the same
// tracker. Valid while the object lives.
inline Functional::IDisposableTracker& asDisposableTracker(engine::SceneObject& sceneObject) {
  return Extensions::SceneObjectExts::EnsureComponent<SceneObjectDisposeTracker>(sceneObject);
}

}  // namespace com::quillbeam::WrenLib::Components::SceneObjectDisposeTrackerOps
