// What the game's main controller reports for the whole run: campaign progress and settings changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Init/MainControllerVOXs.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Settings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_FBCampaignLevelCompleted.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/AE_LocalNotificationBase.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace W = com::quillbeam::WrenLib;

// Turns each event into a short text by its dynamic type. Unexpected kinds become "other" instead
// of being dropped, so a stray report makes the exact list comparisons fail.
class Recording final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    if (const auto* c =
            dynamic_cast<const com::quillbeam::WrenGame::kelmar::AE_FBCampaignLevelCompleted*>(&e))
      events.push_back("Campaign " + std::to_string(c->levelNumber));
    else if (const auto* o = dynamic_cast<const I::AE_LocalNotificationOpened*>(&e))
      events.push_back("Opened " + std::to_string(o->id));
    else if (const auto* s = dynamic_cast<const I::AE_Settings*>(&e))
      events.push_back(std::string(s->type == I::AE_Settings::Type::Sound ? "Sound " : "Music ") +
                       (s->enabled ? "on" : "off"));
    else
      events.push_back("other");
  }
};

// The analytics object and the tracker are what the functions under test write to and register
// with. The destructor ends the subscriptions before either member goes.
class MainControllerVOXsTest : public wren_test::HeadlessEngineTest {
 protected:
  ~MainControllerVOXsTest() override { tracker.Dispose(); }
  std::shared_ptr<Recording> analytics = std::make_shared<Recording>();
  W::Functional::DisposableTracker tracker;
};

// The total starts at 5, itself a multiple of five, to show that the initial value is not
// reported. Counting from 6 to 15 passes 10 and 15, which gives two events.
TEST_F(MainControllerVOXsTest, CampaignEventAtEveryFifthLevelButNotForTheTotalAtStart) {
  auto total = W::Reactive::RxRef<std::int32_t>::a(5);
  I::MainControllerVOXs::reportCampaignProgress(total, analytics, tracker);
  for (int t = 6; t <= 15; ++t) total->setValue(t);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Campaign 10", "Campaign 15"}));
  tracker.Dispose();
  // 20 would be due for a report, so an unchanged count of 2 proves that disposing the tracker
  // ended the subscription.
  total->setValue(20);
  EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(MainControllerVOXsTest, SettingsChangesAreReportedNotTheirValuesAtStart) {
  using Assets::modules::module_sounds::AudioSettings;
  // The list is still empty straight after subscribing, so the current settings are not sent. The
  // three changes that follow arrive in the order they were made, sound and music in one list.
  I::MainControllerVOXs::reportSettingsChanges(analytics, tracker);
  EXPECT_TRUE(analytics->events.empty());
  AudioSettings::soundsEnabled()->setValue(false);
  AudioSettings::musicEnabled()->setValue(false);
  AudioSettings::soundsEnabled()->setValue(true);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Sound off", "Music off", "Sound on"}));
}

// Lets a test deliver notifications by pushing into `received`. Scheduling and cancelling do
// nothing, as only the receiving side is used here.
class ScriptedNotifications final : public com::quillbeam::WrenGame::Notifications::ILocalNotifications {
 public:
  using Received = com::quillbeam::WrenGame::Notifications::ReceivedNotification;
  std::shared_ptr<W::Reactive::Subject<Received>> received = W::Reactive::Subject<Received>::a();
  std::shared_ptr<W::Reactive::IRxObservable<Received>> receivedNotifications() const override {
    return received;
  }
  void schedule(W::Data::Duration,
                const com::quillbeam::WrenGame::Notifications::NotificationBasicParams&) override {}
  void cancelAll() override {}
  void cancelNotification(com::quillbeam::WrenGame::Notifications::LocalNotificationId) override {}
};

// The source in the user data decides. Id 9 comes from "push" and leaves no entry; id 2 comes from
// "local_notification" and gives "Opened 2". The foreign one is pushed first, which also shows
// that it does not stop later ones from being handled.
TEST_F(MainControllerVOXsTest, OpeningOneOfTheGamesOwnNotificationsIsReported) {
  ScriptedNotifications notifications;
  I::MainControllerVOXs::handleReceivedNotifications(notifications, analytics, tracker);
  ScriptedNotifications::Received own;
  own.id = 2;
  own.userData = {{"source", "local_notification"}, {"intent", "daily"}};
  ScriptedNotifications::Received other;
  other.id = 9;
  other.userData = {{"source", "push"}};
  notifications.received->push(other);
  notifications.received->push(own);
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"Opened 2"}));
}

}  // namespace
