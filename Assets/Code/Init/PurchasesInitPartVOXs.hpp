// PurchasesInitPartVOXs: the coin and rewarded-ad unlock flows between the economy screens and the player's
// models. It spends coins to unlock a world for good, to end the timed car wait, to unlock a car of a brand
// car select screen, or to unlock a car part; it opens a world for a while after the world's rewarded ad;
// it asks the player to confirm a coin purchase, says when coins are missing, and reports the analytics
// events. Built once at start-up, after the screens part; it keeps no state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Init {

// What the unlock flows use of the screens part: its analytics, its dialogs, the selected world and its
// car select screens, and the way back to that car select screen.
struct PurchasesInitPartArgs {
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  std::function<Screens::Factories::DialogFactory&()> dialogFactory;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::shared_ptr<Models::WorldModel>>>
      selectedWorld;
  // The selected world's current car select screen (rebuilt when the world changes).
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<
      std::shared_ptr<Screens::Forwarded::CarSelectScreenBase::Init>>>
      carSelectScreen;
  // Back to the edition's select screen, then on to the selected world's car select screen.
  std::function<void()> goToSelectedWorldCarSelect;
  bool developerShortcuts = false;
};

class PurchasesInitPartVOXs {
 public:
  using Unit = com::quillbeam::WrenLib::Functional::Unit;
  using CarSelectPtr = std::shared_ptr<Screens::Forwarded::CarSelectScreenBase::Init>;
  using DialogFactory = Screens::Factories::DialogFactory;

  // The world unlock screen's inputs: the watched-ad event, the coin button's clicks and its price text.
  struct WorldUnlockScreen {
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> watchedIncentivized;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> buyWithCoins;
    std::function<void(bool)> setBuyWithCoinsActive;
    std::function<void(const std::string&)> setCoinPrice;
    // Ends with the screen's object.
    com::quillbeam::WrenLib::Functional::IDisposableTracker* tracker = nullptr;
  };
  // A request of the customisation screen to buy a part.
  struct UnlockPartData {
    std::string uniqueId;
    std::int32_t price = 0;
    std::function<void()> unlock;
  };

  using Args = PurchasesInitPartArgs;

  PurchasesInitPartVOXs(PurchasesInitPartArgs args,
                        std::shared_ptr<const Configuration::VOXsGameConfig> gameConfig,
                        Models::CurrencyModel& coins);
  ~PurchasesInitPartVOXs();

  // Follows the car select screens of the selected world.
  void init();
  // The world unlock screen, once it is built.
  void bindWorldUnlockScreen(const WorldUnlockScreen& screen);
  // The customisation screen's part requests, once it is built.
  void bindCustomizationScreen(
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<UnlockPartData>> requests,
      com::quillbeam::WrenLib::Functional::IDisposableTracker& screenTracker);

  com::quillbeam::WrenLib::Concurrent::Future<bool> checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(
      std::int32_t price, const std::string& analyticsContext, const std::string& itemName);
  void buyDialog(std::function<void(bool)> reportAnalytics, std::function<void()> unlockAction,
                 std::int32_t price, const std::string& action);
  void buyWorld(const std::shared_ptr<Models::WorldModel>& world, std::int32_t price);
  void buyCarUnlockTimerToZero(
      const Screens::Forwarded::CarPtr& car,
      com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Data::Duration> timeRemaining,
      std::int32_t price, std::function<void()> unlockCar);
  void buyPart(const std::string& uniqueId, std::int32_t price, std::function<void()> unlockPart);

  float worldUnlockSeconds() const;

 private:
  void followCarSelect(const CarSelectPtr& screen);
  void notEnoughCoins();

  const Args args;
  const std::shared_ptr<const Configuration::VOXsGameConfig> gameConfig;
  Models::CurrencyModel& coins;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  com::quillbeam::WrenLib::Functional::DisposableTracker carSelectTracker_;
};

}  // namespace Assets::Code::Init
