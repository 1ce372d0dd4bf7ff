/*
 * Samples a height function into evenly spaced points, with one extra point beyond each end of the
 * segment. Subclasses supply the shape by overriding hillFunction, while generateSegment applies
 * scale and limits the number of steps.
 */
#include "Assets/Code/Hills/HillGeneratorBase.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

#include <fmt/format.h>

#include "engine/log/Log.hpp"

namespace Assets::Code {

void HillGeneratorBase::generateSegment(std::vector<engine::Vector2>& points, double startX, double endX,
                                        double spacing) {
  points.clear();
  const double wanted = std::trunc((endX - startX) / spacing);
  std::int64_t count;
  // A zero spacing over a rising range divides to infinity and lands here, so the count is capped
  // before any cast to an integer.
  if (wanted > MAX_STEPS) {
    engine::Log::info(
        fmt::format("generateSegment: too many steps {0}",
                    std::isfinite(wanted) ? fmt::format("{0}", static_cast<std::int64_t>(wanted))
                                          : std::string("Infinity")),
        &sceneObject());
    count = MAX_STEPS;
  } else if (wanted >= 1) {
    count = static_cast<std::int64_t>(wanted);
  } else {
    // A spacing wider than the segment (or no number) still gives one step across it.
    count = 1;
  }
  // The step is refitted so that the samples meet endX exactly: 0 to 100 with spacing 30 gives 3
  // steps of 33.3 and 6 points, from -33.3 to 133.3.
  const double step = (endX - startX) / static_cast<double>(count);
  points.reserve(static_cast<std::size_t>(count) + 3);
  for (std::int64_t i = -1; i <= count + 1; ++i) {
    const double x = step * static_cast<double>(i) + startX;
    points.push_back({static_cast<float>(x), static_cast<float>(hillFunction(x / scale.x) * scale.y)});
  }
}

double HillGeneratorBase::hillFunction(double) {
  return 0.0;
}

void HillGeneratorBase::fields(engine::FieldVisitor& v) {
  v.field("scale", scale);
}

}  // namespace Assets::Code
