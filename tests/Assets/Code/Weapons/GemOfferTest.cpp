// The free-gem card: shown only with a video ready; one gem for a video watched to its end; closed by its
// button, the tint, a failed video or an unavailable one.

#include <gtest/gtest.h>

#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Weapons/GemForRewardedAdOfferBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace weapons_gem_offer_test {
namespace {

using namespace Assets::Code::Weapons;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace W = com::quillbeam::WrenLib;
using Forwarder = W::Components::ui::UIClickForwarder;

// An ad service driven by the test: it logs each request, hands out one shared availability value
// that the test can flip, and leaves the result of a video open until the test completes it.
class FakeAds final : public Ads::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement& placement) override {
    placements.push_back(placement.value());
    return available;
  }
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(const std::string& screen,
                                                            const Ads::RewardedPlacement&) override {
    // Logged before the refusal check, so a refused request is recorded too.
    shownOn.push_back(screen);
    // An empty option means that no video was started; `watched` is then left as it was.
    if (refuse) return {};
    return W::Functional::Option<Ads::RewardedAdResult>(
        Ads::RewardedAdResult{W::Concurrent::Future<bool>::async(watched)});
  }
  // Starts as unavailable, so a test has to switch it on before the card can appear.
  std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>> available =
      W::Reactive::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::NotAvailable);
  bool refuse = false;
  // Null until a video has been started. `async` fills it with the promise behind the returned
  // future, so a test may complete it only after a tap on the watch button that was not refused.
  std::shared_ptr<W::Concurrent::Promise<bool>> watched;
  std::vector<std::string> placements, shownOn;
};

class GemOfferTest : public wren_test::UIFixture {
 protected:
  GemOfferTest() {
    // The tween runner is shared by the whole process, so it is reset before this test's card
    // starts any animation.
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    auto& canvas = makeCanvas();
    auto& root = rect(canvas.sceneObject(), "Offer", {}, {400, 300}).sceneObject();
    auto& b = root.addComponent<GemForRewardedAdOfferBinding>();
    // The tint fills the 400 by 300 root while the card covers the middle 200 by 160, which leaves
    // a border where a tap meets the tint alone.
    auto& tint = image(root, "Tint", {}, {400, 300});
    tint.setColor({0, 0, 0, 0.6f});
    b.tint = tint;
    auto& card = rect(root, "Card", {0, 0}, {200, 160});
    b.card = card;
    b.watchAdButton =
        image(card.sceneObject(), "Watch", {0, -40}, {120, 50}).sceneObject().addComponent<Forwarder>();
    b.exitButton =
        image(card.sceneObject(), "Exit", {80, 60}, {30, 30}).sceneObject().addComponent<Forwarder>();
    backing = &b;
    // Built last, once the binding's tint, card and buttons are set. The callbacks add up the gems
    // sent flying and collect the messages shown to the player.
    offer = std::make_unique<GemForRewardedAdOfferBinding::Init>(
        b, ads, "Weapons Upgrade",
        GemForRewardedAdOfferBinding::Init::Gems{&gems, [this](int n) { flown += n; }},
        [this](const std::string& t) { infos.push_back(t); });
  }
  bool shown() const { return backing->sceneObject().activeSelf(); }
  // One second in ten steps, enough for the card's opening or closing to finish before its state
  // is checked.
  void settle() { frames(10, 0.1f); }

  // Must stay ahead of `gems`, whose initialiser takes its storage from this member.
  game_state_test::StoreFile file;
  Assets::Code::Models::PremiumCurrencyModel gems{file.storage()};
  FakeAds ads;
  GemForRewardedAdOfferBinding* backing = nullptr;
  // Declared after `gems` and `ads`, so it is destroyed before the objects it was given.
  std::unique_ptr<GemForRewardedAdOfferBinding::Init> offer;
  int flown = 0;
  std::vector<std::string> infos;
};

TEST_F(GemOfferTest, ShownOnlyWithAVideoAndAWatchedVideoGivesOneGem) {
  EXPECT_FALSE(shown());
  offer->tryShow();
  settle();
  EXPECT_FALSE(shown());
  // The offer did ask about its placement, so the card stayed hidden because of the answer and not
  // because the question was skipped.
  EXPECT_EQ(ads.placements.back(), "Free_Gem");

  ads.available->setValue(Ads::AdAvailability::Available);
  offer->tryShow();
  settle();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(offer->isActive()->value());
  // The centre of the watch button.
  click(screen({0, -40}));
  EXPECT_EQ(ads.shownOn, std::vector<std::string>{"Weapons Upgrade"});
  EXPECT_TRUE(shown());  // the video plays
  ads.watched->complete(true);
  settle();
  // The gem is checked in the saved balance, and the callback must have been told of the same
  // single gem.
  EXPECT_EQ(gems.savedValue(), 1);
  EXPECT_EQ(flown, 1);
  EXPECT_FALSE(shown());
}

TEST_F(GemOfferTest, EveryOtherWayOutClosesTheCardWithoutAGem) {
  ads.available->setValue(Ads::AdAvailability::Available);
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> infos;
  };
  const std::vector<Case> cases = {
      {"exit button",
       [&] {
         click(screen({80, 60}));
       },
       {}},
      {"tint",
       [&] {
         // Inside the tint, which reaches 200 to each side and 150 up and down, but outside the
         // card, which reaches 100 and 80.
         click(screen({-180, 130}));
       },
       {}},
      {"back press", [&] { offer->hide(); }, {}},
      {"video closed early",
       [&] {
         click(screen({0, -40}));
         ads.watched->complete(false);
       },
       {}},
      {"service refuses",
       [&] {
         ads.refuse = true;
         click(screen({0, -40}));
         // Put back so that the next case starts with a working service.
         ads.refuse = false;
       },
       {"No video ad available"}},
      {"no video by the time of the tap",
       [&] {
         // The video goes away after the card has opened, so availability has to be checked again
         // at the tap. It is restored afterwards because `tryShow` needs it.
         ads.available->setValue(Ads::AdAvailability::NotAvailable);
         click(screen({0, -40}));
         ads.available->setValue(Ads::AdAvailability::Available);
       },
       {"No video ad available"}},
  };
  // One offer goes through all the cases, so the assertion after `tryShow` also proves that each
  // way of closing leaves the card able to open again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    infos.clear();
    offer->tryShow();
    settle();
    ASSERT_TRUE(shown());
    c.act();
    settle();
    EXPECT_FALSE(shown());
    EXPECT_EQ(infos, c.infos);
    // The balance is shared by the cases too, so a gem wrongly given in one of them would fail the
    // later ones as well.
    EXPECT_EQ(gems.savedValue(), 0);
  }
}

}  // namespace
}  // namespace weapons_gem_offer_test
