#pragma once
// Laying out text into glyph quads: line breaking, alignment in a box, and the `<color>`, `<size>`, `<b>` and
// `<i>` markup.
//
// The result is renderer-neutral: quads in pixels of the text box (origin at the box's top-left, y down),
// with atlas UVs and a colour each, grouped by glyph page. UI text turns them into its vertex stream;
// `drawText` puts them straight on the screen for overlays.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.hpp"
#include "engine/core/Color32.hpp"
#include "engine/render/Font.hpp"

namespace engine {

class RenderDevice;
class TriangleBatch;

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

struct TextSettings {
  std::shared_ptr<Font> font;  // empty: Font::standard()
  int fontSize = 14;           // pixels
  FontStyle style = FontStyle::Normal;
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;      // read the markup; off: tags are plain text
  bool wrap = true;          // break lines at the box width (when the width is above 0)
  float lineSpacing = 1.0f;  // multiple of the font's line height
  float width = 0.0f;        // box size in pixels; 0 means "as large as the text"
  float height = 0.0f;
  // Above 0 on either axis: the quads are of each glyph's outline (FontFace::outlineGlyph), placed the same
  // way, so that drawn under the plain text they make an outline of that many pixels.
  int outlineX = 0, outlineY = 0;
};

struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels in the box, y down
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // texture coordinates in the page, v down
  Color32 color;
  std::shared_ptr<Texture2D> page;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  float width = 0;   // width of the widest line
  float height = 0;  // height of all lines
  int lineCount = 0;
};

// One run of text in one colour, size and style, as the markup splits it.
struct TextRun {
  std::u32string text;
  Color color;
  int size = 14;
  FontStyle style = FontStyle::Normal;
};
// Splits `text` by its markup. Tags that are unknown, malformed or not closed in order stay as text.
std::vector<TextRun> parseMarkup(const std::string& text, const TextSettings& settings);
// The text without its markup.
std::string stripMarkup(const std::string& text);

TextLayout layoutText(const std::string& text, const TextSettings& settings);

// Draws a layout with its box's top-left at (x, y) screen pixels (top-left origin) of the current target.
void drawText(RenderDevice& device, TriangleBatch& batch, const TextLayout& layout, float x, float y);

}  // namespace engine
