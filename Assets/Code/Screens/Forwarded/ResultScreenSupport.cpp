/*
 * Gives the result screens null-tolerant controls for authored animations, and turns delays, tween
 * ends and pairs of futures into one awaitable form. The futures all carry Unit, so they can be
 * chained or passed to both() in any mix.
 */
#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweenerOps.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Concurrent::Future;
using W::Concurrent::Promise;

namespace AnimOps {
const void* linkAuthoredTweeners() {
  // The authored tweeners register themselves in the file that defines these: keep it in the link.
  return &FT::SerializedTweenerOps::Add::vector3;
}

float duration(const Anim& a) {
  auto* m = a.get();
  return m ? m->manager().timeline->duration() : 0.0f;
}
void restart(const Anim& a) {
  if (auto* m = a.get()) m->run(FT::FunTweenManager::Action::PlayForwards);
}
void playBackwards(const Anim& a) {
  if (auto* m = a.get()) m->run(FT::FunTweenManager::Action::PlayBackwards);
}
void pause(const Anim& a) {
  if (auto* m = a.get()) m->run(FT::FunTweenManager::Action::Stop);
}
}  // namespace AnimOps

std::shared_ptr<engine::Sprite> spriteOf(const engine::Handle<engine::Sprite>& sprite) {
  engine::Sprite* s = sprite.get();
  if (s == nullptr) return nullptr;
  // A sprite already under shared ownership joins that ownership. Otherwise the pointer gets a
  // deleter that does nothing, so dropping it never frees the asset, but it doesn't keep the asset
  // alive either.
  if (auto shared = s->weak_from_this().lock()) return shared;
  return std::shared_ptr<engine::Sprite>(s, [](engine::Sprite*) {});
}

FutureU after(float seconds) {
  // Adding 0.5 rounds to the nearest millisecond: 0.0016 s becomes 2.1 and is cut to 2, where
  // plain truncation would give 1.
  return Future<>::delay(W::Data::Duration(static_cast<std::int32_t>(seconds * 1000.0f + 0.5f)), Unit{});
}

FutureU playToEnd(const std::shared_ptr<FT::TweenManager>& manager,
                  W::Functional::IDisposableTracker& tracker) {
  return FutureU::async([&](std::shared_ptr<Promise<Unit>> p) {
    // The handler needs the subscription that subscribe() has yet to return, so both share this
    // box. It is still empty if the event fires during subscribe(), hence the check before
    // unsubscribing.
    auto sub = std::make_shared<std::shared_ptr<W::Reactive::ISubscription>>();
    *sub = manager->onEnd()->subscribe(tracker, [p, sub](const FT::TweenManager::Event&) {
      p->tryComplete(Unit{});
      if (*sub) (*sub)->unsubscribe();
    });
    // Started only after subscribing, so an end reached at once is not missed.
    manager->play(true);
  });
}

FutureU both(const FutureU& a, const FutureU& b) {
  // Counted here rather than zipped: zip holds its sides weakly, and nothing else keeps these alive.
  return FutureU::async([&](std::shared_ptr<Promise<Unit>> p) {
    // Shared by both callbacks and counted 2, 1, 0, so the order of completion doesn't matter. It
    // is a plain int, so both futures must complete on the same thread.
    auto left = std::make_shared<int>(2);
    const auto one = [p, left](const Unit&) {
      if (--*left == 0) p->tryComplete(Unit{});
    };
    a.onComplete(one);
    b.onComplete(one);
  });
}

}  // namespace Assets::Code::Screens::Forwarded
