#pragma once
// Reminders: the daily-reward and world-unlock notifications of the run, kept in step with the player's
// "local-notifications-enabled" setting. On its first value and on every change: off cancels every
// scheduled notification; on schedules both reminders anew (the world one only when the week's free world
// is on and a locked world is due to open).

#include <memory>
#include <vector>

#include "Assets/Code/Daily/NotificationTextsLists.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace Assets::Code::Init {

struct Reminders {
  std::shared_ptr<com::quillbeam::WrenGame::Notifications::ILocalNotifications> notifications;
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
  bool weeklyWorldUnlock = false;
  std::vector<std::shared_ptr<Models::WorldModel>> worlds;
  // None in an edition without daily rewards: then there is no daily reminder.
  std::shared_ptr<Models::DailyRewardsModel> dailyRewards;
  Daily::NotificationTextsLists dailyTexts;

  // Subscribes for as long as `tracker` lives.
  static void keep(Reminders reminders, com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  // What the daily rewards screen's template says its notification reads (empty lists when it says none).
  static Daily::NotificationTextsLists dailyRewardTexts();
};

}  // namespace Assets::Code::Init
