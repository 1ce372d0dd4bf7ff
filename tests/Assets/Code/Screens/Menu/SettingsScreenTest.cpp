// The settings screen: its toggles follow and flip their flags, the flags outlive a restart, the close and
// about buttons, and the navigation of both menu screens as one table.
#include "Assets/Code/Screens/Bindings/SettingsToggles.hpp"
#include "tests/Assets/Code/Screens/Menu/MenuScreensFixture.hpp"

namespace menu_screens_test {
namespace {

namespace B = Assets::Code::Screens::Bindings;
using Assets::modules::module_sounds::AudioSettings;

// Exercises the settings screen by clicking its named objects and comparing the stored flags with
// what the toggles show. The flags live outside the screen, so a click, a change made in code and
// a second screen must all agree on them. The last test walks a chain of steps through the
// settings screen and the parental gate, each starting where the one before ended, and checks the
// screen events and analytics of each.
class SettingsScreenTest : public MenuScreensFixture {
 protected:
  void openSettings() {
    screens->eventStream()->push(E::ScreenEventSettingsButtonClick::instance());
    // Lets the screen change finish, so that clicks land on the settings screen.
    settle();
  }
  // Looks through hidden objects too and returns the first with that name. A missing one throws
  // with its name, so callers get a reference and need no null check.
  engine::SceneObject& named(const std::string& name) {
    for (auto* t : settingsObject->getComponentsInChildren<engine::Transform>(true))
      if (t->sceneObject().name() == name) return t->sceneObject();
    throw std::runtime_error("no object " + name);
  }
  // True only if the enabled look is on and the disabled look is off. A toggle showing both or
  // neither counts as not shown.
  bool shownOn(const std::string& toggle) {
    auto* t = named(toggle).getComponent<W::Binding::ToggleBinding>();
    return t->whenEnabled->activeSelf() && !t->whenDisabled->activeSelf();
  }
  struct Flags {
    bool sounds, music, notifications, accelerometer;
    // Lets whole sets of flags be compared at once. Braced values follow the field order: sounds,
    // music, notifications, accelerometer.
    bool operator==(const Flags&) const = default;
  };
  // Fetches each flag anew at every call, so it also reads correctly after the store has been
  // replaced.
  static Flags flags() {
    return {AudioSettings::soundsEnabled()->value(), AudioSettings::musicEnabled()->value(),
            Assets::Code::Models::PlayerSettings::localNotificationsEnabled()->value(),
            Assets::Code::Models::PlayerSettings::accelerometerControls()->value()};
  }
};

TEST_F(SettingsScreenTest, TogglesFollowAndFlipTheirFlags) {
  openSettings();
  EXPECT_EQ(flags(), (Flags{true, true, true, false})) << "a fresh install";
  EXPECT_TRUE(shownOn("Sound") && shownOn("Music") && shownOn("Notifications") && shownOn("Touch"));
  EXPECT_FALSE(shownOn("Tilt"));
  struct Case {
    std::string click;
    Flags after;
  };
  // Clicks add up from row to row. Sound flips back on its second click, but the second click on
  // Tilt changes nothing: Tilt and Touch choose between two values of one flag instead of flipping
  // it.
  const std::vector<Case> cases = {
      {"Sound", {false, true, true, false}},  {"Sound", {true, true, true, false}},
      {"Music", {true, false, true, false}},  {"Notifications", {true, false, false, false}},
      {"Tilt", {true, false, false, true}},   {"Tilt", {true, false, false, true}},
      {"Touch", {true, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    clickAt(named(c.click));
    EXPECT_EQ(flags(), c.after);
    EXPECT_EQ(shownOn("Sound"), c.after.sounds);
    EXPECT_EQ(shownOn("Music"), c.after.music);
    EXPECT_EQ(shownOn("Notifications"), c.after.notifications);
    EXPECT_EQ(shownOn("Tilt"), c.after.accelerometer);
    EXPECT_NE(shownOn("Touch"), c.after.accelerometer) << "exactly one of the pair shows as chosen";
  }
  // A change made elsewhere shows too.
  AudioSettings::musicEnabled()->setValue(true);
  // Music was switched off by a click in the third row, so setting it to true is a real change
  // that the toggle has to pick up by itself.
  EXPECT_TRUE(shownOn("Music"));
}

TEST_F(SettingsScreenTest, TheFlagsOutliveARestart) {
  openSettings();
  for (const char* name : {"Sound", "Notifications", "Tilt"}) clickAt(named(name));
  // Three of the four flags have moved from their fresh-install values; Music was not clicked and
  // stays on.
  ASSERT_EQ(flags(), (Flags{false, true, false, true}));
  engine::PlayerPrefs::shared().save();  // as the game does when it is paused or quits
  // Has to come after the save: from here on the flags must come from what was written out.
  useStore();
  EXPECT_EQ(flags(), (Flags{false, true, false, true}));
  // A second settings screen, built as after the restart, shows the stored choice.
  auto* second = instantiate("Screens/SettingsScreen");
  // This screen gets no Init, so the toggle must take its state from the stored flag alone. Hidden
  // objects are searched as well.
  auto* sound = second->getComponentInChildren<B::SoundToggle>(true);
  EXPECT_FALSE(sound->whenEnabled->activeSelf());
  EXPECT_TRUE(sound->whenDisabled->activeSelf());
}

TEST_F(SettingsScreenTest, HiddenBackButtonAndTheNotificationsToggleOfABuildWithout) {
  EXPECT_TRUE(settings->backButtonEnabled());
  auto& component = *settingsObject->getComponent<S::SettingsScreen>();
  // Changed after the screen was initialised, so backButtonEnabled has to look at the field when
  // it is called and not keep an earlier answer.
  component.hideBackButton = true;
  EXPECT_FALSE(settings->backButtonEnabled());
  auto* other = instantiate("Screens/SettingsScreen");
  // The final false stands for a build without notifications. Constructing this is enough to hide
  // the toggle, and the first screen keeps its own.
  S::SettingsScreen::Init without(*other->getComponent<S::SettingsScreen>(), analytics,
                                  screens->eventStream(), false);
  EXPECT_FALSE(other->getComponent<S::SettingsScreen>()->notificationToggle->activeSelf());
  EXPECT_TRUE(settingsObject->getComponent<S::SettingsScreen>()->notificationToggle->activeSelf());
}

TEST_F(SettingsScreenTest, AnAnimatedToggleBindingPulsesEachTimeItIsEnabled) {
  auto& o = canvasRect->sceneObject().createChild("Tab");
  o.addComponent<engine::RectTransform>();
  auto& t = o.addComponent<B::AnimatedToggleBinding>();
  t.whenEnabled = &o.createChild("On");
  t.whenDisabled = &o.createChild("Off");
  auto& icon = o.createChild("Icon").addComponent<engine::RectTransform>();
  // Starts at 0.8 instead of 1, so the check at the end shows that the pulse returns to the icon's
  // own scale and not to a fixed one.
  icon.setLocalScale({0.8f, 0.8f, 0.8f});
  t.animateOnEnable = &icon;
  struct Case {
    bool enabled;
    float peak;
  };
  // Enabled comes twice in a row because the pulse must also play when the toggle is already on.
  // Disabling must leave the scale alone, so its peak is just the resting 0.8.
  for (const Case& c : {Case{true, 1.15f}, Case{true, 1.15f}, Case{false, 0.8f}}) {
    t.setEnabled(c.enabled);
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
      frame();
      // The scale is sampled once a frame and may miss the very top of the pulse, hence the
      // tolerance in the check. The 30 frames must also cover the way back down.
      peak = std::max(peak, icon.localScale().x);
    }
    EXPECT_NEAR(peak, c.peak, 0.01f);
    EXPECT_FLOAT_EQ(icon.localScale().x, 0.8f) << "back where it started";
    EXPECT_EQ(t.whenEnabled->activeSelf(), c.enabled);
  }
}

// (screen, action) -> next screen, with the screen events and the analytics each step reports.
TEST_F(SettingsScreenTest, NavigationOfTheMenuScreens) {
  struct Row {
    std::string screen, action, next;
    std::vector<std::string> events, analytics;
  };
  const std::string url = "https://example.org/privacy";
  // The next screen of each row is the starting screen of the one after, so a row can't be moved
  // or removed alone. Leaving by the back key reports no screen event, while the close button and
  // both kinds of answer report a back click.
  const std::vector<Row> rows = {
      {"Start", "settings button", "Settings", {"[ScreenEventSettingsButtonClick]"}, {}},
      {"Settings", "about", "Settings", {"[ScreenEventAboutButtonClick]"}, {}},
      {"Settings", "close", "Start", {"[ScreenEventBackClicked]"}, {"ui_button_click Close Settings"}},
      {"Start", "settings button", "Settings", {"[ScreenEventSettingsButtonClick]"}, {}},
      {"Settings", "back key", "Start", {}, {}},
      {"Start",
       "open link",
       "Parental Gate",
       {"ScreenEventOpenUrl(url: " + url + ", callSource: About)"},
       {}},
      {"Parental Gate", "back key", "Start", {}, {}},
      {"Start",
       "open link",
       "Parental Gate",
       {"ScreenEventOpenUrl(url: " + url + ", callSource: About)"},
       {}},
      {"Parental Gate",
       "right answers",
       "Start",
       {"[ScreenEventBackClicked]"},
       {"parental_gate passed=True"}},
      {"Start",
       "open link",
       "Parental Gate",
       {"ScreenEventOpenUrl(url: " + url + ", callSource: About)"},
       {}},
      {"Parental Gate",
       "wrong answer",
       "Start",
       {"[ScreenEventBackClicked]"},
       {"parental_gate passed=False"}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.screen + " / " + r.action);
    // Stops at the first broken link in the chain, since the later rows would start from the wrong
    // screen.
    ASSERT_EQ(activeName(), r.screen);
    // Events and analytics are cleared for each row, but opened is not: it collects over the whole
    // walk for the check at the end.
    events.clear();
    analytics.events.clear();
    if (r.action == "settings button") {
      screens->eventStream()->push(E::ScreenEventSettingsButtonClick::instance());
    } else if (r.action == "about") {
      clickAt(named("About"));
    } else if (r.action == "close") {
      clickAt(named("Close"));
    } else if (r.action == "back key") {
      pressBack();
    } else if (r.action == "open link") {
      screens->eventStream()->push(std::make_shared<const E::ScreenEventOpenUrl>(url, "About"));
    } else {
      for (int q = 0; q < S::ParentalGateScreen::questionsToPass; ++q) {
        std::smatch m;
        const std::string text = gateObject->getComponent<S::ParentalGateScreen>()->questionText->text();
        // Each question is read afresh, as a right answer brings up another one. For "6 x 7 = ?"
        // the product is 42, and the label 42 gives the button.
        ASSERT_TRUE(std::regex_match(text, m, std::regex(R"((\d) x (\d) = \?)")));
        const int answer = std::stoi(m[1]) * std::stoi(m[2]);
        const auto ls = labels();
        const int at = static_cast<int>(std::find(ls.begin(), ls.end(), answer) - ls.begin());
        clickAt(gate->buttons[static_cast<std::size_t>(r.action == "right answers" ? at : (at + 1) % 6)]
                    ->sceneObject());
        // One wrong answer ends the visit, so there is no further question to read.
        if (r.action == "wrong answer") break;
      }
    }
    settle();
    EXPECT_EQ(activeName(), r.next);
    EXPECT_EQ(events, r.events);
    EXPECT_EQ(analytics.events, r.analytics);
    // Loops over a copy, because closing a dialog changes the list itself. Any dialog a row leaves
    // behind is closed before the next one starts.
    for (auto& d : std::vector(D::ModalDialog::dialogList().begin(), D::ModalDialog::dialogList().end())) {
      clickAt(buttonNamed(*d, "Close"));
      settle();
    }
  }
  // The link was asked for three times, but only the visit with right answers opened it.
  EXPECT_EQ(opened, (std::vector<std::string>{url}));
}

}  // namespace
}  // namespace menu_screens_test
