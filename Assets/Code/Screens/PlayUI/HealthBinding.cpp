/*
 * Feeds a health stream into a slider or block bar, raising the display's maximum whenever a
 * larger value arrives.
 */
#include "Assets/Code/Screens/PlayUI/HealthBinding.hpp"

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;

void HealthBinding::init(const std::shared_ptr<W::Reactive::IRxVal<std::uint32_t>>& hp) {
  // maxHealth is kept across a rebind, so the new stream is still measured against the old peak.
  if (lastSub.isSome()) lastSub.get()->unsubscribe();
  auto& tracker = W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject());
  engine::Handle<HealthBinding> self(*this);
  lastSub = W::Functional::Option<std::shared_ptr<W::Reactive::ISubscription>>(
      hp->subscribe(tracker, [self](const std::uint32_t& value) {
        HealthBinding* b = self.get();
        if (!b) return;
        // The maximum must rise before the health is shown: going from 3 to 5, the slider then
        // gets 5/5 and not 5/3.
        if (b->maxHealth < value) {
          b->maxHealth = value;
          b->onMaxHealthUpdate(value);
        }
        b->onHealthUpdate(value);
      }));
}

void HealthSliderBinding::onHealthUpdate(std::uint32_t health) {
  // With no health above 0 seen yet, the slider is left untouched, which avoids dividing by zero.
  if (_slider && maxHealth > 0) _slider->setValue(static_cast<float>(health) / static_cast<float>(maxHealth));
}

void HealthBarBinding::setActive(bool active) {
  if (bar) bar->sceneObject().setActive(active);
}
void HealthBarBinding::onHealthUpdate(std::uint32_t health) {
  if (bar) bar->setActiveActions(static_cast<float>(health));
}
void HealthBarBinding::onMaxHealthUpdate(std::uint32_t health) {
  // The block count is capped, so a maximum of 5000 asks for 1000 blocks.
  if (bar) bar->setMaxActions(static_cast<std::int32_t>(std::min<std::uint32_t>(health, 1000)));
}

}  // namespace Assets::Code::Screens
