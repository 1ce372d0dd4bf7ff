/*
 * Runs the result of a run that earns coins, experience and gems, on top of the race result.
 * Preparation works out the experience and holds the displayed coins and gems at their values from
 * before the run, while the saved balances stay as they are. coinTimer then counts the displayed
 * values up and grants the experience, and a watched rewarded ad grants coins and experience once
 * more. Leaving the screen brings the displayed values back in line with the saved ones.
 * Subscriptions and tweens of one showing hang on `tracker`, those made in the constructor on
 * `worldBoundTracker`, and delayed steps check `alive` before they touch the screen.
 */
#include "Assets/Code/Screens/Forwarded/LevelFinishedScreenTumble.hpp"

#include <fmt/format.h>
#include <cmath>

#include "Assets/Code/Screens/Events/ScreenEventOpenUpgradeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/NumberExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/UnpooledDisposable.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using Assets::Code::Init::AE_Coins;
using Models::LevelCompleteState;
using W::Concurrent::Promise;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<LevelFinishedScreenTumble>("LevelFinishedScreenTumble");
  return true;
}();

// Works on a copy, so the caller's arguments keep their popup. The base class gets none, because
// this screen creates its own popup for coins and experience.
ResultScreenArgs withoutFreeCoinsPopup(ResultScreenArgs args) {
  args.freeCoins = {};
  return args;
}

// Throwing here lets the rest of the class use `gems_` without null checks. The pointer is not
// owned, so the currency model has to outlive the screen.
Models::CurrencyModel* premium(const ResultScreenArgs& args) {
  if (args.premiumCurrencyModuleOpt.isNone() || !args.premiumCurrencyModuleOpt.get().model)
    throw std::invalid_argument("LevelFinishedScreenTumble: no premium currency module");
  return args.premiumCurrencyModuleOpt.get().model;
}

void addSaturated(Models::CurrencyModel& m, std::int64_t amount) {
  // The sum is also kept from going below zero: 100 with an amount of -150 gives 0.
  m.setValue(std::max(0, engine::saturatingAdd(m.value(), amount)));
}
}  // namespace

void LevelFinishedScreenTumble::fields(engine::FieldVisitor& v) {
  LevelFinishedScreenRC::fields(v);
  v.field("experienceText", experienceText);
  v.field("gemsText", gemsText);
  v.field("gemsView", gemsView);
  v.field("tryUpgradePopupContainer", tryUpgradePopupContainer);
  v.field("weaponUpgradeOutlineOnWin", weaponUpgradeOutlineOnWin);
  v.field("weaponUpgradeOutlineOnLost", weaponUpgradeOutlineOnLost);
  v.field("tryUpgradePopupTint", tryUpgradePopupTint);
  v.field("doubleCoinsAndXpPopupPrefab", doubleCoinsAndXpPopupPrefab);
  v.field("closeTryUpgradePopup", closeTryUpgradePopup);
  v.field("cancelTryUpgradePopup", cancelTryUpgradePopup);
  v.field("acceptTryUpgradePopup", acceptTryUpgradePopup);
  v.field("goToUpgradeScreenButtonOnWin", goToUpgradeScreenButtonOnWin);
  v.field("goToUpgradeScreenButtonOnLost", goToUpgradeScreenButtonOnLost);
}

std::shared_ptr<LevelFinishedScreenNormal::Init> LevelFinishedScreenTumble::createScreen(
    const ResultScreenArgs& args) {
  // The services are copied into the new screen, so `tumble` has to be filled in beforehand; later
  // changes to it do not reach a screen that already exists.
  return std::make_shared<Init>(*this, args, tumble);
}

LevelFinishedScreenTumble::Init::Init(LevelFinishedScreenTumble& backing, const ResultScreenArgs& args,
                                      TumbleResultServices services)
    : LevelFinishedScreenRC::Init(backing, withoutFreeCoinsPopup(args)),
      backingTumble_(backing),
      services_(std::move(services)),
      gems_(premium(args)),
      collectedFirstGem(args.storage->boolean("collected-first-gem", false)),
      tryUpgradePopupEnabled(W::Reactive::RxRef<bool>::a(false)),
      showCurrencies(W::Reactive::RxRef<bool>::a(false)) {
  // experienceFor and coinTimer use these two without checking them. The weapon reward callback is
  // optional and is tested in handleBack.
  if (services_.experience == nullptr || !services_.addExperience)
    throw std::invalid_argument("LevelFinishedScreenTumble: no brand level-up module");
  // Without a prefab the handle stays empty, and showFreeCoinsPopup then completes at once. The
  // instance is kept inactive until it is needed.
  if (const auto* t = backing.doubleCoinsAndXpPopupPrefab.get())
    if (auto* o = t->instantiate(backing.transform())) {
      o->setActive(false);
      doubleCoinsAndExperiencePopup = engine::Handle<LevelFinish::DoubleCoinsAndExperiencePopup>(
          o->getComponent<LevelFinish::DoubleCoinsAndExperiencePopup>());
    }
  for (auto* o : {backing.weaponUpgradeOutlineOnWin.get(), backing.weaponUpgradeOutlineOnLost.get()})
    if (o) o->setActive(false);
  const auto closePopup = [this](const Unit&) { tryUpgradePopupEnabled->setValue(false); };
  // Subscribed once per screen object, hence `worldBoundTracker`: `tracker` ends with a visit, and
  // these clicks must still work on the next one.
  for (const Button& b : {backing.closeTryUpgradePopup, backing.cancelTryUpgradePopup})
    if (auto* f = b.get()) f->onClick()->subscribe(worldBoundTracker, closePopup);
  const engine::Handle<LevelFinishedScreenTumble> self(backing);
  tryUpgradePopupEnabled->subscribe(worldBoundTracker, [self](const bool& open) {
    if (auto* b = self.get())
      for (auto* o : {b->tryUpgradePopupContainer.get(), b->tryUpgradePopupTint.get()})
        if (o) o->setActive(open);
  });
  // All three buttons push the same event and none closes the popup itself; onLeave does that when
  // the screen is left.
  for (const Button& b : {backing.acceptTryUpgradePopup, backing.goToUpgradeScreenButtonOnWin,
                          backing.goToUpgradeScreenButtonOnLost})
    if (auto* f = b.get())
      f->onClick()->subscribe(worldBoundTracker, [this](const Unit&) {
        eventStream->push(Events::ScreenEventOpenUpgradeScreen::instance());
      });
}

std::vector<Button> LevelFinishedScreenTumble::Init::additionalWinButtons() const {
  const auto* b = backingTumble_.get();
  return b ? std::vector<Button>{b->goToUpgradeScreenButtonOnWin} : std::vector<Button>{};
}
std::vector<Button> LevelFinishedScreenTumble::Init::additionalLoseButtons() const {
  const auto* b = backingTumble_.get();
  return b ? std::vector<Button>{b->goToUpgradeScreenButtonOnLost} : std::vector<Button>{};
}

// A Right level id is itself the index into the main table. A Left id is an extra level, whose
// index is its position in `extraLevels`, so that list and the extra table must keep the same
// order.
std::uint32_t LevelFinishedScreenTumble::Init::experienceFor(const Level& levelId,
                                                             const Models::LevelCompletedRcData& data) const {
  if (data.voxData.levelCompleteData.commonData->state == LevelCompleteState::Failed) return 0;
  const std::vector<std::uint32_t>* table = nullptr;
  std::size_t index = 0;
  bool found = false;
  if (levelId.isRight()) {
    table = &services_.experience->levelExpGain();
    const auto i = levelId.unsafeGetRight().value();
    // Checked before the cast, because a negative value would turn into a huge unsigned index.
    found = i >= 0;
    index = static_cast<std::size_t>(i);
  } else {
    table = &services_.experience->extraLevelExpGain();
    for (std::size_t i = 0; i < services_.extraLevels.size(); ++i)
      if (services_.extraLevels[i].guid == levelId.unsafeGetLeft().guid) {
        index = i;
        found = true;
        break;
      }
  }
  // An unknown level or a table that is too short is logged and earns 0, so the result can still
  // be shown.
  if (!found || index >= table->size()) {
    W::Logger::ILogExts::error(*W::Logger::Log::d(),
                               fmt::format("Not enough exp levels in {0}.", "LevelFinishedScreenTumble"));
    return 0;
  }
  const std::uint32_t exp = (*table)[index];
  // In the default rounding mode nearbyint takes ties to the even number: 25 gives 12.5 and then
  // 12, while 35 gives 17.5 and then 18.
  if (data.finishPlace.place >= 2)
    return static_cast<std::uint32_t>(std::nearbyint(static_cast<double>(exp) / 2.0));
  return exp;
}

void LevelFinishedScreenTumble::Init::prepareForShowingTumble(
    const Level& levelId, const Models::LevelCompletedTumbleData& data,
    std::shared_ptr<const Assets::Code::Init::IGamePrefs> gamePrefs,
    const Assets::Code::Init::RaceEventData& raceEventData,
    std::function<bool(std::int32_t)> upgradeAffordable) {
  auto* b = backingTumble_.get();
  // Read before the race preparation, so that the coin display can be put back to this balance at
  // the end of this method.
  startingCoins = coinsModule.model->savedValue();
  showCurrencies->setValue(false);
  gemsCollected = data.gemsCollected;
  levelWasRunner = data.levelWasRunner;
  if (auto* t = b->experienceText.get()) t->setText("0");
  const bool winner = data.rcData.finishPlace.isWinner;
  // Without a rule the outlines are left as they are. The subscription belongs to this showing and
  // holds its own copy of `winner`, so a later run cannot change which outline it lights.
  if (upgradeAffordable) {
    const engine::Handle<LevelFinishedScreenTumble> self(*b);
    gems_->rx()->subscribe(tracker, [self, winner, upgradeAffordable](const std::int32_t& shown) {
      auto* bb = self.get();
      if (bb == nullptr) return;
      const bool affordable = upgradeAffordable(shown);
      if (auto* o = bb->weaponUpgradeOutlineOnWin.get()) o->setActive(winner && affordable);
      if (auto* o = bb->weaponUpgradeOutlineOnLost.get()) o->setActive(!winner && affordable);
    });
  }
  if (auto* o = b->gemsView.get()) o->setActive(gemsCollected != 0);
  expEarned_ = experienceFor(levelId, data.rcData);
  // Takes the picked-up gems off the displayed value so that coinTimer can count them in again: 12
  // shown with 5 collected starts at 7. The 64-bit arithmetic matters because `gemsCollected` is
  // unsigned: 3 minus 5 would wrap to a huge number instead of being held at 0.
  gems_->setViewValue(static_cast<std::int32_t>(
      std::max<std::int64_t>(0, std::int64_t{gems_->viewValue()} - std::int64_t{gemsCollected})));
  // `true` skips the time and stars animation. The experience has been worked out by now, so steps
  // started from here on can read it.
  prepareForShowingRace(levelId, data.rcData, std::move(gamePrefs), raceEventData, true);
  // Whatever the race preparation did to the displayed coins, they go back to the earlier balance
  // until coinTimer refreshes them.
  coinsModule.model->setViewValue(startingCoins);
}

void LevelFinishedScreenTumble::Init::prepareForShowingTumble(
    const Level& levelId, const Models::LevelCompletedTumbleData& data, const Models::GamePrefs& prefs,
    const Assets::Code::Init::RaceEventData& raceEventData) {
  prepareForShowingTumble(levelId, data, prefsOr(prefs), raceEventData, upgradeAffordable_);
}

// The tween runs on floats, and each step is rounded and passed through a reactive value to the
// label. The label is looked up at each update, so one that is missing or gone is skipped.
std::shared_ptr<FT::TweenTimelineElement> LevelFinishedScreenTumble::Init::counter(
    std::int32_t from, std::int32_t to, const engine::Handle<engine::Text>& text, float seconds) {
  auto value = W::Reactive::RxRef<std::int32_t>::a(from);
  value->subscribe(tracker, [text](const std::int32_t& v) {
    if (auto* t = text.get()) t->setText(std::to_string(v));
  });
  return FT::Tweener<>::tweenFloat(
      static_cast<float>(from), static_cast<float>(to), FT::Eases::linear, seconds,
      [value](float v) { value->setValue(static_cast<std::int32_t>(std::lround(v))); });
}

// The parts run side by side, so the whole takes as long as its longest part. The tween manager is
// tracked, which ties it to the current visit.
FutureU LevelFinishedScreenTumble::Init::countUp(std::vector<std::shared_ptr<FT::TweenTimelineElement>> parts,
                                                 const char* name) {
  auto timeline = FT::TweenTimeline::parallelEnumerable(parts).build();
  auto manager = FT::TweenManager::create(timeline, FT::TweenTime::OnUpdate, FT::TweenManager::Loop::single(),
                                          name, true);
  tracker.track(manager);
  return playToEnd(manager, tracker);
}

FutureU LevelFinishedScreenTumble::Init::coinTimer(std::int32_t coins) {
  auto* b = backingTumble_.get();
  // The coin, experience and premium currency views all return this one value, so they appear
  // together.
  showCurrencies->setValue(true);
  coinsModule.model->refreshViewValue();
  // Runs from the value lowered during preparation up to the saved balance, for example from 7 to
  // 12.
  const float gemsFrom = static_cast<float>(gems_->viewValue());
  const float gemsTo = static_cast<float>(gems_->savedValue());
  Models::CurrencyModel* g = gems_;
  auto done = countUp(
      {counter(0, coins, backingCoins->coinAmount, 1.0f),
       counter(0, static_cast<std::int32_t>(expEarned_), b->experienceText, 1.0f),
       counter(0, static_cast<std::int32_t>(gemsCollected), b->gemsText, 1.0f),
       FT::Tweener<>::tweenFloat(gemsFrom, gemsTo, FT::Eases::linear, 1.0f,
                                 [g](float v) { g->setViewValue(W::Extensions::FloatExts::roundToInt(v)); })},
      "coinTimer");
  // The experience is granted after the count-up, and not if the screen has gone by then. The
  // amount and the callback are copied, so this step needs nothing from the screen object but the
  // flag.
  auto alive_ = alive;
  const auto exp = expEarned_;
  auto add = services_.addExperience;
  return done.map([alive_, exp, add](const Unit&) {
    if (*alive_) add(exp);
    return Unit{};
  });
}

// Accepting goes straight to the ad; any other answer brings up the watch button, which leaves the
// offer open. `coins` is captured by value because the answer arrives after this call has
// returned.
FutureU LevelFinishedScreenTumble::Init::showFreeCoinsPopup(const CurrencyWinnings& coins) {
  auto* popup = doubleCoinsAndExperiencePopup.get();
  if (popup == nullptr) return FutureU::successful(Unit{});
  auto alive_ = alive;
  return popup->show(coins.fullAmount(), expEarned_)
      .flatMap([this, alive_, coins](const LevelFinish::FreeCoinsPopup::PopupResult& r) -> FutureU {
        if (!*alive_) return FutureU::unfulfilled();
        if (r == LevelFinish::FreeCoinsPopup::PopupResult::OkClicked) return showAdToDoubleCoin(coins);
        if (auto* button = watchIncentivizedInitOpt()) {
          button->setActive(true);
          button->animateIn();
        }
        return FutureU::successful(Unit{});
      });
}

// Without ads, without an available ad or with an unwatched one, this completes and pays nothing,
// so the steps that wait for it still go on.
FutureU LevelFinishedScreenTumble::Init::showAdToDoubleCoin(const CurrencyWinnings& coins) {
  if (!ads) return FutureU::successful(Unit{});
  auto shown = ads->showRewarded(Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this),
                                 Assets::Code::Ads::RewardedPlacements::DOUBLE_LEVEL_FINISH_REWARD);
  if (shown.isNone()) return FutureU::successful(Unit{});
  auto alive_ = alive;
  return shown.get().videoWatched.flatMap([this, alive_, coins](const bool& watched) -> FutureU {
    if (!*alive_ || !watched) return FutureU::successful(Unit{});
    // The button goes away before the payout, so the offer just used is no longer on display.
    if (auto* button = watchIncentivizedInitOpt()) {
      button->resetCooldownTimer();
      button->setActive(false);
    }
    const std::int32_t amount = coins.fullAmount();
    addSaturated(*coinsModule.model, amount);
    // A second grant on top of the one in coinTimer: 40 earned experience comes to 80 in total.
    services_.addExperience(expEarned_);
    if (analytics) analytics->report(AE_Coins(true, amount, AE_Coins::Action::RaceCompleteDoubleCoins));
    auto* b = backingTumble_.get();
    // Doubles in 64 bits and caps the result: 1,500,000,000 becomes 2,147,483,647 rather than
    // overflowing.
    const auto twice = [](std::int64_t v) {
      return static_cast<std::int32_t>(
          std::min<std::int64_t>(2 * v, std::numeric_limits<std::int32_t>::max()));
    };
    const auto exp = static_cast<std::int32_t>(expEarned_);
    return countUp({counter(amount, twice(amount), backingCoins->coinAmount, 1.0f),
                    counter(exp, twice(exp), b->experienceText, 1.0f)},
                   "showAdToDoubleCoin");
  });
}

FutureU LevelFinishedScreenTumble::Init::onButtonsActivated(bool won) {
  auto alive_ = alive;
  // Ended with the visit: a popup is not opened on a screen already left.
  auto visit = std::make_shared<bool>(true);
  // Ending `tracker` clears the flag. `alive` alone is not enough, since it follows the screen
  // object, which can outlast a visit.
  tracker.track(
      std::make_shared<W::Functional::UnpooledDisposable<int>>(0, [visit](int) { *visit = false; }));
  const bool runner = levelWasRunner;
  auto popup = tryUpgradePopupEnabled;
  // The popup opens once the base class has finished with the buttons, and just for a lost level
  // that was not a runner. The values are copied, so preparing another run meanwhile does not
  // alter this decision.
  return LevelFinishedScreenRC::Init::onButtonsActivated(won).map(
      [alive_, visit, won, runner, popup](const Unit&) {
        if (*alive_ && *visit && !won && !runner) popup->setValue(true);
        return Unit{};
      });
}

// The result is chosen before the flag is set. With 0 gems there is no detour and the flag stays
// clear; the first press with 3 gems leads to the weapon upgrades and sets it; later presses go on
// as usual.
LevelFinishedScreenTumble::Init::Option<ScreensEnum> LevelFinishedScreenTumble::Init::goToOnNextPress() {
  const std::int32_t saved = gems_->savedValue();
  Option<ScreensEnum> result;
  if (saved >= 1 && !collectedFirstGem->value()) result = Option<ScreensEnum>(ScreensEnum::WeaponsUpgrade);
  if (saved > 0) collectedFirstGem->setValue(true);
  return result;
}

bool LevelFinishedScreenTumble::Init::handleBack() {
  bool consumed = false;
  // An open upgrade popup uses up the back press, so the weapon reward popup is not tried and the
  // base class is not asked. One press therefore closes one layer.
  if (tryUpgradePopupEnabled->value())
    consumed = true;
  else if (services_.weaponRewardTryClose && services_.weaponRewardTryClose())
    consumed = true;
  const bool result = consumed ? true : LevelFinishedScreenRC::Init::handleBack();
  tryUpgradePopupEnabled->setValue(false);
  return result;
}

// The player may leave before coinTimer has run, with the coins and gems still displayed at their
// held-back values. Refreshing both here keeps those values from carrying over to other screens.
void LevelFinishedScreenTumble::Init::onLeave() {
  tryUpgradePopupEnabled->setValue(false);
  coinsModule.model->refreshViewValue();
  gems_->refreshViewValue();
  LevelFinishedScreenRC::Init::onLeave();
}

}  // namespace Assets::Code::Screens::Forwarded
