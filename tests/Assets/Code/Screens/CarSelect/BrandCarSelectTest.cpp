// The brand car select screens: a row of buttons on which a locked car is unlocked directly by coins or a
// rewarded ad (ORB), or a preview with a select button and an unlock popup (Tumble).
#include "Assets/Code/Screens/Forwarded/CarSelectScreenORB.hpp"
#include "Assets/Code/Screens/Forwarded/CarSelectScreenTumble.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/Assets/Code/Screens/CarSelect/CarUnlocksFixture.hpp"

namespace car_unlocks_test {
namespace {

using Click = W::Components::ui::UIClickForwarder;

// Calls the handler directly, with no pointer position involved. ASSERT_NE returns only from this
// helper, so a null target marks the test failed while the caller goes on to its next line.
void tap(Click* c) {
  ASSERT_NE(c, nullptr);
  engine::PointerEventData e;
  c->onPointerClick(e);
}

// Shared base of the two brand tests. The destructor disposes the tracker first, so the
// subscriptions that write into clicks end while clicks and selected still exist.
class BrandCarSelectTest : public CarUnlocksFixture {
 protected:
  BrandCarSelectTest() { eng.scenes().createScene("Test"); }
  ~BrandCarSelectTest() override { tracker.Dispose(); }

  Click* child(engine::SceneObject& parent, const std::string& name) {
    return &parent.createChild(name).addComponent<Click>();
  }
  // Sets no unlock controller: these screens are built without one. The screen shares the
  // fixture's selected reference, so a test can read the selection the screen writes.
  F::CarSelectScreenBase::CreateArgs argsFor(const DemoWorld& w) {
    F::CarSelectScreenBase::CreateArgs a;
    a.world = w.model;
    a.ads = ads;
    a.analytics = analytics;
    a.selectedCar = selected;
    a.storage = file.storage();
    a.clock = clock;
    return a;
  }
  // Records each pushed car with whatever selected holds at that moment. An entry "wc0
  // selected=wc0" therefore shows that the selection was written before the push; the other order
  // would give "selected=none" on a first pick.
  std::vector<std::string> picked(const std::shared_ptr<F::CarSelectScreenBase::Init>& s) {
    s->carClick()->subscribe(tracker, [this](const F::CarPtr& c) {
      clicks.push_back(
          c->binding->uniqueIdentifier() + " selected=" +
          (selected->value().isSome() ? selected->value().get()->binding->uniqueIdentifier() : "none"));
    });
    return {};
  }

  engine::Engine eng;
  std::shared_ptr<W::Reactive::RxRef<W::Functional::Option<F::CarPtr>>> selected =
      W::Reactive::RxRef<W::Functional::Option<F::CarPtr>>::a({});
  W::Functional::DisposableTracker tracker;
  std::vector<std::string> clicks;
};

TEST_F(BrandCarSelectTest, OrbButtonsUnlockByCoinsOrAdAndPickOnlyOpenCars) {
  auto w = world(4, 1);
  // Unlocked before the screen exists, so the three buttons start out as a free, a locked and an
  // owned car.
  w.car(2)->unlockPermanently();
  auto& root = eng.createObject("ORB");
  auto& orb = root.addComponent<F::CarSelectScreenORB>();
  // Three buttons for four cars: the last car gets none.
  for (int i = 0; i < 3; ++i) {
    auto& o = root.createChild("Button" + std::to_string(i));
    auto& b = o.addComponent<F::CarButtonORB>();
    b.carPart = child(o, "Car");
    b.coinButton = child(o, "Coins");
    b.adButton = child(o, "Ad");
    b.lockMark = &o.createChild("Lock");
    // The buttons are registered before createScreen(), which compares their number with the
    // number of cars while it builds.
    orb._carButtons.emplace_back(b);
  }
  // The capture has to start before createScreen(), because the error about the missing button is
  // logged during that call.
  engine::LogCapture log;
  auto screen = std::dynamic_pointer_cast<F::CarSelectParallelCarUnlock::Init>(orb.createScreen(argsFor(w)));
  EXPECT_TRUE(log.contains(
      engine::LogKind::Error,
      "There are more cars than buttons at Assets.Code.Screens.Forwarded.CarSelectScreenORB.Init"));
  EXPECT_FALSE(screen->useBackground());
  std::vector<std::string> coinRequests;
  // The subscription keeps a reference to this local vector until the destructor disposes the
  // tracker, so no coin request may be pushed after the test body ends.
  screen->unlockCarWithCoins()->subscribe(
      tracker, [&](const F::CarPtr& c) { coinRequests.push_back(c->binding->uniqueIdentifier()); });
  picked(screen);

  auto& b = orb._carButtons;
  // The free car is open even though it is not owned; car 1 is locked; car 2 is owned.
  EXPECT_TRUE(b[0]->unlocked());
  EXPECT_FALSE(b[0]->lockMark->activeSelf());
  EXPECT_FALSE(b[1]->unlocked());
  EXPECT_TRUE(b[1]->lockMark->activeSelf());
  EXPECT_TRUE(b[2]->unlocked());

  tap(b[1]->carPart.get());  // a locked car does not react
  tap(b[0]->carPart.get());
  EXPECT_EQ(clicks, (std::vector<std::string>{"wc0 selected=wc0"}));  // selected before the click is pushed

  // The coin tap only pushes a request and does not unlock anything by itself: the check after the
  // failed ad still finds car 1 locked.
  tap(b[1]->coinButton.get());
  EXPECT_EQ(coinRequests, (std::vector<std::string>{"wc1"}));

  // An ad that ends with false leaves the car locked and its button usable, so a second tap can
  // show another ad; the unlock comes with finish(true).
  tap(b[1]->adButton.get());
  ads->finish(false);
  EXPECT_FALSE(w.car(1)->isUnlocked->value());
  tap(b[1]->adButton.get());
  ads->finish(true);
  EXPECT_TRUE(w.car(1)->isUnlocked->value());
  // The button follows the car's state without a rebuild: it opens and its coin button goes away
  // as soon as the ad has paid for the car.
  EXPECT_TRUE(b[1]->unlocked());
  EXPECT_FALSE(b[1]->coinButton->sceneObject().activeSelf());
  EXPECT_EQ(ads->shows.back(), "Car Select Unlock_Car_Car_Select");
  screen->disposeWorldBoundedScreen();
}

TEST_F(BrandCarSelectTest, TumblePreviewSelectAndUnlockPopup) {
  auto w = world(3, 1);
  auto& root = eng.createObject("Tumble");
  auto& t = root.addComponent<F::CarSelectScreenTumble>();
  for (int i = 0; i < 3; ++i) {
    auto& o = root.createChild("Button" + std::to_string(i));
    auto& b = o.addComponent<F::CarButtonTumble>();
    // Here the whole button takes the tap, while an ORB button has separate children for the car,
    // the coins and the ad.
    b.click = &o.addComponent<Click>();
    b.lockMark = &o.createChild("Lock");
    b.selectedMark = &o.createChild("Selected");
    t._carButtons.emplace_back(b);
  }
  t.carPreview = &root.createChild("Preview").addComponent<Assets::Code::Cars::CarSpritesDisplay>();
  t.selectButton = child(root, "Select");
  auto& popup = root.createChild("Popup");
  t.unlockPopup._baseGO = &popup;
  auto& watch = popup.createChild("WatchAd");
  t.unlockPopup._watchAd = &watch.addComponent<W::Binding::ToggleBinding>();
  t.unlockPopup._watchAd->whenEnabled = &watch.createChild("On");
  t.unlockPopup._watchAd->whenDisabled = &watch.createChild("Off");
  // The ad button's Click sits on the same object as the toggle and not in a popup field, so the
  // taps below fetch it with getComponent.
  watch.addComponent<Click>();
  t.unlockPopup._payCoins = child(popup, "Pay");
  t.unlockPopup._closeButton = child(popup, "Close");

  auto screen = std::dynamic_pointer_cast<F::CarSelectScreenTumble::Init>(t.createScreen(argsFor(w)));
  std::vector<std::string> coinRequests;
  screen->unlockCarWithCoins()->subscribe(
      tracker, [&](const F::CarPtr& c) { coinRequests.push_back(c->binding->uniqueIdentifier()); });
  picked(screen);
  // Building the screen selects the world's first car at once.
  EXPECT_EQ(selected->value().get()->binding->uniqueIdentifier(), "wc0");
  EXPECT_FALSE(popup.activeSelf());

  // Unlocked after the screen was built, so the next tap also proves that the buttons read the
  // car's current state and not a copy taken at creation.
  w.car(2)->unlockPermanently();
  tap(t._carButtons[2]->click.get());
  EXPECT_EQ(screen->selectedCarInner->value()->binding->uniqueIdentifier(), "wc2");
  EXPECT_FALSE(t._carButtons[0]->selectedMark->activeSelf());
  EXPECT_TRUE(t._carButtons[2]->selectedMark->activeSelf());
  tap(t.selectButton.get());
  // Exactly one entry: tapping the car button moved the preview and the selected mark but pushed
  // no pick. The push comes from the select button.
  EXPECT_EQ(clicks, (std::vector<std::string>{"wc2 selected=wc2"}));

  // A locked car opens the popup and leaves the preview; no ad: the ad button shows disabled and is inert.
  ads->availability->setValue(Ads::AdAvailability::NotAvailable);
  tap(t._carButtons[1]->click.get());
  EXPECT_TRUE(popup.activeSelf());
  EXPECT_EQ(screen->selectedCarInner->value()->binding->uniqueIdentifier(), "wc2");
  EXPECT_TRUE(t.unlockPopup._watchAd->whenDisabled->activeSelf());
  tap(watch.getComponent<Click>());
  EXPECT_TRUE(popup.activeSelf());
  EXPECT_TRUE(ads->shows.empty());
  // Back closes only the popup; a second back is the screen's.
  EXPECT_TRUE(screen->handleBack());
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_FALSE(screen->handleBack());

  // Handling back left the popup reusable, so the same locked car can open it again.
  tap(t._carButtons[1]->click.get());
  tap(t.unlockPopup._payCoins.get());
  tap(t.unlockPopup._payCoins.get());  // the first answer wins
  EXPECT_EQ(coinRequests, (std::vector<std::string>{"wc1"}));
  EXPECT_FALSE(popup.activeSelf());

  // Availability changes while the popup is closed, and the next opening has a working ad button.
  // Car 1 is still locked here because the coin request went unanswered.
  ads->availability->setValue(Ads::AdAvailability::Available);
  tap(t._carButtons[1]->click.get());
  tap(watch.getComponent<Click>());
  ads->finish(true);
  EXPECT_TRUE(w.car(1)->isUnlocked->value());
  EXPECT_FALSE(t._carButtons[1]->lockMark->activeSelf());
  screen->disposeWorldBoundedScreen();
}

}  // namespace
}  // namespace car_unlocks_test
