/*
 * Shows the watch-ad button by rewarded video availability and turns a click into a push on the
 * watched subject. The constructor subscribes to the click once; entering the screen starts
 * following availability, and disabling or destroying it stops that. Both subscriptions are also
 * tied to the scene object's tracker.
 */
#include "Assets/Code/Screens/Unlock/ItemUnlockScreenWithAds.hpp"

#include <stdexcept>

#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subscription.hpp"

namespace Assets::Code::Screens::Unlock {

namespace W = com::quillbeam::WrenLib;
namespace AN = com::quillbeam::WrenGame::AdNetworks;

ItemUnlockScreenWithAds::Init::Init(ItemUnlockScreenWithAds& backing_, Ads ads_, Analytics analytics_,
                                    bool testingShortcuts_, ScreensEnum screenType, std::string nameSuffix)
    : ItemUnlockScreen::Init(backing_, screenType, std::move(nameSuffix)),
      analytics(std::move(analytics_)),
      ads(std::move(ads_)),
      testingShortcuts(testingShortcuts_),
      incentivizedAdSubscription(W::Reactive::Subscription::empty()),
      placement_(Assets::Code::Ads::RewardedPlacements::WORLD_UNLOCK) {
  auto* button = backing_._watchAd.get();
  if (!button) throw std::runtime_error("ItemUnlockScreenWithAds template: no watch-ad button");
  // Until onEnter or refreshWatchAd looks at availability, the button shows only with the
  // shortcuts on.
  setWatchAdActive(testingShortcuts);
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
  // The click outlives nothing of this screen: it holds what it needs.
  button->onClick()->subscribe(
      tracker,
      [ads = ads, placement = placement_, watched = _watchedIncentivized, shortcuts = testingShortcuts,
       screenName = Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this)](
          const Unit&) { clicked(ads, placement, screenName, shortcuts, watched); });
}

ItemUnlockScreenWithAds::Init::~Init() {
  // The availability callback captures this, and the tracker follows the scene object rather than
  // this Init, so the subscription must end here.
  incentivizedAdSubscription->unsubscribe();
}

engine::Handle<W::Components::ui::UIClickForwarder> ItemUnlockScreenWithAds::Init::watchAd() const {
  // The handle is typed to the base class, so the cast recovers the button's owner; a null backing
  // also casts to null.
  if (const auto* b = dynamic_cast<const ItemUnlockScreenWithAds*>(backing.get())) return b->_watchAd;
  return {};
}

void ItemUnlockScreenWithAds::Init::setWatchAdActive(bool active) {
  if (auto* b = watchAd().get()) b->sceneObject().setActive(active);
}

bool ItemUnlockScreenWithAds::Init::watchAdActive() const {
  const auto* b = watchAd().get();
  return b && b->sceneObject().activeSelf();
}

void ItemUnlockScreenWithAds::Init::refreshWatchAd() {
  // Reads the current value once without subscribing; null ads count as unavailable.
  const bool available =
      ads && AN::AdAvailabilityExt::isAvailable(ads->rewardedAdAvailable(placement_)->value());
  setWatchAdActive(available || testingShortcuts);
}

// Static, with everything passed in, so the click handler never needs this.
void ItemUnlockScreenWithAds::Init::clicked(const Ads& ads, const AN::RewardedPlacement& placement,
                                            const std::string& screenName, bool testingShortcuts,
                                            const std::shared_ptr<W::Reactive::Subject<Unit>>& watched) {
  // Null ads give an empty result, the same path as a video that could not be shown.
  const auto result =
      ads ? ads->showRewarded(screenName, placement) : W::Functional::Option<AN::RewardedAdResult>();
  if (result.isSome()) {
    // A video that ends after the player left still counts: it was watched.
    result.unsafeGetValue().videoWatched.onComplete([watched](bool ok) {
      if (ok) watched->push(Unit{});
    });
  } else if (testingShortcuts) {
    // With shortcuts on and null ads, one click pushes one unit at once; if a video did start,
    // only its completion with true pushes.
    watched->push(Unit{});
  }
}

void ItemUnlockScreenWithAds::Init::onEnter() {
  ItemUnlockScreen::Init::onEnter();
  // A second entry without a disable between would otherwise leave two live subscriptions.
  incentivizedAdSubscription->unsubscribe();
  if (!ads) {
    setWatchAdActive(testingShortcuts);
    return;
  }
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing->sceneObject());
  incentivizedAdSubscription =
      ads->rewardedAdAvailable(placement_)->subscribe(tracker, [this](const AN::AdAvailability& a) {
        setWatchAdActive(AN::AdAvailabilityExt::isAvailable(a) || testingShortcuts);
      });
}

void ItemUnlockScreenWithAds::Init::disable() {
  ItemUnlockScreen::Init::disable();
  // The button keeps its last state from here until something sets it again, normally the next
  // onEnter.
  incentivizedAdSubscription->unsubscribe();
}

}  // namespace Assets::Code::Screens::Unlock
