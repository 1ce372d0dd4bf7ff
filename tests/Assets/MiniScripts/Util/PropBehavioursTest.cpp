// Prop behaviours: toggles, velocity caps and pushes, collision ignoring, random spin, destroy events.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Assets/MiniScripts/Util/PropBehaviours.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "engine/terrain/Terrain2D.hpp"
#include "engine/terrain/TerrainPath.hpp"

#include "tests/Assets/MiniScripts/NoteEvent.hpp"

namespace {

using namespace Assets::MiniScripts::Util;
namespace Ev = Assets::modules::code_events::Events;

// Each test gets its own engine and its own journal, so nothing it creates or logs reaches the
// next test. The behaviour types are registered in SetUp, before a test adds its first component.
class PropBehavioursTest : public ::testing::Test {
 protected:
  void SetUp() override { registerPropBehavioursTypes(); }
  // Builds an event that is tied to this test's journal under the given label. The order of labels
  // in the journal is how the tests see which events ran, how often and in what order.
  engine::Handle<Ev::CodeEvent> note(const std::string& label) {
    return miniscripts_test::makeNote(eng, journal, label);
  }
  // A body without gravity, its behaviour's first frame run.
  engine::Rigidbody2D& body(engine::SceneObject& o) {
    auto& rb = o.addComponent<engine::Rigidbody2D>();
    // With gravity left on, a physics step would add to the vertical speed and blur the velocities
    // that the tests compare.
    rb.setGravityScale(0);
    return rb;
  }
  engine::Engine eng;
  std::vector<std::string> journal;
};

TEST_F(PropBehavioursTest, ToggleRunsFirstThenSecondAlternately) {
  auto& t = eng.createObject("lever").addComponent<ToggleEvent>();
  t.first = {note("on")};
  t.second = {note("off")};
  t.DoToggleEvent();
  // The flag is already up after the first call, the one that ran "on". So true means that the
  // first list was the last to run.
  EXPECT_TRUE(t.toggled);
  t.DoToggleEvent();
  t.DoToggleEvent();
  EXPECT_EQ(journal, (std::vector<std::string>{"on", "off", "on"}));
  // Three calls leave the flag true, so Toggle() turns it over and returns the new value, false.
  // The journal still holds three entries, which shows that Toggle() changes the flag without
  // running either list.
  EXPECT_FALSE(t.Toggle());
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(PropBehavioursTest, VelocityCapsPerAxis) {
  struct Case {
    engine::Vector2 start;
    engine::Vector2 limit;
    engine::Vector2 limited;  // RigidBody2DLimitVelocity: upper caps only
    engine::Vector2 moved;    // RigidBody2DMove: negative limits are lower caps
  };
  // Third row: the limiter takes the smaller value on each axis, min(-5, -2) = -5, while the mover
  // treats the negative x limit as a floor and gives max(-5, -2) = -2. Its y limit of 0 still
  // counts as an upper cap, so -6 stays. Fourth row: the limiter pulls -1 down to -2, the mover
  // leaves -1 alone, and both cut y from 4 to 0.
  const Case cases[] = {
      {{5, 5}, {2, 3}, {2, 3}, {2, 3}},
      {{1, -1}, {2, 3}, {1, -1}, {1, -1}},
      {{-5, -6}, {-2, 0}, {-5, -6}, {-2, -6}},
      {{-1, 4}, {-2, 0}, {-2, 0}, {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y);
    auto& a = eng.createObject("a");
    auto& ra = body(a);
    auto& lim = a.addComponent<RigidBody2DLimitVelocity>();
    lim.velocityLimit = c.limit;
    auto& b = eng.createObject("b");
    auto& rbb = body(b);
    auto& mv = b.addComponent<RigidBody2DMove>();
    // With this flag on, the mover's velocity field acts as the limit. No push is set, so a change
    // in speed can only come from the cap.
    mv.limitVelocity = true;
    mv.velocity = c.limit;
    // The engine is not ticked in this test. Calling start and fixedUpdate by hand keeps a physics
    // step from running between setting a velocity and reading it back.
    lim.start();
    mv.start();
    ra.setVelocity(c.start);
    rbb.setVelocity(c.start);
    lim.fixedUpdate();
    mv.fixedUpdate();
    EXPECT_FLOAT_EQ(ra.velocity().x, c.limited.x);
    EXPECT_FLOAT_EQ(ra.velocity().y, c.limited.y);
    EXPECT_FLOAT_EQ(rbb.velocity().x, c.moved.x);
    EXPECT_FLOAT_EQ(rbb.velocity().y, c.moved.y);
  }
}

TEST_F(PropBehavioursTest, MoveImpulseChangesVelocityAndChangeVelocitySetsAllBodies) {
  auto& o = eng.createObject("cart");
  auto& rb = body(o);
  rb.setMass(2);
  auto& mv = o.addComponent<RigidBody2DMove>();
  mv.mode = engine::ForceMode2D::Impulse;
  mv.move = {4, 0};
  mv.start();
  mv.fixedUpdate();
  // An impulse is divided by the mass and takes no account of time: 4 / 2 = 2 units per second
  // after a single fixedUpdate.
  EXPECT_NEAR(rb.velocity().x, 2, 1e-4);

  auto& other = eng.createObject("other");
  auto& rb2 = body(other);
  auto& holder = eng.createObject("setter");
  // Switching the holder on is what applies the velocity, so it stays off until the bodies and the
  // value are filled in. Added to an active object, the behaviour could act on an empty list.
  holder.setActive(false);
  auto& cv = holder.addComponent<Rigidbody2DChangeVelocity>();
  // The empty third handle has to be skipped, and it must not stop the two real bodies from being
  // set.
  cv.bodies = {engine::Handle<engine::Rigidbody2D>(&rb), engine::Handle<engine::Rigidbody2D>(&rb2), {}};
  cv.velocity = {0, 7};
  holder.setActive(true);
  EXPECT_FLOAT_EQ(rb.velocity().y, 7);
  EXPECT_FLOAT_EQ(rb2.velocity().x, 0);
  EXPECT_FLOAT_EQ(rb2.velocity().y, 7);
}

TEST_F(PropBehavioursTest, IgnoreCollisionSetsAndClearsPairsAndChangePositionMoves) {
  auto& c1 = eng.createObject("c1").addComponent<engine::BoxCollider2D>();
  auto& c2 = eng.createObject("c2").addComponent<engine::BoxCollider2D>();
  auto& c3 = eng.createObject("c3").addComponent<engine::BoxCollider2D>();
  // This pair is ignored beforehand so that the entry with false has something to clear. Otherwise
  // the check on c1 and c3 would pass even if that entry did nothing.
  engine::Physics2D::ignoreCollision(c1, c3, true);
  auto& holder = eng.createObject("ignorer");
  holder.setActive(false);
  auto& ig = holder.addComponent<IgnoreCollision>();
  using H = engine::Handle<engine::Collider2D>;
  // One entry sets a pair, one clears a pair, and the last has an empty second collider and must
  // be passed over. They take effect when the holder is switched on, with no frame in between.
  ig.colliders = {{H(&c1), H(&c2), true}, {H(&c1), H(&c3), false}, {H(&c2), H(), true}};
  holder.setActive(true);
  EXPECT_TRUE(engine::Physics2D::getIgnoreCollision(c1, c2));
  EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(c1, c3));

  auto& target = eng.createObject("target");
  target.transform().setPosition({3, -2, 1});
  auto& mover = eng.createObject("mover").addComponent<ChangePosition>();
  mover.objectToMove = engine::Handle<engine::Transform>(&c3.transform());
  // The object that moves is the one named in objectToMove, not the mover itself. The whole
  // position is taken over, depth included, which is why z is checked as well as x.
  mover.MoveToPosition(target.transform());
  EXPECT_FLOAT_EQ(c3.transform().position().x, 3);
  EXPECT_FLOAT_EQ(c3.transform().position().z, 1);
}

TEST_F(PropBehavioursTest, RandomSpinStaysInRangeAndTurnsBySpeedTimesFrameTime) {
  // A fixed seed makes the drawn speed the same on each run of the test.
  engine::Random::global().initState(5);
  auto& o = eng.createObject("fan");
  auto& spin = o.addComponent<RandomRotateAnimation>();
  spin.startRotation = {0, 0, 10};
  spin.endRotation = {0, 0, 20};
  // The speed is drawn by the end of this first frame. The angle is read only afterwards, so the
  // difference below covers exactly one frame.
  eng.tick(0.1f);
  EXPECT_GE(spin.speed.z, 10);
  EXPECT_LE(spin.speed.z, 20);
  const float before = o.transform().localEulerAngles().z;
  eng.tick(0.1f);
  // A drawn speed of 15 would turn the fan by 15 * 0.1 = 1.5 degrees. At 20 degrees per second at
  // most, two frames stay far below 360, so the plain subtraction meets no wrap-around.
  EXPECT_NEAR(o.transform().localEulerAngles().z - before, spin.speed.z * 0.1f, 1e-3);
}

TEST_F(PropBehavioursTest, DestroyRunsCodeEventsInOrder) {
  auto& o = eng.createObject("crate");
  auto& s = o.addComponent<StageEventOnDestroy>();
  s.codeEvents = {note("a"), note("b")};
  eng.tick(0.02f);
  // The events have to run inside this call, since no further frame is ticked before the journal
  // is read.
  o.destroyImmediate();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(PropBehavioursTest, CollidersWithTheSameIdIgnoreEachOther) {
  struct Entry {
    const char* id;
    engine::Collider2D* coll = nullptr;
  };
  // Of the three possible pairs only gate with gate shares an id. The wall must go on colliding
  // with both gates.
  std::vector<Entry> entries{{"gate"}, {"gate"}, {"wall"}};
  std::vector<engine::SceneObject*> objects;
  for (auto& e : entries) {
    auto& o = eng.createObject(e.id);
    o.setActive(false);
    // The loop variable is a reference, so the pointer lands in the stored entry and the checks at
    // the end can use it.
    e.coll = &o.addComponent<engine::BoxCollider2D>();
    auto& ig = o.addComponent<IgnoreCollisionsByID>();
    ig.ID = e.id;
    ig.coll = engine::Handle<engine::Collider2D>(e.coll);
    objects.push_back(&o);
  }
  // All three objects are fully set up before the first one is switched on, so no behaviour comes
  // on with an empty ID or without its collider.
  for (auto* o : objects) o->setActive(true);
  EXPECT_TRUE(engine::Physics2D::getIgnoreCollision(*entries[0].coll, *entries[1].coll));
  EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(*entries[0].coll, *entries[2].coll));
  EXPECT_FALSE(engine::Physics2D::getIgnoreCollision(*entries[1].coll, *entries[2].coll));
}

TEST_F(PropBehavioursTest, RandomSpritePacksShareOneIndex) {
  auto tex = std::make_shared<engine::Texture2D>(8, 8);
  std::vector<std::shared_ptr<engine::Sprite>> roofs, chimneys;
  for (int i = 0; i < 3; ++i) {
    // Each sprite is a separate object even though texture and rectangle are the same. The search
    // below can therefore tell by pointer which index was drawn.
    roofs.push_back(engine::Sprite::create(tex, engine::Rect(0, 0, 8, 8)));
    // The gap at index 1 covers a pack that has no sprite for the drawn index.
    chimneys.push_back(i == 1 ? nullptr : engine::Sprite::create(tex, engine::Rect(0, 0, 8, 8)));
  }
  for (int seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random::global().initState(seed);
    auto& o = eng.createObject("house");
    auto& roof = eng.createObject("roof").addComponent<engine::SpriteRenderer>();
    auto& chimney = eng.createObject("chimney").addComponent<engine::SpriteRenderer>();
    auto& door = eng.createObject("door").addComponent<engine::SpriteRenderer>();
    auto keep = engine::Sprite::create(tex, engine::Rect(0, 0, 4, 4));
    // Starting with a known sprite lets the checks tell a renderer that was left alone from one
    // that was cleared.
    chimney.setSprite(keep);
    door.setSprite(keep);
    auto& r = o.addComponent<RandomSpriteMultiple>();
    r.spritePacks = {{engine::Handle<engine::SpriteRenderer>(&roof), roofs},
                     {engine::Handle<engine::SpriteRenderer>(&chimney), chimneys},
                     {engine::Handle<engine::SpriteRenderer>(&door), {roofs[0]}}};
    r.start();
    const auto at = std::find(roofs.begin(), roofs.end(), roof.sprite());
    // This must stop the test, because an index of 3 would read past the end of chimneys below.
    ASSERT_NE(at, roofs.end());
    const auto index = static_cast<std::size_t>(at - roofs.begin());
    // Index 2 gives the roof roofs[2] and the chimney chimneys[2], while the door keeps its sprite
    // because its pack has one entry only. Index 1 leaves both chimney and door as they were, the
    // first for its null entry and the second for its short pack.
    EXPECT_EQ(chimney.sprite(), index == 1 ? keep : chimneys[index]);
    EXPECT_EQ(door.sprite(), index == 0 ? roofs[0] : keep);
  }
}

TEST_F(PropBehavioursTest, SwapReversesThePathPoints) {
  auto& o = eng.createObject("road");
  auto& path = o.addComponent<engine::TerrainPath>();
  path.setPoints({{0, 0}, {4, 1}, {8, 0}});
  o.addComponent<SwapPlacesTerraPath>().SwapCordinates();
  ASSERT_EQ(path.pointCount(), 3);
  // The points (0,0), (4,1), (8,0) become (8,0), (4,1), (0,0). With an odd count the middle point
  // stays in its place.
  EXPECT_FLOAT_EQ(path.points()[0].x, 8);
  EXPECT_FLOAT_EQ(path.points()[1].y, 1);
  EXPECT_FLOAT_EQ(path.points()[2].x, 0);
}

TEST_F(PropBehavioursTest, SpawnerScattersCopiesAlongThePathAtDrawnSpacing) {
  engine::Template bush("Bush", "Bush.json", nlohmann::json{{"id", 1}, {"name", "Bush"}});
  struct Case {
    float scaleFrom, scaleTo, zExtra;
    std::vector<float> xs;  // world x of the copies
  };
  // Points are relative to the spawner at (1, 2, 5); spacing is always 4 on a 10-long stretch.
  const Case cases[] = {{2, 2, 0, {5, 9}}, {1, 3, 0.5f, {5, 9}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scaleTo);
    auto& road = eng.createObject("road");
    road.transform().setPosition({100, 100, 0});  // not used: the spawner's position is
    auto& path = road.addComponent<engine::TerrainPath>();
    path.setPoints({{0, 0}, {10, 0}});
    auto& o = eng.createObject("spawner");
    o.transform().setPosition({1, 2, 5});
    // Switching the spawner on makes the copies at once, so path, pool, spacing and scales must be
    // set before that.
    o.setActive(false);
    auto& sp = o.addComponent<ParalaxGOSpawner>();
    sp.pathToSpawnOn = engine::Handle<engine::TerrainPath>(&path);
    sp.objectPool = {engine::Handle<engine::Template>(&bush)};
    // Equal limits leave the spacing draw only one result, so the x positions can be checked
    // exactly.
    sp.distanceMin = sp.distanceMax = 4;
    sp.spawnScaleFrom = c.scaleFrom;
    sp.spawnScaleTo = c.scaleTo;
    sp.randomZoffsetTo = c.zExtra;
    o.setActive(true);
    // The count must match before the loop, since the loop index is also used on xs.
    ASSERT_EQ(o.transform().childCount(), c.xs.size());
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
      const engine::Transform& t = o.transform().child(i);
      EXPECT_FLOAT_EQ(t.position().x, c.xs[i]);
      EXPECT_FLOAT_EQ(t.position().y, 2);
      const float s = t.localScale().x;
      EXPECT_GE(s, c.scaleFrom);
      EXPECT_LE(s, c.scaleTo);
      // Taking away the spawner's own z of 5 and the part that follows from the scale leaves the
      // random extra depth, which lies between 0 and zExtra. The small tolerance allows for float
      // rounding.
      const float depth = t.position().z - 5 - sp.calculateZOffset(s);
      EXPECT_GE(depth, -1e-5f);
      EXPECT_LE(depth, c.zExtra + 1e-5f);
    }
  }
  ParalaxGOSpawner sp;
  // With the default scale range, one more unit of scale adds 0.01 of depth, so larger copies get
  // a larger z.
  EXPECT_FLOAT_EQ(sp.calculateZOffset(3), 0.02f);
  EXPECT_FLOAT_EQ(sp.calculateZOffset(2), 0.01f);
  sp.spawnScaleTo = sp.spawnScaleFrom;
  EXPECT_FLOAT_EQ(sp.calculateZOffset(1), 0);  // an empty scale range gives no depth, not a division by 0
}

TEST_F(PropBehavioursTest, ExitLayerTriggerFiresWhenABodyLeaves) {
  auto& o = eng.createObject("gate");
  auto& trig = o.addComponent<StageEventOnTriggerExitLayer>();
  // The mask holds one bit per layer. Bit 9 matches the car's layer 9 set below.
  trig.layerMask = 1u << 9;
  trig.codeEvents = {note("left")};
  auto& car = eng.createObject("car");
  car.setLayer(9);
  auto& col = car.addComponent<engine::BoxCollider2D>();
  // Entering must leave the journal empty. The callbacks are called by hand, so no physics contact
  // is needed.
  trig.onTriggerEnter2D(col);
  EXPECT_TRUE(journal.empty());
  trig.onTriggerExit2D(col);
  trig.onTriggerExit2D(col);  // only once by default
  EXPECT_EQ(journal, (std::vector<std::string>{"left"}));
}

TEST_F(PropBehavioursTest, RigColorTintsTheSkeletonAndShaderChangeStaysOnItsRenderer) {
  auto data = std::make_shared<engine::SkeletonData>();
  data->bones.push_back(engine::BoneData{});
  data->bones[0].name = "root";
  data->link();
  auto& o = eng.createObject("rig");
  // The rig stays off until the skeleton data, the animation handle and the colour are in place.
  o.setActive(false);
  o.addComponent<engine::SkeletonRenderer>().setSkeletonData(data);
  auto& anim = o.addComponent<engine::SkeletonAnimation>();
  auto& rc = o.addComponent<RigColor>();
  rc.skeletonAnimation = engine::Handle<engine::SkeletonAnimation>(&anim);
  rc.color = {1, 0.5f, 0.25f, 0.8f};
  o.setActive(true);
  eng.tick(0.02f);
  ASSERT_NE(anim.skeleton(), nullptr);
  EXPECT_FLOAT_EQ(anim.skeleton()->color.g, 0.5f);
  EXPECT_FLOAT_EQ(anim.skeleton()->color.a, 0.8f);

  auto shared = std::make_shared<engine::Material>();
  auto& a = eng.createObject("a");
  auto& ra = a.addComponent<engine::SpriteRenderer>();
  ra.setSharedMaterial(shared);
  auto& change = a.addComponent<ChangeMaterialShader>();
  change.shader = engine::Shader::find("Sprites/Windy");
  auto& b = eng.createObject("b").addComponent<engine::SpriteRenderer>();
  b.setSharedMaterial(shared);
  eng.tick(0.02f);
  // The renderer must end up with a material of its own that carries the new shader. Changing the
  // shared one in place would also change the look of b, which uses the same material.
  change.ChangeShader();
  EXPECT_EQ(ra.sharedMaterial()->shader(), change.shader);
  EXPECT_NE(shared->shader(), change.shader);
  EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(PropBehavioursTest, TerrainTakesTheSpriteColourAtTheChosenMoments) {
  using U = TerraTerrainColorFromSprite::UpdateType;
  struct Case {
    U type;
    bool followsLaterChanges;
  };
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, start{0.5f, 0.5f, 0.5f, 1};
  for (const auto& c : {Case{U::None, false}, Case{U::FixedUpdate, true}, Case{U::Update, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto& paint = eng.createObject("paint").addComponent<engine::SpriteRenderer>();
    paint.color = red;
    auto& o = eng.createObject("ground");
    o.setActive(false);
    o.addComponent<engine::TerrainPath>().setPoints({{0, 0}, {4, 0}});
    auto& terrain = o.addComponent<engine::Terrain2D>();
    // The grey start colour has to be set before the behaviour comes on, as it is the colour that
    // RestoreColor must bring back.
    terrain.setVertexColor(start);
    auto& tc = o.addComponent<TerraTerrainColorFromSprite>();
    tc.update_ = c.type;
    tc.colorFromSprite = engine::Handle<engine::SpriteRenderer>(&paint);
    o.setActive(true);
    EXPECT_FLOAT_EQ(terrain.vertexColor().r, 1);  // on enabling, whatever the update type
    paint.color = blue;
    // The frame must be long enough to hold a fixed step, or the FixedUpdate case would still read
    // red here.
    eng.tick(0.05f);
    EXPECT_FLOAT_EQ(terrain.vertexColor().b, c.followsLaterChanges ? 1 : 0);
    tc.RestoreColor();
    // Green is 0 in both red and blue, so 0.5 can only come from the grey the terrain started
    // with.
    EXPECT_FLOAT_EQ(terrain.vertexColor().g, 0.5f);
  }
}

}  // namespace
