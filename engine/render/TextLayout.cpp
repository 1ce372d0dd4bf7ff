/*
 * Turns marked-up UTF-8 text into positioned, coloured glyph quads and hands them to a triangle
 * batch. The markup is first split into runs of one colour, size and style; layout flattens the
 * runs into one item per character, breaks the items into lines, measures them, then places each
 * line in the box. Drawing only offsets the finished quads, so one layout can be drawn at several
 * positions. Lengths are in pixels with y down throughout.
 */
#include "engine/render/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "engine/text/Utf8.hpp"

namespace engine {

namespace {

bool parseHexColor(const std::string& s, Color& out) {
  // Accepts six digits, or eight with alpha; `out` is written only on success. "#FF8000" reads
  // bytes 255, 128 and 0, giving 1, 0.502 and 0 with alpha 1.
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  auto byte = [&](std::size_t at) {
    return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
  };
  out = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  return true;
}

bool parseColorValue(std::string v, Color& out) {
  // One matching pair of quotes is removed; the size check keeps a lone quote from counting as
  // both ends. Names are then compared exactly, so "Red" is refused.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (parseHexColor(v, out)) return true;
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"black", {0, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"orange", {1, 0.647f, 0, 1}},
      {"brown", {0.647f, 0.165f, 0.165f, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}},
      {"silver", {0.75f, 0.75f, 0.75f, 1}},
  };
  for (const auto& n : kNames)
    if (v == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

struct Tag {
  enum Kind { Color, Size, Bold, Italic } kind;
  bool closing = false;
  engine::Color color;
  int size = 0;
  std::size_t length = 0;  // characters the tag spans in the source
};

// Reads a tag starting at text[i] == '<'.
bool readTag(const std::u32string& text, std::size_t i, Tag& tag) {
  // The tag ends at the first '>', even one inside quotes. On a false return `tag` may be half
  // filled, so it must not be used.
  std::size_t end = text.find(U'>', i);
  if (end == std::u32string::npos) return false;
  std::string body;
  for (std::size_t k = i + 1; k < end; ++k) {
    // Refusing non-ASCII here means the cast to char below loses nothing.
    if (text[k] > 0x7F) return false;
    body.push_back(static_cast<char>(text[k]));
  }
  // Counts both brackets, so the caller can skip the whole tag: "<b>" gives 3.
  tag.length = end - i + 1;
  tag.closing = !body.empty() && body[0] == '/';
  if (tag.closing) body.erase(0, 1);
  std::string name = body.substr(0, body.find('='));
  std::string value = body.find('=') == std::string::npos ? "" : body.substr(body.find('=') + 1);
  if (name == "b" && value.empty()) return tag.kind = Tag::Bold, true;
  if (name == "i" && value.empty()) return tag.kind = Tag::Italic, true;
  if (name == "color") {
    tag.kind = Tag::Color;
    // A closing tag must carry no value, and an opening one needs a colour that can be read;
    // otherwise the tag is shown as text.
    return tag.closing ? value.empty() : parseColorValue(value, tag.color);
  }
  if (name == "size") {
    tag.kind = Tag::Size;
    if (tag.closing) return value.empty();
    char* stop = nullptr;
    long n = std::strtol(value.c_str(), &stop, 10);
    // `*stop` catches trailing characters, as in "20px". A number too big for long comes back from
    // strtol as its limit and fails the upper bound.
    if (value.empty() || *stop != '\0' || n <= 0 || n > 1000) return false;
    tag.size = static_cast<int>(n);
    return true;
  }
  return false;
}

FontStyle combine(bool bold, bool italic) {
  return bold && italic ? FontStyle::BoldAndItalic
         : bold         ? FontStyle::Bold
         : italic       ? FontStyle::Italic
                        : FontStyle::Normal;
}

}  // namespace

// Walks the decoded text with a current colour, size and style. Each opening tag saves that state
// on a stack before changing it, and the matching closing tag restores it. An opening tag left
// unclosed lasts to the end of the text.
std::vector<TextRun> parseMarkup(const std::string& utf8, const TextSettings& settings) {
  const std::u32string text = Utf8::decode(utf8);
  std::vector<TextRun> runs;
  struct State {
    Tag::Kind kind;
    Color color;
    int size;
    bool bold, italic;
  };
  std::vector<State> stack;
  Color color = settings.color;
  int size = settings.fontSize;
  bool bold = settings.style == FontStyle::Bold || settings.style == FontStyle::BoldAndItalic;
  bool italic = settings.style == FontStyle::Italic || settings.style == FontStyle::BoldAndItalic;
  auto push = [&](char32_t c) {
    // A run starts only when a character arrives in a different state, so no run is empty and
    // "a<b></b>c" stays a single run.
    if (runs.empty() || runs.back().size != size || runs.back().style != combine(bold, italic) ||
        !(runs.back().color == color)) {
      runs.push_back(TextRun{{}, color, size, combine(bold, italic)});
    }
    runs.back().text.push_back(c);
  };
  for (std::size_t i = 0; i < text.size();) {
    Tag tag;
    if (settings.richText && text[i] == U'<' && readTag(text, i, tag)) {
      if (!tag.closing) {
        stack.push_back(State{tag.kind, color, size, bold, italic});
        // Alpha is scaled by the settings' alpha, not by that of an enclosing tag, so fading the
        // whole text fades tagged parts equally and nested colours don't compound.
        if (tag.kind == Tag::Color)
          color = Color{tag.color.r, tag.color.g, tag.color.b, tag.color.a * settings.color.a};
        if (tag.kind == Tag::Size) size = tag.size;
        if (tag.kind == Tag::Bold) bold = true;
        if (tag.kind == Tag::Italic) italic = true;
        i += tag.length;
        continue;
      }
      // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" finds italic on
      // top, so it is printed and both styles stay on.
      if (!stack.empty() && stack.back().kind == tag.kind) {
        color = stack.back().color;
        size = stack.back().size;
        bold = stack.back().bold;
        italic = stack.back().italic;
        stack.pop_back();
        i += tag.length;
        continue;
      }
    }
    // A refused '<' is kept as one character and reading resumes right after it, so "<<b>" prints
    // the first '<' and still obeys the "<b>".
    push(text[i]);
    ++i;
  }
  return runs;
}

std::string stripMarkup(const std::string& text) {
  TextSettings s;
  std::string out;
  for (const auto& run : parseMarkup(text, s)) {
    for (char32_t c : run.text) {
      // Encodes the code point back to UTF-8 in one to four bytes: U+00E9 becomes C3 A9.
      if (c < 0x80)
        out.push_back(static_cast<char>(c));
      else if (c < 0x800)
        out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
      else if (c < 0x10000)
        out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
      else
        out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return out;
}

TextLayout layoutText(const std::string& text, const TextSettings& settings) {
  std::shared_ptr<Font> font = settings.font ? settings.font : Font::standard();
  struct Item {
    char32_t c;
    FontFace* face;
    Color32 color;
  };
  std::vector<Item> items;
  for (const auto& run : parseMarkup(text, settings)) {
    // Items keep a plain pointer to this face, so it must stay valid while faces for later runs
    // are fetched; `font` is held until the function returns.
    FontFace& face = font->face(run.size, run.style);
    Color32 c32 = Color32::fromColor(run.color);
    for (char32_t c : run.text) items.push_back(Item{c, &face, c32});
  }

  // Break into lines: explicit newlines, then (with wrapping) at the last space that fits.
  struct Line {
    std::size_t begin, end;  // items [begin, end)
    float width = 0;
    int ascent = 0, height = 0;
  };
  // Kerning is added only between neighbours of the same face. Measuring and placing both use this
  // function, so line widths agree with where the glyphs land.
  auto advanceOf = [&](std::size_t k) {
    const Item& it = items[k];
    float a = static_cast<float>(it.face->glyph(it.c).advance);
    if (k + 1 < items.size() && items[k + 1].face == it.face)
      a += static_cast<float>(it.face->kerning(it.c, items[k + 1].c));
    return a;
  };
  const bool wrap = settings.wrap && settings.width > 0;
  std::vector<Line> lines;
  std::size_t start = 0;
  // Starting at items.size() is allowed on purpose: empty text still yields one line, and a final
  // newline yields an empty line after it.
  while (start <= items.size()) {
    std::size_t k = start;
    float w = 0;
    std::size_t lastSpace = std::string::npos;
    std::size_t end = items.size();
    // One past the last valid start, which marks that no line follows.
    std::size_t next = items.size() + 1;
    for (; k < items.size(); ++k) {
      if (items[k].c == U'\n') {
        end = k;
        next = k + 1;
        break;
      }
      float a = advanceOf(k);
      // `k > start` puts at least one character on a line, so a glyph wider than the box cannot
      // stall the loop. With 10-pixel glyphs and a width of 20, "a bcd" becomes "a", "bc" and "d".
      if (wrap && w + a > settings.width && k > start) {
        if (items[k].c == U' ') {
          end = k;
          next = k + 1;
        } else if (lastSpace != std::string::npos) {
          // Goes back to the last space, which is dropped; the characters after it are measured
          // again on the next line.
          end = lastSpace;
          next = lastSpace + 1;
        } else {
          // No space to break at, so the word is split and this character opens the next line.
          end = k;
          next = k;
        }
        break;
      }
      if (items[k].c == U' ') lastSpace = k;
      w += a;
    }
    Line line{start, end};
    // Default metrics give an empty line its height. The first character clears them, so a line of
    // only small text is allowed to be shorter.
    int defaultAscent = font->face(settings.fontSize, settings.style).ascent();
    int defaultHeight = font->face(settings.fontSize, settings.style).lineHeight();
    line.ascent = defaultAscent;
    line.height = defaultHeight;
    bool any = false;
    for (std::size_t j = start; j < end; ++j) {
      // Summed afresh because the breaking loop may have measured past the chosen end.
      line.width += advanceOf(j);
      if (!any) line.ascent = line.height = 0;
      any = true;
      line.ascent = std::max(line.ascent, items[j].face->ascent());
      line.height = std::max(line.height, items[j].face->lineHeight());
    }
    // Trailing spaces of a wrapped line take no room.
    for (std::size_t j = end; j > start && items[j - 1].c == U' '; --j) line.width -= advanceOf(j - 1);
    lines.push_back(line);
    if (next > items.size()) break;
    start = next;
  }

  TextLayout out;
  out.lineCount = static_cast<int>(lines.size());
  float total = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.width = std::max(out.width, lines[i].width);
    // Spacing applies between lines, not after the last: two lines of height 20 at spacing 1.5
    // total 30 + 20 = 50.
    total += (i + 1 < lines.size() ? settings.lineSpacing : 1.0f) * static_cast<float>(lines[i].height);
  }
  out.height = total;
  const float boxW = settings.width > 0 ? settings.width : out.width;
  const float boxH = settings.height > 0 ? settings.height : out.height;
  // Relies on the anchors being numbered row by row in threes: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  // Text taller than the box gives a negative offset here, so it spills over the top when centred
  // or bottom-aligned; nothing is clipped.
  float y = row == 0 ? 0.0f : row == 1 ? (boxH - total) * 0.5f : boxH - total;
  for (const Line& line : lines) {
    float x = column == 0 ? 0.0f : column == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
    x = std::round(x);
    // Only the copy is rounded; `y` keeps its fraction so rounding errors don't add up from line
    // to line.
    const float top = std::round(y);
    for (std::size_t j = line.begin; j < line.end; ++j) {
      const Item& it = items[j];
      const bool outlined = settings.outlineX > 0 || settings.outlineY > 0;
      const Glyph& g =
          outlined ? it.face->outlineGlyph(it.c, settings.outlineX, settings.outlineY) : it.face->glyph(it.c);
      // A glyph without a page gets no quad but still advances `x` below.
      if (g.page >= 0) {
        const auto& page = it.face->pages()[static_cast<std::size_t>(g.page)];
        const float pw = static_cast<float>(page->width()), ph = static_cast<float>(page->height());
        // Glyph offsets are from the top of its own face's line; align all faces on the line's baseline.
        const float lift = static_cast<float>(line.ascent - it.face->ascent());
        GlyphQuad q;
        q.x0 = x + static_cast<float>(g.offsetX);
        // `lift` moves smaller faces down to the shared baseline: ascent 12 on a line of ascent 20
        // is moved by 8.
        q.y0 = top + lift + static_cast<float>(g.offsetY);
        q.x1 = q.x0 + static_cast<float>(g.width);
        q.y1 = q.y0 + static_cast<float>(g.height);
        q.u0 = static_cast<float>(g.x) / pw;
        q.v0 = static_cast<float>(g.y) / ph;
        q.u1 = static_cast<float>(g.x + g.width) / pw;
        q.v1 = static_cast<float>(g.y + g.height) / ph;
        q.color = it.color;
        // The quad shares ownership, so the page lives as long as the layout does.
        q.page = page;
        out.quads.push_back(std::move(q));
      }
      // Advances by the plain glyph even when outlined, which keeps an outline layout in step with
      // the plain one drawn over it.
      x += advanceOf(j);
    }
    y += static_cast<float>(line.height) * settings.lineSpacing;
  }
  return out;
}

void drawText(RenderDevice& device, TriangleBatch& batch, const TextLayout& layout, float x, float y) {
  for (const GlyphQuad& q : layout.quads) {
    // Set for each quad because neighbouring quads may come from different pages; the page's
    // version goes along with its key to identify the contents.
    batch.setTexture(device.upload(q.page->gpuKey(), q.page->version(), q.page->pixels(), true));
    SDL_Color c{q.color.r, q.color.g, q.color.b, q.color.a};
    // Corners run clockwise from the top left, each paired with the matching corner of the glyph
    // in its page.
    batch.addQuad(
        SDL_Vertex{{x + q.x0, y + q.y0}, c, {q.u0, q.v0}}, SDL_Vertex{{x + q.x1, y + q.y0}, c, {q.u1, q.v0}},
        SDL_Vertex{{x + q.x1, y + q.y1}, c, {q.u1, q.v1}}, SDL_Vertex{{x + q.x0, y + q.y1}, c, {q.u0, q.v1}});
  }
}

}  // namespace engine
