// The start screen's free-coins button: shown only while an ad can be watched and ads are on, a watched
// ad gives the configured coins, stored and shown; an ad that was not watched gives nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "Assets/Code/Init/FreeCoinsButtonPart.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Bindings/FreeCoinsBinding.hpp"
#include "Assets/Code/Screens/Bindings/MenuBindingTypes.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace free_coins_button_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace I = Assets::Code::Init;

// An ad network whose availability the test sets and whose shown ads the test finishes.
class ScriptedAds final : public Ads::RewardedAds {
 public:
  // Available from the start, so the click test finds the button shown without further steps.
  std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>> availability =
      W::Reactive::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::Available);
  std::vector<std::string> shows;  // "screen placement"
  // Null until the first ad is shown and replaced by each later one; completing it ends the latest
  // ad with true for watched.
  std::shared_ptr<W::Concurrent::Promise<bool>> watched;

  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    return availability;
  }
  // Doesn't look at availability, so an ad shown at the wrong time would appear in shows instead
  // of being refused here.
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(
      const std::string& screen, const Ads::RewardedPlacement& placement) override {
    shows.push_back(screen + " " + placement.value());
    return W::Functional::Option<Ads::RewardedAdResult>(
        Ads::RewardedAdResult{W::Concurrent::Future<bool>::async(watched)});
  }
};

// Builds everything the button needs around one args record: the real template, a holder on the
// dialog fixture's canvas, scripted ads, a coins model over a store file and recorded analytics.
// The tests change the ads or the record and watch the button and the coins.
class FreeCoinsButtonTest : public dialog_test::DialogFixture {
 protected:
  FreeCoinsButtonTest() {
    // The template's components include types from the menu bindings, so these are registered
    // before the template is loaded below.
    Assets::Code::Screens::Bindings::registerMenuBindingTypes();
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    coins = std::make_unique<Assets::Code::Models::GameCoinsModel>(tracker, file.storage());
    holder = &canvasRect->sceneObject().createChild("FreeCoinsHolder").addComponent<engine::RectTransform>();
    args.prefab = engine::Resources::instance().load<engine::Template>("Screens/FreeCoinsButton");
    args.holder = holder;
    args.rewardedAds = ads;
    args.adsDisabled = adsDisabled;
    args.coins = coins.get();
    args.coinsToGive = 100;
    args.analytics = analytics;
    args.screenName = [] { return std::string("Start"); };
  }
  // Subscriptions are dropped in the destructor's body, while the coins, ads and other members
  // they may call are still alive.
  ~FreeCoinsButtonTest() override { tracker.Dispose(); }

  // Declared before coins, as is the tracker, because the model is built from both and has to be
  // destroyed before them.
  game_state_test::StoreFile file;
  W::Functional::DisposableTracker tracker;
  std::unique_ptr<Assets::Code::Models::GameCoinsModel> coins;
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<W::Reactive::RxRef<bool>> adsDisabled = W::Reactive::RxRef<bool>::a(false);
  std::shared_ptr<game_state_test::RecordingAnalytics> analytics =
      std::make_shared<game_state_test::RecordingAnalytics>();
  engine::RectTransform* holder = nullptr;
  I::FreeCoinsButtonArgs args;
};

// The button is created once and must follow both inputs: it shows only when ads are not disabled
// and availability is exactly Available. A reached limit hides it just as a missing ad does.
TEST_F(FreeCoinsButtonTest, ShownOnlyWhileAnAdCanBeWatchedWithAdsOn) {
  auto* button = I::createFreeCoinsButton(args);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->transform().parent(), holder);
  auto* binding = button->getComponent<Assets::Code::Screens::Bindings::FreeCoinsBinding>();
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(binding->coinText()->text(), "100");
  struct Row {
    bool disabled;
    Ads::AdAvailability availability;
    bool shown;
  };
  // The last row repeats the first after the button has been hidden, to show that it comes back.
  for (const auto& r :
       {Row{false, Ads::AdAvailability::Available, true},
        Row{false, Ads::AdAvailability::NotAvailable, false},
        Row{false, Ads::AdAvailability::LimitReached, false},
        Row{true, Ads::AdAvailability::Available, false}, Row{false, Ads::AdAvailability::Available, true}}) {
    adsDisabled->setValue(r.disabled);
    ads->availability->setValue(r.availability);
    EXPECT_EQ(button->activeSelf(), r.shown) << r.disabled << " " << toString(r.availability);
  }
}

TEST_F(FreeCoinsButtonTest, AWatchedAdGivesTheCoinsAndAnUnwatchedOneNothing) {
  // A start other than zero shows that coins are added, not set: 40 + 100 = 140.
  coins->setValue(40);
  auto* button = I::createFreeCoinsButton(args);
  ASSERT_NE(button, nullptr);
  frame();  // laid out over the canvas
  // The unwatched ad goes first. If it paid as well, the total would be 240 and not 140.
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    clickAt(*button);
    // The click must have reached the button and started an ad; without this check the next line
    // could use a null promise.
    ASSERT_TRUE(ads->watched);
    ads->watched->complete(watched);
    frame();
  }
  EXPECT_EQ(ads->shows, (std::vector<std::string>{"Start Free_Coins_Home", "Start Free_Coins_Home"}));
  // The amount is checked in three places: the saved value, the value on view, and below that the
  // store itself, read by the model's key.
  EXPECT_EQ(coins->savedValue(), 140);
  EXPECT_EQ(coins->viewValue(), 140);
  EXPECT_EQ(file.storage()->integer(coins->key, 0)->value(), 140) << "kept in the store";
  // rfind with position 0 counts the events that begin with this prefix. The starting amount set
  // by the test must not be reported either, or there would be two.
  EXPECT_EQ(std::count_if(analytics->events.begin(), analytics->events.end(),
                          [](const std::string& e) { return e.rfind("Economy_Coins", 0) == 0; }),
            1)
      << "one coins report, for the watched ad";
}

TEST_F(FreeCoinsButtonTest, NothingIsMadeWithoutATemplateOrAHolder) {
  // Each change removes one required input from a fresh copy of args, so every row lacks exactly
  // one thing.
  for (auto change : std::vector<std::function<void(I::FreeCoinsButtonArgs&)>>{
           [](auto& a) { a.prefab = nullptr; }, [](auto& a) { a.holder = nullptr; },
           [](auto& a) { a.rewardedAds = nullptr; }, [](auto& a) { a.coins = nullptr; }}) {
    auto a = args;
    change(a);
    EXPECT_EQ(I::createFreeCoinsButton(a), nullptr);
  }
  // Checked after all the rows, so no refused call may leave a half-made button under the holder.
  EXPECT_EQ(holder->childCount(), 0u);
}

}  // namespace
}  // namespace free_coins_button_test
