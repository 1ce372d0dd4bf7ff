#pragma once
// What the car unlock and car select tests share: a store over a file, a wall clock the test moves, an
// analytics sink that keeps text, a recording notification service, a scripted rewarded-ad service, and a
// world of cars built from those.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Forwarded/CarUnlocksController.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/ILocalNotifications.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/LocalNotificationScheduler.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace car_unlocks_test {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace N = com::quillbeam::WrenGame::Notifications;
namespace Models = Assets::Code::Models;
namespace F = Assets::Code::Screens::Forwarded;
using game_state_test::DateTime;
using game_state_test::FakeClock;

// Every schedule and cancel, as "schedule 4 at <minutes from the test's start>" and "cancel 4".
class RecordingNotifications final : public N::ILocalNotifications {
 public:
  std::vector<std::string> calls;
  std::shared_ptr<W::Reactive::IRxObservable<N::ReceivedNotification>> receivedNotifications()
      const override {
    return W::Reactive::Subject<N::ReceivedNotification>::a();
  }
  void schedule(W::Data::Duration after, const N::NotificationBasicParams& p) override {
    calls.push_back("schedule " + std::to_string(p.id.id) + " in " + std::to_string(after.millis() / 60000) +
                    " min");
    titles.push_back(p.title + " / " + p.text);
  }
  void cancelAll() override { calls.push_back("cancel all"); }
  void cancelNotification(N::LocalNotificationId id) override {
    calls.push_back("cancel " + std::to_string(id.id));
  }
  std::vector<std::string> titles;
};

// A rewarded-ad service whose availability and answers the test sets: `next` is what the next show gives
// (none: no ad could be shown); the watched future completes when the test calls `finish`.
class ScriptedAds final : public Ads::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>> availability =
      W::Reactive::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::Available);
  bool canShow = true;
  std::vector<std::string> shows;
  std::shared_ptr<W::Concurrent::Promise<bool>> pending;

  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    return availability;
  }
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(
      const std::string& screen, const Ads::RewardedPlacement& placement) override {
    shows.push_back(screen + " " + placement.value());
    if (!canShow) return {};
    auto future = W::Concurrent::Future<bool>::async(pending);
    return W::Functional::Option<Ads::RewardedAdResult>(Ads::RewardedAdResult{future});
  }
  void finish(bool watched) {
    if (pending) pending->tryComplete(watched);
    pending.reset();
  }
};

// Cars "c0".."c{n-1}" in a world "w" whose first `freeCars` are free.
struct DemoWorld {
  std::shared_ptr<game_state_test::TestWorld> definition;
  std::shared_ptr<Models::WorldModel> model;
  std::shared_ptr<Models::CarsSkinModel> car(std::size_t i) const { return model->carsSkinModels.at(i); }
};

// The services, as a plain member set, so that fixtures over other bases can hold them too.
class CarUnlocksServices {
 public:
  CarUnlocksServices() {
    auto& env = Assets::Code::Init::LocalNotification::LocalNotificationScheduler::environment();
    env.now = [c = clock] { return c->localNow(); };
    env.spreadSeconds = [] { return 0.0f; };
    makeFactory = Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), file.storage());
  }
  ~CarUnlocksServices() {
    Assets::Code::Init::LocalNotification::LocalNotificationScheduler::resetForTests();
  }

  DemoWorld world(int cars, int freeCars, const std::string& prefix = "w") {
    std::vector<game_state_test::TestWorld::Car> list;
    for (int i = 0; i < cars; ++i)
      list.push_back(std::make_shared<game_state_test::TestCar>(prefix + "c" + std::to_string(i)));
    auto def = std::make_shared<game_state_test::TestWorld>(prefix, 3, list, freeCars);
    worlds.push_back(def);
    return {def, std::make_shared<Models::WorldModel>(def, analytics, makeFactory, services())};
  }

  // Every car of every world made here that is still locked.
  bool anyLocked() const {
    for (const auto& w : worlds)
      for (const auto& c : w->carList)
        if (!makeFactory(c)->isUnlocked->value()) return true;
    return false;
  }

  std::shared_ptr<F::CarUnlocksController> makeController() {
    return std::make_shared<F::CarUnlocksController>([this] { return anyLocked(); }, notifications, analytics,
                                                     services(), notificationsOn);
  }

  void advance(std::int64_t minutes) {
    clock->set(DateTime(clock->utcNow().ticks() + minutes * DateTime::TicksPerMinute));
  }

  game_state_test::StoreFile file;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(DateTime(2026, 3, 10, 12, 0, 0));
  std::shared_ptr<game_state_test::FakeGameClock> gameClock =
      std::make_shared<game_state_test::FakeGameClock>();
  std::shared_ptr<game_state_test::RecordingAnalytics> analytics =
      std::make_shared<game_state_test::RecordingAnalytics>();
  Models::ModelServices services() const { return {file.storage(), clock, gameClock}; }

  Models::CarsSkinModel::Factory makeFactory;
  std::vector<std::shared_ptr<game_state_test::TestWorld>> worlds;
  std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<W::Reactive::RxRef<bool>> notificationsOn = W::Reactive::RxRef<bool>::a(true);
};

class CarUnlocksFixture : public ::testing::Test, public CarUnlocksServices {};

}  // namespace car_unlocks_test
