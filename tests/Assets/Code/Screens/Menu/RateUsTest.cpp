// The rate-us component: the total play time kept across runs over fake real and game clocks, the dormant
// bubble (show logs why it returns, hide does nothing, the answer flag never changes), the conversation
// once configured, and the mascot.
#include "Assets/Code/Screens/RateUs/RateUs.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Data/PrefVal/PrefValFixtures.hpp"

namespace rate_us_test {
namespace {

namespace R = Assets::Code::Screens::RateUs;
namespace D = Assets::Code::Screens::Dialog;
using com::quillbeam::WrenLib::Data::Duration;

// Tests the rate-us component on two clocks moved by hand, one for real time and one for game
// time. Each run builds a fresh component over the same store, so a restart is a store restart
// followed by another run. A test sets the clocks, lets frames pass and then looks at the stored
// values, the log, the mascot or the open dialogs. Until its configuration is loaded the component
// only counts play time; after that the same calls lead through the whole conversation.
class FakeGameClock final : public Assets::Code::Models::GameClock {
 public:
  double seconds = 0;
  double secondsSinceStartup() const override { return seconds; }
};

// Records the animations it is asked to play.
class RecordingMascot final : public R::Mascot {
 public:
  // Only changeAnimation adds to this list, so it shows which names got past runMascotAnimation.
  // The getters below cover three cases: a real name, an empty one and none at all.
  std::vector<std::string> played;
  Name talkingAnimation() const override { return Name(std::string("talk")); }
  Name jumpingAnimation() const override { return Name(std::string("")); }
  Name sadAnimation() const override { return {}; }
  Name thankYouAnimation() const override { return {}; }
  Name movedInAnimation() const override { return {}; }
  Name movedOutAnimation() const override { return {}; }
  void changeAnimation(const std::string& name) override { played.push_back(name); }
};

class RateUsTest : public dialog_test::DialogFixture {
 protected:
  // The mascot a component shows is a copy of the template, and the tests cast that copy back to
  // this type, so the type is registered with the engine before a run is made.
  RateUsTest() { engine::registerComponentType<RecordingMascot>("RecordingMascot"); }
  // A run of the game: a new component over the store, the clocks back at start-up.
  R::RateUs& run(const R::Mascot* mascot = nullptr) {
    // Both clocks go back to zero before the component exists, so it never sees the times of the
    // run before.
    realtime = 0;
    gameClock->seconds = 0;
    // The counter keeps the object names of successive runs apart: RateUs1, RateUs2 and so on.
    auto& o = canvasRect->sceneObject().createChild("RateUs" + std::to_string(++runs));
    o.addComponent<engine::RectTransform>();
    auto& small = o.createChild("MascotPosSmall").addComponent<engine::RectTransform>();
    small.setSizeDelta({200, 200});
    small.setAnchoredPosition({-300, -100});
    auto& big = o.createChild("MascotPosBig").addComponent<engine::RectTransform>();
    auto& bubble = o.createChild("DialogPosSmall").addComponent<engine::RectTransform>();
    bubble.setSizeDelta({400, 200});
    bubble.setAnchoredPosition({100, 150});
    auto& rateUs = o.addComponent<R::RateUs>();
    // Positions, clocks, storage and log are all set by hand, and this has to be done before init
    // is called.
    rateUs.mascotPosSmall = &small;
    rateUs.mascotPosBig = &big;
    rateUs.dialogPosSmall = &bubble;
    rateUs.gameClock = gameClock;
    // Reads the fixture's field at each call, so a test moves the component's real clock just by
    // assigning realtime.
    rateUs.realtime = [this] { return realtime; };
    rateUs.storage = store.storage();
    rateUs.log = log;
    rateUs.init(mascot);
    frame();  // its first frame: the minute starts counting here
    return rateUs;
  }
  game_state_test::StoreFile store;
  // Shared with each component that run creates, so setting seconds here changes the game time
  // they read.
  std::shared_ptr<FakeGameClock> gameClock = std::make_shared<FakeGameClock>();
  std::shared_ptr<prefval_test::CaptureLog> log = std::make_shared<prefval_test::CaptureLog>();
  double realtime = 0;
  int runs = 0;
};

TEST_F(RateUsTest, TotalPlayTimeIsSavedEachMinuteAndGrowsAcrossRuns) {
  struct Row {
    bool restart;
    // Seconds since the start of the current run; they do not go on counting across a restart.
    double real, game;
    std::int32_t storedMillis;
  };
  // The rows build on each other. In the second run the total is 100500 ms from before plus
  // 46001.5 ms of game time, 146501.5 in all, which is stored as 146502.
  const std::vector<Row> rows = {
      {false, 30, 25, 0},           // nothing written before the first minute
      {false, 60, 50.0004, 50000},  // rounded to the millisecond
      {false, 119, 100, 50000},    {false, 120, 100.5, 100500},
      {false, 300, 100.5, 100500},  // a paused game adds nothing; minutes missed are one write
      {true, 59.9, 40, 100500},     // the next run starts from the stored total
      {true, 60, 30, 130500},       // closed at 59.9 s real: that run's time is lost
      {false, 90, 45, 130500},     {false, 120, 46.0015, 146502},  // halves round away from zero
  };
  R::RateUs* rateUs = &run();
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << "real " << r.real << " game " << r.game);
    if (r.restart) {
      store.restart();
      // The old component shares the clocks that run is about to reset, so it is switched off
      // first and its frames no longer add to the total.
      rateUs->sceneObject().setActive(false);
      rateUs = &run();
    }
    realtime = r.real;
    gameClock->seconds = r.game;
    frame();
    // Zero is the fallback for a value that was never written, which is what the first row expects
    // to see.
    EXPECT_EQ(store.storage()->duration(R::RateUs::TOTAL_TIME, Duration::zero)->value().millis(),
              r.storedMillis);
  }
  EXPECT_EQ(rateUs->getTotalPlayTime().millis(), 146502);
}

TEST_F(RateUsTest, TheBubbleStaysDormant) {
  auto& mascotObject = canvasRect->sceneObject().createChild("MascotTemplate");
  // Gives the template a child, so the layer check below covers the descendants of the copy as
  // well as its root.
  mascotObject.createChild("Body");
  auto& mascotTemplate = mascotObject.addComponent<RecordingMascot>();
  auto& rateUs = run(&mascotTemplate);
  ASSERT_NE(rateUs.mascot(), nullptr);
  EXPECT_NE(rateUs.mascot(), &mascotTemplate);
  EXPECT_FALSE(rateUs.mascot()->sceneObject().activeSelf());
  EXPECT_EQ(&rateUs.mascot()->sceneObject().transform().parent()->sceneObject(),
            &rateUs.mascotPosSmall->sceneObject());
  // The mascot is hidden at this point, so inactive objects have to be included in the search.
  for (auto* t : rateUs.mascot()->sceneObject().getComponentsInChildren<engine::Transform>(true))
    EXPECT_EQ(t->sceneObject().layer(), 5) << "drawn by the UI camera";

  // Drops what start-up logged, leaving only the lines from the calls below.
  log->entries.clear();
  for (bool force : {false, true}) {
    // Far more play than would ever be asked for, so too little play time cannot be why the bubble
    // stays away.
    gameClock->seconds = 10'000;
    rateUs.show(force);
    rateUs.hide();
  }
  std::vector<std::string> lines;
  for (const auto& [level, text] : log->entries) lines.push_back(text);
  // Two rounds leave two lines, both from show, so hide logs nothing here.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "RateUs#show(forceShow=False) returning because config is not loaded yet.",
                       "RateUs#show(forceShow=True) returning because config is not loaded yet."}));
  EXPECT_FALSE(rateUs.isActive());
  EXPECT_FALSE(rateUs.mascot()->sceneObject().activeSelf());
  EXPECT_FALSE(rateUs.completed()->value());
  // The fallback is true, so reading false proves that a value was really stored.
  EXPECT_FALSE(store.storage()->boolean(R::RateUs::RATE_US_COMPLETED, true)->value()) << "stored as false";

  auto* mascot = dynamic_cast<RecordingMascot*>(rateUs.mascot());
  mascot->runMascotAnimation(mascot->talkingAnimation());
  mascot->runMascotAnimation(mascot->jumpingAnimation());
  mascot->runMascotAnimation(mascot->sadAnimation());
  EXPECT_EQ(mascot->played, (std::vector<std::string>{"talk"})) << "empty and missing names play nothing";
}

TEST_F(RateUsTest, OnceConfiguredTheMascotGreetsAsksAndLeadsToTheStorePage) {
  auto& mascotObject = canvasRect->sceneObject().createChild("MascotTemplate");
  auto& mascotTemplate = mascotObject.addComponent<RecordingMascot>();
  auto& rateUs = run(&mascotTemplate);
  std::vector<std::string> opened;
  // Hands out a plain pointer; the fixture keeps ownership of the factory.
  rateUs.dialogFactory = [this] { return factory.get(); };
  rateUs.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
  // Sets the play time an unforced show waits for, 120 s here, and the page to open at the end.
  // Loading it does not bring the component up; it stays hidden until shown.
  rateUs.onCfgLoad(Duration::fromSeconds(120), "https://store.example/kids-racer");
  ASSERT_TRUE(rateUs.cfgLoaded());
  EXPECT_FALSE(rateUs.sceneObject().activeSelf());
  auto* mascot = dynamic_cast<RecordingMascot*>(rateUs.mascot());
  ASSERT_NE(mascot, nullptr);
  auto& hello = rateUs.mascotInfoWindow()->sceneObject();
  auto& question = rateUs.mascotInfoWindow2()->sceneObject();
  EXPECT_EQ(&hello.transform().parent()->sceneObject(), &rateUs.dialogPosSmall->sceneObject());

  // Unforced, it waits for two minutes of play.
  gameClock->seconds = 100;
  rateUs.show(false);
  EXPECT_FALSE(rateUs.isActive());
  // No frame runs between setting the clock and calling show, so show reads the play time itself
  // and does not wait for the next minute's save. 100 s was too early; 130 s is past the 120.
  gameClock->seconds = 130;
  rateUs.show(false);
  ASSERT_TRUE(rateUs.isActive());
  EXPECT_TRUE(rateUs.sceneObject().activeSelf());
  EXPECT_TRUE(mascot->sceneObject().activeSelf());
  EXPECT_TRUE(hello.activeSelf());
  EXPECT_FALSE(question.activeSelf());
  // Cleared so that the refusal below is the only entry. Forcing skips the wait for play time but
  // does not restart a bubble that is already up.
  log->entries.clear();
  rateUs.show(true);
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].second, "RateUs#show(forceShow=True) returning because it is already active.");

  // Slide in, "Hello", then the question in the bubble.
  for (int i = 0; i < 5; ++i) settle();
  // The greeting and the question are two windows in the same bubble, and only one of them shows
  // at a time.
  EXPECT_FALSE(hello.activeSelf());
  EXPECT_TRUE(question.activeSelf());
  EXPECT_EQ(rateUs.dialogPosSmall->localScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(mascot->transform().localPosition().x, 0.0f);

  // A tap on the mascot: it goes to its big place and asks.
  clickAt(rateUs.mascotPosSmall->sceneObject());
  settle();
  EXPECT_FALSE(rateUs.dialogPosSmall->sceneObject().activeSelf());
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  // Copies the list entry, so the handle stays usable while dialogs leave and join the list.
  auto doYouLike = D::ModalDialog::dialogList().back();
  EXPECT_EQ(captions(*doYouLike), (std::vector<std::string>{"No", "Yes"}));
  EXPECT_EQ(mascot->played, (std::vector<std::string>{"talk"}));
  for (int i = 0; i < 3; ++i) settle();
  // The mascot is moved under the big position's object, not just drawn there, so its parent
  // changes.
  EXPECT_EQ(mascot->transform().parent(), rateUs.mascotPosBig.get());

  // Yes, then yes to rating: the store page opens and, a second later, the thanks.
  clickAt(buttonNamed(*doYouLike, "Yes"));
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_TRUE(rateUs.completed()->value()) << "either answer to the first question completes it";
  // Still one dialog: the first question has gone and the rating question has taken its place.
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  auto rate = D::ModalDialog::dialogList().back();
  clickAt(buttonNamed(*rate, "Yes"));
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/kids-racer"}));
  // The thanks follow after a delay, so more time has to pass before they are in the list.
  for (int i = 0; i < 3; ++i) settle();
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  auto thanks = D::ModalDialog::dialogList().back();
  EXPECT_EQ(captions(*thanks), (std::vector<std::string>{"Close"}));

  // Close hides it all, after the mascot has slid out.
  clickAt(buttonNamed(*thanks, "Close"));
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_FALSE(rateUs.isActive());
  EXPECT_FALSE(rateUs.sceneObject().activeSelf());
  EXPECT_FALSE(mascot->sceneObject().activeSelf());
  EXPECT_TRUE(D::ModalDialog::dialogList().empty());

  // Answered: an unforced show never comes back.
  gameClock->seconds = 10'000;
  // Play time is far past the threshold and the bubble is closed, so only the stored answer holds
  // it back now.
  rateUs.show(false);
  EXPECT_FALSE(rateUs.isActive());
}

TEST_F(RateUsTest, NoToTheFirstQuestionOpensTheFeedbackFormAndItsCloseHidesTheMascot) {
  auto& mascotObject = canvasRect->sceneObject().createChild("MascotTemplate");
  auto& mascotTemplate = mascotObject.addComponent<RecordingMascot>();
  auto& rateUs = run(&mascotTemplate);
  rateUs.dialogFactory = [this] { return factory.get(); };
  rateUs.onCfgLoad(Duration::fromSeconds(120), "");
  rateUs.show(true);  // forced: no play time needed
  // The game clock is still at zero here, well short of the 120 s an unforced show would need.
  ASSERT_TRUE(rateUs.isActive());
  for (int i = 0; i < 5; ++i) settle();
  clickAt(rateUs.mascotPosSmall->sceneObject());
  for (int i = 0; i < 3; ++i) settle();
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  clickAt(buttonNamed(*D::ModalDialog::dialogList().back(), "No"));
  for (int i = 0; i < 3; ++i) settle();
  // "No" marks the question as answered just as "Yes" does, even before the form is filled in.
  EXPECT_TRUE(rateUs.completed()->value());
  ASSERT_EQ(D::ModalDialog::dialogList().size(), 1u);
  auto form = D::ModalDialog::dialogList().back();
  EXPECT_EQ(captions(*form), (std::vector<std::string>{"Close", "Submit"}));
  // Closing the form without submitting is enough to end the conversation and hide the component.
  clickAt(buttonNamed(*form, "Close"));
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_FALSE(rateUs.isActive());
  EXPECT_FALSE(rateUs.sceneObject().activeSelf());
}

TEST_F(RateUsTest, SkeletonMascotNamesItsAnimations) {
  auto& o = canvasRect->sceneObject().createChild("Mascot");
  auto& m = o.addComponent<R::MascotWithSkeletonAnimation>();
  // Only two of the names are set; the moved-in one is left alone to show that an unset name reads
  // as none.
  m._talkingAnimation = "talk";
  m._sadAnimation = "sad";
  EXPECT_EQ(m.talkingAnimation().get(), "talk");
  EXPECT_EQ(m.sadAnimation().get(), "sad");
  EXPECT_TRUE(m.movedInAnimation().isNone());
  m.runMascotAnimation(m.talkingAnimation());  // no skeleton set: nothing to play, and no crash
  // Called on the component, but it switches the whole object off.
  m.setActive(false);
  EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace rate_us_test
