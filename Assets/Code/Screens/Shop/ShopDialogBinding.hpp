#pragma once

// The shop dialog and its coins page. The page offers a gift of coins for a rewarded advertisement: the
// gift button is shown while ads are on and the placement is not used up, looks usable (and shakes) only
// while an advertisement is ready, and a watched advertisement adds the coins at once. The coin counter
// catches up through the shop screen's transfer animation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/Placement.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Binding/ToggleBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/StageOptionUIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Shop {

using ClickForwarder = engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>;
using LazyDialogFactory = Fn<Factories::DialogFactory&>;
using EventObserver = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Events::ScreenEventPtr>>;

// The pages of the shop dialog.
enum class ShopTab : std::uint8_t { Coins = 0 };

// The rewarded-ad gift button: usable and unusable looks, each with the gift amount.
class CurrencyForRewardedAdButtonBinding : public engine::Component {
 public:
  ClickForwarder _clickForwarded;
  engine::Handle<com::quillbeam::WrenLib::Binding::ToggleBinding> _buttonToggle;
  engine::Handle<engine::Text> _currencyRewardOnEnabled, _currencyRewardOnDisabled;

  void fields(engine::FieldVisitor& v) override {
    v.field("_clickForwarded", _clickForwarded);
    v.field("_buttonToggle", _buttonToggle);
    v.field("_currencyRewardOnEnabled", _currencyRewardOnEnabled);
    v.field("_currencyRewardOnDisabled", _currencyRewardOnDisabled);
  }
};

// The coins page: its elements (shown, hidden and popped in together) and the gift button.
class BuyCoinsDialogBinding : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Transform>> _elements;
  engine::Handle<CurrencyForRewardedAdButtonBinding> currencyForRewardedAdButton;

  void fields(engine::FieldVisitor& v) override {
    v.field("_elements", _elements);
    v.field("currencyForRewardedAdButton", currencyForRewardedAdButton);
  }

  class Init;
};

class BuyCoinsDialogBinding::Init {
 public:
  static constexpr std::int32_t coinsForRewardedAd = 100;
  static inline const char* const noVideoText = "No video ad available";

  // `analyticsScreenName`: the base name of the screen the page is on.
  Init(BuyCoinsDialogBinding& backing, std::string analyticsScreenName,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled,
       com::quillbeam::WrenGame::AdNetworks::RewardedAds& rewardedAds, Models::CurrencyModel& coins,
       com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics, LazyDialogFactory dialogFactory,
       Models::Storage storage = Models::StoredValues::player());
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  const engine::Handle<BuyCoinsDialogBinding> backing;
  const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement& rewardedPlacement;

  // One event per watched gift, after the coins were stored.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  coinsForRewardedAdCollected() const {
    return _coinsForRewardedAdCollected;
  }
  // The page's elements with the gift button last.
  std::vector<engine::Handle<engine::Transform>> elementsToAnimate() const;
  // Activates the elements and pops them in; the gift button then follows the availability again.
  void show();
  void hide();
  void Dispose();

 private:
  void applyAvailability();
  void onGiftClicked();

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      _coinsForRewardedAdCollected =
          com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>::a();
  std::string screenName;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled;
  std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxVal<com::quillbeam::WrenGame::AdNetworks::AdAvailability>>
      availability_;
  com::quillbeam::WrenGame::AdNetworks::RewardedAds& rewardedAds;
  Models::CurrencyModel& coins;
  com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics;
  LazyDialogFactory dialogFactory;
  Models::Storage storage_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> shake, appear_;
  // Set while this page lives: an ad that ends after it is gone grants nothing here.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The shop dialog: optional coins tab button, the coins page, optional close and own back buttons.
class ShopDialogBinding : public engine::Component {
 public:
  com::quillbeam::WrenLib::Components::ui::StageOptionUIClickForwarder _coinsButton;
  engine::Handle<BuyCoinsDialogBinding> _buyCoinsDialogBinding;
  ClickForwarder closeButtonOpt;
  ClickForwarder _overridenBackButtonOpt;

  void fields(engine::FieldVisitor& v) override {
    v.field("_coinsButton", _coinsButton);
    v.field("_buyCoinsDialogBinding", _buyCoinsDialogBinding);
    v.field("closeButtonOpt", closeButtonOpt);
    v.field("_overridenBackButtonOpt", _overridenBackButtonOpt);
  }

  class Init;
};

class ShopDialogBinding::Init {
 public:
  Init(ShopDialogBinding& backing, std::string analyticsScreenName,
       std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> adsDisabled,
       com::quillbeam::WrenGame::AdNetworks::RewardedAds& rewardedAds, Models::CurrencyModel& coins,
       com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics, LazyDialogFactory dialogFactory,
       Models::Storage storage = Models::StoredValues::player());
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  const engine::Handle<ShopDialogBinding> backing;
  BuyCoinsDialogBinding::Init& buyCoinsDialogBinding() { return *buyCoins_; }
  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<
      com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>>
  closeButtonClick() const;
  com::quillbeam::WrenLib::Functional::Option<ClickForwarder> overridenBackButtonOpt() const;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<ShopTab>> openedTab =
      com::quillbeam::WrenLib::Reactive::RxRef<ShopTab>::a(ShopTab::Coins);
  void Dispose();

 private:
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::unique_ptr<BuyCoinsDialogBinding::Init> buyCoins_;
};

// A template with a ShopDialogBinding at its root.
using ShopDialogBindingPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Screens::Shop
