/*
 * Backs the world offer: it tells whether a way to unlock can be offered, hands the coin button
 * and price text to the code that binds the purchase, and writes the world's name on entry. The
 * backing component is held as a base type, so the accessors cast it and return an empty handle
 * when the cast fails. Callers have to check the handle before using it.
 */
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"

#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"

namespace Assets::Code::Screens::Unlock {

namespace W = com::quillbeam::WrenLib;

namespace {
std::shared_ptr<W::Reactive::IRxVal<bool>> constant(bool b) {
  return W::Reactive::RxVal<bool>::a(b);
}
}  // namespace

WorldUnlockScreen::Init::Init(WorldUnlockScreen& backing_, Ads ads_, Analytics analytics_,
                              SelectedWorld selectedWorld_, bool testingShortcuts_, WorldTitle worldTitle)
    : ItemUnlockScreenWithAds::Init(backing_, std::move(ads_), std::move(analytics_), testingShortcuts_,
                                    ScreensEnum::WorldUnlock, ""),
      selectedWorld(std::move(selectedWorld_)),
      worldTitle_(std::move(worldTitle)) {}

engine::Handle<W::Components::ui::UIClickForwarder> WorldUnlockScreen::Init::buyWithCoins() const {
  if (const auto* b = dynamic_cast<const WorldUnlockScreen*>(backing.get())) return b->_buyWithCoins;
  return {};
}

engine::Handle<engine::Text> WorldUnlockScreen::Init::coinPrice() const {
  if (const auto* b = dynamic_cast<const WorldUnlockScreen*>(backing.get())) return b->_coinPrice;
  return {};
}

bool WorldUnlockScreen::Init::hasActiveButtons() {
  refreshWatchAd();
  const auto* coins = buyWithCoins().get();
  // Reads the coin button's own flag, which the purchase flow switches, so the answer does not
  // depend on the screen already being shown.
  return watchAdActive() || (coins && coins->sceneObject().activeSelf());
}

void WorldUnlockScreen::Init::onEnter() {
  ItemUnlockScreenWithAds::Init::onEnter();
  const auto* b = dynamic_cast<const WorldUnlockScreen*>(backing.get());
  if (!b || !selectedWorld) return;
  if (auto* t = b->_worldName.get()) {
    const auto world = selectedWorld->value();
    // With no title function the model's own name is written; with no world selected the earlier
    // text stays.
    if (world) t->setText(worldTitle_ ? worldTitle_(*world) : world->name());
  }
}

std::shared_ptr<W::Reactive::IRxVal<bool>> WorldUnlockScreen::Init::coinsViewEnabled() const {
  return constant(true);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> WorldUnlockScreen::Init::expViewEnabled() const {
  return constant(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> WorldUnlockScreen::Init::premiumCurrencyViewEnabled() const {
  return constant(false);
}

}  // namespace Assets::Code::Screens::Unlock
