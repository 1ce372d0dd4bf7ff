// DailyRewards: the screen that greets the player once a day on the way from the start screen into the
// game. A strip of five day tiles begins with today's reward; the collect button (or the back key) claims
// it. A coin reward may be doubled by a rewarded video; the coins (or boxes) then fly to their counter and
// the screen hands over to the screen the player was going to. Screen events wait until it is done. The
// reward rules themselves (streak, amounts, claimed flag) are DailyRewardsModel's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Daily/DailyRewardDayBinding.hpp"
#include "Assets/Code/Daily/NotificationTextsLists.hpp"
#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Models/DailyRewardsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Coins/CoinTransferAnimation.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Core/ScreenBehaviour.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/LevelFinish/RewardWidgets.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObserver.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/SimpleSerializedEase.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Daily {

// What the screens part reads of the daily rewards: the screen is rebuilt for the screen it goes on to
// when its outro ends.
class IDailyRewardsScreen : public virtual Screens::GameUsableScreen {
 public:
  virtual void updateForChangeScreen(const std::shared_ptr<Screens::GameUsableScreen>& nextScreen) = 0;
};

class DailyRewards : public Screens::ScreenBehaviour {
 public:
  using Ease = com::quillbeam::WrenLib::Tween::fun_tween::SimpleSerializedEase;
  static constexpr int SHOWN_DAYS = 5;
  static constexpr int MID_DAY_INDEX = 2;

  // Editor fields.
  engine::Handle<DailyRewardDayBinding> dayBindingPrefab;
  engine::Handle<engine::Transform> horizontalLine;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> collect;
  engine::Handle<com::quillbeam::WrenLib::Components::SinusoidScale> collectSinusoidScale;
  engine::Handle<engine::SceneObject> boxPrefab;
  NotificationTextsLists localNotificationTexts;
  float scaleDownDuration = 0.25f;  // seconds
  Ease scaleDownEase = Ease::InCubic;
  float outroCurrentDayScaleDownDuration = 0.25f;  // seconds
  Ease outroCurrentDayScaleDownEase = Ease::Linear;
  float moveDayToCenterDuration = 0.5f;  // seconds
  Ease moveDayToCenterEase = Ease::InOutBounce;
  engine::Handle<engine::Text> _maybeWeekText;  // optional

  engine::Text* maybeWeekText() const { return _maybeWeekText.get(); }
  void fields(engine::FieldVisitor& v) override;

  // A random title and text for the daily-reward notification.
  com::quillbeam::WrenGame::Notifications::NotificationTexts notificationTexts() const {
    return localNotificationTexts.randomLocalNotificationText("You've got a gift!",
                                                              "Click on me and claim it now.");
  }

  class Init final : public Screens::DefaultScreen,
                     public IDailyRewardsScreen,
                     public Screens::IScreenWithCoinsView {
   public:
    using Unit = com::quillbeam::WrenLib::Functional::Unit;
    using WorldPtr = std::shared_ptr<Models::WorldModel>;
    struct Args {
      std::shared_ptr<Models::DailyRewardsModel> dailyRewards;
      std::shared_ptr<Models::GameFreeBoxesModel> freeBoxes;
      std::shared_ptr<Models::CurrencyModel> coins;
      // Where the coin counter's icon is, in world space (read as each coin starts its flight).
      std::function<engine::Vector3()> coinsTarget;
      // The lottery box button: shown or not, and where it is.
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> buyBoxButtonActive;
      std::function<engine::Vector3()> boxTarget;
      std::function<void()> coinCollectAudio;          // optional: played as each icon lands
      std::function<void()> getBackForMoreCoinsSound;  // optional: the voice-over's greeting
      std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObserver<Screens::Events::ScreenEventPtr>>
          eventStream;
      std::shared_ptr<Screens::Coins::CoinTransferAnimation::Pool> coinPool;
      std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds> ads;
      Screens::LevelFinish::FreeCoinsPopupPrefab freeCoinsPopupPrefab;
      std::vector<WorldPtr> worlds;
      std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics;
      bool dailyCarRewardEnabled = false;
    };

    Init(DailyRewards& backing, Args args);
    ~Init() override;

    // Rebuilds the tiles; the outro's end goes on to `nextScreen`. The caller then shows this screen.
    void updateForChangeScreen(const std::shared_ptr<Screens::GameUsableScreen>& nextScreen) override;

    engine::Handle<engine::SceneObject> sceneObject() const override;
    bool recordInHistory(const IScreenT<Screens::ScreensEnum>&) const override { return false; }
    bool backButtonEnabled() const override { return false; }
    void onEnter() override;
    // Collects (when nothing was collected yet) and closes the free-coins popup; never leaves.
    bool handleBack() override;
    void Dispose() override {}

    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
    }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override {
      return _coinsViewEnabled;
    }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
        const override;

    const engine::Handle<DailyRewards> backing;
    const Args args;
    const std::vector<engine::Handle<DailyRewardDayBinding>>& days() const { return days_; }
    engine::Handle<Screens::LevelFinish::FreeCoinsPopup> freeCoinsPopup() const { return freeCoinsPopup_; }
    const std::shared_ptr<Screens::Coins::CoinTransferAnimation::Pool>& boxPool() const { return boxPool_; }

    static constexpr float flightDuration = 2.0f;  // seconds

   private:
    void onCollect(const Models::DailyRewardsModel::DailyReward& reward,
                   engine::Handle<DailyRewardDayBinding> tile, std::int32_t day);
    void giveCoins(std::int32_t amount, bool doubled, engine::Handle<DailyRewardDayBinding> tile,
                   std::int32_t day);
    com::quillbeam::WrenLib::Concurrent::Future<Unit> onRewardClaim(
        engine::Handle<DailyRewardDayBinding> tile);
    void outro(engine::Handle<DailyRewardDayBinding> tile);
    void tween(engine::Transform& t, bool scale, engine::Vector3 from, engine::Vector3 to, Ease ease,
               float duration, std::function<void()> done);

    engine::Handle<Screens::LevelFinish::FreeCoinsPopup> freeCoinsPopup_;
    std::shared_ptr<Screens::Coins::CoinTransferAnimation::Pool> boxPool_;
    std::vector<engine::Handle<DailyRewardDayBinding>> days_;
    std::int32_t currentDayIndex = 0;
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> backButtonClicked =
        com::quillbeam::WrenLib::Reactive::Subject<Unit>::a();
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> outroComplete =
        com::quillbeam::WrenLib::Reactive::Subject<Unit>::a();
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _coinsViewEnabled =
        com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
    engine::Vector3 originalTransformScale;
    // One showing's subscriptions and animations; ended by the next rebuild.
    com::quillbeam::WrenLib::Functional::DisposableTracker showing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };
};

// A template with a DailyRewards at its root.
using DailyRewardsPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Daily
