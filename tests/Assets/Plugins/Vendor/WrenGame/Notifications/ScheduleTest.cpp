// The game's notification schedule over a fake local clock and a fixed spread: ids, times, delays, user
// data and the analytics report, as one table; the override keys and the user-data check.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

namespace N = com::quillbeam::WrenGame::Notifications;
namespace W = com::quillbeam::WrenLib;
using Assets::Code::Init::LocalNotification::LocalNotificationScheduler;
using W::Data::Duration;
using W::system::DateTime;
using W::system::DateTimeKind;

// A local time in March 2027 with zero milliseconds. The cases stay within one month, so a day and
// a time are enough to name them.
DateTime at(int day, int hour, int minute = 0, int second = 0) {
  return DateTime(2027, 3, day, hour, minute, second, 0, DateTimeKind::Local);
}

// One recorded schedule call: the delay and the parameters exactly as the scheduler passed them.
struct Scheduled {
  Duration notifyAfter;
  N::NotificationBasicParams params;
};

// Stands in for the platform notifications and only records what is scheduled. Both cancel calls
// are ignored.
struct RecordingNotifications final : N::ILocalNotifications {
  std::vector<Scheduled> scheduled;
  std::shared_ptr<W::Reactive::IRxObservable<N::ReceivedNotification>> receivedNotifications()
      const override {
    // Null, not an empty stream, so code run against this fake must not subscribe to it.
    return nullptr;
  }
  void schedule(Duration notifyAfter, const N::NotificationBasicParams& p) override {
    scheduled.push_back({notifyAfter, p});
  }
  void cancelAll() override {}
  void cancelNotification(N::LocalNotificationId) override {}
};

// Turns scheduled-notification events into one line of event name and parameters, so a test can
// compare the whole report as text.
struct RecordingAnalytics final : com::quillbeam::WrenGame::Analytics::WrenAnalytics {
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    const auto* n = dynamic_cast<const Assets::Code::Init::AE_LocalNotificationScheduled*>(&e);
    // An event of another type is kept as "other" instead of being dropped, so an unexpected
    // report still changes the count.
    events.push_back(n ? n->eventName() + " " + W::Functional::text(*n->flurryParams()) : "other");
  }
};

// Gives each test in-memory preferences, a fixed time zone, and a clock and spread it can set.
class ScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // A fixed offset of 60 minutes keeps local times independent of the machine that runs the
    // tests.
    W::system::LocalTimeZone::setFixedOffsetMinutes(60);
    W::Components::DebugConsole::DConsole::resetForTests();
    LocalNotificationScheduler::resetForTests();
    // The lambdas read the members at call time, so a test can change now or spread later without
    // installing them again. They capture the fixture, so they must not be used after it is
    // destroyed.
    LocalNotificationScheduler::environment().now = [this] { return now; };
    LocalNotificationScheduler::environment().spreadSeconds = [this] { return spread; };
    W::Logger::Log::d()->setLevel(W::Logger::Log::Level::INFO);
  }
  void TearDown() override {
    // Resets the scheduler so that the environment functions pointing at this fixture do not carry
    // over to the next test.
    LocalNotificationScheduler::resetForTests();
    W::Components::DebugConsole::DConsole::resetForTests();
    W::system::LocalTimeZone::reset();
  }
  // 10 March, 10:00. This lies after 09:00 and before 18:00, the two hours used in the daily and
  // world cases.
  DateTime now = at(10, 10);
  float spread = 0.0f;
  RecordingNotifications notifications;
  RecordingAnalytics analytics;
};

TEST_F(ScheduleTest, IdsTimesSpreadAndOverrides) {
  enum class Kind { Daily, World, Car };
  struct Case {
    std::string what;
    Kind kind;
    DateTime given;
    float spread;
    // Duration has no empty state here, so -1 marks a case that stores no override.
    Duration override_;  // negative: none stored
    int id;
    std::string intent;
    DateTime expectedAt;
  };
  const Duration none(-1);
  // The daily reward goes to the first 18:00 strictly after the given time, plus the spread:
  // midnight on the 11th with 1800 s gives 18:30 that day. The world unlock behaves likewise at
  // 09:00 but jumps seven days when that hour has been reached. The car uses its given time plus
  // the spread. A stored override replaces all of this with now plus the override.
  const std::vector<Case> cases = {
      {"daily available before 18:00", Kind::Daily, at(10, 17, 59), 0, none, 2, "daily_rewards", at(10, 18)},
      {"daily available at 18:00", Kind::Daily, at(10, 18), 0, none, 2, "daily_rewards", at(11, 18)},
      {"daily at the next midnight, spread", Kind::Daily, at(11, 0), 1800, none, 2, "daily_rewards",
       at(11, 18, 30)},
      {"daily, full spread", Kind::Daily, at(10, 12), 3600, none, 2, "daily_rewards", at(10, 19)},
      {"world before 09:00", Kind::World, at(10, 8, 30), 0, none, 3, "world_unlock", at(10, 9)},
      {"world at 09:00: a week later", Kind::World, at(10, 9), 0, none, 3, "world_unlock", at(17, 9)},
      {"car at its time, spread", Kind::Car, at(12, 12, 34, 56), 3600, none, 4, "car_unlock_ready",
       at(12, 13, 34, 56)},
      {"car in the past", Kind::Car, at(10, 9), 0, none, 4, "car_unlock_ready", at(10, 9)},
      {"daily override: now + 10 s, no spread", Kind::Daily, at(20, 12), 3000, Duration::fromSeconds(10), 2,
       "daily_rewards", at(10, 10, 0, 10)},
      {"world override", Kind::World, at(20, 12), 3000, Duration::fromSeconds(5), 3, "world_unlock",
       at(10, 10, 0, 5)},
      {"car override", Kind::Car, at(20, 12), 3000, Duration::fromSeconds(20), 4, "car_unlock_ready",
       at(10, 10, 0, 20)},
  };
  const std::map<Kind, const char*> keys = {
      {Kind::Daily, LocalNotificationScheduler::kDailyRewardOverrideKey},
      {Kind::World, LocalNotificationScheduler::kWorldUnlockOverrideKey},
      {Kind::Car, LocalNotificationScheduler::kCarUnlockOverrideKey}};
  auto& log = *W::Logger::Log::d();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorders are shared by all cases, so they are cleared to let each case expect exactly
    // one entry.
    notifications.scheduled.clear();
    analytics.events.clear();
    spread = c.spread;
    auto stored = LocalNotificationScheduler::localNotificationDuration(keys.at(c.kind));
    // Written for each case, including the empty value, so an override from an earlier case cannot
    // leak into a later one.
    stored->setValue(c.override_.millis() < 0 ? W::Functional::Option<Duration>()
                                              : W::Functional::Option<Duration>(c.override_));
    LocalNotificationScheduler::resetForTests();  // the overrides are read from the store anew
    // The fakes are installed again after the reset, before the scheduler is called.
    LocalNotificationScheduler::environment().now = [this] { return now; };
    LocalNotificationScheduler::environment().spreadSeconds = [this] { return spread; };
    const N::NotificationTexts texts{"T", "B"};
    // The kinds exclude each other, so just one of these three calls runs for a case.
    if (c.kind == Kind::Daily)
      LocalNotificationScheduler::scheduleDailyRewardNotification(notifications, c.given, texts, log,
                                                                  analytics);
    if (c.kind == Kind::World)
      LocalNotificationScheduler::scheduleUnlockWorldNotification(notifications, c.given, texts, log,
                                                                  analytics);
    if (c.kind == Kind::Car)
      LocalNotificationScheduler::scheduleCarUnlockReadyNotification(notifications, c.given, texts, log,
                                                                     analytics);
    // An assertion, not an expectation, because the next line indexes the first element.
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    const auto& s = notifications.scheduled[0];
    EXPECT_EQ(s.params.id, N::LocalNotificationId(c.id));
    EXPECT_EQ(s.params.title, "T");
    EXPECT_EQ(s.params.userData, (N::UserData{{"source", "local_notification"}, {"intent", c.intent}}));
    // The delay is the difference to the fake now, converted from ticks. The longest case, 167
    // hours, is 601,200,000 ms and fits in 32 bits. The car in the past gives -3,600,000, so a
    // negative delay is passed on and not clamped to zero.
    EXPECT_EQ(s.notifyAfter.millis(), static_cast<std::int32_t>((c.expectedAt.ticks() - now.ticks()) /
                                                                DateTime::TicksPerMillisecond));
    ASSERT_EQ(analytics.events.size(), 1u);
    // The report describes the moment the notification is due, not the moment of scheduling. For
    // the spread car case the time 13:34:56 gives 13 * 3600 + 34 * 60 + 56 = 48896 seconds from
    // the start of the day.
    EXPECT_EQ(analytics.events[0],
              fmt::format("local_notification_scheduled [[notification_id, {0}], [at, {1}], [hour, {2}], "
                          "[minute, {3}], [second, {4}], [seconds_from_day_start, {5}], [ud_source, "
                          "local_notification], [ud_intent, {6}]]",
                          c.id, W::Functional::text(c.expectedAt), c.expectedAt.hour(), c.expectedAt.minute(),
                          c.expectedAt.second(),
                          c.expectedAt.hour() * 3600 + c.expectedAt.minute() * 60 + c.expectedAt.second(),
                          c.intent));
  }
}

TEST_F(ScheduleTest, OverrideKeysUnreadableOverridesAndTheUserDataCheck) {
  // The keys are spelled out because they name stored preferences: renaming one would orphan
  // values already saved under it.
  EXPECT_STREQ(LocalNotificationScheduler::kDailyRewardOverrideKey,
               "MainControllerVOXs_devLocalNotificationScheduleMinuteIntervalDailyRewards");
  EXPECT_STREQ(LocalNotificationScheduler::kWorldUnlockOverrideKey,
               "MainControllerVOXs_devLocalNotificationScheduleMinuteIntervalWorldUnlock");
  EXPECT_STREQ(LocalNotificationScheduler::kCarUnlockOverrideKey,
               "MainControllerVOXs_devLocalNotificationScheduleIntervalCarUnlockReady");
  // Stored before the override is first read in this test. A value that cannot be parsed counts as
  // no override instead of failing.
  engine::PlayerPrefs::shared().setString(LocalNotificationScheduler::kDailyRewardOverrideKey, "%%%");
  EXPECT_EQ(LocalNotificationScheduler::dailyRewardOverride()->value(), W::Functional::Option<Duration>());

  struct Check {
    N::UserData data;
    bool expected;
  };
  // Only the source entry decides, and it must match exactly. A different source, a missing source
  // and empty data are all rejected, even when an intent is present.
  for (const auto& c : std::vector<Check>{{{{"source", "local_notification"}}, true},
                                          {{{"source", "push"}}, false},
                                          {{{"intent", "daily_rewards"}}, false},
                                          {{}, false}})
    EXPECT_EQ(LocalNotificationScheduler::checkUserDataIsLocalNotification(c.data), c.expected);
}

TEST_F(ScheduleTest, TheConsolePagesAreAddedOnFirstUse) {
  auto& console = W::Components::DebugConsole::DConsole::instance();
  // The logger is created before counting, so whatever it may add to the console on first use is
  // not taken for the scheduler's page.
  W::Logger::Log::d();
  const std::size_t before = console.onShowCount();
  LocalNotificationScheduler::dailyRewardOverride();
  LocalNotificationScheduler::carUnlockOverride();
  // Two different overrides are used but the count rises by one: the registration is shared and
  // happens once.
  EXPECT_EQ(console.onShowCount(), before + 1);
}

}  // namespace
