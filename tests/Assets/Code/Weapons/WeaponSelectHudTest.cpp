// The brand HUD in a race with weapons, from its template: the weapon picker (answered at once with two
// unlocked weapons; marking, the oldest mark dropped, random fill on play, the "new" badges stored across
// runs), the pair's placement on the car, the swap button's activation events and scale tweens, and the
// controls tutorial's gating, and the weapons firing by themselves only while they are the active one.

#include "tests/Assets/Code/Screens/PlayUI/HudFixture.hpp"

#include <algorithm>
#include <set>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/TumbleControlsTutorialLevel.hpp"
#include "Assets/Code/Screens/PlayUI/PlayUIRuntime.hpp"
#include "Assets/Code/Screens/PlayUI/TumbleCarHud.hpp"
#include "Assets/Code/Screens/WeaponUpgrade/WeaponUpgradeScreen.hpp"
#include "Assets/Code/Tumble/WeaponAutoFire.hpp"
#include "Assets/Code/Tumble/WeaponUpgradeData.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SortingLayer.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"

namespace weapon_select_hud_test {
namespace {

using namespace hud_test;
namespace Wp = Assets::Code::Weapons;
using Panel = Wp::WeaponSelectPanel::Init;
using State = Wp::WeaponButton::Init::State;
using InitCar = S::TumblePlayUI::InitCar;

// Appends its name to a shared log when run.
class RecordingEvent final : public Assets::modules::code_events::Events::CodeEvent {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void onEvent() override { log->push_back(name); }
};

class FakeTutorial final : public S::ITumbleControlsTutorial {
 public:
  void destroy() override { ++destroyed; }
  Progress start(RxBool isFirstWeapon, W::Functional::IDisposableTracker&) override {
    ++started;
    seenIsFirst = isFirstWeapon;
    return {completed, weaponSwitch, go};
  }
  int destroyed = 0, started = 0;
  RxBool seenIsFirst;
  std::shared_ptr<W::Reactive::RxRef<bool>> completed = W::Reactive::RxRef<bool>::a(false),
                                            weaponSwitch = W::Reactive::RxRef<bool>::a(false),
                                            go = W::Reactive::RxRef<bool>::a(true);
};

// The demo edition's weapons (cannon, saw, spring, in that order) and the demo car with its look.
class WeaponSelectHudTest : public HudFixture {
 protected:
  // `inLevel`: over the Meadow demo level (for pictures), else over flat ground.
  explicit WeaponSelectHudTest(bool inLevel = false) {
    if (inLevel) {
      Assets::Code::registerLevelsTypes();
      Assets::Code::Level::resetForTests();
      eng.scenes().loadScene("Levels/Meadow Level 1.json", engine::LoadSceneMode::Additive);
      engine::SortingLayer::define({"Default", "Car"});
    }
    Wp::WeaponModel::resetForTests();
    Wp::WeaponUpgradeData::registerType();
    Wp::registerWeaponScreenTypes();
    data = engine::Resources::instance().load<Wp::WeaponUpgradeData>("Weapons/WeaponUpgradeData");
    weapons = std::make_unique<Wp::WeaponUpgradeData::Init>(*data, file.storage());
    if (inLevel)
      spawnCar({-9, 0.5f}, false, true);
    else
      spawnCar({0, 0.6f}, true, true);
  }
  ~WeaponSelectHudTest() override {
    if (run) run->hud = nullptr;
    carHud.reset();
    Wp::WeaponModel::resetForTests();
    Assets::Code::Level::resetForTests();
  }
  const std::vector<std::shared_ptr<Wp::WeaponModel>>& models() const { return weapons->weaponModels; }
  void unlock(std::initializer_list<std::size_t> which) {
    for (auto i : which) models()[i]->unlock();
  }

  void buildCarHud(S::ITumbleControlsTutorial* tutorial = nullptr) {
    auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/TumbleHUD");
    ASSERT_NE(tmpl, nullptr);
    engine::DataReport report;
    hudObject = tmpl->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    ASSERT_NE(hudObject, nullptr) << report.text();
    tumble = hudObject->getComponent<S::TumblePlayUI>();
    ASSERT_NE(tumble, nullptr);
    auto p = hudParameters();
    carHud = std::make_unique<InitCar>(*tumble, p, models(), *car, tutorial, goEnabled, tiltEnabled,
                                       Assets::modules::module_sounds::SoundInfoOption(), file.storage());
    run->hud = carHud.get();
    frame();
  }
  Panel& panel() { return *carHud->weaponPanel; }
  std::vector<State> states() {
    std::vector<State> out;
    for (const auto& b : panel().buttons()) {
      auto& wb = *b.weaponButtonInit->backing;
      out.push_back(wb.disabledGO->activeSelf()   ? State::Locked
                    : wb.selectedGO->activeSelf() ? State::Selected
                                                  : State::Unlocked);
    }
    return out;
  }
  // Per button: "s" new badge while marked, "u" new badge while unmarked, "-" none.
  std::string badges() {
    std::string out;
    for (const auto& b : panel().buttons())
      out += b.newSelected->activeSelf() ? 's' : b.newUnlocked->activeSelf() ? 'u' : '-';
    return out;
  }
  engine::SceneObject& buttonObject(std::size_t i) {
    return panel().buttons()[i].weaponButtonInit->backing->sceneObject();
  }
  engine::SceneObject& playObject() { return tumble->weaponPanel->playButton->sceneObject(); }
  bool raceStarted() { return carHud->raceStarted().value().isSome(); }
  std::string activeSkuPair() {
    auto v = panel().onWeaponsSelected.value();
    if (v.isNone()) return "none";
    return v.get()._1->data.sku + "," + v.get()._2->data.sku;
  }
  float scaleOf(std::size_t slot) { return carHud->slots[slot].weaponBinding->scalers[0]->localScale().x; }

  game_state_test::StoreFile file;
  const Wp::WeaponUpgradeData* data = nullptr;
  std::unique_ptr<Wp::WeaponUpgradeData::Init> weapons;
  S::TumblePlayUI* tumble = nullptr;
  std::unique_ptr<InitCar> carHud;
};

TEST_F(WeaponSelectHudTest, TwoUnlockedWeaponsAnswerAtOnceAndTheSecondIsActive) {
  unlock({0, 2});  // cannon and spring; the saw stays locked
  // The cannon has its own spot on this look; the spring has none and rides on the main body.
  auto& look = *car->maybePlayerCar().get().sprites;
  auto& cannonSpot = look.sceneObject().createChild("CannonSpot");
  C::CarSprites::WeaponPlacement placement;
  placement.weapon = engine::Handle<Wp::Weapon>(const_cast<Wp::Weapon*>(&models()[0]->data));
  placement.position = engine::Handle<engine::Transform>(&cannonSpot.transform());
  look._weaponPlacements.push_back(placement);
  buildCarHud();

  EXPECT_TRUE(raceStarted());
  EXPECT_FALSE(tumble->weaponPanel->sceneObject().activeSelf());
  EXPECT_TRUE(panel().buttons().empty());
  EXPECT_EQ(activeSkuPair(), "cannon,spring");
  ASSERT_EQ(carHud->slots.size(), 2u);
  // Slot 0 is the second unlocked weapon.
  auto& spring = carHud->slots[0].weaponBinding->sceneObject();
  auto& cannon = carHud->slots[1].weaponBinding->sceneObject();
  EXPECT_EQ(spring.name(), "Spring On Car");
  EXPECT_EQ(spring.transform().parent(), &car->body()->sceneObject().transform());
  EXPECT_EQ(cannon.transform().parent(), &cannonSpot.transform());
  // The swap button offers the other weapon.
  EXPECT_EQ(tumble->weaponButton->_fireImage->sprite().get(), models()[0]->data.uiIcon.get());
  // The first activation is a snap of 0.01 s.
  frame();
  EXPECT_FLOAT_EQ(scaleOf(0), 1.0f);
  EXPECT_FLOAT_EQ(scaleOf(1), 0.0f);
  EXPECT_TRUE(carHud->isFirstWeapon->value());
}

class WeaponHudInLevel : public WeaponSelectHudTest {
 protected:
  WeaponHudInLevel() : WeaponSelectHudTest(true) {}
  void save(const std::string& name) {
    auto* cam = eng.scenes().findObject("Main Camera");
    ASSERT_NE(cam, nullptr);
    const auto p = car->body()->position();
    cam->transform().setPosition({p.x + 2, p.y + 0.5f, -10});
    frame();
    render->readScreen().savePng(testOut() + "/" + name + ".png");
  }
};

TEST_F(WeaponHudInLevel, PicturesOfTheWeaponOnTheCarBeforeAndAfterASwap) {
  unlock({0, 1});
  buildCarHud();
  for (int i = 0; i < 70; ++i) frame();  // the swap's first cooldown
  save("weapon-hud-saw");
  clickAt(tumble->weaponButton->sceneObject());
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_FALSE(carHud->isFirstWeapon->value());
  save("weapon-hud-cannon");
}

TEST_F(WeaponSelectHudTest, MarkingDropsTheOldestAndPlayAnswersWithTheFirstMarkActive) {
  unlock({0, 1, 2});
  buildCarHud();
  EXPECT_TRUE(tumble->weaponPanel->sceneObject().activeSelf());
  EXPECT_FALSE(raceStarted());
  EXPECT_TRUE(carHud->slots.empty());
  ASSERT_EQ(panel().buttons().size(), 3u);
  // Only the weapon past the first two counts as new.
  EXPECT_EQ(badges(), "--u");
  render->readScreen().savePng(testOut() + "/weapon-select-panel.png");

  clickAt(buttonObject(2));  // spring
  clickAt(buttonObject(0));  // cannon
  EXPECT_EQ(states(), (std::vector<State>{State::Selected, State::Unlocked, State::Selected}));
  EXPECT_EQ(badges(), "--s");
  clickAt(buttonObject(1));  // saw: the spring, marked first, goes
  EXPECT_EQ(panel().selectedButtons(), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(badges(), "--u");
  clickAt(buttonObject(0));  // a marked weapon unmarks
  EXPECT_EQ(panel().selectedButtons(), (std::vector<std::size_t>{1}));
  clickAt(buttonObject(2));
  render->readScreen().savePng(testOut() + "/weapon-select-panel-marked.png");

  clickAt(playObject());
  EXPECT_TRUE(raceStarted());
  // (A, B) = (marked second, marked first): the saw, marked first, is active.
  EXPECT_EQ(activeSkuPair(), "spring,saw");
  EXPECT_FALSE(tumble->weaponPanel->sceneObject().activeSelf());
  EXPECT_EQ(carHud->slots[0].weaponBinding->sceneObject().name(), "Saw On Car");
  // Confirmed in a pair: never new again.
  EXPECT_FALSE(file.storage()->boolean("spring-isNew", true)->value());
  EXPECT_FALSE(file.storage()->boolean("cannon-isNew", true)->value()) << "never new";
}

TEST_F(WeaponSelectHudTest, PlayWithFewerThanTwoMarkedFillsAtRandomAndWaitsForASecondPress) {
  unlock({0, 1, 2});
  buildCarHud();
  // None marked: two different unlocked weapons, and no answer yet.
  clickAt(playObject());
  ASSERT_EQ(panel().selectedButtons().size(), 2u);
  EXPECT_NE(panel().selectedButtons()[0], panel().selectedButtons()[1]);
  EXPECT_FALSE(raceStarted());
  // Clear one mark: one more is added, never the one still marked.
  const auto kept = panel().selectedButtons()[1];
  clickAt(buttonObject(panel().selectedButtons()[0]));
  clickAt(playObject());
  ASSERT_EQ(panel().selectedButtons().size(), 2u);
  EXPECT_EQ(panel().selectedButtons()[0], kept);
  EXPECT_NE(panel().selectedButtons()[1], kept);
  EXPECT_FALSE(raceStarted());
  clickAt(playObject());
  EXPECT_TRUE(raceStarted());
  EXPECT_EQ(panel().onWeaponsSelected.value().get()._2, panel().buttons()[kept].model());
}

// The panel alone, over weapons made here: locked weapons are never marked, the random fill draws from the
// unlocked ones only, and the badge shown before confirmation is gone in the next run's panel.
class PanelOverOwnWeapons : public WeaponSelectHudTest {
 protected:
  PanelOverOwnWeapons() {
    for (const char* sku : {"a", "b", "c", "d", "e"}) {
      auto& w = own.emplace_back(std::make_unique<Wp::Weapon>());
      w->sku = sku;
      w->label = sku;
      ownModels.push_back(Wp::WeaponModel::a(*w, file.storage()));
    }
    auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/TumbleHUD");
    hudObject = tmpl->instantiate(canvasRect->transform());
    tumble = hudObject->getComponent<S::TumblePlayUI>();
  }
  std::unique_ptr<Panel> open(std::uint64_t seed) {
    auto p = std::make_unique<Panel>(*tumble->weaponPanel, ownModels,
                                     Assets::modules::module_sounds::SoundInfoOption(), file.storage(),
                                     W::Data::Rng::Seed(seed));
    frame();
    return p;
  }
  std::vector<std::unique_ptr<Wp::Weapon>> own;
  std::vector<std::shared_ptr<Wp::WeaponModel>> ownModels;
};

TEST_F(PanelOverOwnWeapons, LockedWeaponsAreNeverMarkedNorDrawn) {
  for (std::size_t i : {0u, 2u, 4u}) ownModels[i]->unlock();  // b and d stay locked
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    auto p = open(seed);
    p->toggle(1);  // locked: nothing
    EXPECT_TRUE(p->selectedButtons().empty());
    p->playPressed();
    ASSERT_EQ(p->selectedButtons().size(), 2u);
    for (auto i : p->selectedButtons()) EXPECT_FALSE(ownModels[i]->isLocked());
    p->Dispose();
  }
}

TEST_F(PanelOverOwnWeapons, TheNewBadgeLastsUntilTheWeaponIsConfirmed) {
  for (auto& m : ownModels) m->unlock();
  {
    auto p = open(7);
    std::string shown;
    for (const auto& b : p->buttons()) shown += b.newUnlocked->activeSelf() ? 'u' : '-';
    EXPECT_EQ(shown, "--uuu");
    p->toggle(3);
    p->toggle(0);
    p->playPressed();
    ASSERT_TRUE(p->onWeaponsSelected.value().isSome());
    EXPECT_EQ(p->onWeaponsSelected.value().get()._2->data.sku, "d");
    // A second press changes nothing.
    p->toggle(4);
    p->playPressed();
    EXPECT_EQ(p->onWeaponsSelected.value().get()._2->data.sku, "d");
  }
  file.restart();
  Wp::WeaponModel::resetForTests();
  ownModels.clear();
  for (auto& w : own) ownModels.push_back(Wp::WeaponModel::a(*w, file.storage()));
  auto p = open(7);
  std::string shown;
  for (const auto& b : p->buttons()) shown += b.newUnlocked->activeSelf() ? 'u' : '-';
  EXPECT_EQ(shown, "--u-u");
}

TEST_F(PanelOverOwnWeapons, FewerThanTwoUnlockedGivesNoAnswerAndAnError) {
  ownModels[3]->unlock();
  auto p = open(3);
  EXPECT_TRUE(p->onWeaponsSelected.value().isNone());
  EXPECT_FALSE(tumble->weaponPanel->sceneObject().activeSelf());
  EXPECT_TRUE(p->buttons().empty());
  EXPECT_TRUE(log_.contains(engine::LogKind::Error,
                            "This should never happen, there should not be less than 2 unlocked weapons."));
}

TEST_F(WeaponSelectHudTest, SwappingRunsActivationEventsInSlotOrderAndScalesOverTheSetDuration) {
  unlock({0, 1});
  buildCarHud();
  std::vector<std::string> events;
  const char* names[2] = {"saw", "cannon"};
  for (std::size_t s = 0; s < 2; ++s) {
    auto& b = *carHud->slots[s].weaponBinding;
    for (bool on : {true, false}) {
      auto& e = b.sceneObject().addComponent<RecordingEvent>();
      e.log = &events;
      e.name = std::string(on ? "+" : "-") + names[s];
      (on ? b.onActivate : b.onDeactivate).emplace_back(&e);
    }
  }
  // The swap waits one full cooldown first.
  clickAt(tumble->weaponButton->sceneObject());
  EXPECT_TRUE(carHud->isFirstWeapon->value());
  EXPECT_TRUE(events.empty());
  for (int i = 0; i < 70; ++i) frame();
  clickAt(tumble->weaponButton->sceneObject());
  EXPECT_FALSE(carHud->isFirstWeapon->value());
  EXPECT_EQ(events, (std::vector<std::string>{"-saw", "+cannon"}));
  EXPECT_EQ(tumble->weaponButton->_fireImage->sprite().get(), models()[1]->data.uiIcon.get());
  // Later swaps take weaponScaleDuration (0.3 s): part way now, done after it.
  EXPECT_GT(scaleOf(1), 0.0f);
  EXPECT_LT(scaleOf(1), 1.0f);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_FLOAT_EQ(scaleOf(1), 1.0f);
  EXPECT_FLOAT_EQ(scaleOf(0), 0.0f);
}

// The edition's weapons fire by themselves while they are the one on show, on the game clock: the saw (active
// first) shoots and the cannon does not; a paused race holds fire; after a swap only the cannon shoots.
TEST_F(WeaponSelectHudTest, OnlyTheActiveWeaponFiresAndAPausedRaceHoldsFire) {
  unlock({0, 1});
  buildCarHud();
  auto shots = [this](std::size_t slot) {
    auto* fire = carHud->slots[slot].weaponBinding->sceneObject().getComponent<Wp::WeaponAutoFire>();
    return fire ? fire->shots() : 9999u;
  };
  for (int i = 0; i < 90; ++i) frame();
  const auto sawShots = shots(0);
  EXPECT_GE(sawShots, 2u);
  EXPECT_EQ(shots(1), 0u);
  EXPECT_NE(eng.scenes().findObject("Saw Blade", true), nullptr);

  eng.time().setTimeScale(0);
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_EQ(shots(0), sawShots);
  eng.time().setTimeScale(1);

  clickAt(tumble->weaponButton->sceneObject());
  ASSERT_FALSE(carHud->isFirstWeapon->value());
  const auto afterSwap = shots(0);
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_EQ(shots(0), afterSwap);
  EXPECT_GE(shots(1), 2u);
}

TEST_F(WeaponSelectHudTest, ControlsTutorialGatesTheControlsUntilCompleted) {
  unlock({0, 1});
  FakeTutorial tutorial;
  buildCarHud(&tutorial);
  ASSERT_EQ(tutorial.started, 1);
  EXPECT_EQ(tutorial.seenIsFirst, carHud->isFirstWeapon);
  auto alphas = [](engine::SceneObject& root) {
    std::set<float> out;
    for (auto* i : root.getComponentsInChildren<engine::Image>()) out.insert(i->color().a);
    return out;
  };
  auto& swap = tumble->weaponButton->sceneObject();
  EXPECT_EQ(carHud->actionsActiveOverride->value(), BS::DisabledWithVisuals);
  EXPECT_EQ(alphas(swap), std::set<float>{0.5f});
  EXPECT_EQ(tiltEnabled->value(), BS::DisabledWithVisuals);
  EXPECT_EQ(goEnabled->value(), BS::Enabled);
  EXPECT_TRUE(tumble->_goPointer->activeSelf());
  EXPECT_FALSE(tumble->_weaponSwitchPointer->activeSelf());
  render->readScreen().savePng(testOut() + "/weapon-hud-tutorial.png");

  tutorial.go->setValue(false);
  tutorial.weaponSwitch->setValue(true);
  EXPECT_EQ(goEnabled->value(), BS::DisabledWithVisuals);
  EXPECT_EQ(alphas(tumble->goButtonImageGO()), std::set<float>{0.5f});
  EXPECT_EQ(carHud->actionsActiveOverride->value(), BS::Enabled);
  EXPECT_TRUE(tumble->_weaponSwitchPointer->activeSelf());
  EXPECT_FALSE(file.storage()->boolean(InitCar::tutorialCompletedKey, false)->value());

  tutorial.weaponSwitch->setValue(false);
  tutorial.completed->setValue(true);
  EXPECT_EQ(goEnabled->value(), BS::Enabled);
  EXPECT_EQ(tiltEnabled->value(), BS::Enabled);
  EXPECT_EQ(carHud->actionsActiveOverride->value(), BS::Enabled);
  EXPECT_EQ(alphas(swap), std::set<float>{1.0f});
  EXPECT_TRUE(file.storage()->boolean(InitCar::tutorialCompletedKey, false)->value());

  // The next run: the tutorial is done, its objects go and nothing is restricted.
  if (run) run->hud = nullptr;
  carHud.reset();
  hudObject->destroyImmediate();
  FakeTutorial again;
  goEnabled->setValue(BS::Enabled);
  tiltEnabled->setValue(BS::Enabled);
  buildCarHud(&again);
  EXPECT_EQ(again.destroyed, 1);
  EXPECT_EQ(again.started, 0);
  EXPECT_EQ(carHud->actionsActiveOverride->value(), BS::Enabled);
  EXPECT_EQ(tiltEnabled->value(), BS::Enabled);
}

// The level run's way in: the brand HUD kind's builder, given the edition's weapons and the level's
// settings object, makes the weapon car HUD; in the controls tutorial level the level's own steps gate it.
TEST_F(WeaponSelectHudTest, RunBuilderMakesTheCarHudWithTheEditionsWeaponsAndTheLevelsTutorial) {
  namespace Seam = S::PlayUISeam;
  unlock({0, 1});
  Seam::PlayUIBuilders::resetForTests();
  S::PlayUIRuntimes::registerBuilders();
  auto& levelObject = eng.createObject("Level");
  auto& tutorialLevel = levelObject.addComponent<Assets::Code::Tumble::TumbleControlsTutorialLevel>();
  auto& tutorialOnly = levelObject.createChild("Tutorial only");
  const engine::Handle<engine::SceneObject> tutorialOnlyHandle(&tutorialOnly);
  tutorialLevel.destroyOnInactiveTutorial = tutorialOnlyHandle;
  auto completed =
      Assets::Code::Models::StoredValues::player()->boolean(InitCar::tutorialCompletedKey, false);
  completed->setValue(false);

  auto* tmpl = engine::Resources::instance().load<engine::Template>("UI/HUD/TumbleHUD");
  ASSERT_NE(tmpl, nullptr);
  auto build = [&](bool withWeapons) {
    engine::DataReport report;
    hudObject = tmpl->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    Seam::StandardPlayUIParameters p;
    p.templateCopy = engine::Handle<engine::SceneObject>(hudObject);
    p.car = car;
    p.goEnabled = goEnabled;
    p.tiltEnabled = tiltEnabled;
    p.actionsEnabled = actionsEnabled;
    p.healthBindingEnabled =
        W::Reactive::RxRef<Seam::HealthBindingState>::a(Seam::HealthBindingState::SameAsGoButton);
    p.dialogFactory = factory.get();
    p.level = &tutorialLevel;
    if (withWeapons) p.weaponModels = models();
    return Seam::PlayUIBuilders::of(Seam::PlayUIKind::Tumble)(p);
  };

  // Without the edition's weapons there is no brand HUD for a car (the run falls back to the standard one).
  EXPECT_EQ(build(false), nullptr);
  hudObject->destroyImmediate();

  engine::LogCapture logs;  // the bare tutorial level has no triggers nor enemies: its first steps pass
  auto runtime = build(true);
  ASSERT_NE(runtime, nullptr);
  auto* hud = dynamic_cast<InitCar*>(&dynamic_cast<S::PlayUIRuntime&>(*runtime).init());
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->slots.size(), 2u);
  EXPECT_TRUE(hud->slots[0].weaponBinding && hud->slots[1].weaponBinding);
  EXPECT_TRUE(runtime->raceStarted().value().isSome());
  // The level's steps stand at the first kill: only the weapon switch is offered.
  tumble = hudObject->getComponent<S::TumblePlayUI>();
  EXPECT_TRUE(tumble->_weaponSwitchPointer->activeSelf());
  EXPECT_FALSE(tumble->_goPointer->activeSelf());
  EXPECT_EQ(goEnabled->value(), BS::DisabledWithVisuals);
  runtime->dispose();
  runtime.reset();
  hudObject->destroyImmediate();

  // Once done, the next run removes the tutorial's objects instead.
  completed->setValue(true);
  runtime = build(true);
  ASSERT_NE(runtime, nullptr);
  frame();
  EXPECT_FALSE(tutorialOnlyHandle.alive());
  runtime->dispose();
  runtime.reset();
  completed->setValue(false);
  Seam::PlayUIBuilders::resetForTests();
}

}  // namespace
}  // namespace weapon_select_hud_test
