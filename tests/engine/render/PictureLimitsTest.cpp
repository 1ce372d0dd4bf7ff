// Pictures are decoded in one place, within limits checked before any pixel is allocated; a picture or
// sound that data names but that is missing or broken is replaced by a reported stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/data/AssetStandIns.hpp"
#include "engine/data/Resources.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/ImageDecode.hpp"
#include "engine/render/PicturePlaceholder.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/PictureFiles.hpp"
#include "tests/support/TestOut.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::pngHeaderOnly;
using test_support::svgStating;

// The span borrows the string's storage, so the string must outlive it. A temporary passed in the
// same call expression is fine, because it lives until that whole expression ends.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Binary mode keeps the bytes exactly as given on platforms that translate line ends. The stream
// is a temporary, closed at the end of its statement, so the content is on disk before the path is
// returned.
fs::path writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// The running test's name is part of the path, so tests don't overwrite each other's files. Call
// it only while a test is running: outside one, current_test_info() is null.
fs::path scratch(const std::string& name) {
  return fs::path(test_support::testOut()) / "picture-limits" /
         (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + name);
}

// A JPEG start and a baseline frame header stating `w` x `h`, after a comment segment.
std::string jpegStating(int w, int h) {
  std::string s = "\xff\xd8\xff\xfe";
  // The length is passed explicitly because the segment starts with a zero byte, which would end a
  // plain C string. Its stated length of 6 counts the two length bytes and the four letters.
  s += std::string(
      "\x00\x06"
      "note",
      6);
  s += "\xff\xc0";
  // Height comes before width, each with its high byte first: 65000 is 0xFDE8, so it is written as
  // FD E8. The stated length of 17 is these 8 bytes plus the 9 appended below, three for each of
  // the 3 colour components.
  s += std::string{0,
                   17,
                   8,
                   static_cast<char>(h >> 8),
                   static_cast<char>(h),
                   static_cast<char>(w >> 8),
                   static_cast<char>(w),
                   3};
  s += std::string(9, '\x01');
  return s;
}

TEST(PictureLimits, AStatedSizeOverTheLimitsOrNoPlainSizeIsRefusedWithoutDecoding) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  // Each reason is a piece of text the error must contain, so a row fails if its input is refused
  // for some other cause. 5000 x 10 has few pixels but one long side, while 4096 x 4096 passes on
  // its sides and fails on their product.
  const Case cases[] = {
      {"a PNG header stating 32768 x 32768", pngHeaderOnly(32768, 32768), "32768 x 32768"},
      {"a PNG over the side limit", pngHeaderOnly(5000, 10), "5000 x 10"},
      {"a PNG within the sides but over the pixel count", pngHeaderOnly(4096, 4096), "4096 x 4096"},
      {"a PNG stating no pixels", pngHeaderOnly(0, 10), "0 x 10"},
      {"a PNG stating more than its format allows", pngHeaderOnly(0xffffffffu, 1), "broken"},
      {"a JPEG frame stating 65000 x 65000", jpegStating(65000, 65000), "65000 x 65000"},
      {"a JPEG without a frame", std::string("\xff\xd8\xff\xd9", 4), "no frame header"},
      {"an SVG root stating 100000 x 100000", svgStating("100000", "100000"), "100000 x 100000"},
      {"an SVG root stating more than an int", svgStating("99999999999", "1"), "99999999999 x 1"},
      {"an SVG root in millimetres", svgStating("10mm", "10mm"), "whole pixels"},
      {"an SVG root without a size", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>",
       "whole pixels"},
      {"neither picture nor drawing", "GIF89a....", "not a PNG, JPEG or SVG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(readPictureHeader(bytesOf(c.bytes), error, pictureLimits()));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Cleared so that the next search can't succeed on text left by the header check: both calls
    // have to give the reason themselves.
    error.clear();
    EXPECT_FALSE(decodeImage(bytesOf(c.bytes), error, pictureLimits()));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Loading the file refuses it at once, naming it.
    const fs::path file = writeFile(scratch("refused.png"), c.bytes);
    // Caught by hand rather than with EXPECT_THROW, because the message has to be searched for
    // both the file and the reason. The file is called .png in every row, so the JPEG and SVG
    // reasons can only come from looking at its bytes.
    try {
      (void)Texture2D::loadOnFirstUse(file.string());
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // A download is never taken for a drawing.
  std::string error;
  // Called without limits, unlike the calls above. At 4 x 4 the drawing is far too small to be
  // refused for its size, so the refusal is about its kind.
  EXPECT_FALSE(decodeImage(bytesOf(svgStating("4", "4")), error));
  EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;
}

// Filtered drawing mixes a texel's colour into its neighbours' whatever its alpha: the faint texels along a
// drawing's edges must carry the shape's colour, not the rasterizer's rounding of it.
TEST(PictureDecoding, AnSvgShapesFaintEdgeTexelsCarryItsColour) {
  struct Case {
    const char* name;
    const char* shapes;
    std::uint8_t rgb[3];
  };
  const Case cases[] = {
      {"a pale cloud of two ellipses",
       R"(<ellipse cx="60" cy="34" rx="60" ry="22" fill="#f4fbfe"/><ellipse cx="100" cy="22" rx="40" ry="22" )"
       R"(fill="#f4fbfe"/>)",
       {0xf4, 0xfb, 0xfe}},
      {"a red ball", R"(<circle cx="70" cy="28" r="27.3" fill="#e03020"/>)", {0xe0, 0x30, 0x20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string svg =
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="140" height="56">)") + c.shapes +
        "</svg>";
    std::string error;
    auto pixels = decodeImage(bytesOf(svg), error, pictureLimits());
    ASSERT_TRUE(pixels) << error;
    int faint = 0, off = 0;
    for (int y = 0; y < pixels->height; ++y)
      for (int x = 0; x < pixels->width; ++x) {
        const std::uint8_t* p = pixels->at(x, y);
        if (p[3] == 0) continue;
        // Counts texels with alpha 1 to 15; fully transparent ones were skipped above.
        faint += p[3] < 16;
        bool near = true;
        // Each channel may differ by up to 16 from the fill: for the ball's red of 0xe0 (224), 208
        // to 240 passes.
        for (int k = 0; k < 3; ++k) near = near && std::abs(int{p[k]} - int{c.rgb[k]}) <= 16;
        // Every wrong texel is counted, but only the first three are described, so a badly
        // coloured drawing doesn't flood the output.
        if (!near && off++ < 3)
          ADD_FAILURE() << "texel " << x << "," << y << " alpha " << int{p[3]} << ": " << int{p[0]} << " "
                        << int{p[1]} << " " << int{p[2]};
      }
    // Without this check the test would pass on a drawing that has no faint texels, having
    // examined none of the ones it is about.
    EXPECT_GT(faint, 0) << "the shapes have faint edge texels";
    EXPECT_EQ(off, 0);
  }
}

TEST(PictureLimits, PicturesWithinTheLimitsDecodeOnFirstUseAtTheirStatedSize) {
  PixelBuffer small(3, 2);
  small.at(2, 1)[0] = 200;
  small.at(2, 1)[3] = 255;
  const fs::path png = scratch("small.png");
  fs::create_directories(png.parent_path());
  small.savePng(png.string());
  // One side has a px suffix and the other is a bare number; both must be read as whole pixels,
  // giving 8 x 4.
  const fs::path svg = writeFile(scratch("red.svg"), svgStating("8px", "4"));
  auto picture = Texture2D::loadOnFirstUse(png.string());
  auto drawing = Texture2D::loadOnFirstUse(svg.string());
  // Has to come before the pixels() calls below, since reading the pixels is what decodes the
  // file.
  EXPECT_FALSE(picture->isDecoded());
  EXPECT_FALSE(drawing->isDecoded());
  EXPECT_EQ(picture->width(), 3);
  EXPECT_EQ(drawing->width(), 8);
  EXPECT_EQ(drawing->height(), 4);
  EXPECT_EQ(picture->pixels().at(2, 1)[0], 200);
  EXPECT_EQ(drawing->pixels().width, 8);
  EXPECT_EQ(drawing->getPixel32(4, 2), (Color32{255, 0, 0, 255}));
  EXPECT_FALSE(isPicturePlaceholder(*picture));
  EXPECT_FALSE(isPicturePlaceholder(*drawing));
  EXPECT_EQ(PixelBuffer::load(png.string()).at(2, 1)[0], 200);
}

TEST(PictureLimits, APictureThatFailsToDecodeIsASmallPlaceholderWhateverItsFileStated) {
  struct Case {
    const char* what;
    std::string bytes;
    int statedWidth;
  };
  const Case cases[] = {
      // Within the limits, 32 MB of pixels if the claim were believed.
      {"a PNG header alone", pngHeaderOnly(4000, 2000), 4000},
      // The first root-like tag says 10 x 10; the drawing itself is 20 x 10 and rasterises smaller.
      {"an SVG whose first tag misleads",
       "<!-- <svg width=\"10\" height=\"10\"> --><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" "
       "height=\"10\"><rect width=\"20\" height=\"10\"/></svg>",
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = writeFile(scratch("broken"), c.bytes);
    // Loading succeeds here, unlike for the refused files, because the stated size is within the
    // limits. The damage only shows when the pixels are first read.
    auto texture = Texture2D::loadOnFirstUse(file.string());
    ASSERT_EQ(texture->width(), c.statedWidth);
    std::shared_ptr<Texture2D> shared = std::move(texture);
    // Built before anything is decoded, so its rect is measured from the stated size, 4000 x 2000
    // in the first case.
    Sprite sprite(shared,
                  Rect(0, 0, static_cast<float>(shared->width()), static_cast<float>(shared->height())));
    // Capturing starts just before pixels(), the call that attempts the decode and reports its
    // failure.
    LogCapture log;
    EXPECT_EQ(shared->pixels().rgba.size(),
              std::size_t{kPicturePlaceholderSize} * kPicturePlaceholderSize * 4);
    EXPECT_TRUE(isPicturePlaceholder(*shared));
    EXPECT_TRUE(log.contains(LogKind::Error, file.string())) << c.what;
    EXPECT_TRUE(log.contains(LogKind::Error, "placeholder"));
    // The sprite keeps its size and shows the whole checker.
    EXPECT_EQ(sprite.rect().width, static_cast<float>(c.statedWidth));
    // The rect covers the whole stated width, 4000 / 4000 = 1, and the coordinates must stay at 0
    // to 1 once the placeholder has replaced the picture.
    EXPECT_EQ(sprite.outerUV(), (Vector4{0, 0, 1, 1}));
  }
}

// Resources is one instance shared by the whole process. Each test therefore points it at its own
// data folder and clears it afterwards, so that assets loaded here don't carry over into the next
// test.
class PictureStandIns : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removes what an interrupted earlier run may have left, which could otherwise supply a file
    // that a test expects to be missing.
    fs::remove_all(root);
    registerRenderComponents();
    registerAudioLoaders(Resources::instance());
    Resources::instance().setDataRoot(root);
  }
  void TearDown() override {
    Resources::instance().clear();
    fs::remove_all(root);
  }
  fs::path root = scratch("data");
  wren_test::HeadlessEngine h;
};

TEST_F(PictureStandIns, AMissingOrBrokenPictureOrSoundIsReplacedAndReportedOnceWithItsFile) {
  writeFile(root / "Art/Huge.png", pngHeaderOnly(32768, 32768));
  writeFile(root / "Art/Huge.svg", svgStating("100000", "100000"));
  writeFile(root / "Sounds/Noise.wav", "not a sound at all");
  auto& resources = Resources::instance();
  struct Case {
    const char* path;
    AssetType type;
    const char* reason;
  };
  const Case cases[] = {
      {"Art/Huge.png", AssetType::of<Sprite>(), "32768 x 32768"},
      {"Art/Huge.svg", AssetType::of<Texture2D>(), "100000 x 100000"},
      {"Art/Gone.png", AssetType::of<Sprite>(), "no such file"},
      {"Sounds/Gone.wav", AssetType::of<AudioClip>(), "no such file"},
      {"Sounds/Noise.wav", AssetType::of<AudioClip>(), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    DataReport report;
    Object* asset = resources.loadAsset(c.path, c.type, report);
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(report.ok()) << report.text();
    EXPECT_TRUE(c.type.matches(*asset));
    EXPECT_EQ(log.count(LogKind::Error), 1u);
    EXPECT_TRUE(log.contains(LogKind::Error, std::string(c.path) + ": "));
    EXPECT_TRUE(log.contains(LogKind::Error, c.reason));
    if (auto* sprite = dynamic_cast<Sprite*>(asset)) {
      EXPECT_TRUE(isPicturePlaceholder(*sprite->texture()));
    }
    if (auto* texture = dynamic_cast<Texture2D*>(asset)) {
      EXPECT_TRUE(isPicturePlaceholder(*texture));
    }
    if (auto* clip = dynamic_cast<AudioClip*>(asset)) {
      // Checked separately because all_of is true for an empty range, so a clip without samples
      // would pass as silent.
      EXPECT_GT(clip->samples(), 0);
      const auto& samples = clip->data()->samples;
      EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float v) { return v == 0.0f; }));
    }
    // Asked again: the same stand-in, not reported again.
    EXPECT_EQ(resources.loadAsset(c.path, c.type, report), asset);
    EXPECT_EQ(log.count(LogKind::Error), 1u);
  }
  // One entry is expected per row, in the order the rows were loaded, so told[2] belongs to
  // cases[2] and told[3] to the missing sound. Adding or moving rows shifts these indexes.
  const auto told = assetStandIns();
  ASSERT_EQ(told.size(), std::size(cases));
  EXPECT_EQ(told[2].file, "Art/Gone.png");
  EXPECT_NE(told[2].message.find("placeholder picture"), std::string::npos);
  EXPECT_NE(told[3].message.find("silence"), std::string::npos);

  // What no stand-in fits is still a problem of the file naming it: a data asset, or a sound asked as a
  // picture.
  DataReport report;
  EXPECT_EQ(resources.loadAsset("Parts/Gone.json", AssetType::of<Object>(), report), nullptr);
  EXPECT_EQ(resources.loadAsset("Sounds/Gone.ogg", AssetType::of<Sprite>(), report), nullptr);
  EXPECT_EQ(report.issues().size(), 2u) << report.text();
}

}  // namespace
}  // namespace engine
