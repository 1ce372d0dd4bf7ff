/*
 * Keeps a stored time from which the next car may be unlocked, a stored count of unlocks, and one
 * reminder in step with that time. The timer methods only write the time; the subscription made in
 * the constructor passes each change to reschedule(), which replaces the reminder. Code that
 * changes the time therefore needs no notification calls of its own. Dispose() ends that link and
 * the console commands, and the destructor calls it too.
 */
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"

#include <algorithm>
#include <limits>

#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Saturating.hpp"

namespace Assets::Code::Screens::Forwarded {

namespace W = com::quillbeam::WrenLib;
using Scheduler = Init::LocalNotification::LocalNotificationScheduler;

// The member order in the class matters: services_ comes before the two stored values, whose
// initializers use its storage and clock.
CarUnlocksController::CarUnlocksController(std::function<bool()> areThereLockedCars_,
                                           std::shared_ptr<Notifications> notifications_,
                                           std::shared_ptr<Analytics> analytics_,
                                           Models::ModelServices services, RxBool notificationsEnabled,
                                           bool developerConsolePages)
    : areThereLockedCars(std::move(areThereLockedCars_)),
      notifications(std::move(notifications_)),
      analytics(std::move(analytics_)),
      services_(std::move(services)),
      notificationsEnabled_(notificationsEnabled
                                ? std::move(notificationsEnabled)
                                : RxBool(Models::PlayerSettings::localNotificationsEnabled())),
      _carAvailableAt(services_.storage->dateTime(
          "car-unlock-cooldown", services_.clock->localNow().addTicks(COOLDOWN.toTimeSpan().count()))),
      _unlockedCarTimes(services_.storage->integer("unlocked-car-times", 0)) {
  // A damaged store can hold a negative count; 0 is the count's default.
  Models::StoredValues::clampNegative(*_unlockedCarTimes, "unlocked-car-times");
  // Subscribed in the body, when every member that reschedule() uses has been set.
  _carAvailableAt->subscribe(tracker, [this](const DateTime& at) { reschedule(at); });
  if (developerConsolePages)
    onShowToken_ = W::Components::DebugConsole::DConsole::instance().addOnShow(
        [this](W::Components::DebugConsole::DConsole& console) { registerConsolePage(console); });
}

CarUnlocksController::~CarUnlocksController() {
  Dispose();
}

void CarUnlocksController::registerConsolePage(W::Components::DebugConsole::DConsole& console) {
  auto r = console.registrarFor("CarSelectScreen");
  // The subscriptions are kept because the commands hold this; Dispose() must be able to withdraw
  // them.
  commands.push_back(r.register_("resetCarCooldownTimer", [this] { resetTimer(); }));
  commands.push_back(r.register_("skipCarCooldownTime", [this] { setTimerToZero(); }));
  commands.push_back(r.register_("unlockedCarTimes = 0", [this] {
    resetUnlockedCarTimes();
    return _unlockedCarTimes->value();
  }));
}

void CarUnlocksController::Dispose() {
  // The token is set only when console pages were asked for. The show handler is removed before
  // the commands, so it cannot add new ones after they are cleared.
  if (onShowToken_) {
    auto log = W::Logger::Log::d();
    if (log->willLog(W::Logger::Log::Level::DEBUG))
      W::Logger::ILogExts::debug(*log, "Unsubscribing from handlers: CarUnlocksController");
    W::Components::DebugConsole::DConsole::instance().removeOnShow(*onShowToken_);
    onShowToken_.reset();
  }
  for (auto& c : commands)
    if (c) c->unsubscribe();
  commands.clear();
  tracker.Dispose();
}

CarUnlocksController::DateTime CarUnlocksController::now() const {
  return services_.clock->localNow();
}

// A full wait of 6 hours is 216,000,000,000 ticks, which gives 21,600,000 ms. The division drops
// the fraction, so less than a millisecond left reads as 0.
CarUnlocksController::Duration CarUnlocksController::remainingUnlockTime() const {
  const std::int64_t a = _carAvailableAt->value().ticks(), b = now().ticks();
  // Ticks of 100 ns; both are within the date-time range, so the difference cannot overflow int64.
  const std::int64_t millis = (a - b) / DateTime::TicksPerMillisecond;
  // A distant stored time, for instance after the device clock was set back, can exceed the int32
  // range of about 24.8 days; it is held at the limit and does not wrap to a wrong sign.
  return Duration(static_cast<std::int32_t>(std::clamp<std::int64_t>(
      millis, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

CarUnlocksController::DateTime CarUnlocksController::nextUnlockTime() const {
  return now().addTicks(COOLDOWN.toTimeSpan().count());
}

void CarUnlocksController::resetTimer() {
  _carAvailableAt->setValue(nextUnlockTime());
}

// The new time is not later than now when reschedule() compares them, so the pending reminder is
// cancelled and none is planned.
void CarUnlocksController::setTimerToZero() {
  _carAvailableAt->setValue(now());
}

// Mark the car as unlocked before calling this: the new wait asks areThereLockedCars(), and the
// last car would otherwise still count and get a reminder. The count stops at the int32 maximum.
void CarUnlocksController::carUnlocked() {
  _unlockedCarTimes->setValue(engine::saturatingAdd(_unlockedCarTimes->value(), 1));
  resetTimer();
}

// Only withdraws a reminder that has become pointless; the wait itself goes on unchanged.
void CarUnlocksController::checkIfThereAreCarsAvailable() {
  if (!areThereLockedCars()) notifications->cancelNotification(Scheduler::CAR_UNLOCK);
}

void CarUnlocksController::reschedule(const DateTime& at) {
  // Cancelled first on every path, so an old reminder does not survive when the conditions below
  // fail, and a new time does not leave two pending.
  notifications->cancelNotification(Scheduler::CAR_UNLOCK);
  if (at.ticks() > now().ticks() && areThereLockedCars() && notificationsEnabled_->value()) {
    Scheduler::scheduleCarUnlockReadyNotification(*notifications, at, {NOTIFICATION_TITLE, NOTIFICATION_TEXT},
                                                  *W::Logger::Log::d(), *analytics);
  }
}

}  // namespace Assets::Code::Screens::Forwarded
