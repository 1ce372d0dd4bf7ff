/*
 * Each purchase runs in two stages: a check that the balance covers the price, then the payment,
 * which reads the balance again before taking coins. Worlds and cars put a confirmation dialog
 * between the two; parts are paid for directly. Subscriptions live in the part's own trackers or
 * in a screen's tracker, and their callbacks use this object, so it must outlive the screens bound
 * to it.
 */
#include "Assets/Code/Init/PurchasesInitPartVOXs.hpp"

#include <fmt/format.h>

#include "Assets/Code/Screens/Coins/BuyBoxScreen.hpp"
#include "Assets/Code/Screens/Dialog/DialogButtons.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_CarUnlockedByUser.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_NotEnoughCoins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RVWatchedForWorld.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlockConfirmation.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace D = Screens::Dialog;
namespace F = Screens::Forwarded;
using W::Concurrent::Future;

namespace {
// The world's display name, or its id where the definition has none.
std::string displayName(const Models::WorldModel& world) {
  return world.binding->displayName();
}
}  // namespace

PurchasesInitPartVOXs::PurchasesInitPartVOXs(Args args_,
                                             std::shared_ptr<const Configuration::VOXsGameConfig> config,
                                             Models::CurrencyModel& coins_)
    : args(std::move(args_)), gameConfig(std::move(config)), coins(coins_) {}

PurchasesInitPartVOXs::~PurchasesInitPartVOXs() {
  // Both trackers hold callbacks that capture `this`, so they are ended before the members go
  // away.
  carSelectTracker_.Dispose();
  tracker.Dispose();
}

float PurchasesInitPartVOXs::worldUnlockSeconds() const {
  // The developer shortcut replaces the configured duration with 600 seconds, which is 10 minutes.
  return args.developerShortcuts ? 600.0f : gameConfig->generalKids().worldUnlockDuration;
}

void PurchasesInitPartVOXs::init() {
  if (args.carSelectScreen)
    args.carSelectScreen->subscribe(tracker, [this](const CarSelectPtr& screen) { followCarSelect(screen); });
}

// Wires the coin button of the current car select screen. The screen's concrete type decides the
// flow: one screen sells the end of a timer, the other sells a car outright. A screen of another
// type gets no subscription.
void PurchasesInitPartVOXs::followCarSelect(const CarSelectPtr& screen) {
  // The previous screen's subscription is dropped first, even when the new screen is null;
  // otherwise old and new callbacks would pile up in this tracker.
  carSelectTracker_.Dispose();
  if (!screen) return;
  if (auto* standard = dynamic_cast<F::CarSelectScreen::Init*>(screen.get())) {
    auto& world = standard->carUnlocksData();
    // `world` is a reference into the screen, so the callback tests this weak pointer before
    // touching it. A strong pointer would let the subscription keep the screen alive.
    std::weak_ptr<F::CarSelectScreenBase::Init> weak = screen;
    world.unlockCarWithCoins()->subscribe(carSelectTracker_, [this, weak, &world](const Unit&) {
      if (weak.expired()) return;
      // Controller, price and car are taken at the click and carried through the dialog. The
      // player thus pays the price that was checked, even if the current price changes while the
      // question is open.
      auto controller = world.controller;
      const std::int32_t price = controller->currentPrice();
      const auto car = world.currentUnlockableCar();
      if (car.isNone()) return;
      const F::CarPtr offered = car.get();
      checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(price, "buying_unlock_timer",
                                                              offered->binding->uniqueIdentifier())
          .onComplete([this, controller, offered, price](bool ok) {
            if (!ok) return;
            buyCarUnlockTimerToZero(
                offered, W::Functional::Option<W::Data::Duration>(controller->remainingUnlockTime()), price,
                [controller] { controller->setTimerToZero(); });
          });
    });
  } else if (auto* parallel = dynamic_cast<F::CarSelectParallelCarUnlock::Init*>(screen.get())) {
    std::weak_ptr<F::CarSelectScreenBase::Init> weak = screen;
    parallel->unlockCarWithCoins()->subscribe(carSelectTracker_, [this, weak](const F::CarPtr& car) {
      // The start of the price range is the price of every car here: with a range starting at 500,
      // each costs 500.
      const std::int32_t price = gameConfig->carSelectCfg().newCarUnlockingModel.carUnlockPriceRange.from();
      checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(price, "buying_unlock",
                                                              car->binding->uniqueIdentifier())
          .onComplete([this, weak, car, price](bool ok) {
            if (!ok) return;
            // There is no timer in this flow, so the remaining time is left empty. The car itself
            // is captured strongly: if the screen is gone when the player confirms, the sound is
            // skipped but the paid car is still unlocked.
            buyCarUnlockTimerToZero(car, {}, price, [weak, car] {
              if (auto s = weak.lock())
                if (auto* p = dynamic_cast<F::CarSelectParallelCarUnlock::Init*>(s.get()))
                  p->playCarUnlockedSound();
              car->unlockPermanently();
            });
          });
    });
  }
}

void PurchasesInitPartVOXs::bindWorldUnlockScreen(const WorldUnlockScreen& screen) {
  // Without a tracker from the screen, the subscriptions go to the part's own tracker and last
  // until this object is destroyed.
  auto& screenTracker =
      screen.tracker ? *screen.tracker : static_cast<W::Functional::IDisposableTracker&>(tracker);
  if (screen.watchedIncentivized)
    screen.watchedIncentivized->subscribe(screenTracker, [this](const Unit&) {
      // The selected world is read when the event arrives, not at binding, so a screen that stays
      // bound acts on the current selection. No selection means nothing happens.
      auto world = args.selectedWorld->value();
      if (!world) return;
      if (args.analytics) {
        args.analytics->report(AE_RVWatchedForWorld(world->name()));
        args.analytics->report(AE_WorldUnlock(displayName(*world), AE_WorldUnlock::Type::WatchAds, true));
      }
      // The world is opened before leaving for its car select screen.
      world->unlockTimed(static_cast<double>(worldUnlockSeconds()));
      if (args.goToSelectedWorldCarSelect) args.goToSelectedWorldCarSelect();
    });
  // The price is read once, so the text on the button and the amount charged cannot differ.
  const std::int32_t price = gameConfig->coins().worldCoinPrice;
  if (screen.setBuyWithCoinsActive) screen.setBuyWithCoinsActive(true);
  if (screen.setCoinPrice) screen.setCoinPrice(std::to_string(price));
  if (screen.buyWithCoins)
    screen.buyWithCoins->subscribe(screenTracker, [this, price](const Unit&) {
      auto world = args.selectedWorld->value();
      if (!world) return;
      checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(price, "buying_world", world->name())
          .onComplete([this, world, price](bool ok) {
            if (ok) buyWorld(world, price);
            if (args.analytics)
              args.analytics->report(
                  AE_WorldUnlock(displayName(*world), AE_WorldUnlock::Type::PurchasedWithCoins, ok));
          });
    });
}

void PurchasesInitPartVOXs::bindCustomizationScreen(
    std::shared_ptr<W::Reactive::IRxObservable<UnlockPartData>> requests,
    W::Functional::IDisposableTracker& screenTracker) {
  // The request is copied into the completion callback, since its price and unlock action are
  // needed there. `buyPart` shows no dialog.
  requests->subscribe(screenTracker, [this](const UnlockPartData& part) {
    checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(part.price, "buying_part", part.uniqueId)
        .onComplete([this, part](bool ok) {
          if (ok) buyPart(part.uniqueId, part.price, part.unlock);
        });
  });
}

void PurchasesInitPartVOXs::notEnoughCoins() {
  if (args.dialogFactory) Screens::Coins::BuyBoxScreen::notEnoughCoinsInfo(args.dialogFactory());
}

// Answers whether the balance covers the price at this moment; nothing is taken or reserved. Both
// outcomes return a future that is already completed. A refusal is reported and the player is told
// about it before the future is returned.
Future<bool> PurchasesInitPartVOXs::checkIfItIsPossibleToBuyWithCoinsAndOfferMoreCoinsIfNot(
    std::int32_t price, const std::string& analyticsContext, const std::string& itemName) {
  // An exact balance is enough: 500 coins cover a price of 500.
  if (coins.value() >= price) return Future<bool>::successful(true);
  if (args.analytics) args.analytics->report(AE_NotEnoughCoins(analyticsContext, itemName));
  notEnoughCoins();
  return Future<bool>::successful(false);
}

// Asks for confirmation, then takes the coins and runs `unlockAction`. `reportAnalytics` is called
// here with false alone, on a refusal or a balance that fell short; reporting a success is the job
// of `unlockAction`. `args.dialogFactory` must be set, as it is called without a check.
void PurchasesInitPartVOXs::buyDialog(std::function<void(bool)> reportAnalytics,
                                      std::function<void()> unlockAction, std::int32_t price,
                                      const std::string& action) {
  // The flag is shared by all the answers, so the first one counts and later ones do nothing. This
  // keeps a repeated "Yes" from charging twice.
  auto answered = std::make_shared<bool>(false);
  auto no = [reportAnalytics, answered] {
    if (*answered) return;
    *answered = true;
    if (reportAnalytics) reportAnalytics(false);
  };
  auto yes = [this, reportAnalytics, unlockAction, price, answered] {
    if (*answered) return;
    *answered = true;
    // The coins may have gone down while the question was open: a purchase is never had for less.
    if (coins.value() < price) {
      // Example: the question opens with 700 coins for a price of 500, and the balance drops to
      // 400 meanwhile. The purchase is reported as failed, the 400 coins stay, and nothing is
      // unlocked.
      if (reportAnalytics) reportAnalytics(false);
      notEnoughCoins();
      return;
    }
    // Coins are taken before the unlock runs: 700 coins at a price of 500 leave 200.
    coins.setValue(coins.value() - price);
    if (unlockAction) unlockAction();
  };
  // `action` completes the sentence, so it has to be a verb phrase such as "buy this world". The
  // "No" action is also passed as the optional one, so both count as a refusal.
  args.dialogFactory().createQuestion(
      fmt::format("Are you sure you want to spend {0} coins to {1}?", price, action),
      D::ButtonData("Yes", D::ButtonType::POSITIVE, std::make_shared<D::BA_Code>(yes)),
      D::ButtonData("No", D::ButtonType::NEGATIVE, std::make_shared<D::BA_Code>(no)),
      W::Functional::Option<D::ButtonActionPtr>(std::make_shared<D::BA_Code>(no)), true);
}

void PurchasesInitPartVOXs::buyWorld(const std::shared_ptr<Models::WorldModel>& world, std::int32_t price) {
  auto sink = args.analytics;
  auto go = args.goToSelectedWorldCarSelect;
  const std::string id = world->name();
  // The first callback ignores its argument because `buyDialog` passes it nothing but false; the
  // confirmed case is reported by the second, after the unlock.
  buyDialog(
      [sink, id, price](bool) {
        if (sink)
          sink->report(
              AE_WorldUnlockConfirmation(id, AE_WorldUnlockConfirmation::Method::Coins, false, price));
      },
      [sink, world, id, price, go] {
        world->unlockPermanently();
        if (sink)
          sink->report(
              AE_WorldUnlockConfirmation(id, AE_WorldUnlockConfirmation::Method::Coins, true, price));
        if (go) go();
      },
      price, "buy this world");
  if (sink) sink->report(AE_Coins(false, price, AE_Coins::Action::WorldPurchase));
}

// Serves both car flows: `unlockCar` either sets the timer to zero or unlocks the car for good,
// and `timeRemaining` is used for the report alone.
void PurchasesInitPartVOXs::buyCarUnlockTimerToZero(const F::CarPtr& car,
                                                    W::Functional::Option<W::Data::Duration> timeRemaining,
                                                    std::int32_t price, std::function<void()> unlockCar) {
  auto sink = args.analytics;
  const std::string id = car->binding->uniqueIdentifier();
  auto report = [sink, id, timeRemaining, price](bool successful) {
    if (sink)
      sink->report(
          AE_CarUnlockedByUser(successful, timeRemaining, price, AE_UnlockedByUser::Method::Coins, id));
  };
  buyDialog(
      report,
      [report, unlockCar] {
        // Success is reported here, once the car is unlocked, because `buyDialog` reports failures
        // only.
        if (unlockCar) unlockCar();
        report(true);
      },
      price, "unlock this car");
}

void PurchasesInitPartVOXs::buyPart(const std::string& /*uniqueId*/, std::int32_t price,
                                    std::function<void()> unlockPart) {
  if (args.analytics) args.analytics->report(AE_Coins(false, price, AE_Coins::Action::CarPart));
  // Asked by the part's own screen already; still never sold for less than its price.
  if (coins.value() < price) {
    notEnoughCoins();
    return;
  }
  // The price is deducted first, then the request's own action unlocks the part.
  coins.setValue(coins.value() - price);
  if (unlockPart) unlockPart();
}

}  // namespace Assets::Code::Init
