// The standard HUD's controls: the group-state rule, go, back and tilt from touches, keys and a gamepad
// into the car's input (and the car driven by it), held-state edge cases and the health slider.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include <functional>

#include "Assets/Code/Models/PlayerSettings.hpp"
#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/Slider.hpp"

namespace hud_test {
namespace {

using PS = S::PlayUI::PauseState;
using engine::InputControlType;
using engine::KeyCode;

// What the run samples each physics step from what is held: go and back give the drive mode (both: braking
// rules of the car), the tilt pair's value passes as it is.
TEST(HudCarInput, TheSampledInputIsTheHeldButtonsDriveModeAndTheTilt) {
  struct Row {
    bool go, back;
    float tilt;
    C::CarInput expected;
  };
  // The expected drive mode is asked from BaseCar::driveMode instead of being spelled out, so the
  // rows fix how the buttons are passed on and leave the car's own rule for both buttons open.
  const Row rows[] = {
      {false, false, 0, {DM::Nothing, 0}},
      {true, false, 0, {C::BaseCar::driveMode(true, false), 0}},
      {false, true, 1, {C::BaseCar::driveMode(false, true), 1}},
      {true, true, -1, {C::BaseCar::driveMode(true, true), -1}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(S::StandardPlayUIBase::Init::carInputOf(r.go, r.back, r.tilt), r.expected)
        << r.go << r.back << r.tilt;
}

TEST(PlayUIButtonState, DecidedFromPauseRunAndOverride) {
  struct Case {
    PS pause;
    BS run, over, expected;
  };
  // The nine rows are the full 3 x 3 table of run state and override. The stricter of the two
  // wins, in either order: Disabled beats DisabledWithVisuals, which beats Enabled.
  const Case cases[] = {
      {PS::PLAYING, BS::Enabled, BS::Enabled, BS::Enabled},
      {PS::PLAYING, BS::DisabledWithVisuals, BS::Enabled, BS::DisabledWithVisuals},
      {PS::PLAYING, BS::Enabled, BS::DisabledWithVisuals, BS::DisabledWithVisuals},
      {PS::PLAYING, BS::DisabledWithVisuals, BS::DisabledWithVisuals, BS::DisabledWithVisuals},
      {PS::PLAYING, BS::Enabled, BS::Disabled, BS::Disabled},
      {PS::PLAYING, BS::Disabled, BS::Enabled, BS::Disabled},
      {PS::PLAYING, BS::Disabled, BS::DisabledWithVisuals, BS::Disabled},
      {PS::PLAYING, BS::DisabledWithVisuals, BS::Disabled, BS::Disabled},
      {PS::PLAYING, BS::Disabled, BS::Disabled, BS::Disabled},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(S::PlayUI::decideButtonState(c.pause, c.run, c.over), c.expected)
        << toString(c.run) << " / " << toString(c.over);
    // Paused, every group is off whatever the others say.
    EXPECT_EQ(S::PlayUI::decideButtonState(PS::PAUSED, c.run, c.over), BS::Disabled);
  }
}

// The constructor builds the whole HUD, which also spawns the car, so a test body can touch and
// press at once. The accessors look their object up on each call and keep no pointer. The pedal
// sits inside the go zone, which is why the two are addressed separately. The left tilt button
// gives +1 (back) and the right one -1 (forward).
class HudControlsTest : public HudFixture {
 protected:
  HudControlsTest() { buildHud(); }
  engine::SceneObject& go() { return named("Go Zone/Go"); }
  engine::SceneObject& goZone() { return named("Go Zone"); }
  engine::SceneObject& back() { return named("Back Button"); }
  engine::SceneObject& tiltBack() { return hud->tilt->backing->leftButton->sceneObject(); }
  engine::SceneObject& tiltForward() { return hud->tilt->backing->rightButton->sceneObject(); }
};

TEST_F(HudControlsTest, TouchesKeysAndGamepadMakeTheCarInput) {
  ASSERT_TRUE(hud->tilt) << "the template has a tilt pair";
  EXPECT_EQ(hud->carInput(), (C::CarInput{DM::Nothing, 0}));
  struct Case {
    const char* how;
    std::function<void(bool)> press;
    C::CarInput held;
  };
  // Each press function is called with true to hold the control and with false to let it go;
  // `held` is the input expected in between.
  const Case cases[] = {
      {"touch on the go pedal",
       [&](bool d) { d ? touchDown(1, go()) : touchUp(1, go()); },
       {DM::AccelerateForward, 0}},
      {"touch on the go zone beside the pedal",
       [&](bool d) {
         // The point lies 165 units above the zone's centre, off the pedal but still inside the
         // zone.
         auto p = centre(goZone()) + engine::Vector2{0, 165};
         d ? input->simulated().touchBegin(2, p) : input->simulated().touchEnd(2, p);
         frame();
         frame();
       },
       {DM::AccelerateForward, 0}},
      {"up arrow", [&](bool d) { key(KeyCode::UpArrow, d); }, {DM::AccelerateForward, 0}},
      {"space", [&](bool d) { key(KeyCode::Space, d); }, {DM::AccelerateForward, 0}},
      {"gamepad right trigger",
       [&](bool d) { padControl(InputControlType::RightTrigger, d); },
       {DM::AccelerateForward, 0}},
      {"gamepad A", [&](bool d) { padControl(InputControlType::Action1, d); }, {DM::AccelerateForward, 0}},
      {"touch on the back pedal",
       [&](bool d) { d ? touchDown(3, back()) : touchUp(3, back()); },
       {DM::AccelerateBackward, 0}},
      {"down arrow", [&](bool d) { key(KeyCode::DownArrow, d); }, {DM::AccelerateBackward, 0}},
      {"gamepad B", [&](bool d) { padControl(InputControlType::Action2, d); }, {DM::AccelerateBackward, 0}},
      {"touch on tilt back",
       [&](bool d) { d ? touchDown(4, tiltBack()) : touchUp(4, tiltBack()); },
       {DM::Nothing, 1}},
      {"touch on tilt forward",
       [&](bool d) { d ? touchDown(5, tiltForward()) : touchUp(5, tiltForward()); },
       {DM::Nothing, -1}},
      {"left arrow", [&](bool d) { key(KeyCode::LeftArrow, d); }, {DM::Nothing, 1}},
      {"gamepad pad right", [&](bool d) { padControl(InputControlType::DPadRight, d); }, {DM::Nothing, -1}},
  };
  // The cases share one HUD, so each has to return to neutral. An input left held would show up
  // here and not as a puzzling failure in the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    c.press(true);
    EXPECT_EQ(hud->carInput(), c.held);
    c.press(false);
    EXPECT_EQ(hud->carInput(), (C::CarInput{DM::Nothing, 0}));
  }
}

// Two fingers on the go zone (a child's whole hand): lifting one keeps the car going, lifting the last stops
// it; so does a finger on the pedal lifted while another stays on the zone.
TEST_F(HudControlsTest, LiftingOneOfTwoFingersOnTheGoZoneKeepsTheCarGoing) {
  const auto above = centre(goZone()) + engine::Vector2{0, 165};
  const auto below = centre(goZone()) + engine::Vector2{0, -165};
  const auto finger = [&](int id, engine::Vector2 at, bool down) {
    down ? input->simulated().touchBegin(id, at) : input->simulated().touchEnd(id, at);
    frame();
    frame();
  };
  // The finger that came down first is also lifted first. Go must therefore depend on whether some
  // finger is still on the zone, not on the first touch or on the latest event.
  finger(1, above, true);
  finger(2, below, true);
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward);
  finger(1, above, false);
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward) << "one finger is still on the zone";
  finger(2, below, false);
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);

  // The pedal is a child of the zone, so both can be held at once. Releasing the pedal may take
  // away its own hold but not the one that finger 3 has on the zone.
  finger(3, above, true);
  touchDown(4, go());
  touchUp(4, go());
  frame();
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward) << "the zone's finger still holds go";
  finger(3, above, false);
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);
}

// With the settings' accelerometer choice, tilting the device tilts the car (right side down tilts forward,
// as the d-pad's right does); the tilt buttons win while held; without the choice the device is not read.
TEST_F(HudControlsTest, TheAccelerometerChoiceTiltsTheCarByTheDevice) {
  const auto& choice = Assets::Code::Models::PlayerSettings::accelerometerControls();
  // Sets the device's sideways reading, lets two frames pass and returns the tilt that the HUD
  // then gives. The other two axes stay fixed, so differences come from x alone.
  const auto device = [&](float x) {
    input->simulated().setAcceleration({x, -0.8f, -0.2f});
    frame();
    frame();
    return hud->carInput().tilt;
  };
  // The choice is a static setting that is not tied to this HUD, so the test sets it explicitly
  // first and switches it off again at the end.
  choice->setValue(false);
  EXPECT_EQ(device(0.5f), 0) << "the choice is off";
  choice->setValue(true);
  struct Case {
    float x, tilt;
  };
  // The tilt has the opposite sign of x. A lean of 0.05 is too small to count, 0.3 gives half
  // tilt, and 0.5 gives full tilt, which 0.9 does not exceed.
  for (const Case c : {Case{0.05f, 0}, Case{0.5f, -1}, Case{0.9f, -1}, Case{-0.3f, 0.5f}, Case{-0.5f, 1}})
    EXPECT_FLOAT_EQ(device(c.x), c.tilt) << c.x;
  touchDown(4, tiltForward());
  // The device reading of -0.5 would give +1, so -1 can come from the button alone.
  EXPECT_EQ(device(-0.5f), -1) << "the held button wins";
  touchUp(4, tiltForward());
  // The reading is still -0.5 from the call before, so the device takes over again as soon as the
  // button is released.
  EXPECT_EQ(hud->carInput().tilt, 1);
  EXPECT_EQ(device(0), 0);
  choice->setValue(false);
}

TEST_F(HudControlsTest, TheCarDrivesOnWhatTheHudGives) {
  // 25 steps of 0.02 s are half a second, in which the car drops from its spawn height of 0.6 to
  // the ground. Measuring x0 earlier would mix the landing into the distance.
  steps(25);  // settle on the ground
  const float x0 = car->body()->position().x;
  touchDown(1, go());
  steps(100);
  const float x1 = car->body()->position().x;
  EXPECT_GT(x1, x0 + 5) << "the go pedal drives forward";
  touchUp(1, go());
  // The car rolls on for 1.2 s after x1 was taken. The 3 s of reverse that follow must make up for
  // that stretch as well before the position falls below x1.
  steps(60);
  input->simulated().keyDown(KeyCode::DownArrow);
  steps(150);
  EXPECT_LT(car->body()->position().x, x1) << "the down key reverses";
  input->simulated().keyUp(KeyCode::DownArrow);
  steps(2);
  EXPECT_EQ(car->lastDriveMode(), DM::Nothing);
}

TEST_F(HudControlsTest, GoAndBackTogetherAndBothTiltsCancel) {
  touchDown(1, go());
  touchDown(2, back());
  // Both pedals count as held and cancel each other. Releasing back leaves go in force without a
  // new touch.
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);
  touchUp(2, back());
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward);
  touchUp(1, go());
  touchDown(3, tiltBack());
  touchDown(4, tiltForward());
  // The two held values add up: 1 + -1 = 0. Taking away the +1 of tilt back then leaves -1.
  EXPECT_EQ(hud->carInput().tilt, 0);
  touchUp(3, tiltBack());
  EXPECT_EQ(hud->carInput().tilt, -1) << "releasing one leaves the other's value";
  touchUp(4, tiltForward());
  EXPECT_EQ(hud->carInput().tilt, 0);
}

TEST_F(HudControlsTest, AFingerOnTheGoZoneStartsTheCarWhenGoIsEnabled) {
  goEnabled->setValue(BS::Disabled);
  frame();
  EXPECT_FALSE(go().activeSelf()) << "the go picture is hidden while Disabled";
  // The finger comes down while the group is Disabled, so this touch has no effect yet. It stays
  // down through the switch to Enabled, where the HUD must notice it without a new touch event.
  touchDown(1, goZone());
  frame();
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);
  goEnabled->setValue(BS::Enabled);
  frame();
  EXPECT_TRUE(go().activeSelf());
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward) << "without lifting the finger";
  touchUp(1, goZone());
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);
}

TEST_F(HudControlsTest, AGamepadButtonHeldWhileItsGroupTurnsOffIsReleasedOnce) {
  int ups = 0, clicks = 0;
  hud->go->onUp()->subscribe(tracker, [&](const W::Functional::Unit&) { ++ups; });
  hud->go->onClick()->subscribe(tracker, [&](const W::Functional::Unit&) { ++clicks; });
  // The trigger is set directly and stays at 1 to the end of the test. The release counted below
  // can therefore come only from the group being turned off.
  input->simulated().setControl(gamepad(), InputControlType::RightTrigger, 1);
  steps(2);
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward);
  goEnabled->setValue(BS::DisabledWithVisuals);
  // Three steps with the trigger still held would show a release that is repeated on each frame;
  // the count has to stay at 1.
  steps(3);
  EXPECT_EQ(ups, 1);
  // A forced release also counts as a click, so click subscribers hear of it as they would after a
  // normal release.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing);
  EXPECT_TRUE(go().activeSelf()) << "DisabledWithVisuals keeps the go picture";
}

TEST_F(HudControlsTest, TiltButtonsShowOnlyWhileTheTiltGroupIsEnabled) {
  auto& visual = *hud->tilt->backing->leftButtonVisual;
  EXPECT_TRUE(visual.activeSelf());
  // No frame runs between the change and the check: the visual follows the group's state at once.
  tiltEnabled->setValue(BS::DisabledWithVisuals);
  EXPECT_FALSE(visual.activeSelf());
  tiltEnabled->setValue(BS::Enabled);
  EXPECT_TRUE(visual.activeSelf());
  // The run's own switches still say Enabled here. The stricter state wins, so the override alone
  // hides the controls and also blocks the arrow key below.
  hud->overrideControlsState(BS::Disabled, BS::Disabled, BS::Disabled,
                             S::StandardPlayUIBase::HealthBindingState::Disabled);
  EXPECT_FALSE(visual.activeSelf());
  EXPECT_FALSE(go().activeSelf()) << "the HUD's own override wins over the run's Enabled";
  key(KeyCode::LeftArrow, true);
  EXPECT_EQ(hud->carInput().tilt, 0);
  key(KeyCode::LeftArrow, false);
}

TEST_F(HudControlsTest, GamepadHintsShowOnlyWithAControllerConnected) {
  auto* hint = named("Go Zone/Go/Pad Hint").getComponent<engine::Image>();
  EXPECT_FALSE(hint->enabled());
  gamepad();
  // The hint needs a frame after the controller is attached. Turning the go group off further down
  // hides it at once, although the controller stays connected.
  frame();
  EXPECT_TRUE(hint->enabled());
  goEnabled->setValue(BS::Disabled);
  EXPECT_FALSE(hint->enabled());
}

// These tests leave buildHud() out, so they start with the bare canvas and make just the parts
// they need.
class HealthSliderTest : public HudFixture {};

TEST_F(HealthSliderTest, MaximumGrowsWithTheLargestHealthSeen) {
  auto& o = canvasRect->sceneObject().createChild("Health");
  o.addComponent<engine::RectTransform>();
  auto& slider = o.addComponent<engine::Slider>();
  auto& binding = o.addComponent<S::HealthSliderBinding>();
  // The slider has to be set before init(), after which the binding writes its value.
  binding._slider = slider;
  auto hp = W::Reactive::RxRef<std::uint32_t>::a(3);
  binding.init(hp);
  // The first value sets the maximum: 3 / 3 = 1. Health 2 then gives 2 / 3, and health 5 raises
  // the maximum to 5, so the slider is full again.
  EXPECT_FLOAT_EQ(slider.value(), 1);
  hp->setValue(2);
  EXPECT_FLOAT_EQ(slider.value(), 2.0f / 3.0f);
  hp->setValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  EXPECT_EQ(binding.maxHealth, 5u);
  // A second binding replaces the first.
  auto other = W::Reactive::RxRef<std::uint32_t>::a(4);
  binding.init(other);
  hp->setValue(1);
  // The maximum of 5 outlives the change of source, hence 4 / 5. The old source no longer counts,
  // or its new value would have given 1 / 5.
  EXPECT_FLOAT_EQ(slider.value(), 4.0f / 5.0f);
}

TEST_F(HealthSliderTest, HealthWithoutADisplayIsLoggedAndTheRunGoesOn) {
  spawnCar();
  auto hp = W::Reactive::RxRef<std::uint32_t>::a(3);
  // The template has no health display.
  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/StandardHUD");
  ASSERT_NE(tmpl, nullptr);
  hudObject = tmpl->instantiate(canvasRect->transform());
  backing = hudObject->getComponent<S::StandardPlayUI>();
  // Health is switched on explicitly and given a value, while the template has no display for it.
  // Building the HUD must then log the error and carry on.
  auto p = hudParameters(S::StandardPlayUIBase::HealthBindingState::Enabled);
  p.baseParameters.hpOpt = W::Functional::Option<std::shared_ptr<W::Reactive::IRxVal<std::uint32_t>>>(hp);
  hud = std::make_unique<S::StandardPlayUI::Init>(*backing, p);
  EXPECT_TRUE(log_.contains(
      engine::LogKind::Error,
      "Initializing StandardPlayUIBase(Standard HUD) with healthBinding, but it is not defined!"));
}

}  // namespace
}  // namespace hud_test
