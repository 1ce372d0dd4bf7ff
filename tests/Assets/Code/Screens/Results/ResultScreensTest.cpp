// The result screens from their templates: the buttons and back key of every result, the coins credited once,
// the winnings drawn, the double-coins offer after a simulated ad, the won-car card and the race places.
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "tests/Assets/Code/Screens/Results/ResultsFixture.hpp"

namespace results_test {
namespace {

using Models::LevelCompleteState;
using Coins = F::LevelFinishedScreenWithCoins;

// Helpers shared by the result tests. Objects are found by their path below the screen's root, so
// renaming or moving one in a template breaks the tests that name it.
class ResultScreensTest : public ResultsFixture {
 protected:
  engine::SceneObject& at(S::GameUsableScreen& s, const std::string& path) {
    return objectAt(*s.sceneObject(), path);
  }
  // The path has to lead to an object with a Text component, because the result is used without a
  // null check.
  std::string text(S::GameUsableScreen& s, const std::string& path) {
    return at(s, path).getComponent<engine::Text>()->text();
  }
  // The won sequence of the coins result up to its buttons: the box is tapped open, the coin step ended with
  // its next button; the double-coins popup, when it comes, is left open.
  void playWonCoins(Coins::Init& r) {
    play(2.6f);
    // An ASSERT in a helper leaves only the helper. The calling test runs on, so one missed step
    // here can bring further failures after it.
    ASSERT_TRUE(visible(at(r, "Winnings Box/Box"))) << "the box has popped up";
    clickAt(at(r, "Winnings Box/Box"));
    play(0.4f);
    ASSERT_TRUE(visible(at(r, "Winnings Box/Coin Clicker"))) << "the coin step is on";
    EXPECT_EQ(r.winningsBox()->coinsToClick->coins().size(), 5u);
    clickAt(at(r, "Winnings Box/Coin Clicker/Next"));
    play(1.5f);
  }
  // rfind with position 0 matches only at the start of the string, so "Coins +10 RaceComplete"
  // counts and "RaceEnd ... coins=10" does not. A credit of zero, "Coins +0 RaceComplete", counts
  // as well.
  int rewardedCoinsReports() const {
    return static_cast<int>(std::count_if(reports->events.begin(), reports->events.end(),
                                          [](const std::string& e) { return e.rfind("Coins", 0) == 0; }));
  }
};

TEST_F(ResultScreensTest, CoinsAreCreditedOnceWhateverFollows) {
  auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(0));
  // Shared with the subscriber by value, so the counter stays valid for as long as the
  // subscription holds it.
  auto interstitials = std::make_shared<int>(0);
  // Subscribed before the result is prepared or shown, so a request at any step of the sequence is
  // counted.
  r.showInterstitial()->subscribe(tracker, [interstitials](const Unit&) { ++*interstitials; });
  r.prepareForShowingCoins(level(0), vox(Run{}), false);
  // Credited before the screen shows: 7 of the level plus 3 picked up.
  EXPECT_EQ(coins->savedValue(), 10);
  EXPECT_EQ(reports->events, std::vector<std::string>{"Coins +10 RaceComplete"});
  // Levels are counted from 0 but shown from 1 with two digits: id 0 reads "01", id 11 reads "12".
  EXPECT_EQ(text(r, "Panel/Level Badge/Number"), "01");

  show(shared(r));
  playWonCoins(r);
  EXPECT_EQ(text(r, "Panel/Coin Pile/Amount"), "10");
  EXPECT_TRUE(visible(at(r, "Won/Next")));
  EXPECT_EQ(*interstitials, 1);
  clickAt(at(r, "Won/Restart"));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "[ScreenEventRestartClicked]");

  // The restart leaves the result; entering it again without a new run credits nothing more.
  screens->goToNextScreen(menu);
  frame();
  show(shared(r));
  // Longer than the whole opening sequence up to the box, so a credit repeated on entering the
  // screen would show in the balance and the reports.
  play(6);
  EXPECT_EQ(coins->savedValue(), 10);
  EXPECT_EQ(rewardedCoinsReports(), 1);
}

TEST_F(ResultScreensTest, DoubleCoinsOfferAfterASimulatedAd) {
  // Both endings start from a zero balance and the same won run, so only the outcome of the ad
  // separates 20 coins from 10.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "closed early");
    coins->setValue(0);
    reports->events.clear();
    ads->setAvailable("Reward_Double", true);
    // Past any cooldown an earlier case started.
    state.clock->set(state.clock->utcNow().addTicks(10 * game_state_test::DateTime::TicksPerMinute));
    auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(0));
    r.prepareForShowingCoins(level(1), vox(Run{}), false);
    show(shared(r));
    playWonCoins(r);
    ASSERT_NE(r.freeCoinsPopup(), nullptr);
    ASSERT_TRUE(r.freeCoinsPopup()->sceneObject().activeSelf()) << "the popup offers to double";
    // The pile shows the 10 coins already credited when the result was prepared. The offer adds to
    // them and does not hold them back.
    EXPECT_EQ(r.freeCoinsPopup()->_leftPileText->text(), "10");
    clickAt(objectAt(r.freeCoinsPopup()->sceneObject(), "Watch Ad"));
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows.back(), "Level Finished Reward_Double");
    ads->finish(watched);
    play(1.5f);
    // A watched ad pays the same 10 a second time, giving 20. It arrives as a credit of its own
    // with its own reason in the report, while closing early leaves the first credit as the last
    // report.
    EXPECT_EQ(coins->savedValue(), watched ? 20 : 10);
    EXPECT_EQ(text(r, "Panel/Coin Pile/Amount"), watched ? "20" : "10");
    EXPECT_EQ(reports->events.back(),
              watched ? "Coins +10 RaceCompleteDoubleCoins" : "Coins +10 RaceComplete");
    EXPECT_EQ(r.watchIncentivizedInit().adCooldownFinished(), !watched) << "a watched ad starts the cooldown";
    EXPECT_TRUE(visible(at(r, "Won/Next")));
    // The next round expects exactly one show, so this round's is cleared.
    ads->shows.clear();
    // The screen is left, and a frame passes, before its object is destroyed, so the navigation is
    // no longer on a screen whose object goes away.
    screens->goToNextScreen(menu);
    frame();
    r.sceneObject()->destroy();
    frame();
  }
}

TEST_F(ResultScreensTest, WinningsDrawnForTheRun) {
  auto world = makeWorld(2);
  auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", world);
  const auto rewards = Assets::Code::Configuration::DefaultGameConfigs::voxs()->levelFinishSettings();
  // Replaces the coin draw with a fixed result whose full amount is 12, so a coins outcome can be
  // told by its amount.
  const auto coinsOf = [] { return Coins::CurrencyWinnings{12, 1.0f}; };
  struct Row {
    const char* name;
    std::uint32_t finishedTimes;
    float chance;
    bool withCars;
    bool car;
  };
  // A count of 3 wins for sure, even at chance 0. At 4 the chance decides: 1 lets every draw win,
  // while -1 lies below any draw, even one of exactly 0. The last row has both the sure count and
  // chance 1, yet without a car to give it must fall back to coins.
  for (const Row& row : std::vector<Row>{{"guaranteed finish count", 3, 0.0f, true, true},
                                         {"every draw wins", 4, 1.0f, true, true},
                                         {"no draw wins", 4, -1.0f, true, false},
                                         {"no locked car left", 3, 1.0f, false, false}}) {
    SCOPED_TRACE(row.name);
    // A fresh copy for each row, so one row's chance does not carry over to the next.
    auto settings = rewards;
    settings.baseCarWinningChance = row.chance;
    const auto cars = row.withCars ? world->carsSkinModelsWithoutDefaultCars
                                   : std::vector<std::shared_ptr<Models::CarsSkinModel>>{};
    // The result is a car on the left or coins on the right. The right side may be read only when
    // no car was won, which is why the amount is checked under a condition.
    const auto w = r.getRandomWinnings(row.finishedTimes, settings, cars, coinsOf);
    EXPECT_EQ(w.isLeft(), row.car);
    if (!row.car) {
      EXPECT_EQ(w.unsafeGetRight().fullAmount(), 12);
    }
  }

  W::Data::Rng rng(W::Data::Rng::Seed(7));
  auto flat = rewards;
  // A range from 0 to 0 takes the random part out, so the amounts below follow from distance and
  // speed alone, whatever the seed.
  flat.randomBar = W::Data::FRange(0, 0);
  EXPECT_EQ(Coins::Init::generateCurrencyWinnings(300, 20, flat, rng), 45);  // 0.1 x 300 x 30 / 20
  // The top speed is the divisor in the sum above, so 0 is a case of its own and has to give 0
  // coins.
  EXPECT_EQ(Coins::Init::generateCurrencyWinnings(300, 0, flat, rng), 0) << "no top speed, no distance coins";

  // What a prepared run credits.
  struct Credit {
    const char* name;
    Run run;
    std::int32_t credited;
  };
  // A loss pays nothing by default: even the 3 picked-up coins are dropped. With coinsWhenLost set
  // it pays the same 10 as a win.
  Run lost;
  lost.state = LevelCompleteState::FinishedLost;
  Run lostWithCoins = lost;
  lostWithCoins.coinsWhenLost = true;
  // A distance run with top speed 0 earns no distance coins, so the 7 of the level and the 3
  // picked up remain.
  Run stopped;
  stopped.forDistance = true;
  stopped.maxSpeed = 0;
  auto& noCars = buildResult("Screens/LevelFinishedScreenWithCoins", makeWorld(0));
  for (const Credit& c : std::vector<Credit>{{"won: level and picked-up coins", Run{}, 10},
                                             {"lost without coins on a loss", lost, 0},
                                             {"lost with coins on a loss", lostWithCoins, 10},
                                             {"won without moving", stopped, 10}}) {
    SCOPED_TRACE(c.name);
    coins->setValue(0);
    reports->events.clear();
    // The same screen is prepared once per row without being shown. Each call is for a new run and
    // credits anew, unlike entering a shown result again.
    noCars.prepareForShowingCoins(level(0), vox(c.run), false);
    EXPECT_EQ(coins->savedValue(), c.credited);
    // A report is made even when nothing is earned, as "Coins +0 RaceComplete".
    EXPECT_EQ(reports->events, std::vector<std::string>{fmt::format("Coins +{0} RaceComplete", c.credited)});
  }
}

TEST_F(ResultScreensTest, WonCarCard) {
  // The ways to leave the card. Each must lead on to the result's own buttons, and they differ in
  // whether the car is kept.
  enum class End { Close, Back, WatchThenClose };
  struct Row {
    const char* name;
    bool adAvailable;
    End end;
    bool unlocked;
  };
  // Without an ad on offer the car is simply given, whether the card is closed by its button or by
  // the back key. With one on offer the car has to be earned: closing at once loses it, and
  // watching first keeps it.
  for (const Row& row : std::vector<Row>{{"closed, no ad to watch", false, End::Close, true},
                                         {"back key, no ad to watch", false, End::Back, true},
                                         {"closed without the ad it asks for", true, End::Close, false},
                                         {"ad watched, then closed", true, End::WatchThenClose, true}}) {
    SCOPED_TRACE(row.name);
    events.clear();
    ads->setAvailable("Unlock_Car_Level_Winnings", row.adAvailable);
    auto world = makeWorld(1);
    auto& r = buildResult("Screens/LevelFinishedScreenWithCoins", world);
    // Finish until the next run's count is one that wins a car for sure (3, 10, 20, 35).
    for (std::uint32_t n = 0; n != 2 && n != 9 && n != 19 && n != 34;)
      n = common(Run{})->finishedTimes->value();
    // The loop stopped one short, at 2, 9, 19 or 34. This run makes the count 3, 10, 20 or 35, so
    // the car does not depend on a random draw.
    r.prepareForShowingCoins(level(0), vox(Run{}), false);
    ASSERT_TRUE(r.winnings().isLeft());
    // Kept in a variable of its own, so that the unlocked state can be read from the car after the
    // card has closed.
    const auto car = r.winnings().unsafeGetLeft().car;
    // The car takes the place of the coins: not even the level's own 7 are credited.
    EXPECT_EQ(coins->savedValue(), 0);
    show(shared(r));
    play(2.4f);
    clickAt(at(r, "Winnings Box/Box"));
    play(0.8f);  // past the box's pop time, while which the back key is ignored
    auto& card = at(r, "Winnings Box/Car Card");
    ASSERT_TRUE(visible(card));
    // The card shows one of two buttons: Watch Ad while the car must still be earned, Play once it
    // belongs to the player.
    EXPECT_EQ(visible(objectAt(card, "Watch Ad")), row.adAvailable);
    EXPECT_EQ(visible(objectAt(card, "Play")), !row.adAvailable);
    switch (row.end) {
      case End::Close:
        clickAt(objectAt(card, "Close"));
        break;
      case End::Back:
        pressBack();
        break;
      case End::WatchThenClose:
        clickAt(objectAt(card, "Watch Ad"));
        ads->finish(true);
        frame();
        // The finished ad turns the card from asking to owning, so the Close that follows no
        // longer gives the car up.
        EXPECT_TRUE(visible(objectAt(card, "Play")));
        clickAt(objectAt(card, "Close"));
        break;
    }
    play(1.5f);
    EXPECT_FALSE(card.activeSelf());
    EXPECT_EQ(car->isUnlocked->value(), row.unlocked);
    EXPECT_TRUE(visible(at(r, "Won/Next"))) << "the result goes on to its buttons";
    // Checked for every ending, but it matters most for the back key: the card must use the press
    // up, or the result would also push its own back event.
    EXPECT_TRUE(events.empty()) << "the card's back press does not leave the result";
    screens->goToNextScreen(menu);
    frame();
    r.sceneObject()->destroy();
    frame();
  }
}

TEST_F(ResultScreensTest, RacePlacesScaleTheCoins) {
  struct Row {
    std::uint32_t place;
    std::uint32_t drawn;
    std::int32_t paid;
    const char* shown;
  };
  auto world = makeWorld(0);
  auto& r = buildResult<F::LevelFinishedScreenRC::Init>("Screens/LevelFinishedScreenRC", world);
  auto prefs = std::make_shared<const Models::GamePrefs>(storage());
  // Drawn coins are paid in full for first place, then at 80 and 50 percent, and at a quarter from
  // fourth on. The two fourth places pin the rounding of halves to the even number: 10 gives 2.5
  // and pays 2, 14 gives 3.5 and pays 4. Cutting off would pay 3 for 14, and rounding halves up
  // would pay 3 for 10.
  for (const Row& row : std::vector<Row>{{1, 10, 10, "1st"},
                                         {2, 10, 8, "2nd"},
                                         {3, 10, 5, "3rd"},
                                         {4, 10, 2, "4th"},
                                         {4, 14, 4, "4th"},
                                         {7, 14, 4, "7th"}}) {
    SCOPED_TRACE(fmt::format("place {0}, {1} drawn", row.place, row.drawn));
    coins->setValue(0);
    reports->events.clear();
    Run run;
    run.additionalCoins = row.drawn;
    // No picked-up coins, so the amount paid comes from the drawn coins alone.
    run.collected = 0;
    // Just under a minute, to show that the report cuts the seconds off to 59 and does not round
    // them to 60.
    run.time = 59.99f;
    r.prepareForShowingRace(level(0), {vox(run), {row.place, row.place == 1}}, prefs,
                            {"Meadow", "0", "free-car"}, false);
    EXPECT_EQ(coins->savedValue(), row.paid);
    // The coins are reported first and the end of the race second, so the index below relies on
    // that order.
    ASSERT_EQ(reports->events.size(), 2u);
    EXPECT_EQ(reports->events[1],
              fmt::format("RaceEnd place={0} earned={1} coins={1} time=59 distance=300 levels=0", row.place,
                          row.paid));
    EXPECT_EQ(text(r, "Race Box/Place"), row.shown);
    // Only the first three places get a trophy. The image is switched off for the others while the
    // place text stays.
    EXPECT_EQ(at(r, "Race Box/Trophy").getComponent<engine::Image>()->enabled(), row.place <= 3);
  }

  // A lost race: no box, nothing drawn, still reported.
  coins->setValue(0);
  reports->events.clear();
  Run lost;
  lost.state = LevelCompleteState::FinishedLost;
  // Only the state differs from a default run, so the time of 42 and the distance of 300 in the
  // report are the run's defaults. Both reports are still made, with zeros for the coins.
  r.prepareForShowingRace(level(0), {vox(lost), {5, false}}, prefs, {"Meadow", "0", "free-car"}, false);
  EXPECT_EQ(reports->events,
            (std::vector<std::string>{"Coins +0 RaceComplete",
                                      "RaceEnd place=5 earned=0 coins=0 time=42 distance=300 levels=0"}));
}

TEST(RacePlaceTest, ReadAsOrdinals) {
  // The last digit picks the ending except when the last two are 11, 12 or 13: 21 is "21st" and
  // 101 is "101st", but 11 is "11th" and 111 is "111th". A check of the last digit alone would
  // fail on these.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {10, "10th"},   {11, "11th"},   {12, "12th"},
      {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {101, "101st"}, {111, "111th"}, {112, "112th"}};
  for (const auto& [place, shown] : cases) EXPECT_EQ(F::placeOrdinal(place), shown) << place;
}

// The two boxes take turns, and the waits add up: the race box is there at 0.5 s, gone by 3.0 s,
// and the winnings box is open by 4.6 s. A change to the timing of either sequence has to keep to
// these moments.
TEST_F(ResultScreensTest, WonRaceShowsTheTrophyFirst) {
  auto& r = buildResult<F::LevelFinishedScreenRC::Init>("Screens/LevelFinishedScreenRC", makeWorld(0));
  auto prefs = std::make_shared<const Models::GamePrefs>(storage());
  r.prepareForShowingRace(level(0), {vox(Run{}), {2, false}}, prefs, {"Meadow", "0", "free-car"}, false);
  show(shared(r));
  play(0.5f);
  EXPECT_TRUE(visible(at(r, "Race Box")));
  EXPECT_TRUE(visible(at(r, "Race Box/Place")));
  EXPECT_FALSE(visible(at(r, "Winnings Box/Box")));
  play(2.5f);
  EXPECT_FALSE(visible(at(r, "Race Box"))) << "the box goes before the coins result";
  play(1.6f);
  EXPECT_TRUE(visible(at(r, "Winnings Box/Box"))) << "then the coins result's box";
}

TEST_F(ResultScreensTest, ButtonsAndBackOfTheResult) {
  struct Row {
    const char* name;
    LevelCompleteState state;
    bool firstTime;
    const char* button;  // under the screen's root
    const char* pushed;
    const char* back;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> wonButtons{"Won/Next", "Won/Home", "Won/Restart"};
  const char* restart = "[ScreenEventRestartClicked]";
  // Each row fixes the buttons on show, the event of one of them and the event of the back key.
  // Back from an ordinary result goes to the level selection, won or lost. After a first-time run
  // it acts as the start screen's play, and a single continue button takes the place of the usual
  // set. Failed and FinishedLost both lead to the lost side.
  for (const Row& row :
       std::vector<Row>{{"won: next", LevelCompleteState::FinishedWon, false, "Won/Next",
                         "[ScreenEventNextLevelClicked]", "[ScreenEventLevelSelectClicked]", wonButtons},
                        {"won: home", LevelCompleteState::FinishedWon, false, "Won/Home",
                         "[ScreenEventHomeClicked]", "[ScreenEventLevelSelectClicked]", wonButtons},
                        {"lost: restart",
                         LevelCompleteState::Failed,
                         false,
                         "Lost/Restart",
                         restart,
                         "[ScreenEventLevelSelectClicked]",
                         {"Lost/Home", "Lost/Restart"}},
                        {"first time, won: continue",
                         LevelCompleteState::FinishedWon,
                         true,
                         "Continue Won",
                         "[ScreenEventContinueClicked]",
                         "[ScreenEventStartScreenPlayClicked]",
                         {"Continue Won"}},
                        {"first time, lost: continue",
                         LevelCompleteState::FinishedLost,
                         true,
                         "Continue Lost",
                         "[ScreenEventContinueClicked]",
                         "[ScreenEventStartScreenPlayClicked]",
                         {"Continue Lost"}}}) {
    SCOPED_TRACE(row.name);
    events.clear();
    auto& r =
        buildResult<F::LevelFinishedScreenNoCoins::Init>("Screens/LevelFinishedScreenNoCoins", makeWorld(0));
    Run run;
    run.state = row.state;
    run.firstTime = row.firstTime;
    // Shown below as "59": the display drops the fraction and does not round up to 60.
    run.time = 59.9f;
    r.prepareForShowing(level(11), {common(run), row.firstTime});
    EXPECT_EQ(text(r, "Panel/Level Badge/Number"), "12");
    show(shared(r));
    pressBack();  // before the buttons show, only the back key acts
    play(2.5f);
    EXPECT_EQ(text(r, "Panel/Time"), "59");
    // All seven buttons are checked, not only the expected ones, so a button of the other outcome
    // that stays visible fails the row.
    for (const char* b : {"Won/Next", "Won/Home", "Won/Restart", "Lost/Home", "Lost/Restart", "Continue Won",
                          "Continue Lost"})
      EXPECT_EQ(visible(at(r, b)), std::find(row.shown.begin(), row.shown.end(), b) != row.shown.end()) << b;
    clickAt(at(r, row.button));
    // The back event comes first because the key was pressed before the buttons appeared. Both
    // events are received since the screen only pushes them: it stays until the test itself moves
    // on to the menu.
    EXPECT_EQ(events, (std::vector<std::string>{row.back, row.pushed}));
    screens->goToNextScreen(menu);
    frame();
    r.sceneObject()->destroy();
    frame();
  }
  EXPECT_EQ(
      F::LevelFinishedScreen::Init::levelNumberText(Models::WorldModel::Level::Right(Models::LevelId(0))),
      "01");
  // An extra level has no number, so its badge text is empty.
  EXPECT_EQ(
      F::LevelFinishedScreen::Init::levelNumberText(Models::WorldModel::Level::Left(Models::ExtraLevelId{})),
      "");
}

TEST_F(ResultScreensTest, RKeyRestartsOnlyWithDeveloperShortcuts) {
  // The same key press is made with the shortcuts off and on. Without them it must push nothing,
  // so a player cannot restart by accident.
  for (bool shortcuts : {false, true}) {
    SCOPED_TRACE(shortcuts);
    events.clear();
    auto& r = buildResult<F::LevelFinishedScreenNoCoins::Init>("Screens/LevelFinishedScreenNoCoins",
                                                               makeWorld(0), shortcuts);
    r.prepareForShowing(level(0), {common(Run{}), false});
    show(shared(r));
    input->simulated().keyDown(engine::KeyCode::R);
    // A frame runs while the key is down, so the screen can see the press before the release.
    frame();
    input->simulated().keyUp(engine::KeyCode::R);
    frame();
    EXPECT_EQ(events, shortcuts ? std::vector<std::string>{"[ScreenEventRestartClicked]"}
                                : std::vector<std::string>{});
    screens->goToNextScreen(menu);
    frame();
    r.sceneObject()->destroy();
    frame();
  }
}

}  // namespace
}  // namespace results_test
