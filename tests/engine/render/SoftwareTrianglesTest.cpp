// Big textured triangles on SDL's software renderer: a picture scaled far past the screen must show its
// own pixels where they belong (the rasterizer's arithmetic overflows on such triangles unless they are cut).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/TriangleBatch.hpp"
#include "tests/engine/render/BatchTestHelpers.hpp"

namespace engine::testing {
namespace {

TEST(SoftwareTriangles, APictureScaledFarPastTheScreenShowsItsOwnPixels) {
  RenderDevice d(softwareScreen(64, 48));
  // Red left half, blue right half.
  PixelBuffer picture(800, 480);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      std::uint8_t* px = picture.at(x, y);
      px[0] = x < 400 ? 255 : 0;
      px[2] = x < 400 ? 0 : 255;
      px[3] = 255;
    }
  SDL_Texture* texture = d.upload(1, 1, picture, false);
  ASSERT_NE(texture, nullptr);

  // Four times its size, its halves meeting at column 32. Drawn straight, SDL copies the quad as a
  // rectangle; a quarter pixel of skew far off screen makes it rasterize the two triangles.
  struct Case {
    std::string name;
    float skew;
  };
  for (const Case& c : {Case{"straight", 0.0f}, Case{"skewed", 0.25f}}) {
    SCOPED_TRACE(c.name);
    d.clear(0, 0, 0, 255);
    TriangleBatch batch(d.sdl());
    batch.setTexture(texture);
    const float left = 32 - 1600, top = 24 - 960;
    batch.addQuad(corner(left, top, 0, 0), corner(left + 3200, top, 1, 0),
                  corner(left + 3200 + c.skew, top + 1920, 1, 1), corner(left, top + 1920, 0, 1));
    batch.flush();
    EXPECT_EQ(batch.triangles(), 2);
    const PixelBuffer shown = d.readPixels();
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x) {
        if (x >= 30 && x <= 33) continue;  // the seam, give or take SDL's rounding
        const std::uint8_t* px = shown.at(x, y);
        const std::array<int, 3> want =
            x < 32 ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{0, 0, 255};
        if ((std::array<int, 3>{px[0], px[1], px[2]}) != want && wrong++ < 3)
          ADD_FAILURE() << "at " << x << "," << y << ": " << int(px[0]) << "," << int(px[1]) << ","
                        << int(px[2]);
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace engine::testing
