/*
 * Builds the shop screen from a template and wraps it for the screens part. buildShopScreen checks
 * its arguments, instantiates the screen and gives ShopScreen::Init a callback that makes a dialog
 * from the second template when called. Each visit then goes to that one backing screen, while
 * shopCoinsOf prepares the coins that a caller puts into the arguments.
 */
#include "Assets/Code/Init/ShopScreenPart.hpp"

#include <stdexcept>

#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Init {

namespace Sh = Assets::Code::Screens::Shop;

ScreensPart::Screen ShopScreenPart::visit(Tab) {
  return Sh::ShopScreen::Init::visit(backing, Sh::ShopTab::Coins);
}

std::shared_ptr<ShopScreenPart> buildShopScreen(const ShopScreenArgs& a) {
  if (!a.screenTemplate || !a.dialogTemplate || !a.parent)
    throw std::invalid_argument(
        "buildShopScreen: the shop screen and dialog templates and a parent are needed");
  if (!a.rewardedAds || !a.analytics || !a.adsDisabled || !a.dialogFactory || !a.screenEvents)
    throw std::invalid_argument("buildShopScreen: the ads, analytics, dialogs and screen events are needed");
  engine::SceneObject* o = a.screenTemplate->instantiate(*a.parent);
  auto* backing = o ? o->getComponent<Sh::ShopScreen>() : nullptr;
  if (!backing) {
    // The instance already hangs under the parent, so it has to be removed before the throw.
    if (o) o->destroy();
    throw std::invalid_argument("buildShopScreen: " + a.screenTemplate->file() +
                                " has no ShopScreen on its root");
  }
  const auto dialogTemplate = a.dialogTemplate;
  std::shared_ptr<Sh::ShopScreen::Init> shop;
  try {
    // The callback keeps its own copy of the arguments, but the services behind the raw pointers
    // are borrowed and must outlive the screen.
    shop = std::make_shared<Sh::ShopScreen::Init>(
        *backing,
        [a, dialogTemplate](engine::Transform& parent, const Sh::ShopScreen::Init& screen) {
          engine::SceneObject* d = dialogTemplate->instantiate(parent);
          auto* binding = d ? d->getComponent<Sh::ShopDialogBinding>() : nullptr;
          if (!binding)
            throw std::invalid_argument("buildShopScreen: " + dialogTemplate->file() +
                                        " has no ShopDialogBinding on its root");
          return std::make_unique<Sh::ShopDialogBinding::Init>(*binding, screen.baseScreenName(),
                                                               a.adsDisabled, *a.rewardedAds, *a.coins.model,
                                                               *a.analytics, a.dialogFactory, a.storage);
        },
        a.screenEvents, a.coins);
  } catch (...) {
    o->destroy();  // no half-built shop left on the canvas
    throw;
  }
  o->setActive(false);
  return std::make_shared<ShopScreenPart>(shop);
}

Sh::ShopCoins shopCoinsOf(Currency::VirtualCurrencyModule::Init& coinsModule) {
  Sh::ShopCoins c;
  c.model = &coinsModule.model;
  auto transfer = coinsModule.transferBinding;
  // strict() is asked at each animation, so preparing the coins does not need the binding yet.
  c.animateCurrency = [transfer](std::int32_t amount) { return transfer->strict()->animateCurrency(amount); };
  return c;
}

}  // namespace Assets::Code::Init
