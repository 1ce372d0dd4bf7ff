// Sequences of contact notices (collisions and triggers) as receivers hear them.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

using namespace engine;

namespace {

using NoticeLog = std::map<std::string, std::vector<std::string>>;

// Writes every notice it hears into the shared log under its object's name.
struct Recorder : Component {
  // Filled in by World::listen. A Recorder added without it would write through a null pointer at
  // its first notice.
  NoticeLog* log = nullptr;
  // Counted apart from the log, because two recorders on one object share a log entry and could
  // not be told apart there.
  int stays = 0;
  // The list for a name is created by operator[] at the first notice, so an object that hears
  // nothing has no key at all. Comparing whole maps therefore also checks that unlisted receivers
  // stayed silent.
  void add(const std::string& what, const std::string& other) {
    (*log)[name()].push_back(what + " " + other);
  }
  void onCollisionEnter2D(const Collision2D& c) override { add("CollisionEnter", c.sceneObject().name()); }
  void onCollisionStay2D(const Collision2D& c) override {
    ++stays;
    add("CollisionStay", c.sceneObject().name());
  }
  void onCollisionExit2D(const Collision2D& c) override { add("CollisionExit", c.sceneObject().name()); }
  void onTriggerEnter2D(Collider2D& o) override { add("TriggerEnter", o.sceneObject().name()); }
  void onTriggerStay2D(Collider2D& o) override { add("TriggerStay", o.sceneObject().name()); }
  void onTriggerExit2D(Collider2D& o) override { add("TriggerExit", o.sceneObject().name()); }
};

// Runs of the same entry collapse into one, marked with '*'.
std::vector<std::string> collapse(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  for (const std::string& s : in) {
    // Three equal entries "S", "S", "S" become "S", then "S*", then stay "S*". The length of a run
    // is lost on purpose, so the expected lists do not depend on how many steps a ball rests.
    if (!out.empty() && (out.back() == s || out.back() == s + "*")) {
      if (out.back() == s) out.back() += "*";
      continue;
    }
    out.push_back(s);
  }
  return out;
}

// One engine with one scene, a slab for ground and objects that fall on it. Each object built by
// the helpers gets a Recorder, and all of those write to the one log here.
struct World {
  // Before the engine: receivers still write to it while the engine shuts down.
  NoticeLog log;
  Engine engine;
  Scene* scene = nullptr;

  World() {
    // A round 10 keeps the fall times and speeds in these tests easy to work out by hand.
    PhysicsScene2D::of(engine).setGravity({0.0f, -10.0f});
    scene = &engine.scenes().createScene("Level");
  }
  // The reference returned lets a test read the counter of this one recorder, or ignore it.
  Recorder& listen(SceneObject& o) {
    auto& r = o.addComponent<Recorder>();
    r.log = &log;
    return r;
  }
  // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0, and it reaches from
  // x = -10 to 10. It has no Rigidbody2D, which the approach speed test relies on when it expects
  // a null body.
  SceneObject& ground() {
    SceneObject& g = scene->createObject("Ground");
    g.transform().setPosition({0.0f, -0.5f, 0.0f});
    g.addComponent<BoxCollider2D>().setSize({20.0f, 1.0f});
    listen(g);
    return g;
  }
  // Collider and body sit on the same object, so it hears each contact as one receiver. With the
  // default radius of 0.5 a ball comes to rest with its centre near y = 0.5.
  SceneObject& ball(const std::string& name, Vector2 at, int layer = 0) {
    SceneObject& b = scene->createObject(name);
    b.setLayer(layer);
    b.transform().setPosition({at.x, at.y, 0.0f});
    b.addComponent<Rigidbody2D>();
    b.addComponent<CircleCollider2D>();
    listen(b);
    return b;
  }
  // The trigger is 6 wide and 1 high. Placed at {0, 3} it covers x from -3 to 3 and y from 2.5 to
  // 3.5, wide enough for balls dropped at x = -1.5 and 1.5.
  SceneObject& zone(Vector2 at, int layer = 0) {
    SceneObject& z = scene->createObject("Zone");
    z.setLayer(layer);
    z.transform().setPosition({at.x, at.y, 0.0f});
    auto& box = z.addComponent<BoxCollider2D>();
    box.setSize({6.0f, 1.0f});
    box.setIsTrigger(true);
    listen(z);
    return z;
  }
  // A tick of 0.02 s is one physics step, so 100 steps are 2 simulated seconds.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.tick(0.02f);
  }
};

// A script builds and runs its own World; the Sequences test then compares the log it leaves
// behind.
struct Case {
  const char* name;
  std::function<void(World&)> script;
  NoticeLog expected;  // collapsed, per receiver; receivers not listed must hear nothing
};

// The star demands at least two stay notices in a row. A single one would collapse to the plain
// entry and fail the comparison.
const std::vector<std::string> kRestsOnGround{"CollisionEnter Ground", "CollisionStay Ground*"};
const std::vector<std::string> kGroundHeldBall{"CollisionEnter Ball", "CollisionStay Ball*"};

const Case kCases[] = {
    {"a ball lands and rests: enter once, then stay every step",
     [](World& w) {
       w.ground();
       // From y = 2 the ball falls 1.5 m before it touches, which takes about 0.55 s or 28 steps.
       // The rest of the 100 steps yield the stay notices.
       w.ball("Ball", {0, 2});
       w.steps(100);
     },
     {{"Ball", kRestsOnGround}, {"Ground", kGroundHeldBall}}},
    {"a resting ball moved away by its transform exits",
     [](World& w) {
       w.ground();
       SceneObject& b = w.ball("Ball", {0, 2});
       w.steps(100);
       b.transform().setPosition({0.0f, 5.0f, 0.0f});
       // Three steps give time for the exit but not for a new landing: in 0.06 s the ball drops
       // only about 2 cm from y = 5.
       w.steps(3);
     },
     {{"Ball", {"CollisionEnter Ground", "CollisionStay Ground*", "CollisionExit Ground"}},
      {"Ground", {"CollisionEnter Ball", "CollisionStay Ball*", "CollisionExit Ball"}}}},
    {"a ball falls through a trigger onto the ground",
     [](World& w) {
       w.ground();
       w.zone({0, 3});
       w.ball("Ball", {0, 6});
       // The 5.5 m fall through the zone takes a little over 1 s, so 150 steps (3 s) leave time
       // for the ball to rest on the ground as well.
       w.steps(150);
     },
     {{"Ball",
       {"TriggerEnter Zone", "TriggerStay Zone*", "TriggerExit Zone", "CollisionEnter Ground",
        "CollisionStay Ground*"}},
      {"Zone", {"TriggerEnter Ball", "TriggerStay Ball*", "TriggerExit Ball"}},
      {"Ground", kGroundHeldBall}}},
    {"a disabled receiver hears everything",
     [](World& w) {
       // Only the Recorder is disabled, not the collider, so the contact itself goes on. The
       // expected lists equal those of the first case.
       w.ground().getComponent<Recorder>()->setEnabled(false);
       w.ball("Ball", {0, 2});
       w.steps(100);
     },
     {{"Ball", kRestsOnGround}, {"Ground", kGroundHeldBall}}},
    {"a trigger on a layer that ignores one ball's layer hears only the other ball",
     [](World& w) {
       // The zone is on layer 4 and "Ignored" on layer 8, so that pair is dropped, while "Seen" on
       // layer 9 still meets the zone. There is no ground here: in 2 s both balls fall far past
       // the zone, which gives the exit too.
       PhysicsScene2D::of(w.engine).ignoreLayerCollision(4, 8);
       w.zone({0, 3}, 4);
       w.ball("Ignored", {-1.5f, 6}, 8);
       w.ball("Seen", {1.5f, 6}, 9);
       w.steps(100);
     },
     {{"Zone", {"TriggerEnter Seen", "TriggerStay Seen*", "TriggerExit Seen"}},
      {"Seen", {"TriggerEnter Zone", "TriggerStay Zone*", "TriggerExit Zone"}}}},
    {"a ball destroyed while touching: the ground hears the exit, the ball nothing more",
     [](World& w) {
       w.ground();
       SceneObject& b = w.ball("Ball", {0, 2});
       w.steps(100);
       // The ball's own list must end with the stays, since its recorder goes away with the
       // object. The ground must still be told.
       b.destroy();
       w.steps(5);
     },
     {{"Ball", kRestsOnGround},
      {"Ground", {"CollisionEnter Ball", "CollisionStay Ball*", "CollisionExit Ball"}}}},
    {"a collider switched off while touching: both sides hear the exit at once",
     [](World& w) {
       w.ground();
       SceneObject& b = w.ball("Ball", {0, 2});
       w.steps(100);
       b.getComponent<CircleCollider2D>()->setEnabled(false);
       // Checked before another step runs, so the exit has to be sent from within setEnabled. The
       // 20 steps after it would show a second exit as "CollisionExit Ball*".
       EXPECT_EQ(w.log["Ground"].back(), "CollisionExit Ball");
       w.steps(20);
     },
     {{"Ball", {"CollisionEnter Ground", "CollisionStay Ground*", "CollisionExit Ground"}},
      {"Ground", {"CollisionEnter Ball", "CollisionStay Ball*", "CollisionExit Ball"}}}},
    {"a collider on a child reports to its own object and to the body's",
     [](World& w) {
       w.ground();
       // Built by hand because the ball helper would put the collider on the same object as the
       // body. The ground's list names "Ball" and not "Shape": the other party in a collision is
       // reported as the body's object.
       SceneObject& b = w.scene->createObject("Ball");
       b.transform().setPosition({0.0f, 2.0f, 0.0f});
       b.addComponent<Rigidbody2D>();
       w.listen(b);
       SceneObject& shape = b.createChild("Shape");
       shape.addComponent<CircleCollider2D>();
       w.listen(shape);
       w.steps(100);
     },
     {{"Ball", kRestsOnGround}, {"Shape", kRestsOnGround}, {"Ground", kGroundHeldBall}}},
    {"an ignored pair never touches",
     [](World& w) {
       SceneObject& g = w.ground();
       SceneObject& b = w.ball("Ball", {0, 2});
       Physics2D::ignoreCollision(*g.getComponent<Collider2D>(), *b.getComponent<Collider2D>());
       w.steps(100);
       // Free fall for 2 s ends near y = -18. The slab's underside is at y = -1, so anything below
       // -2 means the ball went right through and did not just sink in.
       EXPECT_LT(b.transform().position().y, -2.0f);
     },
     {}},
};

}  // namespace

TEST(ContactNotices, Sequences) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps settings such as ignored layers out of the next one.
    World w;
    c.script(w);
    NoticeLog got;
    for (const auto& [who, entries] : w.log) got[who] = collapse(entries);
    EXPECT_EQ(got, c.expected);
  }
}

TEST(ContactNotices, CollisionTellsTheOtherPartyContactPointsAndApproachSpeed) {
  World w;
  SceneObject& g = w.ground();
  SceneObject& b = w.ball("Ball", {0, 3});
  // Copies what the first collision reports into plain fields, to be compared after the run. It
  // sits on the ball, so the ground is the other party.
  struct Probe : Component {
    bool entered = false;
    int staysAfterEnter = 0;
    Vector2 relativeVelocity, normal, point;
    const Collider2D* other = nullptr;
    const Rigidbody2D* otherBody = nullptr;
    const Rigidbody2D* ownBody = nullptr;
    void onCollisionEnter2D(const Collision2D& c) override {
      entered = true;
      relativeVelocity = c.relativeVelocity();
      // A failed ASSERT leaves only this method, and the fields below it keep their initial
      // values.
      ASSERT_GE(c.contactCount(), 1);
      normal = c.getContact(0).normal;
      point = c.getContact(0).point;
      other = &c.collider();
      otherBody = c.rigidbody();
      ownBody = c.otherRigidbody();
      // Contacts are numbered from 0, so the count itself is the first index out of range.
      EXPECT_THROW(c.getContact(c.contactCount()), std::out_of_range);
    }
    void onCollisionStay2D(const Collision2D&) override { ++staysAfterEnter; }
  };
  Probe& p = b.addComponent<Probe>();
  int stepsAfterEnter = 0;
  for (int i = 0; i < 120; ++i) {
    // Read before the tick, so the step that brings the enter is not counted. That step gives an
    // enter and no stay; each later one must give exactly one stay.
    const bool before = p.entered;
    w.engine.tick(0.02f);
    if (before) ++stepsAfterEnter;
  }
  ASSERT_TRUE(p.entered);
  EXPECT_EQ(p.staysAfterEnter, stepsAfterEnter) << "one stay notice per step after the enter";
  EXPECT_EQ(p.other, g.getComponent<Collider2D>());
  EXPECT_EQ(p.otherBody, nullptr) << "the ground has no body";
  EXPECT_EQ(p.ownBody, b.getComponent<Rigidbody2D>());
  // Falling 2.5 m under 10 m/s^2 gives about 7 m/s; the ground moves up relative to the ball.
  EXPECT_NEAR(p.relativeVelocity.y, 7.0f, 0.5f);
  EXPECT_NEAR(p.normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(p.normal.y, 1.0f, 1e-4f) << "points from the ground towards the ball";
  // The ground's top face is at y = 0; the tolerance allows for a slight gap or overlap at the
  // moment of contact.
  EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
}

TEST(ContactNotices, ExceptionInAReceiverIsLoggedAndOthersStillHear) {
  World w;
  w.ground();
  SceneObject& b = w.ball("Ball", {0, 2});
  // Throws from the enter notice, between the two recorders on the same object.
  struct Thrower : Component {
    void onCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
  };
  // The ball's recorder comes first; another after the thrower must hear the notices too.
  LogCapture capture;
  b.addComponent<Thrower>();
  SceneObject& shape = b;
  // Also the ball's object, under another name. Both recorders log as "Ball", so the check below
  // uses this one's own counter to prove that it was reached.
  Recorder& late = w.listen(shape);
  w.steps(100);
  EXPECT_TRUE(capture.contains(LogKind::Error, "boom"));
  EXPECT_GT(late.stays, 0);
}
