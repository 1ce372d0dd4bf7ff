/*
 * Derives recoloured or cut-out copies of textures on the CPU and caches them. Both public lookups
 * reduce their arguments to 8 bits, build a key and pass a per-texel function to one shared
 * routine, which returns the cached copy or makes one. A list holds the entries in order of use
 * and a hash map points into it, so the two must change together. A source's version is part of
 * the key, so copies of an older version stop matching and leave by age or with their source.
 */
#include "engine/render/TintCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {
std::uint32_t pack(Color32 c) {
  return (std::uint32_t(c.r) << 24) | (std::uint32_t(c.g) << 16) | (std::uint32_t(c.b) << 8) | c.a;
}

float overlayBlend(float base, float blend) {
  return base < 0.5f ? 2.0f * base * blend : 1.0f - 2.0f * (1.0f - base) * (1.0f - blend);
}

std::uint8_t byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color32 twoColorTint(Color32 texel, Color overlay, Color multiply) {
  Color c = texel.toColor();
  const float w = std::clamp(overlay.a, 0.0f, 1.0f);
  auto channel = [&](float base, float o, float m) {
    return (base + (overlayBlend(base, o) - base) * w) * m;
  };
  return Color32{byte(channel(c.r, overlay.r, multiply.r)), byte(channel(c.g, overlay.g, multiply.g)),
                 byte(channel(c.b, overlay.b, multiply.b)), byte(c.a * multiply.a)};
}

Color32 alphaCutout(Color32 texel, std::uint8_t cutoff) {
  // The test for alpha 0 matters at cutoff 0, where the comparison alone would turn clear texels
  // opaque.
  if (texel.a < cutoff || texel.a == 0) return Color32{texel.r, texel.g, texel.b, 0};
  return Color32{texel.r, texel.g, texel.b, 255};
}

std::size_t TintCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<int>()(k.texture);
  for (std::uint64_t v :
       {k.version, std::uint64_t(k.overlay), std::uint64_t(k.multiply), std::uint64_t(k.derivation)}) {
    h ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return h;
}

const Texture2D& TintCache::tinted(const std::shared_ptr<Texture2D>& source, Color overlay, Color multiply) {
  // Rounded before use, so colours that share a key also give identical pixels.
  const Color32 o32 = Color32::fromColor(overlay), m32 = Color32::fromColor(multiply);
  if (o32.a == 0 && m32 == Color32{255, 255, 255, 255}) return *source;
  const Color ov = o32.toColor(), mu = m32.toColor();
  return derived(Key{source->gpuKey(), source->version(), pack(o32), pack(m32), Derivation::Tint}, source,
                 " (tinted)", [ov, mu](Color32 t) { return twoColorTint(t, ov, mu); });
}

const Texture2D& TintCache::cutout(const std::shared_ptr<Texture2D>& source, float cutoff) {
  // A cutoff of 0.5 becomes 128: alpha 127 is cut and 128 turns opaque.
  const std::uint8_t c = static_cast<std::uint8_t>(std::lround(std::clamp(cutoff, 0.0f, 1.0f) * 255.0f));
  return derived(Key{source->gpuKey(), source->version(), c, 0, Derivation::Cutout}, source, " (cut out)",
                 [c](Color32 t) { return alphaCutout(t, c); });
}

const Texture2D& TintCache::derived(const Key& key, const std::shared_ptr<Texture2D>& source,
                                    const char* suffix, const std::function<Color32(Color32)>& texel) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Splicing moves the node without invalidating its iterator, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, it->second);
    return *it->second->tinted;
  }
  // Make room: first entries whose source is gone, then the least recently used.
  for (auto e = entries_.begin(); e != entries_.end();) {
    if (e->owned && e->source.expired()) {
      index_.erase(e->key);
      e = entries_.erase(e);
    } else {
      ++e;
    }
  }
  while (!entries_.empty() && entries_.size() >= capacity_) {
    // The key lives in the entry, so the index goes first.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  auto out = std::make_shared<Texture2D>(source->pixels(), source->format());
  out->setName(source->name() + suffix);
  out->filterMode = source->filterMode;
  out->wrapMode = source->wrapMode;
  auto& px = out->pixels().rgba;
  for (std::size_t i = 0; i < px.size(); i += 4) {
    Color32 t = texel(Color32{px[i], px[i + 1], px[i + 2], px[i + 3]});
    px[i] = t.r, px[i + 1] = t.g, px[i + 2] = t.b, px[i + 3] = t.a;
  }
  out->apply();
  ++made_;
  // A pointer without ownership reports a use count of 0 even though it points at a texture.
  entries_.push_front(Entry{key, source, source.use_count() > 0, out});
  index_[key] = entries_.begin();
  return *out;
}

void TintCache::clear() {
  entries_.clear();
  index_.clear();
}

}  // namespace engine
