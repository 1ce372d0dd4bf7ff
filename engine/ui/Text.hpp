#pragma once
// A graphic that draws text in its rect, through the renderer's text layout (the `<color=#RRGGBB>`,
// `<size=N>`, `<b>` and `<i>` markup when supportRichText is on).
//
// Glyphs are rendered at the canvas's pixel density (font size times the scale factor) so scaled canvases
// stay sharp. Each vertex carries its glyph page in uv1.x, so mesh effects that copy vertices (shadows,
// outlines) keep them on the right page.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextLayout.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/MaskableGraphic.hpp"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // Font::standard() when none is set.
  std::shared_ptr<Font> font() const;
  void setFont(std::shared_ptr<Font> f);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool b);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  // Truncate drops the lines that end below the rect.
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void setVerticalOverflow(VerticalWrapMode m);

  // Canvas units per glyph pixel's inverse (the root canvas's scale factor, 1 without a canvas).
  float pixelsPerUnit() const;
  std::shared_ptr<Texture2D> mainTexture() const override;

  // Layout: the text's natural width on one line per paragraph, and its height wrapped to the rect's width.
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  // Puts an outline under the text of the mesh `vh` (as this text built it): one quad a glyph, of the
  // glyph's outline picture in `color` (with useGraphicAlpha, times the glyph's alpha), where four copies
  // of every glyph moved by (+-x, +-y) would draw the same look in about three times the pixels. False,
  // with `vh` untouched, when the outline picture cannot stand in for the copies: a distance that is not
  // whole pixels on this canvas (or over 32), none at all, or a mesh another effect has changed.
  bool addOutline(VertexHelper& vh, Vector2 distance, Color32 color, bool useGraphicAlpha);

  void draw(RenderContext& ctx, const Matrix4x4& toWorld, float alpha) override;
  void fields(FieldVisitor& v) override;

 protected:
  void onPopulateMesh(VertexHelper& vh) override;

 private:
  TextSettings settings(float scale, float width, float height) const;
  // Adds the layout's quads to `vh` (in `color` when given, its alpha times each glyph's with `scaleAlpha`),
  // leaving out lines below the rect when truncating (judged by the plain glyph, `grownY` pixels inside
  // each quad); returns the quads added.
  int addQuads(VertexHelper& vh, const TextLayout& layout, float scale, const Color32* color, bool scaleAlpha,
               int grownY);
  void changed();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  float lineSpacing_ = 1.0f;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  std::vector<std::shared_ptr<Texture2D>> pages_;  // of the last built mesh
  std::vector<int> pageIndices_;
  int builtQuads_ = 0;  // glyph quads of the last built mesh
};

}  // namespace engine
