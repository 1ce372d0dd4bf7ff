/*
 * Turns gamepad triggers, and the pointer resting in a list's border zones, into one stream of
 * (trigger, amount) pairs that drives a scroll action. The base init builds that stream once but
 * subscribes to it only while enabled, and the gamepad's connection state switches it on and off.
 * Border directions are recast as Left or Right triggers, so the action sees no difference between
 * the two sources. The scene-object form supplies an action that sends each pair as a scroll event
 * to a target object, with the view clamped for that one event.
 */
#include "Assets/Code/Screens/ScreenElements/ControllerScrolling.hpp"

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FrameStream.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using Controller = com::quillbeam::WrenGame::Components::Controller::InputController;
using Trigger = ControllerScrolling::Trigger;

namespace {

// The numbers must match the values of ScrollingDirection, since both the field visitor and
// enumEntries use this table.
constexpr std::array<engine::EnumEntry, 2> kDirections{{{"LEFT_RIGHT", 0}, {"TOP_DOWN", 1}}};

// Once every frame while the zone's depth is not about 0: the direction.
std::shared_ptr<W::Reactive::IRxObservable<BorderScrolling::Direction>> whileInZone(
    std::shared_ptr<PointerHoverZoneBinding::Init> zone, BorderScrolling::Direction direction) {
  // The frame stream is only a clock: each tick reads the zone's current depth, and a tick that
  // yields an empty option passes nothing on. A motionless pointer therefore keeps emitting.
  return Ops::collect(W::Concurrent::FrameStream::everyFrame(),
                      [zone, direction](const W::Functional::Unit&) {
                        return engine::Mathf::approximately(zone->percentageInZone->value(), 0.0f)
                                   ? W::Functional::Option<BorderScrolling::Direction>()
                                   : W::Functional::Option<BorderScrolling::Direction>(direction);
                      });
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(ControllerScrollingSceneObject::ScrollingDirection) {
  return kDirections;
}

// ---- BorderScrolling

BorderScrolling::Init::Init(BorderScrolling& backing, engine::Handle<engine::Camera> canvasCamera,
                            std::shared_ptr<W::Reactive::IRxVal<W::Data::ScreenPosition>> pointerPosition) {
  // Both handles are dereferenced just below, so a half-wired component fails here, with its
  // object's name in the message.
  if (!backing.backwardsHoverZone.get() || !backing.forwardsHoverZone.get())
    throw std::invalid_argument("BorderScrolling on '" + backing.sceneObject().name() +
                                "' needs both hover zones");
  backward = std::make_shared<PointerHoverZoneBinding::Init>(*backing.backwardsHoverZone, canvasCamera,
                                                             pointerPosition);
  forward = std::make_shared<PointerHoverZoneBinding::Init>(*backing.forwardsHoverZone, canvasCamera,
                                                            pointerPosition);
  direction = Ops::join(whileInZone(backward, Direction::Backward), whileInZone(forward, Direction::Forward));
}

std::shared_ptr<W::Reactive::ISubscription> BorderScrolling::Init::changeBordersAlpha(
    W::Functional::IDisposableTracker& tracker) const {
  auto a = backward->changeImageAlpha(tracker);
  auto b = forward->changeImageAlpha(tracker);
  // One handle that ends both.
  struct Both final : W::Reactive::ISubscription {
    std::shared_ptr<W::Reactive::ISubscription> a, b;
    bool isSubscribed() const override { return a->isSubscribed() || b->isSubscribed(); }
    bool unsubscribe() override {
      // Each side is ended into its own local first; putting the two calls straight into the ||
      // would skip b whenever a returned true.
      const bool x = a->unsubscribe();
      const bool y = b->unsubscribe();
      return x || y;
    }
    void Dispose() override { unsubscribe(); }
  };
  auto both = std::make_shared<Both>();
  both->a = std::move(a);
  both->b = std::move(b);
  return both;
}

// ---- ControllerScrolling

ControllerScrolling::Init::Init(ControllerScrolling& backing_, engine::Handle<engine::Camera> canvasCamera,
                                Pointer pointerPosition, OnTrigger onTrigger_,
                                std::shared_ptr<W::Reactive::IRxObservable<Trigger>> triggers)
    : backing(backing_), onTrigger(std::move(onTrigger_)) {
  if (!triggers)
    triggers = Controller::track<Trigger>(Controller::instance().triggersList, {}, /*holding*/ true);
  // Both amounts are copied here, so changing the component's fields later does not affect an init
  // that already exists.
  const float triggerAmount = backing_.triggerScroll;
  const float edgeAmount = backing_.edgeScroll;
  auto fromTriggers = Ops::map(
      triggers, [triggerAmount](const Trigger& t) { return ::Tpl<Trigger, float>(t, triggerAmount); });
  if (auto* border = backing_.borderScrollingOpt.get()) {
    borderScrolling =
        std::make_shared<BorderScrolling::Init>(*border, canvasCamera, std::move(pointerPosition));
    // Backward becomes Left and Forward becomes Right, with the edge amount: at the default 25, a
    // pointer resting in the forward zone gives (Right, 25) every frame.
    auto fromBorders =
        Ops::map(borderScrolling->direction, [edgeAmount](const BorderScrolling::Direction& d) {
          return ::Tpl<Trigger, float>(
              d == BorderScrolling::Direction::Backward ? Trigger::Left : Trigger::Right, edgeAmount);
        });
    scrollObs = Ops::join(fromTriggers, fromBorders);
  } else {
    scrollObs = fromTriggers;
  }
  auto& objectTracker =
      W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject());
  // The init is owned by its screen, which goes before (or with) the component's object; the handle keeps
  // a late value from reaching a gone init.
  auto alive = aliveFlag_;
  com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::connected()->subscribe(
      objectTracker, [this, alive](const bool& connected) {
        if (*alive) setEnabled(connected);
      });
}

// The flag drops before anything is torn down, so a connection change that arrives later finds it
// false and does not call setEnabled on a dead init.
ControllerScrolling::Init::~Init() {
  *aliveFlag_ = false;
  Dispose();
}

bool ControllerScrolling::Init::subscribed() const {
  return subscription_ != nullptr;
}

// subscription_ doubles as the on/off state, so a repeated call with the same value neither
// subscribes twice nor disposes twice. The container is set on every call and follows the argument
// even when nothing else changes.
void ControllerScrolling::Init::setEnabled(bool enabled) {
  if (enabled && !subscription_) {
    subscription_ = std::make_unique<W::Functional::DisposableTracker>();
    auto action = onTrigger;
    scrollObs->subscribe(*subscription_, [action](const ::Tpl<Trigger, float>& e) {
      if (action) action(e._1, e._2);
    });
    // The returned handle can be dropped, because the fading is registered with the same tracker
    // as the scroll subscription and ends with it.
    if (borderScrolling) borderScrolling->changeBordersAlpha(*subscription_);
  } else if (!enabled && subscription_) {
    Dispose();
  }
  if (auto* b = backing.get())
    if (auto* c = b->container.get()) c->setActive(enabled);
}

// Resetting the pointer makes a second call do nothing and lets a later setEnabled(true) subscribe
// afresh. The container is left as it is; only setEnabled changes it.
void ControllerScrolling::Init::Dispose() {
  if (subscription_) {
    subscription_->Dispose();
    subscription_.reset();
  }
}

// ---- ControllerScrollingSceneObject

void ControllerScrollingSceneObject::fields(engine::FieldVisitor& v) {
  ControllerScrolling::fields(v);
  v.field("objectToScroll", objectToScroll);
  v.field("scrollingDirection", scrollingDirection, kDirections);
}

engine::Vector2 ControllerScrollingSceneObject::scrollDelta(ScrollingDirection direction, Trigger trigger,
                                                            float amount) {
  // Any trigger other than Right counts as negative. With amount 50, Left gives (0, -50) for
  // LEFT_RIGHT and Right gives (50, 0) for TOP_DOWN.
  const float signedAmount = trigger == Trigger::Right ? amount : -amount;
  return direction == ScrollingDirection::TOP_DOWN ? engine::Vector2{signedAmount, 0}
                                                   : engine::Vector2{0, signedAmount};
}

ControllerScrollingSceneObject::Init::Init(ControllerScrollingSceneObject& backing_,
                                           engine::Handle<engine::Camera> canvasCamera,
                                           Pointer pointerPosition,
                                           engine::Handle<CustomScrollRect> scrollRect,
                                           std::shared_ptr<W::Reactive::IRxObservable<Trigger>> triggers)
    : ControllerScrolling::Init(
          backing_, std::move(canvasCamera), std::move(pointerPosition),
          [self = engine::Handle<ControllerScrollingSceneObject>(backing_), scrollRect](Trigger t,
                                                                                        float amount) {
            // The action holds a handle rather than a reference, so a value that arrives after the
            // component is destroyed is dropped.
            auto* b = self.get();
            if (!b) return;
            engine::PointerEventData e;
            e.scrollDelta = scrollDelta(b->scrollingDirection, t, amount);
            auto* view = scrollRect.get();
            const auto before = view ? view->movementType : engine::ScrollRect::MovementType::Clamped;
            // Clamping for this one event keeps a held trigger from pushing the content past its
            // edge at the end of the list.
            if (view) view->movementType = engine::ScrollRect::MovementType::Clamped;
            engine::ExecuteEvents::execute<engine::IScrollHandler>(
                b->objectToScroll.get(), "onScroll", [&](engine::IScrollHandler& h) { h.onScroll(e); });
            // The handle is looked up again because handling the scroll event may have destroyed
            // the view. With no scrollRect given, no mode was switched and none is restored.
            if (auto* v = scrollRect.get()) v->movementType = before;
          },
          std::move(triggers)) {}

}  // namespace Assets::Code::Screens::ScreenElements
