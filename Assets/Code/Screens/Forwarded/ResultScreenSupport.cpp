#include "Assets/Code/Screens/Forwarded/ResultScreenSupport.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Concurrent::Future;
using W::Concurrent::Promise;

namespace AnimOps {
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

FutureU after(float seconds) {
  return Future<>::delay(W::Data::Duration(static_cast<std::int32_t>(seconds * 1000.0f + 0.5f)), Unit{});
}

FutureU playToEnd(const std::shared_ptr<FT::TweenManager>& manager, W::Functional::IDisposableTracker& tracker) {
  return FutureU::async([&](std::shared_ptr<Promise<Unit>> p) {
    auto sub = std::make_shared<std::shared_ptr<W::Reactive::ISubscription>>();
    *sub = manager->onEnd()->subscribe(tracker, [p, sub](const FT::TweenManager::Event&) {
      p->tryComplete(Unit{});
      if (*sub) (*sub)->unsubscribe();
    });
    manager->play(true);
  });
}

FutureU both(const FutureU& a, const FutureU& b) {
  return a.zip(b, [](const Unit&, const Unit&) { return Unit{}; });
}

}  // namespace Assets::Code::Screens::Forwarded
