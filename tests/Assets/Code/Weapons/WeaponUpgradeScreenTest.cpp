// The weapon screen from the data tree: selecting, the locked weapon's message, buying a level with the
// confirmation popup, back presses, the one-time tutorial and the free-gem card's schedule.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Code/Models/PremiumCurrencyModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMorePremiumCurrency.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Tumble/TumbleTypes.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace weapon_upgrade_screen_test {
namespace {

using namespace Assets::Code::Weapons;
namespace Ads = com::quillbeam::WrenGame::AdNetworks;
namespace W = com::quillbeam::WrenLib;
using Screen = WeaponUpgradeScreen::Init;
using State = WeaponButton::Init::State;

// Rewarded ads under the test's control: availability is a value the test sets, and showing an ad
// yields no result.
class FakeAds final : public Ads::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<Ads::AdAvailability>> rewardedAdAvailable(
      const Ads::RewardedPlacement&) override {
    // The placement is ignored and the same reactive value is handed out each time, so one
    // setValue reaches every holder.
    return available;
  }
  W::Functional::Option<Ads::RewardedAdResult> showRewarded(const std::string&,
                                                            const Ads::RewardedPlacement&) override {
    return {};
  }
  std::shared_ptr<W::Reactive::RxRef<Ads::AdAvailability>> available =
      W::Reactive::RxRef<Ads::AdAvailability>::a(Ads::AdAvailability::Available);
};

// Cannon (1, 2, 3 gems) and saw (1, 2) unlocked; the spring locked, given at player level 5.
class WeaponUpgradeScreenTest : public dialog_test::DialogFixture {
 protected:
  // The model reset comes before the weapons are built, so nothing is left over from an earlier
  // test. Types are registered before the load that needs them. Unlocking indices 0 and 1 leaves
  // the spring, index 2, as the locked case.
  WeaponUpgradeScreenTest() {
    WeaponModel::resetForTests();
    WeaponUpgradeData::registerType();
    registerWeaponScreenTypes();
    Assets::Code::Tumble::registerTumbleTypes();  // the screen's tutorial
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    data = engine::Resources::instance().load<WeaponUpgradeData>("Weapons/WeaponUpgradeData");
    weapons = std::make_unique<WeaponUpgradeData::Init>(*data, file.storage());
    weapons->weaponModels[0]->unlock();
    weapons->weaponModels[1]->unlock();
    // The handler captures this fixture, so the subscription is tied to the tracker, which the
    // destructor disposes.
    events->subscribe(tracker, [this](const auto& e) { pushed.push_back(e); });
  }
  // Tears down from the user to the used: the visit was built on the screen, so it goes first,
  // then the screen, then the event subscription.
  ~WeaponUpgradeScreenTest() override {
    visit.reset();
    screen.reset();
    tracker.Dispose();
    WeaponModel::resetForTests();
  }
  // Sets the balance before the screen is built and entered, because the tutorial decision on
  // entry depends on what the gems can buy. A failed ASSERT here leaves only this helper, not the
  // calling test.
  void open(std::int32_t withGems) {
    gems.setValue(withGems);
    auto* tmpl = data->weaponUpgradeScreen.get();
    ASSERT_NE(tmpl, nullptr);
    auto* obj = tmpl->instantiate(*canvasRect);
    ASSERT_NE(obj, nullptr);
    Screen::Deps d;
    d.weapons = weapons->weaponModels;
    // This 5 is what the locked button shows and what the "Reach level 5" message quotes.
    d.weaponRewards = {{"spring", 5}};
    d.gems = &gems;
    d.flyGemsToCounter = [](int) {};
    d.showInfo = [this](const std::string& t) { infos.push_back(t); };
    d.screenEvents = events;
    d.ads = &ads;
    d.storage = file.storage();
    screen = std::make_shared<Screen>(*obj->getComponent<WeaponUpgradeScreen>(), d);
    newVisit();
  }
  // One more entry to the same screen. The old visit is destroyed before onEnter, so two visits
  // never overlap, while the screen and its storage carry over; the tutorial flag and the card's
  // schedule can therefore be followed across entries.
  void newVisit() {
    visit.reset();
    screen->onEnter();
    visit = std::make_unique<Screen::Refresh>(screen, [this] { ++plays; });
    settle();
  }
  WeaponButtonWithText& button(std::size_t i) { return *screen->weaponButtons[i]->backing; }
  engine::SceneObject& upgradeOf(std::size_t i) { return button(i).upgradeBtn->sceneObject(); }
  WeaponUpgradeScreen& ui() { return *screen->backing; }
  // Reads the state from the objects switched on in the scene, not from the models. The locked
  // look is tested first and wins over the selected one.
  std::vector<State> states() {
    std::vector<State> out;
    for (std::size_t i = 0; i < 3; ++i) {
      auto& b = *button(i).weaponButton;
      out.push_back(b.disabledGO->activeSelf()   ? State::Locked
                    : b.selectedGO->activeSelf() ? State::Selected
                                                 : State::Unlocked);
    }
    return out;
  }

  // Declared first because gems takes its storage in its own initializer; members are built in
  // this order and destroyed in reverse, so the store also outlives its users.
  game_state_test::StoreFile file;
  Assets::Code::Models::PremiumCurrencyModel gems{file.storage()};
  FakeAds ads;
  const WeaponUpgradeData* data = nullptr;
  std::unique_ptr<WeaponUpgradeData::Init> weapons;
  std::shared_ptr<W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>> events =
      W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a();
  W::Functional::DisposableTracker tracker;
  std::vector<Assets::Code::Screens::Events::ScreenEventPtr> pushed;
  std::vector<std::string> infos;
  std::shared_ptr<Screen> screen;
  std::unique_ptr<Screen::Refresh> visit;
  int plays = 0;
};

TEST_F(WeaponUpgradeScreenTest, SelectingBuyingAndTheLockedWeapon) {
  screen.reset();
  file.storage()->boolean(Screen::tutorialKey, false)->setValue(true);  // tutorial seen: the card may come
  ads.available->setValue(Ads::AdAvailability::NotAvailable);
  open(0);
  render->readScreen().savePng(testOut() + "/weapon-upgrade.png");
  EXPECT_EQ(states(), (std::vector<State>{State::Selected, State::Unlocked, State::Locked}));
  EXPECT_EQ(ui().title->text(), "Cannon");
  EXPECT_EQ(button(2).lockedText->text(), "5");
  EXPECT_EQ(button(0).price->text(), "1");
  clickAt(button(1).sceneObject());
  EXPECT_EQ(states(), (std::vector<State>{State::Unlocked, State::Selected, State::Locked}));
  EXPECT_EQ(ui().title->text(), "Saw");
  clickAt(button(2).sceneObject());
  // A click on a locked weapon only gives the message; the selection stays on the saw, as the next
  // check shows.
  EXPECT_EQ(infos, std::vector<std::string>{"Reach level 5 to unlock Spring!"});
  EXPECT_EQ(states()[1], State::Selected);

  // One gem short: the shop is asked for, no popup.
  clickAt(upgradeOf(0));
  // The balance is 0 and the price 1, so the click pushes one event. It is compared by pointer
  // with the shared instance.
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0], Assets::Code::Screens::Events::ScreenEventNeedMorePremiumCurrency::instance());
  EXPECT_FALSE(screen->popupOpen());

  // Exactly the price: the popup; a back press declines and keeps the gems.
  gems.setValue(1);
  // A balance equal to the price is enough: 1 gem against a price of 1 opens the popup.
  clickAt(upgradeOf(0));
  ASSERT_TRUE(screen->popupOpen());
  EXPECT_EQ(ui().popupPrice->text(), "1");
  EXPECT_EQ(ui().popupDescription->text(), "Bigger balls");
  render->readScreen().savePng(testOut() + "/weapon-upgrade-popup.png");
  // True means the press was used up here, in this case by closing the popup. Declining leaves
  // both the gems and the weapon's level as they were.
  EXPECT_TRUE(visit->handleBack());
  EXPECT_FALSE(screen->popupOpen());
  EXPECT_EQ(gems.savedValue(), 1);
  EXPECT_EQ(weapons->weaponModels[0]->level(), 0);

  clickAt(upgradeOf(0));
  clickAt(ui().popupYes->sceneObject());
  settle();
  EXPECT_FALSE(screen->popupOpen());
  // The purchase takes 1 - 1 = 0 from the saved balance, and the displayed balance must agree once
  // things have settled.
  EXPECT_EQ(gems.savedValue(), 0);
  EXPECT_EQ(gems.viewValue(), 0);
  EXPECT_EQ(weapons->weaponModels[0]->level(), 1);
  EXPECT_EQ(states()[0], State::Selected);
  // The label counts from one while level() counts from zero, so level 1 reads "2". The price has
  // moved on to the cannon's second step, also 2.
  EXPECT_EQ(button(0).level->text(), "2");
  EXPECT_EQ(button(0).price->text(), "2");
  EXPECT_FALSE(visit->handleBack());  // nothing open: the screens part goes back

  // With back disabled the press is swallowed even though nothing is open, unlike the check just
  // before.
  visit->backIsDisabled = true;
  EXPECT_TRUE(visit->handleBack());

  clickAt(ui().playButton->sceneObject());
  EXPECT_EQ(plays, 1);
}

TEST_F(WeaponUpgradeScreenTest, TheTutorialShowsOnceWhenTheFirstTwoAreAffordable) {
  // Each weapon is held against the balance on its own: 1 gem covers either step, though not both
  // together, and that is enough for the tutorial.
  open(1);  // buys the cannon's step (1) and the saw's (1)
  EXPECT_TRUE(visit->tutorialShown());
  EXPECT_TRUE(ui().tutorial->activeSelf());
  // The flag is stored as soon as the tutorial is shown, with no click needed.
  EXPECT_TRUE(file.storage()->boolean(Screen::tutorialKey, false)->value());
  render->readScreen().savePng(testOut() + "/weapon-upgrade-tutorial.png");
  // The gems and levels are unchanged, so the stored flag is what keeps the tutorial away this
  // time.
  newVisit();
  EXPECT_FALSE(visit->tutorialShown());
  EXPECT_FALSE(ui().tutorial->activeSelf());
}

TEST_F(WeaponUpgradeScreenTest, OneAffordableWeaponIsNoTutorialAndTheCardComesEveryThirdEntry) {
  // With 1 gem the cannon's step (1) is affordable and the saw's (2) is not, which leaves one
  // weapon where the tutorial wants two.
  weapons->weaponModels[1]->upgrade();  // the saw's next step costs 2
  open(1);
  EXPECT_FALSE(visit->tutorialShown());
  EXPECT_FALSE(file.storage()->boolean(Screen::tutorialKey, false)->value());
  EXPECT_FALSE(screen->offer->isActive()->value());  // tutorial not seen: no card yet

  // Marks the tutorial as seen by hand, since it was not shown. The entry made by open() still
  // counts as the first, so the card is due on the second call of enter below.
  screen->tutorialWatched->setValue(true);
  const auto enter = [this] {
    newVisit();
    return screen->offer->isActive()->value();
  };
  EXPECT_FALSE(enter());  // entry 2
  EXPECT_TRUE(enter());   // entry 3
  settle();
  render->readScreen().savePng(testOut() + "/weapon-upgrade-gem-offer.png");
  EXPECT_TRUE(visit->handleBack());  // closes the card
  EXPECT_FALSE(screen->offer->isActive()->value());
  settle();
  // Closing the card starts no shorter wait: entries 4 and 5 pass without it.
  EXPECT_FALSE(enter());  // entry 4
  EXPECT_FALSE(enter());  // entry 5
}

}  // namespace
}  // namespace weapon_upgrade_screen_test
