// SerializedTweenerOps: what authored tweeners need beyond a value type's interpolation.
//
//   Add      applies an authored offset to a current value (for rotations current × offset, so the
//            offset turns about the target's own axes)
//   Extract  reads a target's current value; called only with a live target
#pragma once

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/GlobalTweenTargets.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Quaternion.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"

namespace engine {
class RectTransform;
class Graphic;
class CanvasGroup;
class Renderer;
class SpriteRenderer;
class Text;
class Image;
class Shadow;
}  // namespace engine

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class SerializedTweenerOps {
 public:
  template <class V>
  using AddFn = Fn<const V&, const V&, V>;
  template <class V, class T>
  using ExtractFn = Fn<const T&, V>;
  using TransformH = engine::Handle<engine::Transform>;

  struct Add {
    static const AddFn<engine::Color> color;
    static const AddFn<float> float_;
    static const AddFn<engine::Vector2> vector2;
    static const AddFn<engine::Vector3> vector3;
    static const AddFn<engine::Quaternion> quaternion;
  };

  struct Extract {
    static const ExtractFn<engine::Vector3, TransformH> position;
    static const ExtractFn<engine::Vector3, TransformH> localPosition;
    static const ExtractFn<engine::Vector3, TransformH> localScale;
    static const ExtractFn<engine::Vector3, TransformH> localEulerAngles;
    static const ExtractFn<engine::Quaternion, TransformH> rotation;
    static const ExtractFn<engine::Vector2, engine::Handle<engine::RectTransform>> anchoredPosition;
    static const ExtractFn<engine::Color, engine::Handle<engine::Graphic>> graphicColor;
    static const ExtractFn<float, engine::Handle<engine::Graphic>> graphicColorAlpha;
    static const ExtractFn<engine::Color, engine::Handle<engine::Text>> textColor;
    static const ExtractFn<engine::Color, engine::Handle<engine::Shadow>> shadowEffectColor;
    static const ExtractFn<float, engine::Handle<engine::Image>> imageFillAmount;
    static const ExtractFn<float, engine::Handle<engine::CanvasGroup>> canvasGroupAlpha;
    static const ExtractFn<engine::Color, engine::Handle<engine::SpriteRenderer>> spriteRendererColor;
    // The colour of the renderer's first own material; white when it has none.
    static const ExtractFn<engine::Color, engine::Handle<engine::Renderer>> rendererTint;
    static const ExtractFn<engine::Color, engine::Handle<Light>> lightColor;
    static const ExtractFn<float, engine::Handle<Light>> lightIntensity;
    static const ExtractFn<engine::Color, GlobalTweenTargets::Target> globalFogColor;
    static const ExtractFn<float, GlobalTweenTargets::Target> globalFogDensity;
    // A path tween's current position is always the start of the path.
    static const ExtractFn<float, TransformH> path;
  };
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
