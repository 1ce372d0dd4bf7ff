#pragma once
// HillGeneratorSinus: the height source of the endless hills, a sum of sine waves modulated by Perlin noise,
// with a rising wall left of x = 0.

#include <vector>

#include "Assets/Code/Hills/HillGeneratorBase.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::Code {

// One wave of the sinus hills.
struct SinusData {
  float sinScale = 1.0f;
  float sinMult = 1.0f;
  float perlinScale = 1.0f;
  float perlinY = 0.0f;
  float perlinMult = 0.0f;
  float totalMult = 1.0f;
  bool enabled = true;

  void fields(engine::FieldVisitor& v) {
    v.field("sinScale", sinScale);
    v.field("sinMult", sinMult);
    v.field("perlinScale", perlinScale);
    v.field("perlinY", perlinY);
    v.field("perlinMult", perlinMult);
    v.field("totalMult", totalMult);
    v.field("enabled", enabled);
  }
};

class HillGeneratorSinus : public HillGeneratorBase {
 public:
  std::vector<SinusData> vars;

  // Sum over the enabled waves of (sin(sinScale x) sinMult + 1) ((noise(perlinScale x, perlinY) - 0.5)
  // perlinMult + 1) totalMult; for x < 0 that sum - 20 x.
  double hillFunction(double x) override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::Code
