// IScreenAssociatedScene: an additively loaded scene that belongs to a screen. The history hides it when
// its screen is covered, shows it again when the screen is back on top, and unloads it when no screen
// in the history uses it any more.
#pragma once

#include "Assets/Vendor/WrenLib/Data/RuntimeSceneRef.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"

namespace Assets::modules::screen_controller {

class IScreenAssociatedScene {
 public:
  virtual ~IScreenAssociatedScene() = default;
  virtual com::quillbeam::WrenLib::Data::RuntimeSceneRef sceneRef() const = 0;
  virtual void hide(com::quillbeam::WrenLib::Logger::ILog& log) = 0;
  virtual void unhide(com::quillbeam::WrenLib::Logger::ILog& log) = 0;
};

}  // namespace Assets::modules::screen_controller
