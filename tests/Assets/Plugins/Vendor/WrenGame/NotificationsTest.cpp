/*
 * Covers local notifications from their value types up to the real implementation, with a
 * simulated platform manager underneath. LocalNotificationsReal turns durations into whole
 * seconds, forwards calls to the manager and replays opened notifications to its subscribers. The
 * manager logs each call as text, keeps pending and shown notifications, and can save them to a
 * file. Tests move its clock by hand: a notification is scheduled, delivered once due, and can
 * then be opened. The no-op variant and the debug console commands are checked against the same
 * call log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsExts.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsNoOp.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationsReal.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/NotificationTexts.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/SimNotificationManager.hpp"
#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace fs = std::filesystem;
namespace W = com::quillbeam::WrenLib;
using namespace com::quillbeam::WrenGame::Notifications;
using W::Components::DebugConsole::DConsole;
using W::Data::Duration;

// Gives each test a simulated manager at a fixed time and a directory of its own for the store
// files.
class NotificationsTest : public wren_test::HeadlessEngineTest {
 protected:
  NotificationsTest() {
    // Named after the running test, so tests do not share files. It is cleared first because an
    // aborted earlier run may have left files behind.
    dir_ = fs::current_path() / "notifications-test" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    sim = std::make_shared<SimNotificationManager>();
    sim->setNow(1'700'000'000);
  }
  ~NotificationsTest() override {
    // Subscriptions end before the members and the engine are torn down; their callbacks refer to
    // locals of the finished test body.
    tracker.Dispose();
    fs::remove_all(dir_);
  }

  // Filters the manager's log by call name and keeps the order, so back() gives the latest call of
  // that kind.
  std::vector<std::string> callTexts(const char* name) const {
    std::vector<std::string> out;
    for (const auto& c : sim->calls())
      if (c.name == name) out.push_back(c.text);
    return out;
  }
  fs::path dir_;
  std::shared_ptr<SimNotificationManager> sim;
  W::Functional::DisposableTracker tracker;
};

// Derives the body from the title, so "T" gives "T text" in the logged calls.
NotificationBasicParams params(const char* title, int id, UserData data = {}) {
  return NotificationBasicParams(title, std::string(title) + " text",
                                 W::Functional::Option(LocalNotificationId(id)), std::move(data));
}

TEST(NotificationValuesTest, TextsEqualityAndHashes) {
  EXPECT_EQ(toString(LocalNotificationId(3)), "LocalNotificationId(3)");
  // The default id is 1, so notifications made without an id share it.
  EXPECT_EQ(LocalNotificationId::DEFAULT, LocalNotificationId(1));
  EXPECT_EQ(LocalNotificationId(42).hashCode(), 42);
  EXPECT_NE(LocalNotificationId(2), LocalNotificationId(3));

  const NotificationTexts a{"You've got a gift!", "Click on me and claim it now."};
  EXPECT_EQ(toString(a),
            "NotificationTexts[title: 'You've got a gift!', text: 'Click on me and claim it now.']");
  EXPECT_EQ(a, (NotificationTexts{a.title, a.text}));
  EXPECT_NE(a, (NotificationTexts{a.title, "other"}));
  EXPECT_EQ(a.hashCode(), (NotificationTexts{a.title, a.text}).hashCode());
  // Hash and equality must agree for this to work: three values go in, two of them equal, and two
  // remain.
  std::unordered_set<NotificationTexts> set{a, a, NotificationTexts{"x", "y"}};
  EXPECT_EQ(set.size(), 2u);

  EXPECT_EQ(NotificationBasicParams("t", "x").id, LocalNotificationId::DEFAULT);
  EXPECT_EQ(NotificationBasicParams("t", "x", W::Functional::Option(LocalNotificationId(4))).id.id, 4);

  // No profile is set here, and the text shows it as empty quotes. Further down the same object is
  // given one.
  ReceivedNotification r{"T", "X", 2, {{"intent", "daily_rewards"}, {"source", "local_notification"}},
                         {},  -1};
  const std::string s = LocalNotificationsExts::asString(r);
  EXPECT_EQ(
      s.rfind("ReceivedNotification[id: 2, notificationProfile: '', title: 'T', text: 'X', userData: ", 0),
      0u)
      << s;
  // The map's entries as the library's debug text of key and value pairs.
  EXPECT_NE(s.find(W::Extensions::AnyExts::asDebugString(r.userData)), std::string::npos) << s;
  EXPECT_NE(s.find("[source, local_notification]"), std::string::npos) << s;
  EXPECT_EQ(s.back(), ']');
  r.notificationProfile = W::Functional::Option(std::string("quiet"));
  EXPECT_NE(LocalNotificationsExts::asString(r).find("notificationProfile: 'quiet'"), std::string::npos);
}

TEST_F(NotificationsTest, RealInitialisesThePackageAndPassesWholeSeconds) {
  const auto before = DConsole::instance().onShowCount();
  auto real = LocalNotificationsReal::create(sim);
  // Creating the real notifications adds one callback for showing the console, measured as a
  // difference because the console is shared.
  EXPECT_EQ(DConsole::instance().onShowCount(), before + 1);
  ASSERT_GE(sim->calls().size(), 2u);
  // The order matters: with the handler in place first, a click reported while the package starts
  // still has a receiver.
  EXPECT_EQ(sim->calls()[0].name, "addNotificationClickedHandler");  // before initialising
  EXPECT_EQ(sim->calls()[1].text, "initialize(true, restore: true, group: true, 0, false)");

  struct Case {
    int millis;
    int seconds;
  };
  // Milliseconds are cut toward zero, not rounded: 1999 becomes 1, 999 becomes 0 and -1500 becomes
  // -1.
  for (const Case c : {Case{1999, 1}, Case{999, 0}, Case{10000, 10}, Case{-1500, -1}, Case{0, 0}}) {
    real->schedule(Duration(c.millis), params("T", 2, {{"source", "local_notification"}}));
    EXPECT_EQ(
        callTexts("schedule").back(),
        fmt::format("schedule({0}, 'T', 'T text', 2, {{source: local_notification}}, None, -1)", c.seconds))
        << c.millis;
  }
  // Delay and interval are cut separately: 2500 ms becomes 2 and 60999 ms becomes 60.
  real->scheduleRepeating(Duration(2500), Duration(60999), params("R", 5));
  EXPECT_EQ(callTexts("scheduleRepeating").back(),
            "scheduleRepeating(2, 60, 'R', 'R text', 5, {}, None, -1)");
  real->post(params("P", 1));
  EXPECT_EQ(callTexts("post").back(), "post('P', 'P text', 1, {}, None, -1)");
  real->cancelNotification(LocalNotificationId(3));
  real->cancelAll();
  EXPECT_EQ(callTexts("cancel"), std::vector<std::string>{"cancel(3)"});
  EXPECT_EQ(callTexts("cancelAll").size(), 1u);
}

TEST_F(NotificationsTest, OpenedNotificationsReplayToEverySubscriberInOrder) {
  // The tap that launched the game arrives before the game made its notifications.
  sim->openFromNotification(ReceivedNotification{"Launch", "x", 7, {}, {}, -1});
  auto real = LocalNotificationsReal::create(sim);
  real->schedule(Duration(5000), params("Later", 3));
  // The clock reaches the due time exactly, which is enough for delivery. Only a delivered
  // notification can be opened by id.
  sim->advance(5);
  ASSERT_EQ(sim->deliverDue().size(), 1u);
  EXPECT_TRUE(sim->openFromNotification(3));
  EXPECT_FALSE(sim->openFromNotification(3));  // it left the shade

  std::vector<int> first, second;
  real->receivedNotifications()->subscribe(tracker,
                                           [&](const ReceivedNotification& r) { first.push_back(r.id); });
  // Both were opened before anyone subscribed, and they arrive during the subscribe call, with the
  // launch tap first.
  EXPECT_EQ(first, (std::vector<int>{7, 3}));
  // A posted notification can be opened straight away, without advancing the clock or delivering.
  real->post(params("Now", 9));
  EXPECT_TRUE(sim->openFromNotification(9));
  real->receivedNotifications()->subscribe(tracker,
                                           [&](const ReceivedNotification& r) { second.push_back(r.id); });
  EXPECT_EQ(first, (std::vector<int>{7, 3, 9}));
  // The late subscriber gets the full history, so events are kept after the first subscriber has
  // seen them.
  EXPECT_EQ(second, (std::vector<int>{7, 3, 9}));
}

TEST_F(NotificationsTest, InTheEditorNothingIsScheduledOrReceived) {
  // The flag selects the implementation: true gives the no-op one even though a working manager is
  // passed in.
  auto n = LocalNotifications::createInstance(true, sim);
  EXPECT_NE(dynamic_cast<LocalNotificationsNoOp*>(n.get()), nullptr);
  n->schedule(Duration(5000), params("T", 2));
  n->cancelNotification(LocalNotificationId(2));
  n->cancelAll();
  // Empty means the manager was not even initialised and has no click handler from this object.
  EXPECT_TRUE(sim->calls().empty());
  int got = 0;
  n->receivedNotifications()->subscribe(tracker, [&](const ReceivedNotification&) { ++got; });
  sim->openFromNotification(ReceivedNotification{"Launch", "x", 7, {}, {}, -1});
  EXPECT_EQ(got, 0);

  auto real = LocalNotifications::createInstance(false, sim);
  EXPECT_NE(dynamic_cast<LocalNotificationsReal*>(real.get()), nullptr);
}

TEST_F(NotificationsTest, SimShowsDueNotificationsRepeatsAndCancels) {
  // Drives the manager directly, so delays here are already in seconds.
  sim->initialize(true, {}, 0, false);
  std::vector<int> opened;
  sim->addNotificationClickedHandler([&](const ReceivedNotification& r) { opened.push_back(r.id); });
  sim->schedule(10, "Once", "x", 2, {}, {}, -1);
  sim->scheduleRepeating(5, 60, "Again", "y", 3, {}, {}, -1);
  sim->schedule(-30, "Past", "z", 4, {}, {}, -1);  // a delay in the past is due at once

  auto ids = [](const std::vector<ReceivedNotification>& v) {
    std::vector<int> out;
    for (const auto& n : v) out.push_back(n.id);
    return out;
  };
  // Due times are relative to this moment. Passing explicit times to deliverDue lets the test step
  // forward without moving the clock separately.
  const std::int64_t t0 = sim->now();
  EXPECT_EQ(ids(sim->deliverDue(t0)), std::vector<int>{4});
  // One second short of the first repeat at t0 + 5, so nothing is shown.
  EXPECT_EQ(ids(sim->deliverDue(t0 + 4)), std::vector<int>{});
  // The repeating one was due at t0 + 5 and the single one at t0 + 10, so 3 comes before 2
  // although it was scheduled later.
  EXPECT_EQ(ids(sim->deliverDue(t0 + 10)), (std::vector<int>{3, 2}));  // oldest due first
  // Far later the repeating one shows once and moves to its next slot after now.
  EXPECT_EQ(ids(sim->deliverDue(t0 + 1000)), std::vector<int>{3});
  ASSERT_EQ(sim->pending().size(), 1u);
  // Slots lie at t0 + 5 + 60k. The sixteenth is at 965, already past at 1000, so the next is the
  // seventeenth at 5 + 17 * 60 = 1025. Missed slots are skipped, not shown one by one.
  EXPECT_EQ(sim->pending()[0].dueAt, t0 + 5 + 17 * 60);

  // Scheduling under a pending id replaces it; cancelling removes pending and shown alike.
  sim->schedule(100, "Replaced", "w", 3, {}, {}, -1);
  ASSERT_EQ(sim->pending().size(), 1u);
  // The interval of the old entry is gone, so the new request replaces the whole notification and
  // does not merge with it.
  EXPECT_EQ(sim->pending()[0].intervalSeconds, 0);
  sim->cancel(3);
  EXPECT_TRUE(sim->pending().empty());
  // It was delivered earlier and survived the cancelling of id 3, so it can still be opened.
  EXPECT_TRUE(sim->openFromNotification(2));
  EXPECT_EQ(opened, std::vector<int>{2});
  sim->cancelAll();
  EXPECT_TRUE(sim->shown().empty());
  // Id 4 had been shown too, but cancelAll cleared it, so there is nothing left to open.
  EXPECT_FALSE(sim->openFromNotification(4));

  // A repeating notification without a positive interval is shown once.
  sim->scheduleRepeating(1, 0, "Zero", "x", 8, {}, {}, -1);
  // Without this rule a zero interval could never advance to a later slot; the notification leaves
  // the pending list and a warning is logged instead.
  EXPECT_EQ(ids(sim->deliverDue(sim->now() + 1)), std::vector<int>{8});
  EXPECT_TRUE(sim->pending().empty());
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "Repeating notification 8"));
}

TEST_F(NotificationsTest, ScheduledNotificationsSurviveARestart) {
  const fs::path file = dir_ / "notifications.json";
  {
    // The inner scope destroys this manager before the next one is made, so the second can only
    // know what reached the file.
    auto before = std::make_shared<SimNotificationManager>(file);
    before->setNow(1000);
    auto real = LocalNotificationsReal::create(before);
    real->schedule(
        Duration(3'600'000),
        NotificationBasicParams("Gift", "Claim it", W::Functional::Option(LocalNotificationId(2)),
                                {{"intent", "daily_rewards"}}, W::Functional::Option(std::string("p"))));
    real->scheduleRepeating(Duration(60'000), Duration(60'000), params("Again", 3));
    real->schedule(Duration(10'000), params("Cancelled", 4));
    real->cancelNotification(LocalNotificationId(4));
  }
  // Loads the file in its constructor, without a LocalNotificationsReal or an initialize call.
  SimNotificationManager after(file);
  // The cancelled notification is not restored, so removals are saved as well as additions.
  ASSERT_EQ(after.pending().size(), 2u);
  // Due times are stored as absolute seconds: the start at 1000 plus 3,600,000 ms gives 4600,
  // whatever the new manager's clock says.
  EXPECT_EQ(after.pending()[0].dueAt, 1000 + 3600);
  EXPECT_EQ(after.pending()[0].userData.at("intent"), "daily_rewards");
  EXPECT_EQ(after.pending()[0].notificationProfile.getOrElse(std::string()), "p");
  EXPECT_EQ(after.pending()[1].intervalSeconds, 60);
  const auto shown = after.deliverDue(1000 + 3600);
  // The repeating one, due since 1060, comes first and appears once despite its many missed slots.
  // Gift, due at 4600, is therefore at index 1.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "Gift");
  EXPECT_EQ(shown[1].badgeNumber, -1);
}

TEST_F(NotificationsTest, ACorruptStoreIsMovedAsideAndTheManagerStartsEmpty) {
  const fs::path file = dir_ / "notifications.json";
  // Three kinds of damage: text that is not JSON, valid JSON with an id of the wrong type, and a
  // valid document that is not an object.
  for (const char* content : {"{not json", R"({"pending": [{"id": "two"}]})", "[]"}) {
    { std::ofstream(file) << content; }
    // Cleared each round so that the error found below belongs to this content and not to the one
    // before.
    log_.clear();
    SimNotificationManager m(file);
    EXPECT_TRUE(m.pending().empty()) << content;
    EXPECT_TRUE(log_.contains(engine::LogKind::Error, "is corrupt")) << content;
    // The bad file is gone from its original path, which leaves room for a new store there.
    EXPECT_FALSE(fs::exists(file)) << content;
    m.schedule(1, "New", "x", 1, {}, {}, -1);  // saving works again, into a fresh file
    // A second manager over the same path reads the entry back, which shows that it was written
    // and not just held in memory.
    EXPECT_EQ(SimNotificationManager(file).pending().size(), 1u);
    fs::remove(file);
  }
  // Every unreadable file is kept for inspection.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir_))
    if (e.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0) ++aside;
  // One copy per round, so the files set aside get different names and do not overwrite each
  // other.
  EXPECT_EQ(aside, 3);
}

TEST_F(NotificationsTest, ConsolePagePostsSchedulesAndCancels) {
  auto real = LocalNotificationsReal::create(sim);
  auto& console = DConsole::instance();
  LocalNotificationsReal::registerConsolePage(console.registrarFor("LocalNotifications"), real);
  const auto& cmds = console.commands().at("LocalNotifications");
  std::vector<std::string> names;
  for (const auto& c : cmds) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"post", "post unicode bug", "schedule (in 10s)",
                                             "scheduleRepeating (delay & interval = 10s)", "cancelAll"}));
  // Runs the commands in listed order. cancelAll is the last one, but the checks read the call
  // log, which keeps the earlier calls.
  for (const auto& c : cmds) c.run();
  const auto posts = callTexts("post");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0],
            "post('Simple Local', 'This is simple local notification.', 1, {param-a: value-a}, None, -1)");
  // Both emoji must arrive intact, directly before the closing quote of a text.
  EXPECT_NE(posts[1].find("\U0001F432\U0001F43C'"), std::string::npos);
  EXPECT_EQ(callTexts("schedule"),
            std::vector<std::string>{"schedule(10, 'Delayed local', 'This is delayed local "
                                     "notification.', 1, {param-a: value-a}, None, -1)"});
  // Both numbers are 10: the command uses the same value for the delay and the interval.
  EXPECT_EQ(callTexts("scheduleRepeating").at(0).rfind("scheduleRepeating(10, 10, 'Delayed Repeating'", 0),
            0u);
  EXPECT_EQ(callTexts("cancelAll").size(), 1u);

  // Commands outlive the notifications without touching them.
  const auto callsBefore = sim->calls().size();
  // Drops the test's reference to the notifications. The commands must not keep the object alive
  // themselves, so running one now logs a message and leaves the manager's call count unchanged.
  real.reset();
  cmds.front().run();
  EXPECT_EQ(sim->calls().size(), callsBefore);
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "not running"));
}

}  // namespace
