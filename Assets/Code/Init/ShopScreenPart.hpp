#pragma once
// The shop as the screens part sees it, and how it is built from the edition's shop screen and shop dialog
// templates, the coins module and the ads part.

#include <memory>

#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Screens/Shop/ShopScreen.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

class ShopScreenPart final : public Screens::ForwardedScreen<Screens::Shop::ShopScreen::Init>,
                             public ScreensPart::IShopScreen {
 public:
  explicit ShopScreenPart(std::shared_ptr<Screens::Shop::ShopScreen::Init> shop)
      : Screens::ForwardedScreen<Screens::Shop::ShopScreen::Init>(std::move(shop)) {}
  // The shop has a coins page only: every tab opens it.
  ScreensPart::Screen visit(Tab tab) override;
  com::quillbeam::WrenLib::Functional::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView()
      override {
    return backing->asScreenWithCoinsView();
  }
  void Dispose() override { backing->Dispose(); }
  std::string screenText() const override { return backing->screenText(); }
};

struct ShopScreenArgs {
  const engine::Template* screenTemplate = nullptr;  // root: ShopScreen
  const engine::Template* dialogTemplate = nullptr;  // root: ShopDialogBinding
  engine::Transform* parent = nullptr;               // the menu canvas
  Screens::Shop::ShopCoins coins;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled;
  com::quillbeam::WrenGame::AdNetworks::RewardedAds* rewardedAds = nullptr;
  com::quillbeam::WrenGame::Analytics::WrenAnalytics* analytics = nullptr;
  Screens::Shop::EventObserver screenEvents;
  Screens::Shop::LazyDialogFactory dialogFactory;
  Models::Storage storage = Models::StoredValues::player();
};

// The shop screen, hidden; throws std::invalid_argument on missing templates, services or components.
std::shared_ptr<ShopScreenPart> buildShopScreen(const ShopScreenArgs& args);

// The coins and their gain animation, from the coins module.
Screens::Shop::ShopCoins shopCoinsOf(Currency::VirtualCurrencyModule::Init& coinsModule);

}  // namespace Assets::Code::Init
