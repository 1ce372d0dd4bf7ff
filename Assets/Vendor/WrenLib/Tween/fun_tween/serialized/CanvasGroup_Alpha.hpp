// CanvasGroup_Alpha: Tweens a canvas group's alpha.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Adds no behaviour of its own: the type arguments fix a float value on a canvas group handle, and
// the constructor supplies the rest.
class CanvasGroup_Alpha : public SerializedTweener<float, engine::Handle<engine::CanvasGroup>> {
 public:
  // Start and end both default to 0, so an unedited tweener holds alpha at 0 rather than fading.
  CanvasGroup_Alpha()
      : SerializedTweener(Defaults::float_, Defaults::float_, TweenOps::float_,
                          SerializedTweenerOps::Add::float_, SerializedTweenerOps::Extract::canvasGroupAlpha,
                          TweenMutators::canvasGroupAlpha) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
