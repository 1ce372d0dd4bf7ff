// Screenshots for a person to look at (under $WREN_TEST_OUT): a box floating in a body of water between two
// banks, and the demo car on a plank bridge. Each also checks a few pixels, so a blank picture fails.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Cars/CarInput.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Ropes/BridgeGenerator.hpp"
#include "Assets/Code/Water/WaterFloatSimple.hpp"
#include "Assets/Code/Water/WaterMeshGenerator.hpp"
#include "GroundFixture.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/PixelBuffer.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "tests/Assets/Code/Cars/CarWorld.hpp"
#include "tests/Assets/Code/DemoJeepLook.hpp"
#include "tests/support/TestOut.hpp"

namespace {

using namespace ground_test;
using namespace Assets::Code;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
namespace C = Assets::Code::Cars;

using test_support::testOut;

// Makes a sprite of w by h world units at 20 pixels per unit. A 2.0 by 0.3 plank becomes 40 by 6
// pixels, and the 2-pixel rim then leaves only the two middle rows in the full colour. Sizes are
// cut down to whole pixels, so a side shorter than 0.05 units would have none.
std::shared_ptr<engine::Sprite> solid(Color c, float w, float h) {
  const int pw = static_cast<int>(w * 20), ph = static_cast<int>(h * 20);
  auto t = std::make_shared<engine::Texture2D>(pw, ph);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      // A darker rim, so planks and crates read as separate pieces.
      const bool rim = x < 2 || y < 2 || x >= pw - 2 || y >= ph - 2;
      // The rim takes 60 percent of each colour channel but sets alpha to 1, whatever alpha c has.
      t->setPixel(x, y, rim ? Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1} : c);
    }
  t->apply();
  // The centre pivot lines the picture up with a box collider centred on the same object, and 20
  // pixels per unit undoes the scaling above.
  return engine::Sprite::create(t, engine::Rect(0, 0, float(pw), float(ph)), {0.5f, 0.5f}, 20.0f);
}

class GroundScreenshotsTest : public GroundFixture {
 protected:
  // The tests read the picture back through render, so rendering has to be switched on here. At
  // 800 by 450, a camera of half height 6 shows 12 units over 450 rows, or 37.5 pixels per unit.
  GroundScreenshotsTest()
      : GroundFixture(wren_test::HeadlessOptions().withRender().screen(800, 450).withScene("Level")) {}

  // The tag matters: pixelAt finds its camera through Camera::main(), so a test has to call this
  // before it samples the picture.
  engine::Camera& camera(Vector3 at, float halfHeight) {
    engine::SceneObject& o = eng().createObject("Main Camera");
    o.setTag("MainCamera");
    o.transform().setPosition(at);
    auto& c = o.addComponent<engine::Camera>();
    c.orthographicSize = halfHeight;
    c.backgroundColor = {0.62f, 0.85f, 1.0f, 1};
    return c;
  }

  // A grassy bank along the points, filled down to y -12.
  void bank(std::vector<Vector2> points) {
    engine::SceneObject& o = eng().createObject("Bank");
    o.setLayer(stage_setting_handles::Layers::Terrain);
    auto& t = o.addComponent<engine::Terrain2D>();
    t.setPoints(std::move(points));
    t.setFillBottom(-12);
    t.setEdge(false);
    t.setVertexColor({0.42f, 0.78f, 0.3f, 1});
    t.setSortingOrder(2);
  }

  // Projects a world point onto the screen and reads that pixel's bytes as red, green, blue and
  // alpha. Screen y counts up from the bottom while buffer rows count down from the top, hence the
  // flip. With half height 6, world y -3 is screen y 112.5, cut to 112, which is row 449 - 112 =
  // 337.
  engine::Color32 pixelAt(const engine::PixelBuffer& p, Vector2 world) {
    const Vector3 s = engine::Camera::main()->worldToScreenPoint({world.x, world.y, 0});
    const std::uint8_t* q =
        p.at(static_cast<int>(s.x), render->device().height() - 1 - static_cast<int>(s.y));
    return engine::Color32{q[0], q[1], q[2], q[3]};
  }
};

TEST_F(GroundScreenshotsTest, ABoxFloatingInWater) {
  camera({0, 0, -10}, 6);
  water({-2, -5}, {12, 10});       // surface at 0
  // The first box ends at x 4 and this one begins at 6 - 2.005 = 3.995, so the two overlap
  // slightly and leave no gap between them.
  water({6, -4.6f}, {4.01f, 10});  // a little higher on the right, at 0.4
  bank({{-14, 3}, {-9, 2.5f}, {-7, -1}, {-6, -6}});
  bank({{7, -6}, {8, -1}, {10, 2}, {14, 3}});

  engine::SceneObject& mesh = eng().createObject("Water body");
  auto& g = mesh.addComponent<WaterMeshGenerator>();
  // Makes a child of the water object and returns a handle to its transform. The parent is never
  // moved, so these local positions are world positions too.
  auto marker = [&](const char* name, Vector3 at) {
    engine::SceneObject& m = eng().createObject(name);
    m.transform().setParent(&mesh.transform(), false);
    m.transform().setLocalPosition(at);
    return engine::Handle<engine::Transform>(&m.transform());
  };
  g.startPoint = marker("start", {-8, 0, 0});
  g.endPoint = marker("end", {8, 0, 0});
  g.startPoint2 = marker("start2", {-8, -6, 5});
  g.endPoint2 = marker("end2", {8, -6, 5});
  g.lowerTerrain = 0;
  g.intervalX = 0.5f;
  auto water = std::make_shared<engine::Material>();
  water->setColor({0.15f, 0.5f, 0.95f, 0.8f});
  auto& r = mesh.addComponent<engine::MeshRenderer>();
  r.setSharedMaterial(water);
  // Below the banks' order of 2, so the slopes cover the ends of the water: it starts at x -8,
  // while the left bank reaches x -7 at y -1.
  r.setSortingOrder(1);

  // Two crates: a light one riding high, a heavier one deeper.
  struct Crate {
    float x, mass;
    Color colour;
  };
  for (const Crate c :
       {Crate{-2.5f, 0.3f, {1.0f, 0.62f, 0.2f, 1}}, Crate{2.0f, 0.7f, {0.95f, 0.35f, 0.45f, 1}}}) {
    auto& f = floater<WaterFloatSimple>({c.x, 2.5f}, c.mass);
    f.dragCoef = 2;
    // floater returns the component on the child float point. The sprite belongs on the parent,
    // which carries the body and the solid box.
    auto& sprite = f.transform().parent()->sceneObject().addComponent<engine::SpriteRenderer>();
    sprite.setSprite(solid(c.colour, 1, 1));
  }
  // 400 steps of 0.02 s give the crates 8 s to fall from y 2.5 and settle in the water.
  steps(400);
  frame(kStep);
  const engine::PixelBuffer shot = render->readScreen();
  shot.savePng(fmt::format("{0}/ground-water-floating-box.png", testOut()));
  // Water below the surface, sky above it, a bank at the sides.
  const auto deep = pixelAt(shot, {0, -3});
  // The water's own blue (0.95) and red (0.15) lie about 204 apart on the 0 to 255 scale, so a
  // margin of 60 leaves room for blending with the background. The point at x 0 lies between the
  // crates, which were dropped at -2.5 and 2.
  EXPECT_GT(deep.b, deep.r + 60);
  const auto sky = pixelAt(shot, {0, 4});
  // The background colour is about 217 in green and 255 in blue, so both limits sit a little below
  // it.
  EXPECT_GT(sky.b, 200);
  EXPECT_GT(sky.g, 180);
  const auto grass = pixelAt(shot, {-11, -3});
  EXPECT_GT(grass.g, grass.b + 60);
}

// The demo jeep with its look (body, wheels, colours), as the car tests assemble it.
C::BaseCar::CarInitData jeepLook() {
  return game_test::demoJeepLook();
}

// Runs in the engine of CarWorld instead of the fixture's, so it registers the ground types and
// adds the render module itself.
TEST(GroundScreenshots, TheDemoCarOnAPlankBridge) {
  engine::SortingLayer::define({"Default", "Car"});
  cars_test::CarWorld w;
  Assets::Code::registerGroundTypes();
  engine::DeviceOptions o;
  o.headless = true;
  o.width = 800;
  o.height = 450;
  auto& render = w.engine.addModule<engine::RenderModule>(o);
  // Six planks, each 2 units long, share a 12-unit span, so neighbours meet end to end. Without
  // this, their boxes would collide with each other and disturb the chain.
  engine::Physics2D::ignoreLayerCollision(stage_setting_handles::Layers::Bridge,
                                          stage_setting_handles::Layers::Bridge);
  engine::SceneObject& camObject = w.scene->createObject("Main Camera");
  camObject.setTag("MainCamera");
  camObject.transform().setPosition({6, 0.5f, -10});
  auto& cam = camObject.addComponent<engine::Camera>();
  cam.orthographicSize = 5;
  cam.backgroundColor = {0.62f, 0.85f, 1.0f, 1};
  auto bank = [&](std::vector<Vector2> points) {
    engine::SceneObject& b = w.scene->createObject("Bank");
    b.setLayer(stage_setting_handles::Layers::Terrain);
    auto& t = b.addComponent<engine::Terrain2D>();
    t.setPoints(std::move(points));
    // One segment per span keeps straight lines between the points, so the bank edges stay sharp
    // at the bridge ends.
    t.setSegmentsPerSpan(1);
    t.setFillBottom(-12);
    t.setEdge(false);
    t.setVertexColor({0.42f, 0.78f, 0.3f, 1});
  };
  // The last point moves only 0.01 in x while dropping 8, which makes a nearly vertical cliff with
  // x still increasing. The gap between the banks runs from 0 to 12, the same as the bridge.
  bank({{-40, 0}, {0, 0}, {0.01f, -8}});
  bank({{11.99f, -8}, {12, 0}, {60, 0}});

  engine::SceneObject& holder = w.scene->createObject("Bridge");
  auto& bridge = holder.addComponent<BridgeGenerator>();
  bridge.segments = 6;
  engine::SceneObject& start = w.scene->createObject("Start");
  engine::SceneObject& end = w.scene->createObject("End");
  end.transform().setPosition({12, 0, 0});
  bridge.startPoint = engine::Handle<engine::Transform>(&start.transform());
  bridge.endPoint = engine::Handle<engine::Transform>(&end.transform());
  engine::SceneObject& plank = w.scene->createObject("Plank");
  plank.setLayer(stage_setting_handles::Layers::Bridge);
  plank.transform().setPosition({6, 0, 0});
  plank.addComponent<engine::Rigidbody2D>().setMass(1);
  plank.addComponent<engine::BoxCollider2D>().setSize({2.0f, 0.3f});
  auto& look = plank.addComponent<engine::SpriteRenderer>();
  look.setSprite(solid({0.72f, 0.48f, 0.25f, 1}, 2.0f, 0.3f));
  look.setSortingOrder(3);
  bridge.body = engine::Handle<engine::Rigidbody2D>(plank.getComponent<engine::Rigidbody2D>());
  // Lets the planks settle before the car arrives.
  w.steps(150);

  C::Car* car = w.spawn("Cars/DemoJeep", {-6, 1.0f}, 0, true,
                        com::quillbeam::WrenLib::Functional::Option<C::BaseCar::CarInitData>(jeepLook()));
  ASSERT_NE(car, nullptr);
  w.steps(30);
  // Ignores its argument and gives the same forward input on each call. It is set only after 30
  // steps, which let the car drop from y 1 onto the bank.
  w.driver->script = [](int) { return C::CarInput{C::BaseCar::DriveMode::AccelerateForward, 0}; };
  bool onBridge = false;
  // Stops at the first step that takes the car past x 5, so the picture catches it near the middle
  // of the bridge at 6. The limit of 600 steps ends the test if the car gets stuck.
  for (int i = 0; i < 600 && !onBridge; ++i) {
    w.steps(1);
    onBridge = car->body()->position().x > 5.0f;
  }
  // A failure here ends the test before the picture is saved.
  ASSERT_TRUE(onBridge);
  w.driver->script = nullptr;
  w.steps(1);
  const engine::PixelBuffer shot = render.readScreen();
  shot.savePng(fmt::format("{0}/ground-bridge-with-car.png", testOut()));
  // A plank far from the car is drawn in its wood colour, and the car stays up on the bridge.
  const Vector2 p = bridge.planks().back()->position();
  // The last plank's centre is near x 11, well away from the car. Its red and blue differ by about
  // 120, and by about 72 even on the darker rim, so 40 is a loose limit.
  const Vector3 sp = cam.worldToScreenPoint({p.x, p.y, 0});
  const std::uint8_t* q = shot.at(static_cast<int>(sp.x), o.height - 1 - static_cast<int>(sp.y));
  EXPECT_GT(q[0], q[2] + 40);
  // The limit allows for some sag, while a car that fell through would drop far below it, as the
  // cliffs go down to -8.
  EXPECT_GT(car->body()->position().y, -1.0f);
}

}  // namespace

namespace {

// The level-prop templates of the data tree: a pond, floating crates and a plank bridge over it.
TEST_F(GroundScreenshotsTest, ThePropTemplatesOfTheDataTreeLoadAndWork) {
  // Resources is one shared instance, so anything loaded by an earlier test is dropped before this
  // test adds its data module.
  engine::Resources::instance().clear();
  eng().addModule<engine::DataModule>(wren::sourcePath("Assets"));
  engine::Physics2D::ignoreLayerCollision(stage_setting_handles::Layers::Bridge,
                                          stage_setting_handles::Layers::Bridge);
  camera({0, 0, -10}, 6);
  // Returns null if the asset did not load or is not a template. The checks inside use EXPECT
  // because gtest's ASSERT macros need a function returning void, so the callers assert on the
  // pointer.
  auto load = [](const char* path) {
    engine::DataReport report;
    auto* t = dynamic_cast<engine::Template*>(
        engine::Resources::instance().loadAsset(path, engine::AssetType::of<engine::Template>(), report));
    EXPECT_TRUE(report.ok()) << path << ": " << (report.ok() ? "" : report.issues()[0].message);
    return t;
  };
  engine::Scene& scene = *eng().scenes().activeScene();
  auto* pond = load("Levels/Meadow/Props/Pond.json");
  auto* crate = load("Levels/Meadow/Props/Floating Crate.json");
  auto* bridge = load("Levels/Meadow/Props/Plank Bridge.json");
  ASSERT_NE(pond, nullptr);
  ASSERT_NE(crate, nullptr);
  ASSERT_NE(bridge, nullptr);
  ASSERT_NE(pond->instantiate(scene), nullptr);
  for (const float x : {-4.0f, 3.0f}) {
    engine::SceneObject* c = crate->instantiate(scene);
    ASSERT_NE(c, nullptr);
    c->transform().setPosition({x, 2, 0});
  }
  engine::SceneObject* b = bridge->instantiate(scene);
  ASSERT_NE(b, nullptr);
  b->transform().setPosition({-6, 2.5f, 0});
  steps(400);
  frame(kStep);
  // Covers the loading, the instantiating and all the steps above, not just the last frame.
  EXPECT_EQ(log_.count(engine::LogKind::Error), 0u);
  EXPECT_EQ(b->getComponent<BridgeGenerator>()->planks().size(), 6u);
  // The chain hangs between the ends, which moved with the bridge after it was made.
  const auto& planks = b->getComponent<BridgeGenerator>()->planks();
  // The bridge stands at x -6 and each plank is 2 long, so the centres are at -6 + 1 + 2i: -5, -3,
  // and so on up to 5. The 0.3 allows for the sag pulling them inwards.
  for (std::size_t i = 0; i < planks.size(); ++i)
    EXPECT_NEAR(planks[i]->position().x, -5.0f + 2.0f * static_cast<float>(i), 0.3f) << i;
  for (auto* f : eng().scenes().findComponentsOfType<WaterFloatSimple>()) {
    EXPECT_NEAR(f->transform().position().y, 0.0f, 0.02f) << "floats at the surface";
  }
  const engine::PixelBuffer shot = render->readScreen();
  shot.savePng(fmt::format("{0}/ground-data-props.png", testOut()));
  const auto deep = pixelAt(shot, {0, -3});
  EXPECT_GT(deep.b, deep.r + 60);
}

}  // namespace
