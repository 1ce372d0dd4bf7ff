/*
 * Checks small components that turn pointer input, drags and object lifecycle calls into streams a
 * test can subscribe to. Pointer tests simulate mouse or touch input and run a frame after each
 * change, since the event system handles input per frame. The slide test calls the component
 * directly and needs no canvas. Subscriptions belong to the fixture's tracker, which ends them
 * when the test is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/ContactEnter2DForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/EventForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/InvisibleUIClickEventsReceiver.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/OnDestroyForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/SlideTickerForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIDownUpForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIHoldForwarder.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace console_test {
namespace {

namespace U = W::Components::ui;
using engine::Vector2;
using W::Data::Point2D;
using W::Functional::Unit;

using ForwarderTest = UIFixture;

TEST_F(ForwarderTest, AClickPushesOneEventOnlyWithThePrimaryButtonWhileActive) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Button");
  auto& fwd = img.sceneObject().addComponent<U::UIClickForwarder>();
  int clicks = 0;
  fwd.onClick()->subscribe(tracker, [&](const Unit&) { ++clicks; });

  struct Step {
    const char* what;
    int button;
    bool active;
    bool enabled;
    int clicksAfter;
  };
  // The counts are running totals, so an unchanged number means that the click was ignored. Both
  // flags are set anew for each step, and the last step shows that clicks come through again after
  // the object and the component were switched off.
  const Step steps[] = {
      {"left click", 0, true, true, 1},          {"right click", 1, true, true, 1},
      {"middle click", 2, true, true, 1},        {"object inactive", 0, false, true, 1},
      {"component disabled", 0, true, false, 1}, {"left click again", 0, true, true, 2},
  };
  for (const auto& s : steps) {
    img.sceneObject().setActive(s.active);
    fwd.setEnabled(s.enabled);
    click(screen({0, 0}), s.button);
    EXPECT_EQ(clicks, s.clicksAfter) << s.what;
  }

  // A touch tap counts as a primary click.
  sim().touchBegin(0, screen({10, 0}));
  frame();
  sim().touchEnd(0, screen({10, 0}));
  frame();
  EXPECT_EQ(clicks, 3);

  // After reset, the old stream hears nothing; the new one does.
  fwd.reset();
  int fresh = 0;
  fwd.onClick()->subscribe(tracker, [&](const Unit&) { ++fresh; });
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 3);
  EXPECT_EQ(fresh, 1);
}

TEST_F(ForwarderTest, AnInvisibleReceiverBlocksClicksBelowIt) {
  auto& canvas = makeCanvas();
  auto& below = image(canvas.sceneObject(), "Below");
  auto& fwd = below.sceneObject().addComponent<U::UIClickForwarder>();
  int clicks = 0;
  fwd.onClick()->subscribe(tracker, [&](const Unit&) { ++clicks; });
  engine::SceneObject& cover = canvas.sceneObject().createChild("Cover");
  // The cover spans the whole 400 x 300 screen and is created after the image below, so it lies on
  // top. It has no vertices, and blocks clicks through raycasting alone until its object is made
  // inactive.
  cover.addComponent<engine::RectTransform>().setSizeDelta({400, 300});
  auto& invisible = cover.addComponent<U::InvisibleUIClickEventsReceiver>();
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(invisible.mesh().currentVertCount(), 0);
  cover.setActive(false);
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ForwarderTest, DownUpWithTwoFingersAndDisableWhileDown) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Pedal", {}, {200, 100});
  auto& fwd = img.sceneObject().addComponent<U::UIDownUpForwarder>();
  std::vector<std::string> events;
  fwd.onDown()->subscribe(tracker, [&](const Unit&) { events.push_back("down"); });
  fwd.onUp()->subscribe(tracker, [&](const Unit&) { events.push_back("up"); });

  sim().touchBegin(0, screen({-20, 0}));
  frame();
  sim().touchBegin(1, screen({20, 0}));
  frame();
  EXPECT_TRUE(fwd.isDown());
  // Pointers are tracked separately, and each finger's press pushes its own event, even though the
  // component is already down.
  EXPECT_EQ(fwd.pointerData.size(), 2u);
  sim().touchEnd(0, screen({-20, 0}));
  frame();
  EXPECT_FALSE(fwd.isDown());  // one finger still down, yet the release clears it
  EXPECT_EQ(events, (std::vector<std::string>{"down", "down", "up"}));

  sim().touchBegin(0, screen({-20, 0}));
  frame();
  // Two fingers are down at this point, yet disabling pushes a single up event. Without it a
  // subscriber would be left in the down state, as no release can arrive any more.
  fwd.setEnabled(false);
  EXPECT_TRUE(fwd.pointerData.empty());
  EXPECT_FALSE(fwd.isDown());
  EXPECT_EQ(events, (std::vector<std::string>{"down", "down", "up", "down", "up"}));
}

TEST_F(ForwarderTest, HoldFollowsTheLatestPressedPointerEveryFrame) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Hold", {}, {200, 100});
  auto& fwd = img.sceneObject().addComponent<U::UIHoldForwarder>();
  std::vector<Vector2> positions;
  // Two things are followed here: this stream gives the current position in each frame, while
  // isHeldDown keeps the point where the pointer was pressed.
  fwd.onHoldEveryFrame()->subscribe(tracker, [&](const Vector2& p) { positions.push_back(p); });

  sim().touchBegin(0, screen({-20, 0}));
  frame();
  ASSERT_TRUE(fwd.isHeldDown()->value().isSome());
  EXPECT_EQ(fwd.isHeldDown()->value().get(), screen({-20, 0}));
  sim().touchBegin(1, screen({30, 0}));
  frame();
  // Moving finger 1 from 30 to 35 changes the stream but not isHeldDown, which still reads 30. The
  // third streamed position, from this frame, is therefore 35.
  sim().touchMove(1, screen({35, 0}));
  frame();
  EXPECT_EQ(fwd.isHeldDown()->value().get(), screen({30, 0}));
  sim().touchEnd(1, screen({35, 0}));
  frame();
  EXPECT_TRUE(fwd.isHeldDown()->value().isSome());  // finger 0 still holds
  sim().touchEnd(0, screen({-20, 0}));
  frame();
  EXPECT_TRUE(fwd.isHeldDown()->value().isNone());
  // Counted after the last finger is up, so that one more frame can show that the stream has
  // stopped.
  const auto count = positions.size();
  frame();
  EXPECT_EQ(positions.size(), count);
  ASSERT_GE(positions.size(), 3u);
  EXPECT_EQ(positions[0], screen({-20, 0}));
  EXPECT_EQ(positions[2], screen({35, 0}));
}

TEST_F(ForwarderTest, SlideTicksKeepTheRemainder) {
  auto& o = eng().createObject("Slider");
  auto& fwd = o.addComponent<U::SlideTickerForwarder>();
  std::vector<Point2D> ticks;
  fwd.onSlideTick()->subscribe(tracker, [&](const Point2D& p) { ticks.push_back(p); });

  struct Step {
    float x, y;
    std::vector<Point2D> pushed;
    float anchorX;
  };
  // A tick is 10 units, and the anchor moves by whole ticks only. Dragging to 15 gives one tick
  // and leaves the anchor at 10. At 35 the distance is 25, so two ticks and an anchor of 30. At 25
  // the distance is -5, too short. At 20 it is -10, one tick back. The axes count separately, so
  // -25 on y gives -2 ticks while x stays put.
  const Step steps[] = {
      {15, 0, {{1, 0}}, 10},  {35, 0, {{2, 0}}, 30},    {25, 0, {}, 30},
      {20, 0, {{-1, 0}}, 20}, {15, -25, {{0, -2}}, 20},  // -5 on x is no tick
  };
  for (const auto& s : steps) {
    ticks.clear();
    fwd.dragTo({s.x, s.y});
    EXPECT_EQ(ticks, s.pushed) << s.x << "," << s.y;
    EXPECT_FLOAT_EQ(fwd.anchor().x, s.anchorX);
  }
  // A tick distance of zero yields no ticks, however long the drag.
  fwd.tickDistance = 0;
  ticks.clear();
  fwd.dragTo({500, 500});
  EXPECT_TRUE(ticks.empty());
}

TEST_F(ForwarderTest, LifecycleForwarders) {
  auto& o = eng().createObject("Obj");
  auto& upd = o.addComponent<U::UpdateForwarder>();
  auto& dis = o.addComponent<U::OnDisableForwarder>();
  auto& des = o.addComponent<U::OnDestroyForwarder>();
  auto& trig = o.addComponent<U::TriggerEnter2DForwarder>();
  int updates = 0, disables = 0, destroyed = 0;
  upd.onEvent()->subscribe(tracker, [&](const Unit&) { ++updates; });
  dis.onEvent()->subscribe(tracker, [&](const Unit&) { ++disables; });
  des.onEvent().onComplete([&](Unit) { ++destroyed; });
  frame();
  frame();
  EXPECT_EQ(updates, 2);
  o.setActive(false);
  frame();
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(disables, 1);
  // Disabling must not complete the destroy event. It has no value until the object is really
  // destroyed, and then completes once.
  EXPECT_TRUE(des.onEvent().value().isNone());

  std::vector<int> order;
  auto t1 = trig.enter.add([&](engine::Collider2D&) { order.push_back(1); });
  trig.enter.add([&](engine::Collider2D&) { order.push_back(2); });
  // The token from add picks out the handler to remove. No contact takes place here, so neither
  // handler runs and the list stays empty.
  trig.enter.remove(t1);
  EXPECT_EQ(order, std::vector<int>{});

  o.setActive(true);
  o.destroyImmediate();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace console_test
