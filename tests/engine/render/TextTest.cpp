// Markup, text layout and drawing text on the screen.
#include <gtest/gtest.h>

#include "engine/render/Font.hpp"
#include "engine/render/TextLayout.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine {
namespace {

TEST(Markup, RunsByColourSizeAndStyle) {
  TextSettings s;
  s.color = Color::white();
  s.fontSize = 20;
  // Tags nest: c lies inside both the colour and the size tag, so it is red at 30, while d, after
  // both have closed, is back at 20.
  auto runs = parseMarkup("a<color=#FF0000>b<size=30>c</size></color><b>d</b>", s);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, U"a");
  EXPECT_EQ(runs[1].text, U"b");
  EXPECT_EQ(runs[1].color, Color::red());
  EXPECT_EQ(runs[2].text, U"c");
  EXPECT_EQ(runs[2].size, 30);
  EXPECT_EQ(runs[2].color, Color::red());
  EXPECT_EQ(runs[3].style, FontStyle::Bold);
  EXPECT_EQ(runs[3].size, 20);

  // Unknown, malformed and unbalanced tags stay as text; rich text off keeps every tag.
  EXPECT_EQ(stripMarkup("<color=nope>x</color>"), "<color=nope>x</color>");
  // An opening tag that is never closed still takes effect and vanishes from the text; a closing
  // tag whose opener is not the current one stays.
  EXPECT_EQ(stripMarkup("<size=12>x</color>"), "x</color>");
  EXPECT_EQ(stripMarkup("1 < 2 <blink>"), "1 < 2 <blink>");
  // The two bytes are one character in UTF-8 and must come back as the same two bytes.
  EXPECT_EQ(stripMarkup("<color=red>\xC3\xA9</color>"), "\xC3\xA9");
  s.richText = false;
  EXPECT_EQ(parseMarkup("<b>x</b>", s).front().text, U"<b>x</b>");
}

TEST(TextLayout, WrapsAndAligns) {
  TextSettings s;
  s.fontSize = 20;
  TextLayout one = layoutText("hello world", s);
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_GT(one.width, 60);
  EXPECT_EQ(one.quads.size(), 10u);  // no quad for the space

  // Seven tenths of the full width holds either word but not both, so the break has to fall at the
  // space.
  s.width = one.width * 0.7f;
  TextLayout wrapped = layoutText("hello world", s);
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, s.width);
  EXPECT_GT(wrapped.height, one.height * 1.5f);

  s.width = 300;
  s.height = 100;
  s.alignment = TextAnchor::MiddleCenter;
  TextLayout centred = layoutText("hi", s);
  // The bounds start inside out, so the first quad sets all four of them.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (const auto& q : centred.quads)
    x0 = std::min(x0, q.x0), x1 = std::max(x1, q.x1), y0 = std::min(y0, q.y0), y1 = std::max(y1, q.y1);
  // The middle of the 300 by 100 box is (150, 50). The vertical tolerance is wider because the
  // glyphs of "hi" have no descenders and so do not fill their line evenly.
  EXPECT_NEAR((x0 + x1) / 2, 150, 3);
  EXPECT_NEAR((y0 + y1) / 2, 50, 6);
  s.alignment = TextAnchor::LowerRight;
  TextLayout corner = layoutText("hi", s);
  EXPECT_NEAR(corner.quads.back().x1, 300, 3);

  // The newline at the end opens a third, empty line.
  TextLayout lines = layoutText("a\nb\n", TextSettings{});
  EXPECT_EQ(lines.lineCount, 3);
}

TEST(Font, ABoldFileServesBoldTextAndTheStandardFontServesTextsWithoutOne) {
  // The monospaced file as the "bold weight" makes it plain which file a face came from.
  const std::string folder = Font::fontFolder();
  auto font = std::make_shared<Font>(folder + "/DejaVuSans.ttf", folder + "/DejaVuSansMono.ttf");
  Font mono(folder + "/DejaVuSansMono.ttf");
  // In a monospaced face i and m advance equally, so a bold i and a bold m that both match this
  // number must come from the second file.
  const int monoI = mono.face(20).glyph(U'i').advance;
  EXPECT_EQ(font->face(20, FontStyle::Bold).glyph(U'i').advance, monoI);
  EXPECT_EQ(font->face(20, FontStyle::Bold).glyph(U'm').advance, monoI);
  EXPECT_NE(font->face(20).glyph(U'i').advance, monoI);
  // A missing bold file fails in the constructor, not at the first bold text.
  EXPECT_THROW(Font(folder + "/DejaVuSans.ttf", folder + "/NoSuchFont.ttf"), std::runtime_error);

  TextSettings s;
  s.fontSize = 20;
  s.style = FontStyle::Bold;
  // The settings name no font, so the layout takes the standard one; this width has to be measured
  // before the standard is replaced.
  const float builtinWidth = layoutText("iiii", s).width;
  Font::setStandard(font);
  EXPECT_EQ(Font::standard(), font);
  const float standardWidth = layoutText("iiii", s).width;
  // The standard font is shared by the whole process; null puts the built-in one back for the
  // tests that follow.
  Font::setStandard(nullptr);
  EXPECT_EQ(Font::standard(), Font::builtin());
  EXPECT_NEAR(standardWidth, 4.0f * static_cast<float>(monoI), 1.0f);
  EXPECT_NE(standardWidth, builtinWidth);
}

using TextDrawing = testing::RenderFixture;

TEST_F(TextDrawing, GlyphsReachTheScreenInTheirColour) {
  const int token = render->addOverlayPass(0, [](OverlayContext& ctx) {
    TextSettings s;
    s.fontSize = 40;
    s.color = Color{1, 1, 0, 1};
    drawText(ctx.device, ctx.batch, layoutText("<color=#00FF00>##</color>##", s), 4, 4);
  });
  frame();
  PixelBuffer screen = render->readScreen();
  int green = 0, yellow = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < screen.width; ++x) {
      const std::uint8_t* p = screen.at(x, y);
      // Red separates the two colours, since yellow has full green as well. Blended edge pixels
      // may fit neither test, hence minimum counts instead of exact ones.
      if (p[0] < 40 && p[1] > 200) ++green;
      if (p[0] > 200 && p[1] > 200 && p[2] < 40) ++yellow;
    }
  EXPECT_GT(green, 100);
  EXPECT_GT(yellow, 100);
  screen.savePng(testing::testOut() + "/text.png");
  render->removeOverlayPass(token);
}

}  // namespace
}  // namespace engine
