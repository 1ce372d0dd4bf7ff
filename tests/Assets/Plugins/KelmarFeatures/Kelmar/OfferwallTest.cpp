// The offerwall's answers, the no-op offerwall and cross-promotion.
#include <gtest/gtest.h>

#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarOfferWall.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/RealKelmarOfferWall.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/KELMARSDK.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "KelmarFixture.hpp"
#include "engine/platform/Platform.hpp"

namespace kelmar_test {
namespace {

namespace K = com::quillbeam::WrenGame::kelmar;
using W::Components::DebugConsole::DConsole;

using OfferwallTest = KelmarFixture;

TEST_F(OfferwallTest, EachShowTakesTheNextAnswer) {
  W::Logger::Log::d();  // the logger adds its own page on first use
  const std::size_t handlers = DConsole::instance().onShowCount();
  // Building the wall adds exactly one handler to the console, which is why the count was taken
  // after the logger had added its own.
  K::RealKelmarOfferWall wall;
  EXPECT_EQ(DConsole::instance().onShowCount(), handlers + 1) << "the console page waits for an opening";
  sdk->script([](auto& a) { a.offerAvailable = true; });
  EXPECT_TRUE(wall.isOfferwallAvailable());

  // An answer nobody waits for is dropped.
  KelmarStageWrapper::KELMARSDK::Offerwall::showOfferwall(wall.offerwallCallback);
  // The SDK was called directly, so no future of the wall is waiting for these 7 coins. They are
  // delivered before the next show begins; otherwise they would be taken for its answer in place
  // of the 40.
  sdk->fireFyberCoins(7);
  deliver();

  auto coins = wall.showOfferWall();
  EXPECT_FALSE(coins.isCompleted());
  sdk->fireFyberCoins(40);
  deliver();
  ASSERT_TRUE(coins.value().isSome());
  // Coins come on the right side of the result and an error text on the left.
  EXPECT_EQ(W::Functional::text(coins.value().get().value.rightValue().get()), "FyberCoins(amount: 40)");

  // A new show gets a future of its own, so the error finishes this one and leaves the earlier
  // coins as they were.
  auto error = wall.showOfferWall();
  sdk->fireFyberError("no offers");
  deliver();
  ASSERT_TRUE(error.value().isSome());
  EXPECT_EQ(error.value().get().value.unsafeGetLeft(), "no offers");
  // Three calls are the direct one above and the two made through the wall.
  EXPECT_EQ(jvm().callLog().count("lib.kelmar.ksdk.KELMARSDK$Offerwall.showOfferwall"), 3u);
}

TEST_F(OfferwallTest, TheNoOpOfferwallNeverAnswersAndCrossPromotionAsksTheSdkOnAndroidOnly) {
  auto& noOp = K::NoOpKelmarOfferWall::instance();
  EXPECT_FALSE(noOp.isOfferwallAvailable());
  // The future stays open even after a delivery, so callers must not hold up the game on it.
  auto never = noOp.showOfferWall();
  deliver();
  EXPECT_FALSE(never.isCompleted());

  sdk->script([](auto& a) { a.cpReady = false; });
  EXPECT_FALSE(K::KelmarCommon::isCrossPromoAvailable());
  K::KelmarCommon::showCrossPromo();
  // showCrossPromo checks readiness itself: when the SDK is not ready, the call ends before
  // showCP, so a caller need not ask first.
  EXPECT_EQ(jvm().callLog().count("lib.kelmar.ksdk.KELMARSDK$CrossPromotion.showCP"), 0u);
  sdk->script([](auto& a) { a.cpReady = true; });
  K::KelmarCommon::showCrossPromo();
  EXPECT_EQ(jvm().callLog().count("lib.kelmar.ksdk.KELMARSDK$CrossPromotion.showCP"), 1u);
  engine::Platform::set({.android = false, .editor = false});
  EXPECT_TRUE(K::KelmarCommon::isCrossPromoAvailable());
}

}  // namespace
}  // namespace kelmar_test
