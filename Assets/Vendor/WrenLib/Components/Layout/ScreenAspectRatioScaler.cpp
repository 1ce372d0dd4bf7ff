/*
 * Compares the current screen size with the last one handled on every update and rescales the
 * object only when they differ. The size comes from the first module present, in the order UI,
 * render, input.
 */
#include "Assets/Vendor/WrenLib/Components/Layout/ScreenAspectRatioScaler.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace com::quillbeam::WrenLib::Components {

engine::Vector2 currentScreenSize(const engine::Engine& e) {
  if (auto* ui = e.module<engine::UIModule>())
    return {static_cast<float>(ui->screenWidth()), static_cast<float>(ui->screenHeight())};
  if (auto* r = e.module<engine::RenderModule>())
    return {static_cast<float>(r->device().width()), static_cast<float>(r->device().height())};
  if (auto* in = e.module<engine::InputModule>())
    return {static_cast<float>(in->input().screenWidth()), static_cast<float>(in->input().screenHeight())};
  return {};
}

void ScreenAspectRatioScaler::update() {
  const engine::Vector2 size = currentScreenSize(engine());
  // The stored size starts as zero, so the first real size counts as a change, while a zero size
  // at the start returns before the division.
  if (size == lastKnownScreenSize) return;
  // With the default 16:9, a 1024 x 768 screen gives 1.333 / 1.778, so k is 0.75; wider screens
  // stay at 1.
  const float k = std::min(1.0f, (size.x / size.y) / (originalAspectRatio.x / originalAspectRatio.y));
  transform().setLocalScale({k, k, k});
  lastKnownScreenSize = size;
}

ENGINE_COMPONENT(ScreenAspectRatioScaler);

}  // namespace com::quillbeam::WrenLib::Components
