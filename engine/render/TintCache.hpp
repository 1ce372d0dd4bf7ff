#pragma once
// Two-colour tinting on the CPU, with a cache of tinted copies of textures.
//
// The tint: for each texel c, the overlay colour o is laid over it with the overlay blend
// (c < 0.5 ? 2co : 1 - 2(1 - c)(1 - o)), weighted by o's alpha, and the result is multiplied by the multiply
// colour m (alpha too). The overlay blend keeps the shading of a grey-painted part while giving it the
// colour, so one grey texture serves every paint; a transparent overlay with a white multiply changes
// nothing.
//
// The alpha cut-out (`alphaCutout`): texels whose alpha is below the cut-off become transparent, the others
// opaque, so raising the cut-off over a texture whose alpha holds a pattern dissolves it.
//
// Tinted textures are cached by (source texture, its version, both colours at 8 bits per channel); the cache
// keeps the most recently used `capacity` entries and drops those whose source has died.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"

namespace engine {

class Texture2D;

Color32 twoColorTint(Color32 texel, Color overlay, Color multiply);
// `cutoff` in 0..255; a texel of alpha 0 is always cut.
Color32 alphaCutout(Color32 texel, std::uint8_t cutoff);

class TintCache {
 public:
  explicit TintCache(std::size_t capacity = 256) : capacity_(capacity) {}

  // `source` itself when the tint changes nothing; otherwise a cached tinted copy, valid until the next call.
  const Texture2D& tinted(const std::shared_ptr<Texture2D>& source, Color overlay, Color multiply);
  // A cached cut-out copy for `cutoff` (0..1, kept at 8 bits), valid until the next call.
  const Texture2D& cutout(const std::shared_ptr<Texture2D>& source, float cutoff);

  std::size_t size() const { return entries_.size(); }
  // Tinted textures made since construction (cache misses).
  std::size_t made() const { return made_; }
  void clear();

 private:
  enum class Derivation : std::uint8_t { Tint, Cutout };
  struct Key {
    int texture;
    std::uint64_t version;
    std::uint32_t overlay, multiply;  // the cut-off in `overlay` for a cut-out
    Derivation derivation;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    std::weak_ptr<Texture2D> source;
    // False for a source held without ownership (an asset of the resource store): its weak pointer reads
    // as expired from the start, so only its age can drop the entry.
    bool owned;
    std::shared_ptr<Texture2D> tinted;
  };
  const Texture2D& derived(const Key& key, const std::shared_ptr<Texture2D>& source, const char* suffix,
                           const std::function<Color32(Color32)>& texel);
  std::size_t capacity_;
  std::size_t made_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
