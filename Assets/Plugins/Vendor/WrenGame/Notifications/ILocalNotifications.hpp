#pragma once
// The game's local notifications: scheduled and cancelled here, shown by the device while the game is not
// running; `receivedNotifications` tells which one the player opened the game from.

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationId.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationBasicParams.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ReceivedNotification.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"

namespace com::quillbeam::WrenGame::Notifications {

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  virtual std::shared_ptr<WrenLib::Reactive::IRxObservable<ReceivedNotification>> receivedNotifications()
      const = 0;
  virtual void schedule(WrenLib::Data::Duration notifyAfter, const NotificationBasicParams& p) = 0;
  virtual void cancelAll() = 0;
  virtual void cancelNotification(LocalNotificationId id) = 0;
};

}  // namespace com::quillbeam::WrenGame::Notifications
