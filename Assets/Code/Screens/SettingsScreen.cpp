/*
 * Connects the settings menu's buttons to the rest of the game: both push a screen event, and
 * close also reports a button click to analytics. The subscriptions live as long as the screen's
 * scene object, and the component types are registered when this file's statics are initialised.
 */
#include "Assets/Code/Screens/SettingsScreen.hpp"

#include "Assets/Code/Screens/Bindings/SettingsToggles.hpp"
#include "Assets/Code/Screens/Events/ScreenEventAboutButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<SettingsScreen>("SettingsScreen");
  Bindings::registerToggleTypes();
  return true;
}();
}

SettingsScreen::Init::Init(SettingsScreen& backing_,
                           com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics,
                           EventObserver screenEvents, bool includesNotifications)
    : DefaultScreen(ScreensEnum::Settings, ""), backing(backing_) {
  if (auto* t = backing_.notificationToggle.get()) t->setActive(includesNotifications);
  // The tracker belongs to the scene object and not to this Init, so the callbacks capture what
  // they use and never `this`. `analytics` is held as a plain pointer and must outlive the scene
  // object.
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
  auto* sink = &analytics;
  backing_.close->onClick()->subscribe(tracker, [sink, screenEvents](const Unit&) {
    sink->report(Assets::Code::Init::AE_UIButtonClick("Close Settings"));
    screenEvents->push(Events::ScreenEventBackClicked::default_());
  });
  backing_.about->onClick()->subscribe(tracker, [screenEvents](const Unit&) {
    screenEvents->push(Events::ScreenEventAboutButtonClick::instance());
  });
}

// The back button works unless the template hides it; with the component gone it counts as
// enabled.
bool SettingsScreen::Init::backButtonEnabled() const {
  const auto* b = backing.get();
  return !(b && b->hideBackButton);
}

engine::Handle<engine::SceneObject> SettingsScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

}  // namespace Assets::Code::Screens
