// The currency models: saved and shown amounts, clamping at 0, and the lifetime total of coins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Models/CarsSkinModel.hpp"
#include "Assets/Code/Models/GameCoinsModel.hpp"
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace game_state_test {
namespace {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;

using Currency = GameStateFixture;

// A coin model keeps a saved amount, a shown amount that may lag behind while a grant counts up,
// and a lifetime total. After each step all three are checked, so a step that moves the wrong one
// is caught.
TEST_F(Currency, SavedShownAndLifetimeAmounts) {
  F::DisposableTracker tracker;
  Models::GameCoinsModel coins(tracker, file.storage());
  coins.setValue(100);
  struct Step {
    std::string what;
    std::function<void()> act;
    std::int32_t saved, shown;
    std::uint32_t lifetime;
  };
  // The rows run in order on one model that starts at 100. The lifetime total grows only by rises
  // of the saved amount: 100 to 250 adds 150, the spend to 50 adds nothing, 50 to 80 adds 30 for
  // 280, and the later rise from 0 to 40 makes 320.
  const std::vector<Step> steps = {
      {"value 250", [&] { coins.setValue(250); }, 250, 250, 250},
      {"value 50 (a spend)", [&] { coins.setValue(50); }, 50, 50, 250},
      {"value 80", [&] { coins.setValue(80); }, 80, 80, 280},
      {"saved to the same amount", [&] { coins.setSavedValue(80); }, 80, 80, 280},
      {"saved -5 stores 0", [&] { coins.setSavedValue(-5); }, 0, 80, 280},
      {"shown -3 shows 0", [&] { coins.setViewValue(-3); }, 0, 0, 280},
      {"a grant counts up: saved first", [&] { coins.setSavedValue(40); }, 40, 0, 320},
      {"then the shown amount steps", [&] { coins.setViewValue(10); }, 40, 10, 320},
      {"and ends at the saved one", [&] { coins.refreshViewValue(); }, 40, 40, 320},
      {"a spend larger than the amount leaves 0", [&] { coins.setValue(40 - 100); }, 0, 0, 320},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(coins.savedValue(), s.saved) << s.what;
    // The plain getter and the observable are separate ways to the same amount and must agree
    // after each step.
    EXPECT_EQ(coins.savedRx()->value(), s.saved) << s.what;
    EXPECT_EQ(coins.rx()->value(), s.shown) << s.what;
    EXPECT_EQ(coins.totalCoinsOverLifetime(), s.lifetime) << s.what;
  }
  tracker.Dispose();
}

TEST_F(Currency, FreeBoxes) {
  Models::GameFreeBoxesModel boxes(file.storage());
  EXPECT_FALSE(boxes.isFreeBoxAvailable());
  boxes.setBoxes(1);
  EXPECT_TRUE(boxes.isFreeBoxAvailable());
  // The two counts part here: -2 is stored as 0, while the shown count stays at 1 until it is set
  // itself.
  boxes.setSavedBoxes(-2);
  EXPECT_EQ(boxes.savedBoxes(), 0);
  EXPECT_EQ(boxes.rxBoxes()->value(), 1);
  boxes.setViewBoxes(-1);
  EXPECT_EQ(boxes.viewBoxes(), 0);
}

TEST_F(Currency, UnreadableStoredAmountsFallBackWithAWarningNamingTheKey) {
  // Written straight into the backend, past the models' clamping, and before the models exist, so
  // that they meet the bad amounts on their first read.
  file.backend().prefs().setInt("currency-total", -30);
  file.backend().prefs().setInt("free-boxes", -1);
  // A lifetime total past 2^31 is stored with the same 32 bits, as a negative int, and is fine.
  file.backend().prefs().setInt("total-coins-over-lifetime", -2);
  // The capture has to be in place before the models are made, or warnings given while they read
  // the store would be missed.
  engine::LogCapture capture;
  F::DisposableTracker tracker;
  Models::GameCoinsModel coins(tracker, file.storage());
  Models::GameFreeBoxesModel boxes(file.storage());
  EXPECT_EQ(coins.value(), 0);
  EXPECT_EQ(coins.viewValue(), 0);
  EXPECT_EQ(boxes.boxes(), 0);
  EXPECT_TRUE(capture.contains(engine::LogKind::Warning, "'currency-total'"));
  EXPECT_TRUE(capture.contains(engine::LogKind::Warning, "'free-boxes'"));
  // The stored -2 read as an unsigned 32-bit number is 2^32 - 2, or 4294967294.
  EXPECT_EQ(coins.totalCoinsOverLifetime(), 4294967294u);
  // It stops at the top instead of wrapping round to a small total.
  coins.setValue(10);
  // Only 1 of the 10 coins still fits below the 32-bit limit; a plain addition would have wrapped
  // round to 8.
  EXPECT_EQ(coins.totalCoinsOverLifetime(), 4294967295u);
  tracker.Dispose();
}

TEST_F(Currency, SaveOnDiskFlushesTheStore) {
  F::DisposableTracker tracker;
  {
    Models::GameCoinsModel coins(tracker, file.storage());
    coins.setValue(75);
    // True has to mean that the amount reached the file, since the model made after kill() must
    // find 75 there.
    EXPECT_TRUE(coins.saveOnDisk());
  }
  tracker.Dispose();
  file.kill();
  Models::GameCoinsModel coins(tracker, file.storage());
  EXPECT_EQ(coins.value(), 75);
  tracker.Dispose();
}

using Cars = GameStateFixture;

TEST_F(Cars, OneModelPerCarAndEverythingUnlocked) {
  const auto everything = R::RxRef<bool>::a(false);
  const auto factory = Models::CarsSkinModel::createFactory(everything, file.storage());
  const auto car = std::make_shared<TestCar>("car-a");
  const auto model = factory(car);
  // Asked again with the same definition object, the factory returns the same model, so everyone
  // who holds the car sees one unlock state.
  EXPECT_EQ(factory(car), model);
  EXPECT_NE(factory(std::make_shared<TestCar>("car-a")), model);  // another definition, another model
  EXPECT_FALSE(model->isUnlocked->value());
  everything->setValue(true);
  EXPECT_TRUE(model->isUnlocked->value());
  // The flag opens the car without touching its own stored unlock, which stays 0. That is why
  // switching the flag off again locks the car.
  EXPECT_TRUE(file.stored("car-permanent|car-a") == engine::PrefValue(std::int32_t{0}));
  everything->setValue(false);
  EXPECT_FALSE(model->isUnlocked->value());
  // Only a rise in the number of saves is required, not an exact count: a permanent unlock must
  // save by itself, without a separate call.
  const int saves = file.backend().saves;
  model->unlockPermanently();
  EXPECT_TRUE(model->isUnlocked->value());
  EXPECT_GT(file.backend().saves, saves);
}

TEST_F(Cars, GamePrefsSessionIdsDiffer) {
  Models::GamePrefs a(file.storage());
  Models::GamePrefs b(file.storage());
  EXPECT_NE(a.sessionID(), b.sessionID());
  EXPECT_EQ(a.sessionID().size(), 36u);
  // A guid's text is 32 hex digits and 4 hyphens, 36 characters. Index 14 is the first digit of
  // the third group (8 + 1 + 4 + 1), where the version stands.
  EXPECT_EQ(a.sessionID()[14], '4');  // a random (version 4) guid
  EXPECT_TRUE(a.firstRace());
}

}  // namespace
}  // namespace game_state_test
