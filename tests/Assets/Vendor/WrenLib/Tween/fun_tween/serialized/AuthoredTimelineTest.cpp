/*
 * Builds authored timelines from hand-placed entries and checks where each one lands, then drives
 * FunTweenManager components through enable, disable and action calls while the engine ticks.
 * Entries point at TestElement components, whose recorder stands in for a real tween and keeps the
 * states it is given. The timeline tests read the built effects directly or move the timeline's
 * time by hand. The manager tests instead advance time with engine ticks, so there the order of
 * activation, action and tick decides the expected time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Callback_StageEvent.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/TimelineReference.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/Assets/Vendor/WrenLib/Tween/fun_tween/TweenFixture.hpp"

namespace {

using namespace tween_test;
using FT::FunTweenManager;
using FT::SerializedTweenTimeline;
using At = SerializedTweenTimeline::Element::At;
using Action = FunTweenManager::Action;

// An authored element of a set duration that contributes one recording element.
class TestElement : public FT::SerializedTweenTimelineElement {
 public:
  float length = 1.0f;
  std::shared_ptr<Recorder> rec;
  int invalidations = 0;
  float duration() override { return length; }
  std::vector<std::shared_ptr<FT::TweenTimelineElement>> elements() override {
    // The recorder is made on first request and handed out again until invalidate() drops it. A
    // changed length therefore reaches duration() at once, but a recorder only after an
    // invalidate.
    if (!rec) rec = std::make_shared<Recorder>(length);
    return {rec};
  }
  void invalidate() override {
    ++invalidations;
    rec.reset();
  }
  std::string toString() const override { return "Test(" + std::to_string(static_cast<int>(length)) + ")"; }
};

// Elements live on a holder object of their own, so a test can deactivate the manager's object
// without touching them. GoogleTest constructs a new fixture for each test, so holder_ starts null
// every time and the object is made on first use.
class AuthoredTimelineTest : public EngineTest {
 protected:
  TestElement& element(float length) {
    auto& e = holder().addComponent<TestElement>();
    e.length = length;
    return e;
  }
  engine::SceneObject& holder() {
    if (!holder_) holder_ = &eng().createObject("elements");
    return *holder_;
  }
  static SerializedTweenTimeline::Element entry(FT::SerializedTweenTimelineElement& e,
                                                At at = At::AfterLastElement, float offset = 0.0f,
                                                std::string title = "") {
    SerializedTweenTimeline::Element el;
    el._title = std::move(title);
    el._at = at;
    el._timeOffset = offset;
    el._element = engine::Handle<FT::SerializedTweenTimelineElement>(&e);
    return el;
  }
  // A manager on an inactive object, set up by `setup` and then activated.
  FunTweenManager& managerOn(engine::SceneObject& obj, const std::function<void(FunTweenManager&)>& setup) {
    // Deactivating comes before adding the component: autoplay reacts to enabling, so on an active
    // object the manager could start before setup has chosen its modes.
    obj.setActive(false);
    auto& m = obj.addComponent<FunTweenManager>();
    // Every manager gets a one-second element before setup runs, so setup may rely on _elements[0]
    // being there.
    m._timeline._elements.push_back(entry(element(1.0f)));
    setup(m);
    obj.setActive(true);
    return m;
  }
  engine::SceneObject* holder_ = nullptr;
};

TEST_F(AuthoredTimelineTest, EntriesArePlacedRelativeToTheOneBefore) {
  SerializedTweenTimeline tl;
  // The second entry starts at 1 + 0.5 = 1.5 and ends at 3.5. The third goes with it, at 1.5 -
  // 0.25 = 1.25, and so sorts ahead of it. The last is fixed at 4 and ends at 5, which gives the
  // duration.
  tl._elements = {entry(element(1)), entry(element(2), At::AfterLastElement, 0.5f),
                  entry(element(1), At::WithLastElement, -0.25f), entry(element(1), At::SpecificTime, 4)};
  const auto& built = tl.timeline();
  std::vector<float> starts;
  for (const auto& e : built->effects) starts.push_back(e.startsAt);
  EXPECT_EQ(starts, (std::vector<float>{0.0f, 1.25f, 1.5f, 4.0f}));  // sorted by start
  EXPECT_FLOAT_EQ(built->duration(), 5.0f);
  EXPECT_EQ(tl.timeline(), built);  // cached

  SerializedTweenTimeline first;
  // With no entry before it, WithLastElement falls back to time 0.
  first._elements = {entry(element(1), At::WithLastElement)};
  EXPECT_EQ(first.timeline()->effects[0].startsAt, 0.0f);
}

TEST_F(AuthoredTimelineTest, CallbackEntryLastsNothing) {
  auto& cb = holder().addComponent<FT::Callback_StageEvent>();
  SerializedTweenTimeline tl;
  tl._elements = {entry(element(1)), entry(cb), entry(element(1))};
  EXPECT_FLOAT_EQ(tl.timeline()->effects[2].startsAt, 1.0f);
}

TEST_F(AuthoredTimelineTest, InvalidateRebuildsFromCurrentData) {
  auto& a = element(1);
  SerializedTweenTimeline tl;
  tl._elements = {entry(a)};
  // Taken by value, so the old timeline stays alive and the later pointer comparison cannot be
  // fooled by a new one reusing its address.
  const auto first = tl.timeline();
  a.length = 3;
  tl.invalidate();
  EXPECT_EQ(a.invalidations, 1);
  EXPECT_NE(tl.timeline(), first);
  EXPECT_FLOAT_EQ(tl.timeline()->duration(), 3.0f);
}

TEST_F(AuthoredTimelineTest, BadEntriesThrowAndCacheNothing) {
  SerializedTweenTimeline tl;
  tl._elements = {entry(element(1))};
  tl._elements[0]._at = static_cast<At>(7);
  EXPECT_THROW(tl.timeline(), std::out_of_range);
  // The placement has to be valid again here. std::out_of_range derives from std::logic_error, so
  // a leftover bad _at would satisfy the next check without the empty element being noticed. That
  // the second call throws at all shows the first failure cached nothing.
  tl._elements[0]._at = At::AfterLastElement;
  tl._elements[0]._element = {};
  EXPECT_THROW(tl.timeline(), std::logic_error);
}

TEST_F(AuthoredTimelineTest, EntryText) {
  auto& e = element(2);
  // The sign is printed apart from the offset's size, so -0.5 reads "- 0.5s". An empty title drops
  // its separator, and a zero offset drops the whole offset part.
  EXPECT_EQ(entry(e, At::WithLastElement, -0.5f, "Fade").toString(), "Fade | WithLastElement - 0.5s Test(2)");
  EXPECT_EQ(entry(e, At::AfterLastElement, 2.0f).toString(), "AfterLastElement + 2s Test(2)");
  EXPECT_EQ(entry(e).toString(), "AfterLastElement Test(2)");
  EXPECT_EQ(entry(e, At::SpecificTime, 0.5f).toString(), "@ 0.5s Test(2)");
}

TEST_F(AuthoredTimelineTest, TimelineReferencePlacesAWholeTimeline) {
  auto& holderObj = eng().createObject("shared");
  auto& shared = holderObj.addComponent<FT::FunTweenTimeline>();
  shared._timeline._elements = {entry(element(1)), entry(element(2))};
  auto& ref = holder().addComponent<FT::TimelineReference>();
  ref._timeline = engine::Handle<FT::FunTweenTimeline>(&shared);
  SerializedTweenTimeline tl;
  tl._elements = {entry(element(1)), entry(ref), entry(element(1))};
  EXPECT_FLOAT_EQ(ref.duration(), 3.0f);
  // The referenced timeline lasts 1 + 2 = 3 seconds and starts at 1, so the next entry starts at
  // 4. The effect holds the shared timeline itself, not a copy of it.
  EXPECT_FLOAT_EQ(tl.timeline()->effects[2].startsAt, 4.0f);
  EXPECT_EQ(tl.timeline()->effects[1].element, shared.timeline().timeline());
}

TEST_F(AuthoredTimelineTest, StageEventFiresOnlyInItsDirection) {
  struct Case {
    FT::SerializedTweenCallback::InvokeOn on;
    int forwards, backwards;
  } cases[] = {{FT::SerializedTweenCallback::InvokeOn::Forward, 1, 0},
               {FT::SerializedTweenCallback::InvokeOn::Backward, 0, 1},
               {FT::SerializedTweenCallback::InvokeOn::Both, 1, 1}};
  for (const auto& c : cases) {
    auto& cb = holder().addComponent<FT::Callback_StageEvent>();
    cb._invokeOn = c.on;
    int fired = 0;
    cb._onEvent.addListener([&] { ++fired; });
    SerializedTweenTimeline tl;
    tl._elements = {entry(element(1)), entry(cb), entry(element(1))};
    // The callback sits at 1 second. Going from 0 to 1.5 crosses it forwards and going back to 0.5
    // crosses it backwards; the counter runs on, hence the sum in the second check.
    tl.timeline()->setTimePassed(1.5f, true);
    EXPECT_EQ(fired, c.forwards);
    tl.timeline()->setTimePassed(0.5f, true);
    EXPECT_EQ(fired, c.forwards + c.backwards);
  }
  EXPECT_EQ(holder().addComponent<FT::Callback_StageEvent>().toString(), "Stage Event @ Forward");
}

TEST_F(AuthoredTimelineTest, ReadOutsNeverMakeTheManager) {
  auto& m = managerOn(eng().createObject("m"),
                      [](FunTweenManager& m) { m._autoplay = FunTweenManager::AutoplayMode::Disabled; });
  // With no manager made yet, the getters answer -1 for time and timescale and 0 for the
  // iteration. An unknown action throws without making one, so the time still reads -1 at the end.
  EXPECT_EQ(m.timePassed(), -1.0f);
  EXPECT_EQ(m.currentIteration(), 0u);
  EXPECT_EQ(m.timescale(), -1.0f);
  EXPECT_THROW(m.run(static_cast<Action>(11)), std::invalid_argument);
  try {
    m.run(static_cast<Action>(42));
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown action 42 for FunTweenManager");
  }
  EXPECT_EQ(m.timePassed(), -1.0f);
}

TEST_F(AuthoredTimelineTest, AutoplayPlaysOnEveryEnable) {
  auto& obj = eng().createObject("m");
  auto& m = managerOn(obj, [](FunTweenManager&) {});
  eng().tick(0.1f);
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);
  EXPECT_TRUE(m.manager().stopIfDestroyed);
  EXPECT_EQ(m.manager().context, "m");
  obj.setActive(false);
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);
  obj.setActive(true);  // starts over
  EXPECT_EQ(m.timePassed(), 0.0f);
}

TEST_F(AuthoredTimelineTest, LocalManagerResumesWhereItStoppedUnlessStoppedByAction) {
  auto& obj = eng().createObject("m");
  auto& m = managerOn(obj, [](FunTweenManager& m) { m._autoplay = FunTweenManager::AutoplayMode::Disabled; });
  m.run(Action::PlayForwards);
  eng().tick(0.1f);
  obj.setActive(false);
  eng().tick(0.1f);
  obj.setActive(true);
  // The tick spent inactive does not count: 0.1 before the pause plus 0.1 after it gives 0.2.
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);

  m.run(Action::Stop);
  obj.setActive(false);
  obj.setActive(true);
  // After an explicit Stop, enabling the object again does not resume play, so this tick adds
  // nothing.
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);
  m.run(Action::Reverse);  // only flips the direction
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);
  EXPECT_FALSE(m.manager().forwards());
}

TEST_F(AuthoredTimelineTest, GlobalManagerRunsWhileInactive) {
  auto& obj = eng().createObject("m");
  auto& m = managerOn(obj, [](FunTweenManager& m) { m._runMode = FunTweenManager::RunMode::Global; });
  eng().tick(0.1f);
  obj.setActive(false);
  eng().tick(0.1f);
  EXPECT_NEAR(m.timePassed(), 0.2f, 1e-5f);
}

TEST_F(AuthoredTimelineTest, StartAppliesTheChosenStateAndCallbacksFollowTheEvents) {
  auto& obj = eng().createObject("m");
  auto& endCb = holder().addComponent<FT::Callback_StageEvent>();
  int ends = 0;
  endCb._onEvent.addListener([&] { ++ends; });
  TestElement* first = nullptr;
  // Setup also picks up the element that managerOn added, so its recorder can be inspected after
  // start.
  auto& m = managerOn(obj, [&](FunTweenManager& m) {
    m._autoplay = FunTweenManager::AutoplayMode::ApplyEndStateOnStart;
    m._onEnd.push_back(engine::Handle<FT::SerializedTweenCallback>(&endCb));
    first = dynamic_cast<TestElement*>(m._timeline._elements[0]._element.get());
  });
  eng().tick(0.1f);  // start runs at the frame's start
  ASSERT_TRUE(first && first->rec);
  EXPECT_EQ(first->rec->states, std::vector<float>{1.0f});
  m.run(Action::PlayForwards);
  // Twelve ticks make 1.2 seconds, enough to pass the end of the one-second timeline. The end
  // callback must have fired once in total, applying the end state on start included, and the
  // runner must have let go of the finished manager.
  for (int i = 0; i < 12; ++i) eng().tick(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(runner().lookupSet(FT::TweenTime::OnUpdate).contains(m.manager()));
}

}  // namespace
