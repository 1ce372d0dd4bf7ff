// What a lottery draw gives, from a seeded random source: the same seed draws the same cars, every locked car
// can be drawn into any box and none other ever is, and the box tapped is the one car won.
#include <map>
#include <set>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Screens/Lottery/LotteryScreen.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/Screens/Unlock/EconomyScreensFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace economy_test {
namespace {

namespace L = Assets::Code::Screens::Lottery;
namespace Models = Assets::Code::Models;
using game_state_test::RecordingAnalytics;
using game_state_test::StoreFile;
using game_state_test::TestCar;
using game_state_test::TestWorld;

class LotteryDraw : public EconomyScreensFixture {
 protected:
  LotteryDraw() {
    coins = std::make_shared<Models::GameCoinsModel>(tracker, store.storage());
    boxes = std::make_shared<Models::GameFreeBoxesModel>(store.storage());
    selected = W::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>::a(world(5));
    object = &instantiate("Screens/LotteryScreen");
    L::LotteryScreen::Init::Args a;
    a.gameCoins = coins;
    a.gameCoinsView = [](bool) {};
    a.gameFreeBoxesModel = boxes;
    a.eventStream = screens->eventStream();
    a.selectedWorld = selected;
    a.carLooks = [](const Models::CarsSkinModel& car) {
      Assets::Code::Cars::CarMenuLook look;
      look.title = car.binding->uniqueIdentifier();
      return look;
    };
    a.random = &random;
    screen = std::make_shared<L::LotteryScreen::Init>(*object->getComponent<L::LotteryScreen>(), a);
    object->setActive(false);
  }
  ~LotteryDraw() override {
    tracker.Dispose();
    screen.reset();
  }

  // One free car and `locked` cars to win.
  std::shared_ptr<Models::WorldModel> world(int locked) {
    std::vector<TestWorld::Car> cars{std::make_shared<TestCar>("free")};
    // Cars are stored by name: each world its own names, so that no row inherits a car won before.
    const std::string prefix = worldsMade++ == 0 ? "car" : fmt::format("w{0}car", worldsMade);
    for (int i = 0; i < locked; ++i)
      cars.push_back(std::make_shared<TestCar>(fmt::format("{0}{1}", prefix, i)));
    const auto factory =
        Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false), store.storage());
    return std::make_shared<Models::WorldModel>(std::make_shared<TestWorld>("W", 3, cars, 1), analytics,
                                                factory, Models::ModelServices{store.storage()});
  }
  // The cars of a draw, box by box.
  std::vector<std::string> draw() {
    screens->goToNextScreen(screen);
    screen->play();
    frames(3);
    std::vector<std::string> ids;
    for (const auto& car : screen->randomCars()) ids.push_back(car->binding->uniqueIdentifier());
    return ids;
  }
  std::vector<std::string> drawWithSeed(std::int32_t seed) {
    random.initState(seed);
    auto ids = draw();
    screens->back();
    return ids;
  }
  // The cars won (the free car aside).
  std::set<std::string> unlocked() const {
    std::set<std::string> out;
    for (const auto& car : selected->value()->carsSkinModels)
      if (car->isUnlocked->value() && car->binding->uniqueIdentifier() != "free")
        out.insert(car->binding->uniqueIdentifier());
    return out;
  }

  StoreFile store;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  W::Functional::DisposableTracker tracker;
  int worldsMade = 0;
  std::shared_ptr<Models::GameCoinsModel> coins;
  std::shared_ptr<Models::GameFreeBoxesModel> boxes;
  std::shared_ptr<W::Reactive::RxRef<std::shared_ptr<Models::WorldModel>>> selected;
  engine::Random random{1};
  engine::SceneObject* object = nullptr;
  std::shared_ptr<L::LotteryScreen::Init> screen;
};

TEST_F(LotteryDraw, TheSameSeedDrawsTheSameCars) {
  std::set<std::vector<std::string>> distinctDraws;
  for (std::int32_t seed : {1, 2, 7, 42, 20261229}) {
    SCOPED_TRACE(seed);
    const auto first = drawWithSeed(seed);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(drawWithSeed(seed), first);
    distinctDraws.insert(first);
  }
  EXPECT_GT(distinctDraws.size(), 1u) << "the draw follows the seed";
}

TEST_F(LotteryDraw, EveryLockedCarCanLandInEveryBoxAndNoOtherCarEver) {
  // car2 was won before: only the four still locked are candidates.
  selected->value()->carsSkinModels[3]->unlockPermanently();
  std::map<std::string, std::array<int, 3>> seen;
  constexpr int kDraws = 400;
  random.initState(5);
  for (int i = 0; i < kDraws; ++i) {
    const auto ids = draw();
    screens->back();
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << "distinct cars";
    for (std::size_t box = 0; box < ids.size(); ++box) ++seen[ids[box]][box];
  }
  EXPECT_EQ(seen.count("free"), 0u);
  EXPECT_EQ(seen.count("car2"), 0u);
  ASSERT_EQ(seen.size(), 4u);
  // Uniform picks put each of 4 cars in each box a quarter of the time (100 of 400).
  for (const auto& [id, perBox] : seen)
    for (std::size_t box = 0; box < 3; ++box) {
      EXPECT_GT(perBox[box], 60) << id << " in box " << box;
      EXPECT_LT(perBox[box], 140) << id << " in box " << box;
    }
}

TEST_F(LotteryDraw, TheTappedBoxIsTheOneCarWon) {
  struct Row {
    std::int32_t seed;
    std::size_t tapped;
    std::int32_t coins, freeBoxes;
    std::int32_t coinsAfter, freeBoxesAfter;
  };
  const Row rows[] = {
      {3, 0, 800, 0, 300, 0},
      {11, 1, 500, 0, 0, 0},
      {19, 2, 0, 2, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seed);
    selected->setValue(world(5));
    coins->setValue(r.coins);
    boxes->setBoxes(r.freeBoxes);
    random.initState(r.seed);
    const auto ids = draw();
    ASSERT_EQ(ids.size(), 3u);
    clickAt(screen->boxes()[r.tapped]->sceneObject());
    EXPECT_EQ(unlocked(), (std::set<std::string>{ids[r.tapped]}));
    EXPECT_EQ(coins->value(), r.coinsAfter);
    EXPECT_EQ(boxes->boxes(), r.freeBoxesAfter);
    // The other boxes open by themselves and give nothing more.
    for (int i = 0; i < 120; ++i) eng.tick(0.05f);
    EXPECT_TRUE(screen->allBoxesOpened());
    EXPECT_EQ(unlocked(), (std::set<std::string>{ids[r.tapped]}));
    screens->back();
  }
}

}  // namespace
}  // namespace economy_test
