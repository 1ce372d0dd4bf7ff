/*
 * Adds up the enabled waves, each a sine scaled by noise, into the height that HillGeneratorBase
 * samples.
 */
#include "Assets/Code/Hills/HillGeneratorSinus.hpp"

#include <cmath>
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"

#include "engine/core/PerlinNoise.hpp"

namespace Assets::Code {

double HillGeneratorSinus::hillFunction(double x) {
  double sum = 0;
  for (const auto& d : vars) {
    if (!d.enabled) continue;
    const double noise = engine::Mathf::perlinNoise(static_cast<float>(d.perlinScale * x), d.perlinY);
    sum += (std::sin(d.sinScale * x) * d.sinMult + 1.0) * ((noise - 0.5) * d.perlinMult + 1.0) * d.totalMult;
  }
  // The wall starts at zero height, so the curve has no jump at x = 0; at x = -5 it adds 100.
  return x < 0 ? sum - 20.0 * x : sum;
}

void HillGeneratorSinus::fields(engine::FieldVisitor& v) {
  HillGeneratorBase::fields(v);
  v.field("vars", vars);
}

}  // namespace Assets::Code
