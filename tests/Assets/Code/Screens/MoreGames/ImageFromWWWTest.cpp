// A picture from outside: only the bytes of a PNG or JPEG picture replace the placeholder; anything else
// leaves it as it is.
#include "Assets/Code/Screens/MoreGames/ImageFromWWW.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/ImageDecode.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace MG = Assets::Code::Screens::MoreGames;

// Each test starts from the same state: a tile object carries the component, two child objects
// carry the picture and the spinner, and both are wired by hand before showLoading() puts the
// placeholder up. The pointer is borrowed, as the scene object owns the component.
class ImageFromWWWTest : public wren_test::HeadlessEngineTest {
 protected:
  ImageFromWWWTest()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withRender().withUi().withScene("Test")) {
    auto& root = eng().scenes().activeScene()->createObject("Tile");
    picture = &root.addComponent<MG::ImageFromWWW>();
    picture->image = &root.createChild("Image").addComponent<engine::Image>();
    picture->loadingSpinner = &root.createChild("Spinner").addComponent<engine::Image>();
    picture->showLoading();
  }
  // The bytes of a 3 x 2 PNG picture.
  static std::vector<std::uint8_t> png() {
    // The buffer is saved to a temporary file and read back because savePng writes to a path. The
    // tests thus work on bytes from the engine's own encoder.
    engine::PixelBuffer p(3, 2);
    const auto file = std::filesystem::temp_directory_path() / "image-from-www-test.png";
    p.savePng(file.string());
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

  MG::ImageFromWWW* picture = nullptr;
};

TEST_F(ImageFromWWWTest, APictureReplacesThePlaceholder) {
  EXPECT_TRUE(picture->loadingSpinner->sceneObject().activeSelf());
  std::string error;
  const auto data = png();
  ASSERT_TRUE(picture->show(data, error)) << error;
  EXPECT_TRUE(picture->loaded());
  EXPECT_FALSE(picture->loadingSpinner->sceneObject().activeSelf());
  ASSERT_TRUE(picture->image->sprite());
  // A width of 3 shows that the sprite covers the decoded 3 x 2 picture.
  EXPECT_FLOAT_EQ(picture->image->sprite()->rect().width, 3.0f);
}

TEST_F(ImageFromWWWTest, WhatIsNotAPictureLeavesThePlaceholder) {
  auto broken = png();
  // Half of the file still begins with the PNG signature, so a check of the first bytes alone
  // would let this case through.
  broken.resize(broken.size() / 2);
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases{
      {"nothing", {}},
      {"a file name", bytes("/etc/passwd")},
      {"a command", bytes("$(touch /tmp/x); rm -rf ~")},
      {"a drawing in text", bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>")},
      {"half a picture", broken},
  };
  // The cases run on one component in turn, so a rejected input must also leave it fit for the
  // next.
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    std::string error;
    EXPECT_FALSE(picture->show(data, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(picture->loaded());
    EXPECT_TRUE(picture->loadingSpinner->sceneObject().activeSelf());
    EXPECT_FALSE(picture->image->sprite());
  }
  // Too big a picture, by its bytes or by its sides.
  std::string error;
  const auto data = png();
  // The file is longer than 10 bytes, as the PNG signature alone takes 8. Its longer side is 3, so
  // a limit of 2 refuses it and a limit of 3 lets it pass: the side limit is inclusive.
  EXPECT_FALSE(engine::decodeImage(data, error, {.maxBytes = 10}));
  EXPECT_FALSE(engine::decodeImage(data, error, {.maxSide = 2}));
  EXPECT_TRUE(engine::decodeImage(data, error, {.maxSide = 3}));
}

}  // namespace
