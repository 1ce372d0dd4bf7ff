/*
 * Clones a button that pays coins for a watched rewarded ad and ties its subscriptions to the
 * clone's dispose tracker. A click asks for the ad, and its completion callback pays and saves the
 * coins. Separately, the button's visibility follows the ads-disabled flag and the ad's
 * availability for the same placement.
 */
#include "Assets/Code/Init/FreeCoinsButtonPart.hpp"

#include "Assets/Code/Screens/Bindings/FreeCoinsBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;

engine::SceneObject* createFreeCoinsButton(const FreeCoinsButtonArgs& args) {
  // Analytics, the screen name and the ads-disabled flag may be missing; each has a fallback
  // below.
  if (!args.prefab || !args.holder || !args.rewardedAds || !args.coins) return nullptr;
  auto* clone = args.prefab->instantiate(*args.holder);
  if (!clone) return nullptr;
  auto& click = W::Extensions::SceneObjectExts::EnsureComponent<W::Components::ui::UIClickForwarder>(*clone);
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*clone);
  const Ads::RewardedPlacement placement(kFreeCoinsPlacement);

  auto rewardedAds = args.rewardedAds;
  auto analytics = args.analytics;
  // The callbacks copy this raw pointer, so the coins model must outlive the button and an ad
  // still playing.
  auto* coins = args.coins;
  const std::int32_t amount = args.coinsToGive;
  auto screenName = args.screenName;
  click.onClick()->subscribe(tracker, [=](const W::Functional::Unit&) {
    if (analytics) analytics->report(AE_MainMenu(AE_MainMenu::Button::WatchVideo));
    auto shown = rewardedAds->showRewarded(screenName ? screenName() : std::string(), placement);
    // No ad was started, so there is no completion to wait for.
    if (shown.isNone()) return;
    shown.get().videoWatched.onComplete([=](bool watched) {
      // An ad that was not watched pays nothing.
      if (!watched) return;
      // A sum past the type's limit stays at the limit instead of wrapping round.
      coins->setSavedValue(engine::saturatingAdd(coins->savedValue(), amount));
      coins->refreshViewValue();
      coins->saveOnDisk();
      if (analytics) analytics->report(AE_Coins(true, amount, AE_Coins::Action::WatchAd));
    });
  });

  // Without a flag, ads count as enabled for good.
  auto adsDisabled = args.adsDisabled ? args.adsDisabled : W::Reactive::RxVal<bool>::a(false);
  auto visible =
      W::Reactive::RxValOps::zip(adsDisabled, rewardedAds->rewardedAdAvailable(placement),
                                 [](bool disabled, Ads::AdAvailability availability) {
                                   return !disabled && availability == Ads::AdAvailability::Available;
                                 });
  auto* binding = clone->getComponent<Screens::Bindings::FreeCoinsBinding>();
  const engine::Handle<engine::SceneObject> object(*clone);
  visible->subscribe(tracker, [object, binding, amount](const bool& show) {
    // Checked first because binding is a plain pointer to a component of this object and is valid
    // only while the object lives.
    if (!object.alive()) return;
    object->setActive(show);
    if (binding && binding->coinText()) binding->coinText()->setText(std::to_string(amount));
  });
  return clone;
}

}  // namespace Assets::Code::Init
