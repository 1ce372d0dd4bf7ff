/*
 * Works out when each of three reminders is due, hands it to the notification service and reports
 * it to analytics. Each public schedule method prepares user data, its override and a base time;
 * scheduleNotificationWithDebug picks the final moment from them, and scheduleNotification turns
 * that moment into a delay from now. The overrides are stored preferences created on first use and
 * then kept in one static object, so the debug console page and the scheduler work on the same
 * instances. The clock and the random spread are read through environment(), which can be
 * replaced.
 */
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/ValueTypeRWs.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "engine/core/Random.hpp"

namespace Assets::Code::Init::LocalNotification {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;
using DurationOpt = W::Functional::Option<W::Data::Duration>;
using Self = LocalNotificationScheduler;

// Id 1 is taken by LocalNotificationId::DEFAULT. The three ids must stay distinct, because
// scheduling under an id replaces the notification that has it.
const Self::Id Self::DAILY_REWARD{2};
const Self::Id Self::WORLD_UNLOCK{3};
const Self::Id Self::CAR_UNLOCK{4};

namespace {

// A slot is null until its accessor is first called.
struct Overrides {
  Self::Override daily, world, car;
  bool pageAdded = false;
};

// A function-local static is built on the first call, so this does not depend on the
// initialisation order of other source files.
Overrides& overrides() {
  static Overrides o;
  return o;
}

// The console page is added on the scheduler's first use.
void ensurePage() {
  auto& o = overrides();
  if (o.pageAdded) return;
  // Set before the page is shown for the first time: the callback calls the override accessors,
  // which come back into ensurePage and must return at once.
  o.pageAdded = true;
  DConsole::instance().addOnShow([](DConsole& c) {
    const std::vector<W::Data::Duration> quick = {
        W::Data::Duration::fromSeconds(5), W::Data::Duration::fromSeconds(10),
        W::Data::Duration::fromSeconds(15), W::Data::Duration::fromSeconds(20)};
    c.registrarFor("Daily Rewards Notifications")
        .registerNumericOpt<W::Data::Duration>("Interval override", Self::dailyRewardOverride(),
                                               W::Data::Duration::fromSeconds(-1),
                                               W::Data::Duration::numeric(), quick);
    c.registrarFor("World Unlock Notifications")
        .registerNumericOpt<W::Data::Duration>("Interval override", Self::worldUnlockOverride(),
                                               W::Data::Duration::fromSeconds(-1),
                                               W::Data::Duration::numeric(), quick);
  });
}

const Self::Override& made(Self::Override& slot, const char* key) {
  ensurePage();
  // The key matters only on the first call for a slot; later calls return the instance already
  // there. The returned reference points into the shared Overrides, so resetForTests empties what
  // it refers to.
  if (!slot) slot = Self::localNotificationDuration(key);
  return slot;
}

// Whole milliseconds between two local readings; a span beyond what a duration holds is cut to it.
W::Data::Duration between(Self::DateTime from, Self::DateTime to) {
  // The division drops part of a millisecond, and the result is negative when `to` is the earlier
  // reading. The clamp must come before the cast: 30 days are 2,592,000,000 ms, more than the
  // 2,147,483,647 (about 24.8 days) that 32 bits hold, and would otherwise turn negative.
  const std::int64_t ms = (to.ticks() - from.ticks()) / Self::DateTime::TicksPerMillisecond;
  const std::int64_t clamped = std::clamp<std::int64_t>(ms, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max());
  return W::Data::Duration(static_cast<std::int32_t>(clamped));
}

}  // namespace

Self::Environment& Self::environment() {
  static Environment e{[] { return DateTime::now(); },
                       [] { return engine::Random::global().range(0.0f, 3600.0f); }};
  return e;
}

void Self::resetForTests() {
  // The same defaults as in environment(), whose static is initialised only once; a change to one
  // must be made in both.
  environment() = Environment{[] { return DateTime::now(); },
                              [] { return engine::Random::global().range(0.0f, 3600.0f); }};
  overrides() = Overrides{};
}

bool Self::checkUserDataIsLocalNotification(const UserData& userData) {
  // Looks for the marker that prepUserData writes, so the two strings must change together. User
  // data without "source" gives false.
  auto it = userData.find("source");
  return it != userData.end() && it->second == "local_notification";
}

Self::UserData Self::prepUserData(const std::string& intent) {
  return UserData{{"source", "local_notification"}, {"intent", intent}};
}

// With nothing stored the value is none, which means no override; a stored text that cannot be
// read also falls back to none.
Self::Override Self::localNotificationDuration(const std::string& key) {
  return W::Data::PrefVal<>::player()->opt<W::Data::Duration>(
      key, DurationOpt(), W::Data::serialization::ValueTypeRWs::durationSerializedRW(),
      W::Data::OnDeserializeFailure::ReturnDefault);
}

const Self::Override& Self::dailyRewardOverride() {
  return made(overrides().daily, kDailyRewardOverrideKey);
}
const Self::Override& Self::worldUnlockOverride() {
  return made(overrides().world, kWorldUnlockOverrideKey);
}
const Self::Override& Self::carUnlockOverride() {
  return made(overrides().car, kCarUnlockOverrideKey);
}

Self::DateTime Self::localNotificationRangeStart(DateTime rewardAvailableAt, int startHour, int daysToSkip) {
  // Midnight of the available day, keeping the kind so that the result is read on the same clock
  // as the input.
  DateTime day(rewardAvailableAt.year(), rewardAvailableAt.month(), rewardAvailableAt.day(), 0, 0, 0, 0,
               rewardAvailableAt.kind());
  // Only the hour is compared, so 18:00 exactly already counts as late. With (18, 1), 17:59 gives
  // 18:00 that day and 18:00 gives 18:00 the next day; with (9, 7), Monday 10:00 gives the
  // following Monday at 09:00. As long as daysToSkip is at least 1, the result is later than the
  // availability.
  if (rewardAvailableAt.hour() >= startHour) day = day.addTicks(daysToSkip * DateTime::TicksPerDay);
  return day.addTicks(startHour * DateTime::TicksPerHour);
}

void Self::scheduleDailyRewardNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                           const Texts& texts, Log& log, Analytics& analytics) {
  const auto userData = prepUserData("daily_rewards");
  const auto debug = dailyRewardOverride()->value();
  // The spread is added afterwards, so without an override the reminder is due between 18:00 and
  // 19:00.
  scheduleNotificationWithDebug(debug, localNotificationRangeStart(nextRewardAvailableAt, 18, 1),
                                notifications, texts, log, analytics, userData, DAILY_REWARD);
}

void Self::scheduleUnlockWorldNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                           const Texts& texts, Log& log, Analytics& analytics) {
  const auto userData = prepUserData("world_unlock");
  const auto debug = worldUnlockOverride()->value();
  scheduleNotificationWithDebug(debug, localNotificationRangeStart(nextRewardAvailableAt, 9, 7),
                                notifications, texts, log, analytics, userData, WORLD_UNLOCK);
}

void Self::scheduleCarUnlockReadyNotification(Notifications& notifications, DateTime nextRewardAvailableAt,
                                              const Texts& texts, Log& log, Analytics& analytics) {
  const auto userData = prepUserData("car_unlock_ready");
  const auto debug = carUnlockOverride()->value();
  // The ready time goes in without a range start, so this reminder can fall at any hour of the
  // day.
  scheduleNotificationWithDebug(debug, nextRewardAvailableAt, notifications, texts, log, analytics, userData,
                                CAR_UNLOCK);
}

void Self::scheduleNotificationWithDebug(const DurationOpt& debugPrefValue, DateTime scheduleAt,
                                         Notifications& notifications, const Texts& texts, Log& log,
                                         Analytics& analytics, const UserData& userData, Id id) {
  DateTime at = scheduleAt;
  // An override replaces both the base time and the spread: 10 seconds means 10 seconds from now,
  // whatever scheduleAt says. A stored zero still counts as an override.
  if (debugPrefValue.isSome()) {
    at = environment().now().addMilliseconds(debugPrefValue.get().millis());
  } else {
    // The clamp holds a replaced environment to the same range, so the spread can only delay a
    // reminder, by an hour at most. The product is taken in double because a float's seven or so
    // digits would lose ticks.
    const float spread = std::clamp(environment().spreadSeconds(), 0.0f, 3600.0f);
    at = scheduleAt.addTicks(static_cast<std::int64_t>(
        std::llround(static_cast<double>(spread) * static_cast<double>(DateTime::TicksPerSecond))));
  }
  scheduleNotification(notifications, at, texts, log, analytics, userData, id);
}

void Self::scheduleNotification(Notifications& notifications, DateTime scheduleAt, const Texts& texts,
                                Log& log, Analytics& analytics, const UserData& userData, Id id) {
  // The service takes a delay, not a moment, so the clock is read again here; an overridden delay
  // can come out slightly shorter than its setting. A moment already past gives a negative delay,
  // which is passed on unchanged.
  const auto notifyAfter = between(environment().now(), scheduleAt);
  // Checked first so that the texts are not formatted when debug logging is off.
  if (W::Logger::ILogExts::isDebug(log)) {
    W::Logger::ILogExts::debug(
        log, fmt::format("Scheduling local notification ({0}), {1} at ", W::Functional::text(id),
                         W::Functional::text(texts)) +
                 fmt::format("{0} ({1} from now), {2}={3}", W::Functional::text(scheduleAt),
                             W::Functional::text(notifyAfter), "userData", W::Functional::text(userData)));
  }
  notifications.schedule(notifyAfter, com::quillbeam::WrenGame::Notifications::NotificationBasicParams(
                                          texts.title, texts.text, W::Functional::Option<Id>(id), userData));
  // The map as the notification was made: "source" first, then its other entries.
  Assets::Code::Init::AE_LocalNotificationBase::UserData params;
  if (auto it = userData.find("source"); it != userData.end()) params.add(it->first, it->second);
  for (const auto& [k, v] : userData)
    if (k != "source") params.add(k, v);
  // Reports the intended moment, spread included, rather than the delay, under the id given to the
  // service.
  analytics.report(Assets::Code::Init::AE_LocalNotificationScheduled(
      id.id, scheduleAt,
      W::Functional::Option<Assets::Code::Init::AE_LocalNotificationBase::UserData>(params)));
}

}  // namespace Assets::Code::Init::LocalNotification
