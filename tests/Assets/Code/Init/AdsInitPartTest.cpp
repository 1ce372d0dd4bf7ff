// The ads part's rewarded access before and after the publisher API is ready.
#include <gtest/gtest.h>

#include "Assets/Code/Init/AdsInitPartVOXs.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdCloseResult.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedPlacements.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarOfferWall.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace W = com::quillbeam::WrenLib;
namespace K = com::quillbeam::WrenGame::kelmar;
namespace AN = com::quillbeam::WrenGame::AdNetworks;

// The tests play the publisher's side by hand: they decide when the API becomes ready, whether a
// video is available and how it ends. The fixture builds the ads part around a future of the API,
// and apiP->complete(api) is the moment it is ready. Until then the part has to answer by itself;
// afterwards its answers come from ScriptedMediation, which records the requested spots and hands
// out a promise for each video it starts.
class ScriptedMediation final : public K::IKelmarMediation {
 public:
  std::shared_ptr<W::Reactive::RxRef<bool>> available = W::Reactive::RxRef<bool>::a(false);
  std::vector<std::string> shown;
  bool startsVideo = true;
  // Set by showVideo when a video starts and replaced by the next one, so a test completes it
  // before it shows another.
  std::shared_ptr<W::Concurrent::Promise<K::AdCloseResult>> closed;

  std::shared_ptr<W::Reactive::IRxVal<bool>> videoAvailable() const override { return available; }
  void showExitAd() override {}
  ShowResult showInterstitial(const std::string&) override { return {}; }
  // The spot is recorded before the choice, so a request that starts no video is still counted in
  // shown. An empty result tells the caller that nothing started.
  ShowResult showVideo(const std::string& spot) override {
    shown.push_back(spot);
    if (!startsVideo) return {};
    return ShowResult(W::Concurrent::Future<K::AdCloseResult>::async(closed));
  }
};

class ScriptedApi final : public K::IKelmarAPI {
 public:
  ScriptedMediation m;
  K::IKelmarMediation& mediation() override { return m; }
  K::IKelmarOfferWall& offerWall() override { return K::NoOpKelmarOfferWall::instance(); }
  bool isCrossPromoAvailable() override { return false; }
  void showCrossPromo() override {}
  PermissionsLazy askForPermissions() override { return nullptr; }
};

class AdsInitPartTest : public wren_test::HeadlessEngineTest {
 protected:
  // Members are built in the order they are declared. The initialiser of part fills apiP, so apiP
  // has to stay above it; declared below, it would be reset to null afterwards.
  std::shared_ptr<W::Concurrent::Promise<std::shared_ptr<K::IKelmarAPI>>> apiP;
  std::shared_ptr<ScriptedApi> api = std::make_shared<ScriptedApi>();
  I::AdsInitPartVOXs part{
      I::AdsInitPartArgs{
          I::AdsInitPartArgs::ApiFuture::async(apiP), nullptr, {}, W::Reactive::RxVal<bool>::a(false), {}},
      {}};
  const AN::RewardedPlacement& revive = Assets::Code::Ads::RewardedPlacements::REVIVE;
};

TEST_F(AdsInitPartTest, NothingIsAvailableOrShownUntilTheApiIsReadyThenTheMediationDecides) {
  // Fetched once, before the API exists, and kept: the same object has to change when the API
  // arrives and each time the mediation changes its mind.
  auto availability = part.rewardedAds->rewardedAdAvailable(revive);
  EXPECT_EQ(availability->value(), AN::AdAvailability::NotAvailable);
  EXPECT_TRUE(part.rewardedAds->showRewarded("screen", revive).isNone());

  // Set before the API is completed, so the value must be picked up at completion without a
  // further change to announce it.
  api->m.available->setValue(true);
  apiP->complete(api);
  EXPECT_EQ(availability->value(), AN::AdAvailability::Available);
  api->m.available->setValue(false);
  EXPECT_EQ(availability->value(), AN::AdAvailability::NotAvailable);

  api->m.startsVideo = false;
  EXPECT_TRUE(part.rewardedAds->showRewarded("screen", revive).isNone());
  // One entry for two requests: the one made before the API was ready never reached the mediation.
  EXPECT_EQ(api->m.shown, std::vector<std::string>{"Revive"});
}

// Runs through four ways a video can close. Each must complete the result, and only Finished
// completes it with true.
TEST_F(AdsInitPartTest, OnlyAVideoWatchedToTheEndCounts) {
  apiP->complete(api);
  const K::AdCloseResult endings[] = {K::AdCloseResult::finished, K::AdCloseResult::closed,
                                      K::AdCloseResult::skipped, K::AdCloseResult::playbackError};
  for (const auto& ending : endings) {
    SCOPED_TRACE(toString(ending.reason));
    auto result = part.rewardedAds->showRewarded("screen", revive);
    ASSERT_TRUE(result.isSome());
    EXPECT_FALSE(result.unsafeGetValue().videoWatched.isCompleted());
    api->m.closed->complete(ending);
    // The expected value is an option holding true or false, so a result still waiting, which
    // holds nothing, would fail for every ending.
    EXPECT_EQ(result.unsafeGetValue().videoWatched.value(),
              W::Functional::Option<bool>(ending.reason == K::AdCloseReason::Finished));
  }
}

}  // namespace
