/*
 * Shows, for each configured aspect ratio, where the left and right screen edges would lie.
 * awake() creates a parent object under this transform, two line renderers per entry and a box
 * size per ratio; update() then places the lines around the parent's current world position, so
 * they follow a moving camera. The sizes are computed once, so a later change to drawData or the
 * orthographic size does not reach the lines.
 */
#include "Assets/Code/Level/AspectRatioLineDrawer.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Shader.hpp"

namespace Assets::Code {

using engine::Vector3;

void AspectRatioLineDrawer::setLinePos(const engine::Handle<engine::LineRenderer>& line, Vector3 start,
                                       Vector3 end) {
  engine::LineRenderer* l = line.get();
  if (l == nullptr) return;
  l->setPositions({start, end});
}

void AspectRatioLineDrawer::debugDrawSideBounds(
    Vector3 c, Vector3 size, const std::array<engine::Handle<engine::LineRenderer>, 2>& lines) {
  const Vector3 e = size * 0.5f;
  setLinePos(lines[0], c + e, c + Vector3(e.x, -e.y, e.z));
  setLinePos(lines[1], c - e, c - Vector3(e.x, -e.y, e.z));
}

void AspectRatioLineDrawer::awake() {
  const engine::Camera* cam = getComponent<engine::Camera>();
  const int ui = stage_setting_handles::Layers::UI.index;
  engine::SceneObject& parent = engine().createObject("Debug aspect ratio");
  parent.setLayer(ui);
  parent.transform().setParent(&transform(), false);
  const float depth = cam != nullptr ? (cam->farClipPlane - cam->nearClipPlane) * 0.5f : 0.0f;
  parent.transform().setLocalPosition(Vector3::forward() * depth);
  lineParent = engine::Handle<engine::SceneObject>(&parent);

  // One material serves all lines; their colours come from the renderers.
  auto material =
      std::make_shared<engine::Material>(engine::Shader::find("Particles/Alpha Blended Premultiply"));
  const float o = cam != nullptr ? cam->orthographicSize : 5.0f;
  withBounds.clear();
  for (const auto& d : drawData) {
    // The orthographic size is half the visible height: 5 gives a box 10 high and, at 4:3, about
    // 13.33 wide.
    BoundData b{{2 * o * d.aspect.ratio, 2 * o, 0}, {}};
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& lo =
          engine().createObject(fmt::format("Line {0}:{1} {2}", d.aspect.w, d.aspect.h, i));
      lo.transform().setParent(&parent.transform(), false);
      lo.setLayer(ui);
      auto& line = lo.addComponent<engine::LineRenderer>();
      line.startColor = line.endColor = d.color;
      line.startWidth = line.endWidth = d.thickness;
      line.setSharedMaterial(material);
      b.lines[static_cast<std::size_t>(i)] = engine::Handle<engine::LineRenderer>(&line);
    }
    withBounds.push_back(b);
  }
}

void AspectRatioLineDrawer::update() {
  const engine::SceneObject* parent = lineParent.get();
  if (parent == nullptr) return;
  for (const auto& b : withBounds) debugDrawSideBounds(parent->transform().position(), b.bounds, b.lines);
}

}  // namespace Assets::Code
