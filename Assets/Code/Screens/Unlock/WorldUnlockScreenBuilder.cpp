// The world unlock offer's builder: the coin button with the world's price and the video both go through
// the unlock flows where the edition has coins; otherwise a watched video opens the offered world for a
// while and, while the offer is still shown, the game goes on to its cars.
#include <stdexcept>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/ScreenBuilders.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RVWatchedForWorld.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
using S::ScreensEnum;
using ScreensPart::Option;

namespace {

using Offered = std::shared_ptr<std::weak_ptr<Models::WorldModel>>;

// The coin button and the video through the unlock flows.
void joinPurchases(PurchasesInitPartVOXs& purchases, S::Unlock::WorldUnlockScreen::Init& screen,
                   W::Functional::IDisposableTracker& tracker) {
  PurchasesInitPartVOXs::WorldUnlockScreen flows;
  flows.watchedIncentivized = screen.watchedIncentivized();
  const auto buy = screen.buyWithCoins();
  if (auto* b = buy.get()) flows.buyWithCoins = b->onClick();
  flows.setBuyWithCoinsActive = [buy](bool active) {
    if (auto* b = buy.get()) b->sceneObject().setActive(active);
  };
  const auto price = screen.coinPrice();
  flows.setCoinPrice = [price](const std::string& text) {
    if (auto* t = price.get()) t->setText(text);
  };
  flows.tracker = &tracker;
  purchases.bindWorldUnlockScreen(flows);
}

// A watched video opens the offered world for a while; the game goes on to its cars while the offer shows.
void joinVideoUnlock(const std::shared_ptr<ScreenBuildContext>& st,
                     S::Unlock::WorldUnlockScreen::Init& screen, W::Functional::IDisposableTracker& tracker,
                     Offered offered) {
  const auto seconds = Configuration::DefaultGameConfigs::voxs()->generalKids().worldUnlockDuration;
  auto analytics = st->args.analytics;
  screen.watchedIncentivized()->subscribe(tracker, [st, seconds, analytics,
                                                    offered](const ScreensPart::Unit&) {
    auto world = offered->lock();
    if (!world) world = st->selectedWorld->value();
    if (!world || !st->part) return;
    if (analytics) {
      analytics->report(AE_RVWatchedForWorld(world->name()));
      analytics->report(AE_WorldUnlock(world->name(), AE_WorldUnlock::Type::WatchAds, true));
    }
    world->unlockTimed(static_cast<double>(seconds));
    auto& sc = st->part->sc();
    const auto active = sc.active()->value();
    if (!active || active->screenType() != ScreensEnum::WorldUnlock || st->selectedWorld->value() != world)
      return;
    sc.back();
    sc.goToNextScreen(st->part->onWorldSelectClickChangeScreen());
  });
}

}  // namespace

void Builders::worldUnlockScreen(const std::shared_ptr<ScreenBuildContext>& st, ScreenBuilderSlots& slots) {
  slots.args.screens.worldUnlock = [st]() -> std::shared_ptr<ScreensPart::IWorldUnlockScreen> {
    auto analytics = st->args.analytics;
    auto& o = st->clone("Screens/WorldUnlockScreen");
    auto* backing = o.getComponent<S::Unlock::WorldUnlockScreen>();
    if (!backing)
      throw std::runtime_error("GameScreensPart: the world unlock template has no WorldUnlockScreen");
    auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(o);
    // Told before the screen hears the click: a video may end within it. The world on offer at the click is
    // the one a watched video opens, whatever is selected by the time the video ends.
    auto offered = std::make_shared<std::weak_ptr<Models::WorldModel>>();
    if (auto* watch = backing->_watchAd.get())
      watch->onClick()->subscribe(tracker, [st, analytics, offered](const ScreensPart::Unit&) {
        auto world = st->selectedWorld->value();
        *offered = world;
        if (world && analytics)
          analytics->report(AE_UIButtonClick("Watch Ad", Option<std::string>(world->name())));
      });
    auto screen = std::make_shared<S::Unlock::WorldUnlockScreen::Init>(
        *backing, st->ads ? st->ads->rewardedAds : nullptr, analytics, st->selectedWorld,
        LevelEffects::TestingShortcuts::enabled(),
        [](const Models::WorldModel& w) { return w.binding->displayName(); });
    if (auto* back = backing->_back.get()) {
      auto events = st->args.eventStream;
      back->onClick()->subscribe(tracker, [events](const ScreensPart::Unit&) {
        events->push(S::Events::ScreenEventBackClicked::default_());
      });
    }
    if (auto* purchases = st->purchasesPart())
      joinPurchases(*purchases, *screen, tracker);
    else
      joinVideoUnlock(st, *screen, tracker, offered);
    o.setActive(false);
    return screen;
  };
}

}  // namespace Assets::Code::Init
