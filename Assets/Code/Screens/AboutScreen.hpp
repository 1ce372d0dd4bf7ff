// AboutScreen: the game's version line and a close button. AboutScreenBramble adds an optional promotional
// picture and a privacy-policy button, whose link goes out through the screen events (and so through the
// parental gate in editions that do not show links freely). Built once and kept for the whole run.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/VersionNumber.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

// The publisher's privacy-policy page, opened from the brand about screen.
extern const std::string privacyPolicyUrl;

class AboutScreen : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> close;
  engine::Handle<engine::Text> _versionNumber;

  void fields(engine::FieldVisitor& v) override {
    v.field("close", close);
    v.field("_versionNumber", _versionNumber);
  }

  // "Version 1.2" / "Version 1.2.3".
  static std::string versionLine(const com::quillbeam::WrenLib::Data::VersionNumber& version);

  class Init : public DefaultScreen, public GameUsableScreen {
   public:
    using EventObserver =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;
    Init(AboutScreen& backing, EventObserver screenEvents);

    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return {};
    }
    engine::Handle<engine::SceneObject> sceneObject() const override;
    void Dispose() override {}

    const engine::Handle<AboutScreen> backing;
    // The dispose tracker of the component's scene object.
    com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker;
  };
};

class AboutScreenBramble : public AboutScreen {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> privacyPolicy;
  engine::Handle<engine::Image> promoImage;

  void fields(engine::FieldVisitor& v) override {
    AboutScreen::fields(v);
    v.field("privacyPolicy", privacyPolicy);
    v.field("promoImage", promoImage);
  }

  class Init final : public AboutScreen::Init {
   public:
    Init(AboutScreenBramble& backing, EventObserver screenEvents,
         std::shared_ptr<engine::Sprite> promoSprite = nullptr);
  };
};

}  // namespace Assets::Code::Screens
