/*
 * Extends the common screens part with the edition's lottery, shop, surprise box and daily
 * rewards, and with car customisation and weapon upgrade where they exist. The lazy screens are
 * made once and shared between the base part and this class's fields. After the base's init, this
 * part subscribes to its streams: a car click leads through weapon upgrade and customisation to
 * the level select or straight into a picked episode. Screen events are examined here only when
 * the base has declined them. Subscriptions tied to one screen sit in their own trackers, emptied
 * whenever that screen is replaced.
 */
#include "Assets/Code/Init/ScreensInitPartVOX.hpp"

#include <limits>
#include <type_traits>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBuyBoxClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenBuyCoinsScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUpgradeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceStart.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyValExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogHelpers.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace F = com::quillbeam::WrenLib::Functional;
namespace Lg = com::quillbeam::WrenLib::Logger;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace E = Screens::Events;
using Screens::ScreensEnum;
using ScreensPart::CarPtr;
using ScreensPart::Screen;
template <class A>
using Option = F::Option<A>;

// One set of lazy screens, passed by shared pointer so that the base constructor and the fields
// receive the same objects. Making the set twice would give two shops, one known to the base and
// another opened by the event handler.
struct ScreensInitPartVOX::Lazies {
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::ILotteryScreen>> lottery;
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IShopScreen>> shop;
  ScreensBinding::Lazy<Screen> buyBox;
  ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IDailyRewardsScreen>> dailyRewards;
  // None when the edition supplies no builder; the car flow tests these two options and skips the
  // step that is absent.
  Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>> customization;
  Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>> weaponUpgrade;

  // Lottery, shop, surprise box, daily rewards, then customisation and weapon upgrade where they exist.
  std::vector<ScreensBinding::Lazy<Screen>> additional() const {
    // buyBox is already a lazy Screen, so it is the one entry that needs no upcast.
    std::vector<ScreensBinding::Lazy<Screen>> out{F::LazyValExts::upcast<Screen>(lottery),
                                                  F::LazyValExts::upcast<Screen>(shop), buyBox,
                                                  F::LazyValExts::upcast<Screen>(dailyRewards)};
    customization.voidFold([] {}, [&](const auto& l) { out.push_back(F::LazyValExts::upcast<Screen>(l)); });
    weaponUpgrade.voidFold([] {}, [&](const auto& l) { out.push_back(F::LazyValExts::upcast<Screen>(l)); });
    return out;
  }
};

namespace {

// Wraps a builder as a lazy screen. An empty builder is accepted here and throws std::logic_error
// only when the screen is first asked for, so an edition may leave out a screen it never opens.
template <class T>
ScreensBinding::Lazy<T> built(const std::string& name, Fn<T> build) {
  return F::F::loggedLazy(name, [name, build = std::move(build)]() -> T {
    if (!build) throw std::logic_error("The edition has no " + name);
    return build();
  });
}

// The first four lazies are made even when their builders are empty. The last two exist only when
// their option holds a builder, so isSome() on them tells whether the edition has the screen.
std::shared_ptr<ScreensInitPartVOX::Lazies> makeLazies(const ScreensInitPartVOX::ScreensInitPartArgsVOX& a) {
  auto l = std::make_shared<ScreensInitPartVOX::Lazies>();
  l->lottery = built<std::shared_ptr<ScreensPart::ILotteryScreen>>("LotteryScreen", a.lotteryScreen);
  l->shop = built<std::shared_ptr<ScreensPart::IShopScreen>>("ShopScreen", a.shopScreen);
  l->buyBox = built<Screen>("BuyBoxScreen", a.buyBoxScreen);
  l->dailyRewards = built<std::shared_ptr<ScreensPart::IDailyRewardsScreen>>("DailyRewards", a.dailyRewards);
  a.customizationScreen.voidFold(
      [] {},
      [&](const auto& b) {
        l->customization =
            Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>>(
                built<std::shared_ptr<ScreensPart::ICarCustomizationScreen>>("CarCustomizationScreen", b));
      });
  a.weaponUpgradeScreen.voidFold(
      [] {},
      [&](const auto& b) {
        l->weaponUpgrade = Option<ScreensBinding::Lazy<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>>(
            built<std::shared_ptr<ScreensPart::IWeaponUpgradeScreen>>("WeaponUpgradeScreen", b));
      });
  return l;
}

}  // namespace

// args is copied into the delegated call, not moved: the order in which the two arguments are
// evaluated is unspecified, so a move could empty args before makeLazies reads it.
ScreensInitPartVOX::ScreensInitPartVOX(ScreensInitPartArgsVOX args)
    : ScreensInitPartVOX(args, makeLazies(args)) {}

// The base is constructed before the fields, so args.baseArgs has been read by the time vox_ takes
// args by move.
ScreensInitPartVOX::ScreensInitPartVOX(ScreensInitPartArgsVOX args, std::shared_ptr<Lazies> l)
    : ScreensInitPart(args.baseArgs, l->additional()),
      lotteryScreen(l->lottery),
      shopScreen(l->shop),
      buyBoxScreen(l->buyBox),
      dailyRewards(l->dailyRewards),
      customizationScreenOpt(l->customization),
      weaponUpgradeScreenOpt(l->weaponUpgrade),
      vox_(std::move(args)) {}

// Ends the per-screen subscriptions while the edition's fields still exist, since the car click
// callback captures this and reads them.
ScreensInitPartVOX::~ScreensInitPartVOX() {
  carSelectTracker_.Dispose();
  countersTracker_.Dispose();
  levelSoundTracker_.Dispose();
}

// The base's init must come first: it creates the controller behind sc() and the table behind
// screens(), and the wiring below dereferences both.
void ScreensInitPartVOX::init(InitArgs initArgs) {
  ScreensInitPart::init(std::move(initArgs));
  vox_.disableCurrencyViewPlusIconPromise.voidFold(
      [] {},
      [this](const auto& promise) {
        // The promise is completed with a value that follows the active screen, not with a
        // snapshot, so completing it once is enough. It is true on Shop and DailyReward and false
        // on other types.
        promise->complete(R::RxValOps::map(sc().active(), [](const Screen& s) {
          return s->screenType() == ScreensEnum::Shop || s->screenType() == ScreensEnum::DailyReward;
        }));
      });
  // A developer run's console page of the daily reward: its stored values, and the screen shown over the
  // active one as the play button would show it.
  if (LevelEffects::TestingShortcuts::enabled() && vox_.dailyRewardsModel) {
    // The console is a global instance and this registration is not held by tracker(), so the
    // callback may be called after the part is gone. Weak pointers let it do nothing then, and
    // keep it from prolonging the lives of the model, controller and screen.
    std::weak_ptr<Models::DailyRewardsModel> model = vox_.dailyRewardsModel;
    std::weak_ptr<ScreensPart::GameScreenController> controller = scPtr();
    std::weak_ptr<std::remove_reference_t<decltype(*dailyRewards)>> daily = dailyRewards;
    W::Components::DebugConsole::DConsole::instance().addOnShow(
        [model, controller, daily](W::Components::DebugConsole::DConsole& console) {
          const auto m = model.lock();
          if (!m) return;
          const auto r = console.registrarFor("DailyRewards");
          m->registerDConsole(r);
          r.register_("Show screen", [controller, daily] {
            const auto c = controller.lock();
            const auto lazy = daily.lock();
            if (!c || !lazy) return;
            const auto screen = lazy->strict();
            // The active screen must be read before the change; after goToNextScreen it would be
            // the daily reward itself.
            screen->updateForChangeScreen(c->active()->value());
            c->goToNextScreen(screen);
          });
        });
  }
  // A car clicked on the car select of the current world.
  screens().carSelect->onComplete(
      [this](const ScreensPart::Rx<std::shared_ptr<ScreensPart::ICarSelectScreen>>& rx) {
        // onComplete waits for the lazy car select instead of creating it. The stream then
        // delivers each rebuilt screen, and the old click subscription is dropped first, so clicks
        // are taken from the latest screen alone. A null screen leaves nothing subscribed.
        rx->subscribe(tracker(), [this](const std::shared_ptr<ScreensPart::ICarSelectScreen>& screen) {
          carSelectTracker_.Dispose();
          if (!screen) return;
          screen->carClick()->subscribe(carSelectTracker_, [this](const CarPtr& car) {
            // Customisation is not lost on the first branch: the weapon upgrade visit receives it
            // as the step to continue with.
            if (weaponUpgradeScreenOpt.isSome())
              openWeaponUpgrade(car);
            else
              startCustomizationScreen(car);
          });
        });
      });

  // Every level start of the current level select is announced.
  vox_.voiceOver.voidFold(
      [] {},
      [this](const ScreensInitPartArgsVOX::VoiceOver& voice) {
        // With a season select, the first case, nothing is subscribed; only the plain level select
        // announces its level starts.
        screens().seasonLevelSelectEither.voidFold(
            [](const auto&) {},
            [this, voice](const auto& lazy) {
              lazy->onComplete(
                  [this, voice](const ScreensPart::Rx<std::shared_ptr<ScreensPart::ILevelSelectScreen>>& rx) {
                    rx->subscribe(
                        tracker(),
                        [this, voice](const std::shared_ptr<ScreensPart::ILevelSelectScreen>& screen) {
                          levelSoundTracker_.Dispose();
                          if (!screen) return;
                          screen->levelStart()->subscribe(levelSoundTracker_,
                                                          [voice](const ScreensPart::LevelChoice&) {
                                                            if (voice.levelSelectedSound)
                                                              voice.levelSelectedSound();
                                                          });
                        });
                  });
            });
      });

  // The counters over each screen follow what that screen asks for; a screen without a coins view hides them.
  using Flag = std::shared_ptr<R::IRxVal<bool>> (Screens::IScreenWithCoinsView::*)() const;
  // Changing screens first cuts the counters off from the previous screen, whose flags could
  // otherwise still switch them. The lambda follow holds view by reference, which is sound only
  // because it is called within this callback and is not stored.
  sc().active()->subscribe(tracker(), [this](const Screen& screen) {
    countersTracker_.Dispose();
    const auto view = screen->asScreenWithCoinsView();
    auto follow = [this, &view](const Act<bool>& show, Flag flag) {
      if (!show) return;
      // There is no stream to follow here, so hiding takes one explicit false; with the old
      // subscriptions gone, it holds until the next screen change.
      if (view.isNone()) return show(false);
      (view.unsafeGetValue()->*flag)()->subscribe(countersTracker_, show);
    };
    follow(vox_.showCoinsCounter, &Screens::IScreenWithCoinsView::coinsViewEnabled);
    vox_.showPremiumCounter.voidFold(
        [] {},
        [&](const Act<bool>& a) { follow(a, &Screens::IScreenWithCoinsView::premiumCurrencyViewEnabled); });
    vox_.showExpBar.voidFold(
        [] {}, [&](const Act<bool>& a) { follow(a, &Screens::IScreenWithCoinsView::expViewEnabled); });
  });
}

void ScreensInitPartVOX::screenChanged(const Screen& screen) {
  ScreensInitPart::screenChanged(screen);
  vox_.voiceOver.voidFold([] {},
                          [&](const ScreensInitPartArgsVOX::VoiceOver& voice) {
                            switch (screen->screenType()) {
                              case ScreensEnum::Start:
                                // The flag is set when the sound is scheduled, not when it plays,
                                // so coming back to the start screen during the delay does not
                                // queue it again. It stays unset while there is no sound to play.
                                if (!startSoundRequested_ && voice.startScreenSound) {
                                  startSoundRequested_ = true;
                                  // The delayed call captures no this, only a weak token and a
                                  // copy of the sound, and stays silent once voiceAlive_ has been
                                  // released.
                                  com::quillbeam::WrenLib::Concurrent::ASync::WithDelay(
                                      voice.startSoundDelay, [alive = std::weak_ptr<bool>(voiceAlive_),
                                                              play = voice.startScreenSound] {
                                        if (alive.lock()) play();
                                      });
                                }
                                break;
                              case ScreensEnum::CarSelect:
                                if (voice.carScreenSound) voice.carScreenSound();
                                break;
                              case ScreensEnum::LevelSelect:
                                if (voice.levelScreenSound) voice.levelScreenSound();
                                break;
                              default:
                                break;
                            }
                          });
}

// The returned action holds the coins value itself rather than this, so it does not depend on the
// part's lifetime. The addition saturates instead of wrapping: with a 32-bit balance, 2147483600
// plus 100 gives 2147483647. None is returned when the edition has no coins.
ScreensInitPart::Option<Act<std::int32_t>> ScreensInitPartVOX::maybeCoinsModuleOpt() {
  auto coins = vox_.coins;
  if (!coins) return {};
  return Option<Act<std::int32_t>>(Act<std::int32_t>(
      [coins](std::int32_t n) { coins->setValue(engine::saturatingAdd(coins->value(), n)); }));
}

// Puts the daily reward in front of the screen the base chose. That screen is handed to the daily
// reward as its target, so the choice is kept. The reward screen is not created unless a reward is
// available and this is not the first session.
Screen ScreensInitPartVOX::onStartClickChangeScreen() {
  Screen target = ScreensInitPart::onStartClickChangeScreen();
  if (vox_.dailyRewardsModel && vox_.dailyRewardsModel->isDailyRewardAvailable() &&
      !args_.gamePrefs->firstSession()) {
    auto daily = dailyRewards->strict();
    daily->updateForChangeScreen(target);
    return daily;
  }
  return target;
}

// True means the event has been consumed. The base gets the first chance, so a type it accepts
// never reaches the cases below, and the selected car is read only after the base has run.
bool ScreensInitPartVOX::handleScreenEvent(const EventPtr& event) {
  if (ScreensInitPart::handleScreenEvent(event)) return true;
  const E::ScreenEvent* e = event.get();
  const auto car = args_.selectedCar->value();
  if (const auto* next = dynamic_cast<const E::ScreenEventNextLevelClicked*>(e)) {
    // Only a next press that names the weapon upgrade, with a car chosen, is taken here; any other
    // is reported as unhandled.
    if (next->goToOnNextPress.isSome() &&
        next->goToOnNextPress.unsafeGetValue() == ScreensEnum::WeaponsUpgrade && car.isSome()) {
      weaponUpgradeRoute(car.unsafeGetValue());
      return true;
    }
    return false;
  }
  if (dynamic_cast<const E::ScreenEventOpenUpgradeScreen*>(e)) {
    if (car.isNone()) return false;
    weaponUpgradeRoute(car.unsafeGetValue());
    return true;
  }
  // Two events can end in the dialog: an explicit request for more coins, and a box click that can
  // be covered by neither coins nor a free box.
  bool needMoreCoins = dynamic_cast<const E::ScreenEventNeedMoreCoins*>(e) != nullptr;
  if (dynamic_cast<const E::ScreenEventBuyBoxClicked*>(e)) {
    // A balance equal to the price is enough. With a price of 500 and a balance of 300, one free
    // box still opens the lottery, while no free box sets needMoreCoins and falls through to the
    // dialog.
    const bool canPay = vox_.coins && vox_.coins->savedValue() >= vox_.boxPrice;
    const bool freeBox = vox_.freeBoxes && vox_.freeBoxes->savedBoxes() > 0;
    if (canPay || freeBox) {
      auto lottery = lotteryScreen->strict();
      // The lottery is made the current screen before play() starts it.
      sc().goToNextScreen(lottery);
      lottery->play();
      return true;
    }
    needMoreCoins = true;
  }
  if (dynamic_cast<const E::ScreenEventOpenBuyCoinsScreen*>(e)) {
    sc().goToNextScreen(shopScreen->strict()->visit(ScreensPart::IShopScreen::Tab::Coins));
    return true;
  }
  if (needMoreCoins) {
    args_.dialogs->notEnoughCoins();
    return true;
  }
  return false;
}

// Reports the race start, then lets the base load the level. Without a chosen car the report
// carries the no-character constant and an empty upgrade list; without a coins value it carries a
// balance of 0.
void ScreensInitPartVOX::loadSelectedLevelNormal(bool restarted, const std::string& screenName,
                                                 bool firstTimeExperience) {
  const auto car = args_.selectedCar->value();
  std::string character = AE_RaceStart::kNoCharacterSelected;
  std::vector<std::string> upgrades;
  if (car.isSome()) {
    const auto& model = *car.unsafeGetValue();
    // getOrElse keeps the no-character constant when this car has no character.
    if (vox_.characterOf) character = vox_.characterOf(model).getOrElse(character);
    if (args_.currentCarParts) upgrades = args_.currentCarParts(model);
  }
  args_.analytics->report(
      AE_RaceStart(args_.gamePrefs, getRaceEventAnalyticsData(),
                   restarted ? AE_RaceStart::AttemptType::RETRY : AE_RaceStart::AttemptType::NEW,
                   vox_.coins ? vox_.coins->savedValue() : 0, selectedWorld()->levelsCompleted()->value(),
                   screenName, character, std::move(upgrades)));
  ScreensInitPart::loadSelectedLevelNormal(restarted, screenName, firstTimeExperience);
}

void ScreensInitPartVOX::toLevelSelect() {
  // With seasons the level is the episode already picked: a car that is not customised goes straight to it,
  // as one leaving customisation does (the car select would otherwise be a dead end).
  screens().seasonLevelSelectEither.voidFold(
      [this](const auto& season) {
        // When no episode has been picked nothing happens and the current screen stays.
        season->strict()->pickedEpisodeOpt().voidFold([] {},
                                                      [this](Models::LevelId id) { tryLoadLevel(id); });
      },
      [this](const auto& r) { sc().goToNextScreen(r->strict()->value()); });
}

// Skips customisation for this car. The selection must come first, because with seasons
// toLevelSelect may start a load at once, and the level to play is made from the car selected at
// that time.
void ScreensInitPartVOX::notAvailable(const CarPtr& car) {
  selectACar(car);
  toLevelSelect();
}

// Opens customisation only when the edition has the screen, the car can be customised and the
// screen has background data for the selected world. Failing any of these, the car is selected and
// the flow moves on as if customisation were done.
void ScreensInitPartVOX::startCustomizationScreen(const CarPtr& car) {
  if (customizationScreenOpt.isNone()) return notAvailable(car);
  auto screen = customizationScreenOpt.unsafeGetValue()->strict();
  if (!screen->isCustomizable(*car)) return notAvailable(car);
  const auto world = selectedWorld();
  if (!screen->hasBackgroundData(*world)) {
    Lg::ILogExts::error(*Lg::Log::d(),
                        "Customization background data was none, skipping customization screen!");
    return notAvailable(car);
  }
  auto visit = screen->visit(car, world);
  // Subscribed before the visit is shown, so a completion cannot come before its listener.
  visit->selectionCompleted()->subscribe(tracker(), [this, car](const ScreensPart::CustomizationResult& r) {
    // The result is applied before the branch, so changes are passed on whether the player goes on
    // to play or back. Only going on to play selects the car; going back leaves the earlier
    // selection.
    if (vox_.updateCar) vox_.updateCar(car, r);
    if (r.goToPlay) {
      selectACar(car);
      screens().seasonLevelSelectEither.voidFold(
          [this](const auto& season) {
            season->strict()->pickedEpisodeOpt().voidFold([] {},
                                                          [this](Models::LevelId id) { tryLoadLevel(id); });
          },
          [this](const auto& r2) { sc().goToNextScreen(r2->strict()->value()); });
    } else {
      // Going back takes the visit out of the history, which disposes it (once).
      sc().back();
    }
  });
  sc().goToNextScreen(visit);
}

// Requires weaponUpgradeScreenOpt to be set, since the option is read unchecked; both callers here
// test it first. The callback given to the visit carries the same car on to customisation.
void ScreensInitPartVOX::openWeaponUpgrade(const CarPtr& car) {
  auto screen = weaponUpgradeScreenOpt.unsafeGetValue()->strict();
  sc().goToNextScreen(screen->visit(car, [this, car] { startCustomizationScreen(car); }));
}

// Reaches the weapon upgrade from outside the car select, for instance after a finished level.
// Returning to the car select first places it beneath the upgrade screen, so that leaving the
// upgrade follows the same path as after a car click. Does nothing when the edition has no weapon
// upgrade.
void ScreensInitPartVOX::weaponUpgradeRoute(const CarPtr& car) {
  if (weaponUpgradeScreenOpt.isNone()) return;
  sc().backTo(screens().carSelect->strict()->value());
  openWeaponUpgrade(car);
}

}  // namespace Assets::Code::Init
