/*
 * Keeps stretched copies of texture parts, so that a draw repeated at the same size can become a
 * plain blit. find() looks a copy up by texture, source rect and size, and makes it once the same
 * draw has come in two frames running. Copies share a byte budget, with the least recently used
 * evicted first, and endFrame() advances the clock that both the waiting and the expiry depend on.
 * scratch() works apart from this, with a single reusable texture that is not counted in the
 * cached bytes.
 */
#include "engine/render/StretchCache.hpp"

#include <algorithm>
#include <functional>

namespace engine {

// Multiplying before each xor makes the order of the fields count, so that swapped values, such as
// x and y, tend to hash apart.
std::size_t StretchCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.x, k.y, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ std::hash<int>()(v);
  return h;
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures as
// well.
StretchCache::~StretchCache() {
  if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
  for (auto& [key, e] : entries_)
    if (e.stretched != nullptr) SDL_DestroyTexture(e.stretched);
}

// An entry that was only noted has 0 bytes, so the subtraction holds for it too. The iterator and
// a texture returned for this entry are dead afterwards.
void StretchCache::drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  if (it->second.stretched != nullptr) SDL_DestroyTexture(it->second.stretched);
  bytes_ -= it->second.bytes;
  entries_.erase(it);
}

// Evicts until `bytes` more would fit. With a budget of 100 and 80 held, a request for 30 drops
// the oldest copies until at most 70 remain. A request above the whole budget is refused first, so
// it evicts nothing.
bool StretchCache::makeRoom(std::size_t bytes) {
  if (bytes > budget_) return false;
  while (bytes_ + bytes > budget_) {
    auto oldest = entries_.end();
    // Entries without a texture are passed over: dropping them would free no bytes.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.stretched != nullptr &&
          (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
        oldest = it;
    if (oldest == entries_.end()) return false;
    drop(oldest);
  }
  return true;
}

// Returns null when there is no copy to use, and the caller then has to draw another way. A
// version of 0 is never cached.
SDL_Texture* StretchCache::find(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w,
                                int h, bool now) {
  if (texture == nullptr || version == 0 || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return nullptr;
  const Key key{texture, src.x, src.y, src.w, src.h, w, h};
  auto it = entries_.find(key);
  // The picture has changed since the copy was made. Its entry starts afresh, so without `now` it
  // has to be seen in two frames again.
  if (it != entries_.end() && it->second.version != version) {
    drop(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    if (!now) {
      entries_.emplace(key, Entry{nullptr, version, frame_, 0});
      return nullptr;
    }
    it = entries_.emplace(key, Entry{nullptr, version, frame_, 0}).first;
  }
  Entry& e = it->second;
  // Seen the frame before (or wanted now): worth stretching once. A size an animation passes through again
  // later is not.
  if (e.stretched == nullptr && (now || e.lastUse + 1 == frame_)) {
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    // This entry has no texture yet, so makeRoom() cannot evict it, and `e` stays valid while
    // others are erased.
    if (makeRoom(bytes)) {
      e.stretched = make(texture, src, w, h);
      if (e.stretched != nullptr) {
        e.bytes = bytes;
        bytes_ += bytes;
      }
    }
  }
  // Set after the test above, which needs the previous use. It is also set when stretching failed,
  // so a draw in the next frame tries again.
  e.lastUse = frame_;
  return e.stretched;
}

// Call once a frame: a second call would break the check for consecutive frames in find().
void StretchCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before drop(), which invalidates only the erased iterator.
    auto next = std::next(it);
    if (it->second.lastUse + kKeepFrames < frame_) drop(it);
    it = next;
  }
}

namespace {
// The texture's `src` texels, stretched by the same SDL stretch its renderer's copy would use, into the top
// left `w` by `h` texels of `out`: both pictures the batch can read (see RenderDevice), of one format.
bool stretchInto(SDL_Texture* texture, Uint32 format, const SDL_Rect& src, SDL_Texture* out, int w, int h) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(texture, &mode);
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool ok = false;
  const SDL_Rect part{0, 0, w, h};
  if (SDL_LockTexture(texture, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(out, &part, &to, &toPitch) == 0) {
      // These surfaces only wrap the locked memory, without copying it, so they must be freed
      // before the textures are unlocked.
      SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, tw, th, 32, fromPitch, format);
      SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, format);
      if (a != nullptr && b != nullptr) {
        SDL_Rect cut = src;
        ok = (mode == SDL_ScaleModeNearest ? SDL_SoftStretch(a, &cut, b, nullptr)
                                           : SDL_SoftStretchLinear(a, &cut, b, nullptr)) == 0;
      }
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
      SDL_UnlockTexture(out);
    }
    SDL_UnlockTexture(texture);
  }
  return ok;
}

// A picture the batch can read: its stretch, into a new picture as readable.
SDL_Texture* stretchReadable(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& src,
                             int w, int h) {
  SDL_Texture* out = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (out == nullptr) return nullptr;
  if (!stretchInto(texture, format, src, out, w, h)) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  return out;
}
}  // namespace

// Gives the stretch at once, in the top left `w` by `h` texels of a texture that may be larger, so
// the caller must limit its source rect to that part. The result holds only until a call with
// another key or version overwrites or replaces it.
SDL_Texture* StretchCache::scratch(SDL_Texture* texture, std::uint64_t version, const SDL_Rect& src, int w,
                                   int h) {
  Uint32 format = 0;
  int access = 0;
  if (texture == nullptr || version == 0 || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0 ||
      SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return nullptr;
  const Key key{texture, src.x, src.y, src.w, src.h, w, h};
  if (scratch_ != nullptr && scratchVersion_ == version && scratchKey_ == key) return scratch_;
  // Marks the contents as unknown before they are touched. Callers cannot pass version 0, so a
  // failed stretch can never be taken for a match later.
  scratchVersion_ = 0;
  Uint32 haveFormat = 0;
  int haveW = 0, haveH = 0;
  if (scratch_ != nullptr) SDL_QueryTexture(scratch_, &haveFormat, nullptr, &haveW, &haveH);
  if (scratch_ == nullptr || haveFormat != format || haveW < w || haveH < h) {
    auto bytes = [](int a, int b) { return static_cast<std::size_t>(a) * static_cast<std::size_t>(b) * 4; };
    if (bytes(w, h) > budget_) return nullptr;
    // Grown to the largest draw seen, so that it settles after the first few frames; within the budget.
    int sw = w, sh = h;
    // Holding 100 by 50 and needing 80 by 60, it grows to 100 by 60 if that fits the budget, and
    // otherwise becomes exactly 80 by 60.
    if (haveFormat == format && bytes(std::max(w, haveW), std::max(h, haveH)) <= budget_) {
      sw = std::max(w, haveW);
      sh = std::max(h, haveH);
    }
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, sw, sh);
    if (scratch_ == nullptr) return nullptr;
  }
  if (!stretchInto(texture, format, src, scratch_, w, h)) return nullptr;
  scratchKey_ = key;
  scratchVersion_ = version;
  return scratch_;
}

// Stretches directly in memory when the texture is a streaming one. For other textures, or if that
// fails, it renders the stretch into a target texture, borrowing the renderer and the source
// texture and putting their state back afterwards.
SDL_Texture* StretchCache::make(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0) return nullptr;
  if (access == SDL_TEXTUREACCESS_STREAMING) {
    if (SDL_Texture* out = stretchReadable(renderer_, texture, format, src, w, h)) return out;
  }
  // In the picture's own format, as SDL's temporary is, so that the blit after it is the same blit.
  SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (out == nullptr) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport{}, clip{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);

  bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
  if (ok) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    // The stretch alone: the draw's colour, alpha and blend come with the blit from the copy.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect whole{0, 0, w, h};
    ok = SDL_RenderCopy(renderer_, texture, &src, &whole) == 0;
    // Restored whether or not the copy worked, as the texture belongs to the caller.
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  }
  SDL_SetRenderTarget(renderer_, target);
  // Scale goes back before viewport and clip, because SDL reads and sets those two in scaled
  // units: a width of 100 at scale 2 covers 200 pixels.
  SDL_RenderSetScale(renderer_, scaleX, scaleY);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  return out;
}

}  // namespace engine
