/*
 * Computes a scale factor from the screen size and the chosen mode, and handle() writes it to the
 * canvas on the same object.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {
// The numbers must match the enumerators of ScaleMode, as those below must match ScreenMatchMode.
const EnumEntry kScaleModes[] = {
    {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}};
const EnumEntry kMatchModes[] = {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}};
}  // namespace

float CanvasScaler::computeScaleFactor(float screenWidth, float screenHeight) const {
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor;
    case ScaleMode::ConstantPhysicalSize:
      return defaultSpriteDPI > 0 ? fallbackScreenDPI / defaultSpriteDPI : 1.0f;
    case ScaleMode::ScaleWithScreenSize: {
      // A zero or negative size would break the division or the logarithm below, so the scale
      // stays at 1.
      if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1.0f;
      const float rw = screenWidth / referenceResolution.x;
      const float rh = screenHeight / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
          // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5
          // at m = 0.5 give 1 and -1, blend to 0 and return 1, where a plain average would give
          // 1.25.
          const float lw = std::log2(rw), lh = std::log2(rh);
          return std::exp2(lw + (lh - lw) * m);
        }
        case ScreenMatchMode::Expand:
          return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
          return std::max(rw, rh);
      }
    }
  }
  return 1.0f;
}

void CanvasScaler::handle(float screenWidth, float screenHeight) {
  Canvas* canvas = getComponent<Canvas>();
  // Nested canvases are left alone, and so are world-space ones, whose size does not follow the
  // screen.
  if (canvas == nullptr || !canvas->isRootCanvas()) return;
  if (canvas->renderMode == RenderMode::WorldSpace) return;
  canvas->setScaleFactor(computeScaleFactor(screenWidth, screenHeight));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::fields(FieldVisitor& v) {
  v.field("uiScaleMode", uiScaleMode, kScaleModes);
  v.field("scaleFactor", scaleFactor);
  v.field("referencePixelsPerUnit", referencePixelsPerUnit);
  v.field("referenceResolution", referenceResolution);
  v.field("screenMatchMode", screenMatchMode, kMatchModes);
  v.field("matchWidthOrHeight", matchWidthOrHeight);
  v.field("fallbackScreenDPI", fallbackScreenDPI);
  v.field("defaultSpriteDPI", defaultSpriteDPI);
}

}  // namespace engine
