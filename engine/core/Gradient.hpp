#pragma once
// Gradient: a colour over [0, 1] from colour keys (r, g, b) and alpha keys, each kind read by its own keys.
// In Blend mode the value between two keys is their linear blend; in Fixed mode it is the later key's
// value (a band of each key's colour up to its time). Before the first key and after the last a kind holds
// that key's value; a kind without keys reads white (colour) or 1 (alpha).
//
// The default gradient is opaque white throughout.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace engine {

struct GradientColorKey {
  Color color = Color::white();  // alpha is not used
  float time = 0.0f;             // in [0, 1]

  bool operator==(const GradientColorKey&) const = default;
  void fields(FieldVisitor& v) {
    v.field("color", color);
    v.field("time", time);
  }
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // in [0, 1]

  bool operator==(const GradientAlphaKey&) const = default;
  void fields(FieldVisitor& v) {
    v.field("alpha", alpha);
    v.field("time", time);
  }
};

enum class GradientMode : std::int32_t { Blend = 0, Fixed = 1 };
std::span<const EnumEntry> enumEntries(GradientMode);

struct Gradient {
  std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
  std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
  GradientMode mode = GradientMode::Blend;

  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
           GradientMode mode = GradientMode::Blend);

  Color evaluate(float time) const;

  bool operator==(const Gradient&) const = default;
  void fields(FieldVisitor& v);
};

std::string toString(GradientMode m);
std::string toString(const Gradient& g);
std::ostream& operator<<(std::ostream& os, const Gradient& g);

}  // namespace engine
