/*
 * Builds one timeline in which the garage's hanging parts slide to their current places, all
 * starting at time 0 with the same ease and duration.
 */
#include "Assets/Code/Screens/CarCustomization/CarCustomizationGarageBinding.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

namespace Assets::Code::Screens::CarCustomization {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

std::shared_ptr<FT::TweenTimelineElement> CarCustomizationGarageBinding::createIntroAnimation(
    FT::Ease ease, float duration) const {
  auto b = FT::TweenTimeline::builder();
  const auto fromLeft = [&](const engine::Handle<engine::Transform>& t, engine::Vector3 start) {
    // A part missing from the garage is left out, and the others still move.
    if (t.get() != nullptr) b.insert(0, FT::Tweener<>::tweenLocalPositionFrom(t, start, ease, duration));
  };
  // Only x changes: a part resting at x = 100 with by = 220 starts at x = -120.
  const auto left = [](const engine::Handle<engine::Transform>& t, float by) {
    const engine::Vector3 p = t.get() != nullptr ? t->localPosition() : engine::Vector3{};
    return engine::Vector3{p.x - by, p.y, p.z};
  };
  fromLeft(_chains, left(_chains, 220));
  fromLeft(_chains2, left(_chains, 60));
  fromLeft(_hook, left(_hook, 95));
  return b.build();
}

}  // namespace Assets::Code::Screens::CarCustomization
