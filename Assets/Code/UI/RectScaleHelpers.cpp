/*
 * Fits an item into a parent rectangle by one uniform scale, then shifts it towards the chosen
 * side and moves its whole object tree to the UI layer. The offset depends on the scale, so the
 * scale is worked out first.
 */
#include "Assets/Code/UI/RectScaleHelpers.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"

namespace Assets::Code {

using engine::Vector2;

namespace {
void setLayerRecursively(engine::Transform& t, int layer) {
  t.sceneObject().setLayer(layer);
  for (std::size_t i = 0; i < t.childCount(); ++i) setLayerRecursively(t.child(i), layer);
}
}  // namespace

Vector2 RectScaleHelpers::calculateOffset(Alignment alignment, engine::Rect parent, engine::Rect item,
                                          float s) {
  switch (alignment) {
    case Alignment::Center:
      return {0, 0};
    case Alignment::Top:
      // Brings the top edges together: a parent height of 100 and an item height of 40 at scale
      // 1.5 give 50 - 30 = 20 upwards.
      return Vector2(0, 1) * (parent.height * 0.5f - item.height * 0.5f * s);
    case Alignment::Bottom:
      return Vector2(0, -1) * (parent.height * 0.5f - item.height * 0.5f * s);
    case Alignment::Left:
      return Vector2(-1, 0) * (parent.width * 0.5f - item.width * 0.5f * s);
    case Alignment::Right:
      return Vector2(1, 0) * (parent.width * 0.5f - item.width * 0.5f * s);
  }
  throw std::invalid_argument(fmt::format("Unknown alignment {0}", static_cast<int>(alignment)));
}

void RectScaleHelpers::fitRescaleUIElement(engine::Rect parent, engine::Rect item,
                                           engine::SceneObject& scalable, Alignment alignment) {
  // The larger ratio belongs to the tighter axis. A 200 x 100 item in a 100 x 100 parent has
  // ratios 1 and 2, so it is halved to 100 x 50.
  const float ratio = std::max(item.height / parent.height, item.width / parent.width);
  // The negated comparison also catches a ratio that is not a number, which a plain test for zero
  // or less would let through.
  if (!(ratio > 0) || !std::isfinite(ratio)) {
    engine::Log::error(fmt::format("RectScaleHelpers: cannot fit a {0} x {1} item into a {2} x {3} rectangle",
                                   item.width, item.height, parent.width, parent.height),
                       &scalable);
    return;
  }
  const float s = 1.0f / ratio;
  engine::Transform& t = scalable.transform();
  // Multiplies the scale already there, so a second call with the same rectangles scales again:
  // 0.5 twice gives 0.25.
  t.setLocalScale(t.localScale() * s);
  // Subtracting the scaled centre makes up for an item whose rectangle is not centred on its own
  // origin.
  const Vector2 p = -(item.center() * s) + calculateOffset(alignment, parent, item, s);
  t.setLocalPosition({p.x, p.y, 0});
  setLayerRecursively(t, stage_setting_handles::Layers::UI.index);
}

}  // namespace Assets::Code
