// InitialScreen: the placeholder the game's screen controller starts on (type Loading). Every next screen
// replaces it in the history; leaving it destroys its empty "InitialScreen" object.
#pragma once

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens {

class InitialScreen final : public DefaultScreen, public GameUsableScreen {
 public:
  // Makes the "InitialScreen" object in the engine's active scene.
  InitialScreen();

  bool recordInHistory(const Assets::modules::screen_controller::IScreenT<ScreensEnum>&) const override {
    return false;
  }
  bool backButtonEnabled() const override { return false; }
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  void onLeave() override;
  com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return {};
  }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object_;
};

}  // namespace Assets::Code::Screens
