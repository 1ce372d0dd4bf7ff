// The game's analytics events as they reach the publisher's loggers: one row per event with the logger,
// the event name and the parameters in order (TD events after the base parameters "session_id" and
// "app_version"), through the real sink.

#include <gtest/gtest.h>

#include <functional>

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_CarSelected.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_CarUnlockedByUser.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ClaimDailyReward.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_DailyRewards.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_HomeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_LaunchUser.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_LevelEvent.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_MainMenu.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_NotEnoughCoins.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_OnTrigger.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ParentalGate.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_PartUnlockedByUser.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_PermissionsPopup.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RVWatchedForWorld.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceEnd.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceStart.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Settings.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_SplashScreenAbandon.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldSelected.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlock.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_WorldUnlockConfirmation.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_FBCampaignLevelCompleted.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"
#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "tests/Assets/Plugins/KelmarFeatures/AnalyticsFakes.hpp"

namespace {

using namespace analytics_test;
using namespace Assets::Code::Init;
namespace F = com::quillbeam::WrenLib::Functional;
using com::quillbeam::WrenLib::Data::Duration;
using com::quillbeam::WrenLib::Data::VersionNumber;
using com::quillbeam::WrenLib::system::DateTime;
using Method = AE_UnlockedByUser::Method;
using R = NetworkReachability;

// Each test builds analytics events, most of them from the shared fake prefs, and compares what
// the loggers or the events give back with exact text. The catalogue holds factories rather than
// finished events, and one test runs them all through the sink and compares the recorded calls.
// The other tests cover what that table cannot show: Firebase names, the app version text, late
// reading of the prefs, a failing event and equality. The bundle version is static state of the
// event class, so it is set before each test and put back after it.
class GameEvents : public ::testing::Test {
 protected:
  // Every TD row depends on this value: 1.15.0 is what makes the app_version in kBase read "1.15".
  void SetUp() override { AE_KelmarEvent::setBundleVersion(VersionNumber(1, 15, 0, u'.')); }
  // The version outlives the fixture, so the default goes back in for whichever test runs next.
  void TearDown() override { AE_KelmarEvent::setBundleVersion(VersionNumber()); }

  // Events are handed this same object through a shared pointer, so a change to races made after
  // an event was built still shows in its parameters.
  std::shared_ptr<FakeGamePrefs> prefs = std::make_shared<FakeGamePrefs>();
  SinkFixture sink;
};

// The base parameters of every TD event with the fixture's prefs.
const std::string kBase = "[session_id, 3f2504e0-4f89-11d3-9a0c-0305e82c3301], [app_version, 1.15]";

// The event is made by a function because the table is built once, while the prefs belong to the
// running test. The calls are compared in order, and an empty list means that no logger may
// receive anything.
struct Row {
  std::string event;
  std::function<std::shared_ptr<WA::IAnalyticsEvent>(std::shared_ptr<FakeGamePrefs>)> make;
  Calls calls;
};

// Returning the interface pointer gives all factories one signature whatever event they build.
// Argument types are deduced, so a bare braced list cannot be passed; the rows name RaceEventData
// or std::vector explicitly.
template <class E, class... Args>
std::shared_ptr<WA::IAnalyticsEvent> mk(Args&&... args) {
  return std::make_shared<E>(std::forward<Args>(args)...);
}

// 18 full hours are 18 * 3600 = 64800 seconds, the seconds_from_day_start value that the scheduled
// notification's row expects.
const DateTime kSixPm(2024, 3, 1, 18, 0, 0);
// 9 * 3600 + 5 * 60 + 6 = 32706 seconds, plus 500 ms. The half lies between 32706 and 32707, and
// the even neighbour is the lower one; rounding halves up would give 32707.
const DateTime kHalfSecond(2024, 3, 1, 9, 5, 6, 500);

// The table is a function-local static, filled on the first call from a test. By then the
// namespace constants it joins into the expected text, such as kBase, have been initialised.
const std::vector<Row>& catalogue() {
  using P = std::shared_ptr<FakeGamePrefs>;
  static const std::vector<Row> rows{
      // Flurry-style events.
      {"AE_UIButtonClick",
       [](P) { return mk<AE_UIButtonClick>("Close Settings"); },
       {"Flurry ui_button_click [[button_name, Close Settings]]"}},
      {"AE_UIButtonClick with context",
       [](P) { return mk<AE_UIButtonClick>("Lottery button clicked", F::Option<std::string>("Desert")); },
       {"Flurry ui_button_click [[button_name, Lottery button clicked], [context, Desert]]"}},
      {"AE_CarSelected",
       [](P) { return mk<AE_CarSelected>("car-7"); },
       {"Flurry car_selected [[car, car-7]]"}},
      {"AE_CarUnlockedByUser coins failed",
       [](P) { return mk<AE_CarUnlockedByUser>(false, F::Option<Duration>(), 250, Method::Coins, "car-7"); },
       {"Flurry car_unlocked_by_user [[method, coins], [successful, false], [price, 250], [car_name, "
        "car-7]]"}},
      {"AE_CarUnlockedByUser rewarded",
       [](P) {
         // A filled option adds time_remaining at the end, written in milliseconds with its unit.
         // The row before passes an empty option, and there the parameter is missing altogether
         // rather than sent blank. The unlock events also write booleans in lower case, while
         // level_finished and parental_gate write True and False; the comparison is exact, so the
         // two styles must not be mixed.
         return mk<AE_CarUnlockedByUser>(true, F::Option<Duration>(Duration(1500)), 0, Method::RewardedAd,
                                         "car-8");
       },
       {"Flurry car_unlocked_by_user [[method, rewarded], [successful, true], [price, 0], [car_name, car-8], "
        "[time_remaining, 1500ms]]"}},
      {"AE_PartUnlockedByUser",
       [](P) {
         // The constructor takes success, price and method, but the event reports method first,
         // then success and price. The expected text follows the reported order.
         return mk<AE_PartUnlockedByUser>(true, 120, Method::Coins, "part-guid", "Character", "Hats");
       },
       {"Flurry part_unlocked_by_user [[method, coins], [successful, true], [price, 120], [part_id, "
        "part-guid], "
        "[part_tab, Character], [part_title, Hats]]"}},
      {"AE_ClaimDailyReward",
       [](P) { return mk<AE_ClaimDailyReward>(3u); },
       {"Flurry claim_daily_reward [[day_number, 3]]"}},
      {"AE_LevelStarted",
       [](P) { return mk<AE_LevelStarted>("Desert Level 2"); },
       {"Flurry level_started [[level, Desert Level 2]]"}},
      {"AE_LevelFinished first win",
       [](P) { return mk<AE_LevelFinished>("Desert Level 2", true, 59.5f, F::Option<std::uint32_t>(4u)); },
       {"Flurry level_finished [[level, Desert Level 2], [won, True], [average_fps, 59.5], "
        "[tries_until_first_completion, 4]]"}},
      {"AE_LevelFinished lost",
       [](P) { return mk<AE_LevelFinished>("extra-level-9b2e", false, 30.25f, F::Option<std::uint32_t>()); },
       {"Flurry level_finished [[level, extra-level-9b2e], [won, False], [average_fps, 30.25]]"}},
      {"AE_LocalNotificationScheduled",
       [](P) {
         // The extra data is merged in after the time fields, each key with the prefix "ud_", so
         // source becomes ud_source. Source stays ahead of intent, as written here and not
         // alphabetically. The opened notification's row passes no map and ends at
         // seconds_from_day_start.
         return mk<AE_LocalNotificationScheduled>(
             2, kSixPm,
             F::Option<WA::ParamMap>(
                 WA::ParamMap{{"source", "local_notification"}, {"intent", "daily_rewards"}}));
       },
       {"Flurry local_notification_scheduled [[notification_id, 2], [at, " + F::text(kSixPm) +
        "], [hour, 18], [minute, 0], [second, 0], [seconds_from_day_start, 64800], [ud_source, "
        "local_notification], "
        "[ud_intent, daily_rewards]]"}},
      {"AE_LocalNotificationOpened",  // 32706.5 s after midnight: halves go to even
       [](P) { return mk<AE_LocalNotificationOpened>(4, kHalfSecond, F::Option<WA::ParamMap>()); },
       {"Flurry local_notification_opened [[notification_id, 4], [at, " + F::text(kHalfSecond) +
        "], [hour, 9], [minute, 5], [second, 6], [seconds_from_day_start, 32706]]"}},
      {"AE_NotEnoughCoins",
       [](P) { return mk<AE_NotEnoughCoins>("buying_world", "Desert"); },
       {"Flurry not_enough_coins [[context, buying_world], [context_item, Desert]]"}},
      {"AE_OnTrigger",
       [](P) { return mk<AE_OnTrigger>("jump", "big ramp"); },
       {"Flurry on_trigger [[action, jump], [label, big ramp]]"}},
      {"AE_ParentalGate",
       [](P) { return mk<AE_ParentalGate>(false); },
       {"Flurry parental_gate [[passed, False]]"}},
      {"AE_RVWatchedForWorld",
       [](P) { return mk<AE_RVWatchedForWorld>("Arctic"); },
       {"Flurry rv_watched_for_world [[world_name, Arctic]]"}},
      {"AE_WorldSelected",
       [](P) { return mk<AE_WorldSelected>("Arctic", true); },
       {"Flurry world_selected [[world, Arctic], [locked, True]]"}},
      {"AE_WorldUnlockConfirmation",
       [](P) {
         // This event has its own Method enum and reports the value as "Coins", whereas the car
         // and part unlock events write "coins".
         return mk<AE_WorldUnlockConfirmation>("Arctic", AE_WorldUnlockConfirmation::Method::Coins, false,
                                               500);
       },
       {"Flurry world_unlock_confirmation [[world_name, Arctic], [method, Coins], [successful, False], "
        "[price, 500]]"}},

      // TD events.
      {"AE_LaunchUser",
       [](P p) { return mk<AE_LaunchUser>(p, R::ReachableViaLocalAreaNetwork); },
       {"TD Launch_User [" + kBase + ", [User_Type, Online]]"}},
      {"AE_SplashScreenAbandon",
       [](P p) { return mk<AE_SplashScreenAbandon>(p, R::NotReachable); },
       {"TD Splash_Screen_Abandon [" + kBase + ", [User_Type, Offline]]"}},
      {"AE_HomeScreen",
       [](P p) {
         // Carrier data counts as Online just like the local network in the launch row; the splash
         // screen row covers Offline.
         return mk<AE_HomeScreen>(p, R::ReachableViaCarrierDataNetwork, AE_HomeScreen::Action::TapPlayButton);
       },
       {"TD Homescreen [" + kBase + ", [User_Type, Online], [Action, TapPlayButton]]"}},
      {"AE_PermissionsPopup with referrer",
       [](P p) { return mk<AE_PermissionsPopup>(p, F::Option<std::string>("utm_source=store")); },
       {"TD Permissions_Popup [" + kBase + ", [Acquisition_Source, utm_source=store]]"}},
      {"AE_PermissionsPopup without",
       [](P p) { return mk<AE_PermissionsPopup>(p); },
       {"TD Permissions_Popup [" + kBase + ", [Acquisition_Source, unknown]]"}},
      {"AE_RaceStart",
       [](P p) {
         // The race number is not a constructor argument. The event takes it from the prefs, so
         // the row sets it there, and 7 comes out as Race_Number.
         p->races = 7;
         // Two values are put together from parts: world "Desert" and level "2" give
         // Current_World_Level "Desert_2", and the upgrades g1 and g2 are joined by a comma
         // without a space. The 5 after the currency is reported last, as level_unlock.
         return mk<AE_RaceStart>(p, RaceEventData{"Desert", "2", "Monster Truck"},
                                 AE_RaceStart::AttemptType::RETRY, 1200, 5, "Level Finished", "char-guid",
                                 std::vector<std::string>{"g1", "g2"});
       },
       {"TD Race_Start [" + kBase +
        ", [Race_Number, 7], [Currency, 1200], [Current_World, Desert], [Current_Level, 2], "
        "[Current_World_Level, "
        "Desert_2], [Current_Vehicle, Monster Truck], [Car_Upgrade, g1,g2], [Character_Selected, char-guid], "
        "[Attempt_Type, RETRY], [Race_Start_Page, Level Finished], [level_unlock, 5]]"}},
      {"AE_RaceStart without a car",
       [](P p) {
         // With nothing chosen, the placeholder texts are sent as ordinary values, and an empty
         // upgrade list still sends Car_Upgrade with an empty value. The row leaves races alone
         // and expects 0, which relies on the catalogue test resetting it after the previous row's
         // 7.
         return mk<AE_RaceStart>(p, RaceEventData{"Desert", "0", RaceEventData::kNoCarSelected},
                                 AE_RaceStart::AttemptType::NEW, 0, 0, "World Select",
                                 AE_RaceStart::kNoCharacterSelected, std::vector<std::string>{});
       },
       {"TD Race_Start [" + kBase +
        ", [Race_Number, 0], [Currency, 0], [Current_World, Desert], [Current_Level, 0], "
        "[Current_World_Level, "
        "Desert_0], [Current_Vehicle, No car selected], [Car_Upgrade, ], [Character_Selected, No character "
        "selected], "
        "[Attempt_Type, NEW], [Race_Start_Page, World Select], [level_unlock, 0]]"}},
      {"AE_RaceEnd",
       [](P p) {
         p->races = 8;
         // The numbers are currency, currency earned, time, distance, level unlock and position.
         // The last two come out the other way round: position 1 is reported before level_unlock
         // 6. Negative earnings are passed on as -5 and not raised to zero. A level that is an
         // identifier is joined to the world in the same way as a number.
         return mk<AE_RaceEnd>(p, RaceEventData{"Desert", "extra-level-9b2e", "Monster Truck"}, 1300, -5, 42,
                               880, 6, 1u);
       },
       {"TD Race_End [" + kBase +
        ", [Race_Number, 8], [Currency, 1300], [Current_World, Desert], [Current_Level, extra-level-9b2e], "
        "[Current_World_Level, Desert_extra-level-9b2e], [Current_Vehicle, Monster Truck], [Currency_Earned, "
        "-5], "
        "[Total_Time_Taken, 42], [Total_Distance_Covered, 880], [Position, 1], [level_unlock, 6]]"}},

      // Both kinds, no parameters at all.
      {"AE_FBCampaignLevelCompleted",
       [](P) { return mk<com::quillbeam::WrenGame::kelmar::AE_FBCampaignLevelCompleted>(10); },
       {"FB Campaign_Level_10 []", "TD Campaign_Level_10"}},

      // Firebase-style only: nothing is sent.
      {"AE_Coins", [](P) { return mk<AE_Coins>(true, 40, AE_Coins::Action::WatchAd); }, {}},
      {"AE_MainMenu", [](P) { return mk<AE_MainMenu>(AE_MainMenu::Button::Shop); }, {}},
      {"AE_Settings", [](P) { return mk<AE_Settings>(AE_Settings::Type::Music, false); }, {}},
      {"AE_WorldUnlock",
       [](P) { return mk<AE_WorldUnlock>("Arctic", AE_WorldUnlock::Type::WatchAds, true); },
       {}},
      {"AE_DailyRewards", [](P) { return mk<AE_DailyRewards>(2, true); }, {}},
  };
  return rows;
}

TEST_F(GameEvents, Catalogue) {
  for (const auto& row : catalogue()) {
    // All rows share one prefs object and the race rows write to it, so the count is reset before
    // each factory runs.
    prefs->races = 0;
    const auto event = row.make(prefs);
    EXPECT_EQ(sink.report(*event), row.calls) << row.event;
    // Matching calls are not enough for the rows that expect none: an event that throws inside the
    // sink also yields an empty list. The error it leaves in the log is what tells the two cases
    // apart.
    for (const auto& [level, message] : sink.log->lines)
      EXPECT_NE(level, Logger::Log::Level::ERROR) << row.event << ": " << message;
  }
}

TEST_F(GameEvents, FirebaseOnlyNames) {
  // The sink sends nothing for these events, so their names never appear in recorded calls and
  // have to be asked from the events directly.
  const std::vector<std::pair<std::shared_ptr<WA::INamedAnalyticsEvent>, std::string>> rows{
      {std::make_shared<AE_Coins>(false, 10, AE_Coins::Action::WorldPurchase), "Economy_Coins"},
      {std::make_shared<AE_MainMenu>(AE_MainMenu::Button::Play), "MainMenu"},
      {std::make_shared<AE_Settings>(AE_Settings::Type::Sound, true), "Settings"},
      {std::make_shared<AE_WorldUnlock>("Arctic", AE_WorldUnlock::Type::Gameplay, true), "Mission_Unlock"},
      {std::make_shared<AE_DailyRewards>(1, false), "DailyReward_Claim"},
  };
  for (const auto& [e, name] : rows) {
    EXPECT_EQ(e->eventName(), name);
    // The pointer's static type says nothing about Firebase. The cast looks at the real object and
    // gives null if its class does not implement the interface.
    EXPECT_NE(dynamic_cast<const WA::IFirebaseEvent*>(e.get()), nullptr) << name;
  }
}

TEST_F(GameEvents, UserTypeIsOfflineOnlyWithoutAnyNetwork) {
  EXPECT_EQ(AE_KelmarEventExts::asUserType(R::NotReachable), "Offline");
  EXPECT_EQ(AE_KelmarEventExts::asUserType(R::ReachableViaCarrierDataNetwork), "Online");
  EXPECT_EQ(AE_KelmarEventExts::asUserType(R::ReachableViaLocalAreaNetwork), "Online");
}

TEST_F(GameEvents, AppVersionShowsTheBugfixNumberOnlyWhenNotZero) {
  // Only a zero in the third place is dropped: 2.0.0 becomes "2.0", not "2", while 1.15.2 keeps
  // all three numbers.
  for (const auto& [version, text] :
       {std::pair{VersionNumber(1, 15, 0, u'.'), "1.15"}, std::pair{VersionNumber(1, 15, 2, u'.'), "1.15.2"},
        std::pair{VersionNumber(2, 0, 0, u'.'), "2.0"}}) {
    AE_KelmarEvent::setBundleVersion(version);
    // Comparing whole options lets a missing app_version show up as a failed expectation instead
    // of being unwrapped.
    EXPECT_EQ(AE_KelmarEvent::createBaseParams(*prefs)->get("app_version"), F::Option<std::string>(text));
  }
}

TEST_F(GameEvents, TdParametersAreReadWhenTheSinkReadsThem) {
  prefs->races = 3;
  // The event is built while the count is 3. It stores the prefs and not the number, so the report
  // further down must show 4.
  const AE_RaceEnd e(prefs, RaceEventData{"Desert", "1", "Buggy"}, 0, 0, 0, 0, 0, 2u);
  prefs->races = 4;  // the race is counted between building and reporting
  const auto calls = sink.report(e);
  // The check has to stop the test here, because the next line indexes the first call.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NE(calls[0].find("[Race_Number, 4]"), std::string::npos) << calls[0];
  // Each read builds a new event with a new map.
  EXPECT_NE(e.kelmarTdEvents()[0]->kelmarParams(), e.kelmarTdEvents()[0]->kelmarParams());
}

TEST_F(GameEvents, AnUnknownUnlockMethodThrowsForMAndSendsNothing) {
  // 9 stands for a method the event does not know. Building the event outside the try block shows
  // that the constructor accepts it; the failure comes when the parameters are read.
  const AE_PartUnlockedByUser e(true, 1, static_cast<Method>(9), "p", "Wheels", "Rims");
  // A plain try block is used because the exception's message is examined as well as its type.
  try {
    e.flurryParams();
    FAIL() << "no exception";
  } catch (const com::quillbeam::WrenLib::Collection::ArgumentOutOfRangeException& ex) {
    EXPECT_NE(std::string(ex.what()).find("m"), std::string::npos);
  }
  // The same failure does not escape from the sink: the report comes back empty and the exception
  // ends up as an error in the log.
  EXPECT_EQ(sink.report(e), Calls{});
  ASSERT_FALSE(sink.log->lines.empty());
  EXPECT_EQ(sink.log->lines.back().first, Logger::Log::Level::ERROR);
}

TEST_F(GameEvents, TdEventsAreRecordsOverTheirFields) {
  const AE_LaunchUser a(prefs, R::NotReachable);
  EXPECT_EQ(a, AE_LaunchUser(prefs, R::NotReachable));
  EXPECT_FALSE(a == AE_LaunchUser(prefs, R::ReachableViaLocalAreaNetwork));
  // Another prefs object with the same contents makes the events unequal, so the prefs are
  // compared by identity and not by value.
  EXPECT_FALSE(a == AE_LaunchUser(std::make_shared<FakeGamePrefs>(), R::NotReachable));
  EXPECT_EQ(F::text(RaceEventData{"Desert", "2", "Buggy"}),
            "RaceEventData(world: Desert, level: 2, currentVehicle: Buggy)");
  // Missing prefs are refused in the constructor, before anything could read from them.
  EXPECT_THROW(AE_LaunchUser(nullptr, R::NotReachable), std::invalid_argument);
}

}  // namespace
