#pragma once
// Fonts and their glyph caches (SDL2_ttf underneath).
//
// A `Font` is one font file; `Font::face(pixelSize, style)` is that font at one size and style, with a cache
// of rendered glyphs packed into atlas pages. The pages are ordinary textures (white, coverage in alpha), so
// text draws through the same textured-triangle path as sprites and UI images, tinted by vertex colour.
// Glyphs are rendered on first use and kept for the life of the face.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One rendered glyph. Offsets are in pixels from the pen position on the line's top edge, y downwards.
struct Glyph {
  int page = -1;                 // index into FontFace::pages(), -1 for glyphs without ink (space)
  int x = 0, y = 0;              // top-left of the ink in the page, pixels from the page's top-left
  int width = 0, height = 0;     // ink size in pixels
  int offsetX = 0, offsetY = 0;  // ink's top-left relative to (pen x, line top)
  int advance = 0;               // pen advance in pixels
};

class FontFace {
 public:
  FontFace(const std::string& path, int pixelSize, FontStyle style);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixelSize() const { return size_; }
  int ascent() const;      // pixels above the baseline
  int descent() const;     // pixels below the baseline (positive)
  int lineHeight() const;  // recommended distance between baselines

  // The glyph of `codepoint`, rendered and cached on first use. A missing glyph renders the font's
  // replacement box.
  const Glyph& glyph(char32_t codepoint);
  // The outline of `codepoint`'s glyph: its ink drawn four times, moved by (+-dx, +-dy) pixels, merged into
  // one picture (alpha 1 - (1-a1)(1-a2)(1-a3)(1-a4)), so one quad of it looks like the four copies drawn
  // one over another. Its box is the glyph's grown by dx and dy on each side; cached like the glyph.
  // dx and dy are limited to 0..32.
  const Glyph& outlineGlyph(char32_t codepoint, int dx, int dy);
  // Extra advance between two glyphs (usually negative or 0).
  int kerning(char32_t left, char32_t right);

  const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

 private:
  void place(int w, int h, int& page, int& x, int& y);
  TTF_Font* font_ = nullptr;
  int size_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::tuple<char32_t, int, int>, Glyph> outlines_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;  // packing cursor in the last page
};

class Font {
 public:
  // A font file, and optionally the file of its bold weight: bold text then takes that file instead of
  // emboldening the regular one. Throws std::runtime_error naming a file that cannot be opened.
  explicit Font(std::string path, std::string boldPath = {});
  // DejaVu Sans (or another DejaVu family, by file stem: "DejaVuSansMono"), shared and loaded once.
  static std::shared_ptr<Font> builtin(const std::string& family = "DejaVuSans");
  // The font of texts that set none: the one given to setStandard, else the built-in DejaVu Sans.
  static std::shared_ptr<Font> standard();
  static void setStandard(std::shared_ptr<Font> font);
  // Folder searched for the DejaVu fonts; set by tests or packaging when they live elsewhere.
  static std::string& fontFolder();

  const std::string& path() const { return path_; }
  const std::string& boldPath() const { return boldPath_; }
  FontFace& face(int pixelSize, FontStyle style = FontStyle::Normal);

 private:
  std::string path_;
  std::string boldPath_;
  std::map<std::pair<int, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace engine
