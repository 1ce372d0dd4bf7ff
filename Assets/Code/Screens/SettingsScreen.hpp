// SettingsScreen: the settings menu: close and about buttons over the settings toggles. Built once and
// kept for the whole run; the toggles carry the state.
#pragma once

#include <memory>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens {

class SettingsScreen : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> close;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> about;
  engine::Handle<engine::SceneObject> notificationToggle;
  bool hideBackButton = false;

  void fields(engine::FieldVisitor& v) override {
    v.field("close", close);
    v.field("about", about);
    v.field("notificationToggle", notificationToggle);
    v.field("hideBackButton", hideBackButton);
  }

  class Init final : public DefaultScreen, public GameUsableScreen {
   public:
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    // `includesNotifications`: the build has local notifications (the toggle is shown only then).
    Init(SettingsScreen& backing, com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics,
         EventObserver screenEvents, bool includesNotifications = true);

    bool backButtonEnabled() const override;
    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}

    const engine::Handle<SettingsScreen> backing;
  };
};

// A template with a SettingsScreen at its root.
using SettingsScreenPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens
