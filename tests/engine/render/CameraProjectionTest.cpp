// World, viewport and screen conversions of orthographic and perspective cameras.
#include "engine/render/CameraProjection.hpp"

#include <SDL2/SDL_rect.h>
#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// The size is half the visible height: size 5 on a 200x100 screen shows y from -5 to 5, so 10
// pixels per unit, and x from -10 to 10. The default position puts the plane z = 0 at distance 10.
ViewSettings ortho(float size, Vector3 pos = {0, 0, -10}) {
  ViewSettings v;
  v.orthographic = true;
  v.orthographicSize = size;
  v.position = pos;
  return v;
}

// The field of view is the full vertical angle in degrees, so half of it, 30 for 60, reaches the
// top edge.
ViewSettings persp(float fov, Vector3 pos) {
  ViewSettings v;
  v.orthographic = false;
  v.fieldOfView = fov;
  v.position = pos;
  v.farClipPlane = 1210;
  return v;
}

void expectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CameraProjection, ConversionTable) {
  // About 0.577: at distance 10 the top edge lies at y = 5.77. At distance 20 the visible half
  // height doubles, so the same y lands halfway up, at pixel 75.
  const float t30 = std::tan(30.0f * 3.14159265f / 180.0f);
  struct Case {
    const char* what;
    ViewSettings view;
    int w, h;
    Vector3 world;
    Vector3 screen;  // pixels from the bottom-left, z = distance in front of the camera
  };
  // Turned by 90 degrees, the camera's right is world +y, so y = 2.5 moves 25 pixels right of the
  // centre, to x = 125.
  ViewSettings rotated = ortho(5);
  rotated.rotation = Quaternion::euler(0, 0, 90);
  ViewSettings rightHalf = ortho(5);
  // Covers pixels 100 to 200 across, which puts its centre at x = 150.
  rightHalf.viewport = Rect(0.5f, 0, 0.5f, 1);
  const Case cases[] = {
      {"ortho centre", ortho(5), 200, 100, {0, 0, 0}, {100, 50, 10}},
      {"ortho top edge", ortho(5), 200, 100, {0, 5, 0}, {100, 100, 10}},
      {"ortho right edge uses the aspect", ortho(5), 200, 100, {10, 0, 0}, {200, 50, 10}},
      {"ortho ignores depth for x, y", ortho(5), 200, 100, {-5, -2.5f, 40}, {50, 25, 50}},
      {"ortho follows the camera", ortho(5, {3, 1, -10}), 200, 100, {3, 1, 0}, {100, 50, 10}},
      {"ortho rotated 90 degrees about z: world up is screen right",
       rotated,
       200,
       100,
       {0, 2.5f, 0},
       {125, 50, 10}},
      {"ortho in a viewport of the right half", rightHalf, 200, 100, {0, 0, 0}, {150, 50, 10}},
      {"perspective centre", persp(60, {0, 0, -10}), 200, 100, {0, 0, 0}, {100, 50, 10}},
      {"perspective top edge at tan(30) * d",
       persp(60, {0, 0, -10}),
       200,
       100,
       {0, 10 * t30, 0},
       {100, 100, 10}},
      {"perspective: twice the distance halves the offset",
       persp(60, {0, 0, -20}),
       200,
       100,
       {0, 10 * t30, 0},
       {100, 75, 20}},
      {"perspective: far objects shrink towards the centre",
       persp(60, {0, 0, -10}),
       200,
       100,
       {0, 10 * t30, 10},
       {100, 75, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CameraProjection p(c.view, c.w, c.h);
    expectNear(p.worldToScreenPoint(c.world), c.screen);
    // The way back needs the distance in screen.z: under perspective a pixel alone fixes a ray,
    // not a point.
    expectNear(p.screenToWorldPoint(c.screen), c.world);
    Vector3 vp = p.screenToViewportPoint(c.screen);
    expectNear(p.viewportToScreenPoint(vp), c.screen);
    // Here the expected value comes from the camera itself, so this checks that both routes into
    // viewport space agree.
    expectNear(p.worldToViewportPoint(c.world), vp);
  }
}

TEST(CameraProjection, TargetPixelsAreTopDownAndClipped) {
  ViewSettings v = persp(60, {0, 0, -28.3f});
  CameraProjection p(v, 200, 100);
  SDL_FPoint out{};
  float depth = 0;
  ASSERT_TRUE(p.toTarget({0, 0, 0}, out, depth));
  EXPECT_NEAR(out.x, 100, 1e-3);
  EXPECT_NEAR(out.y, 50, 1e-3);
  EXPECT_NEAR(depth, 28.3f, 1e-3);
  // Half the height of the top edge at this distance, so a quarter of the 100 rows down from the
  // top.
  ASSERT_TRUE(p.toTarget({0, 28.3f * std::tan(0.5236f) * 0.5f, 0}, out, depth));
  EXPECT_NEAR(out.y, 25, 0.05);                          // above the centre is nearer the top row
  EXPECT_FALSE(p.toTarget({0, 0, -28.4f}, out, depth));  // behind the camera
  // The distance is 1200 + 28.3 = 1228.3, beyond the 1210 set in persp.
  EXPECT_FALSE(p.toTarget({0, 0, 1200}, out, depth));    // past the far plane
}

TEST(CameraProjection, RaysStartOnTheNearPlane) {
  CameraProjection o(ortho(5), 200, 100);
  Ray r = o.screenPointToRay({50, 50, 0});
  // Pixel x = 50 is 50 left of the centre, or 5 units. The 0.3 is the near plane distance
  // ViewSettings has by default, as ortho sets none.
  expectNear(r.origin, {-5, 0, -10 + 0.3f});
  expectNear(r.direction, {0, 0, 1});
  CameraProjection p(persp(60, {0, 0, -10}), 200, 100);
  Ray pr = p.screenPointToRay({100, 100, 0});
  // Through the top edge: it reaches y = tan(30) * 10 at z = 0.
  const float s = (0 - pr.origin.z) / pr.direction.z;
  EXPECT_NEAR(pr.getPoint(s).y, 10 * std::tan(30.0f * 3.14159265f / 180.0f), 1e-3);
}

}  // namespace
}  // namespace engine
