#pragma once
// Rolling hills from a height function of x.
//
// HillGeneratorBase is the height source: `hillFunction` (0 here; subclasses override it), read through
// `scale` (x stretches it, y scales heights), and `generateSegment`, which samples it into a vertex list
// from one step before `startX` to one step after `endX`.

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Vector2.hpp"

namespace Assets::Code {

class HillGeneratorBase : public engine::Component {
 public:
  static constexpr std::int32_t MAX_STEPS = 100000;

  engine::Vector2 scale{1.0f, 1.0f};

  // Clears `points`, then appends count + 3 points, x from startX - step to endX + step, where count is
  // (endX - startX) / spacing truncated (at most MAX_STEPS, logged; at least 1) and step is
  // (endX - startX) / count.
  virtual void generateSegment(std::vector<engine::Vector2>& points, double startX, double endX,
                               double spacing);
  virtual double hillFunction(double x);
  double hillFunctionScaled(double x) { return hillFunction(x / scale.x) * scale.y; }

  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
