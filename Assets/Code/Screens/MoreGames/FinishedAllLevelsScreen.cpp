/*
 * Prepares the screen over its template object: the constructor fills in the text and wires the
 * close button to the home event, and onEnter() handles the sound before the base class's own
 * entering.
 */
#include "Assets/Code/Screens/MoreGames/FinishedAllLevelsScreen.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::MoreGames {

namespace W = com::quillbeam::WrenLib;

FinishedAllLevelsScreen::Init::Init(FinishedAllLevelsScreen& backing_, EventObserver screenEvents,
                                    Sound finishedAllLevelSound_, const std::string& tryMoreDescription)
    : DefaultScreen(ScreensEnum::FinishedAllLevels, ""),
      backing(backing_),
      finishedAllLevelSound(std::move(finishedAllLevelSound_)) {
  // The close button is required because backButtonEnabled() hides the shared back button; the
  // text element may be missing.
  if (!backing_.closeButton.get())
    throw std::invalid_argument("FinishedAllLevelsScreen '" + backing_.sceneObject().name() +
                                "' has no close button");
  if (auto* t = backing_.tryMoreText.get()) t->setText(tryMoreDescription);
  // The subscription is tied to the scene object, not to this Init, whose Dispose() does nothing.
  // The handler therefore captures the event stream and not this.
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
  backing_.closeButton->onClick()->subscribe(tracker, [screenEvents](const W::Functional::Unit&) {
    screenEvents->push(Events::ScreenEventHomeClicked::instance());
  });
}

void FinishedAllLevelsScreen::Init::onEnter() {
  Assets::modules::module_sounds::SoundInfoExts::playIfSet(finishedAllLevelSound);
  DefaultScreen::onEnter();
}

engine::Handle<engine::SceneObject> FinishedAllLevelsScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

}  // namespace Assets::Code::Screens::MoreGames
