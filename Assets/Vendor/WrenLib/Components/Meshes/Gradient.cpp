/*
 * Samples a gradient as two independent tracks, colour and alpha, that share one mode. Both go
 * through sample, which handles missing or unordered keys, and then sampleSorted, which picks the
 * pair of keys around the time. evaluate joins the two results.
 */
#include "Assets/Vendor/WrenLib/Components/Meshes/Gradient.hpp"

#include <algorithm>

namespace com::quillbeam::WrenLib::Components {

namespace {
// Shared by enumEntries and fields, so both use the same names for the modes.
constexpr engine::EnumEntry kModes[] = {{"Blend", 0}, {"Fixed", 1}};

// The value of keys sorted by time at `t`; `value` reads a key, `lerp` blends two values.
template <class Key, class Value, class Read, class Lerp>
Value sampleSorted(const std::vector<Key>& keys, float t, Gradient::Mode mode, Read value, Lerp lerp) {
  // The negated test sends a NaN time to the first key as well.
  if (!(t > keys.front().time)) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      // With keys at 0 and 1, time 0.25 in Fixed mode reads the key at 1, while Blend mixes in a
      // quarter of it.
      if (mode == Gradient::Mode::Fixed || b.time <= a.time) return value(b);
      return lerp(value(a), value(b), (t - a.time) / (b.time - a.time));
    }
  }
  return value(keys.back());
}

template <class Key, class Value, class Read, class Lerp>
Value sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value fallback, Read value,
             Lerp lerp) {
  // Must come first, because sampleSorted reads front() and back().
  if (keys.empty()) return fallback;
  const auto byTime = [](const Key& a, const Key& b) { return a.time < b.time; };
  if (std::is_sorted(keys.begin(), keys.end(), byTime))
    return sampleSorted<Key, Value>(keys, t, mode, value, lerp);
  // Data may list keys in any order; only then is a sorted copy made.
  std::vector<Key> sorted = keys;
  // Stable, so keys with equal times keep their listed order and the result is repeatable.
  std::stable_sort(sorted.begin(), sorted.end(), byTime);
  return sampleSorted<Key, Value>(sorted, t, mode, value, lerp);
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(Gradient::Mode) {
  return kModes;
}

engine::Color Gradient::evaluate(float time) const {
  const engine::Color rgb = sample(
      colorKeys, time, mode, engine::Color{1, 1, 1, 1}, [](const GradientColorKey& k) { return k.color; },
      [](engine::Color a, engine::Color b, float t) { return engine::Color::lerp(a, b, t); });
  const float alpha = sample(
      alphaKeys, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float t) { return a + (b - a) * t; });
  // Alpha comes from the alpha track alone; whatever alpha the colour keys blended to is dropped
  // here.
  return {rgb.r, rgb.g, rgb.b, alpha};
}

void Gradient::fields(engine::FieldVisitor& v) {
  v.field("colorKeys", colorKeys);
  v.field("alphaKeys", alphaKeys);
  v.field("mode", mode, kModes);
}

}  // namespace com::quillbeam::WrenLib::Components
