#include "Assets/Vendor/WrenLib/Utilities/RectUtils.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace {

namespace RectUtils = com::quillbeam::WrenLib::Utilities::RectUtils;
using com::quillbeam::WrenLib::Functional::Option;
using engine::Handle;
using engine::Transform;
using engine::Vector3;

void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Two frames: `a` moved by (10, 0) and scaled by 2; `b` moved by (0, 5) and mirrored on x.
struct Frames : ::testing::Test {
  engine::Engine world;
  Transform& a = world.createObject("a").transform();
  Transform& b = world.createObject("b").transform();
  Frames() {
    a.setLocalPosition({10, 0, 0});
    a.setLocalScale({2, 2, 1});
    b.setLocalPosition({0, 5, 0});
    b.setLocalScale({-1, 1, 1});
  }
};

TEST_F(Frames, ConvertPointFromLocalOrWorldSpace) {
  // (1, 1) in a is the world point (12, 2), which in b is (-12, -3).
  expectNear(RectUtils::convertPoint({1, 1, 0}, Option<Handle<Transform>>(Handle<Transform>(a)), b),
             {-12, -3, 0});
  // Without `from` the point is taken as a world point.
  expectNear(RectUtils::convertPoint({1, 1, 0}, Option<Handle<Transform>>(), b), {-1, -4, 0});
  expectNear(RectUtils::convertPoint({12, 2, 0}, Option<Handle<Transform>>(), a), {1, 1, 0});
}

TEST_F(Frames, ConvertRectangleKeepsTheCornerOrder) {
  // The corners (0, 0) and (2, 1) of a are (10, 0) and (14, 2) in the world, (-10, -5) and (-14, -3) in b:
  // the mirrored x gives a negative width, as the corners are not re-sorted.
  const auto r = RectUtils::convertCoordinateSystem(engine::Rect(0, 0, 2, 1),
                                                    Option<Handle<Transform>>(Handle<Transform>(a)), b);
  EXPECT_NEAR(r.x, -10, 1e-4f);
  EXPECT_NEAR(r.y, -5, 1e-4f);
  EXPECT_NEAR(r.width, -4, 1e-4f);
  EXPECT_NEAR(r.height, 2, 1e-4f);
}

TEST_F(Frames, DestroyedSourceTransformIsAnError) {
  Handle<Transform> gone;
  {
    auto& doomed = world.createObject("doomed");
    gone = Handle<Transform>(doomed.transform());
    doomed.destroyImmediate();
  }
  EXPECT_THROW(RectUtils::convertPoint({0, 0, 0}, Option<Handle<Transform>>(gone), b), std::invalid_argument);
}

}  // namespace
