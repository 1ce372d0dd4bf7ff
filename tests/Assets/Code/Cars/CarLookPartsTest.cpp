// The look's pieces: drawing order and sorting-order remap, the drawn wheels following the physics wheels,
// the middle wheel, and the speed-driven animations.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/WheelSprite.hpp"
#include "CarWorld.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <nlohmann/json.hpp>

using namespace cars_test;
using Part = C::CarSprites::PartToSpawn;
namespace A = C::CarSpritesAnimator;

namespace {

// Checks the parts of a car's look by setting up small scenes and calling each piece by hand. This
// helper builds a template with one sprite child per given sorting order and registers it with
// Resources; the first test feeds such templates to CarSprites and reads back the spawned order
// and the remapped sorting orders. The others place transforms or pass in speeds, call the update
// themselves and compare the result, so they do not depend on the order in which a running frame
// would call things.
engine::Template* tmpl(engine::Engine&, const std::string& name, std::vector<int> orders) {
  engine::registerRenderComponents();
  nlohmann::json children = nlohmann::json::array();
  for (int ord : orders)
    children.push_back({{"name", name + std::to_string(ord)},
                        {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", ord}}}}});
  auto t = std::make_unique<engine::Template>(name, "test",
                                              nlohmann::json{{"name", name}, {"children", children}});
  // Taken before the move: add receives the owning pointer and leaves t empty, so the caller gets
  // a plain pointer that it must not delete.
  auto* raw = t.get();
  engine::Resources::instance().add("Test/" + name, std::move(t));
  return raw;
}

TEST(CarLookParts, DrawingOrderAndSortingRemap) {
  CarWorld w;
  auto& look = w.scene->createObject("Look");
  auto& sprites = look.addComponent<C::CarSprites>();
  auto spot = [&](const char* n) -> engine::Transform* {
    auto& o = w.scene->createObject(n);
    o.transform().setParent(&look.transform(), false);
    return &o.transform();
  };
  sprites.bodyPlacement.placementSpot = spot("Body");
  sprites.leftWheelPlacements.set({{}, {{spot("Behind"), C::CarSprites::WheelOrder::BehindBody}}, {}});
  sprites.rightWheelPlacements.set({{}, {{spot("OnTop"), C::CarSprites::WheelOrder::OnTopOfBody}}, {}});
  sprites.accessoryPlacementsGroups.push_back({{}, {{"Hat", {spot("HatSpot")}}}, {}});
  Part body{tmpl(w.engine, "body", {0, 1, 2, 3}), Part::Kind::Body, 5, ""};
  Part hat{tmpl(w.engine, "hat", {10, 11, 12}), Part::Kind::Accessory, 5, "Hat"};
  Part wheel{tmpl(w.engine, "wheel", {0}), Part::Kind::RightWheel, 0, ""};
  // Both wheels use the same template and the same order 0; what sets them apart is the kind, and
  // through it the placement.
  Part rear = wheel;
  rear.kind = Part::Kind::LeftWheel;
  Part lost{tmpl(w.engine, "lost", {0}), Part::Kind::Accessory, 1,
            "Cape"};  // no group takes it: logged, left out
  engine::LogCapture log;
  // The parts are handed over out of drawing order. The wheels' own 0 does not count: they go half
  // a step below or above the body's 5, giving 4.5 and 5.5. The hat ties with the body at 5 and
  // comes after it, as in the list.
  sprites.applySpawnCarParts(C::CarSprites::loadCarPartsSpawner({body, wheel, rear, hat, lost}));
  const auto& parts = sprites.currentlySpawnedParts();
  ASSERT_EQ(parts.size(), 4u);
  std::vector<std::string> order;
  for (const auto& p : parts) order.push_back(p->transform().parent()->sceneObject().name());
  EXPECT_EQ(order, (std::vector<std::string>{"Behind", "Body", "HatSpot", "OnTop"})) << "4.5, 5, 5, 5.5";
  auto orders = [](engine::SceneObject& p) {
    std::vector<int> out;
    for (auto* r : p.getComponentsInChildren<engine::Renderer>()) out.push_back(r->sortingOrder());
    return out;
  };
  EXPECT_EQ(orders(*parts[0]), (std::vector<int>{0}));
  // Numbering runs on from part to part: the rear wheel took 0, so the body's 0 to 3 become 1 to
  // 4. Order within a part is kept, while gaps between parts, such as the hat's start at 10, are
  // closed.
  EXPECT_EQ(orders(*parts[1]), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(orders(*parts[2]), (std::vector<int>{5, 6, 7})) << "10..12 follow on";
  EXPECT_EQ(orders(*parts[3]), (std::vector<int>{8}));
  // The one error is the part for "Cape"; the other four are still placed.
  EXPECT_EQ(log.count(engine::LogKind::Error), 1);
  // Assembling again leaves only the second set.
  sprites.applySpawnCarParts(C::CarSprites::loadCarPartsSpawner({body}));
  w.steps(1);
  EXPECT_EQ(sprites.currentlySpawnedParts().size(), 1u);
  // The body template alone brings four renderers, so four under the look means nothing of the
  // first set remains. They are counted after a frame has run.
  EXPECT_EQ(look.getComponentsInChildren<engine::SpriteRenderer>().size(), 4u);
  // A part without renderers leaves the next base order where it was.
  auto& empty = w.scene->createObject("Empty");
  // The return value is the base order for the next part.
  EXPECT_EQ(C::CarSprites::remapSortingOrders(empty, 0, 7), 7);
}

TEST(CarLookParts, DrawnWheelFollowsTheSuspensionWithinItsLimit) {
  CarWorld w;
  auto& body = w.scene->createObject("Body");
  auto& rb = body.addComponent<engine::Rigidbody2D>();
  rb.setBodyType(engine::RigidbodyType2D::Kinematic);
  auto& wheelObj = w.scene->createObject("Wheel");
  auto& wheel = wheelObj.addComponent<engine::Rigidbody2D>();
  wheel.setBodyType(engine::RigidbodyType2D::Kinematic);
  wheelObj.transform().setPosition({1, -1, 0});
  auto& car = w.scene->createObject("Car").addComponent<C::Car>();
  car._body = &rb;
  auto& visual = w.scene->createObject("Visual");
  visual.transform().setParent(&body.transform(), false);
  visual.transform().setLocalPosition({1, -1, 0});
  auto& ws = visual.addComponent<C::WheelSprite>();
  // Wheel and drawn wheel both stand at y -1 when init is called, and the travel below counts from
  // there: at -2.2 the wheel has gone 1.2, but the drawing stops at -1.8.
  ws.init(wheel, car);
  wheelObj.transform().setPosition({1, -2.2f, 0});  // 1.2 units of travel
  wheelObj.transform().setEulerAngles({0, 0, 30});
  ws.onLateUpdate(false);
  EXPECT_NEAR(visual.transform().localPosition().y, -1.8f, 1e-5f) << "0.8 of the 1.2";
  EXPECT_NEAR(visual.transform().localEulerAngles().z, 30, 1e-3f);
  ws.onLateUpdate(true);
  EXPECT_NEAR(visual.transform().localPosition().y, -1, 1e-5f) << "locked: at rest, still turning";
  ws.setEnabled(false);
  // This travel of 0.5 is within the limit, so an enabled sprite would move to -1.5; staying at -1
  // shows that the call was ignored.
  wheelObj.transform().setPosition({1, -1.5f, 0});
  ws.onLateUpdate(false);
  EXPECT_NEAR(visual.transform().localPosition().y, -1, 1e-5f);
}

TEST(CarLookParts, MiddleWheelSitsBetweenTwoWheels) {
  CarWorld w;
  auto& l = w.scene->createObject("L");
  l.transform().setLocalPosition({-1, 0, 0});
  auto& r = w.scene->createObject("R");
  r.transform().setLocalPosition({1, 0.5f, 0});
  auto& m = w.scene->createObject("M").addComponent<C::CarSpritesMiddleWheel>();
  m.leftWheel = &l.transform();
  m.rightWheel = &r.transform();
  m.update();
  EXPECT_NEAR(m.transform().localPosition().x, 0, 1e-5f);
  EXPECT_NEAR(m.transform().localPosition().y, 0.25f, 1e-5f);
  // The angle is the slope of the line from left to right wheel: up 0.5 over 2 across, atan(0.25),
  // about 14.036 degrees.
  EXPECT_NEAR(m.transform().localEulerAngles().z, 14.036f, 1e-2f);
}

TEST(CarLookParts, SpeedBucketsAndClamps) {
  engine::Engine eng;
  auto& m = eng.createObject("m").addComponent<C::MultipleCarAnimations>();
  auto entry = [](float t) {
    C::MultipleCarAnimationsBase::AnimationBasedOnSpeed a;
    a.animationName = "t" + std::to_string(static_cast<int>(t));
    a.speedThreshold = t;
    return a;
  };
  m.animations = {entry(0), entry(5), entry(10)};
  // The size of the speed counts, not its sign: 7 reaches the threshold 5 but not 10.
  EXPECT_EQ(m.chooseAnimation(-7).animationName, "t5");
  EXPECT_EQ(m.chooseAnimation(12).animationName, "t10");
  m.animations = {entry(2), entry(5)};
  EXPECT_EQ(m.chooseAnimation(1).animationName, "t2") << "below every threshold: the first";

  using CA = C::CarAnimationSimple;
  // The speed is multiplied first, -3 x 2 = -6, and the clamp type then decides what happens to a
  // negative result. The last argument limits the size either way, so -600 becomes -100.
  EXPECT_FLOAT_EQ(CA::scaledSpeed(-3, 2, A::AnimatorClampType::NonClamped, 100), -6);
  EXPECT_FLOAT_EQ(CA::scaledSpeed(-3, 2, A::AnimatorClampType::ClampedToZero, 100), 0);
  EXPECT_FLOAT_EQ(CA::scaledSpeed(-3, 2, A::AnimatorClampType::Mirrored, 100), 6);
  EXPECT_FLOAT_EQ(CA::scaledSpeed(-300, 2, A::AnimatorClampType::NonClamped, 100), -100);
  // A value outside the enum has to throw instead of falling back to one of the clamp types.
  EXPECT_THROW(CA::scaledSpeed(1, 1, static_cast<A::AnimatorClampType>(7), 100), std::out_of_range);
}

// Counts which animation the speed buckets asked for: in the air from the 10th step without contact.
class RecordingBuckets : public C::MultipleCarAnimationsBase {
 public:
  int ground = 0, air = 0;
  void setGroundAnimation(C::BaseCar&, C::ICarAudioPlayer*) override { ++ground; }
  void setInAirAnimation(C::BaseCar&) override { ++air; }
};

TEST(CarLookParts, InTheAirAfterTenStepsWithoutContact) {
  engine::Engine eng;
  auto& obj = eng.createObject("car");
  auto& car = obj.addComponent<C::Car>();
  auto& b = obj.addComponent<RecordingBuckets>();
  b.update(car, nullptr, C::BaseCar::DriveMode::Nothing, 9);
  EXPECT_EQ(b.ground, 1);
  b.update(car, nullptr, C::BaseCar::DriveMode::Nothing, 10);
  EXPECT_EQ(b.air, 1);
  b.setEnabled(false);
  // Zero steps without contact would count as on the ground, so an enabled component would raise
  // ground to 2.
  b.update(car, nullptr, C::BaseCar::DriveMode::Nothing, 0);
  EXPECT_EQ(b.ground, 1) << "disabled: updates ignored";
}

}  // namespace
