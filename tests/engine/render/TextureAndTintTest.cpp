// Textures from code and from files, sprites, the two-colour tint and its cache.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PixelBuffer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SystemInfo.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/render/TintCache.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace engine {
namespace {

TEST(Texture2D, PixelsCountFromTheBottomLeft) {
  Texture2D t(3, 2);
  t.setPixel32(0, 0, {1, 2, 3, 4});
  // With a height of 2, y = 1 is the top row, which is stored as row 0.
  t.setPixel32(2, 1, {9, 9, 9, 9});
  EXPECT_EQ(t.getPixel32(0, 0), (Color32{1, 2, 3, 4}));
  // Stored top row first: (0, 0) is the first pixel of the last row.
  EXPECT_EQ(t.pixels().at(0, 1)[0], 1);
  EXPECT_EQ(t.pixels().at(2, 0)[0], 9);
  std::vector<Color32> all = t.getPixels32();
  ASSERT_EQ(all.size(), 6u);
  // The list runs row by row from the bottom: (x, y) is at y * 3 + x, so (2, 1) is entry 1 * 3 + 2
  // = 5.
  EXPECT_EQ(all[0], (Color32{1, 2, 3, 4}));
  EXPECT_EQ(all[5], (Color32{9, 9, 9, 9}));
  EXPECT_EQ(t.getPixel32(-4, 99), t.getPixel32(0, 1));  // clamped reads
  // A 3 by 2 texture takes six colours; five are refused.
  EXPECT_THROW(t.setPixels32(std::vector<Color32>(5)), std::invalid_argument);
  EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST(Texture2D, FormatDecidesWhatAWriteKeeps) {
  Texture2D rgb(1, 1, TextureFormat::RGB24);
  rgb.setPixel(0, 0, Color{1, 0, 0, 0.2f});
  // RGB24 has no alpha, so the 0.2 written is lost and the pixel reads back opaque.
  EXPECT_EQ(rgb.getPixel32(0, 0), (Color32{255, 0, 0, 255}));
  Texture2D mipped(256, 256, TextureFormat::RGBA32, true);
  // Halving 256 down to 1 gives 256, 128, 64, 32, 16, 8, 4, 2 and 1: nine levels.
  EXPECT_EQ(mipped.mipmapCount(), 9);
  EXPECT_STREQ(toString(TextureFormat::ETC2_RGBA8), "ETC2_RGBA8");
  // A value without a name prints as its number.
  EXPECT_STREQ(toString(static_cast<TextureFormat>(999)), "999");
  EXPECT_EQ(static_cast<int>(TextureFormat::RGB24), 3);
  EXPECT_TRUE(SystemInfo::supportsTextureFormat(TextureFormat::RGBA32));
  EXPECT_FALSE(SystemInfo::supportsTextureFormat(TextureFormat::ETC2_RGBA8));
  EXPECT_TRUE(SystemInfo::supportsRenderTextureFormat(RenderTextureFormat::ARGB32));
  EXPECT_FALSE(SystemInfo::supportsRenderTextureFormat(RenderTextureFormat::Depth));
}

TEST(Texture2D, PngRoundTripAndUnreadableFile) {
  auto t = testing::solidTexture(4, 3, Color{0, 1, 0, 0.5f});
  // One odd pixel in the top right corner makes the picture asymmetric, so a flip in saving or
  // loading would show in the comparison below.
  t->setPixel32(3, 2, {10, 20, 30, 255});
  const std::string path = testing::testOut() + "/texture-roundtrip.png";
  t->pixels().savePng(path);
  auto back = Texture2D::load(path);
  // The name is the file's name without folder and extension.
  EXPECT_EQ(back->name(), "texture-roundtrip");
  EXPECT_EQ(back->width(), 4);
  EXPECT_EQ(back->height(), 3);
  EXPECT_EQ(back->getPixels32(), t->getPixels32());
  EXPECT_THROW(Texture2D::load(testing::testOut() + "/no-such.png"), std::runtime_error);
}

TEST(Sprite, GeometryFromRectPivotAndPixelsPerUnit) {
  auto tex = std::make_shared<Texture2D>(64, 32);
  Sprite s(tex, Rect(16, 0, 32, 16), {0.25f, 0.5f});
  EXPECT_FLOAT_EQ(s.pixelsPerUnit(), 100.0f);
  // The pivot is given as a fraction of the rect: 0.25 * 32 = 8 and 0.5 * 16 = 8.
  EXPECT_EQ(s.pivot(), (Vector2{8, 8}));  // in pixels
  EXPECT_EQ(s.size(), (Vector2{0.32f, 0.16f}));
  // The pivot is the origin, so the bounds begin at minus 8 pixels over 100 per unit, which is
  // -0.08 on both axes.
  EXPECT_EQ(s.localBounds(), Rect(-0.08f, -0.08f, 0.32f, 0.16f));
  Vector4 uv = s.outerUV();
  // The rect spans x from 16 to 48 of 64, giving 0.25 and 0.75, and its top is at 16 of 32, giving
  // 0.5.
  EXPECT_FLOAT_EQ(uv.x, 0.25f);
  EXPECT_FLOAT_EQ(uv.z, 0.75f);
  EXPECT_FLOAT_EQ(uv.w, 0.5f);
  EXPECT_THROW(Sprite(tex, Rect(40, 0, 32, 16)), std::invalid_argument);  // past the texture's edge
  EXPECT_THROW(Sprite(tex, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 0.0f), std::invalid_argument);
}

TEST(TwoColorTint, Table) {
  struct Case {
    const char* what;
    Color32 texel;
    Color overlay, multiply;
    Color32 expected;
  };
  // The expected values follow the usual overlay blend, split at mid grey. Below it a channel is 2
  // * texel * overlay: 64 under full red gives 128. Above it, it is 1 - 2 * (1 - texel) * (1 -
  // overlay): 192 under zero green gives 255 - 2 * 63 = 129. An overlay alpha of 0.5 then goes
  // halfway from the texel to that result: 128 and 255 give about 192. The multiply colour scales
  // all four channels.
  const Case cases[] = {
      {"transparent overlay and white multiply change nothing",
       {90, 160, 30, 200},
       Color::clear(),
       Color::white(),
       {90, 160, 30, 200}},
      {"mid grey takes the overlay colour",
       {128, 128, 128, 255},
       Color{1, 0, 0, 1},
       Color::white(),
       {255, 1, 1, 255}},
      {"darker grey gives a darker shade",
       {64, 64, 64, 255},
       Color{1, 0, 0, 1},
       Color::white(),
       {128, 0, 0, 255}},
      {"lighter grey gives a lighter shade",
       {192, 192, 192, 255},
       Color{1, 0, 0, 1},
       Color::white(),
       {255, 129, 129, 255}},
      {"overlay alpha weighs the overlay",
       {128, 128, 128, 255},
       Color{1, 0, 0, 0.5f},
       Color::white(),
       {192, 64, 64, 255}},
      {"multiply scales colour and alpha",
       {200, 100, 50, 200},
       Color::clear(),
       Color{0.5f, 1, 0, 0.5f},
       {100, 100, 0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Color32 got = twoColorTint(c.texel, c.overlay, c.multiply);
    // One step of slack allows for rounding, as in the halfway case, where 128 and 1 meet at 64.5.
    EXPECT_NEAR(got.r, c.expected.r, 1);
    EXPECT_NEAR(got.g, c.expected.g, 1);
    EXPECT_NEAR(got.b, c.expected.b, 1);
    EXPECT_NEAR(got.a, c.expected.a, 1);
  }
}

TEST(TintCache, ReusesTintsAndFollowsTextureChanges) {
  TintCache cache(2);
  auto grey = testing::solidTexture(2, 2, Color{0.5f, 0.5f, 0.5f, 1});
  const Texture2D& same = cache.tinted(grey, Color::clear(), Color::white());
  EXPECT_EQ(&same, grey.get());  // an identity tint is the texture itself
  EXPECT_EQ(cache.made(), 0u);
  const Texture2D& red = cache.tinted(grey, Color::red(), Color::white());
  // The same address together with a count still at one shows that the second request was answered
  // from the cache.
  EXPECT_EQ(&cache.tinted(grey, Color::red(), Color::white()), &red);
  EXPECT_EQ(cache.made(), 1u);
  // Writing the source makes a new tint; the old one is not reused.
  grey->setPixel(0, 0, Color::black());
  grey->apply();
  const Texture2D& red2 = cache.tinted(grey, Color::red(), Color::white());
  EXPECT_EQ(cache.made(), 2u);
  // Black stays black under the overlay, since 2 * 0 * 1 = 0. The old tint was made from grey and
  // would show red here, so this proves the changed pixel was read.
  EXPECT_EQ(red2.getPixel32(0, 0), (Color32{0, 0, 0, 255}));
  // The capacity bounds the cache.
  cache.tinted(grey, Color::green(), Color::white());
  cache.tinted(grey, Color::blue(), Color::white());
  // Four tints have been made by now, two red, one green and one blue, but no more than two may
  // remain.
  EXPECT_LE(cache.size(), 2u);
}

TEST(TintCache, KeepsTintsOfTexturesItDoesNotOwn) {
  // Assets of the resource store reach renderers as shared pointers that own nothing.
  auto owner = testing::solidTexture(2, 2, Color{0.5f, 0.5f, 0.5f, 1});
  // The aliasing constructor with an empty owner gives a pointer that is not null yet has a use
  // count of zero. A weak pointer taken from it is expired from the start, so expiry cannot tell
  // the cache that the texture is gone. The variable owner keeps the texture alive for the whole
  // test.
  std::shared_ptr<Texture2D> grey(std::shared_ptr<void>(), owner.get());
  TintCache cache;
  const Texture2D& red = cache.tinted(grey, Color::red(), Color::white());
  const Texture2D& green = cache.tinted(grey, Color::green(), Color::white());
  EXPECT_EQ(&cache.tinted(grey, Color::red(), Color::white()), &red);  // still there, not made again
  EXPECT_EQ(&cache.tinted(grey, Color::green(), Color::white()), &green);
  // Four requests for two different tints: each was made once, and asking for green did not push
  // out red.
  EXPECT_EQ(cache.made(), 2u);
}

}  // namespace
}  // namespace engine
