// The parental gate: questions and their buttons, right and wrong answers, back, the cooldown, how often
// random taps get through, and that the answers never reach the log, the prefs or the template.
#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tests/Assets/Code/Screens/Menu/MenuScreensFixture.hpp"

namespace menu_screens_test {
namespace {

using Gate = S::ParentalGateScreen;

// Drives the parental gate and reads its question and button labels back as a player would see
// them. A visit starts either from an open-link event, which takes the screen router along, or by
// showing the gate directly. Helpers parse the question, multiply the factors and look for the
// button with that product, so a question must be on screen before an answer is tapped. Time is
// the fixture's realtime, which the tests move by hand to run into a cooldown or past it.
class ParentalGateTest : public MenuScreensFixture {
 protected:
  // The gate opened the way the about screen opens it.
  void openLink() {
    screens->eventStream()->push(
        std::make_shared<const E::ScreenEventOpenUrl>("https://example.org/privacy", "About"));
  }
  // A visit without the router, with the gate on screen.
  void showDirect(Act<> onSuccess, const std::string& source) {
    // No router switches screens on this path, so the object is made active here before the visit
    // starts.
    gateObject->setActive(true);
    gate->show(std::move(onSuccess), source);
  }
  // The factors of the current question.
  std::pair<int, int> factors() const {
    // The match keeps iterators into q, so q has to be a named local that lives as long as m. "7 x
    // 8 = ?" gives {7, 8}; text that is not a question, such as the message of a shut gate, gives
    // {0, 0}.
    std::smatch m;
    const std::string q = gateObject->getComponent<Gate>()->questionText->text();
    if (!std::regex_match(q, m, std::regex(R"((\d) x (\d) = \?)"))) return {0, 0};
    return {std::stoi(m[1]), std::stoi(m[2])};
  }
  // Returns the index of the button showing the product, or -1 if none does. Passing -1 on to tap
  // would index far outside the buttons, so call it only while a question is showing.
  int answerIndex() const {
    const auto [a, b] = factors();
    const auto ls = labels();
    for (std::size_t i = 0; i < ls.size(); ++i)
      if (ls[i] == a * b) return static_cast<int>(i);
    return -1;
  }
  void tap(int i) { clickAt(gate->buttons[static_cast<std::size_t>(i)]->sceneObject()); }
  // Calls the button's click handler itself instead of clicking at its place on screen, so it also
  // reaches buttons whose grid is hidden during a cooldown.
  void tapDirect(int i) {
    engine::PointerEventData e;
    gate->buttons[static_cast<std::size_t>(i)]
        ->sceneObject()
        .getComponent<W::Components::ui::UIClickForwarder>()
        ->onPointerClick(e);
  }
  // The answer is looked up again before each tap, because a right answer brings up the next
  // question.
  void answerRight(int questions) {
    for (int q = 0; q < questions; ++q) tap(answerIndex());
  }
};

TEST_F(ParentalGateTest, EveryQuestionIsAProductWithTheAnswerOnExactlyOneButton) {
  std::set<int> firstFactors, secondFactors;
  for (int visit = 0; visit < 200; ++visit) {
    showDirect([] {}, "About");
    const auto [a, b] = factors();
    // These asserts also guard the remainders below: an unreadable question yields {0, 0} and
    // stops the test here, before anything is divided by zero.
    ASSERT_GE(a, 2);
    ASSERT_LE(a, 9);
    ASSERT_GE(b, 2);
    ASSERT_LE(b, 9);
    firstFactors.insert(a);
    secondFactors.insert(b);
    const auto ls = labels();
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_EQ(std::count(ls.begin(), ls.end(), a * b), 1);
    // For 6 x 7, a decoy of 48 or 35 is fine, being a multiple of 6 or of 7, while 40 would give
    // itself away.
    for (int l : ls)
      EXPECT_TRUE(l % a == 0 || l % b == 0) << l << " does not look like a product of the question's tables";
    EXPECT_EQ(std::set<int>(ls.begin(), ls.end()).size(), 6u) << "decoys are all different";
  }
  // The range 2 to 9 holds eight values, and 200 visits are plenty for each to turn up in both
  // places.
  EXPECT_EQ(firstFactors.size(), 8u);
  EXPECT_EQ(secondFactors.size(), 8u) << "the second factor is not always the same";
}

TEST_F(ParentalGateTest, RightAnswersPassWrongOnesAndBackDoNot) {
  struct Case {
    std::string what;
    // Zero or more is the number of right answers given before one wrong tap.
    int rightBeforeWrong;  // -1: all right; -2: back key before answering; -3: its close button
    std::vector<std::string> opened;
    std::vector<std::string> analytics;
    bool dialog;
  };
  const std::vector<Case> cases = {
      {"all right", -1, {"https://example.org/privacy"}, {"parental_gate passed=True"}, false},
      {"wrong at once", 0, {}, {"parental_gate passed=False"}, true},
      {"wrong at the last question", Gate::questionsToPass - 1, {}, {"parental_gate passed=False"}, true},
      {"back", -2, {}, {}, false},
      {"close", -3, {}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The longest wait is 3600 s, so this jump clears what the wrong answers of earlier rows have
    // built up.
    realtime += 10000;  // past any cooldown
    opened.clear();
    analytics.events.clear();
    openLink();
    settle();
    ASSERT_EQ(activeName(), "Parental Gate");
    EXPECT_EQ(gate->analyticsAdditionalData(),
              W::Functional::Option<std::string>("parental-gate-source-About"));
    if (c.rightBeforeWrong == -2) {
      pressBack();
    } else if (c.rightBeforeWrong == -3) {
      clickAt(gateObject->getComponent<Gate>()->close->sceneObject());
    } else if (c.rightBeforeWrong == -1) {
      answerRight(Gate::questionsToPass - 1);
      EXPECT_EQ(activeName(), "Parental Gate") << "one right answer is not enough";
      EXPECT_TRUE(opened.empty());
      tap(answerIndex());
      // No settle comes between the two taps, so the second arrives before the screen change has
      // finished. The link and the analytics event must still appear once each.
      tap(answerIndex());  // a second quick tap in the same visit does nothing
    } else {
      answerRight(c.rightBeforeWrong);
      // The labels are all different, so the neighbour of the right button is wrong; index 5 wraps
      // round to 0.
      tap((answerIndex() + 1) % 6);
    }
    settle();
    EXPECT_EQ(activeName(), "Start") << "every ending leaves the gate";
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(analytics.events, c.analytics);
    EXPECT_EQ(D::ModalDialog::dialogList().size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
      EXPECT_EQ(D::ModalDialog::dialogList().back()->binding->_text->text(), "Wrong answer");
      // The dialog is closed so that the next row counts from an empty list.
      clickAt(buttonNamed(*D::ModalDialog::dialogList().back(), "Close"));
      settle();
    }
  }
}

TEST_F(ParentalGateTest, AWrongAnswerShutsTheGateForALongerTimeEachTime) {
  std::vector<double> waits;
  for (int failure = 0; failure < 8; ++failure) {
    showDirect([] {}, "About");
    tapDirect((answerIndex() + 1) % 6);
    const double shutAt = realtime;
    // Shown again at the same moment as the failure, so the gate has to open in its shut state.
    showDirect([] {}, "About");
    EXPECT_TRUE(gate->locked());
    EXPECT_FALSE(gateObject->getComponent<Gate>()->grid->activeSelf()) << "no buttons while shut";
    const engine::Text& message = *gateObject->getComponent<Gate>()->questionText;
    EXPECT_EQ(message.text(), "Ask a grown-up to try again later");
    EXPECT_LE(message.preferredHeight(),
              dynamic_cast<const engine::RectTransform&>(message.sceneObject().transform()).rect().height)
        << "the whole message shows";
    EXPECT_TRUE(gateObject->getComponent<Gate>()->close->sceneObject().activeInHierarchy()) << "a way out";
    // A tap while shut must not count as another failure: if it did, the waits collected below
    // would grow faster than by doubling.
    tapDirect(0);
    while (gate->locked()) realtime += 1;
    waits.push_back(realtime - shutAt);
  }
  // Each wait is twice the one before, starting at 60 s. The seventh would be 3840 s but is held
  // at 3600, and the eighth stays there.
  EXPECT_EQ(waits, (std::vector<double>{60, 120, 240, 480, 960, 1920, 3600, 3600}));
  showDirect([] {}, "About");
  answerRight(Gate::questionsToPass);
  showDirect([] {}, "About");
  tapDirect((answerIndex() + 1) % 6);
  showDirect([] {}, "About");
  while (gate->locked()) realtime += 1;
  SUCCEED();
}

// A child tapping at random: 20 000 taps in a burst, with no time passing, and then 2 000 visits each
// after its cooldown has run out. One visit passes with odds (1/6)^4 = 1/1296; the burst gets one visit.
TEST_F(ParentalGateTest, RandomTapsDoNotGetThrough) {
  // The fixed seed gives the same taps on each run, so the pass counts do not vary.
  engine::Random child(7);
  int passes = 0;
  for (int tap = 0; tap < 20000; ++tap) {
    // A new visit is asked for every fifth tap, 4000 in all, but the clock stands still, so the
    // first wrong guess shuts the gate for the rest.
    if (tap % 5 == 0) showDirect([&] { ++passes; }, "About");
    tapDirect(child.range(0, 6));
  }
  EXPECT_EQ(passes, 0);
  int visits = 0;
  for (; visits < 2000; ++visits) {
    realtime += 100000;
    showDirect([&] { ++passes; }, "About");
    for (int q = 0; q < Gate::questionsToPass; ++q) tapDirect(child.range(0, 6));
  }
  // Expected about 1.5 passes in 2 000 visits; each pass needs four right guesses in a row.
  EXPECT_LE(passes, 6);
  RecordProperty("random_passes_in_2000_visits", passes);
}

TEST_F(ParentalGateTest, TheAnswerIsNeverInTheLogThePrefsOrTheTemplate) {
  std::vector<int> answers;
  for (int visit = 0; visit < 20; ++visit) {
    realtime += 100000;
    showDirect([] {}, "About");
    for (int q = 0; q < Gate::questionsToPass; ++q) {
      // Read before the tap, which replaces the question.
      const auto [a, b] = factors();
      answers.push_back(a * b);
      tapDirect(answerIndex());
    }
  }
  settle();
  // Written out first, so that the file read next holds what the visits left in the prefs.
  engine::PlayerPrefs::shared().save();
  std::ifstream prefs(prefsFile);
  std::stringstream prefsText;
  prefsText << prefs.rdbuf();
  std::ifstream templ(wren::sourcePath("Assets/Resources/Screens/ParentalGateScreen.json"));
  std::stringstream templText;
  templText << templ.rdbuf();
  std::string logText;
  for (const auto& r : log_.records()) logText += r.message + "\n";
  for (int answer : answers) {
    // Matches the answer only as a number of its own: 12 is found in "took 12 ms" but not in "120"
    // or "0.12".
    const std::regex whole("(^|[^0-9.])" + std::to_string(answer) + "($|[^0-9.])");
    EXPECT_FALSE(std::regex_search(logText, whole)) << answer;
    EXPECT_FALSE(std::regex_search(prefsText.str(), whole)) << answer;
  }
  EXPECT_EQ(templText.str().find("\"text\": \"1"), std::string::npos);
  EXPECT_NE(templText.str().find("\"text\": \"\""), std::string::npos) << "labels are empty in the data";
}

TEST_F(ParentalGateTest, NoSourceBeforeTheFirstShow) {
  EXPECT_EQ(gate->analyticsAdditionalData(), W::Functional::Option<std::string>());
}

}  // namespace
}  // namespace menu_screens_test
