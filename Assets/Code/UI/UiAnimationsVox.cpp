/*
 * Builds a timeline of z rotations that starts and ends at 0, wraps it in a manager and ties that
 * manager to the transform's scene object before handing it back.
 */
#include "Assets/Code/UI/UiAnimationsVox.hpp"

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"

namespace Assets::Code::UI {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;

std::shared_ptr<FT::TweenManager> UiAnimationsVox::createShakeAnimation(engine::Transform& transform,
                                                                        float delay,
                                                                        FT::TweenManager::Loop loop,
                                                                        std::int32_t amplitude,
                                                                        std::source_location caller) {
  const engine::Handle<engine::Transform> t(transform);
  const float a = static_cast<float>(amplitude);
  // Capturing by reference holds here because the lambda is called only before this function
  // returns.
  const auto rot = [&](float from, float to, FT::Ease ease, float duration) {
    return FT::Tweener<>::tweenLocalRotation(t, {0, 0, from}, {0, 0, to}, std::move(ease), duration);
  };
  auto b = FT::TweenTimeline::builder();
  // Inserting at `delay` leaves an empty stretch at the head; the appended parts follow end to
  // end. With amplitude 10 the angle runs 0, -10, 10, -10, 10, -10, 0. Each part must start where
  // the one before it stopped, or the rotation would jump.
  b.insert(delay, rot(0, -a, FT::Eases::quadIn, 0.15f));
  b.append(rot(-a, a, FT::Eases::quadInOut, 0.05f));
  b.append(rot(a, -a, FT::Eases::quadInOut, 0.05f));
  b.append(rot(-a, a, FT::Eases::quadInOut, 0.05f));
  b.append(rot(a, -a, FT::Eases::quadInOut, 0.05f));
  b.append(rot(-a, 0, FT::Eases::quadOut, 0.05f));
  auto manager = FT::TweenManagerExts::managed(b.build(), loop, FT::TweenTime::OnUpdate, caller);
  W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(transform.sceneObject()).track(manager);
  return manager;
}

}  // namespace Assets::Code::UI
