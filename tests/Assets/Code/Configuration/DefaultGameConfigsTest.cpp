// The built-in configuration's values.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"

namespace {

namespace C = Assets::Code::Configuration;
namespace F = com::quillbeam::WrenLib::Functional;

// Pins the defaults that voxs() gives when called without overrides, then the settings shared
// through common(). The float comparisons are exact, so even a tiny change to a default fails
// here.
TEST(DefaultGameConfigs, BuiltInValues) {
  const auto config = C::DefaultGameConfigs::voxs();
  const auto car = config->carSelectCfg();
  EXPECT_EQ(car.itemsPerPage, 4u);
  EXPECT_EQ(car.spaceBetweenSelectedAndAdjacentPages, 860);
  EXPECT_EQ(car.spaceBetweenOtherPages, 660);
  EXPECT_EQ(car.selectedPageItemsScale, 1.05f);
  EXPECT_EQ(car.adjacentToSelectedPageItemsScale, 0.7f);
  EXPECT_EQ(car.otherPagesItemsScale, 0.7f);
  EXPECT_TRUE(car.wrapCarouselAround);
  EXPECT_EQ(car.newCarUnlockingModel.carUnlockCooldown.millis(), 6 * 3600 * 1000);
  // Both ends of the range are the same, which makes the unlock price flat: CarUnlockPrice below
  // expects 1500 however much time is left.
  EXPECT_EQ(car.newCarUnlockingModel.carUnlockPriceRange, C::Range(1500, 1500));
  EXPECT_EQ(config->generalKids().worldUnlockDuration, 90.0f);

  const auto coins = config->coins();
  EXPECT_EQ(coins.lottery.boxPrice, 500);
  EXPECT_EQ(coins.lottery.additionalCarPrice, 1000);
  EXPECT_EQ(coins.worldCoinPrice, 5000);
  EXPECT_EQ(coins.coinsToGiveForWatchedRewardedAd.value, 100);
  EXPECT_EQ(coins.screensToShowBuyBox, std::vector<C::ScreensEnum>{C::ScreensEnum::CarSelect});

  const auto finish = config->levelFinishSettings();
  EXPECT_EQ(finish.baseCarWinningChance, 0.01f);
  EXPECT_EQ(finish.guaranteedCarWinningAfter, (std::vector<std::uint32_t>{3, 10, 20, 35}));
  EXPECT_EQ(finish.coinsPerUnit, 0.1f);
  EXPECT_EQ(finish.randomBar, C::FRange(-0.15f, 0.1f));

  // An assertion rather than an expectation, because get() on the next line needs a value to
  // return.
  ASSERT_TRUE(config->carCustomization().isSome());
  const auto custom = config->carCustomization().get();
  EXPECT_FALSE(custom.partUnlocksForAllCarsCfg.value);
  EXPECT_EQ(custom.percentOfCarPartsUnlockedFromGroupByDefault.value, 0.0f);
  EXPECT_EQ(custom.percentOfCarPartsUnlockedFromGroupByDefault.maxCarPartsUnlocked, 0u);
  EXPECT_EQ(custom.baseCoinPrice.value, 100u);
  EXPECT_TRUE(custom.showCustomizationTutorial);

  const auto& common = C::DefaultGameConfigs::common();
  EXPECT_EQ(common.targetFPS, 60);
  EXPECT_TRUE(common.rewardedAdRequiredToWinCar);
  EXPECT_TRUE(common.unlockNextWorldUponFinishingLastLevelOfCurrentWorld.isNone());
  // The addresses are compared: common() hands back one shared object, whereas voxs() builds a new
  // one per call.
  EXPECT_EQ(&common, &C::DefaultGameConfigs::common());
}

TEST(DefaultGameConfigs, CopiesAreDistinctButEqual) {
  const auto a = C::DefaultGameConfigs::voxs();
  const auto b = C::DefaultGameConfigs::voxs();
  // The first check compares the pointers and the second the objects behind them. Equal objects
  // must also hash alike, or they would be lost in hashed containers.
  EXPECT_NE(a, b);
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(hashCode(*a), hashCode(*b));
  const auto overridden =
      C::DefaultGameConfigs::voxs(F::F::some(0.5f), F::F::some(std::vector<std::uint32_t>{1}));
  EXPECT_EQ(overridden->levelFinishSettings().baseCarWinningChance, 0.5f);
  EXPECT_EQ(overridden->levelFinishSettings().guaranteedCarWinningAfter, std::vector<std::uint32_t>{1});
  EXPECT_FALSE(*overridden == *a);
}

TEST(DefaultGameConfigs, CarUnlockPrice) {
  const auto built = C::DefaultGameConfigs::voxs()->carSelectCfg().newCarUnlockingModel;
  // The 720 minutes are twice the six-hour cooldown, giving a ratio of 2, but the range has no
  // width, so the price is 1500 + 0 * 2 = 1500.
  for (int minutesLeft : {0, 1, 180, 360, 720})
    EXPECT_EQ(built.carUnlockPrice(C::Duration(minutesLeft * 60000)), 1500);

  struct Row {
    int cooldownMs, from, to, leftMs, price;
  };
  // The price is from + (to - from) * left / cooldown. With 999 of 1000 ms left it is 100 + 99.9 =
  // 199.9, given as 199; with 2000 ms left it is 100 + 200 = 300, above the upper end.
  for (const Row& r : std::vector<Row>{
           {1000, 100, 200, 500, 150},   // halfway
           {1000, 100, 200, 999, 199},   // cut toward zero
           {1000, 100, 200, 2000, 300},  // the ratio is not clamped
           {0, 100, 200, 500, 100},      // no cooldown: no division by zero
       }) {
    const C::NewCarUnlockingModelCfg cfg{C::Duration(r.cooldownMs), C::Range(r.from, r.to)};
    EXPECT_EQ(cfg.carUnlockPrice(C::Duration(r.leftMs)), r.price) << r.cooldownMs << " " << r.leftMs;
  }
}

}  // namespace
