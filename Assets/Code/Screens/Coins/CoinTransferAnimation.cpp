/*
 * Launches a batch of icons, each with a flight of its own. spawnNewCoins divides the duration,
 * starts the first flight at once and the others after growing delays. A flight borrows its icon,
 * scatters it and flies it to the target, the end of one tween starting the next step. All flights
 * of a batch push their landings into one shared subject, which is what the caller observes.
 */
#include "Assets/Code/Screens/Coins/CoinTransferAnimation.hpp"

#include <cmath>
#include <numbers>

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens::Coins {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Functional::Unit;

namespace {

// One icon's flight; it keeps itself alive through its tweens until it lands.
struct Flight : std::enable_shared_from_this<Flight> {
  engine::Handle<engine::SceneObject> icon;
  std::shared_ptr<CoinTransferAnimation::Pool> pool;
  std::function<engine::Vector3()> target;
  std::function<void()> sound;
  std::shared_ptr<W::Reactive::Subject<Unit>> landed;
  float scatterTime = 0, flightTime = 0;
  W::Functional::DisposableTracker tracker;

  void start(engine::Transform& parent) {
    icon = pool->borrow();
    auto* o = icon.get();
    // Without an icon the flight ends here and pushes no landing, so a caller must not count on
    // receiving exactly `amount` landings.
    if (!o) return;
    o->transform().setParent(&parent, false);
    o->transform().setLocalPosition(engine::Vector3::zero());
    // A random point on a ring 150 to 225 local units from the start: draws of 0.5 and 0.25 give
    // 187.5 units at a quarter turn, about (0, 187.5).
    const float distance = 150 + 75 * engine::Random::global().value();
    const float angle = engine::Random::global().value() * 2 * std::numbers::pi_v<float>;
    const engine::Handle<engine::Transform> t(o->transform());
    auto scatter = FT::TweenManagerExts::managed(
        FT::TweenTimeline::single(FT::Tweener<>::tweenLocalPosition(
            t, engine::Vector3::zero(), {distance * std::cos(angle), distance * std::sin(angle), 0},
            FT::Eases::linear, scatterTime)),
        FT::TweenTime::OnUpdate);
    auto self = shared_from_this();
    scatter->onEnd()->subscribe(tracker, [self](const FT::TweenManager::Event&) { self->fly(); });
    scatter->play(true);
  }
  void fly() {
    auto* o = icon.get();
    // An icon destroyed during the scatter still lands, so its sound plays and its landing is
    // pushed.
    if (!o) return land();
    const engine::Handle<engine::Transform> t(o->transform());
    // The scatter worked in the parent's local space; this tween starts from a world position, so
    // target() must return one too.
    auto flight = FT::TweenManagerExts::managed(
        FT::TweenTimeline::single(FT::Tweener<>::tweenPosition(t, o->transform().position(), target(),
                                                               FT::Eases::quadIn, flightTime, false)),
        FT::TweenTime::OnUpdate);
    auto self = shared_from_this();
    flight->onEnd()->subscribe(tracker, [self](const FT::TweenManager::Event&) { self->land(); });
    flight->play(true);
  }
  void land() {
    if (sound) sound();
    if (icon.alive()) pool->release(icon);
    landed->push(Unit{});
    // Ends the tweens' hold on this flight.
    tracker.Dispose();
  }
};

}  // namespace

std::shared_ptr<W::Reactive::IRxObservable<Unit>> CoinTransferAnimation::spawnNewCoins(
    std::int32_t amount, float duration, std::function<void()> soundInfo, engine::Transform& parent,
    std::shared_ptr<Pool> pool, std::function<engine::Vector3()> target) {
  auto landed = W::Reactive::Subject<Unit>::a();
  // A duration of 2.5 gives a scatter of 0.5 and a flight of 1. Four icons then start at 0, 0.25,
  // 0.5 and 0.75, and the last lands at about 2.25, within the duration.
  const float scatterTime = duration * 0.5f / 2.5f;
  const float flightTime = duration / 2.5f;
  const engine::Handle<engine::Transform> parentHandle(parent);
  for (std::int32_t i = 0; i < amount; ++i) {
    auto flight = std::make_shared<Flight>();
    flight->pool = pool;
    flight->target = target;
    flight->sound = soundInfo;
    flight->landed = landed;
    flight->scatterTime = scatterTime;
    flight->flightTime = flightTime;
    const auto launch = [flight, parentHandle] {
      // The parent may be destroyed during the delay; the icon is then never borrowed.
      if (auto* p = parentHandle.get()) flight->start(*p);
    };
    if (i == 0)
      launch();
    else
      W::Concurrent::ASync::WithDelay(flightTime * static_cast<float>(i) / static_cast<float>(amount),
                                      launch);
  }
  return landed;
}

}  // namespace Assets::Code::Screens::Coins
