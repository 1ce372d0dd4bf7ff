/*
 * Runs the coin-tapping step and the popup for an advertisement offer, and binds the reward
 * widgets' fields. In the coin step a tap leads to a delayed shrink, and only the end of that
 * shrink raises the count; reaching the target, next or back all meet in one finishing function.
 * The popup turns clicks into a future that completes once per visit. Both tie their subscriptions
 * to trackers, which are emptied before a new step or visit subscribes, so old clicks cannot act
 * on new state.
 */
#include "Assets/Code/Screens/LevelFinish/RewardWidgets.hpp"

#include <algorithm>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::LevelFinish {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<CarButtonWon>("CarButtonWon");
  engine::registerComponentType<CoinClicker>("CoinClicker");
  engine::registerComponentType<WinningsBox>("WinningsBox");
  engine::registerComponentType<FreeCoinsPopup>("FreeCoinsPopup");
  engine::registerComponentType<DoubleCoinsAndExperiencePopup>("DoubleCoinsAndExperiencePopup");
  return true;
}();
}  // namespace

// Needs a model whose binding is set, since it is read without a check.
void CarButtonWon::setModel(const Models::CarsSkinModel& model) {
  if (auto* t = _carName.get()) t->setText(model.binding->uniqueIdentifier());
}

void CarButtonWon::fields(engine::FieldVisitor& v) {
  v.field("_close", _close);
  v.field("_play", _play);
  v.field("_watchAd", _watchAd);
  v.field("_carName", _carName);
}

void CoinClicker::fields(engine::FieldVisitor& v) {
  v.field("coinToClickPrefab", coinToClickPrefab);
  v.field("coinLayer", coinLayer);
  v.field("spawnPoints", spawnPoints);
  v.field("range", range);
  v.field("path", path);
  v.field("_next", _next);
  v.field("coinCollectSound", coinCollectSound);
  v.field("coinCollectVolume", coinCollectVolume);
}

void CoinClicker::spawnCoinsToClick(std::int32_t count, const std::shared_ptr<engine::Sprite>& sprite,
                                    std::int32_t coinsToSpawn, std::function<void()> onDone) {
  // Has to come before the new subscriptions, because it empties the tracker that they are about
  // to join. It also ends the previous step without running that step's onDone.
  cleanUpUnclickedCoins();
  const std::uint64_t thisStep = ++step;
  // Reset while nobody from the old step listens and before the new listener joins, so the target
  // check starts from zero.
  _coinsClicked->setValue(0);
  auto finished = std::make_shared<bool>(false);
  const engine::Handle<CoinClicker> self(*this);
  // Shared by the count, next and back. The flag is set before onDone runs, so a second trigger
  // from inside onDone does nothing. onDone may also destroy the clicker, which is why the handle
  // is tested only afterwards.
  const auto finish = [self, finished, onDone] {
    if (*finished) return;
    *finished = true;
    if (onDone) onDone();
    if (auto* c = self.get()) c->cleanUpUnclickedCoins();
  };
  _coinsClicked->subscribe(tracker, [finish, coinsToSpawn](const std::int32_t& n) {
    if (n >= coinsToSpawn) finish();
  });
  // If subscribing delivers the current count at once, a target of 0 or less has already finished
  // the step, and no coins must be placed.
  if (*finished) return;
  if (auto* n = _next.get()) n->onClick()->subscribe(tracker, [finish](const Unit&) { finish(); });
  backClicked->subscribe(tracker, [finish](const Unit&) { finish(); });
  auto* prefab = coinToClickPrefab.get();
  engine::Transform* layer = coinLayer.get();
  // Next and back are already connected here, so a step that cannot place coins can still be ended
  // by the player.
  if (prefab == nullptr || layer == nullptr || spawnPoints.empty()) return;
  std::vector<engine::Vector3> waypoints;
  if (auto* p = path.get()) waypoints = p->_nodes;
  // range must not be negative, as the lower bound may not exceed the upper. A range of 100 gives
  // whole offsets from -100 to 100, both included.
  std::uniform_int_distribution<std::int32_t> spread(-range, range);
  for (std::int32_t i = 0; i < count; ++i) {
    // Five coins on three points use points 0, 1, 2, 0, 1; the random offset keeps coins that
    // share a point from always lying on top of each other.
    const engine::Vector3 at = spawnPoints[static_cast<std::size_t>(i) % spawnPoints.size()];
    auto* coin = engine::instantiate(*prefab, layer);
    if (coin == nullptr) continue;
    engine::SceneObject& object = coin->sceneObject();
    object.setActive(true);
    auto* animated = object.getComponent<CoinToClick>();
    if (animated) {
      if (sprite) animated->setCoinSprite(sprite);
      animated->reset();
      animated->waitToBeClicked();
    } else if (sprite) {
      if (auto* image = object.getComponent<engine::Image>()) image->setSprite(sprite);
    }
    // Two separate statements fix the order of the draws, x before y, so equal seeds give equal
    // layouts.
    const float a = static_cast<float>(spread(randomNumberGenerator));
    const float b = static_cast<float>(spread(randomNumberGenerator));
    object.transform().setLocalPosition({at.x + a, at.y + b, 0});
    const engine::Handle<engine::SceneObject> handle(object);
    // One flag per coin: further taps during the wait before it shrinks are ignored.
    auto done = std::make_shared<bool>(false);
    coin->onClick()->subscribe(tracker, [self, handle, done, thisStep](const Unit&) {
      if (*done) return;
      *done = true;
      if (auto* c = self.get()) c->collect(handle, thisStep);
    });
    // A random first node spreads the coins along the same loop. Where the coin has no separate
    // transform for moving, this replaces the position set above.
    if (animated && !waypoints.empty()) {
      std::uniform_int_distribution<std::int32_t> start(0, static_cast<std::int32_t>(waypoints.size()) - 1);
      CoinToClick::addPath(waypoints, start(randomNumberGenerator), *animated);
    }
    coinObjects.push_back(handle);
  }
}

// The coin counts about 1.1 s after the tap: 1 s of delay, then 0.1 s of shrinking. The delay is
// hosted by the coin's click forwarder, so the object must have one at its root.
void CoinClicker::collect(engine::Handle<engine::SceneObject> coin, std::uint64_t forStep) {
  engine::SceneObject* object = coin.get();
  if (object == nullptr) return;
  if (auto* animated = object->getComponent<CoinToClick>()) animated->explode();
  if (auto* sound = coinCollectSound.get()) sound->play(coinCollectVolume, 0.0f);
  const engine::Handle<CoinClicker> self(*this);
  // Bound to the coin: a coin the clean-up destroys meanwhile never counts.
  W::Concurrent::ASync::WithDelay(
      collectDelaySeconds,
      [self, coin, forStep] {
        auto* c = self.get();
        auto* o = coin.get();
        if (c == nullptr || o == nullptr || c->step != forStep) return;
        const engine::Handle<engine::Transform> t(o->transform());
        auto shrink = FT::TweenManager::create(
            FT::TweenTimeline::single(FT::Tweener<>::tweenScale(
                t, o->transform().localScale(), engine::Vector3::zero(), FT::Eases::linear, shrinkSeconds)),
            FT::TweenTime::OnUpdate, FT::TweenManager::Loop::single(), "CoinClicker.collect", true);
        // Subscribed before play, so the end cannot be missed. The step and both handles are
        // tested again because a clean-up or a new step can happen during the shrink.
        shrink->onEnd()->subscribe(c->tracker, [self, coin, forStep](const FT::TweenManager::Event&) {
          auto* clicker = self.get();
          auto* shrunk = coin.get();
          if (clicker == nullptr || shrunk == nullptr || clicker->step != forStep) return;
          if (std::find(clicker->coinObjects.begin(), clicker->coinObjects.end(), coin) ==
              clicker->coinObjects.end())
            return;
          shrunk->transform().setLocalScale({1, 1, 1});
          // The coin leaves the list before the count rises: the new count can reach the target
          // and run the clean-up at once, which destroys everything still listed.
          std::erase(clicker->coinObjects, coin);
          shrunk->destroy();
          clicker->_coinsClicked->setValue(engine::saturatingAdd(clicker->_coinsClicked->value(), 1));
        });
        // Kept so that the clean-up can dispose a shrink that is still running.
        c->shrinks_.push_back(shrink);
        shrink->play(true);
      },
      W::Concurrent::ASync::Host(
          engine::Handle<engine::Component>(*object->getComponent<W::Components::ui::UIClickForwarder>())));
}

// The push runs the step's finish before this returns, if a step is open. A hidden clicker leaves
// the back press to the caller.
bool CoinClicker::handleBack() {
  if (!sceneObject().activeSelf()) return false;
  backClicked->push(Unit{});
  return true;
}

// Subscriptions go first, so neither disposing a shrink nor destroying a coin can call back into
// the step. Coins tapped but not yet counted are destroyed too.
void CoinClicker::cleanUpUnclickedCoins() {
  tracker.Dispose();
  for (auto& m : shrinks_) m->Dispose();
  shrinks_.clear();
  for (auto& coin : coinObjects)
    if (auto* o = coin.get()) o->destroy();
  coinObjects.clear();
}

void WinningsBox::fields(engine::FieldVisitor& v) {
  v.field("carButton", carButton);
  v.field("boxClosed", boxClosed);
  v.field("boxPopAnimation", boxPopAnimation);
  v.field("enabledBoxAnimations", enabledBoxAnimations);
  v.field("openingFlash", openingFlash);
  v.field("openingFlashBang", openingFlashBang);
  v.field("glitter", glitter);
  v.field("coinsToClick", coinsToClick);
  v.field("coinsToSpawn", coinsToSpawn);
}

void FreeCoinsPopup::fields(engine::FieldVisitor& v) {
  v.field("_closeButton", _closeButton);
  v.field("_watchAd", _watchAd);
  v.field("_rightPileText", _rightPileText);
  v.field("_leftPileText", _leftPileText);
}

// Held by life_ rather than visit_, so this handler survives the emptying of visit_ at each
// show().
void FreeCoinsPopup::start() {
  const engine::Handle<FreeCoinsPopup> self(*this);
  if (auto* c = _closeButton.get())
    c->onClick()->subscribe(life_, [self](const Unit&) {
      if (auto* p = self.get()) p->sceneObject().setActive(false);
    });
}

void FreeCoinsPopup::onDestroy() {
  life_.Dispose();
  visit_.Dispose();
  if (scale) scale->Dispose();
}

Future<FreeCoinsPopup::PopupResult> FreeCoinsPopup::show(std::int32_t coins) {
  for (auto* t : {_rightPileText.get(), _leftPileText.get()})
    if (t) t->setText(std::to_string(coins));
  // Drops the handlers of the previous visit, including the end of a shrink still under way, which
  // would otherwise hide the popup just as it reopens.
  visit_.Dispose();
  return Future<PopupResult>::async([&](std::shared_ptr<Promise<PopupResult>> p) {
    auto closing = std::make_shared<bool>(false);
    // Close, back and watch-ad may all arrive in one visit; the flag lets only the first start the
    // shrink.
    const auto closeOnce = [this, p, closing] {
      if (*closing) return;
      *closing = true;
      close(p);
    };
    if (auto* c = _closeButton.get())
      c->onClick()->subscribe(visit_, [closeOnce](const Unit&) { closeOnce(); });
    backClicked->subscribe(visit_, [closeOnce](const Unit&) { closeOnce(); });
    if (auto* w = _watchAd.get())
      w->onClick()->subscribe(visit_, [p, closeOnce](const Unit&) {
        // Completed before closing, so the CloseClicked sent when the shrink ends finds the
        // promise taken and changes nothing. A watch-ad click during a shrink begun by close still
        // wins, as the promise is open until the end.
        p->tryComplete(PopupResult::OkClicked);
        closeOnce();
      });
    sceneObject().setActive(true);
    const engine::Handle<engine::Transform> t(transform());
    if (scale) scale->Dispose();
    scale =
        FT::TweenManagerExts::managed(FT::TweenTimeline::single(FT::Tweener<>::tweenScale(
                                          t, engine::Vector3::zero(), {1, 1, 1}, FT::Eases::backOut, 0.33f)),
                                      FT::TweenTime::OnUpdate);
    scale->play(true);
  });
}

// Shrinks from the current scale, so a popup closed halfway through opening, say at 0.5, goes down
// from 0.5 without a jump.
void FreeCoinsPopup::close(std::shared_ptr<Promise<PopupResult>> p) {
  const engine::Handle<FreeCoinsPopup> self(*this);
  const engine::Handle<engine::Transform> t(transform());
  if (scale) scale->Dispose();
  scale = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenScale(t, transform().localScale(),
                                                          engine::Vector3::zero(), FT::Eases::quadIn, 0.33f)),
      FT::TweenTime::OnUpdate);
  scale->onEnd()->subscribe(visit_, [self, p](const FT::TweenManager::Event&) {
    if (auto* popup = self.get()) {
      popup->sceneObject().setActive(false);
      // Hidden first, then back to full size, so the restored scale never shows.
      popup->transform().setLocalScale({1, 1, 1});
    }
    // Outside the check on purpose: whoever waits gets an answer even if the popup is gone.
    p->tryComplete(PopupResult::CloseClicked);
  });
  scale->play(true);
}

// Sets the experience texts first, because the base show() makes the popup visible.
Future<FreeCoinsPopup::PopupResult> DoubleCoinsAndExperiencePopup::show(std::int32_t coins,
                                                                        std::uint32_t exp) {
  for (auto* t : {leftXpCount.get(), rightXpCount.get()})
    if (t) t->setText(std::to_string(exp));
  return FreeCoinsPopup::show(coins);
}

// Visibility is read before the push, which may change it. Once a visit is closing, its flag makes
// a further push harmless.
bool FreeCoinsPopup::tryClose() {
  const bool shown = sceneObject().activeSelf();
  backClicked->push(Unit{});
  return shown;
}

}  // namespace Assets::Code::Screens::LevelFinish
