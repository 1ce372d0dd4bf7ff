#pragma once
// The local-notification package as the game reaches it: one manager object that posts, schedules and
// cancels notifications shown by the device (also while the game is not running), and reports the
// notification the player opened the game from. Everything is called, and reports, on the main thread.

#include <cstdint>
#include <string>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/ReceivedNotification.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenGame::Notifications {

// The package's settings; the defaults are what the game runs with.
struct NotificationSettings {
  // Scheduled notifications are shown after a reboot of the device too.
  bool restoreScheduledAfterReboot = true;
  // All of the app's notifications stack in one group.
  bool groupNotifications = true;
};

class INotificationManager {
 public:
  using ClickedHandler = Act<const ReceivedNotification&>;
  using Profile = WrenLib::Functional::Option<std::string>;

  virtual ~INotificationManager() = default;

  // Handlers stay for the life of the manager.
  virtual void addNotificationClickedHandler(ClickedHandler handler) = 0;
  virtual void initialize(bool handleReceivedNotifications, const NotificationSettings& settings,
                          std::int32_t startId, bool incrementalIds) = 0;

  virtual void post(const std::string& title, const std::string& text, std::int32_t id,
                    const UserData& userData, const Profile& notificationProfile,
                    std::int32_t badgeNumber) = 0;
  // Shown once, `triggerInSeconds` from now (at once when not in the future).
  virtual void schedule(std::int32_t triggerInSeconds, const std::string& title, const std::string& text,
                        std::int32_t id, const UserData& userData, const Profile& notificationProfile,
                        std::int32_t badgeNumber) = 0;
  // Shown after the first delay, then every interval.
  virtual void scheduleRepeating(std::int32_t firstTriggerInSeconds, std::int32_t intervalSeconds,
                                 const std::string& title, const std::string& text, std::int32_t id,
                                 const UserData& userData, const Profile& notificationProfile,
                                 std::int32_t badgeNumber) = 0;
  // Removes the pending and the shown notification with that id.
  virtual void cancel(std::int32_t id) = 0;
  // Removes every pending and shown notification of the app.
  virtual void cancelAll() = 0;
};

}  // namespace com::quillbeam::WrenGame::Notifications
