// The border hover zones (how deep the pointer is in a zone, and the image fading with it) and the holes
// overlay's mapping of hole rects to texture offset and scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Assets/Code/Screens/ScreenElements/PointerHoverZoneBinding.hpp"
#include "Assets/Code/UI/HolesMaterialMapper.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UIModule.hpp"

namespace widgets_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace SE = Assets::Code::Screens::ScreenElements;
using W::Data::ScreenPosition;

class WidgetsTest : public ::testing::Test {
 protected:
  // The simulated screen is 800 x 480, and the tests' anchored positions count from the canvas
  // centre, screen (400, 240).
  WidgetsTest() {
    W::Logger::Log::resetForTests();
    eng.addModule<engine::InputModule>(engine::InputModule::Source::Simulated)
        .input()
        .setScreenSize(800, 480);
    eng.addModule<engine::UIModule>();
    eng.scenes().createScene("Test");
    auto& c = eng.createObject("Canvas");
    c.addComponent<engine::RectTransform>();
    c.addComponent<engine::Canvas>();
    canvas = &c;
  }
  // `pos` places the pivot: the default pivot centres the rect on it, while pivot {0, 0} puts the
  // bottom-left corner there, so {-300, -100} lands at 400 - 300 = 100 and 240 - 100 = 140 on
  // screen.
  engine::RectTransform& rect(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                              engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto& rt = canvas->createChild(name).addComponent<engine::RectTransform>();
    rt.setPivot(pivot);
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }

  engine::LogCapture log_;
  engine::Engine eng;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(WidgetsTest, HoverZoneDepthAndFading) {
  // A zone 100 wide and 200 high, its pivot at its bottom-left corner at screen (100, 140).
  auto& zone = rect("Zone", {-300, -100}, {100, 200}, {0, 0});
  auto& binding = zone.sceneObject().addComponent<SE::PointerHoverZoneBinding>();
  binding.hoverZone = &zone;
  binding.image = &zone.sceneObject().addComponent<engine::Image>();
  eng.tick(0.02f);
  auto pointer = W::Reactive::RxRef<ScreenPosition>::a(ScreenPosition({0, 0}));
  SE::PointerHoverZoneBinding::Init init(binding, {}, pointer);
  W::Functional::DisposableTracker tracker;
  init.changeImageAlpha(tracker);

  struct Case {
    engine::Vector2 at;
    bool rotate90;
    float expected;
  };
  // Depth falls from 1 at the zone's left edge to 0 at its right: x = 175 gives 1 - 75 / 100 =
  // 0.25. With rotate90 it falls from bottom to top: y = 290 gives 1 - 150 / 200 = 0.25. Outside
  // the zone it is 0, as at x = 50, or at y = 400 when the zone ends at 340.
  const Case cases[] = {
      {{100, 150}, false, 1.0f}, {{150, 150}, false, 0.5f}, {{175, 150}, false, 0.25f},
      {{50, 150}, false, 0.0f},  {{150, 400}, false, 0.0f}, {{150, 140}, true, 1.0f},
      {{150, 290}, true, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at << (c.rotate90 ? " rotated" : ""));
    binding.rotate90 = c.rotate90;
    EXPECT_NEAR(binding.percentageAt(ScreenPosition(c.at), nullptr), c.expected, 1e-4);
    // (1, 1) is outside the zone, so each case brings the pointer in from there and has its depth
    // computed with the rotate90 just set, not left over from the case before.
    pointer->setValue(ScreenPosition({1, 1}));
    pointer->setValue(ScreenPosition(c.at));
    EXPECT_NEAR(init.percentageInZone->value(), c.expected, 1e-4);
    EXPECT_NEAR(binding.image->color().a, c.expected, 1e-4);
  }
  tracker.Dispose();
}

TEST(HolesMapping, OffsetAndScaleOfAHole) {
  // Takes hole size, hole centre and tint size; the scale is tint over hole, 800 / 200 and 480 /
  // 120.
  auto m = SE::HolesMaterialMapper::map({200, 120}, {100, 50}, {800, 480});
  EXPECT_EQ(m.scale, (engine::Vector2{4, 4}));
  // The hole's left edge is 400 + 100 - 100 = 400 px into the tint, half its width, so -0.5 * 4 =
  // -2 makes the texture start exactly there.
  EXPECT_NEAR(m.offset.x, -2.0f, 1e-5);
  // The bottom edge is at 240 + 50 - 60 = 230; 3 is the scale less 1 and 360 the tint height less
  // the hole's, which equals 230 / 480 * 4.
  EXPECT_NEAR(m.offset.y, 3.0f * 230 / -360, 1e-5);
  // A hole the size of the tint has no solution: offset 0, not a division by zero.
  auto same = SE::HolesMaterialMapper::map({800, 480}, {0, 0}, {800, 480});
  EXPECT_EQ(same.scale, (engine::Vector2{1, 1}));
  EXPECT_EQ(same.offset, (engine::Vector2{0, 0}));
}

TEST_F(WidgetsTest, HolesOverlayHasItsOwnMaterialAndClosesInactiveHoles) {
  auto& tint = rect("Tint", {0, 0}, {800, 480});
  auto& image = tint.sceneObject().addComponent<engine::Image>();
  auto& first = rect("First", {100, 50}, {200, 120});
  auto& second = rect("Second", {0, 0}, {100, 100});
  second.sceneObject().setActive(false);
  auto templateMaterial = std::make_shared<engine::Material>();
  auto& holesObject = canvas->createChild("Holes");
  // Kept off until the fields below are set, so that activation finds them in place.
  holesObject.setActive(false);
  auto& holes = holesObject.addComponent<SE::HolesMaterialMapper>();
  holes._firstHolePos = &first;
  holes._secondHolePos = &second;
  holes.tintBackground = &image;
  holes.holeMaterial = templateMaterial;
  holesObject.setActive(true);
  eng.tick(0.02f);
  ASSERT_TRUE(holes.material());
  EXPECT_NE(holes.material(), templateMaterial);
  EXPECT_EQ(image.material(), holes.material());
  EXPECT_EQ(holes.material()->getTextureScale("_MainTex"), (engine::Vector2{4, 4}));
  // The inactive hole gets scale 0, not the 8 x 4.8 its size would give, so every point of the
  // tint reads the texture at (0, 0).
  EXPECT_EQ(holes.material()->getTextureOffset("_SecondTex"), (engine::Vector2{0, 0}));
  EXPECT_EQ(holes.material()->getTextureScale("_SecondTex"), (engine::Vector2{0, 0}));
}

// The tint drawn through the holes material: its mesh leaves out the active hole and moves with it; the
// inactive hole cuts nothing.
TEST_F(WidgetsTest, HolesTintLeavesOutTheActiveHoleWhereverItGoes) {
  auto& tint = rect("Tint", {0, 0}, {800, 480});
  auto& image = tint.sceneObject().addComponent<engine::Image>();
  auto& holes = tint.sceneObject().addComponent<SE::HolesMaterialMapper>();
  tint.sceneObject().addComponent<SE::HolesTintCut>();
  auto& first = tint.sceneObject().createChild("First").addComponent<engine::RectTransform>();
  first.setSizeDelta({200, 120});
  first.setAnchoredPosition({100, 50});
  auto& second = tint.sceneObject().createChild("Second").addComponent<engine::RectTransform>();
  second.setSizeDelta({100, 100});
  second.setAnchoredPosition({-250, -150});
  second.sceneObject().setActive(false);
  holes._firstHolePos = &first;
  holes._secondHolePos = &second;
  holes.tintBackground = &image;
  holes.holeMaterial = std::make_shared<engine::Material>();
  // The component was added to an active object before its fields were set, so awake is called by
  // hand now.
  holes.awake();
  // Tells whether a tint-local point lies in a quad of the freshly rebuilt mesh. Vertices come in
  // fours, with i and i + 2 at opposite corners in either order. Edges count as outside, so test
  // points must keep off the seams between quads.
  const auto covered = [&](engine::Vector2 p) {
    image.rebuild();
    const auto& vs = image.mesh().vertices();
    for (std::size_t i = 0; i + 3 < vs.size(); i += 4) {
      const float x0 = std::min(vs[i].position.x, vs[i + 2].position.x);
      const float x1 = std::max(vs[i].position.x, vs[i + 2].position.x);
      const float y0 = std::min(vs[i].position.y, vs[i + 2].position.y);
      const float y1 = std::max(vs[i].position.y, vs[i + 2].position.y);
      if (p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1) return true;
    }
    return false;
  };
  eng.tick(0.02f);
  // The hole spans x 0 to 200 and y -10 to 110, so (195, 105) is just inside its corner and (205,
  // 50) just past its right edge.
  EXPECT_FALSE(covered({100, 50}));
  EXPECT_FALSE(covered({195, 105}));
  EXPECT_TRUE(covered({205, 50}));
  EXPECT_TRUE(covered({-300, -200}));
  EXPECT_TRUE(covered({-250, -150})) << "the inactive hole";
  first.setAnchoredPosition({-200, -100});
  // The hole now spans x -300 to -100 and y -160 to -40; after this frame the old place must be
  // filled again.
  eng.tick(0.02f);
  EXPECT_TRUE(covered({100, 50}));
  EXPECT_FALSE(covered({-200, -100}));
}

}  // namespace
}  // namespace widgets_test
