/*
 * Drives gamepads and action sets with simulated input and checks what game code would see from
 * frame to frame. Input queued between frames takes effect at the next beginFrame, so each step
 * queues, begins a frame and then reads. An action set is not handed an Input; the tests create
 * the Input first and the set after it, so the set is also destroyed first.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.hpp"
#include "engine/input/PlayerActionSet.hpp"
#include "engine/input/SimulatedInput.hpp"

namespace {

using engine::Input;
using engine::InputControlType;
using engine::InputDevice;
using engine::KeyCode;

// All three listeners write to one log, which pins down the order between the kinds of event and
// not just how many there were.
TEST(InputManager, AttachAndDetachReachListeners) {
  Input in;
  std::vector<std::string> log;
  auto& m = in.devices();
  m.onDeviceAttached([&](InputDevice& d) { log.push_back("attached " + d.name()); });
  m.onDeviceDetached([&](InputDevice& d) { log.push_back("detached " + d.name()); });
  m.onActiveDeviceChanged([&](InputDevice& d) { log.push_back("active " + d.name()); });

  const int a = in.simulated().attachGamepad("Pad A");
  EXPECT_TRUE(log.empty());  // takes effect at the frame's start
  in.beginFrame();
  const int b = in.simulated().attachGamepad("Pad B");
  in.beginFrame();
  EXPECT_EQ(m.deviceCount(), 2u);
  in.simulated().pressControl(a, InputControlType::Action1);
  in.beginFrame();
  EXPECT_EQ(m.activeDevice()->id(), a);
  // Both detaches fall into one frame but are handled one at a time, in the order queued, so Pad B
  // is active for a moment before it goes too.
  in.simulated().detachGamepad(a);
  in.simulated().detachGamepad(b);
  in.beginFrame();
  EXPECT_EQ(m.deviceCount(), 0u);
  EXPECT_EQ(m.activeDevice(), nullptr);

  // Attaching a pad makes it active, the press on Pad A takes that back from Pad B, and detaching
  // Pad A hands it over again. The last detach brings no active event, since no device is left to
  // pass to the listener; activeDevice is null instead.
  const std::vector<std::string> expected{"attached Pad A", "active Pad A",  "attached Pad B",
                                          "active Pad B",   "active Pad A",  "detached Pad A",
                                          "active Pad B",   "detached Pad B"};
  EXPECT_EQ(log, expected);
}

TEST(InputManager, SdlControllerRemovalOfUnknownDeviceIsIgnored) {
  Input in;
  int detached = 0;
  in.devices().onDeviceDetached([&](InputDevice&) { ++detached; });
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  // No controller was attached, so this id belongs to no known device. The event still counts as
  // handled, and the detach listener stays silent.
  e.cdevice.which = 42;
  EXPECT_TRUE(in.handleSdlEvent(e));
  in.beginFrame();
  EXPECT_EQ(detached, 0);
}

// The members are initialised in the order they are declared, so left and right must stay above
// horizontal, which is built from them.
struct TestActions : engine::PlayerActionSet {
  engine::PlayerAction& jump = createPlayerAction("Action1");
  engine::PlayerAction& left = createPlayerAction("Move Left");
  engine::PlayerAction& right = createPlayerAction("Move Right");
  engine::PlayerAction& go = createPlayerAction("RightTrigger");
  engine::PlayerOneAxisAction& horizontal = createOneAxisPlayerAction(left, right);
  // An action can have several bindings and any one of them drives it: Space or Action1 makes jump
  // pressed.
  TestActions() {
    jump.addDefaultBinding(KeyCode::Space);
    jump.addDefaultBinding(InputControlType::Action1);
    left.addDefaultBinding(InputControlType::LeftStickLeft);
    left.addDefaultBinding(KeyCode::LeftArrow);
    right.addDefaultBinding(InputControlType::LeftStickRight);
    right.addDefaultBinding(KeyCode::RightArrow);
    go.addDefaultBinding(InputControlType::RightTrigger);
  }
};

TEST(PlayerActionSet, DefaultKeyBindingDrivesTheAction) {
  Input in;
  TestActions actions;
  in.simulated().keyDown(KeyCode::Space);
  in.beginFrame();
  EXPECT_TRUE(actions.jump.isPressed());
  EXPECT_TRUE(actions.jump.wasPressed());
  EXPECT_EQ(actions.jump.value(), 1.0f);
  // No new event arrives, so the key is still held, but wasPressed covers only the frame of the
  // press.
  in.beginFrame();
  EXPECT_TRUE(actions.jump.isPressed());
  EXPECT_FALSE(actions.jump.wasPressed());
  in.simulated().keyUp(KeyCode::Space);
  in.beginFrame();
  EXPECT_FALSE(actions.jump.isPressed());
  EXPECT_TRUE(actions.jump.wasReleased());
  // An action name can be used only once in a set, and the constructor has already taken this one.
  EXPECT_THROW(actions.createPlayerAction("Action1"), std::invalid_argument);
}

TEST(PlayerActionSet, ControllerBindingsGiveValuesAndOneAxis) {
  Input in;
  TestActions actions;
  auto& sim = in.simulated();
  const int pad = sim.attachGamepad();
  // The true picks the left stick, which is the one the move actions are bound to.
  sim.setStick(pad, true, {-0.8f, 0.1f});
  sim.setControl(pad, InputControlType::RightTrigger, 0.3f);
  in.beginFrame();
  // The first action of the pair counts as negative: left at 0.8 and right at 0 give -0.8.
  EXPECT_NEAR(actions.horizontal.value(), -0.8f, 1e-6);
  EXPECT_TRUE(actions.left.isPressed());
  EXPECT_NEAR(actions.go.value(), 0.3f, 1e-6);
  EXPECT_FALSE(actions.go.isPressed());  // below the press threshold
  sim.pressControl(pad, InputControlType::Action1);
  in.beginFrame();
  EXPECT_TRUE(actions.jump.wasPressed());
  // A tap between two frames still presses and then releases the action.
  sim.tapKey(KeyCode::RightArrow);
  in.beginFrame();
  EXPECT_TRUE(actions.right.wasPressed());
  in.beginFrame();
  EXPECT_TRUE(actions.right.wasReleased());
}

TEST(PlayerActionSet, ListeningBindsTheNextPressAndEscapeCancels) {
  Input in;
  TestActions actions;
  // Jump already has two default bindings, so with this limit the list is full before listening
  // starts.
  actions.listenOptions.maxAllowedBindings = 2;
  // The return value decides whether the input found becomes a binding. Escape ends the listening
  // and is refused, so it never gets bound itself.
  actions.listenOptions.onBindingFound = [](engine::PlayerAction& a, const engine::BindingSource& b) {
    if (b == engine::BindingSource::ofKey(KeyCode::Escape)) {
      a.stopListeningForBinding();
      return false;
    }
    return true;
  };
  actions.jump.listenForBinding();
  in.simulated().tapKey(KeyCode::Escape);
  in.beginFrame();
  EXPECT_FALSE(actions.jump.isListeningForBinding());
  EXPECT_EQ(actions.jump.bindings().size(), 2u);

  actions.jump.listenForBinding();
  in.simulated().tapKey(KeyCode::Z);
  in.beginFrame();
  ASSERT_EQ(actions.jump.bindings().size(), 2u);  // capped at two: the oldest made room
  // Space was added first and gave way, which leaves Action1 followed by Z.
  EXPECT_EQ(actions.jump.bindings().back(), engine::BindingSource::ofKey(KeyCode::Z));
  // The defaults are kept apart from the current list, so a reset drops Z and brings Space back.
  actions.jump.resetBindings();
  EXPECT_EQ(actions.jump.bindings(), actions.jump.defaultBindings());
}

}  // namespace
