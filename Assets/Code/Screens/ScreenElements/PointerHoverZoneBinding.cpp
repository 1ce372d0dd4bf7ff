/*
 * Turns pointer positions into a depth value for a hover zone and can copy that value into an
 * image's alpha. Init maps the pointer stream through percentageAt, and the tracked overload of
 * changeImageAlpha follows the result. The callbacks hold handles and look their objects up again
 * on each call, so a destroyed component yields 0 or no change.
 */
#include "Assets/Code/Screens/ScreenElements/PointerHoverZoneBinding.hpp"

#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace W = com::quillbeam::WrenLib;
using W::Data::ScreenPosition;

namespace {
[[maybe_unused]] const bool registered =
    engine::registerComponentType<PointerHoverZoneBinding>("PointerHoverZoneBinding");
}

// The containment test comes first because the conversion alone is not relied on to reject points
// outside the zone. With a 200 wide zone, a local x of 50 gives 1 - 50 / 200 = 0.75. A zone of
// zero size along the measured axis gives 0 instead of dividing by zero.
float PointerHoverZoneBinding::percentageAt(ScreenPosition position,
                                            const engine::Camera* canvasCamera) const {
  const auto* zone = hoverZone.get();
  if (!zone) return 0;
  if (!engine::RectTransformUtility::rectangleContainsScreenPoint(*zone, position.position, canvasCamera))
    return 0;
  engine::Vector2 local;
  if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(*zone, position.position,
                                                                        canvasCamera, local))
    return 0;
  const engine::Rect r = zone->rect();
  if (rotate90) return r.height == 0 ? 0 : 1 - local.y / r.height;
  return r.width == 0 ? 0 : 1 - local.x / r.width;
}

PointerHoverZoneBinding::Init::Init(PointerHoverZoneBinding& backing_,
                                    engine::Handle<engine::Camera> canvasCamera,
                                    std::shared_ptr<W::Reactive::IRxVal<ScreenPosition>> pointerPosition)
    : backing(backing_),
      percentageInZone(W::Reactive::RxValOps::map(
          pointerPosition,
          [b = engine::Handle<PointerHoverZoneBinding>(backing_), canvasCamera](const ScreenPosition& p) {
            const auto* zone = b.get();
            return zone ? zone->percentageAt(p, canvasCamera.get()) : 0.0f;
          })) {}

// Only the alpha is replaced; the colour is read back first so that the image keeps its tint.
void PointerHoverZoneBinding::Init::changeImageAlpha(float alpha) const {
  const auto* b = backing.get();
  if (!b) return;
  if (auto* img = b->image.get()) {
    engine::Color c = img->color();
    c.a = alpha;
    img->setColor(c);
  }
}

std::shared_ptr<W::Reactive::ISubscription> PointerHoverZoneBinding::Init::changeImageAlpha(
    W::Functional::IDisposableTracker& tracker) const {
  // The callback copies the handle and does not capture this, so the subscription may outlive the
  // Init that made it.
  auto b = backing;
  return W::Reactive::ObservableOps::changedValues(percentageInZone)
      ->subscribe(tracker, [b](const float& alpha) {
        const auto* zone = b.get();
        if (!zone) return;
        if (auto* img = zone->image.get()) {
          engine::Color c = img->color();
          c.a = alpha;
          img->setColor(c);
        }
      });
}

}  // namespace Assets::Code::Screens::ScreenElements
