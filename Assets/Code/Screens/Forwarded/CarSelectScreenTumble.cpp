/*
 * Runs a car screen where a tap previews and a separate button confirms, with a popup for locked
 * cars. A tap on an open car writes selectedCarInner, whose subscription updates the shared
 * selection and the preview; the select button then pushes that car to _carClick. A tap on a
 * locked car opens the popup, whose single answer comes back through a future and leads to the
 * coin flow, a rewarded ad or nothing. popupPromise is set just while an answer is awaited, and
 * opening, closing and the back action all rely on that.
 */
#include "Assets/Code/Screens/Forwarded/CarSelectScreenTumble.hpp"

#include <fmt/format.h>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using W::Functional::Unit;
using Result = CarSelectScreenTumble::CarUnlockPopup::Result;

namespace {
[[maybe_unused]] const bool registered = [] {
  // Registered only if the name is not yet taken, since this general binding type is not this
  // screen's own.
  if (!engine::TypeRegistry::instance().find("ToggleBinding"))
    engine::registerComponentType<W::Binding::ToggleBinding>("ToggleBinding");
  engine::registerComponentType<CarButtonTumble>("CarButtonTumble");
  engine::registerComponentType<CarSelectScreenTumble>("CarSelectScreenTumble");
  return true;
}();
}  // namespace

W::Concurrent::Future<Result> CarSelectScreenTumble::CarUnlockPopup::showPopup(bool adAvailable,
                                                                               std::int32_t price) {
  // A popup still open is answered Close first, so that no answer is left waiting forever.
  tryClose();
  // Each opening gets its own tracker, so its button handlers end with it. With a shared one they
  // would pile up, and a tap in the third opening would run three handlers.
  popupTracker_ = std::make_shared<W::Functional::DisposableTracker>();
  if (auto* o = _baseGO.get()) o->setActive(true);
  if (auto* t = _coinPrice.get()) t->setText(std::to_string(price));
  // Hands the promise out through popupPromise, which marks the popup as open. Until it is set,
  // answer() returns without doing anything.
  auto future = W::Concurrent::Future<Result>::async(popupPromise);
  if (auto* ad = _watchAd.get()) {
    // Without an ad the button is disabled and also gets no handler, so only the coin and close
    // buttons can answer.
    ad->setEnabled(adAvailable);
    if (adAvailable)
      ad->uiClick()->subscribe(*popupTracker_, [this](const Unit&) { answer(Result::WatchAd); });
  }
  if (auto* c = _payCoins.get())
    c->onClick()->subscribe(*popupTracker_, [this](const Unit&) { answer(Result::BuyWithCoins); });
  if (auto* c = _closeButton.get())
    c->onClick()->subscribe(*popupTracker_, [this](const Unit&) { answer(Result::Close); });
  return future;
}

// Ends the popup with one result. The promise is moved out first, so a second tap finds none and
// returns. The code waiting for the answer may open the popup again from within tryComplete; the
// old promise and tracker are locals by then, so the new opening's own are left alone.
void CarSelectScreenTumble::CarUnlockPopup::answer(Result r) {
  auto promise = std::move(popupPromise);
  popupPromise.reset();
  if (!promise) return;
  if (auto* o = _baseGO.get()) o->setActive(false);
  // Disposed after the answer has run, since the answer may come from one of these subscriptions.
  auto tracker = std::move(popupTracker_);
  promise->tryComplete(r);
  if (tracker) tracker->Dispose();
}

bool CarSelectScreenTumble::CarUnlockPopup::tryClose() {
  if (!popupPromise) return false;
  answer(Result::Close);
  return true;
}

std::shared_ptr<CarSelectScreenBase::Init> CarSelectScreenTumble::createScreen(const CreateArgs& args) {
  return std::make_shared<Init>(*this, args);
}

// Starts with the world's first car selected, or with an empty car when the world has none; the
// subscription and the select button both skip an empty one.
CarSelectScreenTumble::Init::Init(CarSelectScreenTumble& backing_, const CreateArgs& args)
    : CarSelectParallelCarUnlock::Init(args.world, backing_.carUnlockedSound),
      backing(backing_),
      selectedCarInner(W::Reactive::RxRef<CarPtr>::a(
          args.world->carsSkinModels.empty() ? CarPtr() : args.world->carsSkinModels.front())) {
  if (auto* o = backing_.unlockPopup._baseGO.get()) o->setActive(false);
  auto selected = args.selectedCar;
  engine::Handle<Cars::CarSpritesDisplay> preview = backing_.carPreview;
  auto looks = args.looks;
  // Previewing already changes the shared selection, before the select button is pressed. The
  // button only sends the click.
  selectedCarInner->subscribe(tracker, [selected, preview, looks](const CarPtr& car) {
    if (!car) return;
    if (selected) selected->setValue(W::Functional::Option<CarPtr>(car));
    if (auto* p = preview.get()) {
      p->setCarWithCurrentParts(car, looks, 45);
      p->showCarSprite->setValue(true);
    }
  });
  // Matches setSelected(i == 0) below: the first button starts out marked, and the next tap must
  // know which mark to remove.
  if (!backing_._carButtons.empty()) lastSelectedButton = backing_._carButtons.front();

  const std::int32_t price = Configuration::DefaultGameConfigs::voxs()
                                 ->carSelectCfg()
                                 .newCarUnlockingModel.carUnlockPriceRange.from();
  const auto& cars = world->carsSkinModels;
  auto ads = args.ads;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // With 4 buttons and 5 cars, i = 4 gives 4 < 5, so the fifth car is logged and left without a
    // button.
    if (backing_._carButtons.size() < i + 1 || !backing_._carButtons[i].get()) {
      W::Logger::ILogExts::error(*W::Logger::Log::d(),
                                 fmt::format("There are more cars than buttons at {0}",
                                             "Assets.Code.Screens.Forwarded.CarSelectScreenTumble.Init"));
      break;
    }
    CarButtonTumble& button = *backing_._carButtons[i];
    const CarPtr car = cars[i];
    // Fixed when the screen is built, unlike ownership, which is followed by the subscription and
    // read again at each tap.
    const bool free = isCarUnlocked(static_cast<std::int32_t>(i));
    button.setCarWithCurrentParts(car, looks, 30);
    button.showCarSprite->setValue(true);
    button.setSelected(i == 0);
    engine::Handle<CarButtonTumble> handle(button);
    car->isUnlocked->subscribe(tracker, [handle, free](const bool& owned) {
      if (auto* b = handle.get()) b->setLocked(!(owned || free));
    });
    if (auto* click = button.click.get())
      click->onClick()->subscribe(tracker, [this, handle, car, free, ads, price](const Unit&) {
        // Ownership is read at the moment of the tap, so a car unlocked while the screen is open
        // is previewed and no longer offered for sale.
        if (car->isUnlocked->value() || free) {
          // The old mark goes before the new one is set. When the same button is tapped twice, the
          // reverse order would leave it unmarked.
          if (auto* last = lastSelectedButton.get()) last->setSelected(false);
          if (auto* b = handle.get()) b->setSelected(true);
          lastSelectedButton = handle;
          selectedCarInner->setValue(car);
          return;
        }
        auto* template_ = backing.get();
        if (!template_) return;
        const auto& placement = Code::Ads::RewardedPlacements::UNLOCK_CAR_FROM_CAR_SELECT_SCREEN;
        // Asked at each tap, for the same placement that is shown later, so the popup reflects the
        // ads available at that moment.
        const bool adAvailable =
            ads && Ads::AdAvailabilityExt::isAvailable(ads->rewardedAdAvailable(placement)->value());
        auto coins = _unlockCarWithCoins;
        auto sound = sound_;
        const std::string screenName = baseScreenName();
        // The continuation works on copies and does not use this, as the answer and the ad's end
        // both come later than the tap.
        template_->unlockPopup.showPopup(adAvailable, price)
            .onComplete([coins, sound, ads, car, screenName](Result r) {
              if (r == Result::BuyWithCoins) coins->push(car);
              // Close stops here with nothing done, and so does BuyWithCoins once its request has
              // been pushed.
              if (r != Result::WatchAd || !ads) return;
              auto result = ads->showRewarded(
                  screenName, Code::Ads::RewardedPlacements::UNLOCK_CAR_FROM_CAR_SELECT_SCREEN);
              if (result.isNone()) return;
              result.get().videoWatched.onComplete([car, sound](bool watched) {
                // Only a video watched to its end unlocks the car; the lock mark then follows
                // through isUnlocked.
                if (!watched) return;
                car->unlockPermanently();
                if (auto* s = sound.get()) s->play(1.0f, 0.0f);
              });
            });
      });
  }
  // A button without a car would show an empty, locked card that answers nothing.
  for (std::size_t i = cars.size(); i < backing_._carButtons.size(); ++i)
    if (auto* b = backing_._carButtons[i].get()) b->sceneObject().setActive(false);
  if (auto* select = backing_.selectButton.get()) {
    auto clicks = _carClick;
    select->onClick()->subscribe(tracker, [this, clicks](const Unit&) {
      if (auto car = selectedCarInner->value()) clicks->push(car);
    });
  }
}

engine::Handle<engine::SceneObject> CarSelectScreenTumble::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

bool CarSelectScreenTumble::Init::handleBack() {
  // The first back press closes an open popup and is used up by that; with none open, the base
  // class decides.
  if (auto* b = backing.get())
    if (b->unlockPopup.tryClose()) return true;
  return CarSelectParallelCarUnlock::Init::handleBack();
}

}  // namespace Assets::Code::Screens::Forwarded
