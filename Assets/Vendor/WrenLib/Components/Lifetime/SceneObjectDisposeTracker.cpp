/*
 * Registers both tracker components and gives leftover entries a last disposal at destruction.
 */
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTracker.hpp"

#include <exception>

#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenLib::Components {

ENGINE_COMPONENT(SceneObjectDisposeTracker);
ENGINE_COMPONENT(SceneObjectOnDisableDisposeTracker);

SceneObjectDisposeTracker::~SceneObjectDisposeTracker() {
  // Zero once onDestroy has disposed everything.
  if (tracker_.trackedCount() == 0) return;
  // An exception leaving a destructor would end the program, so a throwing disposable is logged
  // instead.
  try {
    tracker_.Dispose();
  } catch (const std::exception& e) {
    engine::Log::exception(e);
  } catch (...) {
    engine::Log::error("SceneObjectDisposeTracker: a tracked disposable threw a non-standard exception");
  }
}

}  // namespace com::quillbeam::WrenLib::Components
