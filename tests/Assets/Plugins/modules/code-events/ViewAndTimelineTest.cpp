// The camera-view trigger's two-frame lag, and code events on both sides of an authored timeline.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/code-events/Events/TweenEvents.hpp"
#include "Assets/Plugins/modules/code-events/Triggers/ViewAndRigTriggers.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Transform_Position.hpp"
#include "CodeEventsFixture.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace code_events_test {
namespace {

namespace Tr = Assets::modules::code_events::Triggers;
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

// The trigger reacts to what is drawn, so the engine runs headless but with rendering and a scene,
// and a camera tagged MainCamera exists before a test adds its own objects.
class CameraViewTest : public CodeEventsFixture {
 protected:
  CameraViewTest() : CodeEventsFixture(wren_test::HeadlessOptions().withRender().withScene("Level")) {
    auto& cam = object("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<engine::Camera>();
  }
};

TEST_F(CameraViewTest, ChangesAreReportedTwoFramesAfterTheyAreDrawn) {
  auto& prop = object("prop");
  // The renderer sits on a child while the trigger goes on the parent, so the trigger has to find
  // it further down the hierarchy.
  auto& sprite = prop.createChild("sprite").addComponent<engine::SpriteRenderer>();
  auto& view = prop.addComponent<Tr::EventInOutOfCameraView>();
  view.inCameraView = {record("in")};
  view.outOfCameraView = {record("out")};
  steps(1);  // drawn in this frame
  steps(1);
  EXPECT_EQ(journalText(), "");
  steps(1);
  EXPECT_EQ(journalText(), "in");
  steps(5);
  EXPECT_EQ(journalText(), "in");  // staying in view reports nothing more
  sprite.setEnabled(false);        // from the next frame on nothing is drawn
  // The lag is the same on the way out: two frames after the switch stay quiet and the third
  // reports, just as the sprite first drawn in frame one was reported in frame three.
  steps(2);
  EXPECT_EQ(journalText(), "in");
  steps(1);
  EXPECT_EQ(journalText(), "in,out");
}

TEST_F(CameraViewTest, WithoutRenderersItReportsAndGoes) {
  auto& bare = object("bare");
  // A handle is kept instead of a reference because the component is expected to be gone after two
  // frames, and alive() can still be asked then.
  engine::Handle<Tr::EventInOutOfCameraView> view(&bare.addComponent<Tr::EventInOutOfCameraView>());
  steps(2);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error, "Can't find any renderers on bare for EventInOutOfCameraView!"));
  EXPECT_FALSE(view.alive());
}

class TimelineEventsTest : public CodeEventsFixture {};

TEST_F(TimelineEventsTest, CallbacksRunByDirectionWhenTheTimelinePlaysPastThem) {
  auto& o = object("timeline");
  // The object stays inactive while its components are wired, so the manager is not activated with
  // an empty timeline.
  o.setActive(false);
  auto& manager = o.addComponent<FT::FunTweenManager>();
  // Without autoplay the timeline waits for the control event below.
  manager._autoplay = FT::FunTweenManager::AutoplayMode::Disabled;
  auto& mover = o.addComponent<FT::Transform_Position>();  // gives the timeline its length of 1 s
  mover._targets = {engine::Handle<engine::Transform>(&object("moved").transform())};
  mover._duration = 1;
  auto callback = [&](FT::SerializedTweenCallback::InvokeOn on, const std::string& label) {
    auto& c = o.addComponent<Ev::Callback_CodeEvent>();
    c._invokeOn = on;
    c._onEvent = {record(label)};
    return &c;
  };
  using On = FT::SerializedTweenCallback::InvokeOn;
  auto at = [](float t, FT::SerializedTweenTimelineElement* e) {
    FT::SerializedTweenTimeline::Element el;
    el._at = FT::SerializedTweenTimeline::Element::At::SpecificTime;
    el._timeOffset = t;
    el._element = engine::Handle<FT::SerializedTweenTimelineElement>(e);
    return el;
  };
  auto* forward = callback(On::Forward, "forward");
  EXPECT_EQ(forward->toString(), "Code Event @ Forward");
  // Playing forwards passes 0.3, 0.5 and 0.7 and journals "forward" and "both"; playing back
  // passes them in reverse and adds "backward" and "both". A callback set to the other direction
  // is passed in silence.
  manager._timeline._elements = {at(0, &mover), at(0.3f, forward), at(0.5f, callback(On::Both, "both")),
                                 at(0.7f, callback(On::Backward, "backward"))};
  o.setActive(true);

  auto& control = object("control").addComponent<Ev::CodeEventControlFunTween>();
  control._manager = engine::Handle<FT::FunTweenManager>(&manager);
  control._action = FT::FunTweenManager::Action::PlayForwards;
  control.onEvent();
  steps(60);
  EXPECT_EQ(journalText(), "forward,both");
  control._action = FT::FunTweenManager::Action::PlayBackwards;
  control.onEvent();
  steps(60);
  EXPECT_EQ(journalText(), "forward,both,backward,both");
}

}  // namespace
}  // namespace code_events_test
