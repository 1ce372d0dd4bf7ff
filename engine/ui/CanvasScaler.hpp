#pragma once
// Sets the scale factor of the root canvas on its object, so a layout made for a reference resolution fits
// the actual screen.
//   ConstantPixelSize      scaleFactor as given
//   ScaleWithScreenSize    from the screen and referenceResolution: MatchWidthOrHeight blends the width and
//                          height ratios logarithmically by matchWidthOrHeight (0 width, 1 height); Expand
//                          takes the smaller ratio (the whole reference area stays visible); Shrink the
//                          larger
//   ConstantPhysicalSize   the screen's dots per inch over the reference (96 here: desktops report no DPI)
#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;
  float referencePixelsPerUnit = 100.0f;
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float fallbackScreenDPI = 96.0f;
  float defaultSpriteDPI = 96.0f;

  // The scale factor for a screen of that many pixels.
  float computeScaleFactor(float screenWidth, float screenHeight) const;
  // Applies it to the canvas on the object (the UI module calls this each frame).
  void handle(float screenWidth, float screenHeight);

  void fields(FieldVisitor& v) override;
};

}  // namespace engine
