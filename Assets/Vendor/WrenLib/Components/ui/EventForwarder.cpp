/*
 * Passes the two camera hooks on to the subscribers of onEvent, each after an optional verbose log
 * line, and registers all four forwarders, including the two whose hooks are inline in the header.
 */
#include "Assets/Vendor/WrenLib/Components/ui/EventForwarder.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

namespace {
void logVerbose(const char* cls, const engine::Component& self, const engine::Camera* camera) {
  auto log = Logger::Log::d();
  // Checked first so that the per-camera hooks do not format a string that would be dropped.
  if (!log->willLog(Logger::Log::Level::VERBOSE)) return;
  Logger::ILogExts::verbose(
      *log, fmt::format("{0} this = {1}, camera current = {2}", cls, self.sceneObject().name(),
                        camera ? camera->sceneObject().name() : std::string()));
}
}  // namespace

void OnRenderObjectForwarder::onPostRender() {
  // The camera is looked up on this same object; without one, null is logged as an empty name and
  // still pushed.
  auto* camera = sceneObject().getComponent<engine::Camera>();
  logVerbose("OnRenderObjectForwarder", *this, camera);
  push(camera);
}

void OnWillRenderObjectForwarder::onWillRenderObject(engine::Camera& camera) {
  logVerbose("OnWillRenderObjectForwarder", *this, &camera);
  push(&camera);
}

ENGINE_COMPONENT(UpdateForwarder);
ENGINE_COMPONENT(OnDisableForwarder);
ENGINE_COMPONENT(OnRenderObjectForwarder);
ENGINE_COMPONENT(OnWillRenderObjectForwarder);

}  // namespace com::quillbeam::WrenLib::Components::ui
