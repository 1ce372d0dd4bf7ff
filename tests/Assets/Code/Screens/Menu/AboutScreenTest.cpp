// The about screen: its version line, the promotional picture shown only when there is one, and its
// navigation (close, back key, the privacy-policy link through the parental gate).
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "tests/Assets/Code/Screens/Menu/MenuScreensFixture.hpp"

namespace menu_screens_test {
namespace {

using W::Data::VersionNumber;

// The fixture's router leads to the about screen only once `about` is set, which the constructor
// does here for every test. From then on a test can either inspect the component directly or click
// through the screens and compare what the router, the analytics recorder and the gate's callback
// have collected.
class AboutScreenTest : public MenuScreensFixture {
 protected:
  AboutScreenTest() { buildAbout(nullptr); }
  // Can be called again within a test: `aboutObject` and `about` then refer to the new screen, and
  // the earlier object stays behind, switched off. The new one is switched off too, until the
  // router opens it.
  void buildAbout(std::shared_ptr<engine::Sprite> promo) {
    aboutObject = instantiate("Screens/AboutScreen");
    about = std::make_shared<S::AboutScreenBramble::Init>(*aboutObject->getComponent<S::AboutScreenBramble>(),
                                                          screens->eventStream(), std::move(promo));
    aboutObject->setActive(false);
  }
  S::AboutScreenBramble& component() { return *aboutObject->getComponent<S::AboutScreenBramble>(); }
  // Answers the gate as a player would, from the question on screen. For "3 x 4 = ?" it looks for
  // the button labelled 12. A wrong answer clicks the button after that one, going from the last
  // of the six round to the first.
  void answerGate(bool right) {
    for (int q = 0; q < S::ParentalGateScreen::questionsToPass; ++q) {
      std::smatch m;
      // Read anew for each question. It needs a name of its own because the match results point
      // into this string.
      const std::string text = gateObject->getComponent<S::ParentalGateScreen>()->questionText->text();
      ASSERT_TRUE(std::regex_match(text, m, std::regex(R"((\d) x (\d) = \?)")));
      const int answer = std::stoi(m[1]) * std::stoi(m[2]);
      const auto ls = labels();
      const int at = static_cast<int>(std::find(ls.begin(), ls.end(), answer) - ls.begin());
      clickAt(gate->buttons[static_cast<std::size_t>(right ? at : (at + 1) % 6)]->sceneObject());
      // One wrong answer already closes the gate, so there is no further question to read.
      if (!right) return;
    }
  }
  engine::SceneObject* aboutObject = nullptr;
};

TEST_F(AboutScreenTest, VersionLineDropsAZeroThirdNumber) {
  struct Case {
    VersionNumber version;
    std::string line;
  };
  // Only a zero in third place is dropped: 2.0.0 keeps its second number and gives "Version 2.0",
  // and a leading zero stays as well.
  for (const auto& c : {Case{{1, 2, 0, u'.'}, "Version 1.2"}, Case{{1, 2, 3, u'.'}, "Version 1.2.3"},
                        Case{{2, 0, 0, u'.'}, "Version 2.0"}, Case{{0, 10, 7, u'.'}, "Version 0.10.7"}}) {
    EXPECT_EQ(S::AboutScreen::versionLine(c.version), c.line);
  }
  // Compared with the line made from the build's own version, so the check holds whatever that
  // version is.
  EXPECT_EQ(component()._versionNumber->text(),
            S::AboutScreen::versionLine(com::quillbeam::WrenGame::GeneratedBuildInfo::bundleVersion));
  EXPECT_EQ(about->baseScreenName(), "About");
}

TEST_F(AboutScreenTest, PromotionalPictureShowsOnlyWhenThereIsOne) {
  // The constructor built this screen without a picture; the rebuild below goes through the same
  // template with one.
  EXPECT_FALSE(component().promoImage->sceneObject().activeSelf());
  const auto promo = demoPromo();
  buildAbout(promo);
  EXPECT_TRUE(component().promoImage->sceneObject().activeSelf());
  EXPECT_EQ(component().promoImage->sprite(), promo);
}

TEST_F(AboutScreenTest, ATemplateWithoutItsButtonsIsAClearError) {
  for (const std::string missing : {"close", "privacyPolicy"}) {
    // A fresh copy for each pass, so that exactly one button reference is missing at a time.
    auto& c = *instantiate("Screens/AboutScreen")->getComponent<S::AboutScreenBramble>();
    if (missing == "close")
      c.close = {};
    else
      c.privacyPolicy = {};
    EXPECT_THROW(S::AboutScreenBramble::Init(c, screens->eventStream()), std::runtime_error) << missing;
  }
}

// (screen, action) -> next screen, with the screen events and the analytics each step reports.
TEST_F(AboutScreenTest, Navigation) {
  struct Row {
    std::string screen, action, next;
    std::vector<std::string> events, analytics, opened;
  };
  const std::string url = S::privacyPolicyUrl;
  const std::string openUrl = "ScreenEventOpenUrl(url: " + url + ", callSource: About)";
  // One continuous walk: each row starts on the screen where the row before it ended, so a row
  // cannot be moved or removed alone. The back key goes back without any screen event, while the
  // close button and a finished gate send one. The address is opened only after right answers.
  const std::vector<Row> rows = {
      {"Start", "settings button", "Settings", {"[ScreenEventSettingsButtonClick]"}, {}, {}},
      {"Settings", "about", "About", {"[ScreenEventAboutButtonClick]"}, {}, {}},
      {"About", "close", "Settings", {"[ScreenEventBackClicked]"}, {}, {}},
      {"Settings", "about", "About", {"[ScreenEventAboutButtonClick]"}, {}, {}},
      {"About", "back key", "Settings", {}, {}, {}},
      {"Settings", "about", "About", {"[ScreenEventAboutButtonClick]"}, {}, {}},
      {"About", "privacy policy", "Parental Gate", {openUrl}, {}, {}},
      {"Parental Gate", "back key", "About", {}, {}, {}},
      {"About", "privacy policy", "Parental Gate", {openUrl}, {}, {}},
      {"Parental Gate",
       "right answers",
       "About",
       {"[ScreenEventBackClicked]"},
       {"parental_gate passed=True"},
       {url}},
      {"About", "privacy policy", "Parental Gate", {openUrl}, {}, {}},
      {"Parental Gate",
       "wrong answer",
       "About",
       {"[ScreenEventBackClicked]"},
       {"parental_gate passed=False"},
       {}},
      {"About", "close", "Settings", {"[ScreenEventBackClicked]"}, {}, {}},
  };
  // Searches inactive objects too and returns the first with that name. A missing one throws with
  // its name, instead of giving a null to click on.
  auto named = [](engine::SceneObject& root, const std::string& name) -> engine::SceneObject& {
    for (auto* t : root.getComponentsInChildren<engine::Transform>(true))
      if (t->sceneObject().name() == name) return t->sceneObject();
    throw std::runtime_error("no object " + name);
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.screen + " / " + r.action);
    // Stops the whole walk on a mismatch, since the rows after it would start from the wrong
    // screen.
    ASSERT_EQ(activeName(), r.screen);
    // Emptied for each row, so that the comparisons below see only what this step caused.
    events.clear();
    analytics.events.clear();
    opened.clear();
    if (r.action == "settings button") {
      // No click here: the event goes straight into the stream, and the router handles it from
      // there.
      screens->eventStream()->push(E::ScreenEventSettingsButtonClick::instance());
    } else if (r.action == "about") {
      clickAt(named(*settingsObject, "About"));
    } else if (r.action == "close") {
      clickAt(named(*aboutObject, "Close"));
    } else if (r.action == "back key") {
      pressBack();
    } else if (r.action == "privacy policy") {
      clickAt(named(*aboutObject, "PrivacyPolicy"));
    } else {
      // Any action not matched above ends up here and counts as a wrong answer unless it reads
      // "right answers", so a new action needs its own branch.
      answerGate(r.action == "right answers");
    }
    settle();
    EXPECT_EQ(activeName(), r.next);
    EXPECT_EQ(events, r.events);
    EXPECT_EQ(analytics.events, r.analytics);
    EXPECT_EQ(opened, r.opened);
    if (r.next == "Parental Gate") {
      // The source named in the link's event has travelled through the router into the gate.
      EXPECT_EQ(gate->analyticsAdditionalData(),
                W::Functional::Option<std::string>("parental-gate-source-About"));
    }
    // Closes any dialog a step has left open, so that it does not cover the next row's clicks. The
    // list is copied first, because closing a dialog can change it during the loop.
    for (auto& d : std::vector(D::ModalDialog::dialogList().begin(), D::ModalDialog::dialogList().end())) {
      clickAt(buttonNamed(*d, "Close"));
      settle();
    }
  }
}

}  // namespace
}  // namespace menu_screens_test
