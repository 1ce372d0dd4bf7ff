// FinishedAllLevelsScreen: the end-of-content screen after a world's last level: an optional sound on
// entering, the edition's try-more text, and a close button that returns to the start screen. The screens
// part's back button is hidden here; the back key still goes back one screen.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::MoreGames {

class FinishedAllLevelsScreen : public ScreenBehaviour {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>
      tryButton;  // nothing reacts to it
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> closeButton;
  engine::Handle<engine::Text> tryMoreText;

  void fields(engine::FieldVisitor& v) override {
    v.field("tryButton", tryButton);
    v.field("closeButton", closeButton);
    v.field("tryMoreText", tryMoreText);
  }

  class Init final : public DefaultScreen, public GameUsableScreen {
   public:
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    using Sound = com::quillbeam::WrenLib::Functional::Option<
        engine::Handle<Assets::modules::module_sounds::SoundInfo>>;

    Init(FinishedAllLevelsScreen& backing, EventObserver screenEvents, Sound finishedAllLevelSound,
         const std::string& tryMoreDescription);

    void onEnter() override;
    bool backButtonEnabled() const override { return false; }
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}

    const engine::Handle<FinishedAllLevelsScreen> backing;
    const Sound finishedAllLevelSound;
  };
};

}  // namespace Assets::Code::Screens::MoreGames
