/*
 * Runs the daily reward screen from building the strip of days to leaving for the next screen.
 * updateForChangeScreen builds the tiles and connects the collect button and the back press to one
 * handler; onEnter then plays the entrance. Collecting leads through onCollect to coins or boxes,
 * then onRewardClaim, the icon flight and outro, whose final event requests the next screen. Saved
 * amounts change before the animations and shown amounts when the first icon lands. Subscriptions
 * and tweens of one showing live in showing_, and delayed callbacks check a weak pointer to alive_
 * before using the screen.
 */
#include "Assets/Code/Daily/DailyRewards.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_DailyRewards.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Daily {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace AN = com::quillbeam::WrenGame::AdNetworks;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using Tile = engine::Handle<DailyRewardDayBinding>;
using Assets::Code::Init::AE_Coins;
using Assets::Code::Init::AE_DailyRewards;

namespace {
// Coins fly as a fixed number of icons whatever the amount; boxes fly one icon for each box.
constexpr int kCoinIcons = 15;
constexpr float kCountUpSeconds = 2.0f;  // the coin counter's count-up time

// An index equal to the size of the list matches no picture and so hides them all; the tile
// building uses this for the kind of reward a day does not give.
void showOnly(const std::vector<engine::Handle<engine::SceneObject>>& tiers, std::size_t index) {
  for (std::size_t i = 0; i < tiers.size(); ++i)
    if (auto* o = tiers[i].get()) o->setActive(i == index);
}
void setActive(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (auto* x = o.get()) x->setActive(active);
}
}  // namespace

void DailyRewards::fields(engine::FieldVisitor& v) {
  v.field("dayBindingPrefab", dayBindingPrefab);
  v.field("horizontalLine", horizontalLine);
  v.field("collect", collect);
  v.field("collectSinusoidScale", collectSinusoidScale);
  v.field("boxPrefab", boxPrefab);
  v.field("localNotificationTexts", localNotificationTexts);
  v.field("scaleDownDuration", scaleDownDuration);
  v.field("scaleDownEase", scaleDownEase);
  v.field("outroCurrentDayScaleDownDuration", outroCurrentDayScaleDownDuration);
  v.field("outroCurrentDayScaleDownEase", outroCurrentDayScaleDownEase);
  v.field("moveDayToCenterDuration", moveDayToCenterDuration);
  v.field("moveDayToCenterEase", moveDayToCenterEase);
  v.field("_maybeWeekText", _maybeWeekText);
}

DailyRewards::Init::Init(DailyRewards& b, Args a)
    : DefaultScreen(Screens::ScreensEnum::DailyReward, ""), backing(b), args(std::move(a)) {
  // Checked up front because later methods dereference these parts without testing them again.
  if (!b.dayBindingPrefab.get() || !b.horizontalLine.get() || !b.collect.get() || !b.boxPrefab.get())
    throw std::runtime_error(
        "DailyRewards template: the day tile, the strip, the collect button and the box are needed");
  if (!args.dailyRewards || !args.freeBoxes || !args.coins || !args.eventStream || !args.coinPool)
    throw std::runtime_error(
        "DailyRewards: the reward models, the coins, the screen events and the coin pool are needed");
  // Tile building uses size() - 1 as the index of the last picture, which needs a list that is not
  // empty.
  for (const auto* tiers : {&b.dayBindingPrefab->coinRewardTiers, &b.dayBindingPrefab->boxesRewardTiers})
    if (tiers->empty())
      throw std::runtime_error("DailyRewards template: a day tile needs at least one picture of each tier");
  // The day tile and the box serve as templates to copy, so they are hidden themselves; each
  // copied tile is switched on when it is built.
  b.dayBindingPrefab->sceneObject().setActive(false);
  b.boxPrefab->setActive(false);
  // Switched on when the collect button has finished growing in onEnter.
  if (auto* s = b.collectSinusoidScale.get()) s->setEnabled(false);
  // The popup is optional: while freeCoinsPopup_ is empty, onCollect gives the plain amount
  // without offering a video.
  if (auto* t = args.freeCoinsPopupPrefab.get()) {
    if (auto* o = t->instantiate(b.transform())) {
      freeCoinsPopup_ = engine::Handle<Screens::LevelFinish::FreeCoinsPopup>(
          o->getComponent<Screens::LevelFinish::FreeCoinsPopup>());
      o->setActive(false);
    }
  }
  // The pool's factory keeps its own handle to the template, so it can tell on each new box
  // whether the template still exists.
  const engine::Handle<engine::SceneObject> boxTemplate = b.boxPrefab;
  boxPool_ = Screens::Coins::CoinTransferAnimation::Pool::a(
      Screens::Coins::CoinTransferAnimation::Pool::Init::withReparenting(
          fmt::format("Box {0}", "SceneObjectPool"), [boxTemplate]() -> engine::Handle<engine::SceneObject> {
            auto* t = boxTemplate.get();
            if (!t) throw std::runtime_error("DailyRewards: the box template is gone");
            return engine::Handle<engine::SceneObject>(engine::instantiate(*t));
          }));
  // onRewardClaim shrinks the whole screen to zero, and the next updateForChangeScreen restores
  // this scale.
  originalTransformScale = b.transform().localScale();
}

DailyRewards::Init::~Init() {
  *alive_ = false;
  // Ends the subscriptions and tweens whose callbacks point back to this object.
  showing_.Dispose();
}

engine::Handle<engine::SceneObject> DailyRewards::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

std::shared_ptr<W::Reactive::IRxVal<bool>> DailyRewards::Init::expViewEnabled() const {
  return W::Reactive::RxVal<bool>::a(false);
}
std::shared_ptr<W::Reactive::IRxVal<bool>> DailyRewards::Init::premiumCurrencyViewEnabled() const {
  return W::Reactive::RxVal<bool>::a(false);
}

void DailyRewards::Init::updateForChangeScreen(const std::shared_ptr<Screens::GameUsableScreen>& nextScreen) {
  auto& b = *backing;
  // Comes before the tiles are destroyed, because the handlers and tweens of the last showing
  // still refer to them.
  showing_.Dispose();
  for (auto& d : days_)
    if (auto* t = d.get()) t->sceneObject().destroyImmediate();
  days_.clear();
  b.transform().setLocalScale(originalTransformScale);
  // The coin counter stays hidden until giveCoins is about to send coins to it.
  _coinsViewEnabled->setValue(false);

  // The cap leaves room for the additions below, so streak + 1 + i cannot overflow a 32-bit
  // number.
  const auto streak =
      static_cast<std::int32_t>(std::min<std::uint32_t>(args.dailyRewards->streakLength(), 1u << 30));
  // Streaks of 0 to 6 are week 1, and a streak of 7 starts week 2.
  if (auto* week = b.maybeWeekText()) week->setText(fmt::format("Week {0}", streak / 7 + 1));
  // Coin pictures start at the streak and move up one for each coin day, stopping at the last.
  // With a streak of 2 and four pictures, successive coin days use indexes 2, 3, 3. Box pictures
  // start from the first on each strip.
  std::size_t coinTier = static_cast<std::size_t>(streak), boxTier = 0;
  for (int i = 0; i < SHOWN_DAYS; ++i) {
    auto* tile = engine::instantiate(*b.dayBindingPrefab, b.horizontalLine.get());
    if (!tile) throw std::runtime_error("DailyRewards: a day tile did not build");
    const Tile handle(*tile);
    days_.push_back(handle);
    tile->sceneObject().setActive(true);
    tile->sceneObject().setName(fmt::format("Day {0}", i));
    // The first tile is the day after the streak: a streak of 3 gives day 4, then day 5.
    const std::int32_t day = streak + 1 + i;
    if (auto* t = tile->dayText.get()) t->setText(fmt::format("Day {0}", day));
    const auto reward = Models::DailyRewardsModel::getDailyRewardByDay(
        day, args.worlds, GameType::DailyCarRewardEnabled{args.dailyCarRewardEnabled});
    // Hidden for now; onEnter grows today's checkmark into view.
    setActive(tile->checkmark, false);
    setActive(tile->activeBackground, i == 0);
    setActive(tile->passiveBackground, i != 0);
    if (i == 0) {
      currentDayIndex = 0;
      // Shared by both copies of the handler below, so a click followed by a back press pays only
      // once. Each showing gets a fresh flag.
      auto taken = std::make_shared<bool>(false);
      const auto once = [this, taken, reward, handle, day](const Unit&) {
        if (*taken) return;
        *taken = true;
        onCollect(reward, handle, day);
      };
      b.collect->onClick()->subscribe(showing_, once);
      backButtonClicked->subscribe(showing_, once);
    }
    reward.reward.voidFold(
        [&](const Models::DailyRewardsModel::CoinReward& c) {
          // The tier advances only when a coin day uses it, so box days in between do not skip a
          // picture.
          showOnly(tile->coinRewardTiers, std::min(coinTier++, tile->coinRewardTiers.size() - 1));
          showOnly(tile->boxesRewardTiers, tile->boxesRewardTiers.size());
          if (auto* t = tile->dayAmount.get()) t->setText(std::to_string(c.amount));
        },
        [&](const Models::DailyRewardsModel::BoxReward&) {
          showOnly(tile->boxesRewardTiers, std::min(boxTier++, tile->boxesRewardTiers.size() - 1));
          showOnly(tile->coinRewardTiers, tile->coinRewardTiers.size());
          if (auto* t = tile->dayAmount.get()) t->setText("Suprise Box!");
        });
  }
  auto events = args.eventStream;
  auto blocked = _blockScreenEvents;
  // Holds copies of what it needs instead of this object. The block set in onEnter is lifted
  // before the change of screen is pushed.
  outroComplete->subscribe(showing_, [events, blocked, nextScreen](const Unit&) {
    blocked->setValue(false);
    events->push(std::make_shared<const Screens::Events::ScreenEventChangeToScreen>(nextScreen));
  });
}

// Scales or moves the transform between two fixed values, then calls done if one is given. The end
// handler is attached before play so that the end cannot be missed. Since showing_ tracks both, a
// rebuilt or destroyed screen also drops a pending done.
void DailyRewards::Init::tween(engine::Transform& t, bool scale, engine::Vector3 from, engine::Vector3 to,
                               Ease ease, float duration, std::function<void()> done) {
  const engine::Handle<engine::Transform> h(t);
  const auto& e = FT::toEase(ease);
  auto manager = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(scale ? FT::Tweener<>::tweenScale(h, from, to, e, duration)
                                      : FT::Tweener<>::tweenPosition(h, from, to, e, duration, false)),
      FT::TweenTime::OnUpdate);
  if (done) manager->onEnd()->subscribe(showing_, [done](const FT::TweenManager::Event&) { done(); });
  showing_.track(manager);
  manager->play(true);
}

void DailyRewards::Init::onEnter() {
  DefaultScreen::onEnter();
  // Held until outroComplete fires, so it covers the entrance, the collecting and the flight.
  _blockScreenEvents->setValue(true);
  auto& b = *backing;
  // The button has no size until growCollect runs, after the checkmark has grown.
  b.collect->transform().setLocalScale(engine::Vector3::zero());
  if (args.getBackForMoreCoinsSound) args.getBackForMoreCoinsSound();
  const std::weak_ptr<bool> live = alive_;
  W::Concurrent::ASync::NextFrame([this, live] {
    // A frame has passed, so the screen may be gone or hold no tiles.
    if (live.expired() || days_.empty()) return;
    auto* today = days_[static_cast<std::size_t>(currentDayIndex)].get();
    auto* check = today ? today->checkmark.get() : nullptr;
    auto& b = *backing;
    // Runs when the checkmark's tween ends, or at once if today's tile has no checkmark. With one,
    // the button reaches full size after two tweens of 0.25 s each.
    const auto growCollect = [this, live] {
      if (live.expired()) return;
      auto& b = *backing;
      tween(b.collect->transform(), true, engine::Vector3::zero(), {1, 1, 1}, Ease::InSine, 0.25f,
            [this, live] {
              if (live.expired()) return;
              if (auto* s = backing->collectSinusoidScale.get()) s->setEnabled(true);
            });
    };
    (void)b;
    if (!check) return growCollect();
    check->transform().setLocalScale(engine::Vector3::zero());
    check->setActive(true);
    tween(check->transform(), true, engine::Vector3::zero(), {1, 1, 1}, Ease::InSine, 0.25f, growCollect);
  });
}

bool DailyRewards::Init::handleBack() {
  // A back press collects today's reward just as the button does; once it has been taken, further
  // presses pay nothing.
  backButtonClicked->push(Unit{});
  if (auto* popup = freeCoinsPopup_.get()) popup->tryClose();
  return true;
}

void DailyRewards::Init::onCollect(const Models::DailyRewardsModel::DailyReward& reward, Tile tile,
                                   std::int32_t day) {
  const std::weak_ptr<bool> live = alive_;
  // Only the branch for the reward's kind runs. The coin branch may first offer a video for double
  // coins, while the box branch stores the boxes straight away.
  reward.reward.voidFold(
      [&](const Models::DailyRewardsModel::CoinReward& c) {
        // Copied out because the callbacks below run later, when the reward passed by reference
        // may no longer exist.
        const std::int32_t amount = c.amount;
        const auto& placement = Assets::Code::Ads::RewardedPlacements::DOUBLE_DAILY_REWARD;
        auto* popup = freeCoinsPopup_.get();
        // Tested before the popup opens, so the player is not offered a video that cannot be
        // shown.
        const bool video =
            args.ads && AN::AdAvailabilityExt::isAvailable(args.ads->rewardedAdAvailable(placement)->value());
        if (!video || !popup) return giveCoins(amount, false, tile, day);
        // Declining the offer, a video that does not start and a video not watched to the reward
        // all lead to giveCoins with the plain amount; a watched one leads there with double.
        popup->show(amount).onComplete(
            [this, live, amount, tile, day](Screens::LevelFinish::FreeCoinsPopup::PopupResult r) {
              if (live.expired()) return;
              if (r != Screens::LevelFinish::FreeCoinsPopup::PopupResult::OkClicked)
                return giveCoins(amount, false, tile, day);
              const auto shown = args.ads->showRewarded(
                  Assets::modules::screen_controller::IScreenExts::analyticsScreenName(*this),
                  Assets::Code::Ads::RewardedPlacements::DOUBLE_DAILY_REWARD);
              if (shown.isNone()) return giveCoins(amount, false, tile, day);
              shown.unsafeGetValue().videoWatched.onComplete([this, live, amount, tile, day](bool watched) {
                if (live.expired()) return;
                // A reward of 250 becomes 500 after a watched video and stays 250 otherwise; the
                // tile's text is set to match.
                const std::int32_t given = watched ? amount * 2 : amount;
                if (auto* t = tile.get())
                  if (auto* text = t->dayAmount.get()) text->setText(std::to_string(given));
                giveCoins(given, watched, tile, day);
              });
            });
      },
      [&](const Models::DailyRewardsModel::BoxReward& box) {
        const std::int32_t amount = box.amount;
        if (args.buyBoxButtonActive) args.buyBoxButtonActive->setValue(true);
        // Saved before the flight starts, so leaving during the animation does not lose the boxes.
        // The shown count follows when the first box lands.
        args.freeBoxes->setSavedBoxes(engine::saturatingAdd(args.freeBoxes->savedBoxes(), amount));
        // The boxes are kept at once, like coins: the store is flushed.
        args.coins->saveOnDisk();
        onRewardClaim(tile).onComplete([this, live, amount, tile](Unit) {
          if (live.expired()) return;
          auto* t = tile.get();
          if (!t) return;
          auto first = std::make_shared<bool>(true);
          auto freeBoxes = args.freeBoxes;
          Screens::Coins::CoinTransferAnimation::spawnNewCoins(
              amount, flightDuration, args.coinCollectAudio, t->transform(), boxPool_,
              args.boxTarget ? args.boxTarget : [] { return engine::Vector3::zero(); })
              ->subscribe(showing_, [first, freeBoxes, amount](const Unit&) {
                // With three boxes, the first arrival adds all 3 to the shown count and the other
                // two add nothing.
                if (!*first) return;
                *first = false;
                freeBoxes->setViewBoxes(engine::saturatingAdd(freeBoxes->viewBoxes(), amount));
              });
          // The outro here is timed from the launch, half a second beyond the flight time, and
          // does not wait for an arrival event.
          W::Concurrent::ASync::WithDelay(flightDuration + 0.5f, [this, live, tile] {
            if (!live.expired()) outro(tile);
          });
        });
      });
}

// Expects the final amount: the caller has already doubled it, and the doubled flag only goes into
// the analytics report.
void DailyRewards::Init::giveCoins(std::int32_t amount, bool doubled, Tile tile, std::int32_t day) {
  auto& coins = *args.coins;
  // The saved balance is raised and written to disk at once; the view value, which the flight
  // updates, lags behind until the first coin lands.
  coins.setSavedValue(engine::saturatingAdd(coins.savedValue(), amount));
  coins.saveOnDisk();
  if (args.analytics) {
    args.analytics->report(AE_Coins(true, amount, AE_Coins::Action::DailyReward));
    args.analytics->report(AE_DailyRewards(day, doubled));
  }
  const std::weak_ptr<bool> live = alive_;
  onRewardClaim(tile).onComplete([this, live, amount, tile](Unit) {
    if (live.expired()) return;
    auto* t = tile.get();
    if (!t) return;
    // Shown before the coins set off, so that the counter is there when they arrive.
    _coinsViewEnabled->setValue(true);
    auto first = std::make_shared<bool>(true);
    auto model = args.coins;
    Screens::Coins::CoinTransferAnimation::spawnNewCoins(
        kCoinIcons, flightDuration, args.coinCollectAudio, t->transform(), args.coinPool,
        args.coinsTarget ? args.coinsTarget : [] { return engine::Vector3::zero(); })
        ->subscribe(showing_, [this, live, first, model, amount, tile](const Unit&) {
          // Fifteen coins arrive one by one, but the whole amount is added at the first. The outro
          // then waits for the counter to finish counting up.
          if (!*first || live.expired()) return;
          *first = false;
          model->setViewValue(engine::saturatingAdd(model->viewValue(), amount));
          W::Concurrent::ASync::WithDelay(kCountUpSeconds, [this, live, tile] {
            if (!live.expired()) outro(tile);
          });
        });
  });
}

Future<DailyRewards::Init::Unit> DailyRewards::Init::onRewardClaim(Tile tile) {
  // Claimed at the start, before the animation, so an interrupted move does not leave the day
  // unclaimed.
  args.dailyRewards->claimReward();
  // The body captures the method's locals by reference, so it has to run before this method
  // returns; the tween callback copies done instead.
  return Future<Unit>::async([&](std::shared_ptr<Promise<Unit>> done) {
    auto* t = tile.get();
    auto& b = *backing;
    if (!t) return done->complete(Unit{});
    // Taken out of the screen's object, because the tween below shrinks that object to zero and
    // the tile would shrink with it.
    t->transform().setParent(b.transform().parent(), true);
    setActive(t->checkmarkBox, false);
    setActive(t->checkmark, false);
    tween(b.transform(), true, b.transform().localScale(), engine::Vector3::zero(), b.scaleDownEase,
          b.scaleDownDuration, {});
    const auto today = static_cast<std::size_t>(currentDayIndex);
    // The future completes at once when today's tile is already the middle one or the strip is too
    // short to have a middle; the shrinking of the screen is not waited for.
    if (today == static_cast<std::size_t>(MID_DAY_INDEX) ||
        days_.size() <= static_cast<std::size_t>(MID_DAY_INDEX))
      return done->complete(Unit{});
    auto* mid = days_[MID_DAY_INDEX].get();
    // Read once as a fixed end point, so the shrinking strip does not drag the target along.
    const engine::Vector3 to = mid ? mid->transform().position() : t->transform().position();
    tween(t->transform(), false, t->transform().position(), to, b.moveDayToCenterEase,
          b.moveDayToCenterDuration, [done] { done->tryComplete(Unit{}); });
  });
}

void DailyRewards::Init::outro(Tile tile) {
  auto* t = tile.get();
  // With no tile left to animate, the end is announced at once so that the screen still changes.
  if (!t) return outroComplete->push(Unit{});
  const std::weak_ptr<bool> live = alive_;
  const auto& b = *backing;
  // The tile is shrunk, destroyed and only then is the end announced, since that event starts the
  // change to the next screen.
  tween(t->transform(), true, t->transform().localScale(), engine::Vector3::zero(),
        b.outroCurrentDayScaleDownEase, b.outroCurrentDayScaleDownDuration, [this, live, tile] {
          if (live.expired()) return;
          if (auto* x = tile.get()) x->sceneObject().destroy();
          outroComplete->push(Unit{});
        });
}

}  // namespace Assets::Code::Daily
