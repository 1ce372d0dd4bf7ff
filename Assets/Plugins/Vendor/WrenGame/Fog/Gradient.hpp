#pragma once
// A colour ramp as the editor sets it: colour keys and alpha keys, each at a time 0..1, evaluated apart and
// put together. Before the first key a ramp holds the first key's value, after the last the last key's.
// In `Blend` mode values between two keys are interpolated linearly; in `Fixed` mode a time takes the
// value of the first key at or after it.
//
// The default ramp is opaque white from end to end.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace com::quillbeam::Shaders {

struct GradientColorKey {
  engine::Color color = engine::Color::white();  // the alpha channel is ignored
  float time = 0.0f;                             // 0..1
  void fields(engine::FieldVisitor& v) {
    v.field("color", color);
    v.field("time", time);
  }
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // 0..1
  void fields(engine::FieldVisitor& v) {
    v.field("alpha", alpha);
    v.field("time", time);
  }
};

enum class GradientMode : std::int32_t { Blend = 0, Fixed = 1 };
std::span<const engine::EnumEntry> enumEntries(GradientMode);

class Gradient {
 public:
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  // Keys are kept sorted by time; an empty list reads as white (colours) or 1 (alpha).
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  engine::Color evaluate(float time) const;

  void fields(engine::FieldVisitor& v);
};

}  // namespace com::quillbeam::Shaders
