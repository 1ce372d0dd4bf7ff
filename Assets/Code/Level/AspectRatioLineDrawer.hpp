#pragma once
// AspectRatioLineDrawer: a designer's add-on for an orthographic camera. In front of the camera it draws the
// left and right edges the visible area would have on screens of other aspect ratios (by default 4:3 in
// blue and 16:9 in red), so layouts can be checked against narrow and wide screens.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/render/LineRenderer.hpp"

namespace Assets::Code {

class AspectRatioLineDrawer : public engine::Component {
 public:
  struct AspectData {
    std::int32_t w = 1, h = 1;
    float ratio = 1.0f;  // w / h
    AspectData(std::int32_t w_, std::int32_t h_)
        : w(w_), h(h_), ratio(static_cast<float>(w_) / static_cast<float>(h_)) {}
  };
  struct LineDrawData {
    engine::Color color;
    float thickness = 0.03f;
    AspectData aspect;
  };
  struct BoundData {
    engine::Vector3 bounds;  // width, height, depth
    std::array<engine::Handle<engine::LineRenderer>, 2> lines;
  };

  std::vector<LineDrawData> drawData{{{0, 0, 1, 1}, 0.03f, {4, 3}}, {{1, 0, 0, 1}, 0.03f, {16, 9}}};
  std::vector<BoundData> withBounds;
  engine::Handle<engine::SceneObject> lineParent;

  // The right edge of the box (top to bottom) on line 0 and the left edge (bottom to top) on line 1.
  static void debugDrawSideBounds(engine::Vector3 centre, engine::Vector3 size,
                                  const std::array<engine::Handle<engine::LineRenderer>, 2>& lines);
  static void setLinePos(const engine::Handle<engine::LineRenderer>& line, engine::Vector3 start,
                         engine::Vector3 end);

  void awake() override;
  void update() override;
};

}  // namespace Assets::Code
