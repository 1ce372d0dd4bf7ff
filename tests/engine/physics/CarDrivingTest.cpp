// A car made of a chassis and two motorised wheels, read from a template file, on chain ground.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"

using namespace engine;

namespace {

// The directory given to DataModule, from which templates such as "Physics/TestCar" are then
// loaded by name.
std::filesystem::path filesDir() {
  return wren::sourcePath("tests/engine/physics/files");
}

// Holds plain copies of the values, so a pose can still be compared after the engine it came from
// is gone.
struct Pose {
  float x, y, angle;
  Vector2 velocity;
};

// One run: settle, drive right for `driveSteps`, brake until the car has stopped.
class CarRun {
 public:
  // If the template fails to load or to instantiate, the constructor returns early and leaves
  // `car` and `chassis` null and `joints` empty. Check `chassis` before calling pose() or driving.
  explicit CarRun(const char* car = "Physics/TestCar") {
    // Resources is one instance shared by all runs, so it is emptied first to keep assets of an
    // earlier run out of this one.
    Resources::instance().clear();
    engine.addModule<DataModule>(filesDir());
    PhysicsScene2D::of(engine).setGravity({0.0f, -15.0f});
    Scene& scene = engine.scenes().createScene("Level");
    SceneObject& ground = scene.createObject("Ground");
    ground.setLayer(18);
    std::vector<Vector2> points;
    // A flat line at y 0 with a point every 2 m from x -20 to 200, which leaves room to settle,
    // drive right and brake.
    for (int i = -10; i <= 100; ++i) points.push_back({2.0f * static_cast<float>(i), 0.0f});
    ground.addComponent<ChainCollider2D>().setPoints(points);

    auto* tmpl = Resources::instance().load<Template>(car);
    if (tmpl == nullptr) return;
    // `this->` is needed because the parameter `car`, the template's name, hides the member.
    this->car = tmpl->instantiate(scene);
    if (this->car == nullptr) return;
    chassis = this->car->transform().find("Chassis")->sceneObject().getComponent<Rigidbody2D>();
    joints = chassis->sceneObject().getComponents<WheelJoint2D>();
  }
  // The destructor body runs before the members are destroyed, so the engine still exists while
  // the resources are cleared.
  ~CarRun() { Resources::instance().clear(); }

  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.tick(0.02f);
  }
  // Reads each motor, changes its speed and writes it back, so the maximum torque from the
  // template is kept. Negative speeds turn clockwise, which drives the car to the right.
  void setMotorSpeed(float degreesPerSecond) {
    for (WheelJoint2D* j : joints) {
      JointMotor2D m = j->motor();
      m.motorSpeed = degreesPerSecond;
      j->setMotor(m);
    }
  }
  Pose pose() const {
    return {chassis->position().x, chassis->position().y, chassis->rotation(), chassis->velocity()};
  }

  Engine engine;
  SceneObject* car = nullptr;
  Rigidbody2D* chassis = nullptr;
  std::vector<WheelJoint2D*> joints;
};

// Settles for 1 s, drives for 3 s and brakes for 5 s. Settling comes first so that the drop onto
// the suspension is not measured as driving. Speed 0 brakes the car because the motors stay on and
// work to hold the wheels still.
Pose driveAndStop(CarRun& run) {
  run.steps(50);
  const Pose settled = run.pose();
  run.setMotorSpeed(-900.0f);
  run.steps(150);
  const Pose driving = run.pose();
  EXPECT_GT(driving.x, settled.x + 5.0f) << "the car drives right while its motors turn clockwise";
  EXPECT_GT(driving.velocity.x, 1.0f);
  run.setMotorSpeed(0.0f);
  run.steps(250);
  return run.pose();
}

}  // namespace

TEST(CarDriving, TemplateBuildsBodiesCollidersAndMotorisedWheelJoints) {
  CarRun run;
  ASSERT_NE(run.car, nullptr);
  ASSERT_NE(run.chassis, nullptr);
  ASSERT_EQ(run.joints.size(), 2u);
  // This and the values below come from the template and its material, so a field lost in loading
  // shows up here before the driving tests depend on it.
  EXPECT_FLOAT_EQ(run.chassis->mass(), 8.0f);
  EXPECT_EQ(run.chassis->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
  for (WheelJoint2D* j : run.joints) {
    EXPECT_TRUE(j->useMotor());
    EXPECT_FLOAT_EQ(j->motor().maxMotorTorque, 30.0f);
    ASSERT_NE(j->connectedBody(), nullptr);
    EXPECT_NE(j->box2dJoint(), nullptr);
    const Collider2D* wheel = j->connectedBody()->sceneObject().getComponent<Collider2D>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FLOAT_EQ(wheel->friction(), 0.9f) << "material asset reached the wheel";
  }
}

TEST(CarDriving, DrivesRightThenComesToRestOnChainGround) {
  CarRun run;
  ASSERT_NE(run.chassis, nullptr);
  const Pose rest = driveAndStop(run);
  EXPECT_LT(std::fabs(rest.velocity.x), 0.01f);
  EXPECT_LT(std::fabs(rest.velocity.y), 0.01f);
  EXPECT_GT(rest.y, 0.4f) << "rests on the ground, not through it";
  // Rotation is not wrapped, so the remainder brings it to within half a turn of upright: 359
  // becomes -1 and passes.
  EXPECT_LT(std::fabs(std::remainder(rest.angle, 360.0f)), 2.0f) << "upright";
  // The transform follows the body.
  EXPECT_EQ(run.chassis->transform().position().xy(), Vector2(rest.x, rest.y));
}

TEST(CarDriving, TwoRunsEndInExactlyTheSamePlace) {
  Pose first{};
  Pose second{};
  {
    // The block ends this run, engine and shared resources included, before the second one starts.
    CarRun run;
    ASSERT_NE(run.chassis, nullptr);
    first = driveAndStop(run);
  }
  {
    CarRun run;
    ASSERT_NE(run.chassis, nullptr);
    second = driveAndStop(run);
  }
  // Compared exactly and without a tolerance, since the same steps on the same data must give the
  // same floats.
  EXPECT_EQ(first.x, second.x);
  EXPECT_EQ(first.y, second.y);
  EXPECT_EQ(first.angle, second.angle);
}

// The same car with its wheels as the chassis's children: each body still moves as its own, and every
// transform shows where its body is (the chassis's pose carried to the wheels is not taken for a move).
TEST(CarDriving, WheelsNestedUnderTheChassisDriveAsSeparateBodies) {
  CarRun flat;
  // Both cars exist at once, but each drives in its own engine, so they cannot touch.
  CarRun nested("Physics/TestCarNestedWheels");
  ASSERT_NE(nested.chassis, nullptr);
  ASSERT_EQ(nested.joints.size(), 2u);
  // An ASSERT in here leaves just the lambda, so the test itself carries on after such a failure.
  const auto wheelsMatchTheirBodies = [&](const char* when) {
    for (WheelJoint2D* j : nested.joints) {
      const Rigidbody2D* wheel = j->connectedBody();
      ASSERT_NE(wheel, nullptr);
      // Confirms that the template really nests the wheels; otherwise the checks below would prove
      // nothing about children.
      EXPECT_EQ(wheel->transform().parent(), &nested.chassis->transform());
      EXPECT_LT((wheel->transform().position().xy() - wheel->position()).magnitude(), 1e-4f) << when;
      // On its suspension: never carried off by the chassis.
      const Vector2 anchor =
          nested.chassis->transform().transformPoint({j->anchor().x, j->anchor().y, 0}).xy();
      // The anchor is carried through the chassis's current pose, and half a metre leaves room for
      // suspension travel. A wheel moved twice, by its parent and by its body, would soon drift
      // further.
      EXPECT_LT((wheel->position() - anchor).magnitude(), 0.5f) << when;
    }
  };
  nested.steps(50);
  wheelsMatchTheirBodies("settled");
  nested.setMotorSpeed(-900.0f);
  // The flat car gets the same 50 settling steps and then the same 150 driving steps, so the final
  // positions can be compared.
  flat.steps(50);
  flat.setMotorSpeed(-900.0f);
  // Driving is cut into 15 parts of 0.2 s, so a wheel that parts from its body along the way is
  // caught and not just one that is wrong at the end.
  for (int i = 0; i < 15; ++i) {
    nested.steps(10);
    flat.steps(10);
    wheelsMatchTheirBodies("driving");
  }
  EXPECT_NEAR(nested.pose().x, flat.pose().x, 0.2f) << "drives as the car whose wheels stand beside it";
  EXPECT_GT(nested.pose().velocity.x, 1.0f);
  for (WheelJoint2D* j : nested.joints)
    EXPECT_GT(std::fabs(j->connectedBody()->angularVelocity()), 100.0f) << "the wheels turn";
  // The car is still under power here, so more tilt is allowed than the 2 degrees of the car at
  // rest.
  EXPECT_LT(std::fabs(std::remainder(nested.pose().angle, 360.0f)), 10.0f) << "upright";
}
