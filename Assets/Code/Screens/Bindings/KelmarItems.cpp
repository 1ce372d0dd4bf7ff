/*
 * Runs the publisher's two start-screen items, both built from templates under a given parent. The
 * bubble drifts through a chain of tweens in which the end of one leg starts the next. A tap on
 * either item goes through the optional gate, which receives the opening action as a callback, or
 * opens the page directly when there is no gate.
 */
#include "Assets/Code/Screens/Bindings/KelmarItems.hpp"

#include <cmath>
#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code::Screens::Bindings {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<FloatingBubble>("FloatingBubble");
  return true;
}();
}  // namespace

// Stops the leg still under way, so that its tween does not run on after the bubble.
void FloatingBubble::onDestroy() {
  if (leg_) leg_->Dispose();
}

// Reached from parent and size notices, and from every frame until drifting starts. Once started
// it only refreshes `parentRect`: the current leg keeps its old target and the next one uses the
// new size.
void FloatingBubble::onParentNotice() {
  auto* parent = transform().parent();
  auto* parentRt = parent ? dynamic_cast<engine::RectTransform*>(parent) : nullptr;
  if (parentRt == nullptr) return;
  parentRect = parentRt->rect();
  if (parentRect.width < 1) return;
  if (started_) return;
  // Set even if `nextLeg` returns at once for want of a rectangle or a positive speed, so later
  // notices do not try again.
  started_ = true;
  nextLeg();
}

void FloatingBubble::nextLeg() {
  engine::RectTransform* r = rt.get();
  // A bubble that cannot move stays where it is rather than dividing by zero.
  if (r == nullptr || !(speed > 0)) return;
  // Positions are for the bubble's centre, measured from the parent's lower left corner, so the
  // template's anchors and pivot must match. A bubble 100 by 100 in a parent 800 by 600 gets x
  // from 50 to 750 and y of 550 or 50.
  const engine::Vector2 size = r->sizeDelta();
  const float w = size.x, h = size.y, W_ = parentRect.width, H = parentRect.height;
  // Wider than its parent: the middle is the only place it fits.
  const float x = w <= W_ ? engine::Random::global().range(w / 2, W_ - w / 2) : W_ / 2;
  // `isOnTop_` still tells where the last leg ended; it starts false, so the first leg goes to the
  // top.
  const float y = isOnTop_ ? h / 2 : H - h / 2;
  isOnTop_ = !isOnTop_;
  const engine::Vector2 from = r->anchoredPosition(), to{x, y};
  // Dividing distance by speed keeps the pace equal on long and short legs: 600 units at 50 per
  // second take 12 seconds.
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  const engine::Handle<engine::RectTransform> target(*r);
  // Handles rather than pointers, since the tween's callbacks may come after the bubble is
  // destroyed.
  const engine::Handle<FloatingBubble> self(*this);
  if (leg_) leg_->Dispose();
  leg_ = FT::TweenManagerExts::managed(
      FT::TweenTimeline::single(FT::Tweener<>::tweenFloat(0, 1, FT::Eases::linear, distance / speed,
                                                          [target, from, to](float t) {
                                                            if (auto* rr = target.get())
                                                              rr->setAnchoredPosition(from + (to - from) * t);
                                                          })),
      FT::TweenTime::OnUpdate);
  leg_->onEnd()->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
                           [self](const FT::TweenManager::Event&) {
                             if (auto* b = self.get()) b->nextLeg();
                           });
  leg_->play(true);
}

void KelmarItems::showBubble(com::quillbeam::WrenGame::kelmar::IKelmarAPI& api, engine::Transform& parent,
                             Gate gate) {
  // Comes before the availability test, so an old bubble disappears even when no new one can be
  // shown.
  hideBubble();
  const bool available = api.isCrossPromoAvailable();
  engine::Log::info(std::string("==== kelmarApi.isCrossPromoAvailable() ") + (available ? "True" : "False"));
  if (!available) return;
  const engine::Template* t = _bubblePrefab.get();
  if (t == nullptr) throw std::runtime_error("KelmarItems: no bubble template");
  engine::SceneObject* o = t->instantiate(parent);
  if (o == nullptr) throw std::runtime_error("KelmarItems: the bubble template did not build");
  bubble = engine::Handle<engine::SceneObject>(*o);
  // The click handler keeps plain pointers to the API and to this object, so both must outlive the
  // bubble and stay in place.
  auto* apiPtr = &api;
  W::Extensions::UIExts::uiClick(*o)->subscribe(
      W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*o),
      [this, apiPtr, gate](const Unit&) {
        // One tap uses up the bubble, even if the gate is never passed; only another `showBubble`
        // brings one back.
        hideBubble();
        if (gate)
          gate([apiPtr] { apiPtr->showCrossPromo(); }, "cross_promo_bubble");
        else
          apiPtr->showCrossPromo();
      });
}

void KelmarItems::hideBubble() {
  if (auto* o = bubble.get()) o->destroy();
  bubble = {};
}

KelmarItems::OfferwallInit::OfferwallInit(const KelmarItems& items,
                                          com::quillbeam::WrenGame::kelmar::IKelmarOfferWall& offerWall,
                                          engine::Transform& parent,
                                          std::function<void(const Result&)> onResult, Gate gate)
    : kelmarOfferWall(offerWall) {
  const engine::Template* t = items._offerwallPrefab.get();
  if (t == nullptr) throw std::runtime_error("KelmarItems: no offerwall template");
  engine::SceneObject* o = t->instantiate(parent);
  if (o == nullptr) throw std::runtime_error("KelmarItems: the offerwall template did not build");
  _instance = engine::Handle<engine::SceneObject>(*o);
  // Captured instead of `this`, so the click handler depends on the offerwall service staying
  // alive but not on this object.
  auto* wall = &kelmarOfferWall;
  W::Extensions::UIExts::uiClick(*o)->subscribe(
      W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(*o),
      [wall, onResult, gate](const Unit&) {
        // Holds its own copies of what it needs, because the gate may run it long after the click.
        auto open = [wall, onResult] {
          wall->showOfferWall().onComplete([onResult](const Result& r) {
            if (onResult) onResult(r);
          });
        };
        if (gate)
          gate(open, "offerwall_button");
        else
          open();
      });
  // Stays hidden until `enableButtonIfOfferwallAvailable` finds an offer.
  o->setActive(false);
}

// Reads availability only at the moment of the call and can hide the button again, so call it
// whenever availability may have changed.
void KelmarItems::OfferwallInit::enableButtonIfOfferwallAvailable() {
  if (auto* o = _instance.get()) o->setActive(kelmarOfferWall.isOfferwallAvailable());
}

}  // namespace Assets::Code::Screens::Bindings
