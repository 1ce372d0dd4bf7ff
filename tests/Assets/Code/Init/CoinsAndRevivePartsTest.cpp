// The demo edition's coins and revive offer as the game's screens part builds them: the stored coins on the
// menu counter, and the revive popup over a play screen, shown only while a revive video is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Assets/Code/Init/CoinsPart.hpp"
#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Init/RevivePopupPart.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/Resources.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace G = Assets::Code::GameType;
namespace AN = com::quillbeam::WrenGame::AdNetworks;
namespace R = com::quillbeam::WrenLib::Reactive;

// The tests load the Demo edition from the project's own Assets folder and build its coins and
// revive parts on a canvas without a window. The coins part takes its amount from the shared
// PlayerPrefs, and the revive popup asks this ad source whether a video is there. Inputs that are
// simply absent must give no part at all, while a popup template without its binding must throw.
class Ads final : public AN::RewardedAds {
 public:
  // Starts as not available, so the popup has to refuse first; the test then changes this same
  // object under a popup that already exists.
  std::shared_ptr<R::RxRef<AN::AdAvailability>> availability =
      R::RxRef<AN::AdAvailability>::a(AN::AdAvailability::NotAvailable);
  std::shared_ptr<R::IRxVal<AN::AdAvailability>> rewardedAdAvailable(const AN::RewardedPlacement&) override {
    return availability;
  }
  com::quillbeam::WrenLib::Functional::Option<AN::RewardedAdResult> showRewarded(
      const std::string&, const AN::RewardedPlacement&) override {
    // No video is ever started: the tests open the offer and decline it, which needs no ad to be
    // shown.
    return {};
  }
};

class CoinsAndReviveParts : public wren_test::HeadlessEngineTest {
 protected:
  CoinsAndReviveParts()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withRender().withUi().withScene("Test").withDataRoot(
            wren::sourcePath("Assets"))) {
    // Fresh preferences held in memory keep coins stored by another test, or by a real game on
    // this machine, out of the counter.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    // Must come before the load below, which needs the types that Demo.json names.
    I::registerGameTypes();
    // May be null if the edition can't be read. googletest's ASSERT macros can't be used in a
    // constructor, so the tests that use demo check it first.
    demo = engine::Resources::instance().load<G::DataForGameTypeVOX>("Editions/Demo");
    auto& c = eng().scenes().activeScene()->createObject("Canvas");
    c.addComponent<engine::RectTransform>();
    c.addComponent<engine::Canvas>();
    canvas = &c;
  }
  // Swaps in empty preferences once more, so the 42 coins stored by a test don't reach the next
  // fixture.
  ~CoinsAndReviveParts() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }

  const G::DataForGameTypeVOX* demo = nullptr;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(CoinsAndReviveParts, TheMenuCounterShowsTheStoredCoinsAndAnEditionWithoutEconomyHasNone) {
  ASSERT_NE(demo, nullptr);
  // No edition and an edition without an economy both give null, so callers must be ready for a
  // missing coins part.
  EXPECT_EQ(I::CoinsPart::create(nullptr, canvas->transform(), canvas->transform()), nullptr);
  G::DataForGameTypeVOX noEconomy;
  EXPECT_EQ(I::CoinsPart::create(&noEconomy, canvas->transform(), canvas->transform()), nullptr);

  // Stored before the part is created, because the model is expected to start from this amount.
  engine::PlayerPrefs::shared().setInt("currency-total", 42);
  auto coins = I::CoinsPart::create(demo, canvas->transform(), canvas->transform());
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->model().value(), 42);
  EXPECT_EQ(coins->levelCoinsData()._coinsCollectOptions,
            Assets::Code::Currency::LevelCoinsData::CoinsCollectOptions::CollectedForLevelReward);
  // The addresses are compared, not the amounts: the result view must share the counter's model,
  // or the two could drift apart.
  EXPECT_EQ(coins->resultView().model, &coins->model());
  EXPECT_NE(coins->resultView().currencySprite, nullptr);

  coins->showCounter(true);
  frames(10);
  auto* corner = canvas->transform().find("Coins Counter Corner");
  ASSERT_NE(corner, nullptr);
  auto* amount = corner->sceneObject().getComponentInChildren<engine::Text>(true);
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->text(), "42");
  EXPECT_TRUE(amount->sceneObject().activeInHierarchy());
  coins->showCounter(false);
  frames(10);
  // The same text object is asked again after hiding, so the counter is expected to be switched
  // off and kept, not destroyed.
  EXPECT_FALSE(amount->sceneObject().activeInHierarchy());
}

TEST_F(CoinsAndReviveParts, ThePlayScreensRevivePopupIsHiddenAndOpensOnlyWhileAReviveVideoIsThere) {
  ASSERT_NE(demo, nullptr);
  auto& o = eng().scenes().activeScene()->createObject("PlayScreen");
  o.addComponent<engine::RectTransform>();
  o.transform().setParent(&canvas->transform(), false);
  auto& play = o.addComponent<Assets::Code::Screens::PlayScreen>();
  auto ads = std::make_shared<Ads>();

  G::DataForGameTypeVOX noTemplate;
  // A missing template and a missing ad source each give an absent option. Neither is treated as
  // an error.
  EXPECT_TRUE(I::createRevivePopup(&noTemplate, play, ads).isNone());
  EXPECT_TRUE(I::createRevivePopup(demo, play, nullptr).isNone());

  auto popup = I::createRevivePopup(demo, play, ads);
  ASSERT_TRUE(popup.isSome());
  auto* object = o.transform().find("Revive Popup");
  ASSERT_NE(object, nullptr);  // under the play screen itself when it has no revive parent
  EXPECT_FALSE(object->sceneObject().activeSelf());

  // With no video available the call must leave the popup hidden and give no offer to wait on.
  EXPECT_TRUE(popup.get()->showPopup().isNone());
  EXPECT_FALSE(object->sceneObject().activeSelf());
  ads->availability->setValue(AN::AdAvailability::Available);
  auto offer = popup.get()->showPopup();
  ASSERT_TRUE(offer.isSome());
  EXPECT_TRUE(object->sceneObject().activeSelf());
  // The return value tells that the popup took the back press. The offer then holds false, which
  // differs from an empty value: empty means the player has not chosen yet.
  EXPECT_TRUE(popup.get()->handleBack());  // back declines
  ASSERT_TRUE(offer.get().value().isSome());
  EXPECT_FALSE(offer.get().value().get());
}

TEST_F(CoinsAndReviveParts, ARevivePopupTemplateWithoutItsBindingIsAnError) {
  // The reference made below takes a plain pointer to this template, so the shared pointer has to
  // live until the end of the test.
  auto broken = std::make_shared<engine::Template>(
      "Broken", "broken popup", nlohmann::json::parse(R"({"id": 1, "name": "Broken", "components": []})"));
  G::DataForGameTypeVOX edition;
  // decltype names the field's own wrapper type, so this line needn't change if that type does.
  edition.gamePrefabs._revivePopupPrefab = decltype(edition.gamePrefabs._revivePopupPrefab)(
      com::quillbeam::WrenLib::Functional::Option<G::TemplateRef>(G::TemplateRef(broken.get())));
  auto& o = eng().scenes().activeScene()->createObject("PlayScreen");
  auto& play = o.addComponent<Assets::Code::Screens::PlayScreen>();
  // A template that is present but lacks its binding is a mistake in the data, so it throws
  // instead of quietly giving an edition without a revive offer.
  EXPECT_THROW(I::createRevivePopup(&edition, play, std::make_shared<Ads>()), std::runtime_error);
}

}  // namespace
