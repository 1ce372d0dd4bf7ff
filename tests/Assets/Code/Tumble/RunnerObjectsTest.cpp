// The runner levels' small pieces: gems remembered per world, level and gem; the speed and death events
// with a run of another kind; the weapon reward popup opening and closing.

#include "tests/Assets/Code/Tumble/RunnerFixture.hpp"

#include "Assets/Code/Cars/Car.hpp"
#include "Assets/Code/Tumble/TumbleEvents.hpp"
#include "Assets/Code/Tumble/WeaponRewardBinding.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"

namespace tumble_test {
namespace {

using Gem = T::GemRewardBinding;
using Assets::Code::Models::LevelId;

// The Right side of the either carries an ordinary level's id; levelKey turns index 4 into the "4"
// of the stored key.
Gem::LevelIdEither normalLevel(int index) {
  return Gem::LevelIdEither::Right(LevelId(index));
}

class RunnerObjectsTest : public RunnerFixture {
 protected:
  // The id is assigned after the component is added, so a gem made before initEnabledGems has its
  // number in place when its stored flag is looked up.
  Gem& gem(const char* name, std::uint32_t id) {
    auto& g = eng.createObject(name).addComponent<Gem>();
    g.id = id;
    return g;
  }
};

TEST_F(RunnerObjectsTest, AGemPaysOncePerLevelEverAndStaysHiddenOnceCollected) {
  // Pins the key's format. Collected gems are stored under it, so a changed format would make them
  // count as new.
  EXPECT_EQ(Gem::gemsCollectedInLevelKey("w1", Gem::levelKey(normalLevel(4)), 2), "gem-collected|w1|4|2");
  // The same arguments must give the same value object, so that a gem's write is seen by others
  // holding the flag.
  EXPECT_EQ(Gem::gemWasCollectedInLevel("w1", "4", 2), Gem::gemWasCollectedInLevel("w1", "4", 2))
      << "one flag per key";

  auto& g = gem("Gem", 2);
  auto& other = gem("Other Gem", 3);
  int paid = 0;
  g.collect();  // not initialised yet: nothing
  EXPECT_FALSE(Gem::gemWasCollectedInLevel("w1", "4", 2)->value());

  W::Functional::DisposableTracker run;
  // Reaches the gems enabled now and, until the tracker is disposed, those enabled later, as the
  // late gem shows without a single engine step.
  Gem::initEnabledGems(run, normalLevel(4), "w1", [&paid] { ++paid; });
  EXPECT_TRUE(g.initialised());
  EXPECT_TRUE(other.initialised());
  EXPECT_TRUE(g.sceneObject().activeSelf());
  // A gem enabled during the run is initialised too.
  auto& late = gem("Late Gem", 4);
  EXPECT_TRUE(late.initialised());

  // Collected twice on purpose: the flag set by the first call keeps the second from paying.
  g.collect();
  g.collect();
  EXPECT_EQ(paid, 1);
  // Read straight from the player's stored values by key, which shows that the flag outlives the
  // gem object.
  EXPECT_TRUE(W::Data::PrefVal<>::player()->boolean("gem-collected|w1|4|2", false)->value());
  // Ends the first run before the next begins, so that its hold on newly enabled gems doesn't
  // carry over.
  run.Dispose();

  // A later run of the same level: the collected gem is hidden and cannot pay again; the others show.
  g.sceneObject().setActive(true);
  W::Functional::DisposableTracker again;
  // The gem was switched on again just above, so it is the stored flag that hides it here, not a
  // leftover from the first run.
  Gem::initEnabledGems(again, normalLevel(4), "w1", [&paid] { ++paid; });
  EXPECT_FALSE(g.sceneObject().activeSelf());
  EXPECT_TRUE(other.sceneObject().activeSelf());
  // Only the other gem pays, taking the count from 1 to 2.
  g.collect();
  other.collect();
  EXPECT_EQ(paid, 2);
  // The same gem number in another level is another gem.
  EXPECT_FALSE(Gem::gemWasCollectedInLevel("w1", "5", 2)->value());
  again.Dispose();
}

TEST_F(RunnerObjectsTest, TheEventsLogWhenTheRunIsOfAnotherKind) {
  auto& events = eng.createObject("Events");
  auto& speed = events.addComponent<T::TumbleEventChangeSpeed>();
  auto& death = events.addComponent<T::TumbleEventDeath>();
  // Reset is called by hand, as the editor would, and raises -2 to 0.
  speed.speed = -2;
  speed.Reset();
  EXPECT_EQ(speed.speed, 0) << "never negative";
  speed.speed = 4;

  // No run: nothing, and no error.
  speed.onEvent();
  // The fixture has already installed a run, though without a car, as buildHero was not called.
  // Clearing the instance leaves the death event with no run at all.
  Assets::Code::Screens::PlayScreen::setInstance(nullptr);
  death.onEvent();
  EXPECT_EQ(log.count(engine::LogKind::Error), 0u);

  // A wheeled car and a car HUD.
  auto& carObject = eng.createObject("Car");
  auto* car = &carObject.addComponent<C::Car>();
  run.carPtr = car;
  run.heroHud = false;
  // Installed again because the instance was cleared above; otherwise the events would find no run
  // and stay silent.
  run.install();
  speed.onEvent();
  death.onEvent();
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "Wrong car physics, should be TumbleHeroCar"));
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "Wrong play UI type, should be InitHero"));
  // One error for each event and nothing further.
  EXPECT_EQ(log.count(engine::LogKind::Error), 2u);
}

TEST_F(RunnerObjectsTest, TheRewardPopupOpensHidesAndClosesOnlyWhenOpen) {
  auto& popupObject = eng.createObject("Reward Popup");
  auto& previewObject = eng.createObject("Preview");
  previewObject.transform().setParent(&popupObject.transform(), false);
  auto& display = previewObject.addComponent<C::CarSpritesDisplay>();
  auto& preview = previewObject.addComponent<T::WeaponPreviewBinding>();
  preview.carSpritesDisplay = &display;
  auto& closeObject = eng.createObject("Close");
  closeObject.transform().setParent(&popupObject.transform(), false);
  auto& close = closeObject.addComponent<W::Components::ui::UIClickForwarder>();
  auto& binding = popupObject.addComponent<T::WeaponRewardBinding>();
  binding.weaponPreview = &preview;
  binding.close = &close;
  // The components get a step while the popup is still active, before Init hides it.
  steps(1);

  // The look function returns an empty look, so the preview needs no car pictures.
  T::WeaponRewardBinding::Init popup(
      binding, [](const Assets::Code::Models::CarsSkinModel&) { return C::CarMenuLook{}; });
  EXPECT_FALSE(popupObject.activeSelf()) << "hidden from the start";
  // The result tells the caller whether there was an open popup to close, so it is false while
  // hidden.
  EXPECT_FALSE(popup.tryClose());

  auto* cannon = engine::Resources::instance().load<Assets::Code::Weapons::Weapon>("Weapons/Cannon");
  ASSERT_NE(cannon, nullptr);
  auto model = Assets::Code::Weapons::WeaponModel::a(*cannon);
  auto car = std::make_shared<Assets::Code::Models::CarsSkinModel>(
      std::make_shared<game_state_test::TestCar>("jeep"), W::Reactive::RxRef<bool>::a(false),
      W::Data::PrefVal<>::player());
  popup.showPopup(car, model);
  EXPECT_TRUE(popupObject.activeSelf());
  EXPECT_EQ(display.currentCar(), car);
  // The test sets no scale itself; 30 comes from showing the car in the preview.
  EXPECT_FLOAT_EQ(display.scale(), 30);
  EXPECT_TRUE(popup.tryClose());
  EXPECT_FALSE(popupObject.activeSelf());
  EXPECT_FALSE(popup.tryClose());

  // Opening again after a close must work. The click goes directly to the forwarder, so no canvas
  // or pointer position is needed.
  popup.showPopup(car, model);
  engine::PointerEventData click;
  close.onPointerClick(click);
  EXPECT_FALSE(popupObject.activeSelf()) << "the close button";
}

}  // namespace
}  // namespace tumble_test
