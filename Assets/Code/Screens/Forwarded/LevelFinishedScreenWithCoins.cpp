/*
 * Shows the result of a run and pays out its winnings. Preparing a result draws a car or a coin
 * amount, credits coins at once and stores a chain of futures in `workflow`; running that chain
 * only presents what was already decided. Steps of the chain hold a shared `alive` flag and stop
 * when it turns false. `handleBack` reads `particlesAnimating` and `closeCarCard`, which the steps
 * set and clear, to know who takes the back key. A watched ad leads back into the same coin
 * balance and counter.
 */
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenWithCoins.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using Assets::Code::Ads::RewardedPlacements;
using Assets::Code::Init::AE_Coins;
using Models::LevelCompleteStateExts::isWon;
using W::Concurrent::Future;
using W::Concurrent::Promise;

namespace {
// Registration happens as a side effect of initialising this constant, so no other code has to
// call it; the bool only gives the lambda something to initialise.
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<LevelFinishedScreenWithCoins>("LevelFinishedScreenWithCoins");
  return true;
}();

// Null ads count as no ad available. The answer is a snapshot of the observable's current value,
// so callers ask again at the moment they decide rather than keeping it.
bool available(const std::shared_ptr<Ads::RewardedAds>& ads, const Ads::RewardedPlacement& placement) {
  return ads && Ads::AdAvailabilityExt::isAvailable(ads->rewardedAdAvailable(placement)->value());
}

// Both overloads skip a missing object, which lets the sequences below run on a template that
// lacks some of its parts.
void setActive(engine::SceneObject* o, bool active) {
  if (o) o->setActive(active);
}
// Resolves the handle at the time of the call and switches the component's whole scene object, not
// just the component.
template <class C>
void setActive(const engine::Handle<C>& h, bool active) {
  if (auto* c = h.get()) c->sceneObject().setActive(active);
}
}  // namespace

// The base's fields are visited first. The names go to the visitor as strings, so renaming a
// member in C++ leaves the name it is visited under unchanged.
void LevelFinishedScreenWithCoins::fields(engine::FieldVisitor& v) {
  LevelFinishedScreen::fields(v);
  v.field("box", box);
  v.field("winningsBox", winningsBox);
  v.field("buttonDisable", buttonDisable);
  v.field("watchIncentivizedAdButton", watchIncentivizedAdButton);
  v.field("coinPile", coinPile);
  v.field("coinAmount", coinAmount);
  v.field("showCurrencyWhenLost", showCurrencyWhenLost);
}

std::shared_ptr<LevelFinishedScreenNormal::Init> LevelFinishedScreenWithCoins::createScreen(
    const ResultScreenArgs& args) {
  return std::make_shared<Init>(*this, args);
}

// For example, 5 x 0.5 = 2.5 gives 2, and 7 x 0.5 = 3.5 gives 4. The credit, the counter and the
// doubling all go through here, so they agree on one amount; the winnings drawn in this screen
// carry a multiplier of 1.
std::int32_t LevelFinishedScreenWithCoins::CurrencyWinnings::fullAmount() const {
  return W::Extensions::FloatExts::roundToInt(static_cast<float>(amount) * placeCoinMultiplier);
}

LevelFinishedScreenWithCoins::Init::Init(LevelFinishedScreenWithCoins& backing, const ResultScreenArgs& args)
    : LevelFinishedScreen::Init(backing, args.eventStream, args.ads, args.developerShortcuts),
      backingCoins(backing),
      analytics(args.analytics),
      world(args.world),
      coinsModule(args.coinsModuleOpt.isSome() ? args.coinsModuleOpt.get() : CurrencyView{}),
      rewardedAdRequiredToWinCar(args.rewardedAdRequiredToWinCar),
      permissionAsker(args.permissionAsker),
      rng(args.rng.isSome() ? args.rng.get() : W::Data::RngSeeder::global()->nextRng()),
      _onBoxShown(W::Reactive::Subject<Unit>::a()),
      _onBoxOpened(W::Reactive::Subject<Winnings>::a()),
      _selectNewCar(W::Reactive::Subject<std::shared_ptr<Models::CarsSkinModel>>::a()) {
  // The initialiser list falls back to an empty view when no module is given, and its null model
  // is caught here. Later credits dereference the model without a check, so construction must not
  // get past this point without one.
  if (coinsModule.model == nullptr)
    throw std::invalid_argument("LevelFinishedScreenWithCoins: no coins module");
  // The popup needs both a template and a winnings box to be placed under. Lacking either, the
  // handle stays empty and showFreeCoinsPopup completes at once.
  if (args.freeCoins.isSome() && backing.winningsBox.get()) {
    if (const auto* t = args.freeCoins.get().get()) {
      if (auto* o = t->instantiate(backing.winningsBox->transform())) {
        // Hidden from the start; hideAll hides it again each time a result is prepared.
        o->setActive(false);
        _freeCoinsPopup =
            engine::Handle<LevelFinish::FreeCoinsPopup>(o->getComponent<LevelFinish::FreeCoinsPopup>());
      }
    }
  }
  auto& lifetime = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing.sceneObject());
  if (auto* button = backing.watchIncentivizedAdButton.get()) {
    watchIncentivizedInit_ = std::make_shared<LevelFinish::WatchIncentivizedAdButton::Init>(
        *button, "finish-rewarded-coooldown", args.storage, args.clock);
    worldBoundTracker.track(watchIncentivizedInit_);
    watchIncentivizedInit_->uiClick->subscribe(lifetime, [this](const Unit&) {
      // A press counts only when the cooldown is over and the prize is coins. The isRight test
      // must come before unsafeGetRight below: a won car has no amount to double.
      if (!watchIncentivizedInit_->adCooldownFinished() || !_winnings.isRight()) return;
      const CurrencyWinnings coins = _winnings.unsafeGetRight();
      // With nothing won, doubling would still give nothing, so no ad is played.
      if (coins.fullAmount() > 0) showAdToDoubleCoin(coins);
    });
    if (ads)
      ads->rewardedAdAvailable(RewardedPlacements::DOUBLE_LEVEL_FINISH_REWARD)
          ->subscribe(lifetime, [this](const Ads::AdAvailability& a) {
            // Runs on each availability change and reads the cooldown at that moment: the button
            // shakes only when an ad is ready and a press would be accepted.
            watchIncentivizedInit_->changeShakeState(Ads::AdAvailabilityExt::isAvailable(a) &&
                                                     watchIncentivizedInit_->adCooldownFinished());
          });
  }
}

// Pending futures hold their own copy of the pointer to this flag, so they can still read it after
// the members of this object are gone.
LevelFinishedScreenWithCoins::Init::~Init() {
  *alive = false;
}

Events::ScreenEventPtr LevelFinishedScreenWithCoins::Init::onHomeClicked() {
  return Events::ScreenEventHomeClicked::instance();
}

// The generator is passed by reference and left advanced by one draw.
std::int32_t LevelFinishedScreenWithCoins::Init::generateCurrencyWinnings(
    float distance, float maxSpeed, const Configuration::LevelFinishRewards& rewards, W::Data::Rng& rng) {
  W::Data::Rng next;
  // The draw hands the generator's following state back in `next`; without storing it, the next
  // draw would repeat this one. It comes before the speed test, so a run that never moved uses up
  // a draw as well.
  const float r = rng.nextFloatInRange(rewards.randomBar, next);
  rng = next;
  // A run that never moved has no top speed: no distance coins rather than a division by zero.
  if (!(maxSpeed > 0.0f)) return 0;
  // With coinsPerUnit 0.5, distance 100, r 0.25 and maxSpeed 50: 0.5 x 100 x 1.25 x 30 / 50 =
  // 37.5, which gives 37 coins. For the same distance a higher top speed pays less. Results beyond
  // the integer range are clamped.
  return W::Extensions::FloatExts::toIntClamped(
      std::floor(rewards.coinsPerUnit * distance * (r + 1.0f) * 30.0f / maxSpeed));
}

// Decides between car and coins, never both. With no eligible car it goes straight to coins
// without touching the generator.
LevelFinishedScreenWithCoins::Winnings LevelFinishedScreenWithCoins::Init::getRandomWinnings(
    std::uint32_t finishedTimes, const Configuration::LevelFinishRewards& rewards,
    const std::vector<std::shared_ptr<Models::CarsSkinModel>>& eligibleCars,
    const std::function<CurrencyWinnings()>& getCurrencyWinnings) {
  if (!eligibleCars.empty()) {
    const auto& g = rewards.guaranteedCarWinningAfter;
    // A finish count in the guaranteed list wins a car outright and skips the chance draw. With a
    // list of 3 and 10, the counts 3 and 10 win for certain and 4 is left to chance.
    bool winCar = std::find(g.begin(), g.end(), finishedTimes) != g.end();
    if (!winCar) {
      W::Data::Rng next;
      const float draw = rng.nextFloat(next);
      rng = next;
      // The bound is inclusive: at a chance of 0.25, draws of 0.1 and 0.25 win a car and 0.6 does
      // not.
      winCar = draw <= rewards.baseCarWinningChance;
    }
    if (winCar) {
      W::Data::Rng next;
      // The upper bound is the last index, so three cars give Range(0, 2). The emptiness test
      // above keeps it from becoming -1.
      const auto index =
          rng.nextIntInRange(W::Data::Range(0, static_cast<std::int32_t>(eligibleCars.size()) - 1), next);
      rng = next;
      return Winnings::Left(CarWinnings{eligibleCars[static_cast<std::size_t>(index)]});
    }
  }
  // The coin amount is computed only on this path, so a car win neither works out coins nor spends
  // the draw they may need.
  return Winnings::Right(getCurrencyWinnings());
}

// Brings the coin parts back to hidden, so nothing of an earlier result shows through.
// prepareForShowingCoins calls it before switching on what the new result needs.
void LevelFinishedScreenWithCoins::Init::hideAll() {
  auto* b = backingCoins.get();
  if (b == nullptr) return;
  setActive(b->buttonDisable.get(), false);
  setActive(b->coinPile.get(), false);
  setActive(b->watchIncentivizedAdButton, false);
  if (auto* box = b->winningsBox.get()) {
    setActive(box->boxClosed.get(), false);
    box->sceneObject().setActive(false);
    if (auto* clicker = box->coinsToClick.get())
      if (auto* next = clicker->_next.get()) next->sceneObject().setActive(false);
  }
  setActive(_freeCoinsPopup, false);
}

void LevelFinishedScreenWithCoins::Init::prepareForShowing(const Level& levelId,
                                                           const Models::LevelCompletedVoxData& data,
                                                           bool skipTimeAndStarsAnimation) {
  prepareForShowingCoins(levelId, data, skipTimeAndStarsAnimation);
  // Told last, so the listener finds the winnings drawn and the coins already credited.
  if (levelShown_) levelShown_(levelId, data);
}

// Each call draws and credits anew, so it must run once per result. The order matters: base
// preparation, reset, draw, then credit.
void LevelFinishedScreenWithCoins::Init::prepareForShowingCoins(const Level& levelId,
                                                                const Models::LevelCompletedVoxData& data,
                                                                bool skipTimeAndStarsAnimation) {
  LevelFinishedScreen::Init::prepareForShowing(levelId, data.levelCompleteData);
  auto* b = backingCoins.get();
  if (auto* t = b->coinAmount.get()) t->setText("0");
  // Must precede the coinPile line below, since it switches the pile off.
  hideAll();
  const auto& common = *data.levelCompleteData.commonData;
  _levelWon = isWon(common.state);
  setActive(b->coinPile.get(), _levelWon || b->showCurrencyWhenLost);
  const auto rewards = Configuration::DefaultGameConfigs::voxs()->levelFinishSettings();
  // Scales the distance coins only. With 10 additional coins, 7 collected and 30 for distance at a
  // multiplier of 2, the amount is 10 + 7 + 60 = 77.
  const float multiplier = data.coinMultiplier.isSome() ? data.coinMultiplier.get() : 1.0f;
  // Captures locals by reference, which holds because it is called, if at all, before this method
  // returns. It must not be stored in `workflow`.
  const auto currencyWinnings = [this, &common, &rewards, multiplier] {
    using W::Extensions::FloatExts::toIntClamped;
    using W::Extensions::UIntExts::toIntClamped;
    // Summed wide: each part is clamped to the 32-bit range, their sum could pass it.
    std::int64_t amount = toIntClamped(common.coinsReward.options.additionalCoins());
    if (common.coinsReward.coinsCollectedInLevelOpt.isSome())
      amount += toIntClamped(common.coinsReward.coinsCollectedInLevelOpt.get());
    if (common.coinsReward.options.addCoinsForDistance())
      amount += toIntClamped(
          static_cast<float>(generateCurrencyWinnings(common.distance, common.maxSpeed, rewards, rng)) *
          multiplier);
    // A negative total is lifted to 0, so preparing a result takes no coins away.
    amount = std::clamp<std::int64_t>(amount, 0, std::numeric_limits<std::int32_t>::max());
    return CurrencyWinnings{static_cast<std::int32_t>(amount), 1.0f};
  };
  // Copied because the stored sequence runs after this call, when the caller's data may be gone.
  const Models::LevelCompletedNormalData normal = data.levelCompleteData;
  if (_levelWon) {
    std::vector<std::shared_ptr<Models::CarsSkinModel>> eligible;
    // Only cars still locked can be won. Without a world the list stays empty and the prize is
    // coins.
    if (world)
      for (const auto& car : world->carsSkinModelsWithoutDefaultCars)
        if (!car->isUnlocked->value()) eligible.push_back(car);
    _winnings = getRandomWinnings(common.finishedTimes->value(), rewards, eligible, currencyWinnings);
    // Stays on through the whole box sequence until outro switches it off.
    setActive(b->buttonDisable.get(), true);
    if (auto* box = b->winningsBox.get()) {
      setActive(box->boxClosed.get(), true);
      // The closed box is made ready inside its hidden parent; showWinningBox reveals both.
      box->sceneObject().setActive(false);
    }
    // Only stored here: the sequence starts when `workflow` is called.
    workflow = [this, skipTimeAndStarsAnimation, normal] {
      return wonSequence(skipTimeAndStarsAnimation, normal);
    };
  } else {
    // A lost run cannot win a car. If the run gives no coins when lost, the winnings are a plain 0
    // rather than empty.
    _winnings = Winnings::Right(common.giveCoinsOnLevelLost ? currencyWinnings() : CurrencyWinnings{0, 1.0f});
    workflow = [this, normal] { return lostSequence(normal); };
  }
  if (_winnings.isLeft()) {
    if (auto* box = b->winningsBox.get())
      if (auto* card = box->carButton.get()) {
        // The car is only put on its card here, not granted: showCarWin unlocks it once the card
        // is answered.
        card->setModel(*_winnings.unsafeGetLeft().car);
        card->showCarSprite = true;
      }
  } else {
    const std::int32_t amount = _winnings.unsafeGetRight().fullAmount();
    // The addition saturates, so a balance near its maximum stops there instead of wrapping to a
    // negative one.
    coinsModule.model->setValue(engine::saturatingAdd(coinsModule.model->value(), amount));
    // Reported for an amount of 0 as well, such as a lost run that gives no coins.
    if (analytics) analytics->report(AE_Coins(true, amount, AE_Coins::Action::RaceComplete));
  }
}

// Each step runs only while the screen lives.
#define WREN_GUARDED(body)                           \
  [=, this, alive = alive](const Unit&) -> FutureU { \
    if (!*alive) return FutureU::unfulfilled();      \
    body                                             \
  }

// The back key waits while the result's first animation plays: a press the moment the screen came (often
// one held over from the run) would otherwise skip the result before the child has seen it.
FutureU LevelFinishedScreenWithCoins::Init::introGuarded(FutureU intro) {
  // While this is set, handleBack swallows the back key.
  particlesAnimating = true;
  auto alive_ = alive;
  // Passes completion on, so steps chained after the intro start with the flag already cleared.
  return intro.map([this, alive_](const Unit&) {
    if (*alive_) particlesAnimating = false;
    return Unit{};
  });
}

// Chains the steps so that each starts when the one before completes. A step that finds the screen
// gone returns a future that is never fulfilled, which silently ends the rest of the chain.
FutureU LevelFinishedScreenWithCoins::Init::wonSequence(bool skip, Models::LevelCompletedNormalData data) {
  // An already completed start lets the full and the skipped variant share the chain below.
  FutureU start = FutureU::successful(Unit{});
  if (!skip) {
    // These steps run only when not skipping. The pause is kept in milliseconds and converted for
    // `after`: 1500 becomes 1.5.
    start = introGuarded(showCompleteScreen())
                .flatMap(WREN_GUARDED(return both(refreshTimers(data), showStars());))
                .flatMap(WREN_GUARDED(return changeStarsState(false);))
                .flatMap(WREN_GUARDED(
                    return after(static_cast<float>(additionalTimeForInitialInfoPopup.millis()) / 1000.0f);))
                .flatMap(WREN_GUARDED(return hideBackground();));
  }
  // Without a box in the template this step completes at once and the prize is still presented.
  // The winnings go out to onBoxOpened after the box has popped up and before it opens.
  return start.flatMap(WREN_GUARDED(return showWinningBox();))
      .flatMap(WREN_GUARDED({
        _onBoxOpened->push(_winnings);
        return openWinningBox(false, true, 0.0f);
      }))
      .flatMap(WREN_GUARDED({
        if (_winnings.isLeft()) {
          // The macro checks the flag only when this step begins; the nested continuations run
          // later and so need their own check.
          auto alive2 = alive;
          return showCarWin(_winnings.unsafeGetLeft())
              .flatMap([this, alive2](const CarPrize& prize) -> FutureU {
                // Taking the car ends the sequence for good: outro and the interstitial ad do not
                // follow. NotTaken goes on to the complete screen and then to both of them.
                if (!*alive2 || prize == CarPrize::Taken) return FutureU::unfulfilled();
                return showCompleteScreen().flatMap([this, alive2](const Unit&) -> FutureU {
                  if (!*alive2) return FutureU::unfulfilled();
                  return changeStarsState(true);
                });
              });
        }
        const CurrencyWinnings coins = _winnings.unsafeGetRight();
        auto alive2 = alive;
        return showCoinsWin()
            .flatMap([this, alive2](const Unit&) -> FutureU {
              if (!*alive2) return FutureU::unfulfilled();
              return showCompleteScreenWithCoins();
            })
            .flatMap([this, alive2](const Unit&) -> FutureU {
              if (!*alive2) return FutureU::unfulfilled();
              return changeStarsState(true);
            })
            .flatMap([this, alive2, coins](const Unit&) -> FutureU {
              if (!*alive2) return FutureU::unfulfilled();
              // Counts up before the doubling offer that follows, because both write to the same
              // coinAmount text.
              return coinTimer(coins.fullAmount());
            })
            .flatMap([this, alive2, coins](const Unit&) -> FutureU {
              if (!*alive2) return FutureU::unfulfilled();
              // The chain waits for this offer, including the popup's answer and an ad started
              // from it, before outro begins.
              return currencyBoxOpened(coins);
            });
      }))
      .flatMap(WREN_GUARDED(return outro();))
      .flatMap(WREN_GUARDED({
        showInterstitialAd();
        return FutureU::successful(Unit{});
      }));
}

// Has no box and no outro: buttonDisable was left off by hideAll, so the last step can activate
// the buttons directly.
FutureU LevelFinishedScreenWithCoins::Init::lostSequence(Models::LevelCompletedNormalData data) {
  // Affects only the display; any coins given for a lost run were credited during preparation
  // either way.
  const bool showCoins = backingCoins.get() && backingCoins->showCurrencyWhenLost;
  // A lost run holds coins, so the isRight test only keeps the unsafe getter within its
  // precondition.
  const std::int32_t coins = _winnings.isRight() ? _winnings.unsafeGetRight().fullAmount() : 0;
  return introGuarded(showFailedScreen())
      .flatMap(WREN_GUARDED(return showCoins ? coinTimer(coins) : FutureU::successful(Unit{});))
      .flatMap(WREN_GUARDED(return refreshTimers(data);))
      .flatMap(WREN_GUARDED({
        showRateUsDialog();
        return activateButtons(_state.canPlayNextLevel);
      }));
}

#undef WREN_GUARDED

// Completes on a tap on the box or after a wait, whichever comes first.
FutureU LevelFinishedScreenWithCoins::Init::showWinningBox() {
  auto* b = backingCoins.get();
  auto* box = b ? b->winningsBox.get() : nullptr;
  if (box == nullptr) return FutureU::successful(Unit{});
  box->sceneObject().setActive(true);
  setActive(box->boxClosed.get(), true);
  AnimOps::restart(box->boxPopAnimation);
  for (const auto& a : box->enabledBoxAnimations) AnimOps::restart(a);
  // Only the timer below clears this. An early tap moves the sequence on, but the back key stays
  // swallowed until the wait is over.
  particlesAnimating = true;
  _onBoxShown->push(Unit{});
  if (auto* closed = box->boxClosed.get())
    closed->transform().setLocalRotation(engine::Quaternion::identity());
  // A pop of 0.6 with a delay of 0.2 gives a wait of 0.6 + 0.2 + 0.5 = 1.3.
  const float wait = AnimOps::duration(box->boxPopAnimation) + AnimOps::delay(box->boxPopAnimation) + 0.5f;
  auto alive_ = alive;
  const Button tap = b->box;
  return FutureU::async([&](std::shared_ptr<Promise<Unit>> p) {
    // The flag is touched only while the screen lives, but the promise completes either way; the
    // next guarded step makes its own check.
    after(wait).onComplete([this, alive_, p](const Unit&) {
      if (*alive_) particlesAnimating = false;
      p->tryComplete(Unit{});
    });
    if (auto* f = tap.get()) {
      // The callback needs the subscription that subscribe has yet to return, so both share a slot
      // filled afterwards. It may still be empty if a click arrives during subscribe, hence the
      // test before unsubscribing.
      auto sub = std::make_shared<std::shared_ptr<W::Reactive::ISubscription>>();
      *sub = f->onClick()->subscribe(tracker, [p, sub](const Unit&) {
        // The timer may have completed the promise already, so this must be tryComplete, not
        // complete.
        p->tryComplete(Unit{});
        if (*sub) (*sub)->unsubscribe();
      });
    }
  });
}

// Exceptions are logged and go no further, so a failing effect does not stop the sequence that
// called it.
void LevelFinishedScreenWithCoins::Init::setParticleSystemsActive(bool active) {
  auto* b = backingCoins.get();
  auto* box = b ? b->winningsBox.get() : nullptr;
  try {
    for (auto* ps : {box ? box->openingFlash.get() : nullptr, box ? box->openingFlashBang.get() : nullptr}) {
      if (ps == nullptr) continue;
      // When switching on, the object is activated before play is called.
      ps->sceneObject().setActive(active);
      if (active)
        ps->play();
      else
        ps->stop();
    }
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               fmt::format("Error when activating/deactivating particles {0} {1}",
                                           "winningsBox", box == nullptr ? "True" : "False") +
                                   fmt::format(", LevelFinishedScreenWithCoins {0}", b ? "True" : "False") +
                                   ": " + e.what());
  }
}

// The flash starts first and the box parts change 0.25 later, under its cover. The future
// completes after a further prizePopDelay; wonSequence passes 0.
FutureU LevelFinishedScreenWithCoins::Init::openWinningBox(bool closedBoxActive, bool glitterActive,
                                                           float prizePopDelay) {
  setParticleSystemsActive(true);
  auto alive_ = alive;
  return after(0.25f).flatMap(
      [this, alive_, closedBoxActive, glitterActive, prizePopDelay](const Unit&) -> FutureU {
        if (!*alive_) return FutureU::unfulfilled();
        if (auto* b = backingCoins.get())
          if (auto* box = b->winningsBox.get()) {
            setActive(box->boxClosed.get(), closedBoxActive);
            setActive(box->glitter, glitterActive);
            // setParticleSystemsActive has just switched this flash on; with glitterActive false
            // it is switched off again here.
            setActive(box->openingFlashBang, glitterActive);
            if (auto* g = box->glitter.get()) g->play();
          }
        return after(prizePopDelay);
      });
}

FutureU LevelFinishedScreenWithCoins::Init::showCoinsWin() {
  auto* b = backingCoins.get();
  auto* box = b ? b->winningsBox.get() : nullptr;
  auto* clicker = box ? box->coinsToClick.get() : nullptr;
  // Without a clicker there is nothing to tap, and the sequence goes on as if the coins had been
  // collected.
  if (clicker == nullptr) return FutureU::successful(Unit{});
  clicker->sceneObject().setActive(true);
  // hideAll switched this off separately from the clicker, so activating the clicker alone would
  // not bring it back.
  if (auto* next = clicker->_next.get()) next->sceneObject().setActive(true);
  if (auto* g = box->glitter.get()) g->stop();
  // The callback runs later, when the clicker may be destroyed, so it holds a handle instead of
  // the raw pointer.
  const engine::Handle<LevelFinish::CoinClicker> h(*clicker);
  auto asker = permissionAsker;
  return FutureU::async([&](std::shared_ptr<Promise<Unit>> p) {
    clicker->spawnCoinsToClick(box->coinsToSpawn, coinsModule.currencySprite, box->coinsToSpawn,
                               [h, p, asker] {
                                 if (auto* c = h.get()) c->sceneObject().setActive(false);
                                 // The permission question comes once per process, after the first coin step.
                                 static bool permissionsAsked = false;
                                 // Without an asker the flag stays unset, so a later screen that
                                 // has one still asks.
                                 if (!permissionsAsked && asker) {
                                   permissionsAsked = true;
                                   // The sequence waits for the answer; on later occasions it goes
                                   // on at once.
                                   asker().onComplete([p](const Unit&) { p->tryComplete(Unit{}); });
                                 } else {
                                   p->tryComplete(Unit{});
                                 }
                               });
  });
}

// Shows the card and completes with how it was answered. The future says whether the car was
// chosen to be used now, not whether it was unlocked.
Future<LevelFinishedScreenWithCoins::Init::CarPrize> LevelFinishedScreenWithCoins::Init::showCarWin(
    const CarWinnings& won) {
  auto* b = backingCoins.get();
  auto* box = b ? b->winningsBox.get() : nullptr;
  auto* card = box ? box->carButton.get() : nullptr;
  if (card == nullptr) return Future<CarPrize>::successful(CarPrize::NotTaken);
  const auto& placement = RewardedPlacements::UNLOCK_CAR_FROM_LEVEL_WINNINGS;
  auto rewardedShown = std::make_shared<bool>(false);
  const bool required = rewardedAdRequiredToWinCar;
  auto adsRef = ads;
  // True only while an ad is required, available and not yet watched. It is evaluated afresh at
  // each use: if the ad becomes unavailable, the requirement lapses and the car can be had without
  // it.
  const auto shouldForceRewarded = [adsRef, rewardedShown, required, &placement] {
    return available(adsRef, placement) && !*rewardedShown && required;
  };
  const engine::Handle<LevelFinish::CarButtonWon> cardH(*card);
  // Keeps exactly one of the two buttons visible: the ad button while an ad is owed, otherwise the
  // play button.
  const auto refresh = [cardH, shouldForceRewarded] {
    if (auto* c = cardH.get()) {
      const bool force = shouldForceRewarded();
      setActive(c->_watchAd, force);
      setActive(c->_play, !force);
    }
  };
  card->setModel(*won.car);
  card->showCarSprite = true;
  card->sceneObject().setActive(true);
  // Groups this card's subscriptions so that answering the card ends them together; tracking the
  // group in `tracker` also ends them with the screen.
  auto cardTracker = std::make_shared<W::Functional::DisposableTracker>();
  tracker.track(cardTracker);
  if (ads)
    ads->rewardedAdAvailable(placement)->subscribe(*cardTracker,
                                                   [refresh](const Ads::AdAvailability&) { refresh(); });
  // Without ads no availability push ever comes, so the buttons are set once directly.
  refresh();
  const auto car = won.car;
  auto selectNewCar = _selectNewCar;
  const std::string screenName = Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this);
  return Future<CarPrize>::async([&](std::shared_ptr<Promise<CarPrize>> p) {
    // One shared closure serves the close button, the play button and the back key; `done` lets
    // only the first answer count.
    auto finish = std::make_shared<std::function<void(CarPrize)>>();
    auto done = std::make_shared<bool>(false);
    // The card's subscriptions hold this closure, so it holds their tracker weakly (the screen's own
    // tracker keeps it): a card never answered would otherwise keep itself alive for good.
    std::weak_ptr<W::Functional::DisposableTracker> weakCardTracker = cardTracker;
    *finish = [p, car, cardH, shouldForceRewarded, weakCardTracker, done, this](CarPrize prize) {
      if (*done) return;
      *done = true;
      // Closing with NotTaken unlocks the car too, unless an ad is still owed. With an ad
      // required, ready and unwatched the car stays locked; once it is watched, or when none is
      // available, it is unlocked.
      if (!shouldForceRewarded()) car->unlockPermanently();
      if (auto* c = cardH.get()) c->sceneObject().setActive(false);
      // Ending the card's subscriptions may end this very closure: only locals are used after it.
      auto subscriptions = weakCardTracker.lock();
      auto promise = p;
      // Cleared before the promise completes, so a back press during the following steps is not
      // sent to a card already answered.
      closeCarCard = nullptr;
      promise->complete(prize);
      if (subscriptions) subscriptions->Dispose();
    };
    closeCarCard = [finish] { (*finish)(CarPrize::NotTaken); };
    if (auto* c = card->_close.get())
      c->onClick()->subscribe(*cardTracker, [finish](const Unit&) { (*finish)(CarPrize::NotTaken); });
    if (auto* c = card->_play.get())
      c->onClick()->subscribe(*cardTracker, [finish, selectNewCar, car](const Unit&) {
        // Listeners hear of the chosen car before finish unlocks it and completes the step.
        selectNewCar->push(car);
        (*finish)(CarPrize::Taken);
      });
    if (auto* c = card->_watchAd.get())
      c->onClick()->subscribe(
          *cardTracker, [adsRef, &placement, screenName, car, rewardedShown, refresh](const Unit&) {
            // When no ad can be shown, or it is not watched to the reward, the card stays open and
            // can be answered again.
            if (!adsRef) return;
            auto shown = adsRef->showRewarded(screenName, placement);
            if (shown.isNone()) return;
            shown.get().videoWatched.onComplete([car, rewardedShown, refresh](const bool& watched) {
              if (!watched) return;
              // Unlocked as soon as the ad is watched, so the car is kept even if the card is
              // never answered. The card itself stays open, and refresh swaps the ad button for
              // the play button.
              car->unlockPermanently();
              *rewardedShown = true;
              refresh();
            });
          });
  });
}

FutureU LevelFinishedScreenWithCoins::Init::showCompleteScreenWithCoins() {
  if (auto* b = backingCoins.get()) setActive(b->coinPile.get(), true);
  return showCompleteScreen();
}

// Display only: the balance was credited before. Without the backing component an empty text
// handle is passed.
FutureU LevelFinishedScreenWithCoins::Init::coinTimer(std::int32_t coins) {
  const auto* b = backingCoins.get();
  return animateNumber(0, coins, b ? b->coinAmount : engine::Handle<engine::Text>(), 0.33f);
}

FutureU LevelFinishedScreenWithCoins::Init::currencyBoxOpened(const CurrencyWinnings& coins) {
  // The offer needs an ad ready and a watch button in the template; otherwise the sequence moves
  // straight on.
  if (!available(ads, RewardedPlacements::DOUBLE_LEVEL_FINISH_REWARD) || !watchIncentivizedInit_)
    return FutureU::successful(Unit{});
  const bool cooldownOver = watchIncentivizedInit_->adCooldownFinished();
  // During the cooldown the button slides in at once. When the cooldown is over it stays hidden,
  // and the popup makes the offer first.
  watchIncentivizedInit_->setActive(!cooldownOver);
  if (cooldownOver) return showFreeCoinsPopup(coins);
  watchIncentivizedInit_->animateIn();
  return FutureU::successful(Unit{});
}

FutureU LevelFinishedScreenWithCoins::Init::showFreeCoinsPopup(const CurrencyWinnings& coins) {
  auto* popup = _freeCoinsPopup.get();
  // Without a popup template there is nothing to wait for: the sequence goes on.
  if (popup == nullptr) return FutureU::successful(Unit{});
  auto alive_ = alive;
  return popup->show(coins.fullAmount())
      .flatMap([this, alive_, coins](const LevelFinish::FreeCoinsPopup::PopupResult& r) -> FutureU {
        if (!*alive_) return FutureU::unfulfilled();
        // Accepting leads to the ad; any other answer brings in the button, so the offer stays
        // open after the popup closes.
        if (r == LevelFinish::FreeCoinsPopup::PopupResult::OkClicked) return showAdToDoubleCoin(coins);
        if (watchIncentivizedInit_) {
          watchIncentivizedInit_->setActive(true);
          watchIncentivizedInit_->animateIn();
        }
        return FutureU::successful(Unit{});
      });
}

// Reached from both the popup and the button. When no ad can be shown the future completes at
// once, so a waiting sequence is not held up.
FutureU LevelFinishedScreenWithCoins::Init::showAdToDoubleCoin(const CurrencyWinnings& coins) {
  if (!ads) return FutureU::successful(Unit{});
  auto shown = ads->showRewarded(Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this),
                                 RewardedPlacements::DOUBLE_LEVEL_FINISH_REWARD);
  if (shown.isNone()) return FutureU::successful(Unit{});
  auto alive_ = alive;
  return shown.get().videoWatched.flatMap([this, alive_, coins](const bool& watched) -> FutureU {
    // Completes without credit, cooldown reset or new count when the ad was not watched or the
    // screen is gone.
    if (!*alive_ || !watched) return FutureU::successful(Unit{});
    if (watchIncentivizedInit_) {
      // Restarting the cooldown makes the button's handler ignore presses until it has run out
      // again.
      watchIncentivizedInit_->resetCooldownTimer();
      watchIncentivizedInit_->setActive(false);
    }
    const std::int32_t amount = coins.fullAmount();
    // Adds the amount only once more, since preparation credited the first half: 50 won, then 50
    // here, makes 100.
    coinsModule.model->setValue(engine::saturatingAdd(coinsModule.model->value(), amount));
    if (analytics) analytics->report(AE_Coins(true, amount, AE_Coins::Action::RaceCompleteDoubleCoins));
    const auto* b = backingCoins.get();
    // Shows the doubled total, computed in 64 bits: 1,500,000,000 doubles to 3,000,000,000 and is
    // capped at 2,147,483,647.
    return animateNumber(0,
                         static_cast<std::int32_t>(
                             std::min<std::int64_t>(2LL * amount, std::numeric_limits<std::int32_t>::max())),
                         b ? b->coinAmount : engine::Handle<engine::Text>(), 0.33f);
  });
}

// Plays the box's pop backwards, waits for its length, then hides the box parts and frees the
// buttons. Without a box the wait is 0.
FutureU LevelFinishedScreenWithCoins::Init::outro() {
  auto* b = backingCoins.get();
  auto* box = b ? b->winningsBox.get() : nullptr;
  if (box) AnimOps::playBackwards(box->boxPopAnimation);
  particlesAnimating = true;
  auto alive_ = alive;
  return after(box ? AnimOps::duration(box->boxPopAnimation) : 0.0f).map([this, alive_](const Unit&) {
    if (!*alive_) return Unit{};
    particlesAnimating = false;
    auto* bb = backingCoins.get();
    if (auto* bx = bb ? bb->winningsBox.get() : nullptr) {
      bx->sceneObject().setActive(false);
      setActive(bx->carButton, false);
      for (const auto& a : bx->enabledBoxAnimations) AnimOps::pause(a);
      setActive(bx->glitter, false);
      if (auto* g = bx->glitter.get()) g->stop();
    }
    // Undoes what prepareForShowingCoins switched on for a won run, just before the buttons are
    // activated.
    if (bb) setActive(bb->buttonDisable.get(), false);
    setParticleSystemsActive(false);
    showRateUsDialog();
    // The returned future is not waited for, so the interstitial step follows without regard to
    // it.
    activateButtons(_state.canPlayNextLevel);
    return Unit{};
  });
}

// Asks the possible takers in a fixed order: the popup, a running animation, the car card, the
// coin clicker, then the base screen. The popup comes first, so it can be closed even while an
// animation flag is set.
bool LevelFinishedScreenWithCoins::Init::handleBack() {
  if (auto* popup = _freeCoinsPopup.get(); popup && popup->tryClose()) return true;
  if (particlesAnimating) return true;
  // The won car's card takes the back key as its close button, so the car is not lost by it.
  if (closeCarCard) {
    // The copy keeps the callable alive while finish resets the member it was called through.
    const auto close = closeCarCard;  // the card clears its own
    close();
    return true;
  }
  if (auto* b = backingCoins.get())
    if (auto* box = b->winningsBox.get())
      if (auto* clicker = box->coinsToClick.get(); clicker && clicker->handleBack()) return true;
  return LevelFinishedScreen::Init::handleBack();
}

}  // namespace Assets::Code::Screens::Forwarded
