/*
 * Builds the game's notification service and forwards its requests to the notification package.
 * createInstance picks the silent or the real kind, and create wires up a real one in a fixed
 * order: click handler, initialisation, console page. Requests travel outward through the
 * schedule, post and cancel methods, which unpack the parameters and turn durations into seconds.
 * Opened notifications travel back through the handler into the replay subject, the same object
 * that receivedNotifications hands out.
 */
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsReal.hpp"

#include <fmt/format.h>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsNoOp.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/SimNotificationManager.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"

namespace com::quillbeam::WrenGame::Notifications {

namespace F = WrenLib::Functional;
using WrenLib::Components::DebugConsole::DConsole;
using WrenLib::Components::DebugConsole::DConsoleRegistrar;

namespace {
constexpr std::int32_t kBadge = -1;

// Anything under a second becomes 0, so a delay of 999 ms reaches the package as due at once.
std::int32_t wholeSeconds(WrenLib::Data::Duration d) {
  return d.millis() / 1000;  // toward zero
}
}  // namespace

LocalNotificationsReal::LocalNotificationsReal(std::shared_ptr<INotificationManager> manager)
    : instance_(std::move(manager)), subject_(WrenLib::Reactive::ReplaySubject<ReceivedNotification>::a()) {}

std::shared_ptr<LocalNotificationsReal> LocalNotificationsReal::create(
    std::shared_ptr<INotificationManager> manager) {
  // The constructor is private, so std::make_shared cannot reach it. The wiring is done here and
  // not in the constructor because the weak pointer below needs an existing shared owner.
  std::shared_ptr<LocalNotificationsReal> self(new LocalNotificationsReal(std::move(manager)));
  // The handler stays with the package for the process; it holds the subject, not this object.
  self->instance_->addNotificationClickedHandler(
      [subject = self->subject_](const ReceivedNotification& n) { subject->push(n); });
  // This has to follow the handler's registration: the simulated manager reports taps that
  // launched the game inside its first initialize, and only to handlers it already has.
  self->instance_->initialize(true, NotificationSettings{}, 0, false);
  // A weak pointer keeps the console from holding the notifications alive.
  std::weak_ptr<LocalNotificationsReal> weak = self;
  DConsole::instance().addOnShow(
      [weak](DConsole& console) { registerConsolePage(console.registrarFor(kConsoleGroup), weak); });
  return self;
}

void LocalNotificationsReal::post(const NotificationBasicParams& p) {
  instance_->post(p.title, p.text, p.id.id, p.userData, p.notificationProfile, kBadge);
}

void LocalNotificationsReal::schedule(WrenLib::Data::Duration notifyAfter, const NotificationBasicParams& p) {
  instance_->schedule(wholeSeconds(notifyAfter), p.title, p.text, p.id.id, p.userData, p.notificationProfile,
                      kBadge);
}

void LocalNotificationsReal::scheduleRepeating(WrenLib::Data::Duration notifyAfter,
                                               WrenLib::Data::Duration interval,
                                               const NotificationBasicParams& p) {
  // Delay and interval are cut separately: 1999 ms and 2500 ms go out as 1 and 2.
  instance_->scheduleRepeating(wholeSeconds(notifyAfter), wholeSeconds(interval), p.title, p.text, p.id.id,
                               p.userData, p.notificationProfile, kBadge);
}

void LocalNotificationsReal::cancelAll() {
  instance_->cancelAll();
}

void LocalNotificationsReal::cancelNotification(LocalNotificationId id) {
  instance_->cancel(id.id);
}

void LocalNotificationsReal::registerConsolePage(const DConsoleRegistrar& r,
                                                 std::weak_ptr<LocalNotificationsReal> notifications) {
  using Self = std::shared_ptr<LocalNotificationsReal>;
  // The option holds a shared pointer, so the object stays alive while a command uses it.
  auto objOpt = [notifications]() -> F::Option<Self> {
    if (auto s = notifications.lock()) return F::Option<Self>(s);
    return {};
  };
  const UserData userData{{"param-a", "value-a"}};
  // No id is given, so the test notifications share the default one. In the simulated manager,
  // pressing "schedule" and then "scheduleRepeating" therefore leaves only the repeating one
  // pending.
  auto params = [userData](std::string title, std::string text) {
    return NotificationBasicParams(std::move(title), std::move(text), {}, userData);
  };
  const auto delay = WrenLib::Data::Duration::fromSeconds(kTestDelaySeconds);

  // The returned handles are dropped on purpose: the commands stay for the rest of the run.
  r.register_("post", objOpt,
              [params](Self n) { n->post(params("Simple Local", "This is simple local notification.")); });
  // Characters outside the Basic Multilingual Plane at the end of the title.
  r.register_("post unicode bug", objOpt, [params](Self n) {
    n->post(params("New world unlocked: Frosty Peaks \U0001F432\U0001F43C", "CLICK ON ME AND SEE IT NOW."));
  });
  // The delay is part of the label: "schedule (in 10s)".
  r.register_(fmt::format("{0} (in {1}s)", "schedule", kTestDelaySeconds), objOpt, [params, delay](Self n) {
    n->schedule(delay, params("Delayed local", "This is delayed local notification."));
  });
  r.register_(fmt::format("{0} (delay & interval = {1}s)", "scheduleRepeating", kTestDelaySeconds), objOpt,
              [params, delay](Self n) {
                n->scheduleRepeating(delay, delay,
                                     params("Delayed Repeating", "This is delayed repeating notification."));
              });
  r.register_("cancelAll", objOpt, [](Self n) { n->cancelAll(); });
}

std::shared_ptr<ILocalNotifications> LocalNotifications::createInstance(
    bool inEditor, std::shared_ptr<INotificationManager> manager) {
  if (inEditor) return std::make_shared<LocalNotificationsNoOp>();
  // The shared manager is looked up now and then held, so a later setShared does not reach an
  // instance already made.
  if (!manager) manager = SimNotificationManager::shared();
  return LocalNotificationsReal::create(std::move(manager));
}

}  // namespace com::quillbeam::WrenGame::Notifications
