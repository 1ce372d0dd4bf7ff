/*
 * Keeps the menu background in step with the active screen and the selected world through
 * subscriptions made once. Flags derived from the active screen and the world switch the gyroscope
 * offset, while the world's parameters set the terrain style, the tint, the enlargement and an
 * optional background of its own. What belongs to one world sits in an inner tracker that is
 * emptied at each world change, and the rest hangs on longer-lived trackers. The enlargement is
 * written in the per-world part and read by the scale subscription set up before it.
 */
#include "Assets/Code/Init/MainController.hpp"

#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/GyroOffset.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace Rx = com::quillbeam::WrenLib::Reactive;
using Screens::ScreensEnum;

namespace {

// Null when there is no world or its binding has no shared settings; callers treat both the same.
// A world that is given must have its binding.
const WorldCommonParams* paramsOf(const std::shared_ptr<Models::WorldModel>& world) {
  return world ? world->binding->sharedSettings() : nullptr;
}

// A per-world tracker: each world's background subscriptions end when the next world is selected.
class WorldTracker final : public ::IDisposable {
 public:
  W::Functional::DisposableTracker current;
  void Dispose() override { current.Dispose(); }
};

}  // namespace

void setUpBackground(const MainControllerCommonArgs& commonArgs,
                     const std::shared_ptr<GameScreenController>& sc,
                     const std::shared_ptr<Rx::RxRef<std::shared_ptr<Models::WorldModel>>>& selectedWorld,
                     const std::shared_ptr<Rx::RxRef<float>>& cameraBackgroundScale) {
  auto& tracker = *commonArgs.tracker;
  auto active = sc->active();
  // No active screen counts as a mismatch, so both flags are false until a screen is there.
  auto isScreen = [active](ScreensEnum type) {
    return Rx::RxValOps::map(active, [type](const std::shared_ptr<Screens::GameUsableScreen>& s) {
      return s != nullptr && s->screenType() == type;
    });
  };
  auto isPlayScreenRx = isScreen(ScreensEnum::Play);
  auto isCustomization = isScreen(ScreensEnum::CarCustomization);
  // A world without parameters gives false here, so it does not switch the gyroscope off by
  // itself.
  auto worldWithoutGyro = Rx::RxValOps::map(selectedWorld, [](const std::shared_ptr<Models::WorldModel>& w) {
    const auto* p = paramsOf(w);
    return p != nullptr && !p->_gyroEnabled;
  });
  // One true flag is enough: false, false, true gives true, and the offset is disabled. It runs
  // only when all three are false.
  auto gyroOff =
      Rx::RxValOps::zip(isPlayScreenRx, isCustomization, worldWithoutGyro,
                        [](bool play, bool custom, bool noGyro) { return play || custom || noGyro; });
  tracker.track(std::make_shared<MainController::HeldForRun>(gyroOff));
  tracker.track(std::make_shared<MainController::HeldForRun>(isPlayScreenRx));
  gyroOff->subscribe(tracker,
                     [](const bool& off) { W::Components::GyroOffset::instance().setEnabled(!off); });

  // 1 or 1.3: the background is enlarged where the gyroscope moves it.
  auto gyroControlledBackgScale = Rx::RxRef<float>::a(1.0f);
  tracker.track(std::make_shared<MainController::HeldForRun>(gyroControlledBackgScale));
  if (auto* gyroBackground = commonArgs.gyroBackground.get()) {
    // The two factors multiply, so 1.3 with a camera scale of 1.5 gives 1.95. The subscription
    // goes on a tracker taken from the background's own object, not on the run's tracker, and the
    // handle is checked again at each value.
    auto scale = Rx::RxValOps::zip(gyroControlledBackgScale, cameraBackgroundScale,
                                   [](float a, float b) { return a * b; });
    tracker.track(std::make_shared<MainController::HeldForRun>(scale));
    engine::Handle<engine::Transform> t(gyroBackground);
    scale->subscribe(
        W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(gyroBackground->sceneObject()),
        [t](const float& v) {
          if (auto* tr = t.get()) tr->setLocalScale({v, v, 1});
        });
  }

  // The menu ground takes the selected world's terrain look, where the world has one.
  if (auto terrain = commonArgs.menuTerrain; terrain.alive()) {
    selectedWorld->subscribe(tracker, [terrain](const std::shared_ptr<Models::WorldModel>& w) {
      const auto* p = paramsOf(w);
      auto* t = terrain.get();
      // A world without a terrain style leaves the previous one in place.
      if (p != nullptr && p->_terrain && t != nullptr) t->setStyle(p->_terrain);
    });
  }

  auto bgTracker = std::make_shared<WorldTracker>();
  // No later world replaces the last one, so the run's tracker has to end its subscriptions and
  // remove its background.
  tracker.track(bgTracker);
  auto background = commonArgs.background;
  selectedWorld->subscribe(tracker, [bgTracker, background, isPlayScreenRx,
                                     gyroControlledBackgScale](const std::shared_ptr<Models::WorldModel>& w) {
    // Comes before the null check, so a world without parameters still clears the previous world's
    // background. The tint and the enlargement then keep their last values.
    bgTracker->current.Dispose();
    const auto* p = paramsOf(w);
    if (p == nullptr) return;
    const engine::Color menuColor = p->_backgroundImageColorInMenu;
    const bool gyroEnabled = p->_gyroEnabled;
    isPlayScreenRx->subscribe(
        bgTracker->current, [background, menuColor, gyroEnabled, gyroControlledBackgScale](const bool& play) {
          if (auto* b = background.get()) b->color = play ? engine::Color{1, 1, 1, 1} : menuColor;
          // A gyroscope world has 1.3 in the menus, 1 on the play screen and 1.3 again on return.
          // Only the play flag counts here, so car customization keeps 1.3 although the offset is
          // off there.
          gyroControlledBackgScale->setValue(play || !gyroEnabled ? 1.0f : 1.3f);
        });
    // The world's own background, where it sets one (else the main scene's stays); a background object
    // goes with the world and hears when the play screen comes and goes.
    const WorldBackgroundBinding& own = p->_backgroundEither;
    auto* b = background.get();
    // isA picks which of the two sides must be filled; an empty side, or a main background that is
    // gone, ends the setup with only the tint and scale applied.
    if (b == nullptr || (own.isA() ? !own.a.get() : !own.b.get())) return;
    auto* copy = WorldBackground::show(own, *b);
    if (copy == nullptr) return;
    const engine::Handle<engine::SceneObject> shown(copy);
    // The copy is destroyed at the next world change. It is held by handle, so one that has
    // already gone is skipped.
    bgTracker->current.track(W::Functional::Disposable::unpooled<engine::Handle<engine::SceneObject>>(
        shown, [](engine::Handle<engine::SceneObject> o) {
          if (auto* so = o.get()) so->destroy();
        }));
    isPlayScreenRx->subscribe(bgTracker->current, [shown](const bool& play) {
      if (auto* so = shown.get()) WorldBackground::playScreenChanged(*so, play);
    });
  });
}

}  // namespace Assets::Code::Init
