// The pause panel of the standard HUD: every way in and out of the pause, as a table of what the player
// does and what the run is asked for (its time scale, the HUD's pause state, restart and home), with
// the panel's open and close animation running while game time is stopped.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include <functional>

#include "engine/input/InputControlType.hpp"
#include "engine/input/KeyCode.hpp"

namespace hud_test {
namespace {

using PS = S::PlayUI::PauseState;
namespace D = Assets::Code::Screens::Dialog;
using engine::KeyCode;

// Drives the standard HUD's pause with simulated touches and keys, then reads back the pause
// state, the time scale, the panel's visibility and the requests logged in asked. The HUD is built
// in the constructor, and settle() lets an animation finish before results are checked. That wait
// matters because resuming changes the pause state at once, while the time scale and the panel
// follow only when the closing animation ends.
class PausePanelTest : public HudFixture {
 protected:
  PausePanelTest() { buildHud(); }

  void tap(engine::SceneObject& o) {
    touchDown(7, o);
    touchUp(7, o);
  }
  // The run's back key handler: the HUD takes it.
  void backKey() { EXPECT_TRUE(hud->handleBack()); }
  // Ten ticks of 0.05 s make half a second, about twice the 0.25 s within which the panel is shown
  // below to close.
  void settle() {
    for (int i = 0; i < 10; ++i) eng.tick(0.05f);
  }
  // The dialog opened last is at the back of the list. Throwing on an empty list ends the test
  // with a message, where back() on it would be undefined.
  D::ModalDialog& question() {
    auto& list = D::ModalDialog::dialogList();
    if (list.empty()) throw std::runtime_error("no dialog is open");
    return *list.back();
  }
  // Settles first so that the button's centre is read once the dialog has come to rest, then
  // presses it with finger 8, apart from tap()'s 7.
  void answer(const std::string& caption) {
    settle();
    auto& b = buttonNamed(question(), caption);
    input->simulated().touchBegin(8, centre(b));
    frame();
    input->simulated().touchEnd(8, centre(b));
    frame();
  }
  PS state() const { return hud->pauseState()->value(); }
};

TEST_F(PausePanelTest, WhatEachActionAsksOfTheRun) {
  struct Row {
    const char* action;
    std::function<void()> setUp;  // from a running game
    std::function<void()> act;
    PS state;
    float timeScale;
    bool panelOpen;
    std::vector<std::string> asked;
  };
  auto pauseFirst = [&] {
    tap(named("Pause Button"));
    settle();
  };
  auto nothing = [] {};
  // The lambdas look up hud and its controls when they run, not when the table is built, so they
  // stay valid if restartHud() replaces the HUD between rows.
  const Row rows[] = {
      {"pause button", nothing, [&] { tap(named("Pause Button")); }, PS::PAUSED, 0, true, {}},
      {"back key", nothing, [&] { backKey(); }, PS::PAUSED, 0, true, {}},
      {"back key while paused", pauseFirst, [&] { backKey(); }, PS::PLAYING, 1, false, {}},
      {"pause button while paused",
       pauseFirst,
       [&] { tap(named("Pause Button")); },
       PS::PLAYING,
       1,
       false,
       {}},
      {"resume",
       pauseFirst,
       [&] { tap(hud->pausePanel->resume().sceneObject()); },
       PS::PLAYING,
       1,
       false,
       {}},
      {"close",
       pauseFirst,
       [&] { tap(hud->pausePanel->close().get()->sceneObject()); },
       PS::PLAYING,
       1,
       false,
       {}},
      {"tint beside the panel",
       pauseFirst,
       [&] {
         // A raw touch, because tap() aims at the centre of an object and this row needs a point
         // on the tint that the panel does not cover.
         input->simulated().touchBegin(9, {40, 360});
         frame();
         input->simulated().touchEnd(9, {40, 360});
         frame();
       },
       PS::PLAYING,
       1,
       false,
       {}},
      {"restart",
       pauseFirst,
       [&] { tap(hud->pausePanel->restart().sceneObject()); },
       PS::PLAYING,
       1,
       false,
       {"restart"}},
      // The restart action works with the panel closed too.
      {"reset action (R) while playing",
       nothing,
       [&] {
         key(KeyCode::R, true);
         key(KeyCode::R, false);
       },
       PS::PLAYING,
       1,
       false,
       {"restart"}},
      {"reset action (R) while paused",
       pauseFirst,
       [&] {
         key(KeyCode::R, true);
         key(KeyCode::R, false);
       },
       PS::PLAYING,
       1,
       false,
       {"restart"}},
      {"home, then No",
       pauseFirst,
       [&] {
         tap(hud->pausePanel->home().sceneObject());
         answer("No");
       },
       PS::PAUSED,
       0,
       true,
       {}},
      {"home, then Yes",
       pauseFirst,
       [&] {
         tap(hud->pausePanel->home().sceneObject());
         EXPECT_EQ(question().binding->_text->text(), "Your level progress will be lost. Are you sure?");
         answer("Yes");
       },
       PS::PLAYING,
       1,
       false,
       {"home"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.action);
    restartHud();
    r.setUp();
    // Drops whatever setUp caused, so the row compares only the requests made by act.
    asked.clear();
    r.act();
    settle();
    EXPECT_EQ(state(), r.state);
    EXPECT_FLOAT_EQ(timeScale(), r.timeScale);
    EXPECT_EQ(pausePanelObject().activeSelf(), r.panelOpen);
    EXPECT_EQ(asked, r.asked);
  }
}

TEST_F(PausePanelTest, ClosingKeepsTimeStoppedUntilTheAnimationEnds) {
  backKey();
  EXPECT_FLOAT_EQ(timeScale(), 0) << "at once";
  EXPECT_EQ(hud->pausePanel->panel().localScale().x, 0) << "the panel grows out of the pause button";
  // With the time scale at 0, a panel scale between 0.2 and 0.8 after this tick shows that the
  // animation does not run on game time.
  eng.tick(0.1f);
  const float half = hud->pausePanel->panel().localScale().x;
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f);
  settle();
  EXPECT_FLOAT_EQ(hud->pausePanel->panel().localScale().x, 1);
  EXPECT_NEAR(hud->pausePanel->tint().color().a, 0.6f, 1e-4f) << "the tint fades to its authored alpha";
  backKey();
  EXPECT_EQ(state(), PS::PLAYING);
  EXPECT_FLOAT_EQ(timeScale(), 0) << "until the panel has closed";
  eng.tick(0.1f);
  EXPECT_FLOAT_EQ(timeScale(), 0);
  EXPECT_TRUE(pausePanelObject().activeSelf());
  // With the 0.1 s above this makes 0.25 s since the back key, enough for the panel to finish;
  // only then does time run again.
  eng.tick(0.15f);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FALSE(pausePanelObject().activeSelf());
}

TEST_F(PausePanelTest, PausingSwitchesEveryControlOff) {
  // Finger 1 stays down through the pause until the last line, so the drive mode has to fall to
  // Nothing without a release.
  touchDown(1, named("Go Zone/Go"));
  EXPECT_EQ(hud->carInput().driveMode, DM::AccelerateForward);
  backKey();
  frame();
  EXPECT_EQ(hud->actionsActive->value(), BS::Disabled);
  EXPECT_EQ(hud->goActive->value(), BS::Disabled);
  EXPECT_FALSE(named("Go Zone/Go").activeSelf());
  EXPECT_FALSE(hud->tilt->backing->leftButtonVisual->activeSelf());
  EXPECT_EQ(hud->carInput().driveMode, DM::Nothing) << "the held finger no longer drives";
  backKey();
  settle();
  EXPECT_EQ(hud->actionsActive->value(), BS::Enabled);
  EXPECT_TRUE(named("Go Zone/Go").activeSelf());
  touchUp(1, named("Go Zone/Go"));
}

}  // namespace
}  // namespace hud_test
