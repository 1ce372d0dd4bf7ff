// Gradient: a colour over [0, 1] from colour keys and alpha keys (each sorted by time when evaluated).
// Between two keys the value blends linearly (or, in Fixed mode, holds the later key's value); before the
// first key and after the last it holds the end key's value. The default is opaque white throughout.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace com::quillbeam::WrenLib::Components {

struct GradientColorKey {
  engine::Color color{1, 1, 1, 1};  // alpha ignored
  float time = 0;
  void fields(engine::FieldVisitor& v) {
    v.field("color", color);
    v.field("time", time);
  }
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  void fields(engine::FieldVisitor& v) {
    v.field("alpha", alpha);
    v.field("time", time);
  }
};

class Gradient {
 public:
  enum class Mode : std::int32_t { Blend = 0, Fixed = 1 };

  std::vector<GradientColorKey> colorKeys{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
  std::vector<GradientAlphaKey> alphaKeys{{1, 0}, {1, 1}};
  Mode mode = Mode::Blend;

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
      : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

  // Without keys of a kind, that part reads white (colour) or 1 (alpha).
  engine::Color evaluate(float time) const;

  void fields(engine::FieldVisitor& v);
};

std::span<const engine::EnumEntry> enumEntries(Gradient::Mode);

}  // namespace com::quillbeam::WrenLib::Components
