/*
 * Shows the published frame rate by rewriting a fixed nine-character text in place and choosing a
 * colour for it. The subscription made in start() feeds show(), and the window reads the text and
 * colour when it draws.
 */
#include "Assets/Vendor/WrenLib/Components/Diagnostics/HUDFPS.hpp"

#include <cmath>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/FPS.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "engine/core/Engine.hpp"

namespace com::quillbeam::WrenLib::Components {

// Needs a current engine; the pointer is used unchecked.
HUDFPS& HUDFPS::create() {
  auto& o = engine::Engine::current()->createObject("HUDFPS");
  o.surviveSceneLoads();
  return o.addComponent<HUDFPS>();
}

void HUDFPS::start() {
  sFPS_ = "000.0 FPS";
  FPS::fps()->subscribe(SceneObjectDisposeTrackerOps::asDisposableTracker(sceneObject()),
                        [this](const float& f) { show(f); });
}

void HUDFPS::show(float f) {
  // The writes below use fixed positions, so the length must be right even if show() runs before
  // start().
  if (sFPS_.size() != 9) sFPS_ = "000.0 FPS";
  // The first value after a pause is not a number, and nothing is measured before the first window:
  // both read as no frames.
  if (!std::isfinite(f) || f < 0) f = std::isinf(f) && f > 0 ? 1000.0f : 0.0f;
  if (f > 999) {
    sFPS_.replace(0, 5, ">999 ");
  } else {
    // Digits are cut off, not rounded: 59.97 shows as 059.9 and stays below the 60 limit in
    // colorFor.
    auto digit = [](float v) { return static_cast<char>('0' + static_cast<int>(v) % 10); };
    sFPS_[0] = digit(f / 100);
    sFPS_[1] = digit(f / 10);
    sFPS_[2] = digit(f);
    sFPS_[3] = '.';
    sFPS_[4] = digit(f * 10);
  }
  color = colorFor(f);
}

engine::Color HUDFPS::colorFor(float f) {
  if (f >= 60) return {0, 1, 1, 1};
  if (f >= 30) return {0, 1, 0, 1};
  if (f >= 10) return {1, 0.9216f, 0.0157f, 1};
  return {1, 0, 0, 1};
}

}  // namespace com::quillbeam::WrenLib::Components
