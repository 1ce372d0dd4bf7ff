// Skeletal-animation events: random skins on a fresh skeleton, time scale from speed, the two tweeners,
// and the rig-event trigger with its switch.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Assets/Plugins/modules/code-events/Events/RigEvents.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/ViewAndRigTriggers.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace code_events_test {
namespace {

namespace Tr = Assets::modules::code_events::Triggers;
using RigH = engine::Handle<engine::SkeletonAnimation>;

class RigEventsTest : public CodeEventsFixture {
 protected:
  void SetUp() override {
    CodeEventsFixture::SetUp();
    engine::registerSkeletonTypes();
    auto& o = object("rig");
    o.addComponent<engine::SkeletonRenderer>().setSkeletonData(engine::testing::armRig());
    anim = &o.addComponent<engine::SkeletonAnimation>();
    steps(1);
  }
  engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(RigEventsTest, RandomSkinsStartAFreshSkeleton) {
  auto& skin = object("skin").addComponent<Ev::CodeEventRigAnimationRandomSkin>();
  skin.rigAnimation = RigH(anim);
  // Nothing listed: the skeleton is left as it is.
  anim->skeleton()->findSlot("arm")->color = engine::Color{0, 0, 0, 1};
  skin.onEvent();
  EXPECT_EQ(anim->skeleton()->findSlot("arm")->color, (engine::Color{0, 0, 0, 1}));

  skin.skins = {{"gloved"}};
  skin.onEvent();
  EXPECT_EQ(anim->skeleton()->skin()->name, "gloved");
  EXPECT_EQ(anim->skeleton()->findSlot("arm")->color,
            (engine::Color{1, 0.5f, 0.5f, 1}));  // setup colour again

  // Every listed name comes up, and only those: the draw covers the whole list.
  auto& custom = object("custom").addComponent<Ev::RigCustomRandomSkin>();
  custom.skeletonAnimation = RigH(anim);
  custom.skinNames = {{"default"}, {"gloved"}};
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    custom.onEvent();
    seen.insert(anim->skeleton()->skin()->name);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"default", "gloved"}));

  custom.skinNames = {{"striped"}};
  custom.onEvent();
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Skin [striped] not found on rig"));
}

TEST_F(RigEventsTest, TimeScaleFollowsTheSpeedWithinItsExtremums) {
  auto& companion = anim->sceneObject().addComponent<Ev::RigTimeScaleBasedOnTransformSpeed>();
  companion.skeletonAnimation = RigH(anim);
  anim->setTimeScale(1);
  struct Step {
    float dx;        // moved during the frame of 0.02 s before it
    float expected;  // time scale after it
  };
  // The first frame only records the position; then 1 unit/s, 20 units/s (capped at 2) and rest (0.5).
  const Step table[] = {{5, 1}, {0.02f, 1}, {0.4f, 2}, {0, 0.5f}};
  for (const auto& s : table) {
    auto p = anim->transform().position();
    anim->transform().setPosition({p.x + s.dx, p.y, p.z});
    steps(1);
    EXPECT_NEAR(anim->timeScale(), s.expected, 1e-3f) << "after moving " << s.dx;
  }
}

TEST_F(RigEventsTest, TweenersDriveColourAndTimeScale) {
  auto& color = object("tc").addComponent<Ev::Rig_Color>();
  color._targets = {RigH(anim)};
  color._start = engine::Color{1, 1, 1, 1};
  color._end = engine::Color{0, 0, 0, 0};
  color._duration = 1;
  auto elements = color.elements();
  ASSERT_EQ(elements.size(), 1u);
  elements[0]->setRelativeTimePassed(0, 0.5f, true, true);
  EXPECT_NEAR(anim->skeleton()->color.a, 0.5f, 1e-4f);

  auto& scale = object("ts").addComponent<Ev::Rig_TimeScale>();
  scale._targets = {RigH(anim)};
  scale._mode = Ev::Rig_TimeScale::Mode::Relative;
  scale._start = 0;
  scale._end = 2;
  scale._duration = 1;
  anim->setTimeScale(1);
  auto scaleElements = scale.elements();
  scaleElements[0]->setRelativeTimePassed(0, 1, true, true);
  EXPECT_NEAR(anim->timeScale(), 3, 1e-4f);  // relative: the change is added to the 1 it had
}

TEST_F(RigEventsTest, RigEventRunsItsEventsOnlyForItsNameAndWhileEnabled) {
  auto& trigger = object("listener").addComponent<Tr::RigEventInvoke>();
  trigger.skeletonAnimation = RigH(anim);
  trigger.rigEventName = "foot";
  trigger.onEvt = {record("foot")};
  auto& off = object("off").addComponent<Tr::SetEnabledRigEvent>();
  off.rigEventInvoke = engine::Handle<Tr::RigEventInvoke>(&trigger);
  off.isEnabled = false;
  steps(1);  // the trigger registers before its first frame

  anim->state()->setAnimation(0, "jump", true);  // only "blink", another name
  steps(50);
  EXPECT_TRUE(journal->empty());
  anim->state()->setAnimation(0, "step", true);  // "foot" at 0 and 0.5 s of each second
  steps(60);
  const auto heard = journal->size();
  EXPECT_GE(heard, 2u);
  off.onEvent();
  steps(60);
  EXPECT_EQ(journal->size(), heard);
}

}  // namespace
}  // namespace code_events_test
