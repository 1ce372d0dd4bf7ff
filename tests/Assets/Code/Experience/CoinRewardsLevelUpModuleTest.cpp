// Coin rewards at player levels: stored once as the stored level passes them, shown as the level-up
// animation shows each level, never paid twice across runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Experience/CoinRewardsLevelUpModule.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/Text.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace coin_rewards_test {
namespace {

namespace W = com::quillbeam::WrenLib;
namespace E = Assets::Code::Experience;
namespace M = Assets::Code::Models;
using Module = E::CoinRewardsLevelUpModule;

Module::CoinReward coins(std::uint32_t level, std::uint32_t count) {
  return {{level}, count};
}

// A level number view, thresholds of 100, 200, 300 and 400, and the coins and the module's stored values
// in a preferences file of the test's own.
class CoinRewardsTest : public wren_test::UIFixture {
 protected:
  CoinRewardsTest() {
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    auto& canvas = makeCanvas();
    parent = &canvas.sceneObject().transform();
    auto& view = rect(canvas.sceneObject(), "ExperienceView");
    auto& binding = view.sceneObject().addComponent<E::ExperienceBinding>();
    binding._number = rect(view.sceneObject(), "Number").sceneObject().addComponent<engine::Text>();
    binding._levelTransform = rect(view.sceneObject(), "Badge");
    view.sceneObject().setActive(false);
    templ = std::make_unique<engine::Template>("ExperienceView", "test:ExperienceView",
                                               engine::writeObjectTree(view.sceneObject()));
    asset._experienceBinding = templ.get();
    asset._experienceModule._playerLevelExp = {100, 200, 300, 400};
    // The second reward of level 3 is never paid: one per level.
    asset._coinRewards = {coins(2, 50), coins(3, 75), coins(3, 999), coins(4, 100)};
    open();
  }
  ~CoinRewardsTest() override {
    module.reset();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
  }
  void open() {
    module.reset();
    wallet = std::make_unique<M::CurrencyModel>("currency-total", file.storage());
    module = std::make_unique<Module::Init>(asset, *parent, *wallet, false, file.storage());
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f), 1.0f / 60.0f); }

  game_state_test::StoreFile file;
  std::unique_ptr<engine::Template> templ;
  Module asset;
  engine::Transform* parent = nullptr;
  std::unique_ptr<M::CurrencyModel> wallet;
  std::unique_ptr<Module::Init> module;
};

TEST_F(CoinRewardsTest, SeveralLevelUpsAtOncePayEachLevelsCoinsOnceAndShowThemWithTheLevel) {
  wallet->setSavedValue(10);
  wallet->setViewValue(10);
  // 0 -> 3 (0-based) in one gain: the rewards of the second, third and fourth player level.
  module->addExperience(100 + 200 + 300 + 5);
  EXPECT_EQ(wallet->savedValue(), 10 + 50 + 75 + 100);
  EXPECT_EQ(wallet->viewValue(), 10);  // the counter waits for the animation
  seconds(1.0f + 0.6f + 0.1f);         // the bar, then the first pop shows the second level
  EXPECT_EQ(module->playerLevelView->value(), 2);
  EXPECT_EQ(wallet->viewValue(), 10 + 50);
  seconds(20);
  EXPECT_EQ(wallet->viewValue(), 10 + 50 + 75 + 100);
  EXPECT_EQ(module->playerLevelView->value(), 4);
  EXPECT_EQ(wallet->savedValue(), 235);

  // The next run starts from the stored level: nothing is paid again, the next level pays its own.
  file.restart();
  open();
  EXPECT_EQ(wallet->savedValue(), 235);
  module->addExperience(50);
  EXPECT_EQ(wallet->savedValue(), 235);
}

TEST_F(CoinRewardsTest, ARewardAtLevelZeroIsReportedAndNeverPaid) {
  EXPECT_TRUE(asset.onObjectValidate().empty());
  asset._coinRewards.push_back(coins(0, 500));
  EXPECT_EQ(asset.onObjectValidate(), std::vector<std::string>{"Reward unlock levels should start at 1"});
  EXPECT_EQ(asset.coinsForLevel(-1), 0u);
  EXPECT_EQ(asset.coinsForLevel(2), 75u);
}

// The shipped module of the main edition pays coins from its second level on.
TEST(CoinRewardsData, TheMainEditionsModuleHasValidCoinRewards) {
  engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
  const auto* m = engine::Resources::instance().load<Module>("Experience/LevelUpModule");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->onObjectValidate().empty());
  EXPECT_GT(m->coinsForLevel(1), 0u);
}

}  // namespace
}  // namespace coin_rewards_test
