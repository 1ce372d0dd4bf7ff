// LocalNotificationScheduler: the game's three notifications that bring the player back.
//
//   daily reward      id 2, "daily_rewards"     18:00 of the day the reward is available; the next day
//                                               when it is available at 18:00 or later
//   world unlock      id 3, "world_unlock"      09:00 of the unlock day; seven days later when the unlock
//                                               is at 09:00 or later
//   car unlock ready  id 4, "car_unlock_ready"  the ready time itself
//
// Each gets a random spread of 0 to 3600 seconds, unless its developer override holds a delay: then it
// comes that long after scheduling. Every scheduled notification is reported to analytics. Times are the
// device's local date and time. Main thread only.
//
// The callers (the main controller, the car-unlock controller) decide when to schedule and cancel.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationId.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationBasicParams.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationTexts.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Init::LocalNotification {

class LocalNotificationScheduler {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;
  using Duration = com::quillbeam::WrenLib::Data::Duration;
  using Id = com::quillbeam::WrenGame::Notifications::LocalNotificationId;
  using Notifications = com::quillbeam::WrenGame::Notifications::ILocalNotifications;
  using Texts = com::quillbeam::WrenGame::Notifications::NotificationTexts;
  using UserData = com::quillbeam::WrenGame::Notifications::UserData;
  using Analytics = com::quillbeam::WrenGame::Analytics::WrenAnalytics;
  using Log = com::quillbeam::WrenLib::Logger::ILog;
  using Override = std::shared_ptr<
      com::quillbeam::WrenLib::Data::PrefVal<com::quillbeam::WrenLib::Functional::Option<Duration>>>;

  static const Id DAILY_REWARD;
  static const Id WORLD_UNLOCK;
  static const Id CAR_UNLOCK;

  static constexpr const char* kDailyRewardOverrideKey =
      "MainControllerVOXs_devLocalNotificationScheduleMinuteIntervalDailyRewards";
  static constexpr const char* kWorldUnlockOverrideKey =
      "MainControllerVOXs_devLocalNotificationScheduleMinuteIntervalWorldUnlock";
  static constexpr const char* kCarUnlockOverrideKey =
      "MainControllerVOXs_devLocalNotificationScheduleIntervalCarUnlockReady";

  // Where the schedule reads the time and its spread: the device's local clock and the engine's random
  // range unless a test gives others.
  struct Environment {
    ::Fn<DateTime> now;
    ::Fn<float> spreadSeconds;  // uniform in 0..3600, both ends included
  };
  static Environment& environment();
  // Back to the real clock and random range; the overrides are made anew at next use.
  static void resetForTests();

  static bool checkUserDataIsLocalNotification(const UserData& userData);

  static void scheduleDailyRewardNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                              const Texts& texts, Log& log, Analytics& analytics);
  static void scheduleUnlockWorldNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                              const Texts& texts, Log& log, Analytics& analytics);
  static void scheduleCarUnlockReadyNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                                 const Texts& texts, Log& log, Analytics& analytics);

  static UserData prepUserData(const std::string& intent);
  static DateTime localNotificationRangeStart(DateTime rewardAvailableAt, int startHour, int daysToSkip);
  static void scheduleNotificationWithDebug(
      const com::quillbeam::WrenLib::Functional::Option<Duration>& debugPrefValue, DateTime scheduleAt,
      Notifications& notifications, const Texts& texts, Log& log, Analytics& analytics,
      const UserData& userData, Id id);
  static void scheduleNotification(Notifications& notifications, DateTime scheduleAt, const Texts& texts,
                                   Log& log, Analytics& analytics, const UserData& userData, Id id);
  static Override localNotificationDuration(const std::string& key);

  static const Override& dailyRewardOverride();
  static const Override& worldUnlockOverride();
  static const Override& carUnlockOverride();
};

}  // namespace Assets::Code::Init::LocalNotification
