// Image_FillAmount: Tweens a UI image's fill amount.
#pragma once

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutators.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Defaults.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/ui/Image.hpp"

namespace com::quillbeam::WrenLib::Tween::fun_tween {

// Bound to Image rather than the Graphic handle of the colour tweeners, as the fill amount is read
// from and written to an image.
class Image_FillAmount : public SerializedTweener<float, engine::Handle<engine::Image>> {
 public:
  // Both ends default to 0, so the end value must be edited before the fill grows.
  Image_FillAmount()
      : SerializedTweener(Defaults::float_, Defaults::float_, TweenOps::float_,
                          SerializedTweenerOps::Add::float_, SerializedTweenerOps::Extract::imageFillAmount,
                          TweenMutators::imageFillAmount) {}
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
