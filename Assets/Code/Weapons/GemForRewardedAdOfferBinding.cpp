/*
 * Runs the free-gem card by way of one reactive flag, `_isActive`. `tryShow` raises it, while the
 * exit button, the tint and the end of `watchAd` lower it; a single subscription turns each change
 * into playing the timeline and switching the object on or off. Callbacks that may fire late hold
 * shared state or handles instead of this object, and `Dispose` marks them as stale before it ends
 * the subscriptions.
 */
#include "Assets/Code/Weapons/GemForRewardedAdOfferBinding.hpp"

#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Weapons {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
using com::quillbeam::WrenLib::Functional::Unit;

GemForRewardedAdOfferBinding::Init::Init(GemForRewardedAdOfferBinding& b, Ads::RewardedAds& ads_,
                                         std::string screenName, Gems gems, ShowInfo showInfo)
    : backing(b),
      ads(ads_),
      analyticsScreenName(std::move(screenName)),
      gems_(std::move(gems)),
      showInfo_(std::move(showInfo)) {
  // Matches the flag's initial false. The subscription below skips the current value, so nothing
  // else would hide the card at the start.
  b.sceneObject().setActive(false);

  // The parts are inserted at time 0 and run together: the tint is done after 0.375 s, the card
  // after 0.75 s. A missing handle just leaves its part out.
  auto builder = FT::TweenTimeline::builder();
  if (auto* card = b.card.get()) {
    const engine::Handle<engine::Transform> cardT(*card);
    if (auto* p = b.path.get())
      builder.insert(
          0.0f, FT::Tweener<>::tweenTransformByPath(cardT, 0.0f, 1.0f, p->path(), FT::Eases::backOut, 0.75f));
    const engine::Vector3 e = card->localEulerAngles();
    // The card starts 150 degrees short of its authored angle about z and ends exactly on it.
    builder.insert(0.0f, FT::Tweener<>::tweenLocalRotation(cardT, e - engine::Vector3{0, 0, 150}, e,
                                                           FT::Eases::expoOut, 0.75f));
  }
  if (auto* tint = b.tint.get())
    builder.insert(0.0f, FT::Tweener<>::tweenColorAlpha(engine::Handle<engine::Graphic>(*tint), 0.0f,
                                                        tint->color().a, FT::Eases::quadIn, 0.375f));
  timeline = FT::TweenManagerExts::managed(builder.build(), FT::TweenTime::OnUpdate);

  auto isActive = _isActive;
  const auto close = [isActive](const Unit&) { isActive->setValue(false); };
  if (auto* exit = b.exitButton.get()) exit->onClick()->subscribe(tracker, close);
  // The tint gets a click forwarder if it has none, so the scene need not supply one.
  if (auto* tint = b.tint.get()) {
    auto& forwarder =
        tint->sceneObject().getComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>()
            ? *tint->sceneObject().getComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>()
            : tint->sceneObject().addComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>();
    forwarder.onClick()->subscribe(tracker, close);
  }
  if (auto* watch = b.watchAdButton.get())
    watch->onClick()->subscribe(tracker, [this](const Unit&) { watchAd(); });

  const engine::Handle<GemForRewardedAdOfferBinding> self(b);
  auto tl = timeline;
  auto gen = generation_;
  _isActive->subscribeWithoutEmit(tracker, [self, tl, gen](const bool& on) {
    auto* o = self.get();
    if (!o) return;
    // Each change, show or hide, takes a new number. If a hide takes 2 and a show then takes 3
    // before the animation ends, the hide's callback sees 3 instead of 2 and leaves the card
    // visible.
    const int mine = ++*gen;
    if (on) {
      o->sceneObject().setActive(true);
      tl->play(true);
    } else {
      tl->play(false);
      // The object stays active while the card animates away and is switched off only in the end
      // callback.
      tl->addOnEndCallback([self, gen, mine](const auto&) {
        if (*gen != mine) return;
        if (auto* s = self.get()) s->sceneObject().setActive(false);
      });
    }
  });
}

bool GemForRewardedAdOfferBinding::Init::adAvailable() {
  return Ads::AdAvailabilityExt::isAvailable(
      ads.rewardedAdAvailable(Code::Ads::RewardedPlacements::GET_FREE_GEM)->value());
}

void GemForRewardedAdOfferBinding::Init::tryShow() {
  if (adAvailable()) _isActive->setValue(true);
}

void GemForRewardedAdOfferBinding::Init::watchAd() {
  const auto noAd = [this] {
    if (showInfo_) showInfo_(noAdText);
    _isActive->setValue(false);
  };
  // Asked again here, since the video that was ready when the card appeared may no longer be.
  if (!adAvailable()) return noAd();
  auto result = ads.showRewarded(analyticsScreenName, Code::Ads::RewardedPlacements::GET_FREE_GEM);
  if (result.isNone()) return noAd();
  // The video can finish after this object is gone, so the callback captures copies and never
  // `this`.
  auto isActive = _isActive;
  auto stillHere = alive_;
  auto g = gems_;
  result.get().videoWatched.onComplete([isActive, stillHere, g](bool watched) {
    // Comes before the gem model is touched, because `g.model` is a raw pointer that nothing here
    // keeps alive.
    if (!*stillHere) return;
    if (watched && g.model) {
      if (g.flyToCounter) g.flyToCounter(1);
      // Saturating, so a balance at the type's maximum stays there instead of wrapping.
      g.model->setValue(engine::saturatingAdd(g.model->savedValue(), 1));
    }
    isActive->setValue(false);
  });
}

// Also called by the destructor, so it must tolerate running a second time.
void GemForRewardedAdOfferBinding::Init::Dispose() {
  *alive_ = false;
  tracker.Dispose();
}

}  // namespace Assets::Code::Weapons
