#pragma once
// Pictures stretched once to the size they are drawn at, for SDL's software renderer.
//
// That renderer stretches a scaled copy on every draw: it scales the picture's rectangle into a temporary
// surface of the drawn size, then blits that with the draw's colour, alpha and blend. The cache keeps that
// temporary: made by the same SDL stretch (a copy without blending or colour into a target texture of the
// picture's format), it is then blitted 1:1 with the draw's colour, alpha and blend, which gives the same
// pixels as the scaled copy for a fraction of the time. A picture the batch can read (see RenderDevice) is
// stretched by that same SDL stretch straight between the two pictures' texels, into one the batch can read
// and copy itself.
//
// An entry is kept per (texture, its contents, source rectangle, drawn size). It is made the second frame in
// a row a draw is seen (a draw whose size animates never gets one), or at once when asked for (a clipped
// draw, which SDL would scale differently, where the batch cannot make the stretch for that draw alone).
// Entries unused for a while, or of a texture whose contents changed, are dropped; the whole stays under a
// byte budget, the least recently used going first.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer, std::size_t budgetBytes = 48u << 20)
      : renderer_(renderer), budget_(budgetBytes) {}
  ~StretchCache();
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // The texture's `src` texels stretched to `w` by `h` pixels, or nullptr when there is none yet (then copy
  // the texture itself). `version` names the texture's contents (0: unknown, never cached). `now`: make it
  // on this first sight rather than the next frame's.
  SDL_Texture* find(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w, int h, bool now);
  // For a draw with no stretch kept yet, of a picture the batch can read: its stretch made into a picture
  // kept for the purpose (its top left `w` by `h` texels), so that a size that animates costs each frame the
  // stretch but no new picture (SDL's own scaled copy makes one a draw). Holds until the next call (the same
  // stretch asked again is not made again); nullptr where the texture cannot be read or the stretch is over
  // the budget. That picture grows to the largest draw seen, within the budget.
  SDL_Texture* scratch(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w, int h);
  // A frame was drawn: entries unused for `kKeepFrames` frames go.
  void endFrame();

  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return entries_.size(); }

  static constexpr int kKeepFrames = 120;

 private:
  struct Key {
    SDL_Texture* texture;
    int x, y, sw, sh, w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* stretched = nullptr;  // nullptr: seen once, not made yet
    std::uint64_t version = 0;
    std::uint64_t lastUse = 0;
    std::size_t bytes = 0;
  };
  SDL_Texture* make(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
  void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);
  bool makeRoom(std::size_t bytes);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  SDL_Texture* scratch_ = nullptr;
  Key scratchKey_{};
  std::uint64_t scratchVersion_ = 0;  // 0: holds nothing
};

}  // namespace engine
