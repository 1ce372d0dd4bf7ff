// The revive popup from its template in the data tree, over a scriptable rewarded-ad service: when it
// shows, its answers for every way the player can react, its animation on unscaled time while the game
// is stopped (time scale 0 must not hold it), and answers that arrive twice.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "Assets/Code/Screens/PlayUI/RevivePopupBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

namespace hud_test {
namespace {

namespace Ad = com::quillbeam::WrenGame::AdNetworks;

// Availability set by the test; each show either cannot start (no result) or gives a result whose
// "watched" answer the test completes.
class FakeRewardedAds final : public Ad::RewardedAds {
 public:
  // The popup is handed this same object, so a later setValue() changes what its next showPopup()
  // sees.
  std::shared_ptr<W::Reactive::RxRef<Ad::AdAvailability>> availability =
      W::Reactive::RxRef<Ad::AdAvailability>::a(Ad::AdAvailability::Available);
  // False makes showRewarded() return no result, though the attempt is still logged in asked.
  bool adStarts = true;
  std::vector<std::string> asked;  // "available Revive", "show revive-popup Revive"
  // Set by Future::async() when a show starts an ad, so a test may complete it only after watch
  // has been pressed with adStarts true.
  std::shared_ptr<W::Concurrent::Promise<bool>> watched;

  std::shared_ptr<W::Reactive::IRxVal<Ad::AdAvailability>> rewardedAdAvailable(
      const Ad::RewardedPlacement& placement) override {
    asked.push_back("available " + placement.value());
    return availability;
  }
  W::Functional::Option<Ad::RewardedAdResult> showRewarded(const std::string& screen,
                                                           const Ad::RewardedPlacement& placement) override {
    asked.push_back("show " + screen + " " + placement.value());
    if (!adStarts) return {};
    return W::Functional::Option<Ad::RewardedAdResult>(
        Ad::RewardedAdResult{W::Concurrent::Future<bool>::async(watched)});
  }
};

// Puts the popup template under the fixture's canvas, joins it to the fake ad service and hides
// it, with game time stopped for the whole test. open() shows it and records the reply in answer;
// the tests then press a button or complete the ad and step frames with realSeconds().
class RevivePopupTest : public HudFixture {
 protected:
  RevivePopupTest() {
    auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/RevivePopup");
    if (!tmpl) throw std::runtime_error("no revive popup template");
    object = tmpl->instantiate(canvasRect->transform());
    binding = object->getComponent<S::RevivePopupBinding>();
    popup = std::make_unique<S::RevivePopupBinding::Init>(*binding, ads);
    popup->setActive(false);
    // The run stops game time while the offer is open.
    stopTime->setActive(true);
  }
  ~RevivePopupTest() override {
    // The popup goes while the scene object it works on and the ad service still exist; the
    // members and the base fixture are destroyed after this body.
    popup.reset();
    stopTime->setActive(false);
  }

  // Frames of real time; the game's time stays stopped.
  void realSeconds(float s) {
    // The small allowance keeps rounding in the sum of 0.05 steps from adding a frame: 0.7 gives
    // 14 ticks, 0.3 gives 6.
    for (float t = 0; t < s - 1e-4f; t += 0.05f) eng.tick(0.05f);
  }
  void tap(engine::SceneObject& o) {
    input->simulated().touchBegin(3, centre(o));
    frame();
    input->simulated().touchEnd(3, centre(o));
    frame();
  }
  engine::SceneObject& watch() { return binding->watchAdButton->sceneObject(); }
  engine::SceneObject& decline() { return binding->declineButton->sceneObject(); }
  engine::SceneObject& close() { return binding->closeButton->sceneObject(); }
  float panelScale() const { return binding->popupTransform->localScale().x; }

  // Opens the popup and lets it animate in; the answer lands in `answer`.
  void open() {
    // Cleared per showing, so the callback's check catches a second answer to this one and not the
    // reply left from the last.
    answer.reset();
    auto f = popup->showPopup();
    ASSERT_TRUE(f.isSome());
    f.get().onComplete([this](bool v) {
      EXPECT_FALSE(answer.has_value()) << "answered once";
      answer = v;
    });
    // Longer than the template's 600 ms animation, so callers start with a popup fully in place.
    realSeconds(0.7f);
  }

  // Declared before popup, which refers to it, so that it is destroyed after it.
  FakeRewardedAds ads;
  std::shared_ptr<W::Components::TimeScaleMultiplier> stopTime =
      W::Components::TimeScaleMultiplier::a(0, false);
  engine::SceneObject* object = nullptr;
  S::RevivePopupBinding* binding = nullptr;
  std::unique_ptr<S::RevivePopupBinding::Init> popup;
  std::optional<bool> answer;
};

// showPopup() asks for availability once per call, and both refusals must end there: two log
// entries and no show.
TEST_F(RevivePopupTest, NoReviveAdNoPopup) {
  for (auto a : {Ad::AdAvailability::NotAvailable, Ad::AdAvailability::LimitReached}) {
    ads.availability->setValue(a);
    EXPECT_TRUE(popup->showPopup().isNone());
    realSeconds(0.2f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(popup->isActive());
    EXPECT_FALSE(popup->handleBack()) << "a hidden popup does not take the back key";
  }
  EXPECT_EQ(ads.asked, (std::vector<std::string>{"available Revive", "available Revive"}));
}

TEST_F(RevivePopupTest, AnswersForEveryWayThePlayerReacts) {
  struct Row {
    const char* reaction;
    std::function<void()> act;
    bool expected;
  };
  // The first row answers true although nothing was watched: when no ad can start, the player gets
  // the revive all the same. The comma there runs the assignment before the tap.
  const Row rows[] = {
      {"watch, no ad can start", [&] { ads.adStarts = false, tap(watch()); }, true},
      {"watch, ad watched to the end",
       [&] {
         tap(watch());
         EXPECT_FALSE(answer.has_value()) << "waits for the ad";
         ads.watched->complete(true);
       },
       true},
      {"watch, ad closed early",
       [&] {
         tap(watch());
         ads.watched->complete(false);
       },
       false},
      {"decline", [&] { tap(decline()); }, false},
      {"close", [&] { tap(close()); }, false},
      {"back key", [&] { EXPECT_TRUE(popup->handleBack()); }, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.reaction);
    // The first row switches this off, which would leave the later watch rows without an ad to
    // complete.
    ads.adStarts = true;
    open();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(popup->isActive());
    r.act();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, r.expected);
    EXPECT_FALSE(popup->isActive()) << "the back key is no longer taken";
    EXPECT_FALSE(popup->handleBack());
    EXPECT_TRUE(object->activeSelf()) << "visible while it animates out";
    realSeconds(0.7f);
    EXPECT_FALSE(object->activeSelf());
  }
  // The last three rows never press watch, so the final entry comes from the back key row's
  // showPopup().
  EXPECT_EQ(ads.asked.back(), "available Revive");
  EXPECT_NE(std::find(ads.asked.begin(), ads.asked.end(), "show revive-popup Revive"), ads.asked.end());
}

TEST_F(RevivePopupTest, AnimatesOnUnscaledTimeWhileTheGameIsStopped) {
  ASSERT_FLOAT_EQ(eng.time().timeScale(), 0);
  EXPECT_EQ(binding->popupAnimDuration.millis(), 600) << "as the template sets it";
  ASSERT_TRUE(popup->showPopup().isSome());
  EXPECT_TRUE(object->activeSelf());
  // Half of 600 ms, so the panel should be near half size; on scaled time it would not have moved.
  realSeconds(0.3f);
  EXPECT_GT(panelScale(), 0.3f);
  EXPECT_LT(panelScale(), 0.7f);
  EXPECT_LT(binding->tint->color().a, 0.65f);
  realSeconds(0.35f);
  EXPECT_FLOAT_EQ(panelScale(), 1);
  EXPECT_NEAR(binding->tint->color().a, 0.65f, 1e-4f);
  tap(decline());
  realSeconds(0.3f);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_LT(panelScale(), 0.9f);
  realSeconds(0.35f);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_FLOAT_EQ(eng.time().timeScale(), 0) << "the popup never touches the time scale";
}

TEST_F(RevivePopupTest, WithoutADurationTheAnimationTakesASecond) {
  // Built without the template to reach the default duration, with only popupTransform set; the
  // object itself serves as the panel that scales.
  auto& o = canvasRect->sceneObject().createChild("Bare Popup");
  o.addComponent<engine::RectTransform>();
  auto& bare = o.addComponent<S::RevivePopupBinding>();
  EXPECT_EQ(bare.popupAnimDuration.millis(), 1000);
  bare.popupTransform = engine::Handle<engine::Transform>(o.transform());
  S::RevivePopupBinding::Init init(bare, ads);
  init.setActive(false);
  ASSERT_TRUE(init.showPopup().isSome());
  // Half of the default second gives a scale near 0.5; the 0.55 s after it makes 1.05 s, past the
  // end.
  realSeconds(0.5f);
  EXPECT_NEAR(o.transform().localScale().x, 0.5f, 0.08f);
  realSeconds(0.55f);
  EXPECT_FLOAT_EQ(o.transform().localScale().x, 1);
}

TEST_F(RevivePopupTest, OnlyTheFirstAnswerCounts) {
  open();
  tap(watch());
  tap(watch());
  EXPECT_EQ(std::count(ads.asked.begin(), ads.asked.end(), "show revive-popup Revive"), 1)
      << "a second press of watch during one showing does nothing";
  // Decline settles the answer as false while the ad is still pending; close and then the ad's own
  // true come too late to change it.
  tap(decline());
  tap(close());
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(*answer);
  // The ad's own answer comes after the player declined.
  ads.watched->tryComplete(true);
  EXPECT_FALSE(*answer);
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "showPopup tried to complete twice!"));
  // A later death shows it again with a fresh answer.
  realSeconds(0.7f);
  open();
  tap(decline());
  // open() cleared the answer, so this false belongs to the new showing.
  EXPECT_EQ(answer, std::optional<bool>(false));
}

}  // namespace
}  // namespace hud_test
