// A skeleton loaded from data files, animated and drawn with the plain and the two-colour tint.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cmake/SourceDir.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/TintCache.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "tests/engine/render/RenderFixture.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace engine::testing {
namespace {

// Grey parts, so that tints show: a body with a flat middle, a round head, a bar of an arm.
std::unique_ptr<Texture2D> walkerParts() {
  // Three parts share the sheet: the body at x 0 to 31, y 0 to 31, the head to its right in the
  // same rows, and the arm's bar at x 1 to 30, y 34 to 45.
  auto t = std::make_unique<Texture2D>(64, 48);
  // The loops below skip the head's corners and the margin round the bar, so these texels have to
  // be cleared first.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) t->setPixel(x, y, Color::clear());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool rim = x < 2 || y < 2 || x > 29 || y > 29;
      const bool middle = x >= 8 && x < 24 && y >= 8 && y < 24;
      // The drawing test reads its body pixels from the flat 0.6 middle, where a small shift of
      // the sampled point changes nothing. Around it the grey climbs with y, from about 0.38 to
      // 0.80.
      const float g = rim ? 0.15f : middle ? 0.6f : 0.35f + 0.5f * static_cast<float>(y) / 32.0f;
      t->setPixel(x, y, Color{g, g, g, 1});
    }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // With 32 texels numbered from 0, the centre lies between 15 and 16.
      const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r < 15.5f) {
        // From the outside in: a dark ring two texels wide, two darker eye patches on either side
        // of the middle, and the 0.7 that the head checks expect.
        const float g = r > 13.5f ? 0.2f : (dy > 4 && std::abs(dx) > 3 && std::abs(dx) < 7) ? 0.1f : 0.7f;
        t->setPixel(32 + x, y, Color{g, g, g, 1});
      }
    }
  for (int y = 34; y < 46; ++y)
    for (int x = 1; x < 31; ++x) {
      const float g = (y == 34 || y == 45 || x == 1 || x == 30) ? 0.2f : 0.55f;
      t->setPixel(x, y, Color{g, g, g, 1});
    }
  t->apply();
  return t;
}

// Puts the shared Resources into a known state before each test, with the rig files on disk and
// the sheet picture made in memory.
class SkeletonDrawing : public RenderFixture {
 protected:
  SkeletonDrawing() : RenderFixture(360, 180) {}
  void SetUp() override {
    registerSkeletonTypes();
    Resources& res = Resources::instance();
    // Resources is one instance for the whole process, so what an earlier test loaded or added
    // would otherwise still be there.
    res.clear();
    res.setDataRoot(wren::sourcePath("tests/engine/skeleton/files"));
    res.add("Rigs/WalkerParts", walkerParts());
  }

  SkeletonAnimation& addWalker(const std::string& name, Vector3 pos) {
    SceneObject& o = engine.createObject(name);
    o.transform().setPosition(pos);
    auto* data = Resources::instance().load<SkeletonData>("Rigs/Walker");
    EXPECT_NE(data, nullptr);
    auto& r = o.addComponent<SkeletonRenderer>();
    // The pointer is built on an empty owner, so it counts no references and frees nothing.
    // Resources keeps the data, which must therefore stay loaded while a renderer uses it.
    r.setSkeletonData(std::shared_ptr<const SkeletonData>(std::shared_ptr<void>(), data));
    auto& a = o.addComponent<SkeletonAnimation>();
    a.animationName = "wave";
    return a;
  }

  // Each channel is grey times light: 0.6 under (1, 0.6, 0.2) gives (0.6, 0.36, 0.12), about (153,
  // 92, 31) in bytes.
  Color32 expectedPlain(float grey, Color light) {
    return Color32::fromColor(Color{grey * light.r, grey * light.g, grey * light.b, 1});
  }
};

// Two steps out of 255 are allowed per channel for rounding on the way to the screen; alpha is not
// compared.
void expectNear(Color32 got, Color32 want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 2) << what;
  EXPECT_NEAR(got.g, want.g, 2) << what;
  EXPECT_NEAR(got.b, want.b, 2) << what;
}

TEST_F(SkeletonDrawing, DrawsSlotsWithTheLightColourOrTheTwoColourTint) {
  LogCapture log;
  addCamera(3.0f, Color{0.1f, 0.1f, 0.12f, 1});
  SkeletonAnimation& plain = addWalker("Plain", {-3, 0, 0});
  SkeletonAnimation& tinted = addWalker("Tinted", {3, 0, 0});
  SkeletonRenderer& tr = tinted.skeletonRenderer();
  auto twoColor = std::make_shared<Material>(Shader::find("Sprites/TwoColorTint"));
  // Overrides are kept per renderer, under the page material they replace. Both walkers ask for
  // the same data, yet the plain one goes on drawing with the page's own material.
  tr.setMaterialOverride(tr.skeletonData()->pageMaterials().at(0).get(), twoColor);

  int ticks = 0;
  AnimationStateListener l;
  l.event = [&ticks](TrackEntry&, const Event& e) { ticks += e.name == "tick"; };
  // Listening to the plain walker alone keeps the tinted one's tick, from the same animation, out
  // of the count.
  plain.state()->addListener(l);

  for (int i = 0; i < 15; ++i) frame();  // a quarter of the wave
  render->screenshot(testOut() + "/skeleton-two-colour.png");
  EXPECT_EQ(log.count(LogKind::Error), 0u);
  EXPECT_EQ(plain.currentAnimationName(), "wave");
  EXPECT_EQ(plain.skeletonRenderer().drawnSlots(), 4);
  EXPECT_NEAR(plain.skeleton()->findBone("armR")->rotation, 25.0f, 2.0f);

  // The body's flat middle (grey 0.6), body slot light (1, 0.6, 0.2), dark white.
  const Color light{1, 0.6f, 0.2f, 1};
  expectNear(pixelAtWorld(-3, -0.5f), expectedPlain(0.6f, light), "plain body");
  // 0.6 * 255 = 153. The expected colour comes from twoColorTint itself, so this checks that the
  // slot's light and dark colours reach the tint, not the formula.
  expectNear(pixelAtWorld(3, -0.5f), twoColorTint(Color32{153, 153, 153, 255}, light, Color::white()),
             "tinted body");
  // The head (grey 0.7): light (0.3, 0.7, 1) over it, dark (1, 0.9, 0.8) multiplying.
  const Color headLight{0.3f, 0.7f, 1, 1}, headDark{1, 0.9f, 0.8f, 1};
  expectNear(pixelAtWorld(-3, 1.0f), expectedPlain(0.7f, headLight), "plain head");
  expectNear(pixelAtWorld(3, 1.0f), twoColorTint(Color32{179, 179, 179, 255}, headLight, headDark),
             "tinted head");

  // The skeleton colour fades the whole rig.
  plain.skeleton()->color = Color{1, 1, 1, 0};
  tinted.skeleton()->color = Color{1, 1, 1, 0};
  // The new alpha shows only once another frame is drawn; after that just the camera's background
  // may be left at both places.
  frame();
  expectNear(pixelAtWorld(-3, -0.5f), Color32::fromColor(Color{0.1f, 0.1f, 0.12f, 1}), "faded plain");
  expectNear(pixelAtWorld(3, -0.5f), Color32::fromColor(Color{0.1f, 0.1f, 0.12f, 1}), "faded tinted");

  // With the 16 frames before, this makes 46, about 0.77 s at 60 a second: past the tick but short
  // of the wave's end, so a second one cannot have come yet.
  for (int i = 0; i < 30; ++i) frame();  // past the tick at 0.5 s
  EXPECT_EQ(ticks, 1);
}

// An override is for a page of the data drawn: other data keeps only those of its own pages, whether set
// before or after it came.
TEST_F(SkeletonDrawing, NewDataKeepsOnlyTheOverridesOfItsOwnPages) {
  SkeletonRenderer& r = addWalker("Walker", {}).skeletonRenderer();
  const auto walker = r.skeletonData();
  // Kept as a key to look up with; the checks below never read through it.
  const Material* walkerPage = walker->pageMaterials().at(0).get();
  r.setMaterialOverride(walkerPage, std::make_shared<Material>());
  auto other = std::make_shared<SkeletonData>();
  // One sheet entry, even a null one, is enough to give the data a page material to override.
  other->sheets.push_back(nullptr);
  const Material* otherPage = other->pageMaterials().at(0).get();
  // At this point the renderer still draws the walker, so this override is for a page it does not
  // have yet. It has to survive until its data arrives.
  r.setMaterialOverride(otherPage, std::make_shared<Material>());

  r.setSkeletonData(other);
  EXPECT_EQ(r.materialOverrides().count(walkerPage), 0u) << "kept for a page the data no longer has";
  EXPECT_EQ(r.materialOverrides().count(otherPage), 1u);
  // No data means no pages, so no override has anything left to belong to.
  r.setSkeletonData(nullptr);
  EXPECT_TRUE(r.materialOverrides().empty());
}

TEST_F(SkeletonDrawing, ADisabledAnimationStandsStillAndAFreshSkeletonStartsFromSetup) {
  SkeletonAnimation& a = addWalker("Walker", {0, 0, 0});
  for (int i = 0; i < 6; ++i) frame();
  const float r = a.skeleton()->findBone("armR")->rotation;
  a.setEnabled(false);
  for (int i = 0; i < 6; ++i) frame();
  // Compared with no margin of its own: a disabled component must not advance the pose even
  // slightly.
  EXPECT_FLOAT_EQ(a.skeleton()->findBone("armR")->rotation, r);
  a.setEnabled(true);
  frame();
  // The arm is still on its way up this early in the wave, so going on means a larger angle.
  EXPECT_GT(a.skeleton()->findBone("armR")->rotation, r);

  a.skeleton()->findSlot("head")->color = Color::red();
  // The skeleton is replaced here, so it is fetched again through a.skeleton() afterwards instead
  // of being held in a reference.
  a.resetSkeleton();
  EXPECT_EQ(a.skeleton()->findSlot("head")->color, (Color{0.3f, 0.7f, 1, 1}));
  EXPECT_FLOAT_EQ(a.skeleton()->findBone("armR")->rotation, -20.0f);
  frame();
  // The track time outlives the reset: one frame takes the arm from -20 past r, which a restarted
  // wave would not reach so soon.
  EXPECT_GT(a.skeleton()->findBone("armR")->rotation, r);  // the state poses the new skeleton

  // Setting the current animation again does not restart it.
  const float t = a.state()->current(0)->trackTime();
  // Null says that no new track entry was made.
  EXPECT_EQ(a.setAnimationName("wave"), nullptr);
  EXPECT_FLOAT_EQ(a.state()->current(0)->trackTime(), t);
}

TEST_F(SkeletonDrawing, TemplatesSetUpTheComponentsFromTheirFields) {
  auto* walker = Resources::instance().load<Template>("Rigs/WalkerObject");
  ASSERT_NE(walker, nullptr);
  SceneObject* o = walker->instantiate(*engine.scenes().activeScene());
  ASSERT_NE(o, nullptr);
  auto* anim = o->getComponent<SkeletonAnimation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->skeletonRenderer().sortingOrder(), 3);
  EXPECT_FLOAT_EQ(anim->timeScale(), 0.5f);
  for (int i = 0; i < 30; ++i) frame();  // half a second at half speed: a quarter of the wave
  EXPECT_EQ(anim->currentAnimationName(), "wave");
  // The same angle that 15 frames at full speed give in the drawing test.
  EXPECT_NEAR(anim->skeleton()->findBone("armR")->rotation, 25.0f, 2.0f);
  EXPECT_EQ(anim->skeletonRenderer().drawnSlots(), 4);
}

TEST_F(SkeletonDrawing, LocalPoseListenersRunAfterTheStateAndBeforeWorldTransforms) {
  SkeletonAnimation& a = addWalker("Walker", {0, 0, 0});
  AnimationState second(a.skeletonRenderer().skeletonData());
  second.setAnimation(0, "wave", true);
  a.setTimeScale(0.0f);  // the skeleton's own animation stands still at its first pose
  // The second state is captured by reference, so it must stay alive for as long as frames run. It
  // advances by the engine's delta time, which the zero time scale above does not touch.
  a.addUpdateLocalListener([&second](SkeletonAnimation& s) {
    second.update(s.engine().time().deltaTime());
    second.apply(*s.skeleton());
  });
  for (int i = 0; i < 15; ++i) frame();
  // Had the listener run before the component's own state, that state's first pose would have
  // overwritten the 25 degrees.
  EXPECT_NEAR(a.skeleton()->findBone("armR")->rotation, 25.0f, 2.0f);
  const Bone& arm = *a.skeleton()->findBone("armR");
  // World transforms made before the listener ran would lag behind the local angle by far more
  // than this tolerance.
  EXPECT_NEAR(arm.worldRotation(), arm.rotation, 1e-3f);  // the body bone is not turned
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST(SkeletonWithAnimator, TheAnimatorsStatesPlayOnTheSkeletonAtTheirSpeed) {
  Engine engine;
  engine.scenes().createScene("Test");
  auto controller = std::make_shared<AnimatorController>();
  AnimatorParameter speed;
  speed.name = "speed";
  controller->parameters = {speed};
  AnimatorStateData still, moving;
  still.name = "still", still.motion = "a";
  // The one parameter has two jobs: it triggers the transition and then sets the playing speed of
  // "moving".
  moving.name = "moving", moving.motion = "b", moving.speedParameter = "speed";
  controller->states = {still, moving};
  AnimatorCondition faster;
  faster.parameter = "speed", faster.mode = AnimatorConditionMode::Greater;
  AnimatorTransition go;
  go.from = "still", go.to = "moving", go.conditions = {faster}, go.duration = 0.25f;
  controller->transitions = {go};
  // Linked last, once parameters, states and transitions are all in place; problems() is asked
  // after that.
  controller->link();
  ASSERT_TRUE(controller->problems().empty());

  SceneObject& o = engine.createObject("Rig");
  o.addComponent<SkeletonRenderer>().setSkeletonData(armRig());
  auto& anim = o.addComponent<SkeletonAnimation>();
  auto& animator = o.addComponent<Animator>();
  animator.setController(controller);
  engine.tick(0.02f);
  EXPECT_EQ(anim.currentAnimationName(), "a");
  // "still" names no speed parameter, so it plays at 1 whatever "speed" holds.
  EXPECT_FLOAT_EQ(anim.timeScale(), 1.0f);
  animator.setFloat("speed", 2.5f);
  engine.tick(0.02f);
  EXPECT_EQ(anim.currentAnimationName(), "b");
  EXPECT_FLOAT_EQ(anim.timeScale(), 2.5f);
  // The rig's own mix from "a" to "b" is 0.4, so 0.25 shows that the transition's duration takes
  // its place.
  EXPECT_FLOAT_EQ(anim.state()->current(0)->mixDuration, 0.25f);  // the transition's fade
}

}  // namespace
}  // namespace engine::testing
