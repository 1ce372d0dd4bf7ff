/*
 * Samples two independent key lists, one for colour and one for alpha, with the same search and
 * joins the results into one colour. The search relies on keys sorted by time, which the
 * constructor and loading see to; evaluate() does not check, so code that edits the lists directly
 * has to keep the order.
 */
#include "Assets/Plugins/Vendor/WrenGame/Fog/Gradient.hpp"

#include <algorithm>
#include <array>

namespace com::quillbeam::Shaders {

namespace {
constexpr std::array<engine::EnumEntry, 2> kModeNames{{{"Blend", 0}, {"Fixed", 1}}};

// The value of a sorted key list at `time`: `get` reads a key's value, `lerp` blends two of them.
template <class Key, class V, class Get, class Lerp>
V sample(const std::vector<Key>& keys, float time, GradientMode mode, V empty, Get get, Lerp lerp) {
  if (keys.empty()) return empty;
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    // A key exactly at `time` counts as the upper one, so a time that falls on an inner key takes
    // that key's value in both modes.
    if (time > b.time) continue;
    // With keys at 0.2 and 0.6, time 0.3 takes the value at 0.6 here, while Blend mode mixes the
    // two with t = 0.1 / 0.4 = 0.25.
    if (mode == GradientMode::Fixed) return get(b);
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    return lerp(get(a), get(b), t);
  }
  // For ordinary times the loop has already returned, since the last key lies after `time`. This
  // covers a NaN time with a single key, where both checks above are false and the loop has
  // nothing to visit.
  return get(keys.back());
}

template <class Key>
void sortKeys(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(GradientMode) {
  return kModeNames;
}

Gradient::Gradient()
    : colorKeys{{engine::Color::white(), 0.0f}, {engine::Color::white(), 1.0f}},
      alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode m)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)), mode(m) {
  sortKeys(colorKeys);
  sortKeys(alphaKeys);
}

engine::Color Gradient::evaluate(float time) const {
  const engine::Color rgb = sample(
      colorKeys, time, mode, engine::Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](engine::Color a, engine::Color b, float t) { return engine::Color::lerpUnclamped(a, b, t); });
  const float alpha = sample(
      alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; });
  // The sampled alpha replaces whatever alpha the colour keys carried.
  return rgb.withAlpha(alpha);
}

void Gradient::fields(engine::FieldVisitor& v) {
  v.field("colorKeys", colorKeys);
  v.field("alphaKeys", alphaKeys);
  v.field("mode", mode);
  // Loaded keys may come in any order, so both lists are sorted before the first evaluation;
  // writing leaves them untouched.
  if (v.reading()) {
    sortKeys(colorKeys);
    sortKeys(alphaKeys);
  }
}

}  // namespace com::quillbeam::Shaders
