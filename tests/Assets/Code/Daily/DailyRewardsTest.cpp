// The daily rewards screen over its template: the strip of five days from today, collecting coins (doubled
// by a watched video or not) or boxes, the flight to the counters and the hand-over to the next screen, the
// back key, and the notification texts.
#include "Assets/Code/Daily/DailyRewards.hpp"

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ClaimDailyReward.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_DailyRewards.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "engine/ui/Image.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace economy_test {
namespace {

namespace Daily = Assets::Code::Daily;
namespace Models = Assets::Code::Models;
namespace E = Assets::Code::Screens::Events;
using game_state_test::FakeClock;

// The reward's reports, as "coins added value action", "daily day doubled" and "claim day".
class RecordingAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  // The chain sorts reports by type, and a type it does not know adds nothing to the list. The
  // action enum is written as its number, so a coin gain reads "coins true 150 1".
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override {
    namespace I = Assets::Code::Init;
    if (const auto* c = dynamic_cast<const I::AE_Coins*>(&event))
      events.push_back(
          fmt::format("coins {0} {1} {2}", c->added, c->currencyValue, static_cast<int>(c->action)));
    else if (const auto* d = dynamic_cast<const I::AE_DailyRewards*>(&event))
      events.push_back(fmt::format("daily {0} {1}", d->dayCount, d->doubledWithAd));
    else if (const auto* k = dynamic_cast<const I::AE_ClaimDailyReward*>(&event))
      events.push_back(fmt::format("claim {0}", k->dayNumber));
  }
};
using game_state_test::StoreFile;
using game_state_test::TestCar;
using game_state_test::TestWorld;
using Popup = Assets::Code::Screens::LevelFinish::FreeCoinsPopup;
// The placement the screen asks a video for. A test must make it available before collecting, or
// no popup is offered and the plain reward is paid.
const std::string kDouble = "Daily_Reward_Double";

// Holds the reward, box and coin models over one store and a fixed clock, together with the screen
// built on them. A test calls show() with a streak, then collect() or pressBack(), then runOut()
// to play the flight and the outro to their end.
class DailyRewardsTest : public EconomyScreensFixture {
 protected:
  DailyRewardsTest() {
    // Filled before the daily model is made, since that model takes the services in its
    // constructor.
    services = {store.storage(), clock, Models::GameClock::engine()};
    daily = std::make_shared<Models::DailyRewardsModel>(analytics, services);
    boxes = std::make_shared<Models::GameFreeBoxesModel>(store.storage());
    coins = std::make_shared<Models::GameCoinsModel>(tracker, store.storage());
    // A local copy lets the pool's factory capture the canvas pointer alone, not the whole
    // fixture.
    auto* parent = canvasRect;
    coinPool = Assets::Code::Screens::Coins::CoinTransferAnimation::Pool::a(
        Assets::Code::Screens::Coins::CoinTransferAnimation::Pool::Init::withReparenting(
            "Coins", [parent]() -> engine::Handle<engine::SceneObject> {
              auto& o = parent->sceneObject().createChild("Coin");
              o.addComponent<engine::RectTransform>().setSizeDelta({60, 60});
              o.addComponent<engine::Image>().setColor({1, 0.8f, 0.1f, 1});
              return engine::Handle<engine::SceneObject>(o);
            }));
    auto& next = canvasRect->sceneObject().createChild("Next");
    next.addComponent<engine::RectTransform>();
    nextScreen = std::make_shared<dialog_test::MenuScreen>(next);
    // Carries out the screen changes that the rewards screen asks for; without it the request
    // would be recorded but the next screen would not become active. The text is stored before the
    // change is made. The subscription lasts until the tracker is disposed.
    screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) {
      events.push_back(e->text());
      if (const auto* change = dynamic_cast<const E::ScreenEventChangeToScreen*>(e.get()))
        screens->goToNextScreen(change->screen);
    });
  }
  // The subscription captures this fixture, so it ends before the members it uses are destroyed.
  // The fixture's hold on the screen is dropped here too, while the base fixture still exists.
  ~DailyRewardsTest() override {
    tracker.Dispose();
    screen.reset();
  }

  // The screen over `streak` earlier days, shown on the way to the next screen.
  void show(std::uint32_t streak, std::vector<std::shared_ptr<Models::WorldModel>> worlds = {},
            bool cars = false) {
    // The streak counts the days before today, so show(0) opens on Day 1 and show(9) on Day 10. It
    // is set before the screen is built, because the strip is laid out from it.
    daily->streakPref()->setValue(streak);
    object = &instantiate("Screens/DailyRewards");
    backing = object->getComponent<Daily::DailyRewards>();
    // A fatal assertion needs a function returning void, and it leaves just this helper, not the
    // test that called it.
    ASSERT_NE(backing, nullptr);
    Daily::DailyRewards::Init::Args a;
    a.dailyRewards = daily;
    a.freeBoxes = boxes;
    a.coins = coins;
    a.coinsTarget = [] { return engine::Vector3{1200, 680, 0}; };
    a.buyBoxButtonActive = boxButton;
    a.boxTarget = [] { return engine::Vector3{80, 680, 0}; };
    // Counts landings of coins and boxes alike: 15 for the coin reward of Day 2, 2 for a box day.
    a.coinCollectAudio = [this] { ++landings; };
    a.eventStream = screens->eventStream();
    a.coinPool = coinPool;
    // The ads object is a member of the fixture, so the deleter does nothing; the default one
    // would delete an object that the pointer does not own.
    a.ads = std::shared_ptr<AN::RewardedAds>(&ads, [](auto*) {});
    a.freeCoinsPopupPrefab = engine::Handle<engine::Template>(
        engine::Resources::instance().load<engine::Template>("Screens/FreeCoinsPopup"));
    a.worlds = std::move(worlds);
    a.analytics = analytics;
    a.dailyCarRewardEnabled = cars;
    screen = std::make_shared<Daily::DailyRewards::Init>(*backing, a);
    object->setActive(false);
    // The screen learns where to hand over before it is shown, as it moves on by itself once the
    // reward is collected.
    screen->updateForChangeScreen(nextScreen);
    screens->goToNextScreen(screen);
    frames(30);
  }
  // Index 0 is today, and an index past the strip throws. Today's tile is destroyed after the
  // handover, so a test that runs that far asks the handle whether it is alive.
  Daily::DailyRewardDayBinding& tile(int i) { return *screen->days().at(static_cast<std::size_t>(i)).get(); }
  // Gives the index of the first tier switched on, or -1 if none is: off, on, off gives 1. It
  // reads each object's own flag, so a hidden parent makes no difference.
  static int shownTier(const std::vector<engine::Handle<engine::SceneObject>>& tiers) {
    for (std::size_t i = 0; i < tiers.size(); ++i)
      if (tiers[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  void collect() { clickAt(backing->collect->sceneObject()); }
  // 110 ticks of 0.05 s are 5.5 s of game time, enough for the flight and the outro to finish.
  void runOut() {
    for (int i = 0; i < 110; ++i) eng.tick(0.05f);
  }
  // The emptiness check must come first, as back() on an empty list is undefined. rfind from
  // position 0 tests for a prefix, so the last event must be a change of screen, and the next
  // screen must really be active.
  bool changedToNext() const {
    return !events.empty() && events.back().rfind("ScreenEventChangeToScreen", 0) == 0 &&
           screens->active()->value() == nextScreen;
  }

  // Declared ahead of the models that work on its storage, so it is destroyed after them.
  StoreFile store;
  std::shared_ptr<FakeClock> clock =
      std::make_shared<FakeClock>(game_state_test::DateTime(2026, 3, 10, 12, 0, 0));
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  Models::ModelServices services;
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<Models::DailyRewardsModel> daily;
  std::shared_ptr<Models::GameFreeBoxesModel> boxes;
  std::shared_ptr<Models::GameCoinsModel> coins;
  std::shared_ptr<Assets::Code::Screens::Coins::CoinTransferAnimation::Pool> coinPool;
  std::shared_ptr<W::Reactive::RxRef<bool>> boxButton = W::Reactive::RxRef<bool>::a(false);
  std::shared_ptr<dialog_test::MenuScreen> nextScreen;
  engine::SceneObject* object = nullptr;
  Daily::DailyRewards* backing = nullptr;
  std::shared_ptr<Daily::DailyRewards::Init> screen;
  std::vector<std::string> events;
  int landings = 0;
};

// A world with one car still to win, for the box days.
std::shared_ptr<Models::WorldModel> worldWithAPrize(const Models::Storage& storage,
                                                    const std::shared_ptr<RecordingAnalytics>& analytics,
                                                    const Models::ModelServices& services) {
  const auto factory = Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), storage);
  return std::make_shared<Models::WorldModel>(
      std::make_shared<TestWorld>(
          "A", 3,
          std::vector<TestWorld::Car>{std::make_shared<TestCar>("free"), std::make_shared<TestCar>("prize")},
          1),
      analytics, factory, services);
}

TEST_F(DailyRewardsTest, TheStripShowsFiveDaysFromTodayWithTheirRewardsTiersAndWeek) {
  // A coin day pays 75 times its number, so Day 7 gives 525, while Days 5 and 10 give a box
  // instead. The coin picture grows over Days 1 to 3 and then stays at tier 2. The week is that of
  // today, not of the later tiles: Day 7 still shows Week 1 although Day 8 is on its strip.
  struct Case {
    std::uint32_t streak;
    std::vector<std::string> days, amounts;
    std::vector<int> coinTiers, boxTiers;  // -1: none shown
    std::string week;
  };
  const Case cases[] = {
      {0,
       {"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"},
       {"75", "150", "225", "300", "Suprise Box!"},
       {0, 1, 2, 2, -1},
       {-1, -1, -1, -1, 0},
       "Week 1"},
      {6,
       {"Day 7", "Day 8", "Day 9", "Day 10", "Day 11"},
       {"525", "600", "675", "Suprise Box!", "825"},
       {2, 2, 2, -1, 2},
       {-1, -1, -1, 0, -1},
       "Week 1"},
      {7,
       {"Day 8", "Day 9", "Day 10", "Day 11", "Day 12"},
       {"600", "675", "Suprise Box!", "825", "900"},
       {2, 2, -1, 2, 2},
       {-1, -1, 0, -1, -1},
       "Week 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.streak);
    show(c.streak, {worldWithAPrize(store.storage(), analytics, services)}, true);
    ASSERT_EQ(screen->days().size(), 5u);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(tile(i).dayText->text(), c.days[i]);
      EXPECT_EQ(tile(i).dayAmount->text(), c.amounts[i]);
      EXPECT_EQ(shownTier(tile(i).coinRewardTiers), c.coinTiers[i]);
      EXPECT_EQ(shownTier(tile(i).boxesRewardTiers), c.boxTiers[i]);
      EXPECT_EQ(tile(i).activeBackground->activeSelf(), i == 0);
      EXPECT_EQ(tile(i).passiveBackground->activeSelf(), i != 0);
      EXPECT_EQ(tile(i).checkmark->activeSelf(), i == 0) << "today's checkmark pops in";
    }
    EXPECT_EQ(backing->maybeWeekText()->text(), c.week);
    // Without car rewards every day is coins.
    screens->back();
    tracker.Dispose();
    // The next round instantiates the screen anew, so the old one is removed first.
    object->destroyImmediate();
  }
}

TEST_F(DailyRewardsTest, CoinsWithoutAVideoAreKeptAtOnceFlownToTheCounterAndTheScreenHandsOver) {
  // A streak of 1 makes today Day 2, worth 2 x 75 = 150. No video is available, so the click pays
  // without a popup.
  show(1);
  EXPECT_TRUE(screen->blockScreenEvents()->value());
  collect();
  // The saved value is what the player owns and the view value is what the counter shows. They
  // part at the click and meet again when the coins land.
  EXPECT_EQ(coins->savedValue(), 150);
  EXPECT_GE(store.backend().saves, 1) << "flushed at once";
  EXPECT_FALSE(daily->isDailyRewardAvailable());
  EXPECT_EQ(coins->viewValue(), 0) << "shown when the first coin lands";
  EXPECT_FALSE(screen->coinsViewEnabled()->value());
  runOut();
  EXPECT_TRUE(screen->coinsViewEnabled()->value());
  EXPECT_EQ(coins->viewValue(), 150);
  EXPECT_EQ(landings, 15);
  EXPECT_EQ(coinPool->freeCount(), 15u) << "every icon went back to its pool";
  EXPECT_FALSE(screen->blockScreenEvents()->value());
  EXPECT_TRUE(changedToNext());
  frame();
  EXPECT_FALSE(screen->days()[0].alive()) << "today's tile is gone";
  // The whole list is compared, so an extra, missing or reordered report fails too.
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"coins true 150 1", "daily 2 false", "claim 2"}));
}

TEST_F(DailyRewardsTest, AVideoDoublesTheCoinsOnlyWhenWatched) {
  enum class Way { Watched, ClosedEarly, PopupClosed, BackOnPopup };
  struct Case {
    const char* what;
    Way way;
    std::int32_t coins;
    const char* report;
  };
  const Case cases[] = {
      {"watched", Way::Watched, 300, "daily 2 true"},
      {"closed early", Way::ClosedEarly, 150, "daily 2 false"},
      {"popup closed", Way::PopupClosed, 150, "daily 2 false"},
      {"back on the popup", Way::BackOnPopup, 150, "daily 2 false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still between rounds, so today would still count as claimed. Clearing the
    // flag makes the reward available again, and zero coins let each round check its own total.
    coins->setValue(0);
    daily->claimedPref()->setValue(false);
    analytics->events.clear();
    ads.setAvailable(kDouble, true);
    show(1);
    collect();
    auto* popup = screen->freeCoinsPopup().get();
    ASSERT_NE(popup, nullptr);
    frames(30);
    ASSERT_TRUE(popup->sceneObject().activeSelf());
    EXPECT_EQ(coins->savedValue(), 0) << "nothing before the answer";
    switch (c.way) {
      case Way::Watched:
      case Way::ClosedEarly:
        clickAt(popup->_watchAd->sceneObject());
        ASSERT_EQ(ads.shows.size(), 1u);
        EXPECT_EQ(ads.shows[0], "Daily Reward Daily_Reward_Double");
        // Only a video watched to the end doubles the reward, 150 to 300. Closing it early still
        // pays the plain 150.
        ads.finish(c.way == Way::Watched);
        break;
      case Way::PopupClosed:
        clickAt(popup->_closeButton->sceneObject());
        break;
      case Way::BackOnPopup:
        pressBack();
        break;
    }
    frames(30);
    EXPECT_EQ(coins->savedValue(), c.coins);
    EXPECT_EQ(tile(0).dayAmount->text(), std::to_string(c.coins));
    // Looks for the one report that tells whether the reward was doubled, leaving the others to
    // the test without a video.
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), c.report),
              analytics->events.end());
    runOut();
    EXPECT_EQ(coins->viewValue(), c.coins);
    EXPECT_TRUE(changedToNext());
    // Emptied so that the next round can again expect exactly one show.
    ads.shows.clear();
    tracker.Dispose();
    object->destroyImmediate();
    // Disposing the tracker also ended the subscription made in the constructor. It is made again
    // here, or the next round's handover would not be carried out.
    screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) {
      events.push_back(e->text());
      if (const auto* change = dynamic_cast<const E::ScreenEventChangeToScreen*>(e.get()))
        screens->goToNextScreen(change->screen);
    });
  }
}

TEST_F(DailyRewardsTest, TheBackKeyCollectsAndNeverLeavesBeforeTheOutro) {
  // Day 1 pays 75. The first back press acts as the collect button, and a second one during the
  // flight neither pays again nor leaves the screen.
  show(0);
  pressBack();
  EXPECT_EQ(coins->savedValue(), 75);
  EXPECT_EQ(screens->active()->value(), screen);
  pressBack();
  EXPECT_EQ(coins->savedValue(), 75) << "collected once";
  runOut();
  EXPECT_TRUE(changedToNext());
}

TEST_F(DailyRewardsTest, BoxesAreKeptShownWhenTheFirstLandsAndFlyToTheBoxButton) {
  show(9, {worldWithAPrize(store.storage(), analytics, services)}, true);
  ASSERT_EQ(tile(0).dayText->text(), "Day 10");
  // Setting up may already have saved, so the test looks for a rise and not for a fixed count.
  const int savesBefore = store.backend().saves;
  collect();
  EXPECT_EQ(boxes->savedBoxes(), 2);
  EXPECT_GT(store.backend().saves, savesBefore) << "the boxes are flushed like coins";
  // The box button starts hidden and is switched on at the click, so the boxes have a button to
  // fly to.
  EXPECT_TRUE(boxButton->value());
  EXPECT_EQ(coins->savedValue(), 0);
  runOut();
  EXPECT_EQ(landings, 2);
  EXPECT_EQ(screen->boxPool()->freeCount(), 2u);
  EXPECT_EQ(boxes->viewBoxes(), 2) << "the counter shows every box given";
  EXPECT_TRUE(changedToNext());
}

TEST(NotificationTextsLists, ARandomTitleAndTextOrTheDefaultsWhenAListIsEmpty) {
  engine::LogCapture log;
  Daily::NotificationTextsLists lists{{"A", "B"}, {"x", "y", "z"}};
  // The draw is random, so each result is checked against the lists and not against an expected
  // order.
  for (int i = 0; i < 20; ++i) {
    const auto t = lists.randomLocalNotificationText("T", "X");
    EXPECT_TRUE(t.title == "A" || t.title == "B");
    EXPECT_TRUE(t.text == "x" || t.text == "y" || t.text == "z");
  }
  // One empty list is enough for both defaults: with the title "A" but no texts, the title is the
  // default as well.
  for (const auto& empty :
       {Daily::NotificationTextsLists{{}, {"x"}}, Daily::NotificationTextsLists{{"A"}, {}}}) {
    const auto t = empty.randomLocalNotificationText("You've got a gift!", "Click on me and claim it now.");
    EXPECT_EQ(t.title, "You've got a gift!");
    EXPECT_EQ(t.text, "Click on me and claim it now.");
  }
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "WorldBinding#titles is empty!"));
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "WorldBinding#texts is empty!"));
}

TEST_F(DailyRewardsTest, Pictures) {
  // With a video available, collecting opens the popup, which the second picture shows.
  ads.setAvailable(kDouble, true);
  show(0, {worldWithAPrize(store.storage(), analytics, services)}, true);
  savePicture("daily-rewards");
  expectTargetsOnScreen(*object);
  collect();
  frames(30);
  savePicture("daily-rewards-double");
}

}  // namespace
}  // namespace economy_test
