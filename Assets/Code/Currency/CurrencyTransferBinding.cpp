/*
 * Plays the gain animation: a panel scales up, icons fly from it to the counter while its number
 * counts, and the panel scales away. animateCurrency starts a Run and opens the panel, transfer
 * starts the flight and the count, and close runs once both have reported done. The member current
 * owns the Run; later callbacks hold weak pointers and compare with current, so those of a
 * finished or disposed run do nothing. One run at a time is allowed, guarded by animationRunning_.
 */
#include "Assets/Code/Currency/CurrencyTransferBinding.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Currency {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Concurrent::Future;
using W::Concurrent::Promise;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const auto& registered =
    engine::registerComponentType<CurrencyTransferBinding>("CurrencyTransferBinding");

// Without a running engine the time step is 0, so animations stand still instead of failing.
float frameTime() {
  engine::Engine* e = engine::Engine::current();
  return e ? e->time().deltaTime() : 0.0f;
}
}  // namespace

// An amount of 0 or less still sends one icon, and large amounts stop at maxIcons.
std::int32_t CurrencyTransferBinding::iconCount(std::int32_t currencyAmount) {
  return std::clamp(currencyAmount, 1, maxIcons);
}

// Returns a flight whose future completes when the first icon lands, not the last. The remaining
// icons keep flying on their own per-frame job and go back to the pool as they land.
CoinFlight straightCoinFlight() {
  return [](const CoinFlightRequest& r) -> Future<Unit> {
    std::shared_ptr<Promise<Unit>> promise;
    auto arrived = Future<Unit>::async(promise);
    engine::Transform* parent = r.parent.get();
    if (parent == nullptr || !r.pool) {
      // Completing at once keeps a caller that waits for the flight from being stuck.
      promise->complete(Unit{});
      return arrived;
    }
    struct Icon {
      engine::Handle<engine::SceneObject> object;
      float startsAt;
      bool done = false;
    };
    auto icons = std::make_shared<std::vector<Icon>>();
    const std::int32_t n = std::max(r.count, 1);
    // Each icon travels three quarters of the time; they leave one after another over the first quarter,
    // so the last one lands when the flight's time is up.
    const float travel = r.duration * 0.75f;
    // With 6 icons and a duration of 1 second, travel is 0.75 and stagger 0.05: the last icon
    // leaves at 0.25 and lands at 1.0. A single icon has no stagger, which also avoids dividing by
    // zero, and lands at 0.75.
    const float stagger = n > 1 ? r.duration * 0.25f / static_cast<float>(n - 1) : 0.0f;
    for (std::int32_t i = 0; i < n; ++i) {
      auto o = r.pool->borrow();
      o->transform().setParent(parent, false);
      o->transform().setLocalPosition(engine::Vector3::zero());
      icons->push_back(Icon{o, static_cast<float>(i) * stagger});
    }
    const engine::Vector3 from = parent->position();
    // Shared pointers let the per-frame lambda, whose own copies are const, change the elapsed
    // time and the icons' done flags.
    auto elapsed = std::make_shared<float>(0.0f);
    W::Concurrent::ASync::EveryFrame(
        parent->sceneObject(), [=, pool = r.pool, sound = r.sound, target = r.target]() {
          *elapsed += frameTime();
          bool anyLeft = false;
          for (Icon& icon : *icons) {
            if (icon.done) continue;
            engine::SceneObject* o = icon.object.get();
            // Before its start time an icon is clamped to 0 and waits at the origin. A zero
            // duration gives 1, so the icons land on the first frame.
            const float t = travel > 0 ? std::clamp((*elapsed - icon.startsAt) / travel, 0.0f, 1.0f) : 1.0f;
            if (o != nullptr) o->transform().setPosition(from + (target - from) * FT::Eases::fn::quadIn(t));
            if (t < 1.0f) {
              anyLeft = true;
              continue;
            }
            // Marked done so that later frames neither replay the sound nor release the icon
            // twice.
            icon.done = true;
            if (auto* s = sound.get()) s->play(1.0f, 0.0f);
            if (o != nullptr) pool->release(icon.object);
            // Later icons get here too, so this has to be the variant that tolerates a completed
            // promise.
            promise->tryComplete(Unit{});
          }
          return anyLeft;
        });
    return arrived;
  };
}

// State of one animation from opening to closing. The opened promise delivers closedFuture, so a
// caller can wait for the panel to open and then, separately, for it to close. flightDone and
// countDone must both be set before closing starts.
struct CurrencyTransferBinding::Init::Run {
  std::int32_t gain = 0;
  std::shared_ptr<Promise<UnitFuture>> opened;
  std::shared_ptr<Promise<Unit>> closed;
  UnitFuture closedFuture;
  std::shared_ptr<W::Reactive::RxRef<std::int32_t>> shownGain;
  W::Functional::DisposableTracker textSubscription;
  std::shared_ptr<FT::TweenManager> scaleTween;
  std::shared_ptr<W::Concurrent::Coroutine> count, spin;
  bool flightDone = false, countDone = false, closing = false;
};

CurrencyTransferBinding::Init::Init(engine::Handle<CurrencyTransferBinding> backing_,
                                    std::shared_ptr<IconPool> currencyPool_,
                                    engine::Handle<engine::Transform> currencyMoveTo_,
                                    engine::Handle<::Assets::modules::module_sounds::SoundInfo> sound,
                                    std::shared_ptr<engine::Sprite> gameCoinSprite, CoinFlight flight)
    : backing(std::move(backing_)),
      currencyPool(std::move(currencyPool_)),
      currencyMoveTo(std::move(currencyMoveTo_)),
      currencyCollectSound(std::move(sound)),
      flight_(flight ? std::move(flight) : straightCoinFlight()) {
  // An empty flight has already been replaced by the straight one above; a missing view or image
  // just leaves the sprite unset.
  if (backing && backing->coinImage) backing->coinImage->setSprite(std::move(gameCoinSprite));
}

Future<CurrencyTransferBinding::Init::UnitFuture> CurrencyTransferBinding::Init::animateCurrency(
    std::int32_t currencyAmount) {
  if (animationRunning_ || !backing) {
    if (animationRunning_)
      W::Logger::ILogExts::error(
          *W::Logger::Log::d(),
          fmt::format("{0}#{1}: Can't run two animations at once!", "ShopScreen", "animateCurrency"));
    // A refused call gets futures that are already complete at both levels, so its caller carries
    // on, and the running animation is left alone.
    return Future<UnitFuture>::successful(UnitFuture::successful(Unit{}));
  }
  animationRunning_ = true;
  CurrencyTransferBinding& view = *backing;
  view.sceneObject().setActive(true);

  auto run = std::make_shared<Run>();
  current = run;
  run->gain = currencyAmount;
  run->closedFuture = UnitFuture::async(run->closed);
  auto openedFuture = Future<UnitFuture>::async(run->opened);
  run->shownGain = W::Reactive::RxRef<std::int32_t>::a(currencyAmount);
  // Holds the view by handle and tests it on each change, since the text may be gone by then.
  run->shownGain->subscribe(run->textSubscription, [b = backing](const std::int32_t& v) {
    if (b && b->amount) b->amount->setText(std::to_string(v));
  });

  view.sceneObject().transform().setLocalScale(engine::Vector3::one());
  if (view.particleSystem) view.particleSystem->play();
  scale(run, engine::Vector3::one() * openingFromScale, engine::Vector3::one(), openingSeconds,
        [this](const std::shared_ptr<Run>& r) {
          // The flight is started before the caller hears that the panel is open.
          transfer(r);
          r->opened->complete(r->closedFuture);
        });
  return openedFuture;
}

void CurrencyTransferBinding::Init::transfer(const std::shared_ptr<Run>& run) {
  CurrencyTransferBinding& view = *backing;
  std::weak_ptr<Run> weak = run;
  // Called from both the flight and the count; whichever finishes last finds both flags set and
  // closes the panel.
  auto maybeClose = [this, weak] {
    auto r = weak.lock();
    if (r && r == current && r->flightDone && r->countDone) close(r);
  };
  engine::Transform* to = currencyMoveTo.get();
  // The target is read once, here, so icons do not follow a counter that moves later. If the
  // counter is gone, they aim at the panel itself.
  const engine::Vector3 target = to ? to->position() : view.sceneObject().transform().position();
  flight_(CoinFlightRequest{iconCount(run->gain), flightSeconds, currencyCollectSound,
                            engine::Handle<engine::Transform>(view.sceneObject().transform()), currencyPool,
                            target})
      .onComplete([weak, maybeClose](const Unit&) {
        // This may run immediately, when the flight had nothing to do. The count is not done at
        // that point, so closing is left to the per-frame job below.
        if (auto r = weak.lock()) r->flightDone = true;
        maybeClose();
      });
  auto count =
      std::make_shared<CurrencyCount>(run->shownGain, 0, GameCurrencyView::Init::currencyTweenDuration,
                                      GameCurrencyView::Init::durationPerUnit);
  run->spin = W::Concurrent::ASync::EveryFrame(view, [weak, count, maybeClose, b = backing]() {
    auto r = weak.lock();
    if (!r) return false;
    // A false result from step marks the count as done, and the flag keeps step from being called
    // again while the flight is still going.
    if (!r->countDone && !count->step(frameTime())) r->countDone = true;
    if (r->flightDone && r->countDone) {
      maybeClose();
      return false;
    }
    if (b && b->spinningShine) {
      auto& t = b->spinningShine->sceneObject().transform();
      t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0, 0, 1));
    }
    return true;
  });
}

void CurrencyTransferBinding::Init::close(const std::shared_ptr<Run>& run) {
  // If the flight ends after the count, its completion closes the panel and the next frame's job
  // asks again; this flag keeps the closing tween from restarting.
  if (run->closing) return;
  run->closing = true;
  CurrencyTransferBinding& view = *backing;
  if (view.particleSystem) view.particleSystem->stop();
  run->textSubscription.Dispose();
  scale(run, view.sceneObject().transform().localScale(), engine::Vector3::zero(), closingSeconds,
        [this](const std::shared_ptr<Run>& r) {
          // The run is cleared before its promise completes, so code that reacts to the closing
          // can start the next animation straight away.
          animationRunning_ = false;
          current.reset();
          r->closed->complete(Unit{});
        });
}

void CurrencyTransferBinding::Init::scale(const std::shared_ptr<Run>& run, engine::Vector3 from,
                                          engine::Vector3 to, float seconds,
                                          std::function<void(const std::shared_ptr<Run>&)> then) {
  // Stops the earlier tween, so that two never drive the same scale.
  if (run->scaleTween) run->scaleTween->Dispose();
  run->scaleTween = FT::TweenManagerExts::managed(
      FT::Tweener<>::tweenScale(engine::Handle<engine::Transform>(backing->sceneObject().transform()), from,
                                to, FT::Eases::quadOut, seconds),
      FT::TweenTime::OnUpdate);
  // The run owns the tween and the tween owns the callback, so a strong pointer in it would form a
  // cycle and keep the run alive.
  std::weak_ptr<Run> weak = run;
  // A disposed or replaced run does not go on.
  run->scaleTween->addOnEndCallback([this, weak, then = std::move(then)](const FT::TweenManager::Event&) {
    auto r = weak.lock();
    if (r && r == current) then(r);
  });
  run->scaleTween->play();
}

// Stops a run midway. Dropping current makes callbacks that arrive later fail their check, and
// clearing the flag lets a new animation start.
void CurrencyTransferBinding::Init::Dispose() {
  if (current) {
    if (current->scaleTween) current->scaleTween->Dispose();
    if (current->spin) current->spin->Dispose();
    current->textSubscription.Dispose();
    current.reset();
  }
  animationRunning_ = false;
  tracker.Dispose();
}

}  // namespace Assets::Code::Currency
