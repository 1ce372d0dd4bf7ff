// CarUnlocksController: the game-wide clock of the timed car unlock. One new car may be unlocked for free
// each time a wait of 6 hours has run out; a rewarded ad or a coin payment ends the wait at once. A local
// notification (id 4) tells the player when the next car is ready. One controller per run, shared by the
// world controllers of every car select screen; it keeps no per-world state.
//
// Stored values: "car-unlock-cooldown" (local date-time from which the next car may be unlocked; a fresh
// install gets the moment of first use + 6 h) and "unlocked-car-times" (int, cars unlocked through the
// timer).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Assets/Code/Models/ModelServices.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/System/DateTime.hpp"

namespace Assets::Code::Screens::Forwarded {

class CarUnlocksController final : public ::IDisposable {
 public:
  using DateTime = com::quillbeam::WrenLib::system::DateTime;
  using Duration = com::quillbeam::WrenLib::Data::Duration;
  using Notifications = com::quillbeam::WrenGame::Notifications::ILocalNotifications;
  using Analytics = com::quillbeam::WrenGame::Analytics::WrenAnalytics;
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;

  static constexpr std::int32_t PRICE = 1500;
  static constexpr Duration COOLDOWN = Duration::fromSeconds(6 * 60 * 60);
  static inline const char* const NOTIFICATION_TITLE = "Car ready to be unlocked!";
  static inline const char* const NOTIFICATION_TEXT = "Click here to open the game and unlock your new car!";

  // `notificationsEnabled`: the player's local-notification setting (the settings flag when not given).
  // `developerConsolePages`: whether the console offers the timer commands (developer builds only, since
  // the console opens from a hidden touch sequence in any build).
  CarUnlocksController(std::function<bool()> areThereLockedCars, std::shared_ptr<Notifications> notifications,
                       std::shared_ptr<Analytics> analytics, Models::ModelServices services = {},
                       RxBool notificationsEnabled = nullptr, bool developerConsolePages = false);
  ~CarUnlocksController() override;
  CarUnlocksController(const CarUnlocksController&) = delete;
  CarUnlocksController& operator=(const CarUnlocksController&) = delete;

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<DateTime>> carAvailableAt() const {
    return _carAvailableAt;
  }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> unlockedCarTimes() const {
    return _unlockedCarTimes;
  }
  std::int32_t currentPrice() const { return PRICE; }
  // carAvailableAt minus now, in whole milliseconds (saturated); zero or negative once the wait is over.
  Duration remainingUnlockTime() const;
  DateTime nextUnlockTime() const;
  DateTime now() const;

  void resetTimer();
  void setTimerToZero();
  void carUnlocked();
  void checkIfThereAreCarsAvailable();
  // Developer command: the count back to 0.
  void resetUnlockedCarTimes() { _unlockedCarTimes->setValue(0); }

  // The group "CarSelectScreen": "resetCarCooldownTimer", "skipCarCooldownTime", "unlockedCarTimes = 0".
  void registerConsolePage(com::quillbeam::WrenLib::Components::DebugConsole::DConsole& console);

  void Dispose() override;

 private:
  std::optional<std::uint64_t> onShowToken_;
  std::vector<std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription>> commands;
  void reschedule(const DateTime& at);

  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  const std::function<bool()> areThereLockedCars;
  const std::shared_ptr<Notifications> notifications;
  const std::shared_ptr<Analytics> analytics;
  const Models::ModelServices services_;
  const RxBool notificationsEnabled_;
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<DateTime>> _carAvailableAt;
  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<std::int32_t>> _unlockedCarTimes;
};

}  // namespace Assets::Code::Screens::Forwarded
