/*
 * Checks controller input end to end on a headless engine: default bindings, binding capture,
 * action streams, controller-dependent visibility and the controller-driven mouse cursor. Tests
 * feed simulated keys, sticks and buttons in, advance time with frame(), then read the state that
 * results. CursorTest builds on GamepadTest by adding a button under a root canvas and a cursor on
 * a canvas of its own. Input set on the simulator is observed after the next frame, so the order
 * of simulator call, frame and expectation matters throughout. A rotation test at the end uses the
 * same fixed frame time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/ControllerIsConnected.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/DisableChildrenOnInactiveController.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/Controller/InputController.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/MouseCursor/ControllerMouseCursor.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Components/RotateAnimation.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace W = com::quillbeam::WrenLib;
using namespace com::quillbeam::WrenGame::Components::Controller;
using com::quillbeam::WrenGame::Components::RotateAnimation;
using com::quillbeam::WrenGame::Components::MouseCursor::ControllerMouseCursor;
using com::quillbeam::WrenGame::Components::MouseCursor::MouseCursorSpeedVariables;
using engine::BindingSource;
using engine::InputControlType;
using engine::KeyCode;
using engine::Vector2;

// Shared fixture with input, UI and a 400 by 300 screen. The cursor tests derive their expected
// positions from that size, so changing it changes their numbers.
class GamepadTest : public wren_test::HeadlessEngineTest {
 protected:
  GamepadTest()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withUi().screen(400, 300).withScene("Test")) {}
  // Runs before the base destructor, so subscriptions are dropped while the engine members of the
  // base still exist. The callbacks capture locals of the test body by reference, and those are
  // already gone here.
  ~GamepadTest() override { tracker.Dispose(); }

  // One fixed step of 0.1 s. The expected cursor steps and rotation angles below are computed from
  // this value.
  void frame() { engine_->tick(0.1f); }
  engine::SimulatedInput& sim() { return input->simulated(); }
  PlayerActions& actions() { return *InputController::instance().playerActions; }

  // The canvas gets a GraphicRaycaster as well, so that pointer events can find the images placed
  // on it.
  engine::Canvas& makeCanvas(const char* name) {
    auto& o = engine_->createObject(name);
    o.addComponent<engine::RectTransform>();
    auto& c = o.addComponent<engine::Canvas>();
    o.addComponent<engine::GraphicRaycaster>();
    return c;
  }
  // Adds the RectTransform first and sizes it, then returns the Image; callers reach the new
  // object through sceneObject().
  engine::Image& image(engine::SceneObject& parent, const char* name, Vector2 size) {
    auto& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>().setSizeDelta(size);
    return o.addComponent<engine::Image>();
  }

  W::Functional::DisposableTracker tracker;
};

TEST_F(GamepadTest, ActionsAndTheirDefaultBindings) {
  struct Case {
    // Held by reference, so the table must not outlive the PlayerActions object it points into.
    const engine::PlayerAction& action;
    const char* name;
    std::vector<BindingSource> bindings;
  };
  using B = BindingSource;
  using C = InputControlType;
  auto& p = actions();
  // Bindings are compared as ordered lists, so swapping two entries fails the test even when the
  // set is the same. For example Action1 lists the key first, while Action2 lists the control
  // first.
  const Case cases[] = {
      {p.reset, "Reset", {B::ofKey(KeyCode::R)}},
      {p.back, "Cancel", {B::ofControl(C::Back)}},
      {p.start, "Start", {B::ofControl(C::Start), B::ofControl(C::Pause)}},
      {p.a, "Action1", {B::ofKey(KeyCode::Space), B::ofControl(C::Action1)}},
      {p.b, "Action2", {B::ofControl(C::Action2), B::ofKey(KeyCode::Backspace)}},
      {p.x, "Action3", {B::ofControl(C::Action3), B::ofKey(KeyCode::Z)}},
      {p.zeroKey, "Zero Key", {B::ofKey(KeyCode::Alpha0), B::ofKey(KeyCode::C)}},
      {p.left,
       "Move Left",
       {B::ofControl(C::LeftStickLeft), B::ofControl(C::DPadLeft), B::ofControl(C::RightStickLeft),
        B::ofKey(KeyCode::LeftArrow), B::ofKey(KeyCode::Keypad4)}},
      {p.down,
       "Move Down",
       {B::ofControl(C::LeftStickDown), B::ofControl(C::DPadDown), B::ofControl(C::RightStickDown),
        B::ofKey(KeyCode::DownArrow)}},
      {p.upKey, "Move Up Key", {B::ofKey(KeyCode::UpArrow)}},
      {p.rightTrigger, "RightTrigger", {B::ofControl(C::RightTrigger)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.action.name(), c.name);
    EXPECT_EQ(c.action.defaultBindings(), c.bindings) << c.name;
  }
  // The second binding of `y` is the X key, the one between W and Y.
  ASSERT_EQ(p.y.defaultBindings().size(), 2u);
  EXPECT_EQ(static_cast<int>(p.y.defaultBindings()[1].key), static_cast<int>(KeyCode::W) + 1);
  // Creation order of the named actions.
  std::vector<std::string> names;
  // Collects the names in stored order, so the list below fixes both which actions exist and where
  // each one stands.
  for (const auto& a : p.actions()) names.push_back(a->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Reset", "Cancel", "Start", "Action1", "Action2", "Action3", "Action4",
                                      "Zero Key", "Move Left", "Move Right", "Move Up", "Move Down",
                                      "Move Up Key", "Move Down Key", "LeftTrigger", "RightTrigger"}));
  EXPECT_TRUE(p.listenOptions.includeUnknownControllers);
  EXPECT_EQ(p.listenOptions.maxAllowedBindings, 4);
  EXPECT_EQ(InputController::instance().dpadList.Count(), 4);
  EXPECT_EQ(InputController::instance().dpadList[0]._2, InputController::DPad::Up);
}

TEST_F(GamepadTest, AxesAndTheEscapeKeyWhileListening) {
  auto& p = actions();
  // Both arrow keys stay down, so one frame is enough to read the two axes: left gives -1 on the
  // horizontal one and up gives +1 on the vertical one.
  sim().keyDown(KeyCode::LeftArrow);
  sim().keyDown(KeyCode::UpArrow);
  frame();
  EXPECT_EQ(p.horizontal.value(), -1.0f);
  EXPECT_EQ(p.vertical.value(), 1.0f);

  p.reset.listenForBinding();
  // Escape ends the listening state without becoming a binding, which is why the bindings must
  // still equal the defaults afterwards.
  sim().tapKey(KeyCode::Escape);
  frame();
  EXPECT_FALSE(p.reset.isListeningForBinding());
  EXPECT_EQ(p.reset.bindings(), p.reset.defaultBindings());  // Escape was not bound

  p.reset.listenForBinding();
  sim().tapKey(KeyCode::Q);
  frame();
  EXPECT_FALSE(p.reset.isListeningForBinding());
  // The new key is appended after the existing bindings, so it is looked up with back(). The
  // action stops listening after this one key.
  EXPECT_EQ(p.reset.bindings().back(), BindingSource::ofKey(KeyCode::Q));
}

TEST_F(GamepadTest, TrackedStreamsEmitPerPressOrWhileHeld) {
  const int pad = sim().attachGamepad();
  frame();
  std::vector<InputController::Trigger> pressed, held;
  const auto& triggers = InputController::instance().triggersList;
  // With false the stream emits once per press; with true, further down, it emits on each frame
  // while the control is held. The empty second argument means no extra stream processing.
  InputController::track<InputController::Trigger>(triggers, {}, false)
      ->subscribe(tracker, [&](const InputController::Trigger& t) { pressed.push_back(t); });
  InputController::track<InputController::Trigger>(triggers, {}, true)
      ->subscribe(tracker, [&](const InputController::Trigger& t) { held.push_back(t); });

  sim().pressControl(pad, InputControlType::RightTrigger);
  // Held for three frames, released for one, then pressed for one. That gives two presses for the
  // first stream and 3 + 1 = 4 emissions for the second.
  for (int i = 0; i < 3; ++i) frame();
  sim().releaseControl(pad, InputControlType::RightTrigger);
  frame();
  sim().pressControl(pad, InputControlType::RightTrigger);
  frame();
  using T = InputController::Trigger;
  EXPECT_EQ(pressed, (std::vector<T>{T::Right, T::Right}));
  EXPECT_EQ(held, (std::vector<T>{T::Right, T::Right, T::Right, T::Right}));

  // processStream sees each action's stream.
  std::vector<int> mapped;
  auto doubled = [](InputController::Stream<int> s) {
    return W::Reactive::ObservableOps::map(s, [](const int& v) { return v * 2; });
  };
  // Pairs an action with the value to emit for it. The right trigger carries 2, which the mapping
  // below doubles to 4.
  const std::vector<InputController::Input<int>> inputs{{&actions().leftTrigger, 1},
                                                        {&actions().rightTrigger, 2}};
  InputController::track<int>(
      inputs, W::Functional::Option<Fn<InputController::Stream<int>, InputController::Stream<int>>>(doubled),
      true)
      ->subscribe(tracker, [&](const int& v) { mapped.push_back(v); });
  // The right trigger is still down from the second press above, so both frames emit without a new
  // press. The left trigger is up and adds nothing.
  frame();
  frame();
  EXPECT_EQ(mapped, (std::vector<int>{4, 4}));  // once a frame while held
}

TEST_F(GamepadTest, ChildrenShowOnlyWithAController) {
  auto& parent = engine_->createObject("Hints");
  auto& a = parent.createChild("A");
  auto& b = parent.createChild("B");
  auto& grandchild = a.createChild("Deep");
  // Added after the children exist. With no controller attached, the next frame hides both direct
  // children.
  parent.addComponent<DisableChildrenOnInactiveController>();
  frame();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  EXPECT_TRUE(grandchild.activeSelf());  // only direct children
  EXPECT_FALSE(ControllerIsConnected::connected()->value());

  // Two controllers are attached and then removed one by one, to show that visibility follows
  // whether one is still connected and not the latest event.
  const int first = sim().attachGamepad("one");
  frame();
  EXPECT_TRUE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  const int second = sim().attachGamepad("two");
  frame();
  EXPECT_EQ(ControllerIsConnected::instance()._devicesCount->value(), 2);
  sim().detachGamepad(first);
  frame();
  // One of the two controllers is gone, but the count is still above zero, so the children stay
  // visible.
  EXPECT_TRUE(a.activeSelf());
  sim().detachGamepad(second);
  frame();
  EXPECT_EQ(ControllerIsConnected::instance()._devicesCount->value(), 0);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
}

// Records the pointer events it takes.
class Clickable : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
 public:
  // Events in the order received, so a test can check the sequence as well as the number.
  std::vector<std::string> events;
  void onPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
  void onPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
  void onPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
};

// Puts a clickable button in the middle of the root canvas and starts an enabled cursor. No
// controller is attached yet, so each test begins with the cursor hidden.
class CursorTest : public GamepadTest {
 protected:
  CursorTest() {
    root = &makeCanvas("Root");
    auto& button = image(root->sceneObject(), "Button", {100, 60});
    label = &image(button.sceneObject(), "Label", {20, 20});  // a child without handlers: events go up
    clickable = &button.sceneObject().addComponent<Clickable>();

    cursorCanvas = &makeCanvas("CursorCanvas");
    auto& cursorImage = image(cursorCanvas->sceneObject(), "Cursor", {16, 16});  // over the button
    // The backing component needs its canvas and cursor transform set before Init::create receives
    // it.
    backing = &cursorCanvas->sceneObject().addComponent<ControllerMouseCursor>();
    backing->canvas = cursorCanvas;
    backing->mouseCursorTransform = cursorImage.sceneObject().getComponent<engine::RectTransform>();
    // The root canvas is passed as a reactive value, not as a plain pointer. The fixture keeps it
    // as a member next to the cursor.
    rootVal = W::Reactive::RxRef<engine::Handle<engine::Canvas>>::a(engine::Handle<engine::Canvas>(root));
    // 77 is the sorting layer ID that the cursor canvas is expected to carry once the cursor is
    // shown.
    cursor = ControllerMouseCursor::Init::create(*backing, rootVal, 77);
    // Enabling alone does not show the cursor; a connected controller is needed too.
    cursor->enabled->setValue(true);
  }
  // Screen position in pixels, as opposed to the canvas-relative localPosition() of the cursor
  // transform.
  Vector2 position() const { return cursor->cursorPosition()->value().position; }
  engine::SceneObject& cursorObject() const { return backing->mouseCursorTransform->sceneObject(); }

  engine::Canvas* root = nullptr;
  engine::Canvas* cursorCanvas = nullptr;
  engine::Image* label = nullptr;
  Clickable* clickable = nullptr;
  ControllerMouseCursor* backing = nullptr;
  std::shared_ptr<W::Reactive::RxRef<engine::Handle<engine::Canvas>>> rootVal;
  std::shared_ptr<ControllerMouseCursor::Init> cursor;
};

TEST_F(CursorTest, ShowsOnlyWithAControllerAndWhenEnabled) {
  // The cursor starts at the screen centre: 400 / 2 = 200 and 300 / 2 = 150.
  EXPECT_EQ(position(), Vector2(200, 150));
  EXPECT_EQ(backing->mouseCursorTransform->parent(), &root->transform());  // moved under the root canvas
  EXPECT_FALSE(cursorObject().activeSelf());
  // While the cursor is hidden there is no per-frame callback. The callback appears and disappears
  // together with the cursor object.
  EXPECT_TRUE(backing->onUpdate.isNone());
  EXPECT_FLOAT_EQ(cursor->minCursorMovementSpeed, 0.75f);
  EXPECT_FLOAT_EQ(cursor->maxCursorMovementSpeed, 1.75f);

  const int pad = sim().attachGamepad();
  frame();
  EXPECT_TRUE(cursorObject().activeSelf());
  EXPECT_TRUE(backing->onUpdate.isSome());
  EXPECT_EQ(cursorCanvas->sortingLayerID(), 77);
  // Disabling takes effect at once, without a frame in between, whereas the controller changes in
  // this test are checked after a frame.
  cursor->enabled->setValue(false);
  EXPECT_FALSE(cursorObject().activeSelf());
  EXPECT_TRUE(backing->onUpdate.isNone());
  // Enabled again with the controller still attached, so that the detach that follows is the only
  // reason left for hiding.
  cursor->enabled->setValue(true);
  sim().detachGamepad(pad);
  frame();
  EXPECT_FALSE(cursorObject().activeSelf());
}

TEST_F(CursorTest, TheStickSpeedsTheCursorUpToTheEdgeAndLettingGoResetsTheSpeed) {
  const int pad = sim().attachGamepad();
  frame();
  sim().setStick(pad, true, {1, 0});
  std::vector<float> steps;
  float last = position().x;
  // Twelve frames are enough even at the lowest speed: the way from 200 to 399 is 199 pixels, and
  // 22.5 pixels a frame covers that in nine.
  for (int i = 0; i < 12; ++i) {
    frame();
    // Leaves out the step cut short by the edge and the zero steps after it, since both would
    // break the check that steps keep growing.
    if (position().x < 399.0f) steps.push_back(position().x - last);  // the whole steps before the edge
    last = position().x;
  }
  // Guards the loop below, which would pass without checking much if only one or two steps had
  // been recorded.
  ASSERT_GE(steps.size(), 4u);
  // Frame time times 300, which equals the screen height, times the speed factor: 0.1 * 300 * 0.75
  // = 22.5 pixels.
  EXPECT_FLOAT_EQ(steps[0], 0.1f * 300 * 0.75f);  // the first moving frame uses the minimum
  for (std::size_t i = 1; i < steps.size(); ++i) {
    EXPECT_GT(steps[i], steps[i - 1]) << i;  // speeding up
    // The top speed gives 0.1 * 300 * 1.75 = 52.5 pixels a frame. The small margin absorbs float
    // error from subtracting positions.
    EXPECT_LE(steps[i], 0.1f * 300 * 1.75f + 1e-3f) << i;
  }
  // The last reachable pixel is width minus one, 400 - 1 = 399.
  EXPECT_EQ(position().x, 399.0f);  // stopped at the right edge
  EXPECT_EQ(position().y, 150.0f);
  // The speed has reached its maximum although the cursor is stopped at the edge, because the
  // stick is still pushed.
  EXPECT_FLOAT_EQ(cursor->currentCursorMovementSpeed, 1.75f);
  // Measured from the canvas centre at 200, so 399 becomes 199.
  EXPECT_EQ(backing->mouseCursorTransform->localPosition().x, 199.0f);  // canvas units from its centre

  sim().setStick(pad, true, {0, 0});
  // One frame with a centred stick is enough to return to the minimum speed and to the start of
  // the speed curve.
  frame();
  EXPECT_FLOAT_EQ(cursor->currentCursorMovementSpeed, 0.75f);
  EXPECT_EQ(cursor->speedCurveTime, 0.0f);
  sim().setStick(pad, true, {-1, -1});
  frame();
  // A diagonal push moves the full 22.5 pixels on each axis, without scaling to unit length: 399
  // becomes 376.5 and 150 becomes 127.5.
  EXPECT_FLOAT_EQ(position().x, 399.0f - 22.5f);
  EXPECT_FLOAT_EQ(position().y, 150.0f - 22.5f);
}

TEST_F(CursorTest, HoldingAFreezesTheCursorAndReleasingClicksWhatIsUnderIt) {
  const int pad = sim().attachGamepad();
  frame();
  sim().pressControl(pad, InputControlType::Action1);
  // The cursor is still at the centre, on top of the label, when the press is handled.
  frame();
  EXPECT_EQ(clickable->events, std::vector<std::string>{"down"});  // from the label up to the button
  sim().setStick(pad, true, {1, 0});
  frame();
  frame();
  EXPECT_EQ(position(), Vector2(200, 150));  // frozen while held
  // The stick is centred before the release, so the cursor cannot start moving in the frame that
  // ends the press.
  sim().setStick(pad, true, {0, 0});
  sim().releaseControl(pad, InputControlType::Action1);
  frame();
  EXPECT_EQ(clickable->events, (std::vector<std::string>{"down", "up", "click"}));

  // Over nothing: nothing is sent.
  sim().setStick(pad, true, {1, 0});
  // Three frames at no less than 22.5 pixels each move the cursor from 200 to at least 267.5, past
  // the button, whose 100 pixel width ends at 250.
  frame();
  frame();
  frame();
  sim().setStick(pad, true, {0, 0});
  frame();
  // If the cursor were still over the button, the event count below would fail for the wrong
  // reason, so the test stops here.
  ASSERT_GT(position().x, 250.0f);
  sim().pressControl(pad, InputControlType::Action1);
  frame();
  sim().releaseControl(pad, InputControlType::Action1);
  frame();
  // Still the three events from the first click; pressing and releasing over empty space added
  // none.
  EXPECT_EQ(clickable->events.size(), 3u);
}

TEST_F(GamepadTest, RotateAnimationSpinsOnItsClockAndResets) {
  auto& o = engine_->createObject("Spinner");
  // A non-zero start angle shows that the spin adds to the existing rotation and that reset
  // returns to it instead of to zero.
  o.transform().setLocalEulerAngles({0, 0, 10});
  auto& r = o.addComponent<RotateAnimation>();
  r.rotation = {0, 0, 90};
  for (int i = 0; i < 5; ++i) frame();
  // Started in the first frame; four more frames of 0.1 s at 90 degrees per second.
  EXPECT_NEAR(o.transform().localEulerAngles().z, 10 + 36, 1e-3);
  // Applied at once: the angle is back at 10 before another frame runs.
  r.reset();
  EXPECT_NEAR(o.transform().localEulerAngles().z, 10, 1e-3);
  // With the time scale at zero a frame still runs, but the animation gets no elapsed time and the
  // angle stays at 10.
  engine_->time().setTimeScale(0);
  frame();
  EXPECT_NEAR(o.transform().localEulerAngles().z, 10, 1e-3);  // the scaled clock stands still
}

}  // namespace
