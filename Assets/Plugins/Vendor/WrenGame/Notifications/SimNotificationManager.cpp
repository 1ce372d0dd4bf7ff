/*
 * Plays the part of a device's notification package, in memory and optionally backed by a JSON
 * file. Scheduling fills the pending list, deliverDue moves due entries to the shown list, and
 * opening one passes it to the click handlers; post goes straight to the shown list. Only pending
 * entries are stored, so shown ones, handlers and recorded calls end with the object. Taps that
 * come before initialize wait in a list of their own until its first call.
 */
#include "Assets/Plugins/Vendor/WrenGame/Notifications/SimNotificationManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Assets/Vendor/WrenLib/System/DateTime.hpp"
#include "engine/log/Log.hpp"

namespace com::quillbeam::WrenGame::Notifications {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string quoted(const std::string& s) {
  return "'" + s + "'";
}
// UserData is a sorted map, so the text does not depend on insertion order: b=2 then a=1 gives
// "{a: 1, b: 2}".
std::string mapText(const UserData& m) {
  std::string s = "{";
  bool first = true;
  for (const auto& [k, v] : m) {
    if (!first) s += ", ";
    first = false;
    s += k + ": " + v;
  }
  return s + "}";
}
std::string profileText(const INotificationManager::Profile& p) {
  return p.isSome() ? quoted(p.get()) : std::string("None");
}

// The fields are filled by position, so this list must follow the member order of
// ReceivedNotification. Due time and interval are not passed on.
ReceivedNotification received(const SimNotificationManager::Pending& p) {
  return ReceivedNotification{p.title, p.text, p.id, p.userData, p.notificationProfile, p.badgeNumber};
}

json toJson(const SimNotificationManager::Pending& p) {
  json j = {{"id", p.id},
            {"title", p.title},
            {"text", p.text},
            {"userData", p.userData},
            {"badgeNumber", p.badgeNumber},
            {"dueAt", p.dueAt},
            {"intervalSeconds", p.intervalSeconds}};
  // Null stands for no profile, which keeps it distinct from a profile with an empty name.
  j["notificationProfile"] =
      p.notificationProfile.isSome() ? json(p.notificationProfile.get()) : json(nullptr);
  return j;
}

// Throws on anything but the layout `toJson` writes.
SimNotificationManager::Pending fromJson(const json& j) {
  SimNotificationManager::Pending p;
  p.id = j.at("id").get<std::int32_t>();
  p.title = j.at("title").get<std::string>();
  p.text = j.at("text").get<std::string>();
  p.userData = j.at("userData").get<UserData>();
  p.badgeNumber = j.at("badgeNumber").get<std::int32_t>();
  p.dueAt = j.at("dueAt").get<std::int64_t>();
  p.intervalSeconds = j.at("intervalSeconds").get<std::int32_t>();
  // The key must be present even when there is no profile, since a missing key makes at() throw.
  const json& profile = j.at("notificationProfile");
  if (!profile.is_null()) p.notificationProfile = WrenLib::Functional::Option(profile.get<std::string>());
  return p;
}

// Created on first use, and returned by reference so that setShared can replace the pointer
// itself.
std::shared_ptr<SimNotificationManager>& sharedSlot() {
  static std::shared_ptr<SimNotificationManager> slot = std::make_shared<SimNotificationManager>();
  return slot;
}

}  // namespace

SimNotificationManager::SimNotificationManager() = default;

SimNotificationManager::SimNotificationManager(fs::path storeFile) : storeFile_(std::move(storeFile)) {
  load();
}

std::shared_ptr<SimNotificationManager> SimNotificationManager::shared() {
  return sharedSlot();
}
void SimNotificationManager::setShared(std::shared_ptr<SimNotificationManager> manager) {
  // Null installs a fresh in-memory manager, so shared() does not return null. Whoever already
  // holds the old manager keeps it.
  sharedSlot() = manager ? std::move(manager) : std::make_shared<SimNotificationManager>();
}

std::int64_t SimNotificationManager::now() const {
  if (pinned_) return pinnedNow_;
  // The process's clock, which a replayed run simulates.
  using WrenLib::system::DateTime;
  return (DateTime::utcNow().ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
}
void SimNotificationManager::setNow(std::int64_t unixSeconds) {
  pinned_ = true;
  pinnedNow_ = unixSeconds;
}
// On a clock that is not pinned this also pins it: it stands at the current time plus `seconds`
// until moved again.
void SimNotificationManager::advance(std::int64_t seconds) {
  setNow(now() + seconds);
}

std::vector<ReceivedNotification> SimNotificationManager::deliverDue(std::int64_t at) {
  std::vector<Pending> due;
  std::vector<Pending> keep;
  for (auto& p : pending_) {
    // An entry due exactly at `at` counts as due.
    if (p.dueAt > at) {
      keep.push_back(p);
      continue;
    }
    due.push_back(p);
    if (p.intervalSeconds > 0) {
      Pending next = p;
      // The first time after `at` on the repeat grid, without walking it.
      const std::int64_t steps = (at - p.dueAt) / p.intervalSeconds + 1;
      // With dueAt 100, interval 10 and `at` 135, steps is 35 / 10 + 1 = 4 and the next time is
      // 140. With `at` exactly 130 it is also 140, so the result lies strictly after `at` and the
      // entry is not due twice for one moment.
      next.dueAt = p.dueAt + steps * p.intervalSeconds;
      keep.push_back(next);
    }
  }
  // The loop only made copies, so pending_ is still intact here and nothing needs saving.
  if (due.empty()) return {};
  // The stable sort leaves entries due in the same second in the order of the pending list.
  std::stable_sort(due.begin(), due.end(),
                   [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
  pending_ = std::move(keep);
  std::vector<ReceivedNotification> out;
  for (const auto& p : due) {
    auto n = received(p);
    // A notification shown again under its id replaces the one in the shade.
    std::erase_if(shown_, [&](const ReceivedNotification& s) { return s.id == n.id; });
    shown_.push_back(n);
    out.push_back(std::move(n));
  }
  // Stores the shortened list, so a one-time notification does not come back after a restart.
  save();
  return out;
}

bool SimNotificationManager::openFromNotification(std::int32_t id) {
  auto it =
      std::find_if(shown_.begin(), shown_.end(), [&](const ReceivedNotification& n) { return n.id == id; });
  if (it == shown_.end()) return false;
  // Copied because erase invalidates the iterator. It leaves the list before the handlers run, so
  // they already find it gone and a second tap returns false.
  ReceivedNotification n = *it;
  shown_.erase(it);
  openFromNotification(n);
  // True means the notification was shown, even if it is still waiting for initialize or nobody
  // asked for received notifications.
  return true;
}

void SimNotificationManager::openFromNotification(const ReceivedNotification& n) {
  if (!initialized_) {
    launchedFrom_.push_back(n);
    return;
  }
  // Without that request the tap is dropped, not kept for later.
  if (handleReceived_) report(n);
}

void SimNotificationManager::report(const ReceivedNotification& n) {
  // A handler may add another; walk a copy.
  const auto handlers = handlers_;
  // A handler added during this loop first hears of the next notification.
  for (const auto& h : handlers) h(n);
}

void SimNotificationManager::record(std::string name, std::string text) {
  calls_.push_back(Call{std::move(name), std::move(text)});
}

void SimNotificationManager::addNotificationClickedHandler(ClickedHandler handler) {
  record("addNotificationClickedHandler", "addNotificationClickedHandler()");
  // Handlers are kept for the manager's lifetime. One added after the first initialize misses the
  // taps reported there.
  handlers_.push_back(std::move(handler));
}

void SimNotificationManager::initialize(bool handleReceivedNotifications,
                                        const NotificationSettings& settings, std::int32_t startId,
                                        bool incrementalIds) {
  record("initialize", fmt::format("initialize({0}, restore: {1}, group: {2}, {3}, {4})",
                                   handleReceivedNotifications, settings.restoreScheduledAfterReboot,
                                   settings.groupNotifications, startId, incrementalIds));
  // A repeated call replaces these settings, but the waiting taps are dealt with only on the
  // first.
  handleReceived_ = handleReceivedNotifications;
  settings_ = settings;
  startId_ = startId;
  incrementalIds_ = incrementalIds;
  const bool first = !initialized_;
  // Set before the waiting taps are reported, so a notification opened from inside a handler is
  // reported directly and does not join the waiting list.
  initialized_ = true;
  if (!first) return;
  // The waiting list is emptied even when received notifications were not asked for; the taps are
  // then discarded.
  auto launched = std::move(launchedFrom_);
  launchedFrom_.clear();
  if (handleReceived_)
    for (const auto& n : launched) report(n);
}

void SimNotificationManager::post(const std::string& title, const std::string& text, std::int32_t id,
                                  const UserData& userData, const Profile& notificationProfile,
                                  std::int32_t badgeNumber) {
  record("post", fmt::format("post({0}, {1}, {2}, {3}, {4}, {5})", quoted(title), quoted(text), id,
                             mapText(userData), profileText(notificationProfile), badgeNumber));
  // Only the shown list is touched: a pending notification with the same id stays scheduled, and
  // there is nothing to save.
  std::erase_if(shown_, [&](const ReceivedNotification& s) { return s.id == id; });
  shown_.push_back(ReceivedNotification{title, text, id, userData, notificationProfile, badgeNumber});
}

void SimNotificationManager::schedule(std::int32_t triggerInSeconds, const std::string& title,
                                      const std::string& text, std::int32_t id, const UserData& userData,
                                      const Profile& notificationProfile, std::int32_t badgeNumber) {
  record("schedule",
         fmt::format("schedule({0}, {1}, {2}, {3}, {4}, {5}, {6})", triggerInSeconds, quoted(title),
                     quoted(text), id, mapText(userData), profileText(notificationProfile), badgeNumber));
  // The due time is fixed now as an absolute second: at clock 1000 a trigger of 10 gives 1010. A
  // zero or negative trigger is due at the next delivery.
  addPending(
      Pending{id, title, text, userData, notificationProfile, badgeNumber, now() + triggerInSeconds, 0});
}

void SimNotificationManager::scheduleRepeating(std::int32_t firstTriggerInSeconds,
                                               std::int32_t intervalSeconds, const std::string& title,
                                               const std::string& text, std::int32_t id,
                                               const UserData& userData, const Profile& notificationProfile,
                                               std::int32_t badgeNumber) {
  record("scheduleRepeating",
         fmt::format("scheduleRepeating({0}, {1}, {2}, {3}, {4}, {5}, {6}, {7})", firstTriggerInSeconds,
                     intervalSeconds, quoted(title), quoted(text), id, mapText(userData),
                     profileText(notificationProfile), badgeNumber));
  if (intervalSeconds <= 0)
    engine::Log::warning(fmt::format("Repeating notification {0} has the interval {1} s; it is shown once",
                                     id, intervalSeconds));
  // A negative interval is stored as 0, the value that means shown once.
  addPending(Pending{id, title, text, userData, notificationProfile, badgeNumber,
                     now() + firstTriggerInSeconds, std::max(intervalSeconds, 0)});
}

void SimNotificationManager::addPending(Pending p) {
  // Keeps one pending entry per id: scheduling an id again replaces the old entry and moves it to
  // the end of the list.
  std::erase_if(pending_, [&](const Pending& q) { return q.id == p.id; });
  pending_.push_back(std::move(p));
  save();
}

void SimNotificationManager::cancel(std::int32_t id) {
  record("cancel", fmt::format("cancel({0})", id));
  std::erase_if(pending_, [&](const Pending& q) { return q.id == id; });
  // Cancelling also takes an already shown notification out of the shade. An unknown id changes
  // neither list.
  std::erase_if(shown_, [&](const ReceivedNotification& s) { return s.id == id; });
  save();
}

void SimNotificationManager::cancelAll() {
  record("cancelAll", "cancelAll()");
  pending_.clear();
  shown_.clear();
  save();
}

void SimNotificationManager::load() {
  std::error_code ec;
  // A file that does not exist yet is the normal first run and is not logged.
  if (storeFile_.empty() || !fs::exists(storeFile_, ec)) return;
  std::string problem;
  // Entries are collected apart from pending_, so a bad one halfway through does not leave half a
  // list behind.
  std::vector<Pending> loaded;
  try {
    std::ifstream in(storeFile_, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be opened");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // An empty file fails to parse too, and is handled as corrupt.
    const json doc = json::parse(buffer.str());
    for (const json& j : doc.at("pending")) loaded.push_back(fromJson(j));
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) {
    pending_ = std::move(loaded);
    return;
  }
  fs::path aside;
  // Looks for the first free number, so earlier corrupt copies are kept: with ".corrupt-1" taken,
  // this one becomes ".corrupt-2".
  for (int n = 1;; ++n) {
    aside = storeFile_;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(storeFile_, aside, ec);
  if (ec) {
    // Turns every later save of this manager into a no-op; scheduling goes on in memory.
    protectFile_ = true;
    engine::Log::error(
        fmt::format("Notification store \"{0}\" is corrupt ({1}) and could not be moved aside ({2}); it will "
                    "not be saved over",
                    storeFile_.string(), problem, ec.message()));
  } else {
    engine::Log::error(fmt::format("Notification store \"{0}\" is corrupt ({1}); moved it to \"{2}\"",
                                   storeFile_.string(), problem, aside.string()));
  }
}

void SimNotificationManager::save() const {
  if (storeFile_.empty() || protectFile_) return;
  json list = json::array();
  for (const auto& p : pending_) list.push_back(toJson(p));
  const std::string textOut = json{{"pending", list}}.dump(2);
  std::error_code ec;
  // A bare file name has no parent, and there is no directory to create. The error is not checked
  // here, because a missing directory shows up when the temporary file is written.
  if (storeFile_.has_parent_path()) fs::create_directories(storeFile_.parent_path(), ec);
  // The new text goes to a neighbouring file first, so a failed write leaves the previous store as
  // it was.
  fs::path temp = storeFile_;
  temp += ".tmp";
  {
    // The enclosing block closes the stream before the rename, since Windows may refuse to rename
    // an open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << textOut;
    out.flush();
    // The flush comes first so that a failure to write out buffered text is seen by this check.
    if (!out) {
      engine::Log::error(fmt::format("Saving notifications to \"{0}\" failed: cannot write \"{1}\"",
                                     storeFile_.string(), temp.string()));
      fs::remove(temp, ec);
      return;
    }
  }
  // Replaces the old store in one step. If it fails, the pending list is still in memory and the
  // next change tries again.
  fs::rename(temp, storeFile_, ec);
  if (ec) {
    engine::Log::error(
        fmt::format("Saving notifications to \"{0}\" failed: {1}", storeFile_.string(), ec.message()));
    fs::remove(temp, ec);
  }
}

}  // namespace com::quillbeam::WrenGame::Notifications
