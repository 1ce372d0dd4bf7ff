#pragma once

// WeaponUpgradeScreen: the weapon screen between car select and the race. It lists every weapon with its
// level bar and price; a tap selects a weapon to look at, the upgrade button buys the next level with gems
// after a confirmation popup, and now and then a card offers a free gem for a video. Init is the screen,
// built once; Refresh is one visit for the chosen car.
//
// Stored: "Weapon-upgrade-tutorial-watched" (bool), set the first time the upgrade tutorial shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Weapons/GemForRewardedAdOfferBinding.hpp"
#include "Assets/Code/Weapons/WeaponButton.hpp"
#include "Assets/Code/Weapons/WeaponModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Cars {
class CarSpritesDisplay;
}
namespace Assets::Code::Tumble {
class WeaponPreviewBinding;
class WeaponUpgradeAnimationBinding;
class WeaponUpgradeVisit;
}  // namespace Assets::Code::Tumble

namespace Assets::Code::Weapons {

class WeaponUpgradeScreen final : public engine::Component {
 public:
  using Forwarder = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;

  // A WeaponButtonWithText on the template's root.
  engine::Handle<engine::Template> weaponButtonPrefab;
  engine::Handle<Forwarder> playButton, popupYes, popupNo;
  engine::Handle<engine::Transform> buttonParent;
  engine::Handle<engine::SceneObject> popupParent;
  engine::Handle<engine::Text> title, popupPrice, popupDescription;
  engine::Handle<engine::SceneObject> tutorial;
  engine::Handle<GemForRewardedAdOfferBinding> gemForRewardedAdOffer;
  // The chosen car with the shown weapon, the upgrade popup's picture and the upgrade show (a visit
  // with a car uses them, through Tumble::WeaponUpgradeVisit).
  engine::Handle<Cars::CarSpritesDisplay> carPreview;
  engine::Handle<Tumble::WeaponPreviewBinding> upgradeWeaponPreview;
  engine::Handle<Tumble::WeaponUpgradeAnimationBinding> upgradeAnimation;

  void fields(engine::FieldVisitor& v) override;

  struct WeaponToShow {
    std::shared_ptr<WeaponModel> model;
    bool invokeUiEvents = true;
    friend bool operator==(const WeaponToShow&, const WeaponToShow&) = default;
  };

  class Init;
};
std::string toString(const WeaponUpgradeScreen::WeaponToShow& w);

class WeaponUpgradeScreen::Init final : public Screens::DefaultScreen, public Screens::GameUsableScreen {
 public:
  using EventObserver =
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Screens::Events::ScreenEventPtr>>;
  // A weapon given by the level-up module at a 1-based player level.
  struct WeaponReward {
    std::string sku;
    std::uint32_t unlockAtPlayerLevel = 0;
  };
  struct Deps {
    std::vector<std::shared_ptr<WeaponModel>> weapons;  // not empty
    std::vector<WeaponReward> weaponRewards;
    Models::CurrencyModel* gems = nullptr;
    Act<std::int32_t> flyGemsToCounter;
    // A one-button message ("Close").
    Act<const std::string&> showInfo;
    EventObserver screenEvents;
    com::quillbeam::WrenGame::AdNetworks::RewardedAds* ads = nullptr;
    Models::Storage storage = Models::StoredValues::player();
  };

  static constexpr const char* tutorialKey = "Weapon-upgrade-tutorial-watched";
  static constexpr const char* lockedInfo = "Reach level {0} to unlock {1}!";

  Init(WeaponUpgradeScreen& backing, Deps deps);
  ~Init() override;

  const engine::Handle<WeaponUpgradeScreen> backing;
  const std::vector<std::shared_ptr<WeaponModel>> weapons;
  Models::CurrencyModel& gemsModel;

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<WeaponToShow>> selectedWeapon;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<std::shared_ptr<WeaponModel>>>
      weaponUpgraded, upgradeClick;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<WeaponToShow>> refreshWeapon;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      backPressed;
  std::vector<std::unique_ptr<WeaponButtonWithText::Init>> weaponButtons;
  const Models::PrefValPtr<bool> tutorialWatched;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>> timesPlayerEnteredThisScreen;
  std::unique_ptr<GemForRewardedAdOfferBinding::Init> offer;

  void onEnter() override;
  bool handleBack() override;
  engine::Handle<engine::SceneObject> sceneObject() const override;
  com::quillbeam::WrenLib::Functional::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView()
      override {
    return {};
  }
  void Dispose() override;

  bool popupOpen() const;
  const EventObserver& screenEvents() const { return deps_.screenEvents; }

  class Refresh;

 private:
  Deps deps_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  com::quillbeam::WrenLib::Functional::DisposableTracker levelTracker_;
};

class WeaponUpgradeScreen::Init::Refresh final : public Screens::ForwardedScreen<WeaponUpgradeScreen::Init>,
                                                 public Screens::GameUsableScreen,
                                                 public Screens::IScreenWithCoinsView {
 public:
  // `carVisit`, when given, makes what shows the chosen car during the visit (the car, its weapon, the
  // upgrade show and the tutorial).
  using CarVisit =
      std::function<std::unique_ptr<Tumble::WeaponUpgradeVisit>(Init& screen, bool& backIsDisabled)>;
  Refresh(std::shared_ptr<WeaponUpgradeScreen::Init> screen, Act<> play, CarVisit carVisit = {});
  ~Refresh() override;

  bool handleBack() override;
  void Dispose() override;
  com::quillbeam::WrenLib::Functional::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView()
      override {
    return com::quillbeam::WrenLib::Functional::Option<Screens::IScreenWithCoinsView*>(this);
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override {
    return on_;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override {
    return on_;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const override {
    return on_;
  }

  // True while an upgrade is being shown; back presses do nothing then.
  bool backIsDisabled = false;
  // Whether this visit showed the upgrade tutorial.
  bool tutorialShown() const { return tutorialShown_; }

 private:
  void onUpgradeClick(const std::shared_ptr<WeaponModel>& model);

  com::quillbeam::WrenLib::Functional::DisposableTracker dt;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> on_ =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(true);
  bool tutorialShown_ = false;
  bool disposed_ = false;
  std::unique_ptr<Tumble::WeaponUpgradeVisit> carVisit_;
  // The open popup's answer subscriptions.
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Functional::DisposableTracker>> answers_;
};

void registerWeaponScreenTypes();

}  // namespace Assets::Code::Weapons
