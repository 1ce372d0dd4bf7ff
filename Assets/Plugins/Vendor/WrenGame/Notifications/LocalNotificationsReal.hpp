#pragma once
// Local notifications over the platform's notification package.
//
// Made once per run (through `create`, which needs the object shared): it hands every notification the
// player opens to a replay subject, so each subscriber, however late, gets all of them in order; it
// initialises the package (received notifications handled, the package's default settings, start id 0, ids
// not incremental); and at the next opening of the debug console it adds the "LocalNotifications" page.
//
// Delays go to the package as whole seconds, the milliseconds divided by 1000 toward zero (so 1999 ms is
// 1 s, and a negative delay stays negative). Badge numbers are always -1.

#include <memory>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/INotificationManager.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ReplaySubject.hpp"

namespace com::quillbeam::WrenGame::Notifications {

class LocalNotificationsReal final : public ILocalNotifications,
                                     public std::enable_shared_from_this<LocalNotificationsReal> {
 public:
  static constexpr const char* kConsoleGroup = "LocalNotifications";
  static constexpr int kTestDelaySeconds = 10;

  static std::shared_ptr<LocalNotificationsReal> create(std::shared_ptr<INotificationManager> manager);

  // The package's manager.
  const std::shared_ptr<INotificationManager>& instance() const { return instance_; }

  std::shared_ptr<WrenLib::Reactive::IRxObservable<ReceivedNotification>> receivedNotifications()
      const override {
    return subject_;
  }
  void schedule(WrenLib::Data::Duration notifyAfter, const NotificationBasicParams& p) override;
  void cancelAll() override;
  void cancelNotification(LocalNotificationId id) override;

  // Only for the console page.
  void post(const NotificationBasicParams& p);
  void scheduleRepeating(WrenLib::Data::Duration notifyAfter, WrenLib::Data::Duration interval,
                         const NotificationBasicParams& p);

  // Adds the console page's commands for `notifications` to `registrar` (the opening handler does this);
  // a command pressed after the notifications are gone reports that and does nothing.
  static void registerConsolePage(const WrenLib::Components::DebugConsole::DConsoleRegistrar& registrar,
                                  std::weak_ptr<LocalNotificationsReal> notifications);

 private:
  explicit LocalNotificationsReal(std::shared_ptr<INotificationManager> manager);

  std::shared_ptr<INotificationManager> instance_;
  std::shared_ptr<WrenLib::Reactive::ReplaySubject<ReceivedNotification>> subject_;
};

}  // namespace com::quillbeam::WrenGame::Notifications
