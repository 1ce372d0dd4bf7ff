// The flip-book on a shared material, squash on touch, blink schedules, sprite flips, the toggle label and
// the tweens moved into the physics step.

#include <gtest/gtest.h>

#include "Assets/Code/LevelEffects/Animated.hpp"
#include "Assets/Code/LevelEffects/GlideAnimation.hpp"
#include "Assets/Code/LevelEffects/PropVisualEffects.hpp"
#include "Assets/Code/LevelEffects/ToggleRepeatedly.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "EffectsFixture.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace {

using namespace effects_test;
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

// Most tests here set fields first, then run frames or drive the tween runner directly, and read
// the result from the renderer, transform or tween.
class VisualEffectsTest : public EffectsFixture {
 protected:
  // The material is set before the component is added, so the flip-book finds it when it starts.
  engine::SpriteRenderer& sheet(const std::string& name, const std::shared_ptr<engine::Material>& m) {
    engine::SceneObject& o = eng().createObject(name);
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSharedMaterial(m);
    o.addComponent<LE::Animated>();
    return r;
  }
  static FT::TweenManagerRunner::Tweens& onUpdate() { return FT::TweenManagerRunner::instance().onUpdate; }
  // Looks in the set that belongs to the tween's own timing, so a tween moved to the physics step
  // is searched for there and not among the per-frame ones.
  static bool running(const FT::TweenManager& m) {
    return FT::TweenManagerRunner::instance().lookupSet(m.time).contains(m);
  }
  // Each call makes a new material, and the tests compare pointers, so two with the same name
  // would still count as different.
  static std::shared_ptr<engine::Material> material(const std::string& name) {
    auto m = std::make_shared<engine::Material>();
    m->setName(name);
    return m;
  }
};

TEST_F(VisualEffectsTest, AnimatedSpritesOfOneMaterialShareOneCopyAndStepTheCellsInOrder) {
  auto fire = material("Fire");
  auto& a = sheet("Torch A", fire);
  auto& b = sheet("Torch B", fire);
  // The first frame starts both components, which replace the shared material by a copy and leave
  // the original alone. It also counts as the first of the 15 frames.
  frame(1.0f / 30);
  ASSERT_NE(a.sharedMaterial(), fire);
  EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
  EXPECT_EQ(a.sharedMaterial()->name(), "Fire (Copy)");
  // Frame 15 (0.5 s) is the bottom-right cell, 16 the top-left again.
  for (int i = 1; i < 15; ++i) frame(1.0f / 30);
  // Cell 15 of the 4x4 sheet is column 3, x = 3 * 0.25, in the lowest row, y = 0, because texture
  // offsets count from the bottom.
  EXPECT_EQ(a.sharedMaterial()->mainTextureOffset(), (engine::Vector2{0.75f, 0}));
  EXPECT_EQ(a.sharedMaterial()->mainTextureScale(), (engine::Vector2{0.25f, 0.25f}));
  frame(1.0f / 30);
  EXPECT_EQ(a.sharedMaterial()->mainTextureOffset(), (engine::Vector2{0, 0.75f}));
  // One of the two advances the shared copy per frame, so the sheet runs at 30 cells a second, not 60.
  const float advanced = a.getComponent<LE::Animated>()->uTime + b.getComponent<LE::Animated>()->uTime;
  // 16 frames of 1/30 s were run. If both components had advanced the copy, the sum would be
  // 32/30.
  EXPECT_NEAR(advanced, 16.0f / 30, 1e-4f);
}

TEST_F(VisualEffectsTest, AnimatedSpritesOfDifferentMaterialsEachAdvance) {
  auto& a = sheet("Fire", material("Fire"));
  auto& b = sheet("Water", material("Water"));
  // Five frames lead to cell 5 on both sheets, column 1 of the second row, because sprites with
  // different materials don't share a clock.
  for (int i = 0; i < 5; ++i) frame(1.0f / 30);
  EXPECT_EQ(a.sharedMaterial()->mainTextureOffset(), LE::Animated::cellOffset(5));
  EXPECT_EQ(b.sharedMaterial()->mainTextureOffset(), LE::Animated::cellOffset(5));
}

TEST_F(VisualEffectsTest, CellOffsetsRunLeftToRightTopRowFirst) {
  // The column is the cell modulo 4 and the row counts down from the top: cell 4 is column 0 of
  // row 1, so y = 0.75 - 0.25 = 0.5. Numbers outside 0 to 15 wrap both ways, 16 to cell 0 and -1
  // to cell 15.
  const std::pair<int, engine::Vector2> cells[] = {{0, {0, 0.75f}},  {3, {0.75f, 0.75f}}, {4, {0, 0.5f}},
                                                   {15, {0.75f, 0}}, {16, {0, 0.75f}},    {-1, {0.75f, 0}}};
  for (auto [frameNo, offset] : cells) EXPECT_EQ(LE::Animated::cellOffset(frameNo), offset) << frameNo;
}

TEST_F(VisualEffectsTest, SpriteAlphaIsMirroredOntoTheListedSprites) {
  engine::SceneObject& o = eng().createObject("Ghost");
  auto& own = o.addComponent<engine::SpriteRenderer>();
  auto& other = eng().createObject("Shadow").addComponent<engine::SpriteRenderer>();
  other.color = {1, 0, 0, 1};
  auto& m = o.addComponent<LE::SpriteAToOtherSprites>();
  // The second handle is empty, as an unfilled slot in level data would be, and must not stop the
  // mirroring.
  m.sprites = {engine::Handle<engine::SpriteRenderer>(other), engine::Handle<engine::SpriteRenderer>()};
  own.color = {0, 1, 0, 0.25f};
  frame();
  // Only alpha is taken over. The red of the other sprite stays, although the source is green.
  EXPECT_EQ(other.color, (engine::Color{1, 0, 0, 0.25f}));
}

TEST_F(VisualEffectsTest, ATouchedPropSquashesWhileTouchedAndThreeStepsMoreThenEasesBack) {
  floor();
  engine::SceneObject& pad = eng().createObject("Pad");
  pad.transform().setPosition({0, 1, 0});
  pad.addComponent<engine::BoxCollider2D>().setSize({4, 1});
  // The scaled object is a child without a collider, so squashing the look never changes the shape
  // that is being touched.
  engine::SceneObject& look = eng().createObject("Look");
  look.transform().setParent(&pad.transform(), false);
  look.transform().setLocalScale({2, 2, 2});
  auto& squash = pad.addComponent<LE::ScaleOnTouch>();
  EXPECT_EQ(squash.objectHelp(), "Object To Scale should not contain Colliders");
  squash.objectToScale = engine::Handle<engine::Transform>(look.transform());
  EXPECT_EQ(squash.objectHelp(), "");
  // The touch scale multiplies the object's own scale: 2 * 1.2 = 2.4 and 2 * 0.8 = 1.6.
  squash.touchScale = {1.2f, 0.8f, 1};
  steps(1);
  EXPECT_EQ(look.transform().localScale(), (engine::Vector3{2, 2, 2}));
  engine::SceneObject& c = crate(0, 1.6f);
  steps(60);  // landed and resting: touched every step
  EXPECT_EQ(look.transform().localScale(), (engine::Vector3{2.4f, 1.6f, 2}));
  c.destroy();
  // This step lets the contact end. The next three still show the full squash, and the one after
  // them is the first to ease back.
  steps(1);
  steps(3);
  EXPECT_EQ(look.transform().localScale(), (engine::Vector3{2.4f, 1.6f, 2}))
      << "three steps after the last contact";
  steps(1);
  EXPECT_LT(look.transform().localScale().x, 2.4f);
  // The return is gradual, so the end value is compared with a tolerance.
  steps(100);
  EXPECT_NEAR(look.transform().localScale().x, 2, 1e-3f);
  squash.objectToScale = {};
  EXPECT_EQ(squash.objectHelp(), "Object To Scale not set");
}

// Writes the lamp's state as a string of 1s and 0s, one per frame, so a whole blink schedule can
// be compared at once.
class BlinkTest : public VisualEffectsTest {
 protected:
  // Frames of 0.1 s; the active state of the blinking object after each.
  std::string schedule(int frames) {
    std::string s;
    for (int i = 0; i < frames; ++i) {
      frame(0.1f);
      s += target->activeSelf() ? '1' : '0';
    }
    return s;
  }
  // Base classes are built before members, so the engine already exists when this runs.
  engine::SceneObject* target = &eng().createObject("Lamp");
};

TEST_F(BlinkTest, TheObjectFlipsAtTheCumulativeIntervals) {
  auto& t = eng().createObject("Blinker").addComponent<LE::ToggleRepeatedly>();
  t.objectToToggle = engine::Handle<engine::SceneObject>(*target);
  t.intervals = {0.5f, 0.2f};
  // Started in the first frame (0.1 s): flips 0.5, 0.7, 1.2 and 1.4 s after it.
  EXPECT_EQ(schedule(15), "111110011111001");
}

TEST_F(BlinkTest, ReEnablingStartsTheScheduleFromTheFirstInterval) {
  engine::SceneObject& host = eng().createObject("Blinker");
  auto& t = host.addComponent<LE::ToggleRepeatedlyWhileEnabled>();
  t.objectToToggle = engine::Handle<engine::SceneObject>(*target);
  t.intervals = {0.4f, 1};
  // Switching the host off and on starts the schedule anew now that the fields are set.
  host.setActive(false);
  host.setActive(true);
  EXPECT_EQ(schedule(3), "111");
  t.setEnabled(false);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(schedule(3), "111") << "no blinking while disabled";
  t.setEnabled(true);
  // Here time counts from the enable itself, so the flip falls in frame 4. Had the first 0.3 s
  // been kept, the lamp would have gone out in frame 1.
  EXPECT_EQ(schedule(5), "11100");  // 0.4 s again from the enable
}

TEST_F(BlinkTest, AMissingObjectEndsTheRoutineAndAnEmptyScheduleIsRefused) {
  engine::SceneObject& host = eng().createObject("Blinker");
  host.setActive(false);
  auto& t = host.addComponent<LE::ToggleRepeatedlyWhileEnabled>();
  // The object to toggle is left unset on purpose: the routine must end by itself, not go on with
  // nothing to flip.
  t.intervals = {0.1f};
  host.setActive(true);
  schedule(3);
  EXPECT_FALSE(t.running());

  auto& empty = eng().createObject("Empty").addComponent<LE::ToggleRepeatedlyWhileEnabled>();
  // The component is enabled when it is added, so it is switched off while the bad fields are put
  // in and then enabled to start with them.
  empty.setEnabled(false);
  empty.intervals.clear();
  empty.objectToToggle = engine::Handle<engine::SceneObject>(*target);
  empty.setEnabled(true);
  // With no intervals there is nothing to wait for between flips, so the component refuses to
  // start and the lamp stays on.
  EXPECT_EQ(schedule(3), "111");
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "intervals must hold at least one value"));
}

TEST_F(VisualEffectsTest, TheRandomFlipFlipsOnEveryEnable) {
  engine::SceneObject& o = eng().createObject("Bird");
  o.setActive(false);
  auto& sprite = o.addComponent<engine::SpriteRenderer>();
  auto& flip = o.addComponent<LE::ToggleSpriteRenderer>();
  // The flip turns over the current value on each enable, so the result depends on how often the
  // component was enabled, not on chance.
  flip.randomFlip = LE::ToggleSpriteRenderer::RandomFlip::True;
  o.setActive(true);
  EXPECT_TRUE(sprite.flipX);
  flip.setEnabled(false);
  flip.setEnabled(true);
  EXPECT_FALSE(sprite.flipX) << "two enables, two flips";
  flip.ToggleY();
  EXPECT_TRUE(sprite.flipY);
  flip.randomFlip = LE::ToggleSpriteRenderer::RandomFlip::False;
  // With the setting off another round of disabling and enabling leaves flipX as it was.
  flip.setEnabled(false);
  flip.setEnabled(true);
  EXPECT_FALSE(sprite.flipX);
}

TEST_F(VisualEffectsTest, TheToggleLabelTakesTheColourOfEachChangeButNotAtStart) {
  engine::SceneObject& o = eng().createObject("Sound toggle");
  auto& toggle = o.addComponent<engine::Toggle>();
  auto& text = eng().createObject("Label").addComponent<engine::Text>();
  text.setColor({0, 0, 1, 1});
  auto& c = o.addComponent<LE::ToggleController>();
  c.text = engine::Handle<engine::Text>(text);
  c.toggle = engine::Handle<engine::Toggle>(toggle);
  c.textColorOn = {0, 1, 0, 1};
  c.textColorOff = {1, 0, 0, 1};
  // Starts the controller. The label keeps its own blue, because only a change of the toggle sets
  // a colour.
  frame();
  EXPECT_EQ(text.color(), (engine::Color{0, 0, 1, 1}));
  // The colour follows within the call, so no frame is needed before the check.
  toggle.setIsOn(false);
  EXPECT_EQ(text.color(), c.textColorOff);
  toggle.setIsOn(true);
  EXPECT_EQ(text.color(), c.textColorOn);
}

TEST_F(VisualEffectsTest, TweensRunForwardsBackAndForthAndStopWhenKilled) {
  engine::SceneObject& o = eng().createObject("Swing");
  o.setActive(false);
  auto& yoyo = o.addComponent<LE::GlideAnimation>();
  yoyo.to = {1, 0, 0, 0};
  yoyo.duration = 1;
  yoyo.loops = 2;
  yoyo.yoyo = true;
  o.setActive(true);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    // Driving the runner by hand gives exact half-second steps that don't depend on the engine's
    // frame.
    onUpdate().runOn(0.5f);
    seen.push_back(o.transform().localPosition().x);
  }
  // Each loop is one way of 1 s: out over the first two steps, back over the other two, so two
  // loops end where they began.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
  EXPECT_FALSE(running(*yoyo.tween().get())) << "complete";

  yoyo.loops = LE::GlideAnimation::LOOPS_FOREVER;
  yoyo.yoyo = false;
  // Play makes a new tween from the changed fields, so it must be fetched again below.
  yoyo.play();
  auto killed = yoyo.tween().get();
  onUpdate().runOn(0.5f);
  LE::GlideUtils::toDisposable(killed)->unsubscribe();
  // Five more seconds would move a living tween on. The killed one keeps its 0.5 s and the object
  // stays at x = 0.5.
  onUpdate().runOn(5.0f);
  EXPECT_FALSE(running(*killed));
  EXPECT_FLOAT_EQ(killed->timeline->timePassed(), 0.5f);
  EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.5f);
}

TEST_F(VisualEffectsTest, GlideFixedUpdateMovesTheTweensUnderItIntoThePhysicsStep) {
  engine::SceneObject& platform = eng().createObject("Platform");
  engine::SceneObject& mover = eng().createObject("Mover");
  mover.transform().setParent(&platform.transform(), false);
  mover.setActive(false);  // as from data: the fields are in place when it is enabled
  auto& anim = mover.addComponent<LE::GlideAnimation>();
  anim.to = {10, 0, 0, 0};
  anim.duration = 1;
  mover.setActive(true);
  // This one isn't under the platform, so its tween must keep the normal per-frame timing.
  engine::SceneObject& loose = eng().createObject("Loose");
  auto& other = loose.addComponent<LE::GlideAnimation>();
  platform.addComponent<LE::GlideFixedUpdate>();
  frame(0.01f);  // starts run; shorter than a physics step
  ASSERT_TRUE(anim.tween().isSome());
  EXPECT_EQ(anim.tween().get()->time, FT::TweenTime::OnFixedUpdate);
  EXPECT_EQ(other.tween().get()->time, FT::TweenTime::OnUpdate);
  // The first frame may already have moved the object, so the later checks measure from here.
  const float x = mover.transform().localPosition().x;
  frame(0.005f);  // no physics step in this frame: the platform stands
  EXPECT_EQ(mover.transform().localPosition().x, x);
  steps(10);
  // At 10 units a second, ten steps of 0.02 s make 2 units. The tolerance is just over one step's
  // 0.2.
  EXPECT_NEAR(mover.transform().localPosition().x, x + 2, 0.21f);
}

TEST_F(VisualEffectsTest, TweenFixOnLoadGivesTweenedCollidersAKinematicBody) {
  // The collider and the body go on a child while the tween sits on the parent, so the fix has to
  // look through the whole tree under a tween.
  auto tweened = [this](const char* name, bool collider, bool body) -> LE::GlideAnimation& {
    engine::SceneObject& o = eng().createObject(name);
    engine::SceneObject& child = eng().createObject(std::string(name) + " part");
    child.transform().setParent(&o.transform(), false);
    if (collider) child.addComponent<engine::BoxCollider2D>();
    if (body) child.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    return o.addComponent<LE::GlideAnimation>();
  };
  auto& bare = tweened("Cloud", false, false);
  auto& platform = tweened("Platform", true, false);
  auto& lift = tweened("Lift", true, true);
  auto& fix = eng().createObject("Fix").addComponent<LE::TweenFixOnLoad>();
  fix.run();
  // The body is added to the tweened object itself, not to the child that holds the collider.
  // Kinematic lets the tween move it without forces acting on it.
  auto* added = platform.getComponent<engine::Rigidbody2D>();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_EQ(platform.tween().get()->time, FT::TweenTime::OnFixedUpdate);
  EXPECT_EQ(lift.getComponent<engine::Rigidbody2D>(), nullptr) << "its own body is under it already";
  EXPECT_EQ(lift.tween().get()->time, FT::TweenTime::OnFixedUpdate);
  // Without a collider there is nothing for physics to carry, so neither a body nor the physics
  // timing is given.
  EXPECT_EQ(bare.getComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_EQ(bare.tween().get()->time, FT::TweenTime::OnUpdate);
}

TEST_F(VisualEffectsTest, ATweenAsASubscriptionIsKilledOnUnsubscribeAndAFinishedOneIsLeftAlone) {
  engine::SceneObject& o = eng().createObject("Banner");
  o.setActive(false);
  auto& anim = o.addComponent<LE::GlideAnimation>();
  anim.to = {0, 5, 0, 0};
  anim.duration = 1;
  o.setActive(true);
  auto tween = anim.tween().get();
  auto sub = LE::GlideUtils::toDisposable(tween);
  // Half of the 1 s tween, so it is still on its way when it is killed.
  frame(0.5f);
  EXPECT_TRUE(sub->unsubscribe());
  EXPECT_FALSE(running(*tween));
  EXPECT_LT(tween->timeline->timePassed(), tween->timeline->duration()) << "not completed";
  const float y = o.transform().localPosition().y;
  // Another full second, enough for the tween to reach its end if it were still alive.
  frames(10, 0.1f);
  EXPECT_EQ(o.transform().localPosition().y, y) << "killed where it stood, not completed";

  anim.play();
  auto finished = anim.tween().get();
  auto sub2 = LE::GlideUtils::toDisposable(finished);
  // 1.5 s is past the end of the 1 s tween, so the subscription now holds a finished one.
  frames(15, 0.1f);
  ASSERT_FALSE(running(*finished));
  ASSERT_EQ(finished->timeline->timePassed(), finished->timeline->duration()) << "completed";
  // Unsubscribing now must not rewind or move anything: the time stays at the full duration and
  // the object at its target of 5.
  sub2->unsubscribe();
  EXPECT_EQ(finished->timeline->timePassed(), finished->timeline->duration());
  EXPECT_EQ(o.transform().localPosition().y, 5);
}

}  // namespace
