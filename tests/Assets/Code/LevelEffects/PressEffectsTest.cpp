// Press effects of buttons (eased scale, click on release, spin while held) and the animated mascot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/LevelEffects/PressEffects.hpp"
#include "Assets/Code/LevelEffects/VOXMascotWithAnimator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/Assets/Plugins/modules/module-sounds/SoundsFixture.hpp"

namespace {

using namespace sounds_test;
namespace LE = Assets::Code::LevelEffects;

// Runs press effects and an animated mascot over frames of chosen length and compares scale, spin
// and animation state with values worked out by hand. Button tests send pointer events straight to
// the component and then advance frames, since the eased scale and the spin move with time while
// the plain press changes at once. Mascot tests build a small animator controller in code and
// watch which states it enters, through both requested animations and the automatic blink.
class PressEffectsTest : public SoundsFixture {
 protected:
  LE::UIDownScaleAnimated& animatedButton() {
    engine::SceneObject& o = eng().createObject("Play");
    return o.addComponent<LE::UIDownScaleAnimated>();
  }
  static engine::PointerEventData press(engine::InputButton b) {
    engine::PointerEventData e;
    e.button = b;
    return e;
  }
};

TEST_F(PressEffectsTest, AnAnimatedPressGrowsAtTheNormalRateAndShrinksThreeTimesAsFast) {
  auto& b = animatedButton();
  b.pointerDown();
  EXPECT_EQ(b.targetScale, (engine::Vector3{1.1f, 1.1f, 1.1f}));
  EXPECT_EQ(b.transform().localScale(), (engine::Vector3{1, 1, 1})) << "eased, not jumped";
  frames(1, 0.1f);
  // Each frame covers a fraction of the gap still left: a tenth of 0.1 gives 1.01 after the first
  // frame. The approach slows as it nears the target, hence the 100 frames and the tolerance in
  // the next check.
  EXPECT_NEAR(b.transform().localScale().x, 1 + 0.1f * 0.1f, 1e-5f);
  frames(100, 0.1f);
  EXPECT_NEAR(b.transform().localScale().x, 1.1f, 1e-4f);
  b.pointerUp();
  frames(1, 0.1f);
  // The shrinking fraction is three tenths per frame, so the first frame takes 0.03 off and leaves
  // about 1.07.
  EXPECT_NEAR(b.transform().localScale().x, 1.1f - 0.1f * 0.3f, 1e-4f);
}

TEST_F(PressEffectsTest, ASecondPressBeforeSettlingReturnsToTheHalfWayScale) {
  auto& b = animatedButton();
  b.pointerDown();
  frames(1, 0.1f);
  b.pointerUp();
  frames(1, 0.1f);
  // One frame of growth gives 1.01, and one of shrinking takes back three tenths of the 0.01,
  // leaving about 1.007.
  const float halfWay = b.transform().localScale().x;
  ASSERT_GT(halfWay, 1.0f);
  b.pointerDown();
  // The new press takes the current scale as its base, so the target is about 1.1077 instead of
  // 1.1. The release below goes back to that base and not to 1.
  EXPECT_NEAR(b.targetScale.x, halfWay * 1.1f, 1e-5f);
  frames(3, 0.1f);
  b.pointerUp();
  EXPECT_NEAR(b.targetScale.x, halfWay, 1e-6f);
}

TEST_F(PressEffectsTest, TheReleaseClicksWhenThereIsASoundAndRestoresTheScaleEitherWay) {
  auto& click = sound({&clip(0.2)});
  for (bool withSound : {true, false}) {
    SCOPED_TRACE(withSound);
    engine::SceneObject& o = eng().createObject("Button");
    auto& b = o.addComponent<LE::UIDownScaleWithSound>();
    if (withSound) b.clickSound = engine::Handle<ms::SoundInfo>(click);
    // A sound that is not playing may have no entry, and at() would throw for a missing key, so
    // absence is counted as zero.
    const int before = ms::SoundInfo::activeSounds().contains(click.instanceId())
                           ? ms::SoundInfo::activeSounds().at(click.instanceId())
                           : 0;
    auto right = press(engine::InputButton::Right);
    b.onPointerDown(right);
    EXPECT_EQ(o.transform().localScale(), (engine::Vector3{1, 1, 1})) << "only the primary button presses";
    b.onPointerUp(right);
    auto left = press(engine::InputButton::Left);
    b.onPointerDown(left);
    // This variant sets the scale within the event itself, so no frame is needed between press and
    // check.
    EXPECT_EQ(o.transform().localScale(), (engine::Vector3{1.1f, 1.1f, 1.1f}));
    b.onPointerUp(left);
    EXPECT_EQ(o.transform().localScale(), (engine::Vector3{1, 1, 1}));
    const int after = ms::SoundInfo::activeSounds().contains(click.instanceId())
                          ? ms::SoundInfo::activeSounds().at(click.instanceId())
                          : 0;
    // The difference is compared because the click from the first pass may still be counted as
    // active in the second.
    EXPECT_EQ(after - before, withSound ? 1 : 0);
  }
}

TEST_F(PressEffectsTest, ASpinRampsUpWhileHeldAndWindsDownAfterTheRelease) {
  engine::SceneObject& o = eng().createObject("Wheel");
  auto& r = o.addComponent<LE::UIRotation>();
  r.maxRotationSpeed = 1;
  r.rampUpSpeed = 2;
  auto right = press(engine::InputButton::Right);
  r.onPointerDown(right);
  EXPECT_FALSE(r.rotate);
  auto left = press(engine::InputButton::Left);
  r.onPointerDown(left);
  // The ramp adds 2 × 0.05 = 0.1 to the speed per frame, so five frames give 0.5 and ten reach the
  // limit of 1.
  frames(5, 0.05f);
  EXPECT_NEAR(r.currentRotationSpeed, 0.5f, 1e-5f);
  frames(5, 0.05f);
  EXPECT_NEAR(r.currentRotationSpeed, 1.0f, 1e-5f) << "full speed after 0.5 s";
  // Turned by the sum of the speeds: 0.1 + 0.2 + ... + 1.0 turns per second, 0.05 s each.
  EXPECT_NEAR(o.transform().localEulerAngles().z, 5.5f * 0.05f * 360, 0.05f);
  frames(10, 0.05f);
  r.onPointerUp(left);
  // Winding down at the same rate takes ten frames from full speed. The exact comparison with 0
  // requires the speed to end at zero without a rounding remainder.
  frames(10, 0.05f);
  EXPECT_EQ(r.currentRotationSpeed, 0) << "stopped within 0.5 s";
  const float z = o.transform().localEulerAngles().z;
  // With the speed at zero the angle has to stay exactly the same, so even a tiny leftover turn
  // fails.
  frames(5, 0.05f);
  EXPECT_EQ(o.transform().localEulerAngles().z, z);
}

class MascotTest : public SoundsFixture {
 protected:
  // The mascot's controller: one trigger per animation, each entering its state from any state; each state
  // goes back to "idle" after half a second.
  std::shared_ptr<engine::AnimatorController> controller() {
    auto c = std::make_shared<engine::AnimatorController>();
    // Captures the controller by reference and appends a state that has nothing but a name. The
    // transitions refer to states by these names.
    auto state = [&c](const char* name) {
      engine::AnimatorStateData s;
      s.name = name;
      c->states.push_back(s);
    };
    state("idle");
    for (const char* t : {"talk", "jump", "scale", "eyes", "sad"}) {
      engine::AnimatorParameter trigger;
      trigger.name = t;
      trigger.type = engine::AnimatorParameterType::Trigger;
      c->parameters.push_back(trigger);
      state(t);
      // The source state is left unset, which makes this transition apply from any state.
      engine::AnimatorTransition in;
      in.to = t;
      engine::AnimatorCondition when;
      when.parameter = t;
      in.conditions.push_back(when);
      c->transitions.push_back(in);
      engine::AnimatorTransition out;
      out.from = t;
      out.to = "idle";
      // The way back has no condition, so the exit time alone ends the animation.
      out.hasExitTime = true;
      out.exitTime = 0.5f;
      c->transitions.push_back(out);
    }
    // Linking comes last, when the states, parameters and transitions are all in place.
    c->link();
    return c;
  }
};

TEST_F(MascotTest, TheMascotNamesItsAnimationsAndRemembersTheLastTrigger) {
  engine::SceneObject& o = eng().createObject("Mascot");
  auto& animator = o.addComponent<engine::Animator>();
  animator.setController(controller());
  auto& m = o.addComponent<LE::VOXMascotWithAnimator>();
  m.mascotAnimator = engine::Handle<engine::Animator>(animator);
  EXPECT_EQ(m.talkingAnimation().get(), "talk");
  EXPECT_EQ(m.jumpingAnimation().get(), "jump");
  EXPECT_EQ(m.sadAnimation().get(), "sad");
  EXPECT_EQ(m.thankYouAnimation().get(), "scale");
  EXPECT_TRUE(m.movedOutAnimation().isNone());
  // These frames let the first blink happen. It plays through the animator but is not remembered,
  // so the last trigger is still none.
  frames(2);
  EXPECT_TRUE(m.movedInAnimation().isNone()) << "the blink is no trigger of its own";
  m.runMascotAnimation(m.talkingAnimation());
  EXPECT_EQ(m.movedInAnimation().get(), "talk");
  frames(2);
  EXPECT_EQ(animator.currentStateName(), "talk");
}

TEST_F(MascotTest, TheMascotBlinksAtOnceAndEveryEightSecondsOfRealTime) {
  engine::SceneObject& o = eng().createObject("Mascot");
  auto& animator = o.addComponent<engine::Animator>();
  animator.setController(controller());
  std::vector<std::string> entered;
  animator.addStateEnteredListener([&entered](const std::string& s) {
    // Just the blink state is recorded, because returns to idle would inflate the count.
    if (s == "eyes") entered.push_back(s);
  });
  auto& m = o.addComponent<LE::VOXMascotWithAnimator>();
  m.mascotAnimator = engine::Handle<engine::Animator>(animator);
  frames(2, 0.1f);
  EXPECT_EQ(entered.size(), 1u);
  // Together with the two frames before, this makes 77 × 0.1 = 7.7 s, just short of the next
  // blink. Five more frames reach 8.2 s and the second blink, and another 80 reach 16.2 s and the
  // third.
  frames(75, 0.1f);  // 7.7 s
  EXPECT_EQ(entered.size(), 1u);
  frames(5, 0.1f);
  EXPECT_EQ(entered.size(), 2u);
  frames(80, 0.1f);
  EXPECT_EQ(entered.size(), 3u);
}

}  // namespace
