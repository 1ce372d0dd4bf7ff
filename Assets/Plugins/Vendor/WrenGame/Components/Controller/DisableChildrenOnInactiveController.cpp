/*
 * Registers the component type by name and, on start, ties the children of its object to the
 * connected flag. Each value received is applied to the direct children present at that moment, so
 * children added since the last change are included. The subscription is handed to the object's
 * dispose tracker.
 */
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/DisableChildrenOnInactiveController.hpp"

#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenGame::Components::Controller {

namespace {
[[maybe_unused]] const bool registered =
    engine::registerComponentType<DisableChildrenOnInactiveController>("DisableChildrenOnInactiveController");
}

void DisableChildrenOnInactiveController::start() {
  // The callback holds a handle, not a reference, so that it can tell when the object is gone and
  // return.
  engine::Handle<engine::SceneObject> self(&sceneObject());
  ControllerIsConnected::connected()->subscribe(
      WrenLib::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
      [self](const bool& connected) {
        engine::SceneObject* o = self.get();
        if (o == nullptr) return;
        // Handles first: activating a child may change the list of children.
        std::vector<engine::Handle<engine::SceneObject>> children;
        for (std::size_t i = 0; i < o->transform().childCount(); ++i)
          children.emplace_back(&o->transform().child(i).sceneObject());
        // Each handle is tested just before use, because switching one child may have destroyed
        // another.
        for (auto& c : children)
          if (c) c->setActive(connected);
      });
}

}  // namespace com::quillbeam::WrenGame::Components::Controller
