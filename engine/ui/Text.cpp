/*
 * Lays text out in glyph pixels, at the canvas's scale, and turns the resulting quads into a mesh
 * in canvas units. Setters mark the mesh, and mostly the layout too, as dirty; onPopulateMesh then
 * refills pages_ and builtQuads_ along with the mesh. Those two describe the last build:
 * addOutline uses them to recognise its own mesh and extend it, and draw uses the pages to split
 * the mesh by texture. The preferred sizes run the same layout and divide the result by the scale.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {
// The numbers in these four tables equal the values of the enums they name.
const EnumEntry kAnchors[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                              {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                              {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
const EnumEntry kStyles[] = {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}};
const EnumEntry kHorizontal[] = {{"Wrap", 0}, {"Overflow", 1}};
const EnumEntry kVertical[] = {{"Truncate", 0}, {"Overflow", 1}};
// The text with every <size=N> scaled by `scale`, so markup sizes follow the canvas's pixel density.
std::string scaleSizeTags(const std::string& text, float scale) {
  if (scale == 1.0f) return text;
  std::string out;
  std::size_t i = 0;
  const std::string tag = "<size=";
  while (i < text.size()) {
    const std::size_t at = text.find(tag, i);
    if (at == std::string::npos) break;
    // end moves past the digits, to the character that must be '>' for the tag to count.
    std::size_t end = at + tag.size();
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    out.append(text, i, at + tag.size() - i);
    if (end < text.size() && text[end] == '>' && end > at + tag.size()) {
      const long n = std::stol(text.substr(at + tag.size(), end - at - tag.size()));
      // At scale 1.5, "<size=20>" becomes "<size=30>". The minimum of 1 keeps a small scale from
      // rounding a size to 0.
      out += std::to_string(std::max(1L, std::lround(static_cast<float>(n) * scale)));
    } else {
      // Not a plain number followed by '>', so what was scanned is copied as it stands.
      out.append(text, at + tag.size(), end - at - tag.size());
    }
    // Continues at the character after the digits, so the closing '>' is copied with the next
    // stretch of text.
    i = end;
  }
  out.append(text, i, std::string::npos);
  return out;
}

}  // namespace

void Text::changed() {
  // For properties that affect both the glyphs and the preferred size.
  setVerticesDirty();
  setLayoutDirty();
}

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
}
std::shared_ptr<Font> Text::font() const {
  return font_ ? font_ : Font::standard();
}
void Text::setFont(std::shared_ptr<Font> f) {
  if (f == font_) return;
  font_ = std::move(f);
  changed();
}
void Text::setFontSize(int size) {
  // Limited before the comparison, so asking for 0 when the size is already 1 changes nothing.
  size = std::max(1, size);
  if (size == fontSize_) return;
  fontSize_ = size;
  changed();
}
void Text::setFontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  changed();
}
void Text::setAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  // Alignment moves glyphs within the rect and is treated as leaving the preferred size alone, so
  // the layout is not marked.
  setVerticesDirty();
}
void Text::setSupportRichText(bool b) {
  if (b == richText_) return;
  richText_ = b;
  changed();
}
void Text::setLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  changed();
}
void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  if (m == hWrap_) return;
  hWrap_ = m;
  changed();
}
void Text::setVerticalOverflow(VerticalWrapMode m) {
  if (m == vWrap_) return;
  vWrap_ = m;
  changed();
}

float Text::pixelsPerUnit() const {
  const Canvas* c = canvas();
  if (c == nullptr) return 1.0f;
  const Canvas& root = c->rootCanvas();
  // A world space canvas has no fixed pixel density to match, so glyphs are laid out at their
  // nominal size.
  if (root.renderMode == RenderMode::WorldSpace) return 1.0f;
  return root.scaleFactor();
}

std::shared_ptr<Texture2D> Text::mainTexture() const {
  // Before a mesh with glyphs has been built there is no page, and the base class decides.
  if (!pages_.empty()) return pages_.front();
  return MaskableGraphic::mainTexture();
}

// Takes width and height in canvas units and gives settings in glyph pixels: at scale 1.5, font
// size 14 becomes 21 and width 200 becomes 300. The font size is rounded and kept at 1 or more.
TextSettings Text::settings(float scale, float width, float height) const {
  TextSettings s;
  s.font = font();
  s.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
  s.style = fontStyle_;
  s.color = color();
  s.alignment = alignment_;
  s.richText = richText_;
  s.wrap = hWrap_ == HorizontalWrapMode::Wrap;
  s.lineSpacing = lineSpacing_;
  s.width = std::max(0.0f, width * scale);
  s.height = std::max(0.0f, height * scale);
  return s;
}

float Text::preferredWidth() const {
  const float scale = pixelsPerUnit();
  TextSettings s = settings(scale, 0, 0);
  // Without wrapping the width of 0 does not break lines, so the result is the natural width.
  s.wrap = false;
  return layoutText(richText_ ? scaleSizeTags(text_, scale) : text_, s).width / scale;
}

float Text::preferredHeight() const {
  const float scale = pixelsPerUnit();
  const Rect r = getPixelAdjustedRect();
  // The rect's width matters just when wrapping, as it decides the number of lines.
  TextSettings s = settings(scale, hWrap_ == HorizontalWrapMode::Wrap ? r.width : 0, 0);
  return layoutText(richText_ ? scaleSizeTags(text_, scale) : text_, s).height / scale;
}

int Text::addQuads(VertexHelper& vh, const TextLayout& layout, float scale, const Color32* color,
                   bool scaleAlpha, int grownY) {
  const Rect r = getPixelAdjustedRect();
  // In glyph pixels from the top of the rect; the extra half pixel lets a line that overshoots by
  // rounding stay.
  const float boxBottom = r.height * scale + 0.5f;
  int added = 0;
  for (const GlyphQuad& q : layout.quads) {
    // An outlined quad reaches grownY pixels lower than its plain glyph. Taking that off makes the
    // outline drop the same lines as the text. A rect without height drops nothing.
    if (vWrap_ == VerticalWrapMode::Truncate && q.y1 - static_cast<float>(grownY) > boxBottom && r.height > 0)
      continue;
    auto it = std::find(pages_.begin(), pages_.end(), q.page);
    // New pages go at the end, so page numbers already stored in vertices stay right when
    // addOutline calls this after the text was built.
    if (it == pages_.end()) it = pages_.insert(pages_.end(), q.page);
    const float page = static_cast<float>(it - pages_.begin());
    // Layout pixels count right and down from the top left corner, while canvas y goes up: with
    // yMax 50 and scale 2, y0 = 10 lands at 45.
    const float x0 = r.xMin() + q.x0 / scale, x1 = r.xMin() + q.x1 / scale;
    const float y0 = r.yMax() - q.y0 / scale, y1 = r.yMax() - q.y1 / scale;
    Color32 c = q.color;
    if (color != nullptr) {
      c = *color;
      // For a colour alpha of 128 and a glyph alpha of 128 the result is 64.
      if (scaleAlpha) c.a = static_cast<std::uint8_t>((c.a * q.color.a) / 255);
    }
    const int start = vh.currentVertCount();
    // Corners bottom-left, top-left, top-right, bottom-right; glyph pages store v downwards.
    vh.addVert(UIVertex{{x0, y1, 0}, c, {q.u0, 1.0f - q.v1}, {page, 0}});
    vh.addVert(UIVertex{{x0, y0, 0}, c, {q.u0, 1.0f - q.v0}, {page, 0}});
    vh.addVert(UIVertex{{x1, y0, 0}, c, {q.u1, 1.0f - q.v0}, {page, 0}});
    vh.addVert(UIVertex{{x1, y1, 0}, c, {q.u1, 1.0f - q.v1}, {page, 0}});
    // Two triangles share the four vertices. addOutline's check relies on these 4 vertices and 6
    // indices a glyph.
    vh.addTriangle(start, start + 1, start + 2);
    vh.addTriangle(start + 2, start + 3, start);
    ++added;
  }
  return added;
}

void Text::onPopulateMesh(VertexHelper& vh) {
  // Both are reset before the early return, so empty text has no pages left over and addOutline
  // refuses it.
  pages_.clear();
  builtQuads_ = 0;
  if (text_.empty()) return;
  const float scale = pixelsPerUnit();
  const Rect r = getPixelAdjustedRect();
  const TextLayout layout =
      layoutText(richText_ ? scaleSizeTags(text_, scale) : text_, settings(scale, r.width, r.height));
  builtQuads_ = addQuads(vh, layout, scale, nullptr, false, 0);
}

bool Text::addOutline(VertexHelper& vh, Vector2 distance, Color32 color, bool useGraphicAlpha) {
  // Ten glyphs must give 40 vertices and 60 indices. A shadow applied earlier fails this, since it
  // rewrites the mesh as a longer triangle stream.
  if (builtQuads_ == 0 || vh.currentVertCount() != 4 * builtQuads_ ||
      vh.currentIndexCount() != 6 * builtQuads_)
    return false;
  const float scale = pixelsPerUnit();
  const float fx = std::abs(distance.x) * scale, fy = std::abs(distance.y) * scale;
  // The distance must be close to whole glyph pixels: 1 unit at scale 2 is 2 and passes, while at
  // scale 1.5 it is 1.5 and is refused.
  const long ox = std::lround(fx), oy = std::lround(fy);
  if (std::abs(fx - static_cast<float>(ox)) > 0.01f || std::abs(fy - static_cast<float>(oy)) > 0.01f ||
      (ox == 0 && oy == 0) || ox > 32 || oy > 32)
    return false;
  const Rect r = getPixelAdjustedRect();
  // The same settings as the text's own build apart from the outline, so that each outline falls
  // on its glyph.
  TextSettings s = settings(scale, r.width, r.height);
  s.outlineX = static_cast<int>(ox);
  s.outlineY = static_cast<int>(oy);
  const TextLayout layout = layoutText(richText_ ? scaleSizeTags(text_, scale) : text_, s);
  // Built apart from vh, which is still needed below for the text's own vertices.
  VertexHelper out;
  addQuads(out, layout, scale, &color, useGraphicAlpha, static_cast<int>(oy));
  // The text itself after its outline, as with the copies.
  const int base = out.currentVertCount();
  for (const UIVertex& v : vh.vertices()) out.addVert(v);
  // The text's vertices now follow the outline's, so its indices are shifted by base.
  const auto& is = vh.indices();
  for (std::size_t k = 0; k + 2 < is.size(); k += 3)
    out.addTriangle(base + is[k], base + is[k + 1], base + is[k + 2]);
  vh = std::move(out);
  return true;
}

void Text::draw(RenderContext& ctx, const Matrix4x4& toWorld, float alpha) {
  // Fetched before pages_ is looked at, because building the mesh is what fills pages_.
  const VertexHelper& m = mesh();
  if (pages_.size() <= 1) {
    drawVertices(ctx, toWorld, alpha, m, pages_.empty() ? nullptr : pages_.front());
    return;
  }
  const auto& vs = m.vertices();
  const auto& is = m.indices();
  // Each draw takes one texture, so the triangles are sorted into one mesh a page.
  VertexHelper part;
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    part.clear();
    for (std::size_t k = 0; k + 2 < is.size(); k += 3) {
      const auto a = static_cast<std::size_t>(is[k]);
      // The first vertex speaks for the whole triangle, as addQuads gives all four corners of a
      // glyph the same page.
      if (a >= vs.size() || static_cast<std::size_t>(vs[a].uv1.x) != p) continue;
      const int base = part.currentVertCount();
      // Vertices are copied for each triangle instead of shared, which avoids a table from old
      // indices to new ones.
      for (std::size_t j = 0; j < 3; ++j) part.addVert(vs.at(static_cast<std::size_t>(is[k + j])));
      part.addTriangle(base, base + 1, base + 2);
    }
    drawVertices(ctx, toWorld, alpha, part, pages_[p]);
  }
}

void Text::fields(FieldVisitor& v) {
  MaskableGraphic::fields(v);
  v.field("text", text_);
  v.field("fontSize", fontSize_);
  v.field("fontStyle", fontStyle_, kStyles);
  v.field("alignment", alignment_, kAnchors);
  v.field("supportRichText", richText_);
  v.field("lineSpacing", lineSpacing_);
  v.field("horizontalOverflow", hWrap_, kHorizontal);
  v.field("verticalOverflow", vWrap_, kVertical);
  std::string family;
  v.field("fontFamily", family);
  if (v.reading()) {
    // Without a family the current font stays.
    if (!family.empty()) font_ = Font::builtin(family);
    // The visitor stores the size directly, past the limit in setFontSize.
    fontSize_ = std::max(1, fontSize_);
    changed();
  }
}

}  // namespace engine
