#pragma once
// SimNotificationManager: the local-notification package of the desktop and headless builds.
//
// It keeps the pending notifications (each with the wall-clock second it is due and, for repeating ones, its
// interval) and, when given a file, writes them there as JSON after every change and reads them back when
// made, so scheduled notifications survive a restart of the process (as a phone's survive a reboot). Time
// is its own wall clock in Unix seconds: the system's, or one a test sets and advances. Nothing is shown by
// itself: `deliverDue(now)` moves what is due into the shown list (the device's notification shade), and
// `openFromNotification(id)` plays the player tapping a shown one, reporting it to the clicked handlers. A
// notification opened before the game has initialised the manager (the tap that launched the game) is
// reported when it does, if it asked for received notifications.
//
// Every call the game makes is recorded (`calls()`) for tests. Main thread only.
//
// A corrupt store file is logged and moved aside as "<file>.corrupt-<n>" (or, when it cannot be moved, never
// written over), and the manager starts empty. A
// repeating notification with an interval below one second is shown once. A due repeating notification
// is shown once however late `deliverDue` runs, then set to its next time after now.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/INotificationManager.hpp"

namespace com::quillbeam::WrenGame::Notifications {

class SimNotificationManager final : public INotificationManager {
 public:
  struct Pending {
    std::int32_t id = 0;
    std::string title, text;
    UserData userData;
    Profile notificationProfile;
    std::int32_t badgeNumber = -1;
    std::int64_t dueAt = 0;            // Unix seconds
    std::int32_t intervalSeconds = 0;  // 0: shown once
    friend bool operator==(const Pending&, const Pending&) = default;
  };
  // One call of the game: its name and arguments as text, for example
  // "schedule(10, 'Title', 'Text', 1, {a: b}, None, -1)".
  struct Call {
    std::string name;
    std::string text;
  };

  // In memory only.
  SimNotificationManager();
  // Pending notifications kept in `storeFile` (read now when it exists).
  explicit SimNotificationManager(std::filesystem::path storeFile);

  // The process's package; tests and start-up may replace it (before the game takes it).
  static std::shared_ptr<SimNotificationManager> shared();
  static void setShared(std::shared_ptr<SimNotificationManager> manager);

  // -- The wall clock -------------------------------------------------------------------------------------
  std::int64_t now() const;
  // Pins the clock at `unixSeconds`; `advance` moves a pinned clock on.
  void setNow(std::int64_t unixSeconds);
  void advance(std::int64_t seconds);

  // -- The device -------------------------------------------------------------------------------------------
  // Shows every pending notification due at `now` (oldest due first) and returns them.
  std::vector<ReceivedNotification> deliverDue(std::int64_t now);
  std::vector<ReceivedNotification> deliverDue() { return deliverDue(this->now()); }
  // The player taps the shown notification with that id: it leaves the shade and is reported. False when no
  // such notification is shown.
  bool openFromNotification(std::int32_t id);
  // The player taps a notification that is not in the shade (for example one shown by an earlier process).
  void openFromNotification(const ReceivedNotification& n);

  const std::vector<Pending>& pending() const { return pending_; }
  const std::vector<ReceivedNotification>& shown() const { return shown_; }
  const std::vector<Call>& calls() const { return calls_; }
  bool initialized() const { return initialized_; }
  const NotificationSettings& settings() const { return settings_; }
  std::int32_t startId() const { return startId_; }
  bool incrementalIds() const { return incrementalIds_; }
  bool handlesReceivedNotifications() const { return handleReceived_; }
  const std::filesystem::path& storeFile() const { return storeFile_; }

  // -- INotificationManager -------------------------------------------------------------------------------
  void addNotificationClickedHandler(ClickedHandler handler) override;
  void initialize(bool handleReceivedNotifications, const NotificationSettings& settings,
                  std::int32_t startId, bool incrementalIds) override;
  void post(const std::string& title, const std::string& text, std::int32_t id, const UserData& userData,
            const Profile& notificationProfile, std::int32_t badgeNumber) override;
  void schedule(std::int32_t triggerInSeconds, const std::string& title, const std::string& text,
                std::int32_t id, const UserData& userData, const Profile& notificationProfile,
                std::int32_t badgeNumber) override;
  void scheduleRepeating(std::int32_t firstTriggerInSeconds, std::int32_t intervalSeconds,
                         const std::string& title, const std::string& text, std::int32_t id,
                         const UserData& userData, const Profile& notificationProfile,
                         std::int32_t badgeNumber) override;
  void cancel(std::int32_t id) override;
  void cancelAll() override;

 private:
  void record(std::string name, std::string text);
  void addPending(Pending p);
  void report(const ReceivedNotification& n);
  void load();
  void save() const;

  std::filesystem::path storeFile_;
  std::vector<Pending> pending_;
  std::vector<ReceivedNotification> shown_;
  std::vector<ReceivedNotification> launchedFrom_;  // opened before initialisation
  std::vector<ClickedHandler> handlers_;
  std::vector<Call> calls_;
  bool pinned_ = false;
  std::int64_t pinnedNow_ = 0;
  bool initialized_ = false;
  bool handleReceived_ = false;
  NotificationSettings settings_;
  std::int32_t startId_ = 0;
  bool protectFile_ = false;  // an unreadable store that could not be moved aside
  bool incrementalIds_ = false;
};

}  // namespace com::quillbeam::WrenGame::Notifications
