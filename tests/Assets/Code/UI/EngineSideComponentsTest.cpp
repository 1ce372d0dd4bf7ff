/*
 * Drives small UI, water, terrain and timing components in a headless engine and compares the
 * results with values worked out by hand. The UI tests feed touches or sizes to a component and
 * read its state back. The mud test pushes colliders into the splash streams of two floats and
 * counts the overlays that appear. The step bar is tested twice, first by calling its begin and
 * end methods around a simulated clock, then by reading the pixels it draws. The terrain test
 * applies a tween at chosen times and checks that the mesh follows while the collider stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Level/Registration/EngineSideTypes.hpp"
#include "Assets/Code/Screens/ScreenElements/CustomScrollRect.hpp"
#include "Assets/Code/Terra2DT/Terra2DT_PathTerrain_VertexColor.hpp"
#include "Assets/Code/UI/PerformanceTest.hpp"
#include "Assets/Code/UI/UIDownUp.hpp"
#include "Assets/Code/UI/UIScaleOnChage.hpp"
#include "Assets/Code/Water/ScreenDirtData.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SerializedTweener.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/ui/ImmediateGui.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using wren_test::UIFixture;
namespace AC = Assets::Code;

using EngineSideTest = UIFixture;

TEST_F(EngineSideTest, HeldFlagStaysUntilTheLastFingerAndClearsOnDisable) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Go", {}, {200, 100});
  auto& held = img.sceneObject().addComponent<AC::UI::UIDownUp>();
  sim().touchBegin(0, screen({-20, 0}));
  frame();
  sim().touchBegin(1, screen({20, 0}));
  frame();
  EXPECT_TRUE(held.isDown());
  // Presses are counted, not just flagged: two fingers give 2, the first release leaves 1 and the
  // object stays held.
  EXPECT_EQ(held.downs(), 2);
  sim().touchEnd(0, screen({-20, 0}));
  frame();
  EXPECT_TRUE(held.isDown());
  sim().touchEnd(1, screen({20, 0}));
  frame();
  EXPECT_FALSE(held.isDown());

  // The right button does not count.
  sim().moveMouse(screen({0, 0}));
  sim().mouseButtonDown(1);
  frame();
  EXPECT_FALSE(held.isDown());
  sim().mouseButtonUp(1);
  frame();

  // Disabled while held: cleared, and the late release does not go below zero.
  sim().touchBegin(2, screen({0, 0}));
  frame();
  ASSERT_TRUE(held.isDown());
  held.setEnabled(false);
  // Checked without a frame in between, so the clearing has to happen in the disabling itself.
  EXPECT_FALSE(held.isDown());
  EXPECT_EQ(held.downs(), 0);
  held.setEnabled(true);
  // The component is enabled again before this finger lifts, so it can meet a release whose press
  // it has already forgotten. Without a floor the count would become -1 and spoil the next press.
  sim().touchEnd(2, screen({0, 0}));
  frame();
  EXPECT_EQ(held.downs(), 0);
  EXPECT_FALSE(held.isDown());
}

TEST_F(EngineSideTest, ScalesWithItsOwnSide) {
  auto& canvas = makeCanvas();
  auto& rt = rect(canvas.sceneObject(), "Badge", {}, {200, 150});
  auto& s = rt.sceneObject().addComponent<AC::UI::UIScaleOnChage>();
  // The scale is the chosen side divided by the target, applied to all axes: 150 / 100 gives 1.5
  // by height, and 200 / 100 gives 2 by width.
  s.constraintType = AC::UI::UIScaleOnChage::Type::ON_HEIGHT;
  s.target = 100;
  rt.setSizeDelta({200, 150});
  s.onRectTransformDimensionsChange();
  EXPECT_TRUE(wren_test::near(rt.localScale(), Vector3{1.5f, 1.5f, 1.5f}));
  s.constraintType = AC::UI::UIScaleOnChage::Type::ON_WIDTH;
  s.onRectTransformDimensionsChange();
  EXPECT_TRUE(wren_test::near(rt.localScale(), Vector3{2, 2, 2}));
  // Takes the current side as the target, here the width of 200, the size at which the scale would
  // be 1.
  s.calculateTarget();
  EXPECT_EQ(s.target, 200);
  s.target = 0;  // a zero target leaves the scale alone rather than making it infinite
  s.onRectTransformDimensionsChange();
  EXPECT_TRUE(wren_test::near(rt.localScale(), Vector3{2, 2, 2}));
}

TEST_F(EngineSideTest, ScrollViewSaysWhetherItsContentNeedsScrolling) {
  auto& canvas = makeCanvas();
  auto& view = rect(canvas.sceneObject(), "View", {}, {200, 100});
  auto& content = rect(view.sceneObject(), "Content", {}, {200, 100});
  auto& scroll = view.sceneObject().addComponent<AC::Screens::ScreenElements::CustomScrollRect>();
  scroll.content = &content;
  struct Case {
    Vector2 size;
    bool horizontal, vertical;
  };
  // A value is true where the content is larger than the 200 by 100 view on that axis. Equal sizes
  // give false, and an excess of 0.02 is already enough for true.
  for (const Case& c : {Case{{200, 100}, false, false}, Case{{200.02f, 100}, true, false},
                        Case{{150, 100.5f}, false, true}, Case{{300, 300}, true, true}}) {
    content.setSizeDelta(c.size);
    scroll.refreshBounds();
    EXPECT_EQ(scroll.contentFitsHorizontal()->value(), c.horizontal) << c.size.x << "x" << c.size.y;
    EXPECT_EQ(scroll.contentFitsVertical()->value(), c.vertical) << c.size.x << "x" << c.size.y;
  }
  content.setSizeDelta({10, 10});
  // When the engine is not playing, both values are true whatever the sizes, even for content of
  // 10 by 10.
  eng().setPlaying(false);
  scroll.refreshBounds();
  EXPECT_TRUE(scroll.contentFitsHorizontal()->value());
  EXPECT_TRUE(scroll.contentFitsVertical()->value());
  eng().setPlaying(true);
}

TEST_F(EngineSideTest, MudSplashesSpawnOneOverlayASecond) {
  AC::registerEngineSideTypes();
  engine::SceneObject& dirtOriginal = eng().createObject("Dirt");
  // An unusual position, so dirtCount() can tell that each overlay kept the place stored in its
  // template.
  dirtOriginal.transform().setPosition({3, 4, 0});
  auto tmpl = std::make_shared<engine::Template>("Dirt", "Dirt.json", engine::writeObjectTree(dirtOriginal));
  dirtOriginal.destroyImmediate();
  // The original is gone before counting starts; left in the scene it would be counted as an
  // overlay.
  frame();
  AC::ScreenDirtData data;
  // The handle only points at the template, so tmpl has to stay alive for as long as splashes may
  // spawn from it.
  data.dirtPrefabs = {engine::Handle<engine::Template>(tmpl.get())};

  engine::SceneObject& car = eng().createObject("Car");
  // Both floats are in place under the car before Init is made, which is given only the car and
  // has to find them there.
  auto& floatA = car.createChild("FloatA").addComponent<AC::WaterFloatSimple>();
  auto& floatB = car.createChild("FloatB").addComponent<AC::WaterFloatSimple>();
  engine::SceneObject& mud = eng().createObject("Mud");
  mud.setTag("mud");
  auto& mudCollider = mud.addComponent<engine::BoxCollider2D>();
  engine::SceneObject& water = eng().createObject("Water");
  auto& waterCollider = water.addComponent<engine::BoxCollider2D>();
  // Looks at the scene's root objects only, so an overlay must be spawned there and not under the
  // car.
  auto dirtCount = [&] {
    int n = 0;
    for (engine::SceneObject* o : eng().scenes().activeScene()->rootObjects())
      if (o->name() == "Dirt") {
        ++n;
        EXPECT_EQ(o->transform().position(), (Vector3{3, 4, 0}));
      }
    return n;
  };

  auto init = std::make_unique<AC::ScreenDirtData::Init>(data, car);
  // The water has no "mud" tag, so this splash spawns nothing and does not start the one-second
  // wait either.
  floatB.splash()->push(&waterCollider);
  EXPECT_EQ(dirtCount(), 0);
  floatA.splash()->push(&mudCollider);
  frames(3, 0.1f);
  // Only 0.3 s have passed, so neither float spawns another. The wait is shared: a splash on one
  // float also holds back the other.
  floatB.splash()->push(&mudCollider);
  floatA.splash()->push(&mudCollider);
  EXPECT_EQ(dirtCount(), 1);
  frames(8, 0.1f);  // 1.1 s after the first
  floatB.splash()->push(&mudCollider);
  EXPECT_EQ(dirtCount(), 2);
  init->Dispose();
  // 1.2 s go by first, so it is Dispose() and not the one-second limit that stops this splash.
  frames(12, 0.1f);
  floatA.splash()->push(&mudCollider);
  EXPECT_EQ(dirtCount(), 2);

  // No templates: splashes spawn nothing.
  AC::ScreenDirtData empty;
  frames(12, 0.1f);
  AC::ScreenDirtData::Init none(empty, car);
  floatA.splash()->push(&mudCollider);
  EXPECT_EQ(dirtCount(), 2);
}

TEST_F(EngineSideTest, StepBarKeepsTheLongestStepSinceTheLastDraw) {
  AC::PerformanceTest& bar = eng().createObject("Performance").addComponent<AC::PerformanceTest>();
  // The test moves this clock by hand, so the measured times do not depend on the machine.
  auto& clock = *eng().simulatedClock();
  bar.beginPhysics();
  clock.advance(0.0015);
  bar.endPhysics();
  bar.beginPhysics();
  clock.advance(0.0005);
  bar.endPhysics();
  // The second step took 0.5 ms, but the longer 1.5 ms is kept, while physicsStep counts both.
  EXPECT_NEAR(bar.lastDiff, 0.0015f, 1e-5f);
  EXPECT_EQ(bar.physicsStep, 2);
  // A draw starts a new measurement: the next step's time stands alone.
  bar.startedRecording = false;
  bar.physicsStarted = false;
  bar.beginPhysics();
  clock.advance(0.0005);
  bar.endPhysics();
  EXPECT_NEAR(bar.lastDiff, 0.0005f, 1e-5f);
  // A step that begins while one is still open closes it first.
  bar.beginPhysics();
  clock.advance(0.003);
  bar.beginPhysics();
  // The 3 ms are recorded by the second beginPhysics() alone, with no endPhysics() in between.
  EXPECT_NEAR(bar.lastDiff, 0.003f, 1e-5f);
  EXPECT_EQ(AC::PerformanceTest::init(), nullptr);  // a developer setting, off by default
}

// Makes every physics step take `seconds` of real time.
class SlowStep final : public engine::Component {
 public:
  double seconds = 0;
  // The clock moves inside the physics step, so the delay falls within the time the bar measures.
  void fixedUpdate() override { engine().simulatedClock()->advance(seconds); }
};

class StepBarPicture : public wren_test::HeadlessEngineTest {
 protected:
  // The height of 240 is chosen against the bar: it starts at row 10, which leaves 230 rows, so a
  // bar of 250 is cut off.
  StepBarPicture()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().screen(200, 240).withScene("T")) {}
};

TEST_F(StepBarPicture, TheBarIsAsTallAsTheSlowestStepAndTurnsRed) {
  engine::SceneObject& o = eng().createObject("Performance");
  auto& bar = o.addComponent<AC::PerformanceTest>();
  auto& slow = o.addComponent<SlowStep>();
  struct Case {
    double step;
    int red, green;  // colour at the bar's middle
    int height;
  };
  // 1.5 ms: halfway from green to red, 150 pixels; 2.5 ms: red, 250 pixels (past the bottom).
  for (const Case& c : {Case{0.0015, 128, 128, 150}, Case{0.0025, 255, 0, 230}}) {
    slow.seconds = c.step;
    frame(0.02f);
    EXPECT_TRUE(o.survivesSceneLoads());
    engine::PixelBuffer screen = render->readScreen();
    // For 1.5 ms this is row 10 + 75 = 85, in a column inside the bar; column 22, used below, lies
    // just to its right.
    const std::uint8_t* mid = screen.at(15, 10 + c.height / 2);
    EXPECT_NEAR(mid[0], c.red, 3) << c.step;
    EXPECT_NEAR(mid[1], c.green, 3) << c.step;
    EXPECT_LT(mid[2], 5);
    EXPECT_GT(screen.at(15, 10 + c.height - 2)[0], 0) << "bar reaches " << c.height;
    EXPECT_EQ(screen.at(22, 20)[0] + screen.at(22, 20)[1], 0) << "10 pixels wide";
    // The row below the bar exists only for the short case, at 10 + 150 + 3 = 163. For the tall
    // one it would be row 243, outside the picture.
    if (c.height < 200) {
      EXPECT_EQ(screen.at(15, 10 + c.height + 3)[0], 0) << "bar ends at " << c.height;
    }
  }
  EXPECT_GT(bar.physicsStep, 0);
}

TEST_F(EngineSideTest, TerrainVertexColourTweenRebuildsTheMeshOnly) {
  AC::registerEngineSideTypes();
  EXPECT_NE(engine::TypeRegistry::instance().find("Terra2DT_PathTerrain_VertexColor"), nullptr);
  engine::SceneObject& ground = eng().createObject("Ground");
  auto& terrain = ground.addComponent<engine::Terrain2D>();
  terrain.setPoints({{-2, 0}, {0, 1}, {2, 0}});
  terrain.setVertexColor({0.2f, 0.2f, 0.2f, 1});
  terrain.rebuild(true);
  // Remembered to show that the colour change leaves the same collider object in place.
  const engine::ChainCollider2D* collider = terrain.collider();

  auto& tw = eng().createObject("Tween").addComponent<AC::Terra2DT::Terra2DT_PathTerrain_VertexColor>();
  EXPECT_EQ(tw._start, engine::Color::white());
  tw._targets = {engine::Handle<engine::Terrain2D>(&terrain)};
  tw._start = {0, 0, 0, 1};
  tw._end = {1, 0, 1, 1};
  tw._duration = 2;
  auto els = tw.elements();
  ASSERT_EQ(els.size(), 1u);
  const auto before = terrain.rebuildCount();
  // 1 s of a 2 s tween is halfway, so black to {1, 0, 1} gives {0.5, 0, 0.5}.
  els[0]->setRelativeTimePassed(0, 1, true, true);
  EXPECT_EQ(terrain.vertexColor(), (engine::Color{0.5f, 0, 0.5f, 1}));
  // The mesh is already rebuilt when the call returns; the terrain is not left waiting for a later
  // frame.
  EXPECT_FALSE(terrain.isDirty());
  EXPECT_GT(terrain.rebuildCount(), before);
  EXPECT_EQ(terrain.collider(), collider);

  terrain.setVertexColor({0.2f, 0.2f, 0.2f, 1});
  // In relative mode the difference between end and start is added to the terrain's own colour. At
  // the full 2 s red is 0.2 + 1 = 1.2, not clamped to 1, and green stays 0.2.
  tw._mode = com::quillbeam::WrenLib::Tween::fun_tween::SerializedTweener<>::Mode::Relative;
  els = tw.elements();
  els[0]->setRelativeTimePassed(0, 2, true, true);
  const engine::Color c = terrain.vertexColor();
  EXPECT_NEAR(c.r, 1.2f, 1e-5f);
  EXPECT_NEAR(c.g, 0.2f, 1e-5f);
}

}  // namespace
