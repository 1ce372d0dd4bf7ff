/*
 * Builds the shop screen from its templates in the data tree and checks that it starts hidden,
 * that a visit opens on either tab, and that the build throws when a piece is missing or wrong.
 * The fixture fills one argument set, `a`, with a coins model over a store file and with ads and
 * analytics that do nothing. Tests build from `a` itself or from a copy with a single field
 * spoiled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Assets/Code/Init/ShopScreenPart.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace shop_part_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace I = Assets::Code::Init;

class NoAds final : public Ads::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    return W::Reactive::RxVal<Ads::AdAvailability>::cached(Ads::AdAvailability::NotAvailable);
  }
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(const std::string&,
                                                            const Ads::RewardedPlacement&) override {
    return {};
  }
};
class NoAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent&) override {}
};

class ShopScreenPartTest : public dialog_test::DialogFixture {
 protected:
  ShopScreenPartTest() {
    // Set before the loads below, which name their templates relative to the data root.
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    coins = std::make_unique<Assets::Code::Models::GameCoinsModel>(tracker, file.storage());
    a.screenTemplate = engine::Resources::instance().load<engine::Template>("Screens/ShopScreen");
    a.dialogTemplate = engine::Resources::instance().load<engine::Template>("Screens/ShopDialog");
    a.parent = canvasRect;
    a.coins.model = coins.get();
    a.adsDisabled = W::Reactive::RxVal<bool>::cached(false);
    a.rewardedAds = &ads;
    a.analytics = &analytics;
    a.screenEvents = screens->eventStream();
    // Looks the factory up at each call rather than when the arguments are filled in.
    a.dialogFactory = [this]() -> Assets::Code::Screens::Factories::DialogFactory& { return *factory; };
    a.storage = file.storage();
  }
  // Runs before the members are destroyed, so whatever the tracker holds is released while the
  // coins model and its store file still exist.
  ~ShopScreenPartTest() override { tracker.Dispose(); }

  game_state_test::StoreFile file;
  W::Functional::DisposableTracker tracker;
  std::unique_ptr<Assets::Code::Models::GameCoinsModel> coins;
  NoAds ads;
  NoAnalytics analytics;
  // Holds plain pointers to `coins`, `ads` and `analytics`, so it is declared after them and
  // destroyed first.
  I::ShopScreenArgs a;
};

// Every tab opens the coins page, in a visit that shows the coins counter over the shop.
TEST_F(ShopScreenPartTest, BuiltFromTheDataTreeAndVisitedOnAnyTab) {
  auto shop = I::buildShopScreen(a);
  ASSERT_TRUE(shop);
  EXPECT_FALSE(shop->sceneObject()->activeSelf());
  EXPECT_EQ(shop->screenType(), Assets::Code::Screens::ScreensEnum::Shop);
  for (auto tab :
       {I::ScreensPart::IShopScreen::Tab::Coins, I::ScreensPart::IShopScreen::Tab::PremiumCurrency}) {
    auto visit = shop->visit(tab);
    ASSERT_TRUE(visit);
    auto view = visit->asScreenWithCoinsView();
    ASSERT_TRUE(view.isSome());
    EXPECT_TRUE(view.get()->coinsViewEnabled()->value());
    // Each visit is ended before the next tab's visit begins on the same shop.
    visit->Dispose();
  }
}

TEST_F(ShopScreenPartTest, MissingPiecesAreReported) {
  // A copy, so `a` stays complete and the throw can come from this one field alone.
  auto noDialog = a;
  noDialog.dialogTemplate = nullptr;
  EXPECT_THROW(I::buildShopScreen(noDialog), std::invalid_argument);
  auto wrongDialog = a;
  wrongDialog.dialogTemplate = a.screenTemplate;  // a template without the dialog component
  EXPECT_THROW(I::buildShopScreen(wrongDialog), std::invalid_argument);
  auto noAds = a;
  noAds.rewardedAds = nullptr;
  EXPECT_THROW(I::buildShopScreen(noAds), std::invalid_argument);
}

}  // namespace
}  // namespace shop_part_test
