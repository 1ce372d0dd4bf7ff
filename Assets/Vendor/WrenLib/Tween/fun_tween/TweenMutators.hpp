// TweenMutators: the ready setters of the engine properties that tweens animate. Relative forms add to
// the current value; for a rotation that is current × value.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenMutator.hpp"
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
}  // namespace engine

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Vector3Path;

class TweenMutators {
 public:
  using TransformH = engine::Handle<engine::Transform>;

  static const TweenMutator<engine::Vector3, TransformH> position;
  static const TweenMutator<engine::Vector3, TransformH> localPosition;
  static const TweenMutator<engine::Vector3, TransformH> localScale;
  static const TweenMutator<engine::Vector3, TransformH> localEulerAngles;
  static const TweenMutator<engine::Quaternion, TransformH> rotation;
  static const TweenMutator<engine::Vector2, engine::Handle<engine::RectTransform>> anchoredPosition;
  static const TweenMutator<engine::Color, engine::Handle<engine::Graphic>> graphicColor;
  // Writes only the alpha; r, g and b stay as they are at each step.
  static const TweenMutator<float, engine::Handle<engine::Graphic>> graphicColorAlpha;
  static const TweenMutator<float, engine::Handle<engine::CanvasGroup>> canvasGroupAlpha;
  // The main colour of each of the renderer's own material instances.
  static const TweenMutator<engine::Color, engine::Handle<engine::Renderer>> rendererTint;
  static const TweenMutator<engine::Color, engine::Handle<engine::SpriteRenderer>> spriteRendererColor;
  static const TweenMutator<engine::Color, engine::Handle<engine::Text>> textColor;
  static const TweenMutator<float, engine::Handle<engine::Image>> imageFillAmount;

  // Sets the world position to the point at that fraction of the path, at constant speed; the relative
  // flag is ignored.
  static TweenMutator<float, TransformH> path(std::shared_ptr<const Vector3Path> path);
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
