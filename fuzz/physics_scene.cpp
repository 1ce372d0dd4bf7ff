// Valid physics scenes built from the fuzz bytes: bodies, every collider and joint type, nested objects,
// with values drawn from ordinary ranges and from the edges of what a float holds. The scene is written
// as text, read back through the scene reader and run; then setters and transform moves with such values
// hit the live bodies. Nothing may reach an assertion of the physics engine.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/ObjectTreeReader.hpp"
#include "engine/json/JsonText.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using nlohmann::json;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// Turns the fuzz bytes into numbers, flags and JSON values, so that the same bytes build the same
// scene. Once the bytes run out, the provider returns the low end of an integer range: pick gives
// 0 and flag gives false. It holds a reference, so the provider must outlive it.
class Values {
 public:
  explicit Values(FuzzedDataProvider& in) : in_(in) {}

  // One number in `odds` is drawn at an edge (0: none). A single edge in the file refuses the whole scene,
  // so most scenes have none and reach the physics engine; live changes take edges more often.
  void setEdgeOdds(int odds) { odds_ = odds; }

  // Mostly ordinary numbers; now and then one at an edge.
  float number(float lo, float hi) {
    // Both zeros, the smallest positive float, values on either side of 1e5, infinities and NaN,
    // which a uniform draw would hardly ever hit.
    static const float edges[] = {
        0.0f, -0.0f,  1.4e-45f, -1.0f,  1e-7f, 2000.0f, 10000.0f, 99999.0f,
        1e5f, 1.1e5f, 1e30f,    -1e30f, 3e38f, kInf,    -kInf,    std::numeric_limits<float>::quiet_NaN()};
    if (in_.ConsumeIntegralInRange<int>(0, 7) == 0)
      return edges[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(edges) - 1)];
    return in_.ConsumeFloatingPointInRange<float>(lo, hi);
  }
  // JSON has no literal for infinity or NaN, so JsonText decides how such a number is written.
  json scalar(float lo, float hi) { return engine::JsonText::fromFloat(number(lo, hi)); }
  // Braces evaluate from left to right, so x takes its bytes before y.
  json vec(float lo, float hi) { return {scalar(lo, hi), scalar(lo, hi)}; }
  // The count runs from 0 up to and including most, so a polygon or chain can come out with too
  // few points to form a shape.
  json points(int most) {
    json out = json::array();
    const int n = in_.ConsumeIntegralInRange<int>(0, most);
    for (int i = 0; i < n; ++i) out.push_back(vec(-5.0f, 5.0f));
    return out;
  }
  bool flag() { return in_.ConsumeBool(); }
  // Gives 0 to n - 1; n must be at least 1, since the provider aborts on an empty range.
  int pick(int n) { return in_.ConsumeIntegralInRange<int>(0, n - 1); }
  engine::Vector2 vector(float lo, float hi) { return {number(lo, hi), number(lo, hi)}; }

 private:
  FuzzedDataProvider& in_;
  int odds_ = 0;
};

// Draws the fields common to the five collider types first, then those of the one picked. The
// result is only a description; the scene reader makes the component from it.
json collider(Values& v) {
  json c = json::object();
  c["offset"] = v.vec(-3.0f, 3.0f);
  c["density"] = v.scalar(0.0f, 10.0f);
  c["isTrigger"] = v.pick(6) == 0;
  switch (v.pick(5)) {
    case 0:
      c["type"] = "BoxCollider2D";
      c["size"] = v.vec(0.0f, 4.0f);
      c["edgeRadius"] = v.scalar(0.0f, 0.5f);
      break;
    case 1:
      c["type"] = "CircleCollider2D";
      c["radius"] = v.scalar(0.0f, 3.0f);
      break;
    case 2:
      c["type"] = "PolygonCollider2D";
      c["points"] = v.points(12);
      break;
    case 3:
      c["type"] = "EdgeCollider2D";
      c["points"] = v.points(6);
      c["edgeRadius"] = v.scalar(0.0f, 0.5f);
      break;
    default:
      c["type"] = "ChainCollider2D";
      c["points"] = v.points(8);
      c["loop"] = v.flag();
      break;
  }
  return c;
}

// An other of 0 or less means no partner, and connectedBody is then left out. Motor, limits,
// suspension and distance are written just for the kinds tested below.
json joint(Values& v, std::int64_t other) {
  static const char* kinds[] = {"HingeJoint2D", "SliderJoint2D", "WheelJoint2D", "DistanceJoint2D"};
  const char* kind = kinds[v.pick(4)];
  json j = {{"type", kind}, {"anchor", v.vec(-2.0f, 2.0f)}, {"enableCollision", v.flag()}};
  // The double braces make the object {"ref": 2}; a single pair would make the array ["ref", 2].
  if (other > 0) j["connectedBody"] = {{"ref", other}};
  if (v.flag()) j["breakForce"] = v.scalar(0.0f, 1000.0f);
  // As a std::string, == compares the text and not the pointers.
  const std::string k = kind;
  if (k == "HingeJoint2D" || k == "SliderJoint2D" || k == "WheelJoint2D") {
    j["useMotor"] = v.flag();
    j["motor"] = {{"motorSpeed", v.scalar(-500.0f, 500.0f)}, {"maxMotorTorque", v.scalar(0.0f, 1000.0f)}};
  }
  if (k == "HingeJoint2D" || k == "SliderJoint2D") {
    j["useLimits"] = v.flag();
    j["limits"] = {{"min", v.scalar(-180.0f, 180.0f)}, {"max", v.scalar(-180.0f, 180.0f)}};
  }
  if (k == "WheelJoint2D") {
    j["suspension"] = {{"dampingRatio", v.scalar(0.0f, 1.0f)},
                       {"frequency", v.scalar(0.0f, 10.0f)},
                       {"angle", v.scalar(0.0f, 180.0f)}};
  }
  if (k == "DistanceJoint2D") j["distance"] = v.scalar(0.0f, 5.0f);
  return j;
}

}  // namespace

// Builds the scene as JSON, passes it through text and the reader, ticks it, then changes it live.
// A scene the reader refuses ends the run as a normal outcome; a failure shows up as a trap or a
// crash. An empty input gives one object with no body and no collider.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Values v(in);
  v.setEdgeOdds(in.ConsumeIntegralInRange<int>(0, 3) == 0 ? 24 : 0);
  engine::LogCapture quiet;
  engine::registerPhysics2DTypes();

  // The scene: a few objects, some nested in the one before, with ids for joints to refer to.
  json objects = json::array();
  // The path from the current root object to the newest one. The pointers stay valid because a
  // nested object goes under the newest, whose children array is still empty, and a new root,
  // which may move the elements of objects, resets the path.
  std::vector<json*> chain;
  // Ids start at 1, so 0 in lastBody means no body yet.
  std::int64_t nextId = 1, lastBody = 0;
  const int count = v.pick(6) + 1;
  for (int i = 0; i < count; ++i) {
    json o = {{"name", "O" + std::to_string(i)},
              {"transform",
               {{"position", v.vec(-20.0f, 20.0f)},
                {"rotation", {v.scalar(-360.0f, 360.0f)}},
                {"scale", v.vec(-2.0f, 2.0f)}}}};
    json components = json::array();
    if (v.pick(4) != 0) {
      static const char* types[] = {"Dynamic", "Kinematic", "Static"};
      const std::int64_t id = nextId++;
      components.push_back({{"type", "Rigidbody2D"},
                            {"id", id},
                            {"bodyType", types[v.pick(3)]},
                            {"useAutoMass", v.flag()},
                            {"mass", v.scalar(0.01f, 100.0f)},
                            {"linearDrag", v.scalar(0.0f, 5.0f)},
                            {"angularDrag", v.scalar(0.0f, 5.0f)},
                            {"gravityScale", v.scalar(-2.0f, 2.0f)},
                            {"collisionDetection", v.flag() ? "Continuous" : "Discrete"}});
      // lastBody is updated after this, so a joint never refers to its own body: the body with id
      // 2 can get a joint to 1.
      if (lastBody > 0 && v.flag()) components.push_back(joint(v, lastBody));
      lastBody = id;
    }
    const int colliders = v.pick(3);
    for (int c = 0; c < colliders; ++c) components.push_back(collider(v));
    o["components"] = std::move(components);
    o["children"] = json::array();
    if (!chain.empty() && v.flag()) {
      json& parent = *chain.back();
      parent["children"].push_back(std::move(o));
      chain.push_back(&parent["children"].back());
    } else {
      objects.push_back(std::move(o));
      chain.assign(1, &objects.back());
    }
  }
  const std::string text = json{{"kind", "scene"}, {"objects", objects}}.dump();

  std::string error;
  auto root = engine::JsonText::parse(text, error);
  if (!root) __builtin_trap();  // what the writer writes, the reader takes
  engine::Engine eng;
  engine::PhysicsScene2D::of(eng).setGravity({0.0f, -10.0f});
  engine::Scene& scene = eng.scenes().createScene("Fuzz");
  engine::DataReport report;
  engine::ObjectTreeReader reader(report, "fuzz.json");
  for (const auto& o : (*root)["objects"]) reader.build(o, scene, nullptr, false);
  reader.fillFields();
  // The report is checked between filling and activating, so a refused scene is destroyed without
  // ever being ticked.
  if (!report.ok()) {
    reader.destroyBuilt();
    return 0;
  }
  reader.activate();
  // Five steps of 0.02 give the bodies 0.1 s of simulation before the live changes begin.
  for (int i = 0; i < 5; ++i) eng.tick(0.02f);

  // Live changes, with edges more often: setters clamp or refuse them and the scene goes on.
  v.setEdgeOdds(4);
  // Collected once and used in every step, so nothing in the loop may destroy a body. The collider
  // and joint lists are fetched anew each step.
  const auto bodies = scene.componentsOfType<engine::Rigidbody2D>();
  for (int step = 0; step < 8 && in.remaining_bytes() > 0; ++step) {
    if (!bodies.empty()) {
      engine::Rigidbody2D& b = *bodies[static_cast<std::size_t>(v.pick(static_cast<int>(bodies.size())))];
      switch (v.pick(10)) {
        case 0:
          b.setMass(v.number(0.01f, 100.0f));
          break;
        case 1:
          b.setDrag(v.number(-1.0f, 5.0f));
          break;
        case 2:
          b.setAngularDrag(v.number(-1.0f, 5.0f));
          break;
        case 3:
          b.setVelocity(v.vector(-50.0f, 50.0f));
          break;
        case 4:
          b.setAngularVelocity(v.number(-720.0f, 720.0f));
          break;
        case 5:
          b.addForce(v.vector(-1000.0f, 1000.0f),
                     v.flag() ? engine::ForceMode2D::Impulse : engine::ForceMode2D::Force);
          break;
        case 6:
          b.setPosition(v.vector(-50.0f, 50.0f));
          break;
        case 7:
          b.setCenterOfMass(v.vector(-5.0f, 5.0f));
          break;
        case 8:
          b.setInertia(v.number(0.0f, 10.0f));
          break;
        // Moves the object through its transform, where case 6 moves it through the body.
        default:
          b.transform().setPosition({v.number(-50.0f, 50.0f), v.number(-50.0f, 50.0f), 0.0f});
          break;
      }
    }
    if (auto boxes = scene.componentsOfType<engine::BoxCollider2D>(); !boxes.empty() && v.flag()) {
      boxes.front()->setSize(v.vector(0.0f, 4.0f));
    }
    if (auto circles = scene.componentsOfType<engine::CircleCollider2D>(); !circles.empty() && v.flag()) {
      // Ordinary draws reach 3000 units away, against 3 when the collider was built.
      circles.front()->setOffset(v.vector(-3000.0f, 3000.0f));
    }
    if (auto polys = scene.componentsOfType<engine::PolygonCollider2D>(); !polys.empty() && v.flag()) {
      // Three independent points may coincide or lie on one line.
      polys.front()->setPoints({v.vector(-5.0f, 5.0f), v.vector(-5.0f, 5.0f), v.vector(-5.0f, 5.0f)});
    }
    if (auto hinges = scene.componentsOfType<engine::HingeJoint2D>(); !hinges.empty() && v.flag()) {
      hinges.front()->setLimits({v.number(-180.0f, 180.0f), v.number(-180.0f, 180.0f)});
    }
    eng.tick(0.02f);
  }
  (void)engine::Physics2D::raycast(v.vector(-50.0f, 50.0f), v.vector(-1.0f, 1.0f), v.number(0.0f, 100.0f));
  (void)engine::Physics2D::overlapCircle(v.vector(-50.0f, 50.0f), v.number(0.0f, 10.0f));
  // The query results are not checked; an input passes by getting here.
  return 0;
}
