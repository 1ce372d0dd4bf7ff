/*
 * Keeps one locked car on offer and carries out its unlock. The constructor settles the first
 * offer, and from then on currentUnlockableCarRx is the shared state: one subscriber stores its
 * id, another watches the offered car and moves on once it is unlocked. A tap on unlock plays an
 * animation whose late step unlocks the car, which sets off that same replacement. A watched ad
 * only ends the wait, leaving the unlock itself to a later tap. Dispose stops the animation before
 * the binding goes, because its steps call back here.
 */
#include "Assets/Code/Screens/Forwarded/WorldCarUnlocksController.hpp"

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_CarUnlockedByUser.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/Random.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using W::Functional::Unit;
using DateOpt = W::Functional::Option<W::system::DateTime>;

namespace {
const Ads::RewardedPlacement& placement() {
  return Code::Ads::RewardedPlacements::UNLOCK_CAR_FROM_CAR_SELECT_SCREEN;
}
}  // namespace

WorldCarUnlocksController::CarOpt WorldCarUnlocksController::tryGeneratePromotionUnlockableCar(
    const std::vector<CarPtr>& cars, const IdOpt& promotedId) {
  if (promotedId.isNone()) return {};
  for (const auto& c : cars)
    if (!c->isUnlocked->value() && c->binding->uniqueIdentifier() == promotedId.get()) return CarOpt(c);
  return {};
}

WorldCarUnlocksController::CarOpt WorldCarUnlocksController::tryGenerateNewUnlockableCar(
    const std::vector<CarPtr>& cars, const Pick& pick) {
  // Locked cars are gathered first so that the index counts only them: with A unlocked and B and C
  // locked, n is 2 and a pick of 1 gives C.
  std::vector<CarPtr> locked;
  for (const auto& c : cars)
    if (!c->isUnlocked->value()) locked.push_back(c);
  if (locked.empty()) return {};
  const auto n = static_cast<std::int32_t>(locked.size());
  std::int32_t i = pick ? pick(n) : engine::Random::global().range(0, n);
  // A custom pick may return anything, so an index outside the list falls back to the first locked
  // car, as when it returns 2 for n = 2.
  if (i < 0 || i >= n) i = 0;
  return CarOpt(locked[static_cast<std::size_t>(i)]);
}

WorldCarUnlocksController::WorldCarUnlocksController(
    std::vector<CarPtr> unlockableCars_, std::shared_ptr<W::Reactive::IRxRef<IdOpt>> carToUnlockUniqueId,
    Cars::CarUnlockBinding& carUnlockContainer, std::shared_ptr<Ads::RewardedAds> ads_,
    std::string analyticsScreenName_, std::function<void(const CarPtr&)> onNewCarUnlocked_,
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics_,
    std::shared_ptr<CarUnlocksController> controller_, Cars::CarMenuLooks looks, IdOpt promotedCarId,
    Pick pick, std::shared_ptr<const Models::Clock> clock, Cars::CarUnlockBinding::PromotionOpt promotion)
    : controller(std::move(controller_)),
      unlockableCars(std::move(unlockableCars_)),
      ads(std::move(ads_)),
      analyticsScreenName(std::move(analyticsScreenName_)),
      onNewCarUnlocked(std::move(onNewCarUnlocked_)),
      analytics(std::move(analytics_)),
      pick_(std::move(pick)),
      _isUnlockAnimating(W::Reactive::RxRef<bool>::a(false)) {
  // A promoted car that is still locked takes the offer.
  if (auto promoted = tryGeneratePromotionUnlockableCar(unlockableCars, promotedCarId); promoted.isSome())
    carToUnlockUniqueId->setValue(IdOpt(promoted.get()->binding->uniqueIdentifier()));

  // The stored id is read after the promotion may have overwritten it, which is what lets a
  // promoted car win over the remembered one. An id that matches no car in this list leaves the
  // offer empty.
  CarOpt first;
  if (const auto stored = carToUnlockUniqueId->value(); stored.isSome())
    for (const auto& c : unlockableCars)
      if (c->binding->uniqueIdentifier() == stored.get()) {
        first = CarOpt(c);
        break;
      }
  // Draws come from locked cars only, so the loop that follows needs at most one pass to get past
  // a stored car that is already unlocked.
  if (first.isNone()) first = tryGenerateNewUnlockableCar(unlockableCars, pick_);
  // A stored offer that is already unlocked (won elsewhere since) is replaced before anyone sees it.
  while (first.isSome() && first.get()->isUnlocked->value())
    first = tryGenerateNewUnlockableCar(unlockableCars, pick_);
  // Created only once the first offer is settled, and before the subscriptions and the zip below,
  // which all need it.
  currentUnlockableCarRx = W::Reactive::RxRef<CarOpt>::a(first);
  if (first.isNone()) controller->checkIfThereAreCarsAvailable();

  // An empty offer is written too, so the stored id is cleared when no locked car is left.
  currentUnlockableCarRx->subscribe(tracker, [carToUnlockUniqueId](const CarOpt& car) {
    carToUnlockUniqueId->setValue(car.isSome() ? IdOpt(car.get()->binding->uniqueIdentifier()) : IdOpt());
  });
  // Whatever unlocks the offered car (this page, the lottery, a coin unlock), the next one is offered.
  currentUnlockableCarRx->subscribe(tracker, [this](const CarOpt& car) {
    // Drops the watch on the previous offer, so at most one car is watched at a time.
    offerTracker_.Dispose();
    if (car.isNone()) return;
    std::weak_ptr<Models::CarsSkinModel> weak = car.get();
    // The callback hangs on the car's own flag, so it holds the car weakly; a strong pointer would
    // let the car keep itself alive. No first emit is needed, since an offered car starts out
    // locked.
    car.get()->isUnlocked->subscribeWithoutEmit(offerTracker_, [this, weak](const bool& unlocked) {
      if (unlocked) replaceIfUnlocked(CarOpt(weak.lock()));
    });
  });

  auto readyTime = W::Reactive::RxValOps::zip(controller->carAvailableAt(), currentUnlockableCarRx,
                                              [](const W::system::DateTime& at, const CarOpt& car) {
                                                // The wait belongs to the whole game, so its end
                                                // time is passed on only while this world has a car
                                                // to offer.
                                                return car.isSome() ? DateOpt(at) : DateOpt();
                                              });
  auto adsAvailable = W::Reactive::RxValOps::map(
      ads->rewardedAdAvailable(placement()),
      [](const Ads::AdAvailability& a) { return Ads::AdAvailabilityExt::isAvailable(a); });
  // Copied, and captured by value below, so the price function doesn't depend on the configuration
  // object staying alive.
  const auto model = Configuration::DefaultGameConfigs::voxs()->carSelectCfg().newCarUnlockingModel;
  carUnlockBinding_ = std::make_unique<Cars::CarUnlockBinding::Init>(
      carUnlockContainer, currentUnlockableCarRx, readyTime, adsAvailable,
      [model](Cars::CarUnlockBinding::Duration left) { return model.carUnlockPrice(left); },
      std::move(promotion), std::move(looks), std::move(clock));

  carUnlockBinding_->unlockClicked()->subscribe(tracker, [this](const Unit&) { unlockClicked(); });
  if (auto* video = carUnlockBinding_->watchVideo())
    video->onClick()->subscribe(tracker, [this](const Unit&) { watchVideoClicked(); });
}

void WorldCarUnlocksController::replaceIfUnlocked(const CarOpt& car) {
  // The comparison drops a notice about a car that is no longer on offer, which would otherwise
  // replace the current offer for no reason.
  if (disposed_ || car.isNone() || currentUnlockableCar() != car) return;
  auto next = tryGenerateNewUnlockableCar(unlockableCars, pick_);
  currentUnlockableCarRx->setValue(next);
  if (next.isNone()) controller->checkIfThereAreCarsAvailable();
}

std::shared_ptr<W::Reactive::IRxObservable<Unit>> WorldCarUnlocksController::unlockCarWithCoins() const {
  if (auto* coins = carUnlockBinding_->buyWithCoins()) return coins->onClick();
  // Without a coin button the caller still gets something to subscribe to, a new subject on which
  // nothing here ever emits.
  return W::Reactive::Subject<Unit>::a();
}

bool WorldCarUnlocksController::shouldForceUnlock() const {
  return controller->remainingUnlockTime().millis() <= 0 && controller->unlockedCarTimes()->value() == 0 &&
         currentUnlockableCar().isSome();
}

void WorldCarUnlocksController::unlockClicked() {
  if (_isUnlockAnimating->value()) return;
  // The page offers the tap only once the wait is over; a tap that arrives otherwise unlocks nothing.
  if (currentUnlockableCar().isNone() || controller->remainingUnlockTime().millis() > 0) return;
  auto* page = carUnlockBinding_->backing.get();
  if (!page) return;
  auto sequence = page->playUnlockAnimation();
  auto animating = _isUnlockAnimating;
  // The steps run in this order: raise the flag, play the unlock animation, unlock the car, play
  // the appearance. This first step captures the flag rather than the controller.
  sequence.insert(sequence.begin(),
                  Cars::CarUnlockBinding::Step{0, {}, [animating] { animating->setValue(true); }});
  sequence.push_back({0, {}, [this] {
                        if (disposed_) return;
                        if (auto car = currentUnlockableCar(); car.isSome()) {
                          // Held in a local because unlocking makes the watch above change the
                          // current offer, and the callback must still receive the car that was
                          // just won.
                          CarPtr unlocked = car.get();
                          unlocked->unlockPermanently();
                          controller->carUnlocked();
                          if (onNewCarUnlocked) onNewCarUnlocked(unlocked);
                        }
                        // Outside the car check, so that an offer gone empty meanwhile can't leave
                        // the flag raised and later taps ignored.
                        _isUnlockAnimating->setValue(false);
                      }});
  sequence.push_back(page->playAppear());
  page->play(std::move(sequence));
}

void WorldCarUnlocksController::watchVideoClicked() {
  auto result = ads->showRewarded(analyticsScreenName, placement());
  if (result.isNone()) return;
  // The ad may finish after this controller is disposed, so the callback holds its own shared
  // pointers instead of this.
  auto ctrl = controller;
  auto sink = analytics;
  auto offer = currentUnlockableCarRx;
  result.get().videoWatched.onComplete([ctrl, sink, offer](bool watched) {
    const auto car = offer->value();
    if (car.isNone()) return;
    // Zeroed before the report, so the remaining time and price sent are those after the ad. An ad
    // that was not watched to its reward is reported as well, with the wait untouched.
    if (watched) ctrl->setTimerToZero();
    if (sink)
      sink->report(Init::AE_CarUnlockedByUser(
          watched, W::Functional::Option<W::Data::Duration>(ctrl->remainingUnlockTime()),
          ctrl->currentPrice(), Init::AE_UnlockedByUser::Method::RewardedAd,
          car.get()->binding->uniqueIdentifier()));
  });
}

void WorldCarUnlocksController::Dispose() {
  if (disposed_) return;
  // Set before the teardown, so a step or notice that arrives during it returns early. It also
  // makes the destructor's second call harmless.
  disposed_ = true;
  offerTracker_.Dispose();
  tracker.Dispose();
  if (carUnlockBinding_) {
    // The animation's last steps call back into this controller.
    if (auto* page = carUnlockBinding_->backing.get()) page->stop();
    carUnlockBinding_->Dispose();
  }
}

}  // namespace Assets::Code::Screens::Forwarded
