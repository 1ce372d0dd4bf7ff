#include "Assets/Code/Init/CoinsPart.hpp"

#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

std::unique_ptr<CoinsPart> CoinsPart::create(const GameType::DataForGameType* edition,
                                             engine::Transform& viewParent,
                                             engine::Transform& transferParent) {
  const auto* vox = dynamic_cast<const GameType::DataForGameTypeVOX*>(edition);
  const auto* economy = vox ? vox->currencyModule().get() : nullptr;
  if (economy == nullptr) return nullptr;
  std::unique_ptr<CoinsPart> part(new CoinsPart());
  part->model_ = std::make_shared<Models::GameCoinsModel>(part->tracker_);
  part->levelCoinsData_ = economy->levelCoinsData();
  // The counter sits in the top right corner of the menus, over them: the bottom corners hold the menus'
  // page, play and back buttons.
  auto& corner = viewParent.sceneObject().createChild("Coins Counter Corner");
  auto& rect = corner.addComponent<engine::RectTransform>();
  rect.setAnchorMin({1, 1});
  rect.setAnchorMax({1, 1});
  rect.setPivot({0.5f, 0.5f});
  rect.setSizeDelta({240, 88});
  rect.setAnchoredPosition({-170, -64});
  // The menu counter takes no clicks: the shop is not in this game's menus. A developer run offers the
  // console's currency commands.
  part->module_ =
      Currency::VirtualCurrencyModule::Init::coins(economy->coinsModule(), corner.transform(), transferParent,
                                                   com::quillbeam::WrenLib::Reactive::RxVal<bool>::a(false),
                                                   *part->model_, LevelEffects::TestingShortcuts::enabled());
  // The gems, where the economy has them: brand runs add their pickups to them.
  if (auto premium = economy->premiumCurrencyModuleOpt(); premium.isSome()) {
    // The gem counter sits under the coins counter.
    auto& gemsCorner = viewParent.sceneObject().createChild("Gems Counter Corner");
    auto& gemsRect = gemsCorner.addComponent<engine::RectTransform>();
    gemsRect.setAnchorMin({1, 1});
    gemsRect.setAnchorMax({1, 1});
    gemsRect.setPivot({0.5f, 0.5f});
    gemsRect.setSizeDelta({240, 88});
    gemsRect.setAnchoredPosition({-170, -160});
    part->premiumModel_ = std::make_unique<Models::PremiumCurrencyModel>();
    part->premiumModule_ = Currency::VirtualCurrencyModule::Init::premium(
        premium.get(), gemsCorner.transform(), transferParent,
        com::quillbeam::WrenLib::Reactive::RxVal<bool>::a(false), *part->premiumModel_,
        LevelEffects::TestingShortcuts::enabled());
    part->levelPremiumData_ = economy->levelPremiumCurrencyDataOpt();
  }
  return part;
}

CoinsPart::~CoinsPart() {
  premiumModule_.reset();
  module_.reset();
  tracker_.Dispose();
}

Screens::Forwarded::CurrencyView CoinsPart::resultView() const {
  return {model_.get(), module_->currencySprite};
}

void CoinsPart::showCounter(bool show) {
  if (auto view = module_->view->strict()) view->setActive(show);
}

void CoinsPart::showPremiumCounter(bool show) {
  if (!premiumModule_) return;
  if (auto view = premiumModule_->view->strict()) view->setActive(show);
}

}  // namespace Assets::Code::Init
