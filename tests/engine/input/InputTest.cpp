/*
 * Checks the polled input state for keys, touches, mouse, named axes, sensors and SDL events. Each
 * of these tests owns an Input, feeds it through simulated() or handleSdlEvent and calls
 * beginFrame before reading, because that call turns the queued events into what the getters
 * report. Down and up marks last for one frame, while held keys and positions stay until another
 * event changes them.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/SimulatedInput.hpp"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// A copy of the three answers for one key, so a frame can still be checked after later frames have
// changed the input.
struct KeyFrame {
  bool down, held, up;
};

KeyFrame read(const Input& in, KeyCode k) {
  return {in.getKeyDown(k), in.getKey(k), in.getKeyUp(k)};
}

TEST(Input, KeyPressedAndReleasedReadsDownHeldUpOnTheirFrames) {
  Input in;
  auto& sim = in.simulated();
  sim.keyDown(KeyCode::Space);
  in.beginFrame();
  const KeyFrame f1 = read(in, KeyCode::Space);
  in.beginFrame();
  const KeyFrame f2 = read(in, KeyCode::Space);
  sim.keyUp(KeyCode::Space);
  in.beginFrame();
  const KeyFrame f3 = read(in, KeyCode::Space);
  in.beginFrame();
  const KeyFrame f4 = read(in, KeyCode::Space);

  EXPECT_TRUE(f1.down && f1.held && !f1.up);
  EXPECT_TRUE(!f2.down && f2.held && !f2.up);
  EXPECT_TRUE(!f3.down && !f3.held && f3.up);
  EXPECT_TRUE(!f4.down && !f4.held && !f4.up);
}

// Down and up are both reported in the same frame while held is already false, so code that polls
// only getKey would miss a quick tap.
TEST(Input, TapBetweenTwoFramesIsNotLost) {
  Input in;
  in.simulated().tapKey(KeyCode::Escape);
  in.beginFrame();
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_TRUE(in.getKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.getKey(KeyCode::Escape));
  in.beginFrame();
  EXPECT_FALSE(in.backKeyDown());
}

TEST(Input, TwoTouchesAreTrackedById) {
  Input in;
  auto& sim = in.simulated();
  sim.touchBegin(7, {10, 20});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.mousePosition().x, 10);  // touches drive the mouse position

  // Touches are listed in order of arrival and not by id: finger 7 stays at index 0 although 3 is
  // the smaller number.
  sim.touchBegin(3, {100, 200});
  sim.touchMove(7, {15, 25});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(0).fingerId, 7);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the previous frame: x went from 10 to 15.
  EXPECT_EQ(in.getTouch(0).deltaPosition.x, 5);
  EXPECT_EQ(in.getTouch(1).fingerId, 3);
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Began);

  sim.touchEnd(7, {15, 25});
  in.beginFrame();
  // An ended touch stays in the list for the one frame that reports Ended. Finger 3 had no event
  // in this frame, so it is Stationary and keeps its position.
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.getTouch(1).position.y, 200);

  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  // With finger 7 gone, finger 3 has moved from index 1 to 0. Follow a touch by its fingerId, as
  // its index can change between frames.
  EXPECT_EQ(in.getTouch(0).fingerId, 3);
  EXPECT_THROW(in.getTouch(1), std::out_of_range);
}

// A key tap can show down and up together, but a touch has a single phase per frame. The end is
// therefore held back until the next beginFrame, and the touch is listed for two frames.
TEST(Input, TouchThatBeginsAndEndsBetweenFramesShowsBeganThenEnded) {
  Input in;
  in.simulated().touchBegin(1, {5, 5});
  in.simulated().touchEnd(1, {6, 6});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, MouseButtonsAndPosition) {
  Input in;
  in.simulated().moveMouse({30, 40});
  in.simulated().mouseButtonDown(0);
  in.beginFrame();
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.getMouseButton(0));
  EXPECT_FALSE(in.getMouseButton(1));
  EXPECT_FALSE(in.getMouseButton(7));  // no such button: false, not a crash
  EXPECT_EQ(in.mousePosition().y, 40);
  in.simulated().mouseButtonUp(0);
  in.beginFrame();
  EXPECT_TRUE(in.getMouseButtonUp(0));
  EXPECT_FALSE(in.getMouseButton(0));
}

TEST(Input, NamedAxesFromKeysSticksAndOverrides) {
  Input in;
  auto& sim = in.simulated();
  in.beginFrame();
  EXPECT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
  sim.keyDown(KeyCode::Keypad4);
  sim.keyDown(KeyCode::UpArrow);
  in.beginFrame();
  EXPECT_EQ(in.getAxisRaw("Horizontal"), -1.0f);
  EXPECT_EQ(in.getAxisRaw("Vertical"), 1.0f);
  // The key is let go so that the axis shows the stick's 0.6 by itself.
  sim.keyUp(KeyCode::Keypad4);
  const int pad = sim.attachGamepad();
  sim.setStick(pad, true, {0.6f, 0.0f});
  in.beginFrame();
  EXPECT_NEAR(in.getAxisRaw("Horizontal"), 0.6f, 1e-6);
  // The override wins over the stick, which is still at 0.6.
  sim.setAxisRaw("Horizontal", -0.25f);
  in.beginFrame();
  EXPECT_EQ(in.getAxisRaw("Horizontal"), -0.25f);
  // A misspelt axis name throws; a quiet 0 would look just like a stick at rest.
  EXPECT_THROW(in.getAxisRaw("Horizonal"), std::invalid_argument);
}

// Acceleration can be read straight away, but the gyro reads 0 until it is switched on. The rate
// set earlier is not lost and shows after the next beginFrame.
TEST(Input, SensorsReadSimulatedValuesAndGyroOnlyWhenEnabled) {
  Input in;
  in.simulated().setAcceleration({0, 0, -1});
  in.simulated().setRotationRate({0.5f, 0, 0});
  in.beginFrame();
  EXPECT_EQ(in.acceleration().z, -1.0f);
  EXPECT_EQ(in.gyro().rotationRate.x, 0.0f);
  in.setGyroEnabled(true);
  in.beginFrame();
  EXPECT_EQ(in.gyro().rotationRateUnbiased.x, 0.5f);
}

TEST(Input, SdlEventsBecomeInput) {
  Input in;
  // The height is needed to turn SDL's downward y around: row 0 becomes 600 - 1 - 0 = 599.
  in.setScreenSize(800, 600);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LSHIFT;
  e.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  EXPECT_TRUE(in.handleSdlEvent(e));
  e.key.keysym.sym = SDLK_AC_BACK;
  e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  in.handleSdlEvent(e);
  // The event struct is reused, so its type is still a key press. R was never pressed before, so
  // counting the repeat would make it read as held.
  e.key.repeat = 1;  // auto-repeat is not a new press
  e.key.keysym.sym = SDLK_r;
  e.key.keysym.scancode = SDL_SCANCODE_R;
  in.handleSdlEvent(e);
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 10;
  m.motion.y = 0;
  in.handleSdlEvent(m);
  SDL_Event q{};
  q.type = SDL_QUIT;
  // False tells the caller to quit. The events handled before it are still queued and show up in
  // the next frame.
  EXPECT_FALSE(in.handleSdlEvent(q));
  in.beginFrame();
  EXPECT_TRUE(in.getKeyDown(KeyCode::LeftShift));
  EXPECT_TRUE(in.backKeyDown());
  EXPECT_FALSE(in.getKey(KeyCode::R));
  EXPECT_EQ(in.mousePosition().y, 599);  // top row of the window: y counts up from the bottom
}

// Walks the codes from 0 up to the count, so they must have no gaps. A code without a name of its
// own, or two codes sharing a name, would break the round trip.
TEST(KeyCode, NamesRoundTrip) {
  for (int i = 0; i < engine::kKeyCodeCount; ++i) {
    const auto k = static_cast<KeyCode>(i);
    EXPECT_EQ(engine::keyCodeFromName(engine::toString(k)), k);
  }
  EXPECT_STREQ(engine::toString(KeyCode::Alpha0), "Alpha0");
  EXPECT_STREQ(engine::toString(KeyCode::X), "X");
  // A value outside the enum gets the name "None" instead of reading past the names.
  EXPECT_STREQ(engine::toString(static_cast<KeyCode>(9999)), "None");
  EXPECT_FALSE(engine::keyCodeFromName("Alpha10"));
}

}  // namespace
