#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Shop/ShopScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_Coins.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace shop_screen_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace Sh = Assets::Code::Screens::Shop;
using Ads::AdAvailability;
using W::Functional::Unit;
using UnitFuture = Sh::ShopCoins::UnitFuture;

// One placement's availability, set by the test; a show waits for `finish`.
class ScriptedAds final : public Ads::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    return availability;
  }
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(
      const std::string& screen, const Ads::RewardedPlacement& placement) override {
    shows.push_back(screen + " " + placement.value());
    return W::Functional::Option<Ads::RewardedAdResult>(
        Ads::RewardedAdResult{W::Concurrent::Future<bool>::async(pending)});
  }
  void finish(bool watched) {
    ASSERT_TRUE(pending) << "no ad is showing";
    auto p = pending;
    pending.reset();
    p->complete(watched);
  }
  std::shared_ptr<W::Reactive::RxRef<AdAvailability>> availability =
      W::Reactive::RxRef<AdAvailability>::a(AdAvailability::Available);
  std::vector<std::string> shows;
  std::shared_ptr<W::Concurrent::Promise<bool>> pending;
};

class RecordingAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override {
    if (const auto* c = dynamic_cast<const Assets::Code::Init::AE_Coins*>(&event))
      events.push_back("coins added=" + std::string(c->added ? "True" : "False") +
                       " value=" + std::to_string(c->currencyValue) +
                       " action=" + std::to_string(static_cast<int>(c->action)));
    else
      events.push_back("other");
  }
};

// The shop and its dialog from the data tree over the menu, with coins in a prefs file of the test's
// own, scripted ads, and a coin animation whose two steps the test completes.
class ShopScreenTest : public dialog_test::DialogFixture {
 protected:
  ShopScreenTest() {
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    coins = std::make_unique<Assets::Code::Models::GameCoinsModel>(tracker, file.storage());
    auto* t = engine::Resources::instance().load<engine::Template>("Screens/ShopScreen");
    if (!t) throw std::runtime_error("no shop template");
    engine::DataReport report;
    auto* o = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    if (!o) throw std::runtime_error(report.text());
    Sh::ShopCoins c;
    c.model = coins.get();
    c.animateCurrency = [this](std::int32_t amount) {
      animated.push_back(amount);
      if (instantAnimation)
        return W::Concurrent::Future<UnitFuture>::successful(UnitFuture::successful(Unit{}));
      return W::Concurrent::Future<UnitFuture>::async(opening);
    };
    shop = std::make_shared<Sh::ShopScreen::Init>(
        *o->getComponent<Sh::ShopScreen>(),
        [this](engine::Transform& parent, const Sh::ShopScreen::Init& screen) {
          auto* dt = engine::Resources::instance().load<engine::Template>("Screens/ShopDialog");
          auto* d = dt ? dt->instantiate(parent) : nullptr;
          if (!d) throw std::runtime_error("no shop dialog");
          return std::make_unique<Sh::ShopDialogBinding::Init>(
              *d->getComponent<Sh::ShopDialogBinding>(), screen.baseScreenName(), adsDisabled, ads, *coins,
              analytics, [this]() -> Assets::Code::Screens::Factories::DialogFactory& { return *factory; },
              file.storage());
        },
        screens->eventStream(), std::move(c));
    o->setActive(false);
    screens->eventStream()->subscribe(tracker,
                                      [this](const Assets::Code::Screens::Events::ScreenEventPtr& e) {
                                        events.push_back(e->text());
                                        if (visitScreen) {
                                          visitScreen->onLeave();
                                          visitScreen->Dispose();
                                        }
                                      });
  }
  ~ShopScreenTest() override {
    visitScreen.reset();
    shop.reset();
    tracker.Dispose();
  }

  std::shared_ptr<Sh::ShopScreen::Init::InitEphemeral> enter(
      W::Functional::Option<Act<>> runOnDispose = {}, W::Functional::Option<Act<>> afterPurchase = {}) {
    visitScreen = Sh::ShopScreen::Init::visit(shop, Sh::ShopTab::Coins, runOnDispose, afterPurchase);
    // As the screens part enters a screen: shown, then entered; a back event leaves and ends the visit.
    shop->sceneObject()->setActive(true);
    visitScreen->onEnter();
    settle();
    return visitScreen;
  }
  Sh::CurrencyForRewardedAdButtonBinding& gift() {
    return *shop->shopDialogInit().backing->_buyCoinsDialogBinding->currencyForRewardedAdButton.get();
  }
  bool giftShown() { return gift().sceneObject().activeInHierarchy(); }
  bool usableLook() { return gift()._buttonToggle->whenEnabled->activeSelf(); }
  float giftRotation() { return gift().transform().localEulerAngles().z; }
  // Whether the gift button wiggles within the next 1.3 s (the shake pauses a second between wiggles).
  bool shakes() {
    for (int i = 0; i < 80; ++i) {
      frame();
      if (std::abs(giftRotation()) > 0.5f) return true;
    }
    return false;
  }

  game_state_test::StoreFile file;
  W::Functional::DisposableTracker tracker;
  std::unique_ptr<Assets::Code::Models::GameCoinsModel> coins;
  std::shared_ptr<W::Reactive::RxRef<bool>> adsDisabled = W::Reactive::RxRef<bool>::a(false);
  ScriptedAds ads;
  RecordingAnalytics analytics;
  std::shared_ptr<Sh::ShopScreen::Init> shop;
  std::shared_ptr<Sh::ShopScreen::Init::InitEphemeral> visitScreen;
  std::vector<std::int32_t> animated;
  std::vector<std::string> events;
  bool instantAnimation = false;
  std::shared_ptr<W::Concurrent::Promise<UnitFuture>> opening;
};

// The gift button over ads being off and the placement's availability, as built and after the page is
// shown again: hidden when ads are off (showing the page does not bring it back) or the placement is used
// up; usable and shaking only with an ad ready.
TEST_F(ShopScreenTest, GiftButtonFollowsAdsAndAvailability) {
  struct Case {
    bool adsOff;
    AdAvailability availability;
    bool shown, usable;
  };
  const std::vector<Case> cases = {{false, AdAvailability::Available, true, true},
                                   {false, AdAvailability::NotAvailable, true, false},
                                   {false, AdAvailability::LimitReached, false, false},
                                   {true, AdAvailability::Available, false, false},
                                   {true, AdAvailability::NotAvailable, false, false}};
  enter();
  EXPECT_EQ(gift()._currencyRewardOnEnabled->text(), "100");
  EXPECT_EQ(gift()._currencyRewardOnDisabled->text(), "100");
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ads off " << c.adsOff << " " << toString(c.availability));
    adsDisabled->setValue(c.adsOff);
    ads.availability->setValue(c.availability);
    for (int shownAgain = 0; shownAgain < 2; ++shownAgain) {
      EXPECT_EQ(giftShown(), c.shown);
      if (c.shown) {
        EXPECT_EQ(usableLook(), c.usable);
        EXPECT_EQ(shakes(), c.usable);
      }
      shop->shopDialogInit().openedTab->setValue(Sh::ShopTab::Coins);
      shop->shopDialogInit().buyCoinsDialogBinding().show();
      settle();
    }
  }
}

// A watched gift: 100 coins stored (and written to disk) at once, reported, and the counter catches up
// when the transfer animation delivers them; the visit's after-purchase action runs at the very end.
TEST_F(ShopScreenTest, WatchedGiftAddsCoinsAndTheCounterCatchesUp) {
  coins->setSavedValue(40);
  coins->setViewValue(40);
  int purchases = 0;
  enter({}, W::Functional::Option<Act<>>([&] { ++purchases; }));
  clickAt(gift().sceneObject());
  ASSERT_EQ(ads.shows, (std::vector<std::string>{"Shop Free_Coins_Store"}));
  ads.finish(true);
  EXPECT_EQ(coins->savedValue(), 140);
  EXPECT_EQ(coins->viewValue(), 40) << "the counter waits for the animation";
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"coins added=True value=100 action=0"}));
  EXPECT_EQ(animated, (std::vector<std::int32_t>{100}));
  file.restart();
  EXPECT_EQ(file.storage()->integer("currency-total", 0)->value(), 140) << "flushed to disk";
  // The opening ends: the counter shows the coins; the delivery ends: the visit hears of it.
  std::shared_ptr<W::Concurrent::Promise<Unit>> delivery;
  opening->complete(UnitFuture::async(delivery));
  EXPECT_EQ(coins->viewValue(), 140);
  EXPECT_EQ(purchases, 0);
  delivery->complete(Unit{});
  EXPECT_EQ(purchases, 1);
}

TEST_F(ShopScreenTest, SkippedOrMissingAdAddsNothing) {
  coins->setSavedValue(10);
  enter();
  clickAt(gift().sceneObject());
  ads.finish(false);  // closed early
  EXPECT_EQ(coins->savedValue(), 10);
  EXPECT_TRUE(animated.empty());
  EXPECT_TRUE(analytics.events.empty());
  // No ad ready: the button still shows (unusable) and a tap explains.
  ads.availability->setValue(AdAvailability::NotAvailable);
  clickAt(gift().sceneObject());
  ASSERT_EQ(Assets::Code::Screens::Dialog::ModalDialog::dialogList().size(), 1u);
  auto d = Assets::Code::Screens::Dialog::ModalDialog::dialogList().back();
  EXPECT_EQ(d->binding->_text->text(), "No video ad available");
  EXPECT_EQ(captions(*d), (std::vector<std::string>{"Close"}));
  EXPECT_EQ(ads.shows.size(), 1u);
}

// Leaving during a coin animation: its end no longer reaches the visit; the visit's end action runs once.
// A gift while the animation refuses a second run (answers at once) lands at once.
TEST_F(ShopScreenTest, LeavingCancelsThePendingEndAndRunsTheVisitEndOnce) {
  int purchases = 0, ended = 0;
  enter(W::Functional::Option<Act<>>([&] { ++ended; }), W::Functional::Option<Act<>>([&] { ++purchases; }));
  EXPECT_TRUE(shop->backButtonEnabled());
  clickAt(gift().sceneObject());
  ads.finish(true);
  std::shared_ptr<W::Concurrent::Promise<Unit>> delivery;
  opening->complete(UnitFuture::async(delivery));
  // The dialog's close button goes back.
  clickAt(shop->shopDialogInit().backing->closeButtonOpt->sceneObject());
  settle();
  EXPECT_EQ(events, (std::vector<std::string>{"[ScreenEventBackClicked]"}));
  EXPECT_EQ(ended, 1);
  delivery->complete(Unit{});
  EXPECT_EQ(purchases, 0);
  visitScreen->Dispose();
  EXPECT_EQ(ended, 1);

  instantAnimation = true;
  int later = 0;
  enter({}, W::Functional::Option<Act<>>([&] { ++later; }));
  clickAt(gift().sceneObject());
  ads.finish(true);
  EXPECT_EQ(coins->viewValue(), coins->savedValue());
  EXPECT_EQ(later, 1);
}

TEST_F(ShopScreenTest, VisitShowsTheCoinsCounterOnly) {
  auto v = enter();
  auto view = v->asScreenWithCoinsView();
  ASSERT_TRUE(view.isSome());
  EXPECT_TRUE(view.get()->coinsViewEnabled()->value());
  EXPECT_FALSE(view.get()->expViewEnabled()->value());
  EXPECT_FALSE(view.get()->premiumCurrencyViewEnabled()->value());
  EXPECT_EQ(v->screenType(), Assets::Code::Screens::ScreensEnum::Shop);
}

TEST_F(ShopScreenTest, Screenshot) {
  enter();
  settle();
  render->readScreen().savePng(testOut() + "/shop-gift-ready.png");
  ads.availability->setValue(AdAvailability::NotAvailable);
  settle();
  render->readScreen().savePng(testOut() + "/shop-no-ad.png");
  // Every button is at least 90 px each way and on the screen.
  for (auto* f : shop->sceneObject()->getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
    auto c = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
    SCOPED_TRACE(f->sceneObject().name());
    EXPECT_GE(c[2].x - c[0].x, 90);
    EXPECT_GE(c[2].y - c[0].y, 90);
    EXPECT_GE(c[0].x, 0);
    EXPECT_LE(c[2].x, 800);
    EXPECT_GE(c[0].y, 0);
    EXPECT_LE(c[2].y, 480);
  }
}

}  // namespace
}  // namespace shop_screen_test
