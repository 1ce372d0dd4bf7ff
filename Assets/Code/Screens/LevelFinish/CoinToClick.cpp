/*
 * Drives a single tappable coin through its tween and particle effects: idle sparkle, tap reaction
 * and an endless trip round a closed curve. Both tweens and the delayed burst belong to the coin,
 * so starting one anew first disposes its predecessor, and destruction disposes whatever is left.
 * Callbacks reach the coin and its transforms through handles that they test on each run, because
 * the objects may be gone by then.
 */
#include "Assets/Code/Screens/LevelFinish/CoinToClick.hpp"

#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3Path.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::LevelFinish {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;

namespace {
[[maybe_unused]] const auto& registered = engine::registerComponentType<CoinToClick>("CoinToClick");
}  // namespace

void CoinToClick::fields(engine::FieldVisitor& v) {
  v.field("forMovingLocally", forMovingLocally);
  v.field("forPulse", forPulse);
  v.field("explosion", explosion);
  v.field("spray", spray);
  v.field("coinImage", coinImage);
}

void CoinToClick::onDestroy() {
  for (auto* m : {pathTween_.get(), pulseTween_.get()})
    if (m) m->Dispose();
  if (burstDelay_) burstDelay_->Dispose();
}

void CoinToClick::setCoinSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* i = coinImage.get()) i->setSprite(sprite);
}

// Puts back the scales that explode() may have shrunk to nothing. A path that is already running
// goes on.
void CoinToClick::reset() {
  transform().setLocalScale({1, 1, 1});
  if (auto* p = forPulse.get()) p->setLocalScale({1, 1, 1});
  for (auto* ps : {spray.get(), explosion.get()})
    if (ps) ps->stop();
}

void CoinToClick::waitToBeClicked() {
  if (auto* s = spray.get()) s->play();
}

// The pulse lasts 0.3 s and the burst starts at 0.4 s, so the particles change over 0.1 s after
// the image has shrunk away. A second call restarts both the pulse and the wait.
void CoinToClick::explode() {
  if (pulseTween_) pulseTween_->Dispose();
  pulseTween_ = pulse(forPulse.get() ? *forPulse.get() : transform(), W::Data::Duration(300));
  const engine::Handle<CoinToClick> self(*this);
  if (burstDelay_) burstDelay_->Dispose();
  burstDelay_ = W::Concurrent::ASync::WithDelay(
      0.4f,
      [self] {
        if (auto* coin = self.get()) {
          if (auto* s = coin->spray.get()) s->stop();
          if (auto* e = coin->explosion.get()) e->play();
        }
      },
      W::Concurrent::ASync::Host(engine::Handle<engine::Component>(*this)));
}

// For 300 ms a third is 0.1 s: growth runs from 0 to 0.1 s, and the shrink is inserted at 0.2 s,
// which leaves the gap between them as the hold at 1.3. The transform ends at scale zero until
// something such as reset() restores it.
std::shared_ptr<FT::TweenManager> CoinToClick::pulse(engine::Transform& transform, W::Data::Duration d) {
  const float third = static_cast<float>(d.seconds()) / 3.0f;
  const engine::Handle<engine::Transform> t(transform);
  auto b = FT::TweenTimeline::builder();
  b.append(FT::Tweener<>::tweenScale(t, transform.localScale(), engine::Vector3{1.3f, 1.3f, 1.3f},
                                     FT::Eases::quadOut, third));
  b.insert(2.0f * third, FT::Tweener<>::tweenScale(t, engine::Vector3{1.3f, 1.3f, 1.3f},
                                                   engine::Vector3::zero(), FT::Eases::quadOut, third));
  auto m = FT::TweenManager::create(b.build(), FT::TweenTime::OnUpdate, FT::TweenManager::Loop::single(),
                                    "CoinToClick.pulse", true);
  m->play(true);
  return m;
}

std::vector<engine::Vector3> CoinToClick::shiftVector(const std::vector<engine::Vector3>& waypoints,
                                                      std::int32_t by) {
  std::vector<engine::Vector3> out;
  const auto n = static_cast<std::int64_t>(waypoints.size());
  if (n == 0) return out;
  out.reserve(waypoints.size());
  // With four waypoints, by = 3 gives the order 3, 0, 1, 2. With by = -1 and i = 0, the remainder
  // -1 becomes 3 once n is added. The sum is done in 64 bits, so a large shift cannot overflow.
  for (std::int64_t i = 0; i < n; ++i) {
    // A negative shift counts from the end rather than indexing before the start.
    const std::int64_t at = ((static_cast<std::int64_t>(by) + i) % n + n) % n;
    out.push_back(waypoints[static_cast<std::size_t>(at)]);
  }
  return out;
}

void CoinToClick::addPath(const std::vector<engine::Vector3>& waypoints, std::int32_t pushVectorBy,
                          CoinToClick& coin) {
  if (waypoints.empty()) return;
  engine::Transform& moved = coin.moved();
  auto nodes = shiftVector(waypoints, pushVectorBy);
  moved.setLocalPosition(nodes.front());
  // A single waypoint only places the coin; a curve needs at least two.
  if (nodes.size() < 2) return;
  auto path =
      std::make_shared<const FT::Vector3Path>(FT::Vector3Path::InterpolationMethod::CatmullRom, true,
                                              std::move(nodes), W::Functional::None{}, pathResolution);
  const engine::Handle<engine::Transform> t(moved);
  // The tween shares ownership of the path, which therefore lasts as long as the callback does,
  // while the transform is held by handle and may disappear first.
  auto lap = FT::Tweener<>::tweenFloat(0.0f, 1.0f, FT::Eases::linear, lapSeconds, [t, path](float p) {
    if (auto* tr = t.get()) tr->setLocalPosition(path->evaluate(p, true));
  });
  if (coin.pathTween_) coin.pathTween_->Dispose();
  coin.pathTween_ = FT::TweenManager::create(FT::TweenTimeline::single(lap), FT::TweenTime::OnUpdate,
                                             FT::TweenManager::Loop::forever(), "CoinToClick.addPath", true);
  coin.pathTween_->play(true);
}

}  // namespace Assets::Code::Screens::LevelFinish
