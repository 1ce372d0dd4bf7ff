/*
 * Builds the world buttons and funnels their clicks into one subject, and binds gamepad scrolling
 * to the screen's visits. Construction binds the scrolling while its switch is still false, so it
 * stays off until onEnter sets the switch; disable clears it again but keeps the binding. Dispose
 * drops the binding, and onEnter recreates it when it is absent. The buttons are made once, in the
 * constructor, and are not touched by Dispose.
 */
#include "Assets/Code/Screens/WorldSelectScreen.hpp"

#include <stdexcept>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;

namespace {

// The click subscriptions are tied to the backing scene object's tracker rather than the screen's
// own, so disposing the screen between visits does not cut them off. A missing grid throws before
// any button is cloned.
std::vector<std::shared_ptr<WorldButton::Init>> makeButtons(
    WorldSelectScreen& backing, const std::vector<WorldSelectScreen::Init::WorldPtr>& worlds,
    WorldButton& prefab,
    const std::shared_ptr<W::Reactive::Subject<WorldSelectScreen::Init::WorldPtr>>& clicks,
    const std::shared_ptr<const Models::GameClock>& gameClock) {
  auto* grid = backing.grid.get();
  if (!grid)
    throw std::invalid_argument("WorldSelectScreen '" + backing.sceneObject().name() + "' has no grid");
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing.sceneObject());
  std::vector<std::shared_ptr<WorldButton::Init>> out;
  for (std::size_t i = 0; i < worlds.size(); ++i) {
    auto* copy = engine::instantiate(prefab, &grid->transform());
    copy->sceneObject().setActive(true);
    // Worlds are numbered from 1, so the entry at index 0 gets number 1.
    auto button = std::make_shared<WorldButton::Init>(*copy, worlds[i], static_cast<int>(i) + 1, gameClock);
    auto world = worlds[i];
    button->onClick()->subscribe(tracker,
                                 [clicks, world](const W::Functional::Unit&) { clicks->push(world); });
    out.push_back(std::move(button));
  }
  return out;
}
}  // namespace

WorldSelectScreen::Init::Init(WorldSelectScreen& backing_, const std::vector<WorldPtr>& worlds,
                              engine::Handle<engine::Camera> canvasCamera,
                              ScreenElements::ControllerScrolling::Pointer pointer, WorldButton& worldButton,
                              Triggers triggers, std::shared_ptr<const Models::GameClock> gameClock)
    : DefaultScreen(ScreensEnum::WorldSelect, ""),
      backing(backing_),
      _worldClick(W::Reactive::Subject<WorldPtr>::a()),
      controllerScrollingEnabled(W::Reactive::RxRef<bool>::a(false)),
      canvasCamera_(std::move(canvasCamera)),
      pointer_(std::move(pointer)),
      triggers_(std::move(triggers)) {
  bindScrolling();
  worldButtons = makeButtons(backing_, worlds, worldButton, _worldClick, gameClock);
}

// Members are destroyed in reverse order, which would free scrolling_ before tracker ends the
// subscription pointing at it; Dispose enforces the opposite order.
WorldSelectScreen::Init::~Init() {
  Dispose();
}

void WorldSelectScreen::Init::bindScrolling() {
  auto* b = backing.get();
  if (!b || !b->controllerScrolling.get()) return;
  scrolling_ = std::make_unique<ScreenElements::ControllerScrollingSceneObject::Init>(
      *b->controllerScrolling, canvasCamera_, pointer_, b->customScrollRect, triggers_);
  // Without a scroll rect the constant false keeps the combined condition false, so scrolling is
  // never enabled.
  std::shared_ptr<W::Reactive::IRxVal<bool>> fits =
      b->customScrollRect.get()
          ? b->customScrollRect->contentFitsHorizontal()
          : std::shared_ptr<W::Reactive::IRxVal<bool>>(W::Reactive::RxRef<bool>::a(false));
  // The subscription below keeps this raw pointer, so it must end before scrolling_ is reset or
  // replaced.
  auto* scrolling = scrolling_.get();
  // Only with a controller attached: without one there is nothing to scroll with, and the gamepad hints
  // would show for nothing.
  W::Reactive::RxValOps::zip(
      controllerScrollingEnabled, fits,
      com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::connected(),
      [](bool on, bool wide, bool connected) { return on && wide && connected; })
      ->subscribe(tracker, [scrolling](const bool& on) { scrolling->setEnabled(on); });
}

engine::Handle<engine::SceneObject> WorldSelectScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

void WorldSelectScreen::Init::onEnter() {
  DefaultScreen::onEnter();
  if (!scrolling_) bindScrolling();
  // The bounds are refreshed before the switch goes on, so scrolling does not start from those of
  // an earlier visit.
  if (auto* b = backing.get())
    if (auto* view = b->customScrollRect.get()) view->refreshBounds();
  controllerScrollingEnabled->setValue(true);
}

void WorldSelectScreen::Init::disable() {
  controllerScrollingEnabled->setValue(false);
  DefaultScreen::disable();
}

void WorldSelectScreen::Init::Dispose() {
  // Must come before the reset, since the subscription calls setEnabled through a raw pointer to
  // the scrolling object.
  tracker.Dispose();
  scrolling_.reset();
}

}  // namespace Assets::Code::Screens
