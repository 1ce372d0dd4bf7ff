// The world unlock offer: its watch-ad button follows the video's availability while the screen is shown,
// a watched video (or, with the developer shortcuts, a click without one) raises one event, and it says
// whether it has anything to offer.
#include "Assets/Code/Screens/Unlock/WorldUnlockScreen.hpp"

#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"

namespace economy_test {
namespace {

namespace U = Assets::Code::Screens::Unlock;
// The placement the screen asks the ads about. Availability is set under this name, and a recorded
// show ends with it, as in "World Unlock Unlock_World".
const std::string kPlacement = "Unlock_World";

// The tests call build() themselves because the shortcuts are fixed when the screen is
// constructed. A test that builds more than once must dispose the tracker and destroy the object
// between rounds, as the loops below do.
class WorldUnlockScreenTest : public EconomyScreensFixture {
 protected:
  void build(bool testingShortcuts) {
    object = &instantiate("Screens/WorldUnlockScreen");
    backing = object->getComponent<U::WorldUnlockScreen>();
    ASSERT_NE(backing, nullptr);
    // The deleter does nothing: ads belongs to the fixture, and the shared pointer only lends it
    // to the screen.
    screen = std::make_shared<U::WorldUnlockScreen::Init>(
        *backing, std::shared_ptr<AN::RewardedAds>(&ads, [](auto*) {}), nullptr, nullptr, testingShortcuts);
    // Hidden until goToNextScreen shows it, so a test can also look at the screen before its first
    // showing.
    object->setActive(false);
    screen->watchedIncentivized()->subscribe(tracker, [this](const W::Functional::Unit&) { ++watched; });
  }
  // The subscription goes first, as its callback writes to this object. The screen goes next,
  // while the base fixture and the ads it was lent still exist.
  ~WorldUnlockScreenTest() override {
    tracker.Dispose();
    screen.reset();
  }
  // Reads the button's own flag, not its parents', so the answer means something even while the
  // whole screen is inactive.
  bool watchAdShown() const { return backing->_watchAd->sceneObject().activeSelf(); }
  void click() {
    frames(2);  // laid out
    clickAt(backing->_watchAd->sceneObject());
  }

  engine::SceneObject* object = nullptr;
  U::WorldUnlockScreen* backing = nullptr;
  std::shared_ptr<U::WorldUnlockScreen::Init> screen;
  W::Functional::DisposableTracker tracker;
  int watched = 0;
};

TEST_F(WorldUnlockScreenTest, TheWatchAdButtonFollowsTheVideoWhileShownAndAlwaysShowsWithShortcuts) {
  // Without shortcuts the button goes hidden, shown, hidden as the video comes and goes. With them
  // every check expects it shown.
  for (const bool shortcuts : {false, true}) {
    SCOPED_TRACE(shortcuts ? "shortcuts" : "no shortcuts");
    ads.setAvailable(kPlacement, false);
    build(shortcuts);
    EXPECT_EQ(watchAdShown(), shortcuts) << "before the first showing";
    screens->goToNextScreen(screen);
    EXPECT_EQ(watchAdShown(), shortcuts);
    ads.setAvailable(kPlacement, true);
    EXPECT_TRUE(watchAdShown());
    ads.setAvailable(kPlacement, false);
    EXPECT_EQ(watchAdShown(), shortcuts);
    // Left: the button no longer follows.
    screens->back();
    // The video is back, but the screen has been left: without shortcuts the button has to stay
    // hidden.
    ads.setAvailable(kPlacement, true);
    EXPECT_EQ(watchAdShown(), shortcuts);
    // The next round subscribes through this same tracker, so the old screen's subscription is
    // dropped before its object is destroyed.
    tracker.Dispose();
    object->destroyImmediate();
  }
}

TEST_F(WorldUnlockScreenTest, OnlyAVideoWatchedToTheEndOrAShortcutClickWithoutOneCounts) {
  // One click and its outcome. In the last row there is no video, so the click records no show and
  // finish() is not called, yet the shortcut alone raises the one event.
  struct Case {
    const char* what;
    bool shortcuts, available;
    int finish;  // -1: no show, 0: closed early, 1: watched
    int events;
  };
  const Case cases[] = {
      {"watched", false, true, 1, 1},
      {"closed early", false, true, 0, 0},
      {"watched with shortcuts", true, true, 1, 1},
      {"no video, shortcuts", true, false, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture lives through all rows, so the counter and the recorded shows start again from
    // nothing in each.
    watched = 0;
    ads.shows.clear();
    ads.setAvailable(kPlacement, c.available);
    build(c.shortcuts);
    screens->goToNextScreen(screen);
    click();
    EXPECT_EQ(ads.shows.size(), c.finish >= 0 ? 1u : 0u);
    if (c.finish >= 0) {
      // at() throws if no show was recorded; the size check above does not stop the test.
      EXPECT_EQ(ads.shows.at(0), "World Unlock Unlock_World");
      EXPECT_EQ(watched, 0) << "nothing before the video ends";
      ads.finish(c.finish == 1);
    }
    EXPECT_EQ(watched, c.events);
    screens->back();
    tracker.Dispose();
    object->destroyImmediate();
  }
}

TEST_F(WorldUnlockScreenTest, AVideoThatEndsAfterThePlayerLeftStillCounts) {
  ads.setAvailable(kPlacement, true);
  build(false);
  screens->goToNextScreen(screen);
  click();
  // The screen is left between the click and the end of the video. The fixture still holds the
  // screen and the subscription, so the event has somewhere to arrive.
  screens->back();
  ads.finish(true);
  EXPECT_EQ(watched, 1);
}

TEST_F(WorldUnlockScreenTest, ItHasSomethingToOfferWhenAVideoCanBeShownNowOrTheCoinButtonIsOn) {
  build(false);
  auto& coins = backing->_buyWithCoins->sceneObject();
  // With the coin button off, the answer depends on the video alone.
  coins.setActive(false);
  ads.setAvailable(kPlacement, false);
  EXPECT_FALSE(screen->hasActiveButtons());
  // Before the first showing too: the offer is not refused for a video that is there.
  ads.setAvailable(kPlacement, true);
  EXPECT_TRUE(screen->hasActiveButtons());
  EXPECT_TRUE(watchAdShown());
  screens->goToNextScreen(screen);
  screens->back();
  // Gone since the last showing: no button for a video that cannot be shown.
  ads.setAvailable(kPlacement, false);
  // The screen is asked first and the button looked at second: after back() the button no longer
  // follows the video, so what counts is its state once the question has been answered.
  EXPECT_FALSE(screen->hasActiveButtons());
  EXPECT_FALSE(watchAdShown());
  // There is still no video here, so the coin button alone is enough for an offer.
  coins.setActive(true);
  EXPECT_TRUE(screen->hasActiveButtons());
}

TEST_F(WorldUnlockScreenTest, TheAdFreeLookAndTheCountersOverIt) {
  build(false);
  auto& shown = canvasRect->sceneObject().createChild("NoAdsBadge");
  auto& hidden = canvasRect->sceneObject().createChild("AdHint");
  // Each object starts in the opposite of its expected state, so both checks need disableNoAds()
  // to have changed something.
  shown.setActive(false);
  // The lists are filled after the screen was built, so they have to be read when disableNoAds()
  // is called and not at construction.
  backing->noAdsObjectsToEnable = {engine::Handle<engine::SceneObject>(&shown)};
  backing->noAdsObjectsToDisable = {engine::Handle<engine::SceneObject>(&hidden)};
  screen->disableNoAds();
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_FALSE(hidden.activeSelf());
  auto view = screen->asScreenWithCoinsView();
  ASSERT_TRUE(view.isSome());
  EXPECT_TRUE(view.unsafeGetValue()->coinsViewEnabled()->value());
  EXPECT_FALSE(view.unsafeGetValue()->expViewEnabled()->value());
  EXPECT_FALSE(view.unsafeGetValue()->premiumCurrencyViewEnabled()->value());
}

TEST_F(WorldUnlockScreenTest, Picture) {
  ads.setAvailable(kPlacement, true);
  build(false);
  // Both ways to pay are turned on so that the picture and the target check cover both buttons.
  backing->_buyWithCoins->sceneObject().setActive(true);
  backing->_coinPrice->setText("1000");
  screens->goToNextScreen(screen);
  backing->_worldName->setText("Beach");
  settle();
  savePicture("world-unlock");
  expectTargetsOnScreen(*object);
}

}  // namespace
}  // namespace economy_test
