/*
 * Builds the runtime screen over a cloned level select template and turns the panel's two click
 * streams into one stream of chosen levels. createScreen makes the Init, whose constructor wires
 * the clicks and the template's own back button, then attaches controller scrolling if the
 * template has it. The Init reaches the template through a handle and looks the panel up again on
 * each call, so its methods cope with a template that no longer resolves.
 */
#include "Assets/Code/Screens/LevelSelect/LevelSelectScreen.hpp"

#include <stdexcept>
#include <string>

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonBase.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::LevelSelect {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using Models::ExtraLevelId;
using Models::LevelId;

// The world is not read here, and the camera and pointer are used only when the template has
// controller scrolling.
std::shared_ptr<LevelSelectScreen::Init> LevelSelectScreen::createScreen(
    EventObserver screenEvents, const WorldPtr&, engine::Handle<engine::Camera> canvasCamera,
    Pointer pointer) {
  auto screen = std::make_shared<Init>(*this, std::move(screenEvents));
  if (auto* scrolling = _controllerScrollingOpt.get())
    screen->scrolling = std::make_unique<ScreenElements::ControllerScrollingSceneObject::Init>(
        *scrolling, std::move(canvasCamera), std::move(pointer), _scrollRectOpt);
  return screen;
}

LevelSelectScreen::Init::Init(LevelSelectScreen& backing_, EventObserver screenEvents)
    : DefaultScreen(ScreensEnum::LevelSelect, ""), backing(backing_) {
  auto* panel = backing_.levelSelectPanel.get();
  if (!panel)
    throw std::invalid_argument("LevelSelectScreen '" + backing_.sceneObject().name() + "' has no panel");
  // The builder calls this before it runs initWorldBound on the clone, so the panel must be able
  // to hand out both click streams before it has its world.
  levelStart_ =
      Ops::join(Ops::map(panel->levelButtonClick(), [](const LevelId& id) { return LevelStart::Right(id); }),
                Ops::map(panel->extraLevelButtonClicked(),
                         [](const ExtraLevelId& id) { return LevelStart::Left(id); }));
  if (auto* back = backing_._backOverride.get()) {
    auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
    // The handler holds its own copy of screenEvents and nothing of this Init, so its lifetime
    // follows the scene object's tracker.
    back->onClick()->subscribe(tracker, [screenEvents](const W::Functional::Unit&) {
      screenEvents->push(Events::ScreenEventBackClicked::default_());
    });
  }
}

void LevelSelectScreen::Init::onEnter() {
  DefaultScreen::onEnter();
  if (auto* o = sceneObject().get())
    o->forEachInTree([](engine::SceneObject& x) {
      // Ids count from 0, so the button of level id 0 becomes "Level 1".
      if (auto* b = x.getComponent<LevelButtonBase>())
        x.setName("Level " + std::to_string(b->levelId().value() + 1));
    });
}

engine::Handle<engine::SceneObject> LevelSelectScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

bool LevelSelectScreen::Init::backButtonEnabled() const {
  const auto* b = backing.get();
  return !(b && b->_backOverride.get());
}

bool LevelSelectScreen::Init::handleBack() {
  if (auto* panel = levelSelectPanel(); panel && panel->closeOpenPopup()) return true;
  return DefaultScreen::handleBack();
}

LevelSelectPanelBase* LevelSelectScreen::Init::levelSelectPanel() const {
  const auto* b = backing.get();
  return b ? b->levelSelectPanel.get() : nullptr;
}

}  // namespace Assets::Code::Screens::LevelSelect
