// The game-wide timed car unlock and the car one world offers: stored wait, its notification, the offer
// rules, and the page's three unlock paths.
#include <algorithm>

#include "Assets/Code/Cars/CarUnlockBinding.hpp"
#include "Assets/Code/Screens/Forwarded/WorldCarUnlocksController.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/Assets/Code/Screens/CarSelect/CarUnlocksFixture.hpp"

namespace car_unlocks_test {
namespace {

using Minutes = std::int64_t;

// There is no controller in this fixture: each test makes its own after its cars, because the
// moment of construction is part of what is tested.
class CarUnlocksControllerTest : public CarUnlocksFixture {};

TEST_F(CarUnlocksControllerTest, WaitAndNotificationFollowEveryChange) {
  // The world comes before the controller. The controller's question whether a car is still locked
  // walks the worlds recorded so far, and with none recorded the answer is no.
  auto w = world(3, 1);
  auto controller = makeController();
  // First start: the wait is 6 hours from now, stored, and announced for that moment.
  EXPECT_EQ(controller->remainingUnlockTime().millis(), 6 * 3600 * 1000);
  EXPECT_TRUE(file.has("car-unlock-cooldown"));
  EXPECT_EQ(notifications->calls, (std::vector<std::string>{"cancel 4", "schedule 4 in 360 min"}));
  EXPECT_EQ(notifications->titles.at(0),
            "Car ready to be unlocked! / Click here to open the game and unlock your new car!");
  EXPECT_EQ(controller->currentPrice(), 1500);

  struct Row {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> calls;
    std::int32_t remainingMinutes;
    std::int32_t count;
  };
  // The rows are one story, not separate cases: each starts from the clock, wait and count the row
  // before left. The wait goes 360, 240 after two hours, 0 when skipped and 360 again after an
  // unlock. The reset comes an hour later, so 300 would show if it did nothing. Only an unlock
  // through the timer raises the count, so reset leaves it at 1. Moving or inserting a row changes
  // what the later ones must expect.
  const std::vector<Row> rows = {
      {"two hours later", [&] { advance(120); }, {}, 240, 0},
      {"skip the wait", [&] { controller->setTimerToZero(); }, {"cancel 4"}, 0, 0},
      {"a car unlocked through the timer",
       [&] { controller->carUnlocked(); },
       {"cancel 4", "schedule 4 in 360 min"},
       360,
       1},
      {"reset",
       [&] { advance(60), controller->resetTimer(); },
       {"cancel 4", "schedule 4 in 360 min"},
       360,
       1},
      {"notifications off: none scheduled",
       [&] { advance(10), notificationsOn->setValue(false), controller->carUnlocked(); },
       {"cancel 4"},
       360,
       2},
      {"every car unlocked: none scheduled",
       [&] {
         // The setting goes back on first, so that the row before, which turned it off, cannot be
         // what keeps the schedule away.
         notificationsOn->setValue(true);
         w.car(1)->unlockPermanently();
         w.car(2)->unlockPermanently();
         // The free car is unlocked too, because the walk over a world's cars takes in its whole
         // list and not just the ones that cost something.
         w.car(0)->unlockPermanently();
         controller->resetTimer();
       },
       {},
       360,
       2},
      {"nothing left: the pending one is cancelled",
       [&] { controller->checkIfThereAreCarsAvailable(); },
       {"cancel 4"},
       360,
       2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    notifications->calls.clear();
    r.act();
    EXPECT_EQ(notifications->calls, r.calls);
    EXPECT_EQ(controller->remainingUnlockTime().millis() / 60000, r.remainingMinutes);
    EXPECT_EQ(controller->unlockedCarTimes()->value(), r.count);
    EXPECT_EQ(controller->currentPrice(), 1500);
  }
}

TEST_F(CarUnlocksControllerTest, StoredWaitSurvivesARestartAndADamagedCountReadsAsZero) {
  world(2, 1);
  {
    // The inner scope ends this controller before the next one is made, so the second can know the
    // wait only from storage.
    auto controller = makeController();
    controller->carUnlocked();
    advance(30);
  }
  // The count is written straight into the backing preferences, past the controller, whose one
  // unlock would otherwise read back as 1.
  file.backend().prefs().setInt("unlocked-car-times", -5);
  file.restart();
  auto again = std::make_shared<F::CarUnlocksController>([] { return true; }, notifications, analytics,
                                                         services(), notificationsOn);
  // The unlock set 360 minutes and 30 passed before the restart, so 330 is left. A wait started
  // afresh would read 360.
  EXPECT_EQ(again->remainingUnlockTime().millis() / 60000, 330);
  EXPECT_EQ(again->unlockedCarTimes()->value(), 0);
}

TEST_F(CarUnlocksControllerTest, ConsoleCommandsOnlyInDeveloperBuilds) {
  using W::Components::DebugConsole::DConsole;
  world(2, 1);
  auto& console = DConsole::instance();
  // (The notification's own developer override joins the console on first use.)
  auto plain = makeController();
  // The baseline is read with an ordinary controller already alive, so the one extra entry below
  // comes from the trailing true argument alone.
  const auto before = console.onShowCount();
  {
    auto dev = std::make_shared<F::CarUnlocksController>([] { return true; }, notifications, analytics,
                                                         services(), notificationsOn, true);
    EXPECT_EQ(console.onShowCount(), before + 1);
    // Called by hand, since the console is not opened in this test.
    dev->registerConsolePage(console);
    // Runs the first command of that exact name on the page. FAIL leaves only this lambda, so
    // after a missing command the test goes on and its later checks run too.
    auto run = [&](const std::string& name) {
      for (const auto& c : console.commands().at("CarSelectScreen"))
        if (c.name == name) return c.run();
      FAIL() << "no command " << name;
    };
    run("skipCarCooldownTime");
    EXPECT_LE(dev->remainingUnlockTime().millis(), 0);
    dev->carUnlocked();
    EXPECT_EQ(dev->unlockedCarTimes()->value(), 1);
    // The whole text, with the equals sign and the zero, is the command's name; nothing is parsed
    // from it.
    run("unlockedCarTimes = 0");
    EXPECT_EQ(dev->unlockedCarTimes()->value(), 0);
    // Unlocking has just set the wait to 360 minutes. Five minutes must pass, or a reset that did
    // nothing would look the same as one that worked.
    advance(5);
    run("resetCarCooldownTimer");
    EXPECT_EQ(dev->remainingUnlockTime().millis() / 60000, 360);
  }
  // The developer controller is gone by now and must have taken its console entry with it.
  EXPECT_EQ(console.onShowCount(), before);
}

// --- one world's offer
// --------------------------------------------------------------------------------------

class WorldCarUnlocksTest : public CarUnlocksFixture {
 protected:
  WorldCarUnlocksTest() {
    eng.scenes().createScene("Test");
    page = &eng.createObject("Page").addComponent<Assets::Code::Cars::CarUnlockBinding>();
  }
  // Builds the offer over the world's cars without the default ones. The stored choice is looked
  // up under the world's name, so a test can write that key beforehand, and it is kept in the
  // fixture so that the test can read back what the offer wrote.
  std::unique_ptr<F::WorldCarUnlocksController> make(const DemoWorld& w,
                                                     W::Functional::Option<std::string> promoted = {}) {
    stored = file.storage()->opt<std::string>("carToUnlockForWorld|" + w.model->name(), {},
                                              W::Data::serialization::SerializedRW::str());
    return std::make_unique<F::WorldCarUnlocksController>(
        w.model->carsSkinModelsWithoutDefaultCars, stored, *page, ads, "CarSelect",
        [this](const F::WorldCarUnlocksController::CarPtr& c) {
          presented.push_back(c->binding->uniqueIdentifier());
        },
        analytics, controller, Assets::Code::Cars::CarMenuLooks{}, promoted,
        [this](std::int32_t n) { return pickLast ? n - 1 : 0; }, clock);
  }
  static std::string idOf(const F::WorldCarUnlocksController::CarOpt& c) {
    return c.isSome() ? c.get()->binding->uniqueIdentifier() : "none";
  }
  // Runs the engine in steps of 0.05 s: play(0.1f) is two ticks, play(4) about eighty.
  void play(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) eng.tick(0.05f);
  }

  // Declared before the page pointer and the controller, so it is destroyed after them; the page
  // is a component of an object living in this engine.
  engine::Engine eng;
  Assets::Code::Cars::CarUnlockBinding* page = nullptr;
  // Made before any world exists, but its check for locked cars runs over the worlds present when
  // it is called, so those a test adds later count.
  std::shared_ptr<F::CarUnlocksController> controller = makeController();
  std::shared_ptr<W::Data::PrefVal<W::Functional::Option<std::string>>> stored;
  std::vector<std::string> presented;
  // Stands in for chance: of n candidates the draw takes index 0, or n - 1 when this is set.
  bool pickLast = false;
};

TEST_F(WorldCarUnlocksTest, WhichCarIsOffered) {
  struct Row {
    const char* what;
    std::vector<int> unlocked;  // cars owned before the screen is built
    const char* storedId;       // "" for nothing stored
    const char* promoted;       // "" for no promotion
    const char* offered;
  };
  // Four cars with one free leave wc1, wc2 and wc3 to offer, and a draw takes the first still
  // locked. With wc1 owned and an unknown id stored, the candidates are wc2 and wc3, so wc2 is
  // offered.
  const std::vector<Row> rows = {
      {"nothing stored: a locked car drawn (first pick)", {}, "", "", "wc1"},
      {"the stored choice", {}, "wc3", "", "wc3"},
      {"a stored choice won elsewhere since: another locked car", {3}, "wc3", "", "wc1"},
      {"a stored id of another build: a new draw", {1}, "gone", "", "wc2"},
      {"a promoted locked car replaces the stored one", {}, "wc3", "wc2", "wc2"},
      {"a promoted car already owned changes nothing", {2}, "wc3", "wc2", "wc3"},
      {"free cars are never offered; all others owned: nothing", {1, 2, 3}, "", "", "none"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto w = world(4, 1, "w");
    for (int i : r.unlocked) w.car(static_cast<std::size_t>(i))->unlockPermanently();
    if (*r.storedId)
      file.storage()
          ->opt<std::string>("carToUnlockForWorld|w", {}, W::Data::serialization::SerializedRW::str())
          ->setValue(W::Functional::Option<std::string>(r.storedId));
    auto offer = make(w, *r.promoted ? W::Functional::Option<std::string>(r.promoted)
                                     : W::Functional::Option<std::string>());
    EXPECT_EQ(idOf(offer->currentUnlockableCar()), r.offered);
    // The choice is stored as shown (empty when nothing is offered).
    EXPECT_EQ(stored->value().isSome() ? stored->value().get() : std::string("none"), r.offered);
    // The offer goes first, so that none is alive while the unlocks and the choice are wiped. The
    // rows share one store and the same ids, so anything left would leak into the next row.
    offer.reset();
    for (int i = 0; i < 4; ++i)
      file.storage()->boolean("car-permanent|wc" + std::to_string(i), false)->setValue(false);
    stored->setValue({});
    worlds.clear();
  }
}

TEST_F(WorldCarUnlocksTest, UnlockTapOnlyOnceTheWaitIsOverAndOnlyOnceAtATime) {
  auto w = world(3, 1);
  auto offer = make(w);
  ASSERT_EQ(idOf(offer->currentUnlockableCar()), "wc1");
  EXPECT_FALSE(offer->shouldForceUnlock());

  // While the wait runs, a tap (a promotion overlay raises one too) unlocks nothing.
  offer->unlockClicked();
  // As long as the real unlock below is given to finish, so a wrongly started one would have shown
  // its result by now.
  play(4);
  EXPECT_FALSE(w.car(1)->isUnlocked->value());
  EXPECT_TRUE(presented.empty());

  controller->setTimerToZero();
  EXPECT_TRUE(offer->shouldForceUnlock());
  offer->unlockClicked();
  play(0.1f);
  EXPECT_TRUE(offer->isUnlockAnimating()->value());
  offer->unlockClicked();  // a second tap during the animation
  play(4);
  EXPECT_FALSE(offer->isUnlockAnimating()->value());
  EXPECT_TRUE(w.car(1)->isUnlocked->value());
  // A second tap that counted would show as wc2 unlocked, two cars presented or a count of 2.
  EXPECT_FALSE(w.car(2)->isUnlocked->value());
  EXPECT_EQ(presented, (std::vector<std::string>{"wc1"}));
  EXPECT_EQ(controller->unlockedCarTimes()->value(), 1);
  EXPECT_EQ(controller->remainingUnlockTime().millis() / 60000, 360);
  // The next car is offered at once and stored.
  EXPECT_EQ(idOf(offer->currentUnlockableCar()), "wc2");
  EXPECT_EQ(stored->value().get(), "wc2");

  // The last car unlocked elsewhere (a lottery win): nothing left to offer, the notification goes.
  notifications->calls.clear();
  // The free car goes first, so that when wc2, the car on offer, is unlocked, no locked car is
  // left in the world and the check ends in a cancel.
  w.car(0)->unlockPermanently();
  w.car(2)->unlockPermanently();
  EXPECT_EQ(idOf(offer->currentUnlockableCar()), "none");
  EXPECT_TRUE(stored->value().isNone());
  EXPECT_EQ(notifications->calls, (std::vector<std::string>{"cancel 4"}));
}

TEST_F(WorldCarUnlocksTest, AScreenThrownAwayMidAnimationUnlocksNothing) {
  auto w = world(2, 1);
  controller->setTimerToZero();
  auto offer = make(w);
  offer->unlockClicked();
  play(1);
  // The page belongs to the fixture's engine and outlives the offer. The ticks that follow would
  // drive an animation left running to its end, where the car is unlocked, so the offer has to
  // stop it as it goes.
  offer.reset();  // the world changed: the screen and its controller go
  play(4);
  EXPECT_FALSE(w.car(1)->isUnlocked->value());
  EXPECT_TRUE(presented.empty());
  EXPECT_FALSE(page->isPlaying());
}

TEST_F(WorldCarUnlocksTest, RewardedAdEndsTheWaitOnlyWhenWatched) {
  struct Row {
    const char* what;
    bool canShow;
    W::Functional::Option<bool> watched;  // none: the show never ends
    bool waitOver;
    std::vector<std::string> events;
  };
  // The watched row reports 0 ms because the wait is ended before the event is sent. A rejected ad
  // reports the full six hours, 21600000 ms, as the clock does not move here.
  const std::vector<Row> rows = {
      {"watched",
       true,
       W::Functional::Option<bool>(true),
       true,
       {"car_unlocked_by_user method=rewarded successful=true price=1500 car_name=wc1 time_remaining=0ms"}},
      {"closed early",
       true,
       W::Functional::Option<bool>(false),
       false,
       {"car_unlocked_by_user method=rewarded successful=false price=1500 car_name=wc1 "
        "time_remaining=21600000ms"}},
      {"no ad could be shown", false, {}, false, {}},
      {"still playing", true, {}, false, {}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto w = world(2, 1);
    controller->resetTimer();
    analytics->events.clear();
    auto offer = make(w);
    ads->canShow = r.canShow;
    offer->watchVideoClicked();
    if (r.watched.isSome()) ads->finish(r.watched.get());
    EXPECT_EQ(controller->remainingUnlockTime().millis() <= 0, r.waitOver);
    EXPECT_EQ(analytics->events, r.events);
    // The scripted service notes the request before it decides whether to show anything, so this
    // holds in the row without an ad as well.
    EXPECT_EQ(ads->shows.back(), "CarSelect Unlock_Car_Car_Select");
    // An ad never unlocks the car by itself.
    EXPECT_FALSE(w.car(1)->isUnlocked->value());
    // Settles the ad still open in the last row while its offer is alive. In the other rows
    // nothing is pending and the call does nothing.
    ads->finish(false);
    offer.reset();
    worlds.clear();
  }
}

// --- the page --------------------------------------------------------------------------------------------

TEST(CarUnlockBindingText, RemainingTime) {
  using Duration = W::Data::Duration;
  // Under an hour the text has minutes and seconds, from an hour on hours and minutes. Days are
  // not split off: two days and three hours read as 51 h.
  EXPECT_EQ(Assets::Code::Cars::CarUnlockBinding::remainingTimeText(Duration((59 * 60 + 59) * 1000)),
            "59 min 59 s");
  EXPECT_EQ(Assets::Code::Cars::CarUnlockBinding::remainingTimeText(Duration(65 * 60 * 1000)), "1 h 5 min");
  EXPECT_EQ(
      Assets::Code::Cars::CarUnlockBinding::remainingTimeText(Duration(((2 * 24 + 3) * 60 + 4) * 60 * 1000)),
      "51 h 4 min");
  EXPECT_EQ(Assets::Code::Cars::CarUnlockBinding::remainingTimeText(Duration(0)), "0 min 0 s");
}

}  // namespace
}  // namespace car_unlocks_test
