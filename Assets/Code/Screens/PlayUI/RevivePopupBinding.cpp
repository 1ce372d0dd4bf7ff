/*
 * Runs the revive offer from opening to a single yes or no. The constructor builds one timeline
 * that plays forwards to open the popup and backwards to hide it, and showPopup makes a fresh
 * promise with its own button subscriptions for each offer. The watch button, the refusal buttons
 * and the back key all end in the same answer function, and the promise's completion hides the
 * popup and drops the subscriptions. Calling close is the other way out: it discards the offer
 * without completing the promise.
 */
#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"

#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
namespace Ops = W::Reactive::ObservableOps;
using W::Functional::Unit;

void RevivePopupBinding::fields(engine::FieldVisitor& v) {
  v.field("watchAdButton", watchAdButton);
  v.field("declineButton", declineButton);
  v.field("closeButton", closeButton);
  v.field("popupTransform", popupTransform);
  v.field("tint", tint);
  // Milliseconds in the data.
  std::int32_t millis = popupAnimDuration.millis();
  // The visitor works on a plain integer, so the duration is copied out before this call and
  // rebuilt after it; an untouched integer leaves the duration as it was.
  v.field("popupAnimDuration", millis);
  popupAnimDuration = W::Data::Duration(millis);
}

// One showing: its promise and the two subscriptions that exist only while it is open.
struct RevivePopupBinding::Init::Showing {
  std::shared_ptr<W::Concurrent::Promise<bool>> promise;
  W::Functional::DisposableTracker subscriptions;
  // Latches the first press, so pressing watch again while the ad is starting or running requests
  // no second one.
  bool watchPressed = false;
  bool declined = false;
};

RevivePopupBinding::Init::Init(RevivePopupBinding& backing_, Ads& ads)
    : backing(backing_), ads_(&ads), handleBackSub_(W::Reactive::Subject<Unit>::a()) {
  const float duration = backing_.popupAnimDuration.seconds();
  engine::Handle<RevivePopupBinding> self(backing_);
  auto builder = FT::TweenTimeline::builder();
  // Sits at time 0 of the timeline. Forwards it activates the popup at the start; backwards it is
  // reached last, so the object goes inactive only after the shrink and fade have run.
  builder.insert(0, std::make_shared<FT::TweenCallback>([self](const FT::TweenCallback::Event& e) {
                   if (auto* b = self.get()) b->sceneObject().setActive(e.playingForwards);
                 }));
  if (backing_.popupTransform) {
    // The template's scale and, below, its tint colour become the open end of the animation, so
    // both must still be untouched when this runs.
    const engine::Vector3 s = backing_.popupTransform->localScale();
    builder.insert(0, FT::Tweener<>::tweenScale(backing_.popupTransform, engine::Vector3(0, 0, 0), s,
                                                FT::Eases::quadInOut, duration));
  }
  if (backing_.tint) {
    const engine::Color c = backing_.tint->color();
    builder.insert(0,
                   FT::Tweener<>::tweenColor(engine::Handle<engine::Graphic>(backing_.tint.get()),
                                             engine::Color{0, 0, 0, 0}, c, FT::Eases::quadInOut, duration));
  }
  popupAnimation_ = FT::TweenManagerExts::managed(builder.build(), FT::TweenTime::OnUpdateUnscaled);
}

RevivePopupBinding::Init::~Init() {
  if (showing_) showing_->subscriptions.Dispose();
  if (popupAnimation_) popupAnimation_->Dispose();
}

void RevivePopupBinding::Init::setActive(bool active) {
  if (auto* b = backing.get()) b->sceneObject().setActive(active);
}

bool RevivePopupBinding::Init::handleBack() {
  if (!isActive_) return false;
  handleBackSub_->push(Unit{});
  return true;
}

// The button and ad handlers hold only weak pointers to the showing, so an ad result that arrives
// after the reset finds nothing to answer. The flag is cleared here because the completion
// callback does not run.
void RevivePopupBinding::Init::close() {
  if (!isActive_) return;
  if (showing_) showing_->subscriptions.Dispose();
  showing_.reset();
  isActive_ = false;
  popupAnimation_->resume(false);
}

W::Functional::Option<W::Concurrent::Future<bool>> RevivePopupBinding::Init::showPopup() {
  const auto& placement = ::Assets::Code::Ads::RewardedPlacements::REVIVE;
  if (ads_->rewardedAdAvailable(placement)->value() !=
      com::quillbeam::WrenGame::AdNetworks::AdAvailability::Available)
    return {};
  auto showing = std::make_shared<Showing>();
  auto future = W::Concurrent::Future<bool>::async(showing->promise);
  if (showing_) showing_->subscriptions.Dispose();
  showing_ = showing;

  isActive_ = true;
  popupAnimation_->play(true);
  // Shown in this very frame; the animation's first callback does the same on its first move.
  setActive(true);

  // The handlers are stored in the showing's own subscriptions, so a strong pointer here would
  // make the showing keep itself alive.
  std::weak_ptr<Showing> weak = showing;
  auto answer = [weak](bool value) {
    auto s = weak.lock();
    if (!s) return;
    // Fails when, for example, the player declines after pressing watch and the ad's result comes
    // in later: the first answer, false, stands and the second is only logged.
    if (!s->promise->tryComplete(value)) {
      auto log = W::Logger::Log::d();
      if (W::Logger::ILogExts::isWarn(*log))
        W::Logger::ILogExts::warn(*log, "showPopup tried to complete twice!");
    }
  };
  Ads* ads = ads_;
  if (backing && backing->watchAdButton)
    backing->watchAdButton->onClick()->subscribe(showing->subscriptions, [weak, answer, ads](const Unit&) {
      auto s = weak.lock();
      if (!s || s->watchPressed) return;
      s->watchPressed = true;
      auto result = ads->showRewarded("revive-popup", ::Assets::Code::Ads::RewardedPlacements::REVIVE);
      // No ad could be started: the player asked for the revive, so it is granted.
      if (result.isNone())
        answer(true);
      else
        result.get().videoWatched.onComplete(answer);
    });
  std::vector<Ops::Stream<Unit>> refusals;
  if (backing && backing->declineButton) refusals.push_back(backing->declineButton->onClick());
  if (backing && backing->closeButton) refusals.push_back(backing->closeButton->onClick());
  refusals.push_back(handleBackSub_);
  Ops::joinAll<Unit>(std::move(refusals))->subscribe(showing->subscriptions, [weak, answer](const Unit&) {
    auto s = weak.lock();
    if (!s || s->declined) return;
    s->declined = true;
    answer(false);
  });

  // The answered showing stays in showing_ until the next showPopup replaces it, but with
  // isActive_ false both handleBack and close do nothing.
  future.onComplete([this, weak](bool) {
    popupAnimation_->resume(false);
    if (auto s = weak.lock()) s->subscriptions.Dispose();
    isActive_ = false;
  });
  return W::Functional::Option<W::Concurrent::Future<bool>>(future);
}

}  // namespace Assets::Code::Screens
