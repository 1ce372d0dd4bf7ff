#pragma once
// Local notifications where the platform has none (the editor): nothing is scheduled and nothing is
// ever received.

#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Observable.hpp"

namespace com::quillbeam::WrenGame::Notifications {

class LocalNotificationsNoOp final : public ILocalNotifications {
 public:
  std::shared_ptr<WrenLib::Reactive::IRxObservable<ReceivedNotification>> receivedNotifications()
      const override {
    return WrenLib::Reactive::Observable<ReceivedNotification>::empty();
  }
  void schedule(WrenLib::Data::Duration, const NotificationBasicParams&) override {}
  void cancelAll() override {}
  void cancelNotification(LocalNotificationId) override {}
};

}  // namespace com::quillbeam::WrenGame::Notifications
