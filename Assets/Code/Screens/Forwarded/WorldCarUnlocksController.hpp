// WorldCarUnlocksController: which locked car of one world the car select screen offers on its unlock
// page, remembered per world ("carToUnlockForWorld|{0}"), and the three ways that page unlocks it: the free
// tap once the game-wide wait is over, a rewarded ad that ends the wait, and a coin payment that ends it
// (the payment itself is the purchases part's). One per car select screen, disposed with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarUnlockBinding.hpp"
#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Screens::Forwarded {

class WorldCarUnlocksController final : public ::IDisposable {
 public:
  using CarPtr = std::shared_ptr<Models::CarsSkinModel>;
  using CarOpt = com::quillbeam::WrenLib::Functional::Option<CarPtr>;
  using IdOpt = com::quillbeam::WrenLib::Functional::Option<std::string>;
  // Picks an index in 0 .. n - 1, uniformly.
  using Pick = std::function<std::int32_t(std::int32_t n)>;

  WorldCarUnlocksController(
      std::vector<CarPtr> unlockableCars,
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxRef<IdOpt>> carToUnlockUniqueId,
      Cars::CarUnlockBinding& carUnlockContainer,
      std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads, std::string analyticsScreenName,
      std::function<void(const CarPtr&)> onNewCarUnlocked,
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics,
      std::shared_ptr<CarUnlocksController> controller, Cars::CarMenuLooks looks, IdOpt promotedCarId = {},
      Pick pick = {}, std::shared_ptr<const Models::Clock> clock = Models::Clock::system(),
      Cars::CarUnlockBinding::PromotionOpt promotion = {});
  ~WorldCarUnlocksController() override { Dispose(); }

  CarOpt currentUnlockableCar() const { return currentUnlockableCarRx->value(); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<CarOpt>> currentUnlockableCarVal() const {
    return currentUnlockableCarRx;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isUnlockAnimating() const {
    return _isUnlockAnimating;
  }
  Cars::CarUnlockBinding::Init& carUnlockBinding() { return *carUnlockBinding_; }
  const std::shared_ptr<CarUnlocksController> controller;
  // Taps on the page's buy-with-coins button.
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
  unlockCarWithCoins() const;

  // The wait is over, no car was ever unlocked through it, and a car is offered.
  bool shouldForceUnlock() const;

  // The first car with the promoted id that is still locked.
  static CarOpt tryGeneratePromotionUnlockableCar(const std::vector<CarPtr>& cars, const IdOpt& promotedId);
  // A locked car chosen uniformly, or none.
  static CarOpt tryGenerateNewUnlockableCar(const std::vector<CarPtr>& cars, const Pick& pick);

  // The page's unlock tap; ignored while the animation plays and while the wait still runs.
  void unlockClicked();
  void watchVideoClicked();

  void Dispose() override;

 private:
  void replaceIfUnlocked(const CarOpt& car);

  const std::vector<CarPtr> unlockableCars;
  const std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
  const std::string analyticsScreenName;
  const std::function<void(const CarPtr&)> onNewCarUnlocked;
  const std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  const Pick pick_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  com::quillbeam::WrenLib::Functional::DisposableTracker offerTracker_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<CarOpt>> currentUnlockableCarRx;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _isUnlockAnimating;
  std::unique_ptr<Cars::CarUnlockBinding::Init> carUnlockBinding_;
  bool disposed_ = false;
};

}  // namespace Assets::Code::Screens::Forwarded
