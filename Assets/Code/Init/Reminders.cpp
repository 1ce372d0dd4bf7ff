/*
 * Turns the player's notification setting into scheduled or cancelled local reminders. `keep`
 * moves the whole set of reminders into a subscription on that setting, and each value it delivers
 * runs `reschedule`, which clears the old entries before it adds new ones. The texts come from a
 * separate step: `dailyRewardTexts` looks them up in a screen template, and its result can be
 * passed in through the `dailyTexts` field.
 */
#include "Assets/Code/Init/Reminders.hpp"

#include <functional>

#include "Assets/Code/Init/ScreenBuildContext.hpp"
#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Code/Worlds/WorldUnlocker.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

namespace {

using Scheduler = LocalNotification::LocalNotificationScheduler;

// The first object under `j` that carries `key`, depth first.
const nlohmann::json* findKey(const nlohmann::json& j, const char* key) {
  if (j.is_object()) {
    // A key on the object itself wins over one nested deeper: for {"a": {"k": 1}, "k": 2} a search
    // for "k" gives 2.
    if (const auto at = j.find(key); at != j.end()) return &*at;
    for (const auto& [k, v] : j.items())
      if (const auto* found = findKey(v, key)) return found;
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (const auto* found = findKey(v, key)) return found;
  }
  return nullptr;
}

void reschedule(const Reminders& r, bool enabled) {
  auto& n = *r.notifications;
  if (!enabled) {
    n.cancelAll();
    return;
  }
  // Cancelling both ids first keeps a repeated "on" from leaving a stale reminder, for instance
  // one for a world that is no longer due.
  n.cancelNotification(Scheduler::DAILY_REWARD);
  n.cancelNotification(Scheduler::WORLD_UNLOCK);
  // Both schedule calls take analytics by reference, so without it the old reminders are cancelled
  // and none is added.
  if (!r.analytics) return;
  auto& log = *com::quillbeam::WrenLib::Logger::Log::d();
  if (r.weeklyWorldUnlock) {
    const auto next = WorldUnlocker::instance().needNotification(r.worlds);
    if (next.isSome()) {
      const auto& [at, world] = next.get();
      const auto texts = world->binding->notificationTexts();
      Scheduler::scheduleUnlockWorldNotification(n, at, {texts.title, texts.text}, log, *r.analytics);
    }
  }
  if (r.dailyRewards) {
    Scheduler::scheduleDailyRewardNotification(
        n, r.dailyRewards->nextRewardAvailableAt(),
        r.dailyTexts.randomLocalNotificationText("You've got a gift!", "Click on me and claim it now."), log,
        *r.analytics);
  }
}

}  // namespace

void Reminders::keep(Reminders reminders, com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker) {
  if (!reminders.notifications) return;
  // The subscription outlives this call, so its handler shares ownership of the reminders.
  auto r = std::make_shared<const Reminders>(std::move(reminders));
  Models::PlayerSettings::localNotificationsEnabled()->subscribe(
      tracker, [r](const bool& enabled) { reschedule(*r, enabled); });
}

Daily::NotificationTextsLists Reminders::dailyRewardTexts() {
  Daily::NotificationTextsLists lists;
  const auto* t = loadTemplate("Screens/DailyRewards");
  const auto* j = t ? findKey(t->root(), "localNotificationTexts") : nullptr;
  // A missing template, a missing key or a value that is not an object all give empty lists.
  if (j == nullptr || !j->is_object()) return lists;
  engine::DataReport report;
  engine::JsonFieldReader reader(*j, report, t->file(), "localNotificationTexts");
  reader.read(lists);
  report.log();
  return lists;
}

}  // namespace Assets::Code::Init
