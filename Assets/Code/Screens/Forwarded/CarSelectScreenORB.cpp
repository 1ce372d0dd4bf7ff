/*
 * Ties a fixed row of cards to the world's cars, card i showing car i. Each card follows its car's
 * lock state through the subscription made in init(), while the screen's Init routes the taps: the
 * card itself to _carClick, the coin button to _unlockCarWithCoins, the ad button to a rewarded
 * ad. No tap redraws a card; it opens when isUnlocked reports the change. Parts are reached
 * through handles checked at each use, so a card may lack some of them.
 */
#include "Assets/Code/Screens/Forwarded/CarSelectScreenORB.hpp"

#include <fmt/format.h>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

namespace {
// The flag exists for its initializer, which makes both component types known by name.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarButtonORB>("CarButtonORB");
  engine::registerComponentType<CarSelectScreenORB>("CarSelectScreenORB");
  return true;
}();
}  // namespace

void CarButtonORB::init(const CarPtr& car, const Cars::CarMenuLooks& looks, bool alwaysUnlocked,
                        std::int32_t price, W::Functional::IDisposableTracker& tracker) {
  setCarWithCurrentParts(car, looks, 30);
  showCarSprite->setValue(true);
  if (auto* t = priceText.get()) t->setText(std::to_string(price));
  engine::Handle<CarButtonORB> self(*this);
  // The lock state is set nowhere else in init(). The lambda holds a handle and not the bare
  // pointer, since the car's model can outlive the card. A car not owned but always unlocked gives
  // false || true, so its card stays open.
  car->isUnlocked->subscribe(tracker, [self, alwaysUnlocked](const bool& owned) {
    if (auto* b = self.get()) b->showUnlocked(owned || alwaysUnlocked);
  });
}

void CarButtonORB::showUnlocked(bool unlocked) {
  unlocked_ = unlocked;
  if (auto* o = lockMark.get()) o->setActive(!unlocked);
  if (auto* c = coinButton.get()) c->sceneObject().setActive(!unlocked);
  if (auto* a = adButton.get()) a->sceneObject().setActive(!unlocked);
  // The car and its name stand where the card places them, over the unlock buttons; without those they
  // come to the card's middle, not leaving its lower part empty.
  if (auto* part = carPart.get())
    if (auto* rt = part->sceneObject().getComponent<engine::RectTransform>()) {
      // Remembered on the first call only, before the part is moved. A part placed at (10, 40)
      // goes to (10, 0) when unlocked and back to (10, 40) when locked; storing the place on each
      // call would take the moved position for the original.
      if (!carPlace_) carPlace_ = rt->anchoredPosition();
      rt->setAnchoredPosition(unlocked ? engine::Vector2{carPlace_->x, 0} : *carPlace_);
    }
}

std::shared_ptr<CarSelectScreenBase::Init> CarSelectScreenORB::createScreen(const CreateArgs& args) {
  return std::make_shared<Init>(*this, args);
}

CarSelectScreenORB::Init::Init(CarSelectScreenORB& backing_, const CreateArgs& args)
    : CarSelectParallelCarUnlock::Init(args.world, backing_.carUnlockedSound), backing(backing_) {
  // The lower end of the configured price range, read once and shown on every card.
  const std::int32_t price = Configuration::DefaultGameConfigs::voxs()
                                 ->carSelectCfg()
                                 .newCarUnlockingModel.carUnlockPriceRange.from();
  const auto& cars = world->carsSkinModels;
  auto ads = args.ads;
  auto selected = args.selectedCar;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // With 3 buttons and 4 cars, i = 3 gives 3 < 4: the error is logged and the loop ends, leaving
    // the first three cards working. An empty handle in the row ends it in the same way.
    if (backing_._carButtons.size() < i + 1 || !backing_._carButtons[i].get()) {
      W::Logger::ILogExts::error(*W::Logger::Log::d(),
                                 fmt::format("There are more cars than buttons at {0}",
                                             "Assets.Code.Screens.Forwarded.CarSelectScreenORB.Init"));
      break;
    }
    CarButtonORB& button = *backing_._carButtons[i];
    const CarPtr car = cars[i];
    button.init(car, args.looks, isCarUnlocked(static_cast<std::int32_t>(i)), price, tracker);
    engine::Handle<CarButtonORB> handle(button);
    auto clicks = _carClick;
    if (auto* part = button.carPart.get())
      part->onClick()->subscribe(tracker, [handle, car, clicks, selected](const Unit&) {
        auto* b = handle.get();
        if (!b || !b->unlocked()) return;
        // Stored before the click goes out, so that whoever handles the click already finds this
        // car selected.
        if (selected) selected->setValue(W::Functional::Option<CarPtr>(car));
        clicks->push(car);
      });
    // A coin tap only passes the request on; nothing is paid or unlocked here.
    auto coins = _unlockCarWithCoins;
    if (auto* c = button.coinButton.get())
      c->onClick()->subscribe(tracker, [coins, car](const Unit&) { coins->push(car); });
    if (auto* a = button.adButton.get()) {
      const std::string screenName = baseScreenName();
      auto sound = sound_;
      a->onClick()->subscribe(tracker, [ads, car, screenName, sound](const Unit&) {
        if (!ads) return;
        auto result =
            ads->showRewarded(screenName, Code::Ads::RewardedPlacements::UNLOCK_CAR_FROM_CAR_SELECT_SCREEN);
        // No ad was started, so the car stays locked and the tap has no effect.
        if (result.isNone()) return;
        // Captures the car and the sound but nothing of the screen, because the ad may end after
        // the screen has gone. An ad broken off early reports false and unlocks nothing.
        result.get().videoWatched.onComplete([car, sound](bool watched) {
          if (!watched) return;
          car->unlockPermanently();
          if (auto* s = sound.get()) s->play(1.0f, 0.0f);
        });
      });
    }
  }
  // A card without a car would offer a lock and buttons that buy nothing.
  for (std::size_t i = cars.size(); i < backing_._carButtons.size(); ++i)
    if (auto* b = backing_._carButtons[i].get()) b->sceneObject().setActive(false);
}

engine::Handle<engine::SceneObject> CarSelectScreenORB::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

}  // namespace Assets::Code::Screens::Forwarded
