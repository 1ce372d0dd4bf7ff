// The lottery over its template: which boxes a draw shows and the cars in them, paying for the first box with
// a free box or coins, the boxes opening by themselves, buying another car, and ending the draw by the great
// button or the back key.
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"

#include <set>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNeedMoreCoins.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace economy_test {
namespace {

namespace L = Assets::Code::Screens::Lottery;
namespace Models = Assets::Code::Models;
namespace E = Assets::Code::Screens::Events;
using game_state_test::RecordingAnalytics;
using game_state_test::StoreFile;
using game_state_test::TestCar;
using game_state_test::TestWorld;

// Each test drives one real screen object, built from the template in the constructor, through as
// many draws as it needs. A test sets coins, free boxes and the world, calls start(), clicks what
// a player would click and lets time pass with wait(). Results are read from the models, from the
// screen, and from the recorded events. The models and the store live on between draws of the same
// test, so whatever a draw changes has to be set again before the next one.
class LotteryScreenTest : public EconomyScreensFixture {
 protected:
  LotteryScreenTest() {
    coins = std::make_shared<Models::GameCoinsModel>(tracker, store.storage());
    boxes = std::make_shared<Models::GameFreeBoxesModel>(store.storage());
    selected = W::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>::a(world(3));
    object = &instantiate("Screens/LotteryScreen");
    backing = object->getComponent<L::LotteryScreen>();
    L::LotteryScreen::Init::Args a;
    a.gameCoins = coins;
    a.gameCoinsView = [this](bool on) { coinsShown = on; };
    a.gameFreeBoxesModel = boxes;
    a.eventStream = screens->eventStream();
    a.selectedWorld = selected;
    a.carLooks = [](const Models::CarsSkinModel& car) {
      Assets::Code::Cars::CarMenuLook look;
      // The title is the car's identifier, so a test can tell from the text on a button which car
      // it shows.
      look.title = car.binding->uniqueIdentifier();
      look.tint = {1, 0.6f, 0.2f, 1};
      return look;
    };
    a.random = &random;
    screen = std::make_shared<L::LotteryScreen::Init>(*backing, a);
    object->setActive(false);
    screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) { events.push_back(e); });
  }
  ~LotteryScreenTest() override {
    // Ends the event subscription first: its callback writes into `events`, a member that is
    // destroyed after this body has run.
    tracker.Dispose();
    screen.reset();
  }

  // A world with one free car and `locked` cars to win.
  std::shared_ptr<Models::WorldModel> world(int locked) {
    // The identifiers carry the world's number, because all worlds of a test share one store and a
    // car unlocked in one draw must not turn up already won in the next. The constructor's
    // world(3) makes car0-0 to car0-2, and a following world(2) makes car1-0 and car1-1.
    std::vector<TestWorld::Car> cars{std::make_shared<TestCar>("free")};
    for (int i = 0; i < locked; ++i)
      cars.push_back(std::make_shared<TestCar>(fmt::format("car{0}-{1}", worldsMade, i)));
    ++worldsMade;
    const auto factory =
        Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), store.storage());
    return std::make_shared<Models::WorldModel>(std::make_shared<TestWorld>("W", 3, cars, 1), analytics,
                                                factory, Models::ModelServices{store.storage()});
  }
  void start() {
    // The screen is entered before play() starts the draw. A test running several draws calls
    // screens->back() after each, so that the same screen can be entered again.
    screens->goToNextScreen(screen);
    screen->play();
    frames(3);
  }
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (const auto& b : screen->boxes()) out.push_back(b->sceneObject().activeSelf());
    return out;
  }
  void tapBox(std::size_t i) { clickAt(screen->boxes()[i]->sceneObject()); }
  void tapCar(std::size_t i) { clickAt(screen->boxes()[i]->carButton->sceneObject()); }
  void wait(float seconds) {
    // Steps of 0.05 seconds; adding 0.5 rounds to the nearest count, so a quotient just under a
    // whole number does not lose a step. wait(0.3f) makes 6 ticks.
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) eng.tick(0.05f);
  }
  int needMoreCoins() const {
    int n = 0;
    // Compares with the shared event instance, so it counts since `events` was last cleared, not
    // since the last tap.
    for (const auto& e : events) n += e == E::ScreenEventNeedMoreCoins::instance() ? 1 : 0;
    return n;
  }
  // Looks through everything recorded so far and stays true once the event has come; it cannot
  // tell one push from two.
  bool backPushed() const {
    for (const auto& e : events)
      if (e == L::LotteryScreen::Init::backEvent()) return true;
    return false;
  }

  StoreFile store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<Models::GameCoinsModel> coins;
  std::shared_ptr<Models::GameFreeBoxesModel> boxes;
  std::shared_ptr<W::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>> selected;
  // A fixed seed, so the cars drawn are the same on every run. The screen keeps working from this
  // object through the pointer given in the constructor.
  engine::Random random{20261229};
  int worldsMade = 0;
  engine::SceneObject* object = nullptr;
  // Points to the component on `object`; neither pointer owns anything.
  L::LotteryScreen* backing = nullptr;
  std::shared_ptr<L::LotteryScreen::Init> screen;
  std::vector<E::ScreenEventPtr> events;
  bool coinsShown = false;
};

TEST_F(LotteryScreenTest, ADrawShowsABoxForEachDistinctLockedCarUpToThree) {
  struct Case {
    int locked;
    std::vector<bool> shown;
  };
  // With 2 locked cars the third box stays hidden, with 5 the draw stops at three, and with none
  // it shows no box at all and must still start and end cleanly.
  const Case cases[] = {{2, {true, true, false}}, {5, {true, true, true}}, {0, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locked);
    // Set before start(), so that the draw picks from this row's world.
    selected->setValue(world(c.locked));
    start();
    EXPECT_EQ(shown(), c.shown);
    const auto& cars = screen->randomCars();
    EXPECT_EQ(cars.size(), static_cast<std::size_t>(std::min(c.locked, 3)));
    std::set<std::string> ids;
    for (const auto& car : cars) {
      EXPECT_FALSE(car->isUnlocked->value());
      EXPECT_NE(car->binding->uniqueIdentifier(), "free");
      ids.insert(car->binding->uniqueIdentifier());
    }
    EXPECT_EQ(ids.size(), cars.size()) << "distinct cars";
    screens->back();
  }
}

TEST_F(LotteryScreenTest, TheFirstBoxIsPaidWithAFreeBoxBeforeCoinsAndNeverForLess) {
  struct Case {
    const char* what;
    std::int32_t coins, freeBoxes;
    bool bought;
    std::int32_t coinsAfter, boxesAfter;
  };
  // The first box costs 500 coins. In the first row 300 coins could not pay for it, so only the
  // free box can have done so, and the coins stay at 300. The last row is refused: nothing is
  // taken and one event asks for more coins.
  const Case cases[] = {
      {"a free box first", 300, 1, true, 300, 0},
      {"exactly the price", 500, 0, true, 0, 0},
      {"one coin short", 499, 0, false, 499, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The recorded events and the coins flag keep their values between rows, and would otherwise
    // answer for the row before.
    events.clear();
    coinsShown = false;
    coins->setValue(c.coins);
    boxes->setBoxes(c.freeBoxes);
    selected->setValue(world(3));
    start();
    tapBox(1);
    EXPECT_EQ(screen->randomCars()[1]->isUnlocked->value(), c.bought);
    EXPECT_EQ(coins->value(), c.coinsAfter);
    EXPECT_EQ(boxes->boxes(), c.boxesAfter);
    EXPECT_EQ(screen->boxesOpened(), c.bought);
    // The coins display is switched on by a purchase, even one paid with a free box, and not by a
    // refused tap.
    EXPECT_EQ(coinsShown, c.bought);
    EXPECT_EQ(needMoreCoins(), c.bought ? 0 : 1);
    EXPECT_EQ(screen->randomCars()[0]->isUnlocked->value(), false) << "only the bought box's car";
    screens->back();
  }
}

TEST_F(LotteryScreenTest, TheOtherBoxesOpenByThemselvesAndATapOpensOneAtOnceForFree) {
  coins->setValue(500);
  start();
  tapBox(0);
  // Long enough for the bought box to give way to its car, short enough that the neighbouring box
  // has not opened yet.
  wait(0.3f);
  EXPECT_TRUE(screen->boxes()[0]->carButton->sceneObject().activeSelf());
  EXPECT_FALSE(screen->boxes()[0]->box->activeSelf());
  EXPECT_FALSE(screen->boxes()[1]->opened);
  // Before the wave reaches it.
  tapBox(2);
  // Checked with no wait after the tap: the box does not wait for its turn.
  EXPECT_TRUE(screen->boxes()[2]->opened);
  EXPECT_EQ(coins->value(), 0) << "nothing more charged";
  // Opening a box only reveals its car. The car stays locked until it is paid for.
  EXPECT_FALSE(screen->randomCars()[2]->isUnlocked->value());
  EXPECT_FALSE(backing->greatButton->sceneObject().activeSelf());
  // Box 1 is never tapped, so by now it can only have opened by itself.
  wait(1.5f);
  EXPECT_TRUE(screen->boxes()[1]->opened);
  EXPECT_TRUE(screen->allBoxesOpened());
  // The great button comes some time after the last box has opened, not together with it.
  wait(1.8f);
  EXPECT_TRUE(backing->greatButton->sceneObject().activeSelf());
  EXPECT_EQ(screen->boxes()[1]->carButton->priceText->text(), "1000");
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto& button = *screen->boxes()[i]->carButton;
    const auto& car = screen->randomCars()[i];
    // The box's car in the menu car display, titled by its name.
    EXPECT_EQ(button.currentCar(), car);
    EXPECT_TRUE(button.showsPicture());
    EXPECT_FLOAT_EQ(button.scale(), 25);
    EXPECT_EQ(button.carNames.at(0)->text(), car->binding->uniqueIdentifier());
    // The bought car shows its name, the others their price.
    EXPECT_EQ(button.priceTextGO->activeSelf(), i != 0);
    EXPECT_EQ(button.carNameGO->activeSelf(), i == 0);
  }
}

TEST_F(LotteryScreenTest, AnotherCarCostsTheAdditionalPrice) {
  coins->setValue(500);
  start();
  tapBox(0);
  wait(3.5f);
  ASSERT_TRUE(screen->allBoxesOpened());
  // One coin under the additional price of 1000: the tap takes nothing and sends the only request
  // for coins in this test, as the first box was covered by its 500.
  coins->setValue(999);
  tapCar(1);
  EXPECT_FALSE(screen->randomCars()[1]->isUnlocked->value());
  EXPECT_EQ(needMoreCoins(), 1);
  EXPECT_EQ(coins->value(), 999);
  coins->setValue(1000);
  tapCar(1);
  EXPECT_TRUE(screen->randomCars()[1]->isUnlocked->value());
  EXPECT_EQ(coins->value(), 0);
  EXPECT_TRUE(screen->boxes()[1]->carButton->carNameGO->activeSelf()) << "the name as soon as it is bought";
  EXPECT_FALSE(screen->boxes()[1]->carButton->priceTextGO->activeSelf());
  // Refilled to the full price, so that a second sale of car 0 could be paid for and would show in
  // the balance. With 0 coins the check would prove nothing.
  coins->setValue(1000);
  tapCar(0);
  EXPECT_EQ(coins->value(), 1000) << "an unlocked car is not sold again";
}

TEST_F(LotteryScreenTest, TheBackKeyLeavesBeforeBuyingWaitsWhileBoxesOpenAndThenEndsTheDraw) {
  coins->setValue(500);
  start();
  // False means the screen does not hold the key back, true that it has dealt with it itself.
  // While the boxes are opening it answers true and yet sends no back event.
  EXPECT_FALSE(screen->handleBack()) << "leaving before buying costs nothing";
  tapBox(0);
  EXPECT_TRUE(screen->handleBack());
  wait(0.5f);
  EXPECT_FALSE(backPushed());
  wait(3.0f);
  ASSERT_TRUE(screen->allBoxesOpened());
  // Now the key does end the draw, but the back event follows with a delay: absent after 0.5
  // seconds, there after 1.5.
  EXPECT_TRUE(screen->handleBack());
  wait(0.5f);
  EXPECT_FALSE(backPushed()) << "at least a second";
  wait(1.0f);
  EXPECT_TRUE(backPushed());
  // Runs on past the back event, so that a late step of the opening would have had time to bring
  // the button back.
  wait(1.5f);
  EXPECT_FALSE(backing->greatButton->sceneObject().activeSelf()) << "not shown again by the last wave";
  EXPECT_FALSE(screen->handleBack()) << "the draw is over";
  const auto& tags = L::LotteryScreen::Init::backEvent()->skipIfContainsAnyOfTheseTags;
  EXPECT_EQ(tags.Count(), 1);
}

TEST_F(LotteryScreenTest, TheGreatButtonEndsTheDrawOnce) {
  coins->setValue(500);
  start();
  tapBox(0);
  wait(4.8f);
  ASSERT_TRUE(backing->greatButton->sceneObject().activeSelf());
  clickAt(backing->greatButton->sceneObject());
  // The second click comes while the first one's delayed back event may still be pending, and must
  // not queue another.
  clickAt(backing->greatButton->sceneObject());
  wait(1.5f);
  // Counted by hand, since backPushed() would be just as true for two events.
  int pushed = 0;
  for (const auto& e : events) pushed += e == L::LotteryScreen::Init::backEvent() ? 1 : 0;
  EXPECT_EQ(pushed, 1);
}

TEST_F(LotteryScreenTest, Pictures) {
  selected->setValue(world(4));
  // Pays for the first box and leaves 1000, exactly the price of another car, for the second
  // picture.
  coins->setValue(1500);
  start();
  wait(1.0f);
  savePicture("lottery-closed");
  expectTargetsOnScreen(*object);
  tapBox(1);
  wait(5.0f);
  savePicture("lottery-open");
  expectTargetsOnScreen(*object);
}

}  // namespace
}  // namespace economy_test
