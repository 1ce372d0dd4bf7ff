// Values the physics engine cannot simulate, from scene files and from setters: each gets its own clear
// error, nothing else is lost, and none reaches a Box2D assertion (which would abort this test).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/SceneFile.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/ChainCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/SliderJoint2D.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The tests pass these two straight to setters and queries, while the scene files spell them as
// the strings "Infinity" and "NaN", because JSON has no literal for either.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Gives a test its own engine, a scene with one falling body and a temporary directory for scene
// files. The witness shares the world with the bad values, so if one of them spoils the simulation
// it shows as a witness that stops falling or has no finite position.
class BadValues : public ::testing::Test {
 protected:
  // The types are registered before a file is read, because the scene files name their components
  // by strings such as "Rigidbody2D".
  void SetUp() override {
    registerPhysics2DTypes();
    PhysicsScene2D::of(engine).setGravity({0.0f, -10.0f});
    scene = &engine.scenes().createScene("Level");
    // A body that must keep falling whatever else happens.
    SceneObject& o = scene->createObject("Witness");
    // Ten metres up with nothing placed underneath, so gravity alone decides where it goes.
    o.transform().setPosition({0, 10, 0});
    witness = &o.addComponent<Rigidbody2D>();
    o.addComponent<BoxCollider2D>();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the final
    // name can be taken from `pattern` only after the call. The unique name keeps tests that run
    // side by side out of each other's files.
    std::string pattern = (fs::temp_directory_path() / "bad-values-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Reads `text` as the scene file "Scenes/Bad.json" into the live scene; the report's text.
  std::string load(const std::string& text, bool& loaded) {
    // Every call reuses one file name, and truncation drops the text of the row before.
    const fs::path file = dir / "Bad.json";
    {
      // The inner block closes the stream, which flushes the text to disk before readSceneFile
      // opens the same file.
      std::ofstream out(file, std::ios::trunc);
      out << text;
    }
    DataReport report;
    // The short name is passed beside the real path, so the expected messages can start with
    // "Scenes/Bad.json" although the temporary directory differs from run to run.
    loaded = readSceneFile(*scene, file, "Scenes/Bad.json", report);
    return report.text();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.tick(0.02f);
  }
  // Advances the whole world by five ticks (0.1 s) as a side effect, so objects under test move
  // too. The height is compared with its own value just before, so the check can be repeated
  // however far the body has already dropped. The finite test is needed because minus infinity
  // would also count as lower.
  bool witnessFalls() {
    const float before = witness->position().y;
    steps(5);
    const float after = witness->position().y;
    return std::isfinite(after) && after < before;
  }

  // Owns the world; `scene` and `witness` below are plain pointers into it and are valid while it
  // lives.
  Engine engine;
  Scene* scene = nullptr;
  Rigidbody2D* witness = nullptr;
  fs::path dir;
};

// Builds a scene of two root objects: a faultless "Keep" and a "Car" that carries the values under
// test. `components` is the inside of a JSON array, so several entries are passed as one string
// separated by commas, and `transform` is a whole JSON object.
std::string sceneWith(const std::string& components, const std::string& transform = "{}") {
  return R"({"kind": "scene", "objects": [{"name": "Keep"}, {"name": "Car", "transform": )" + transform +
         R"(, "components": [)" + components + "]}]}";
}

// Chains `depth` children below one root, so nested(1) gives a root N holding one child N. Each
// level adds an array and an object to the three levels around it: 230 gives 463 JSON levels,
// under the 512 limit but over 200 objects, while 20000 gives 40003 and fails on the JSON limit.
std::string nested(int depth) {
  std::string s = R"({"name": "N")";
  for (int i = 0; i < depth; ++i) s += R"(, "children": [{"name": "N")";
  for (int i = 0; i < depth; ++i) s += "}]";
  return R"({"kind": "scene", "objects": [)" + s + "}]}";
}

}  // namespace

// Each row holds one bad value in an otherwise readable file. The load must fail, the report must
// contain the expected text, and the live scene must be left as it was with its physics still
// running.
TEST_F(BadValues, BadDataInASceneIsReportedWithFileObjectAndFieldAndNothingElseIsLost) {
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // The expected texts are matched as substrings, so most rows stop before the end of the message.
  // 1.4e-45 is about the smallest float above zero and prints as 1e-45. -3e38 still fits a float,
  // so it meets the range check and not the finite check. 1e999 is too large even for a double, so
  // that message names the file but no object or field.
  const Case cases[] = {
      {"negative linear drag", sceneWith(R"({"type": "Rigidbody2D", "linearDrag": -1})"),
       "Scenes/Bad.json: /Car:Rigidbody2D: field 'linearDrag': -1 is out of the range [0, 1000000]; 0 is "
       "used"},
      {"negative angular drag", sceneWith(R"({"type": "Rigidbody2D", "angularDrag": -0.5})"),
       "Scenes/Bad.json: /Car:Rigidbody2D: field 'angularDrag': -0.5 is out of the range"},
      {"denormal mass", sceneWith(R"({"type": "Rigidbody2D", "mass": 1.4e-45})"),
       "Scenes/Bad.json: /Car:Rigidbody2D: field 'mass': 1e-45 is out of the range [0.0001, 1000000000]; "
       "0.0001 is "
       "used"},
      {"infinite drag", sceneWith(R"({"type": "Rigidbody2D", "linearDrag": "Infinity"})"),
       "Scenes/Bad.json: /Car:Rigidbody2D: field 'linearDrag': expected a finite number, found inf; 0 is "
       "used"},
      {"huge box", sceneWith(R"({"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1e30, 1]})"),
       "Scenes/Bad.json: /Car:BoxCollider2D: field 'size.x': 1e+30 is out of the range [-10000, 10000]"},
      {"huge polygon point",
       sceneWith(
           R"({"type": "Rigidbody2D"}, {"type": "PolygonCollider2D", "points": [[0, 0], [1e30, 0], [0, 1]]})"),
       "Scenes/Bad.json: /Car:PolygonCollider2D: field 'points[1].x': 1e+30 is out of the range"},
      {"collider offset out of range", sceneWith(R"({"type": "CircleCollider2D", "offset": [0, -3e38]})"),
       "Scenes/Bad.json: /Car:CircleCollider2D: field 'offset.y': -3e+38 is out of the range"},
      {"NaN density", sceneWith(R"({"type": "CircleCollider2D", "density": "NaN"})"),
       "Scenes/Bad.json: /Car:CircleCollider2D: field 'density': expected a finite number, found nan"},
      {"infinite position", sceneWith(R"({"type": "Rigidbody2D"})", R"({"position": ["Infinity", 0]})"),
       "Scenes/Bad.json: /Car:transform: field 'position': expected finite coordinates"},
      {"number out of range", sceneWith(R"({"type": "Rigidbody2D", "mass": 1e999})"),
       "Scenes/Bad.json: holds a number out of range"},
      {"children nested 20,000 deep", nested(20000), "Scenes/Bad.json: nests deeper than 512 levels"},
      {"children nested past the tree limit", nested(230),
       ": field 'children': objects nest deeper than 200 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    // "Keep" is valid in the rows made by sceneWith, so a file that was applied in part would
    // raise this count.
    const std::size_t objects = scene->rootCount();
    // Starts as the opposite of the expected result, so the false checked below has to come from
    // the load.
    bool loaded = true;
    const std::string report = load(c.text, loaded);
    EXPECT_FALSE(loaded);
    EXPECT_NE(report.find(c.expected), std::string::npos) << report;
    EXPECT_EQ(scene->rootCount(), objects) << "a refused file adds nothing";
    EXPECT_TRUE(witnessFalls());
  }
}

// A collider's inertia about a distant origin is its own inertia plus mass times distance squared.
// For the circle at density 1 that is about 0.1 plus 0.785 * 2000 * 2000, or 3.1 million, where
// neighbouring floats are 0.25 apart. Subtracting the large part again can therefore leave zero or
// less, and the body must still end up with a positive inertia.
TEST_F(BadValues, CollidersFarFromTheirBodyOriginKeepAPositiveInertia) {
  struct Case {
    const char* what;
    std::string collider;
  };
  const Case cases[] = {
      {"circle 2,000 m out", R"({"type": "CircleCollider2D", "radius": 0.5, "offset": [2000, 0]})"},
      {"box 10,000 m out", R"({"type": "BoxCollider2D", "size": [1, 1], "offset": [10000, -10000]})"},
      {"thin box 99,000 m out", R"({"type": "BoxCollider2D", "size": [0.01, 0.01], "offset": [99000, 0]})"},
  };
  for (const Case& c : cases) {
    // Mass taken from the colliders and mass set on the body are both tried for each shape.
    for (const bool autoMass : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (autoMass ? ", auto mass" : ", set mass"));
      bool loaded = false;
      const std::string body =
          std::string(R"({"type": "Rigidbody2D", "useAutoMass": )") + (autoMass ? "true" : "false") + "}";
      const std::string report = load(sceneWith(body + ", " + c.collider), loaded);
      ASSERT_TRUE(loaded) << report;
      SceneObject* car = scene->findObject("/Car");
      ASSERT_NE(car, nullptr);
      auto* rb = car->getComponent<Rigidbody2D>();
      EXPECT_GT(rb->inertia(), 0.0f);
      EXPECT_GT(rb->mass(), 0.0f);
      // At 90 degrees per second, ten ticks of 0.02 s turn the body by up to 18 degrees, so a
      // rotation of exactly zero would mean that it cannot spin.
      rb->setAngularVelocity(90.0f);
      steps(10);
      EXPECT_TRUE(std::isfinite(rb->rotation()));
      EXPECT_NE(rb->rotation(), 0.0f) << "the body turns";
      // Both loaded objects go at once, so that "/Car" in the next pass finds the newly loaded
      // body and not this one.
      car->destroyImmediate();
      scene->findObject("/Keep")->destroyImmediate();
    }
  }
}

// Rows run in order on the same body and colliders. A finite value out of range is clamped to the
// nearest limit, and an infinite or NaN value is refused so that the earlier one stays. Each row
// checks the logged error, then the state after two ticks, then the witness.
TEST_F(BadValues, SettersRefuseOrClampWhatBox2DCannotTake) {
  SceneObject& o = scene->createObject("Car");
  o.transform().setPosition({100, 0, 0});  // well away from the witness
  auto& rb = o.addComponent<Rigidbody2D>();
  auto& box = o.addComponent<BoxCollider2D>();
  auto& circle = o.addComponent<CircleCollider2D>();
  // One tick first, so the setters act on a body that has already been simulated.
  steps(1);
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* error;
    // Called after two ticks, so it sees what the simulation made of the value and not just what
    // the setter stored.
    std::function<bool()> holds;
  };
  // Some results rest on earlier rows: the infinite drag is refused and leaves the 0 to which the
  // first row clamped its -2.
  const Case cases[] = {
      {"negative drag", [&] { rb.setDrag(-2.0f); }, "Rigidbody2D 'Car': field 'drag': -2 is out of the range",
       [&] { return rb.drag() == 0.0f; }},
      {"negative angular drag", [&] { rb.setAngularDrag(-1.0f); },
       "field 'angularDrag': -1 is out of the range", [&] { return rb.angularDrag() == 0.0f; }},
      {"infinite drag", [&] { rb.setDrag(kInf); },
       "field 'drag': expected a finite number, found inf; the value is "
       "refused",
       [&] { return rb.drag() == 0.0f; }},
      {"denormal mass", [&] { rb.setMass(1.4e-45f); }, "field 'mass': 1e-45 is out of the range",
       [&] { return rb.mass() == 1.0e-4f; }},
      {"NaN mass", [&] { rb.setMass(kNaN); }, "field 'mass': expected a finite number, found nan",
       [&] { return rb.mass() == 1.0f; }},
      {"negative inertia", [&] { rb.setInertia(-5.0f); }, "field 'inertia': -5 is out of the range",
       [&] { return rb.inertia() >= 0.0f; }},
      {"infinite centre of mass",
       [&] {
         rb.setCenterOfMass({kInf, 0.0f});
       },
       "field 'centerOfMass'", [&] { return std::isfinite(rb.centerOfMass().x); }},
      {"infinite position",
       [&] {
         rb.setPosition({0.0f, -kInf});
       },
       "field 'position'", [&] { return std::isfinite(rb.position().y); }},
      {"position out of range",
       [&] {
         // x is clamped to 1e5 and can be compared exactly two ticks later, because gravity acts
         // along y and the sideways velocity is zero.
         rb.setPosition({1e30f, 0.0f});
       },
       "field 'position.x': 1e+30 is out", [&] { return rb.position().x == 1.0e5f; }},
      {"NaN velocity",
       [&] {
         rb.setVelocity({kNaN, 0.0f});
       },
       "field 'velocity'", [&] { return std::isfinite(rb.velocity().x); }},
      {"huge velocity",
       [&] {
         // Both components fit a float, whose maximum is about 3.4e38, but the length of the
         // vector is about 4.2e38 and does not. Checking the components alone would let this
         // through, which is why the error speaks of the length.
         rb.setVelocity({3e38f, 3e38f});
       },
       "field 'velocity': length", [&] { return std::isfinite(rb.velocity().x); }},
      {"infinite angular velocity", [&] { rb.setAngularVelocity(-kInf); }, "field 'angularVelocity'",
       [&] { return std::isfinite(rb.angularVelocity()); }},
      {"infinite force",
       [&] {
         // A force shows in the velocity once a step has applied it, so the velocity is what this
         // row reads.
         rb.addForce({kInf, 0.0f});
       },
       "field 'force'", [&] { return std::isfinite(rb.velocity().x); }},
      {"NaN torque", [&] { rb.addTorque(kNaN, ForceMode2D::Impulse); }, "field 'torque'",
       [&] { return std::isfinite(rb.angularVelocity()); }},
      {"infinite move",
       [&] {
         rb.movePosition({kInf, kInf});
       },
       "field 'movePosition'", [&] { return std::isfinite(rb.position().x); }},
      {"huge gravity scale", [&] { rb.setGravityScale(1e38f); }, "field 'gravityScale': 1e+38 is out",
       [&] { return rb.gravityScale() == 1.0e4f; }},
      {"huge box",
       [&] {
         box.setSize({1e30f, 1e30f});
       },
       "BoxCollider2D 'Car': field 'size.x'", [&] { return box.size().x == 1.0e4f; }},
      {"box offset out of range",
       [&] {
         box.setOffset({0.0f, 1e30f});
       },
       "field 'offset.y'", [&] { return box.offset().y == 1.0e5f; }},
      {"negative density", [&] { circle.setDensity(-1.0f); }, "CircleCollider2D 'Car': field 'density'",
       [&] { return circle.density() == 0.0f; }},
      {"infinite radius", [&] { circle.setRadius(kInf); }, "field 'radius'",
       [&] { return std::isfinite(circle.radius()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew for each row, so that an error logged by an earlier row cannot satisfy this one.
    LogCapture log;
    c.set();
    EXPECT_TRUE(log.contains(LogKind::Error, c.error));
    steps(2);
    EXPECT_TRUE(c.holds());
    EXPECT_TRUE(std::isfinite(rb.position().x) && std::isfinite(rb.position().y));
    EXPECT_TRUE(witnessFalls());
    // Back to a sane state for the next row.
    rb.setPosition({100.0f, 0.0f});
    // Position and velocities are put back, but other properties are not: a gravity scale clamped
    // to 1e4 stays in force for the rows after it.
    rb.setVelocity({0.0f, 0.0f});
    rb.setAngularVelocity(0.0f);
    // The denormal row leaves a mass of 1e-4. Without this reset the NaN row after it would keep
    // that value and miss the 1 it expects.
    rb.setMass(1.0f);
  }
}

// Here the bad values come in through the transform and not through a body setter, so the errors
// are looked for after the steps that follow the move.
TEST_F(BadValues, ATransformMovedOutOfRangeClampsTheBody) {
  SceneObject& o = scene->createObject("Runaway");
  o.transform().setPosition({100, 0, 0});
  auto& rb = o.addComponent<Rigidbody2D>();
  o.addComponent<CircleCollider2D>();
  SceneObject& wall = scene->createObject("Wall");
  wall.transform().setPosition({-100, 0, 0});
  // The wall has no Rigidbody2D, so its error has to come from the collider and carry the
  // collider's name.
  wall.addComponent<ChainCollider2D>().setPoints({{-1, 0}, {1, 0}});
  steps(1);
  LogCapture log;
  // One move carries both kinds of fault: x is not finite and y is finite but out of range, and
  // each gets its own message.
  o.transform().setPosition({kInf, 1e30f, 0.0f});
  wall.transform().setPosition({kNaN, 0.0f, 0.0f});
  steps(3);
  EXPECT_TRUE(log.contains(LogKind::Error, "Rigidbody2D 'Runaway': field 'position.x': expected a finite"));
  EXPECT_TRUE(log.contains(LogKind::Error, "Rigidbody2D 'Runaway': field 'position.y': 1e+30 is out"));
  EXPECT_TRUE(log.contains(LogKind::Error, "ChainCollider2D 'Wall': field 'position.x'"));
  EXPECT_TRUE(std::isfinite(rb.position().x));
  EXPECT_TRUE(witnessFalls());
}

// Covers joint settings first and then world queries. The arm stays near (100, 0) because its
// joints name no connected body and so hold it to the world.
TEST_F(BadValues, JointsAndQueriesTakeNoValueBox2DCannot) {
  SceneObject& a = scene->createObject("Arm");
  a.transform().setPosition({100, 0, 0});
  auto& body = a.addComponent<Rigidbody2D>();
  a.addComponent<BoxCollider2D>();
  auto& hinge = a.addComponent<HingeJoint2D>();
  auto& slider = a.addComponent<SliderJoint2D>();
  // Limits are switched on before the bad ones arrive, so the joints would put them to use.
  hinge.setUseLimits(true);
  slider.setUseLimits(true);
  steps(1);
  LogCapture log;
  hinge.setLimits({kNaN, kNaN});
  slider.setLimits({-kInf, kNaN});
  // The speed is infinite and the torque negative; the check below looks for the torque's message.
  hinge.setMotor({kInf, -1.0f});
  hinge.setAnchor({kNaN, 0.0f});
  EXPECT_TRUE(
      log.contains(LogKind::Error, "HingeJoint2D 'Arm': field 'limits.min': expected a finite number"));
  EXPECT_TRUE(log.contains(LogKind::Error, "SliderJoint2D 'Arm': field 'limits.max'"));
  EXPECT_TRUE(log.contains(LogKind::Error, "HingeJoint2D 'Arm': field 'motor.maxMotorTorque': -1 is out"));
  EXPECT_TRUE(log.contains(LogKind::Error, "HingeJoint2D 'Arm': field 'anchor'"));
  // The joints go through the solver after the bad settings, which is where a value that slipped
  // in would do its damage.
  steps(3);
  EXPECT_TRUE(std::isfinite(body.position().y));

  // Queries from odd places find nothing rather than reach the engine's assertions.
  EXPECT_FALSE(Physics2D::raycast({kInf, 0.0f}, {1.0f, 0.0f}).collider.get());
  EXPECT_FALSE(Physics2D::raycast({100.0f, 5.0f}, {kNaN, 1.0f}).collider.get());
  // A finite origin can still be refused for lying far outside the world's range.
  EXPECT_FALSE(Physics2D::raycast({1e30f, 0.0f}, {0.0f, 1.0f}, 1.0f).collider.get());
  // The origin is in range here but the ray is too short: 1e-30 squared is 1e-60, which a float
  // rounds to zero, so the ray would have no usable length.
  EXPECT_FALSE(Physics2D::raycast({90000.0f, 0.0f}, {0.0f, 1.0f}, 1e-30f).collider.get());
  EXPECT_TRUE(Physics2D::raycastAll({kNaN, 0.0f}, {1.0f, 0.0f}).empty());
  EXPECT_FALSE(Physics2D::overlapPoint({kInf, kInf}).get());
  EXPECT_FALSE(Physics2D::overlapCircle({kNaN, 0.0f}, 1.0f).get());
  // An infinite radius has a sensible answer, unlike an infinite or NaN centre, so this query must
  // find something.
  EXPECT_TRUE(Physics2D::overlapCircle({100.0f, 0.0f}, kInf).get()) << "an endless circle meets the arm";
  EXPECT_TRUE(witnessFalls());
}
