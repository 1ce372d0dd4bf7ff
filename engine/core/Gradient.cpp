/*
 * Samples a colour gradient, keeps its keys in time order and writes it as text. The constructor
 * and a reading field visit sort both key lists; evaluate runs each list through the same lookup,
 * then joins r, g, b from one with alpha from the other. The lists are public and may be reordered
 * later, in which case the lookup sorts a temporary copy on every call and leaves the gradient
 * unchanged.
 */
#include "engine/core/Gradient.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

template <class K>
void sortKeys(std::vector<K>& keys) {
  // Stable, so keys sharing a time keep their given order; two such keys make a hard step from the
  // first value to the last.
  std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// The value of one kind of key at t; `get` reads a key's value, `lerp` blends two values.
template <class K, class Get, class Lerp>
auto evaluateKeys(const std::vector<K>& unsortedOrSorted, float t, GradientMode mode, Get get, Lerp lerp,
                  decltype(get(std::declval<const K&>())) none) {
  const std::vector<K>* keys = &unsortedOrSorted;
  std::vector<K> sorted;
  auto earlier = [](const K& a, const K& b) { return a.time < b.time; };
  if (!std::is_sorted(keys->begin(), keys->end(), earlier)) {
    sorted = *keys;
    sortKeys(sorted);
    keys = &sorted;
  }
  if (keys->empty()) return none;
  // NaN fails every comparison below, so it is caught here and reads the first key.
  if (std::isnan(t) || t <= keys->front().time) return get(keys->front());
  if (t >= keys->back().time) return get(keys->back());
  // The two returns above leave t strictly between the end keys, so hi is neither begin nor end
  // and hi - 1 is valid.
  auto hi = std::lower_bound(keys->begin(), keys->end(), t, [](const K& k, float x) { return k.time < x; });
  // With keys at 0, 0.5 and 1 and t = 0.25, Fixed returns the key at 0.5, while Blend mixes the
  // first two with weight 0.25 / 0.5 = 0.5.
  if (mode == GradientMode::Fixed || hi->time == t) return get(*hi);
  const K& k0 = *(hi - 1);
  const float dt = hi->time - k0.time;
  if (!(dt > 0.0f)) return get(*hi);
  return lerp(get(k0), get(*hi), (t - k0.time) / dt);
}

}  // namespace

std::span<const EnumEntry> enumEntries(GradientMode) {
  static constexpr std::array<EnumEntry, 2> kEntries{{{"Blend", 0}, {"Fixed", 1}}};
  return kEntries;
}

std::string toString(GradientMode m) {
  for (const auto& e : enumEntries(m)) {
    if (e.value == static_cast<std::int64_t>(m)) return e.name;
  }
  // A value outside the table prints as its number.
  return std::to_string(static_cast<int>(m));
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, GradientMode m)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)), mode(m) {
  sortKeys(colorKeys);
  sortKeys(alphaKeys);
}

Color Gradient::evaluate(float time) const {
  const Color c = evaluateKeys(
      colorKeys, time, mode, [](const GradientColorKey& k) { return k.color; },
      [](Color a, Color b, float s) { return Color::lerpUnclamped(a, b, s); }, Color::white());
  const float a = evaluateKeys(
      alphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float x, float y, float s) { return x + (y - x) * s; }, 1.0f);
  return {c.r, c.g, c.b, a};
}

void Gradient::fields(FieldVisitor& v) {
  v.field("colorKeys", colorKeys);
  v.field("alphaKeys", alphaKeys);
  v.field("mode", mode);
  // Only reading can bring in unsorted keys; writing leaves the lists as they are.
  if (v.reading()) {
    sortKeys(colorKeys);
    sortKeys(alphaKeys);
  }
}

std::string toString(const Gradient& g) {
  std::string out = "Gradient(mode: " + toString(g.mode) + ", colorKeys: [";
  for (std::size_t i = 0; i < g.colorKeys.size(); ++i) {
    out += (i == 0 ? "" : ", ") + toString(g.colorKeys[i].color) + fmt::format(" @ {}", g.colorKeys[i].time);
  }
  out += "], alphaKeys: [";
  for (std::size_t i = 0; i < g.alphaKeys.size(); ++i) {
    out += fmt::format("{}{} @ {}", i == 0 ? "" : ", ", g.alphaKeys[i].alpha, g.alphaKeys[i].time);
  }
  return out + "])";
}

std::ostream& operator<<(std::ostream& os, const Gradient& g) {
  return os << toString(g);
}

}  // namespace engine
