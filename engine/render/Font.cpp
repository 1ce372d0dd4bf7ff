/*
 * Renders glyphs through SDL_ttf on first request, packs their ink into texture pages and hands
 * back cached metrics and page positions. A Font chooses the file and style and owns one FontFace
 * per size and style; the face owns the caches and pages. Plain glyphs and outlines both reserve
 * room through the same packing cursor, write alpha into the page, then call apply() on it.
 * Outlines are built from the cached plain glyph, so asking for one also caches the other.
 * Built-in fonts and the standard font are shared by the whole process, and nothing here locks.
 */
#include "engine/render/Font.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/Texture2D.hpp"

namespace engine {

namespace {
constexpr int kPageSize = 512;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding neighbours into a glyph

void ensureTtf() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  }
}
}  // namespace

// Sizes below 1 become 1. The style set here is synthetic: SDL_ttf emboldens or slants the file's
// regular shapes.
FontFace::FontFace(const std::string& path, int pixelSize, FontStyle style) : size_(std::max(1, pixelSize)) {
  ensureTtf();
  font_ = TTF_OpenFont(path.c_str(), size_);
  if (font_ == nullptr) throw std::runtime_error("cannot open font \"" + path + "\": " + TTF_GetError());
  int s = TTF_STYLE_NORMAL;
  if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_BOLD;
  if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) s |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font_, s);
  TTF_SetFontKerning(font_, 1);
}

FontFace::~FontFace() {
  // Fonts held in static storage can outlive SDL_ttf; once it has shut down, the handle must not
  // be closed.
  if (font_ != nullptr && TTF_WasInit() != 0) TTF_CloseFont(font_);
}

int FontFace::ascent() const {
  return TTF_FontAscent(font_);
}
int FontFace::descent() const {
  // SDL_ttf gives the descent as a negative number, so the sign is turned.
  return -TTF_FontDescent(font_);
}
int FontFace::lineHeight() const {
  return TTF_FontLineSkip(font_);
}

int FontFace::kerning(char32_t left, char32_t right) {
  return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(left), static_cast<Uint32>(right));
}

// Reserves a cell for w x h ink with padding on all sides, filling pages in rows from the top. A
// 20 x 30 glyph takes a 22 x 32 cell, and x, y point at the ink inside the padding. Room is not
// given back.
void FontFace::place(int w, int h, int& page, int& x, int& y) {
  // The largest ink that fits is 510 pixels a side. Throwing before the cursor moves leaves the
  // packing state as it was.
  if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) {
    throw std::runtime_error("glyph larger than a glyph page");
  }
  // With the cursor at 500, a glyph 20 wide needs 522 > 512, so a new row starts below the tallest
  // cell of this one. This has to precede the page test, which relies on the updated shelfY_.
  if (pages_.empty() || shelfX_ + w + 2 * kPadding > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  if (pages_.empty() || shelfY_ + h + 2 * kPadding > kPageSize) {
    auto tex = std::make_shared<Texture2D>(kPageSize, kPageSize);
    tex->setName("glyphs " + std::to_string(size_) + "px #" + std::to_string(pages_.size()));
    // White everywhere, coverage in alpha: tinting by vertex colour then gives the text colour.
    auto& px = tex->pixels();
    for (std::size_t i = 0; i < px.rgba.size(); i += 4) px.rgba[i] = px.rgba[i + 1] = px.rgba[i + 2] = 255;
    pages_.push_back(tex);
    // Packing restarts at the top of the new page; space left on earlier pages stays unused.
    shelfX_ = shelfY_ = shelfH_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + 2 * kPadding;
  shelfH_ = std::max(shelfH_, h + 2 * kPadding);
}

// Glyphs without ink, or that fail to render, are cached too, with page -1, so they are not tried
// again. The returned reference survives later insertions, as unordered_map does not move its
// elements.
const Glyph& FontFace::glyph(char32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0) {
    g.advance = advance;
  }
  SDL_Surface* raw = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (raw != nullptr) {
    // RGBA32 means the bytes lie in R, G, B, A order on either endianness, so alpha is byte 3 of a
    // pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s != nullptr) {
      SDL_LockSurface(s);
      auto alpha = [&](int x, int y) {
        return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
      };
      // The box starts inside out, so the first inked pixel sets all four edges and a blank cell
      // leaves rx below lx. Ink in columns 3 to 9 gives a width of 7.
      int lx = s->w, rx = -1, ty = s->h, by = -1;
      for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
          if (alpha(x, y) != 0) {
            lx = std::min(lx, x), rx = std::max(rx, x), ty = std::min(ty, y), by = std::max(by, y);
          }
      if (rx >= lx) {
        g.width = rx - lx + 1;
        g.height = by - ty + 1;
        // The rendered cell starts at the pen, moved left by a negative left bearing.
        g.offsetX = std::min(0, minx) + lx;
        g.offsetY = ty;
        place(g.width, g.height, g.page, g.x, g.y);
        // Looked up after place(), which may have opened the page that g.page names.
        auto& px = pages_[static_cast<std::size_t>(g.page)]->pixels();
        for (int y = 0; y < g.height; ++y)
          for (int x = 0; x < g.width; ++x) px.at(g.x + x, g.y + y)[3] = alpha(lx + x, ty + y);
        pages_[static_cast<std::size_t>(g.page)]->apply();
      }
      SDL_UnlockSurface(s);
      SDL_FreeSurface(s);
    }
  }
  return glyphs_.emplace(cp, g).first->second;
}

const Glyph& FontFace::outlineGlyph(char32_t cp, int dx, int dy) {
  // Clamping before the key is made lets requests for 32 and 40 share one cache entry.
  dx = std::clamp(dx, 0, 32), dy = std::clamp(dy, 0, 32);
  const auto key = std::make_tuple(cp, dx, dy);
  auto it = outlines_.find(key);
  if (it != outlines_.end()) return it->second;
  const Glyph base = glyph(cp);
  Glyph g = base;
  if (base.page >= 0) {
    g.width = base.width + 2 * dx;
    g.height = base.height + 2 * dy;
    g.offsetX = base.offsetX - dx;
    g.offsetY = base.offsetY - dy;
    // The glyph's own page, held here: placing the outline may open a new one.
    const std::shared_ptr<Texture2D> from = pages_[static_cast<std::size_t>(base.page)];
    place(g.width, g.height, g.page, g.x, g.y);
    const PixelBuffer& src = std::as_const(*from).pixels();
    auto coverage = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= base.width || y >= base.height) return 0.0f;
      return static_cast<float>(src.at(base.x + x, base.y + y)[3]) / 255.0f;
    };
    // This can be the buffer `src` reads from, when the outline lands on the glyph's own page.
    // Their cells do not overlap, so writing here leaves the source ink intact.
    auto& px = pages_[static_cast<std::size_t>(g.page)]->pixels();
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        // Texel (x, y) of the outline is texel (x - dx -+ dx, y - dy -+ dy) of each moved copy.
        float clear = 1.0f;
        // Two copies covering a texel by half leave 0.5 * 0.5 = 0.25 clear, so alpha is 191. With
        // dx or dy 0 the copies coincide but still count separately, which thickens soft edges.
        for (int sx : {0, 2 * dx})
          for (int sy : {0, 2 * dy}) clear *= 1.0f - coverage(x - sx, y - sy);
        px.at(g.x + x, g.y + y)[3] = static_cast<std::uint8_t>(std::lround((1.0f - clear) * 255.0f));
      }
    pages_[static_cast<std::size_t>(g.page)]->apply();
  }
  return outlines_.emplace(key, g).first->second;
}

Font::Font(std::string path, std::string boldPath) : path_(std::move(path)), boldPath_(std::move(boldPath)) {
  ensureTtf();
  // Opening the files once makes a bad path throw here instead of at the first face() call.
  const auto probe = [](const std::string& file) {
    TTF_Font* font = TTF_OpenFont(file.c_str(), 12);
    if (font == nullptr) throw std::runtime_error("cannot open font \"" + file + "\": " + TTF_GetError());
    TTF_CloseFont(font);
  };
  probe(path_);
  if (!boldPath_.empty()) probe(boldPath_);
}

std::string& Font::fontFolder() {
  static std::string folder = "/usr/share/fonts/truetype/dejavu";
  return folder;
}

// The folder is read when a family is first loaded, so change fontFolder() before that. A failed
// load throws before anything is stored, and a later call tries again.
std::shared_ptr<Font> Font::builtin(const std::string& family) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  auto it = fonts.find(family);
  if (it != fonts.end()) return it->second;
  auto font = std::make_shared<Font>(fontFolder() + "/" + family + ".ttf");
  fonts.emplace(family, font);
  return font;
}

namespace {
std::shared_ptr<Font>& standardFont() {
  static std::shared_ptr<Font> font;
  return font;
}
}  // namespace

std::shared_ptr<Font> Font::standard() {
  // Passing null to setStandard brings back the built-in font.
  return standardFont() ? standardFont() : builtin();
}

void Font::setStandard(std::shared_ptr<Font> font) {
  standardFont() = std::move(font);
}

// The clamped size is the key, so sizes 0 and 1 share a face. Faces sit behind unique_ptr and are
// not evicted: the reference holds for the life of the Font.
FontFace& Font::face(int pixelSize, FontStyle style) {
  auto key = std::make_pair(std::max(1, pixelSize), static_cast<int>(style));
  auto it = faces_.find(key);
  if (it == faces_.end()) {
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    std::unique_ptr<FontFace> face;
    if (bold && !boldPath_.empty()) {
      // The bold weight's own outlines: only the slant, if any, is still made up.
      face = std::make_unique<FontFace>(
          boldPath_, key.first, style == FontStyle::BoldAndItalic ? FontStyle::Italic : FontStyle::Normal);
    } else {
      face = std::make_unique<FontFace>(path_, key.first, style);
    }
    it = faces_.emplace(key, std::move(face)).first;
  }
  return *it->second;
}

}  // namespace engine
