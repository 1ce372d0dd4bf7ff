/*
 * Checks input scripts written as JSON: how bad ones are refused, and at which frames the steps of
 * good ones act on a 400 by 300 test UI. A loop updates the parsed script, runs one UI frame and
 * then lets the test look at the keys, the mouse or the click counters. Controls, clock settings,
 * ad answers and reports go to hooks that log the call and accept just chosen values, so refusals
 * show up among the script's problems. A script keeps its waiting steps between updates, which is
 * why a second run on it carries on from the frame where the first stopped.
 */
#include "app/ScriptedInput.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/UIFixture.hpp"

namespace {

using app::ScriptedInput;

// An error is recorded as a test failure before the std::get, because that would throw
// std::bad_variant_access on an error and end the test without showing its text.
ScriptedInput parsed(const char* text) {
  auto r = ScriptedInput::parse(nlohmann::json::parse(text), "run.json");
  if (auto* error = std::get_if<std::string>(&r)) ADD_FAILURE() << *error;
  return std::get<ScriptedInput>(std::move(r));
}

TEST(ScriptedInputFile, BadScriptsAreRefusedNamingTheStep) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Steps are counted from 1 in the errors: in the third case the first step is sound and the
  // second has frame -1, so step 2 is named.
  const Case cases[] = {
      {R"([])", "run.json: expected {\"steps\": [...]}"},
      {R"({"steps": [{"press": "A"}]})", "run.json: step 1: needs \"frame\" or \"time\""},
      {R"({"steps": [{"frame": 1, "press": "A"}, {"frame": -1, "press": "A"}]})",
       "run.json: step 2: \"frame\" must be a whole number from 0"},
      {R"({"steps": [{"time": "soon", "press": "A"}]})", "run.json: step 1: \"time\" must be a number"},
      {R"({"steps": [{"frame": 1}]})", "run.json: step 1: needs exactly one action"},
      {R"({"steps": [{"frame": 1, "press": "A", "hold": "B"}]})",
       "run.json: step 1: needs exactly one action"},
      {R"({"steps": [{"frame": 1, "hold": "Lever"}]})", "run.json: step 1: \"hold\" needs a key name"},
      {R"({"steps": [{"frame": 1, "control": "go", "action": "wiggle"}]})",
       "run.json: step 1: \"control\" needs a name and an action"},
      {R"({"steps": [{"frame": 1, "clickAt": [1]}]})", "run.json: step 1: \"clickAt\" needs [x, y]"},
      {R"({"steps": [{"frame": 1, "ads": ["watched"]}]})", "run.json: step 1: \"ads\" needs an answer"},
  };
  for (const auto& c : cases) {
    auto r = ScriptedInput::parse(nlohmann::json::parse(c.text), "run.json");
    // Stops the test here if a bad script was accepted, since std::get on the other alternative
    // would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.text;
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test:
    // the message may go on after the expected text.
    EXPECT_EQ(std::get<std::string>(r).rfind(c.error, 0), 0u) << std::get<std::string>(r);
  }
  auto missing = ScriptedInput::load("/nonexistent/run.json");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_NE(std::get<std::string>(missing).find("cannot be read"), std::string::npos);
}

class ScriptedInputRun : public engine::testing::UIFixture {
 protected:
  ScriptedInputRun() : UIFixture(400, 300) {}

  // Frames from..to-1, the script first in each.
  void play(ScriptedInput& script, int from, int to, const std::function<void(int)>& each = {}) {
    // The script acts before the frame and `each` looks after it, so a key held at frame 2 is seen
    // by each(2), while a change made inside `each` first meets the script at the next frame. `to`
    // is left out: a run from 0 to 8 does not reach the steps of frame 8.
    for (int f = from; f < to; ++f) {
      // Seconds are derived from the frame at 60 a second, which puts "time" and "frame" steps on
      // one timeline. The 300 must stay equal to the fixture's height.
      script.update(engine, sim(), f, f / 60.0, 300, hooks);
      frame();
      if (each) each(f);
    }
  }

  // Hook calls in the order they came, refused ones included.
  std::vector<std::string> calls;
  // A hook answers false to refuse a request, and the script then notes a problem under the step's
  // number.
  ScriptedInput::Hooks hooks{[this](const std::string& c, bool down) {
                               calls.push_back(c + (down ? " down" : " up"));
                               return c == "go";
                             },
                             [this](const std::string& t) {
                               calls.push_back("clock " + t);
                               // Length stands in for a real date check: "2026-12-24T09:00:00Z"
                               // has 20 characters and passes, "Christmas" has 9 and is refused.
                               return t.size() == 20;
                             },
                             [this](const std::string& a) {
                               calls.push_back("ads " + a);
                               return a == "watched";
                             },
                             [this](const std::string& o) {
                               calls.push_back("report " + o);
                               return o == "Won/Next";
                             },
                             {},
                             {}};
};

TEST_F(ScriptedInputRun, KeysControlsHooksAndQuitHappenAtTheirFrames) {
  auto script = parsed(R"({"steps": [
      {"frame": 2, "hold": "RightArrow"},
      {"frame": 5, "release": "RightArrow"},
      {"time": 0.05, "press": "Escape"},
      {"frame": 1, "control": "go", "action": "hold"},
      {"frame": 4, "control": "go", "action": "release"},
      {"frame": 1, "control": "jump"},
      {"frame": 0, "clock": "2026-12-24T09:00:00Z"},
      {"frame": 0, "clock": "Christmas"},
      {"frame": 0, "ads": "watched"},
      {"frame": 0, "ads": "maybe"},
      {"frame": 8, "quit": true}]})");
  std::vector<int> rightHeld, escapeDown;
  auto& in = input->input();
  play(script, 0, 8, [&](int f) {
    if (in.getKey(engine::KeyCode::RightArrow)) rightHeld.push_back(f);
    if (in.getKeyDown(engine::KeyCode::Escape)) escapeDown.push_back(f);
  });
  // The release of frame 5 is applied before that frame is looked at, so 4 is the last frame held.
  EXPECT_EQ(rightHeld, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(escapeDown, (std::vector<int>{3}));  // 0.05 s is reached at frame 3 (0.05 s)
  EXPECT_FALSE(in.getKey(engine::KeyCode::Escape));
  // Calls follow the frames, not the order of the steps in the script: those of frame 0 are
  // written last but come first. Step 6 names no action, which gives a down and an up, both before
  // the "go up" of frame 4.
  EXPECT_EQ(calls, (std::vector<std::string>{"clock 2026-12-24T09:00:00Z", "clock Christmas", "ads watched",
                                             "ads maybe", "go down", "jump down", "jump up", "go up"}));
  // Problems are listed as they arise, so steps 8 and 10 of frame 0 precede step 6 of frame 1.
  // That step appears twice because its down and its up are refused separately.
  EXPECT_EQ(script.problems(),
            (std::vector<std::string>{"step 8: the clock cannot be set to \"Christmas\"",
                                      "step 10: the ad service cannot answer \"maybe\"",
                                      "step 6: no HUD control \"jump\"", "step 6: no HUD control \"jump\""}));
  EXPECT_FALSE(engine.quitRequested());
  EXPECT_FALSE(script.finished());
  // The run above ended at frame 7, so the quit step is still due; the update alone carries it
  // out, with no UI frame after it.
  script.update(engine, sim(), 8, 8 / 60.0, 300, hooks);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_TRUE(script.finished());
}

TEST_F(ScriptedInputRun, ClicksWaitForTheirObjectAndPointsCountFromTheTopLeft) {
  auto& canvas = makeCanvas();
  // This counter hides the fixture's play method, hence the `this->play` calls below.
  int play = 0, corner = 0;
  auto& playButton = button(canvas.sceneObject(), "PlayButton", {0, 0}, {100, 60}, &play);
  playButton.sceneObject().setActive(false);
  // 400x300 screen: the corner button's centre is 40 px from the left and 30 px from the top.
  button(canvas.sceneObject(), "Corner", {-160, 120}, {40, 40}, &corner);
  auto script = parsed(R"({"steps": [
      {"frame": 0, "click": "PlayButton"},
      {"frame": 0, "click": "Nowhere"},
      {"frame": 2, "clickAt": [40, 30]},
      {"frame": 1, "when": "PlayButton", "hold": "Space"}]})");
  bool spaceEarly = false;
  this->play(script, 0, 12, [&](int f) {
    if (f == 4) spaceEarly = input->input().getKey(engine::KeyCode::Space);
    // Set after frame 5 has run, so the script can first find the button at frame 6; both the
    // click and the "when" step hang on it.
    if (f == 5) playButton.sceneObject().setActive(true);
  });
  EXPECT_FALSE(spaceEarly);
  EXPECT_EQ(corner, 1);
  EXPECT_EQ(play, 1);                                          // clicked once it was there
  EXPECT_TRUE(input->input().getKey(engine::KeyCode::Space));  // held once the button came
  EXPECT_FALSE(script.finished());                             // still waiting for "Nowhere"
  // Runs through frame 600, by which time the script has given up on "Nowhere" and counts as
  // finished.
  this->play(script, 12, 601);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.problems(), (std::vector<std::string>{"step 2: no active object \"Nowhere\" came"}));
}

// Two buttons of one name: a path picks the one inside its parent; a report goes to the hook.
TEST_F(ScriptedInputRun, PathsNameAnObjectInsideAnotherAndReportsGoToTheHook) {
  auto& canvas = makeCanvas();
  int lost = 0, won = 0;
  auto& lostPanel = canvas.sceneObject().createChild("Lost");
  lostPanel.addComponent<engine::RectTransform>();
  auto& wonPanel = canvas.sceneObject().createChild("Won");
  wonPanel.addComponent<engine::RectTransform>();
  button(lostPanel, "Next", {-100, 0}, {60, 60}, &lost);
  button(wonPanel, "Next", {100, 0}, {60, 60}, &won);
  EXPECT_EQ(ScriptedInput::findActiveObject(engine, "Won/Next")->parent(), &wonPanel);
  EXPECT_EQ(ScriptedInput::findActiveObject(engine, "Won/Missing"), nullptr);
  auto script = parsed(R"({"steps": [
      {"frame": 2, "click": "Won/Next"},
      {"frame": 1, "report": "Won/Next"},
      {"frame": 1, "report": "Lost/Nothing"}]})");
  play(script, 0, 8);
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, 0);
  // The click leaves no entry here, since it goes through the UI and not through a hook.
  EXPECT_EQ(calls, (std::vector<std::string>{"report Won/Next", "report Lost/Nothing"}));
  EXPECT_EQ(script.problems(), (std::vector<std::string>{"step 3: no active text \"Lost/Nothing\""}));
}

// Buttons that pop in: a click waits until the button has a size and keeps still, then presses it where it
// is, not where its parent's middle was while it was scaled to nothing. One that never grows is reported.
TEST_F(ScriptedInputRun, ClicksWaitForAPoppingInButtonAndPressItWhereItHasGrownTo) {
  auto& canvas = makeCanvas();
  int play = 0, never = 0;
  auto& bar = rect(canvas.sceneObject(), "Bottom Buttons", {0, -100}, {400, 80});
  button(bar.sceneObject(), "Play", {140, 0}, {100, 60}, &play);
  // At scale 0 the button's middle falls on the bar's own middle, x = 200, where a press made too
  // early would land.
  bar.setLocalScale({0, 0, 0});
  auto& hidden = button(canvas.sceneObject(), "Never", {0, 0}, {50, 50}, &never);
  hidden.sceneObject().transform().setLocalScale({0, 0, 0});
  auto script = parsed(R"({"steps": [
      {"frame": 0, "click": "Bottom Buttons/Play"},
      {"frame": 0, "click": "Never"}]})");
  std::vector<float> mouseX;
  // Nothing for 20 frames, then the bar grows over 10 frames, overshooting a little.
  this->play(script, 0, 60, [&](int f) {
    const float t = static_cast<float>(f - 20) / 10;
    // With t = 0.5 at frame 25 the scale is 0.5 * (1.3 - 0.15) = 0.575, which puts the button's
    // middle at 200 + 140 * 0.575 = 280.5. It is still moving then, so the click has to wait; from
    // frame 30 it rests at 200 + 140 = 340.
    const float scale = f < 20 ? 0 : f >= 30 ? 1 : t * (1.3f - 0.3f * t);
    bar.setLocalScale({scale, scale, 1});
    // True just in the frame the button goes down, so one entry in the list means one press.
    if (input->input().getMouseButtonDown(0)) mouseX.push_back(input->input().mousePosition().x);
    if (f == 29) {
      EXPECT_EQ(play, 0) << "pressed while it was still popping in";
    }
  });
  EXPECT_EQ(play, 1);
  ASSERT_EQ(mouseX.size(), 1u);
  EXPECT_FLOAT_EQ(mouseX[0], 340);  // the button's middle at full size, not the bar's (200)
  EXPECT_EQ(never, 0);
  this->play(script, 60, 601);
  EXPECT_TRUE(script.finished());
  // "Never" is active and can be found, but has no size at scale 0, so its message differs from
  // the one for an object that did not come.
  EXPECT_EQ(script.problems(),
            (std::vector<std::string>{"step 2: \"Never\" could never be pressed at its middle"}));
}

}  // namespace
