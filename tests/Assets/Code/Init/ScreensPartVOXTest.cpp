// The edition's screens part: the economy events, the daily reward before the world choice, the race-start
// report, and the routes of a chosen car through weapon upgrade and customisation to level select.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Init/ScreensInitPartVOX.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBuyBoxClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenBuyCoinsScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUpgradeScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_RaceStart.hpp"
#include "tests/Assets/Code/Init/ScreensPartFixture.hpp"

namespace screens_part_test {
namespace {

using Models::LevelId;

class FakeLottery final : public Fake<SP::ILotteryScreen> {
 public:
  FakeLottery() : Fake(ScreensEnum::Lottery, "Lottery") {}
  int plays = 0;
  void play() override { ++plays; }
};

// Remembers which tab was asked for, so a test can check the request without a real shop.
class FakeShop final : public Fake<SP::IShopScreen> {
 public:
  FakeShop() : Fake(ScreensEnum::Shop, "Shop") {}
  std::vector<Tab> tabs;
  SP::Screen visit(Tab tab) override {
    tabs.push_back(tab);
    // A visit is a separate screen object with its own name. The history still reads "Shop", so
    // that text follows the screen's enum value and not the name given here. The weapon and
    // customisation visits below behave alike.
    return std::make_shared<Fake<>>(ScreensEnum::Shop, "ShopVisit");
  }
};

class FakeDaily final : public Fake<SP::IDailyRewardsScreen> {
 public:
  FakeDaily() : Fake(ScreensEnum::DailyReward, "DailyReward") {}
  SP::Screen target;
  // Keeps the screen the player is to go on to after the reward, so a test can check that the
  // interrupted route is remembered.
  void updateForChangeScreen(const SP::Screen& t) override { target = t; }
};

class FakeVisit final : public Fake<SP::ICustomizationVisit> {
 public:
  FakeVisit() : Fake(ScreensEnum::CarCustomization, "CustomizationVisit") {}
  // The test ends a visit by pushing a result into this subject; until then the visit stays open.
  std::shared_ptr<R::Subject<SP::CustomizationResult>> done = subject<SP::CustomizationResult>();
  SP::Obs<SP::CustomizationResult> selectionCompleted() override { return done; }
};

class FakeCustomization final : public Fake<SP::ICarCustomizationScreen> {
 public:
  FakeCustomization() : Fake(ScreensEnum::CarCustomization, "Customization") {}
  // Read when the part asks, so a test may change them after the screen is made but must do so
  // before the car is clicked.
  bool customizable = true, background = true;
  std::shared_ptr<FakeVisit> last;
  bool isCustomizable(const Models::CarsSkinModel&) override { return customizable; }
  bool hasBackgroundData(const Models::WorldModel&) override { return background; }
  std::shared_ptr<SP::ICustomizationVisit> visit(const SP::CarPtr&, const SP::WorldPtr&) override {
    // Stores and returns the same visit. A second call replaces it, so a test that still needs the
    // earlier visit must keep its own pointer.
    return last = std::make_shared<FakeVisit>();
  }
};

class FakeWeapons final : public Fake<SP::IWeaponUpgradeScreen> {
 public:
  FakeWeapons() : Fake(ScreensEnum::WeaponsUpgrade, "WeaponsUpgrade") {}
  Act<> play;
  SP::Screen visit(const SP::CarPtr&, Act<> p) override {
    // The part hands over what should happen on play. It is kept so that the test can press play
    // by calling it.
    play = std::move(p);
    return std::make_shared<Fake<>>(ScreensEnum::WeaponsUpgrade, "WeaponsVisit");
  }
};

class RaceStarts final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<Init::AE_RaceStart> starts;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& e) override {
    // Copies race starts and ignores other events, so the list can be compared by size and index.
    if (const auto* r = dynamic_cast<const Init::AE_RaceStart*>(&e)) starts.push_back(*r);
  }
};

// Sets up the edition's part with its economy models and fake screens. The switches below are read
// by buildVox(), so they have to be set before it is called.
class Edition : public ScreensPartTest {
 public:
  // Declared before coins because members are constructed in order of declaration and the coins
  // model takes the tracker in its constructor.
  com::quillbeam::WrenLib::Functional::DisposableTracker coinsTracker;
  std::shared_ptr<Models::GameCoinsModel> coins =
      std::make_shared<Models::GameCoinsModel>(coinsTracker, file.storage());
  std::shared_ptr<Models::GameFreeBoxesModel> boxes =
      std::make_shared<Models::GameFreeBoxesModel>(file.storage());
  std::shared_ptr<Models::DailyRewardsModel> daily =
      std::make_shared<Models::DailyRewardsModel>(analytics, services());
  // This and the next four pointers are filled by the factories in buildVox() when the part first
  // creates the screen. Until then they are null, so tests force the screen or assert the pointer
  // first.
  std::shared_ptr<FakeLottery> lottery;
  std::shared_ptr<FakeShop> shop;
  std::shared_ptr<FakeDaily> dailyScreen;
  std::shared_ptr<FakeCustomization> customization;
  std::shared_ptr<FakeWeapons> weapons;
  std::shared_ptr<RaceStarts> raceStarts = std::make_shared<RaceStarts>();
  std::vector<std::string> updatedCars;
  bool withCustomization = true, withWeapons = false;
  std::vector<std::string> sounds, counters;
  bool withVoiceOver = false;
  std::shared_ptr<C::Promise<SP::Rx<bool>>> plusIconsOff;
  SP::Rx<bool> plusIconsOffValue;
  // A plain pointer to the object owned by part, kept for the members of the derived class. It
  // dangles after part.reset() until buildVox() sets it again.
  Init::ScreensInitPartVOX* vox = nullptr;

  // The body of a destructor runs before the members are destroyed, so the tracker is disposed of
  // while the coins model still exists.
  ~Edition() override { coinsTracker.Dispose(); }

  void buildVox() {
    Init::ScreensInitPartVOX::ScreensInitPartArgsVOX a;
    a.baseArgs = makeArgs();
    // Replaces the fixture's analytics, so what this part reports arrives in raceStarts and not in
    // the list the other tests read.
    a.baseArgs.analytics = raceStarts;
    a.baseArgs.currentCarParts = [](const Models::CarsSkinModel&) {
      return std::vector<std::string>{"0f0e0d0c-0b0a-0908-0706-050403020100"};
    };
    a.coins = coins;
    a.freeBoxes = boxes;
    a.dailyRewardsModel = daily;
    a.lotteryScreen = [this] { return lottery = std::make_shared<FakeLottery>(); };
    a.shopScreen = [this] { return shop = std::make_shared<FakeShop>(); };
    a.buyBoxScreen = [] { return std::make_shared<Fake<>>(ScreensEnum::BuyBox, "BuyBox"); };
    a.dailyRewards = [this] { return dailyScreen = std::make_shared<FakeDaily>(); };
    // Leaving the option empty stands for an edition without this screen, where a chosen car leads
    // straight to level select.
    if (withCustomization)
      a.customizationScreen = F::Option<Fn<std::shared_ptr<SP::ICarCustomizationScreen>>>(
          [this] { return customization = std::make_shared<FakeCustomization>(); });
    if (withWeapons)
      a.weaponUpgradeScreen = F::Option<Fn<std::shared_ptr<SP::IWeaponUpgradeScreen>>>(
          [this] { return weapons = std::make_shared<FakeWeapons>(); });
    // Notes how a visit ended: "car-1 play" when the player goes on and "car-1 leave" when the
    // player turns back.
    a.updateCar = [this](const SP::CarPtr& car, const SP::CustomizationResult& r) {
      updatedCars.push_back(car->binding->uniqueIdentifier() + (r.goToPlay ? " play" : " leave"));
    };
    if (withVoiceOver) {
      Init::ScreensInitPartVOX::ScreensInitPartArgsVOX::VoiceOver voice;
      voice.startSoundDelay = 1.5f;
      voice.startScreenSound = [this] { sounds.push_back("start"); };
      voice.carScreenSound = [this] { sounds.push_back("car screen"); };
      voice.levelScreenSound = [this] { sounds.push_back("level screen"); };
      voice.levelSelectedSound = [this] { sounds.push_back("level selected"); };
      a.voiceOver = F::Option<Init::ScreensInitPartVOX::ScreensInitPartArgsVOX::VoiceOver>(voice);
    }
    a.showCoinsCounter = [this](bool on) { counters.push_back(on ? "coins on" : "coins off"); };
    // Cleared so that a value from an earlier build cannot pass for one delivered by this part.
    // The callback is attached before init(), and async() has written a new promise by then.
    plusIconsOffValue = nullptr;
    auto future = C::Future<SP::Rx<bool>>::async(plusIconsOff);
    future.onComplete([this](const SP::Rx<bool>& v) { plusIconsOffValue = v; });
    a.disableCurrencyViewPlusIconPromise = F::Option<std::shared_ptr<C::Promise<SP::Rx<bool>>>>(plusIconsOff);
    auto p = std::make_unique<Init::ScreensInitPartVOX>(std::move(a));
    // Taken before the move on the next line, which leaves p empty.
    vox = p.get();
    part = std::move(p);
    part->init({cmc, backgroundScale, {}, {}});
    part->sc().goToNextScreen(start);
  }
  // Start, world select, world A's car select, then a click on its car.
  void clickCar() {
    // A frame is run ahead of each of the three clicks, so that none is dropped as the second
    // event of its frame.
    h.frame();
    start->play->push(Unit{});
    h.frame();
    worldSelect->click->push(worldA);
    h.frame();
    carSelects["A"]->click->push(worldA->carsSkinModels.front());
  }
  std::string selectedCarId() const {
    const auto c = selectedCar->value();
    return c.isSome() ? c.unsafeGetValue()->binding->uniqueIdentifier() : "none";
  }
};

TEST_F(Edition, ArgsTextNamesEveryFieldInOrderWithItsValue) {
  using Args = Init::ScreensInitPartVOX::ScreensInitPartArgsVOX;
  struct Case {
    const char* name;
    // Changes a default-constructed set of arguments; the bare case leaves it as it is and so
    // shows the defaults, such as a box price of 500.
    std::function<void(Args&)> set;
    std::vector<std::string> parts;  // in this order in the text
  };
  // An empty pointer prints as nothing after its colon, a set one as its type name, and an option
  // as None or Some(...). The pieces leave gaps where the printed function types are not compared.
  const std::vector<Case> cases{
      {"bare",
       [](Args&) {},
       {"ScreensInitPartArgsVOX(baseArgs: ScreensInitPartArgs, coins: , freeBoxes: , dailyRewardsModel: , ",
        "boxPrice: 500, shopDialog: None, levelUpModule: None, lotteryScreen: function<",
        "shopScreen: ", "buyBoxScreen: ", "dailyRewards: ",
        "customizationScreen: None, weaponUpgradeScreen: None, updateCar: ", "characterOf: ",
        "showCoinsCounter: function<void (bool)>, showPremiumCounter: None, showExpBar: None, "
        "disableCurrencyViewPlusIconPromise: None, voiceOver: None)"}},
      {"set",
       [this](Args& a) {
         a.coins = coins;
         a.boxPrice = 250;
         a.showExpBar = F::Option<Act<bool>>([](bool) {});
         a.voiceOver = F::Option<Args::VoiceOver>(Args::VoiceOver{});
       },
       {"ScreensInitPartArgsVOX(baseArgs: ScreensInitPartArgs, coins: GameCoinsModel, freeBoxes: , ",
        "boxPrice: 250, ", "showExpBar: Some(function<void (bool)>), ", "voiceOver: Some(VoiceOver))"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Args a;
    c.set(a);
    const std::string text = toString(a);
    std::size_t at = 0;
    // The loop variable hides the fixture's own part. Each search starts where the last match
    // ended, so the pieces must appear in the listed order, though other text may stand between
    // them.
    for (const std::string& part : c.parts) {
      const std::size_t found = text.find(part, at);
      ASSERT_NE(found, std::string::npos) << "\"" << part << "\" in " << text;
      at = found + part.size();
    }
    // The search alone would accept the first piece further along, so this pins it to the very
    // beginning.
    EXPECT_EQ(text.find(c.parts.front()), 0u);
    EXPECT_EQ(text.back(), ')');
  }
}

TEST_F(Edition, LotteryNeedsTheBoxPriceOrAFreeBox) {
  struct Row {
    std::string name;
    int coins, freeBoxes;
    std::string shown;
    int plays;
    std::vector<std::string> dialogs;
  };
  // The price is the default 500: 500 coins are just enough and 499 are not. A free box opens the
  // lottery even with no coins.
  const std::vector<Row> rows = {
      {"coins equal to the price", 500, 0, "Lottery", 1, {}},
      {"one coin short", 499, 0, "Start", 0, {"Not enough coins. [Close]"}},
      {"no coins but a free box", 0, 1, "Lottery", 1, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    part.reset();
    dialogs->shown.clear();
    coins->setValue(row.coins);
    boxes->setSavedBoxes(row.freeBoxes);
    buildVox();
    push(E::ScreenEventBuyBoxClicked::instance());
    EXPECT_EQ(shown(), row.shown);
    // The lottery screen is created when first needed, so a null pointer means it was not opened
    // and counts as no plays.
    EXPECT_EQ(lottery ? lottery->plays : 0, row.plays);
    EXPECT_EQ(dialogs->shown, row.dialogs);
    // Without this the row that is one coin short would still see the screen of the row before it
    // and count its play.
    lottery.reset();
  }
}

TEST_F(Edition, ShopAndNotEnoughCoins) {
  buildVox();
  push(E::ScreenEventOpenBuyCoinsScreen::instance());
  // The factory has run by now if the event was handled; the assertion stops the test before a
  // null shop is used.
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->tabs, std::vector<SP::IShopScreen::Tab>{SP::IShopScreen::Tab::Coins});
  EXPECT_EQ(stack(), "[Shop, Start]");
  push(E::ScreenEventNeedMoreCoins::instance());
  EXPECT_EQ(dialogs->shown, std::vector<std::string>{"Not enough coins. [Close]"});
}

TEST_F(Edition, DailyRewardComesFirstFromTheSecondSession) {
  buildVox();
  h.frame();
  start->play->push(Unit{});
  EXPECT_EQ(stack(), "[World Select, Start]");  // first session

  part.reset();
  // New preferences over the same storage stand for starting the game again. The assertion below
  // makes sure that the second half of the test really runs in a later session.
  prefs = std::make_shared<Models::GamePrefs>(file.storage());  // the next run of the game
  ASSERT_FALSE(prefs->firstSession());
  buildVox();
  h.frame();
  start->play->push(Unit{});
  EXPECT_EQ(stack(), "[Daily Reward, Start]");
  // World select is not in the history yet; it is handed to the reward screen as the place to go
  // afterwards.
  EXPECT_EQ(dailyScreen->target, worldSelect);
}

TEST_F(Edition, CarRoutes) {
  struct Row {
    std::string name;
    bool customization, customizable, background, weaponsScreen;
    std::string stackAfter;
    std::string selected;
    std::string error;
  };
  const std::string below = "Car Select, World Select, Start]";
  // A car is selected at once when there is nothing to visit. If a visit opens, the car stays
  // unselected until the visit ends in play, and the weapon visit comes before customisation when
  // both are possible. A world without background data skips customisation with an error instead
  // of stopping the player.
  const std::vector<Row> rows = {
      {"no customisation screen: selected, level select", false, true, true, false, "[Level Select, " + below,
       "car-1", ""},
      {"nothing to customise: selected, level select", true, false, true, false, "[Level Select, " + below,
       "car-1", ""},
      {"no background in the world: selected, level select, error", true, true, false, false,
       "[Level Select, " + below, "car-1",
       "Customization background data was none, skipping customization screen!"},
      {"customisable: the visit, car not selected yet", true, true, true, false,
       "[Car Customization, " + below, "none", ""},
      {"weapons first: the weapon visit, car not selected yet", true, true, true, true,
       "[Weapons Upgrade, " + below, "none", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    part.reset();
    // The selected car and world belong to the fixture, so a car chosen in an earlier row would
    // otherwise show up as "none" failing in the visit rows.
    selectedCar->setValue({});
    selectedWorld->setValue(worldA);
    withCustomization = row.customization;
    withWeapons = row.weaponsScreen;
    buildVox();
    if (row.customization) {
      // Forces the lazy screen so that the fake exists before its answers are set. This is done
      // just for rows that have the screen, since the option is empty in the others.
      vox->customizationScreenOpt.unsafeGetValue()->strict();
      customization->customizable = row.customizable;
      customization->background = row.background;
    }
    h.log_.clear();
    clickCar();
    EXPECT_EQ(stack(), row.stackAfter);
    EXPECT_EQ(selectedCarId(), row.selected);
    if (!row.error.empty()) {
      EXPECT_TRUE(logged(engine::LogKind::Error, row.error));
    }
  }
}

TEST_F(Edition, CustomizationEndsInPlayOrBack) {
  buildVox();
  clickCar();
  ASSERT_TRUE(customization && customization->last);
  // Kept apart from customization->last, which the second click replaces, so that its disposal can
  // still be checked.
  auto visit = customization->last;
  // False means the player leaves: the visit is closed and disposed of once, and no car gets
  // selected. The car is updated all the same, hence "car-1 leave" in the list at the end.
  visit->done->push({nullptr, false});
  EXPECT_EQ(stack(), "[Car Select, World Select, Start]");
  EXPECT_EQ(visit->disposed, 1);
  EXPECT_EQ(selectedCarId(), "none");

  h.frame();
  carSelects["A"]->click->push(worldA->carsSkinModels.front());
  customization->last->done->push({nullptr, true});
  // After play the customisation stays in the history below level select, so a single step back
  // leads to it.
  EXPECT_EQ(stack(), "[Level Select, Car Customization, Car Select, World Select, Start]");
  EXPECT_EQ(selectedCarId(), "car-1");
  EXPECT_EQ(updatedCars, (std::vector<std::string>{"car-1 leave", "car-1 play"}));
}

TEST_F(Edition, WeaponUpgradeEvents) {
  withWeapons = true;
  buildVox();
  h.log_.clear();
  // Before a car has been chosen there is nothing to open the upgrade for, so the event ends up as
  // unhandled.
  push(E::ScreenEventOpenUpgradeScreen::instance());
  EXPECT_TRUE(logged(engine::LogKind::Error, "Unhandled screen event: [ScreenEventOpenUpgradeScreen]"));

  clickCar();
  weapons->play();  // the weapon visit's play button: on to customisation
  customization->last->done->push({nullptr, true});
  ASSERT_EQ(selectedCarId(), "car-1");
  // The base part logs this event as unhandled. Here, with a car selected, it opens the weapon
  // upgrade, and customisation and level select are gone from the history.
  push(std::make_shared<E::ScreenEventNextLevelClicked>(F::Option<ScreensEnum>(ScreensEnum::WeaponsUpgrade)));
  EXPECT_EQ(stack(), "[Weapons Upgrade, Car Select, World Select, Start]");
}

TEST_F(Edition, RaceStartReport) {
  buildVox();
  coins->setValue(42);
  // One completed level and a start at index 1 make this the first attempt at a level not yet
  // finished, hence NEW.
  worldA->levelsCompleted()->setValue(1);
  clickCar();
  customization->last->done->push({nullptr, true});
  h.frame();
  levelSelects["A"]->start->push(SP::LevelChoice::Right(LevelId(1)));
  // The size is asserted before the first entry is read, and it also shows that one start gives
  // one report.
  ASSERT_EQ(raceStarts->starts.size(), 1u);
  const auto& r = raceStarts->starts[0];
  EXPECT_EQ(r.type, Init::AE_RaceStart::AttemptType::NEW);
  EXPECT_EQ(r.currency, 42);
  EXPECT_EQ(r.totalLevels, 1);
  EXPECT_EQ(r.screenName, "Level Select");
  // buildVox() gives no source for the character, so the report carries this text in its place.
  EXPECT_EQ(r.characterSelected, "No character selected");
  EXPECT_EQ(r.carUpgrades, std::vector<std::string>{"0f0e0d0c-0b0a-0908-0706-050403020100"});
  // The level is reported by its index from zero, so "1" here is the second level.
  EXPECT_EQ(r.raceEventData.level, "1");
  EXPECT_EQ(r.raceEventData.currentVehicle, "car-1");
  // Counted before the race: the race number is the earlier races.
  EXPECT_EQ(prefs->normalModeRacesSinceInstallation(), 1);
}

// A screen whose counters the test switches.
class CoinsScreen final : public Fake<>, public Screens::IScreenWithCoinsView {
 public:
  CoinsScreen() : Fake(ScreensEnum::Shop, "Shop") {}
  // Values the part can watch, so a test can switch the coins counter while the screen is shown.
  // The other two counters share one value that stays false.
  std::shared_ptr<R::RxRef<bool>> coins = R::RxRef<bool>::a(true), off = R::RxRef<bool>::a(false);
  // Returns itself as a coins view, which is how the part can tell this screen from those whose
  // counters are hidden.
  F::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return F::Option<Screens::IScreenWithCoinsView*>(this);
  }
  SP::Rx<bool> coinsViewEnabled() const override { return coins; }
  SP::Rx<bool> expViewEnabled() const override { return off; }
  SP::Rx<bool> premiumCurrencyViewEnabled() const override { return off; }
};

TEST_F(Edition, MenuVoiceOverAndCounters) {
  withVoiceOver = true;
  buildVox();
  vox->customizationScreenOpt.unsafeGetValue()->strict();
  // With nothing to customise, the car click below leads straight to level select, so both menu
  // sounds come from one click.
  customization->customizable = false;
  // The start screen's sound comes once, after its delay of game time.
  h.frames(10, 0.1f);
  EXPECT_TRUE(sounds.empty());
  h.frames(10, 0.1f);
  EXPECT_EQ(sounds, std::vector<std::string>{"start"});
  clickCar();  // world select, car select; the car goes on to level select
  push(E::ScreenEventHomeClicked::instance());
  // Waits 2.0 after returning to Start, longer than the delay, to show that the start sound does
  // not play a second time.
  h.frames(20, 0.1f);
  EXPECT_EQ(sounds, (std::vector<std::string>{"start", "car screen", "level screen"}));
  sounds.clear();
  h.frame();
  // Opens level select again. Its sound does repeat, unlike that of the start screen.
  part->sc().goToNextScreen(levelSelects["A"]);
  h.frame();
  levelSelects["A"]->start->push(SP::LevelChoice::Right(LevelId(0)));
  EXPECT_EQ(sounds, (std::vector<std::string>{"level screen", "level selected"}));

  // Counters: hidden over screens without a coins view, following the screen's wish otherwise.
  counters.clear();
  auto shopScreen = std::make_shared<CoinsScreen>();
  push(E::ScreenEventHomeClicked::instance());
  // Going home gave the first "coins off". The shop starts with its coins value at true, which
  // gives "coins on", and setting it to false gives the last entry.
  part->sc().goToNextScreen(shopScreen);
  shopScreen->coins->setValue(false);
  EXPECT_EQ(counters, (std::vector<std::string>{"coins off", "coins on", "coins off"}));
  // Null unless the part has completed the promise. The value it delivers changes with the screen:
  // true over the shop and false again on Start.
  ASSERT_TRUE(plusIconsOffValue);
  EXPECT_TRUE(plusIconsOffValue->value());
  push(E::ScreenEventHomeClicked::instance());
  EXPECT_FALSE(plusIconsOffValue->value());
}

}  // namespace
}  // namespace screens_part_test
