/*
 * Connects the about screen's template to the game: the constructors check the required buttons,
 * fill in the text and picture, and turn clicks into events pushed to the screen observer. The
 * brand variant runs the plain constructor first, so closing and the version line work the same in
 * both. Click subscriptions are tied to the scene object's dispose tracker.
 */
#include "Assets/Code/Screens/AboutScreen.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUrl.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

const std::string privacyPolicyUrl = "https://www.quillbeam.example/service/privacy.html";

namespace {
// Registers both components during static initialisation; the variable exists only to run the
// lambda.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<AboutScreen>("AboutScreen");
  engine::registerComponentType<AboutScreenBramble>("AboutScreenBramble");
  return true;
}();
}  // namespace

std::string AboutScreen::versionLine(const W::Data::VersionNumber& version) {
  return "Version " + version.asString();
}

// A template without a close button throws, while one without a version text is accepted and
// simply shows no version.
AboutScreen::Init::Init(AboutScreen& backing_, EventObserver screenEvents)
    : DefaultScreen(ScreensEnum::About, ""),
      backing(backing_),
      tracker(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject())) {
  if (!backing_.close.get()) throw std::runtime_error("AboutScreen template: no close button");
  // The observer is captured by value, so the subscription shares its ownership and can use it
  // after the constructor returns.
  backing_.close->onClick()->subscribe(tracker, [screenEvents](const Unit&) {
    screenEvents->push(Events::ScreenEventBackClicked::default_());
  });
  if (auto* t = backing_._versionNumber.get())
    t->setText(versionLine(com::quillbeam::WrenGame::GeneratedBuildInfo::bundleVersion));
}

// The screen may outlive its component, in which case callers get an empty handle.
engine::Handle<engine::SceneObject> AboutScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

AboutScreenBramble::Init::Init(AboutScreenBramble& backing_, EventObserver screenEvents,
                               std::shared_ptr<engine::Sprite> promoSprite)
    : AboutScreen::Init(backing_, screenEvents) {
  if (auto* image = backing_.promoImage.get()) {
    // Without a sprite the picture's whole object is hidden. This test must precede the move
    // below, which empties `promoSprite`.
    image->sceneObject().setActive(promoSprite != nullptr);
    if (promoSprite) image->setSprite(std::move(promoSprite));
  }
  if (!backing_.privacyPolicy.get())
    throw std::runtime_error("AboutScreenBramble template: no privacy-policy button");
  const std::string source = baseScreenName();
  backing_.privacyPolicy->onClick()->subscribe(tracker, [screenEvents, source](const Unit&) {
    screenEvents->push(std::make_shared<const Events::ScreenEventOpenUrl>(privacyPolicyUrl, source));
  });
}

}  // namespace Assets::Code::Screens
