// The map level-select panel over a small world of four levels and one bonus level (unlocked after level
// index 2, with two gems): hidden locked levels, the next-level marker, the pop-in remembered across
// showings, the bonus button's looks and one-time unlock flight, its confirmation popup (closed first by
// the back key), and the tutorial overlay over the next level.

#include "tests/Assets/Code/Screens/LevelSelect/LevelSelectFixture.hpp"

#include "Assets/Code/Screens/LevelSelect/LevelSelectPanelMap.hpp"

namespace level_select_test {
namespace {

using S::ScreenElements::ExtraLevelButtonTumble;
using S::ScreenElements::PopupOnExtraLevelSelected;

// Builds its scene by hand instead of from the screen templates: a small world, a map panel with
// its anchors and prefabs, a confirmation popup and a tutorial overlay. The tests change the
// world's progress with complete, call show, and then read the panel's state.
class LevelSelectMapTest : public LevelSelectFixture {
 protected:
  LevelSelectMapTest() {
    auto& w = canvasRect->sceneObject().createChild("MapWorldData").addComponent<WorldBinding>();
    w.sceneObject().setActive(false);
    w._prefix = "Map";
    w._numberOfLevels = 4;
    WorldBinding::ExtraLevelIdRef bonus;
    bonus._scene = {"Map Bonus", ""};
    // A zero-based level index: with 2 levels completed the bonus is still locked, and with 3
    // (indices 0, 1 and 2) it is unlocked.
    bonus._unlockedAfter = 2;
    bonus._hasLevelName = true;
    bonus._levelNameOpt._text = "Bonus!";
    bonus._guidByteArray[0] = 7;
    // Two gems give the unlocked bonus something to collect, so it shows its gems look until both
    // are marked as collected.
    bonus._maybeCollectableGems.setValue(W::Functional::Option<std::uint32_t>(2u));
    w._extraLevelsRef = {bonus};
    // The aliasing constructor with an empty owner makes a pointer that never deletes the binding.
    // The scene object owns it, so the binding must outlive the model.
    std::shared_ptr<const Models::IWorldDefinition> def(std::shared_ptr<void>(), &w);
    world = std::make_shared<Models::WorldModel>(def, analytics, carFactory, file.services(gameClock));

    auto& screenObject = rect(canvasRect->sceneObject(), "MapScreen", {0, 0}, {1200, 700}).sceneObject();
    auto& panelObject = rect(screenObject, "Map", {0, 0}, {1200, 700}).sceneObject();
    map = &panelObject.addComponent<L::LevelSelectPanelMap>();
    map->storage = file.file.storage();
    map->hideLockedLevels = true;
    // One anchor per level, at x = -450, -150, 150 and 450, so the count matches _numberOfLevels.
    for (int i = 0; i < 4; ++i)
      map->buttonPositions.emplace_back(
          rect(panelObject, "Anchor" + std::to_string(i), {-450.0f + 300 * i, 0}, {10, 10}));
    map->buttonPrefab = engine::Handle<L::LevelButtonBase>(levelButtonTemplate(panelObject));
    map->lastUnlockedLevelMarker =
        engine::Handle<engine::Transform>(rect(panelObject, "Marker", {0, 0}, {150, 150}));
    map->_extraLevelsButtonsPositions.emplace_back(rect(panelObject, "BonusAnchor", {0, 250}, {10, 10}));
    map->_extraButtonPrefabOpt =
        engine::Handle<S::ScreenElements::ExtraLevelButtonBase>(bonusTemplate(panelObject));
    map->_popupOnExtraLevelSelectedOpt = engine::Handle<PopupOnExtraLevelSelected>(popupObject(screenObject));
    // The tint is created active and as large as the screen. AboveTint is created after it, as a
    // later sibling, so a button moved there is drawn in front.
    auto& tint = rect(screenObject, "Tint", {0, 0}, {1200, 700}).sceneObject();
    map->_tutorialOpt._tint = engine::Handle<engine::SceneObject>(tint);
    map->_tutorialOpt._holeTransform =
        engine::Handle<engine::RectTransform>(rect(tint, "Hole", {0, 0}, {160, 160}));
    map->_tutorialOpt._buttonParent =
        engine::Handle<engine::RectTransform>(rect(screenObject, "AboveTint", {0, 0}, {1200, 700}));

    auto& screenComponent = screenObject.addComponent<L::LevelSelectScreen>();
    screenComponent.levelSelectPanel = engine::Handle<L::LevelSelectPanelBase>(*map);
    screen = std::make_shared<L::LevelSelectScreen::Init>(screenComponent, events);
    // init comes after the prefabs, anchors, storage and tutorial parts are in place, since the
    // panel's buttons are made from them. The screen is hidden afterwards, so that the first show
    // is a real activation.
    map->init(world);
    screenObject.setActive(false);
    map->extraLevelButtonClicked()->subscribe(tracker, [this](const Models::ExtraLevelId& l) {
      extraStarts.push_back(l.levelNameOpt.getOrElse(""));
    });
  }

  engine::RectTransform& rect(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size) {
    auto& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }
  // Simulated clicks have to find their target on the canvas, so a clickable object needs an image
  // that takes pointer hits.
  engine::Image& hitImage(engine::SceneObject& o) {
    auto& image = o.addComponent<engine::Image>();
    image.raycastTarget = true;
    return image;
  }
  L::LevelButton& levelButtonTemplate(engine::SceneObject& parent) {
    auto& o = rect(parent, "LevelButton", {0, 0}, {140, 140}).sceneObject();
    auto& b = o.addComponent<L::LevelButton>();
    b.background =
        engine::Handle<engine::Image>(hitImage(rect(o, "Background", {0, 0}, {140, 140}).sceneObject()));
    b.label = engine::Handle<engine::Text>(
        rect(o, "Label", {0, 0}, {140, 100}).sceneObject().addComponent<engine::Text>());
    b.lockImage = engine::Handle<engine::Image>(
        rect(o, "Lock", {0, 0}, {70, 70}).sceneObject().addComponent<engine::Image>());
    return b;
  }
  ExtraLevelButtonTumble& bonusTemplate(engine::SceneObject& parent) {
    auto& o = rect(parent, "Bonus", {0, 0}, {140, 140}).sceneObject();
    auto& b = o.addComponent<ExtraLevelButtonTumble>();
    hitImage(o);
    b._clickZone = engine::Handle<W::Components::ui::UIClickForwarder>(
        o.addComponent<W::Components::ui::UIClickForwarder>());
    b.locked = engine::Handle<engine::SceneObject>(rect(o, "Locked", {0, 0}, {100, 100}).sceneObject());
    b.unlockedAndHasGems =
        engine::Handle<engine::SceneObject>(rect(o, "Gems", {0, 0}, {100, 100}).sceneObject());
    b.unlockedAndNoGemsLeft =
        engine::Handle<engine::SceneObject>(rect(o, "NoGems", {0, 0}, {100, 100}).sceneObject());
    return b;
  }
  // The two buttons are 200 wide and placed 300 apart, which leaves a gap of 100, so a click in
  // the middle of one cannot hit the other.
  PopupOnExtraLevelSelected& popupObject(engine::SceneObject& parent) {
    auto& o = rect(parent, "Popup", {0, 0}, {600, 400}).sceneObject();
    auto& p = o.addComponent<PopupOnExtraLevelSelected>();
    auto button = [&](const char* name, engine::Vector2 pos) {
      auto& b = rect(o, name, pos, {200, 110}).sceneObject();
      hitImage(b);
      return engine::Handle<W::Components::ui::UIClickForwarder>(
          b.addComponent<W::Components::ui::UIClickForwarder>());
    };
    p._continueButton = button("Continue", {-150, -100});
    p._closeButton = button("Close", {150, -100});
    p.levelNameGO = engine::Handle<engine::SceneObject>(rect(o, "Name", {0, 80}, {500, 80}).sceneObject());
    p.levelName = engine::Handle<engine::Text>(p.levelNameGO->addComponent<engine::Text>());
    return p;
  }

  // Shown as the screens part shows a screen (which refreshes the panel).
  void show() {
    // Switching off first makes each call a fresh activation, even when the screen is already
    // visible. A second show therefore stands for leaving and coming back.
    screen->sceneObject()->setActive(false);
    screen->sceneObject()->setActive(true);
    frame();
  }
  engine::SceneObject& button(int i) {
    return map->levelButtons.at(static_cast<std::size_t>(i)).buttonBase->sceneObject();
  }
  // The reference cast throws std::bad_cast when the button is of another type, so a wrong prefab
  // fails the test instead of giving a null pointer.
  ExtraLevelButtonTumble& bonus() {
    return dynamic_cast<ExtraLevelButtonTumble&>(*map->extraButtons.at(0)->backing);
  }

  WorldPtr world;
  // Owned by its scene object, not by the fixture.
  L::LevelSelectPanelMap* map = nullptr;
  std::shared_ptr<L::LevelSelectScreen::Init> screen;
  std::vector<std::string> extraStarts;
};

TEST_F(LevelSelectMapTest, LockedLevelsMarkerAndPopIn) {
  // The tint was created active, so it is switched off by hand; marking the tutorial completed
  // before the first show keeps the overlay from coming back.
  map->_tutorialOpt._tint->setActive(false);
  map->levelTutorial->tutorialCompleted->setValue(true);  // the overlay has its own test
  show();
  EXPECT_TRUE(button(0).activeSelf());
  EXPECT_FALSE(button(1).activeSelf()) << "locked levels are hidden";
  // The marker becomes a child of the button of the next level to play, so it moves with progress:
  // level 0 with nothing completed, level 1 after one.
  EXPECT_EQ(map->lastUnlockedLevelMarker->parent(), &button(0).transform());
  EXPECT_EQ(button(0).transform().localScale(), (engine::Vector3{0, 0, 0})) << "pops in after a moment";
  for (int i = 0; i < 70; ++i) frame();
  EXPECT_EQ(button(0).transform().localScale(), (engine::Vector3{1, 1, 1}));
  // The index of the last level that popped in is stored. With 0 stored, showing level 0 again
  // skips the animation, while level 1 still pops in after the next completion.
  EXPECT_EQ(map->storage->integer("last-animated-level-button", -1)->value(), 0);
  show();
  EXPECT_EQ(button(0).transform().localScale(), (engine::Vector3{1, 1, 1})) << "only once per level";

  complete(world, 1);
  show();
  EXPECT_TRUE(button(1).activeSelf());
  EXPECT_EQ(map->lastUnlockedLevelMarker->parent(), &button(1).transform());
  EXPECT_EQ(button(1).transform().localScale(), (engine::Vector3{0, 0, 0}));
  complete(world, 4);
  show();
  EXPECT_FALSE(map->lastUnlockedLevelMarker->sceneObject().activeSelf()) << "no marker once all are done";
}

// Hiding the screen in mid-flight could leave the button between two looks. The second show must
// find the end state at once: locked look off, gems look on and at full scale.
TEST_F(LevelSelectMapTest, LeavingDuringTheUnlockFlightEndsItInItsFinalLook) {
  map->levelTutorial->tutorialCompleted->setValue(true);
  map->extraLevelTutorial->tutorialCompleted->setValue(true);
  map->_tutorialOpt._tint->setActive(false);
  complete(world, 3);
  show();
  auto& tumble = dynamic_cast<ExtraLevelButtonTumble::Init&>(*map->extraButtons[0]);
  ASSERT_TRUE(tumble.animating());
  show();  // left and shown again mid-flight
  EXPECT_FALSE(tumble.animating());
  EXPECT_FALSE(bonus().locked->activeSelf());
  EXPECT_TRUE(bonus().unlockedAndHasGems->activeSelf());
  EXPECT_EQ(bonus().unlockedAndHasGems->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

// Follows one bonus level through its whole life: locked at two completed levels, unlocked with a
// single flight at three, opened through the popup, and finally without gems. The steps build on
// each other, so their order matters.
TEST_F(LevelSelectMapTest, BonusLevelUnlocksAfterItsLevelFliesInOnceAndAsksFirst) {
  map->levelTutorial->tutorialCompleted->setValue(true);
  map->extraLevelTutorial->tutorialCompleted->setValue(true);
  map->_tutorialOpt._tint->setActive(false);
  complete(world, 2);
  show();
  EXPECT_TRUE(bonus().locked->activeSelf());
  EXPECT_FALSE(bonus().unlockedAndHasGems->activeSelf());
  clickAt(bonus().sceneObject());
  EXPECT_FALSE(map->popupOnExtraLevelSelectedOpt->isActive()->value()) << "taps on a locked bonus do nothing";

  complete(world, 3);
  show();
  auto& tumble = dynamic_cast<ExtraLevelButtonTumble::Init&>(*map->extraButtons[0]);
  // Storing the flag first means that a flight cut short, for example by leaving the screen, is
  // not played again on a later showing.
  EXPECT_TRUE(tumble.unlockAnimShown->value()) << "stored before the flight plays";
  EXPECT_TRUE(tumble.animating());
  map->refresh();  // a refresh during the flight leaves it alone
  EXPECT_TRUE(tumble.animating());
  // Gives the flight enough frames to end, because the final looks are read only after that.
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_FALSE(tumble.animating());
  EXPECT_FALSE(bonus().locked->activeSelf());
  EXPECT_TRUE(bonus().unlockedAndHasGems->activeSelf());

  // The popup first; the back key closes it, a second one leaves the screen.
  clickAt(bonus().sceneObject());
  ASSERT_TRUE(map->popupOnExtraLevelSelectedOpt->isActive()->value());
  EXPECT_EQ(map->_popupOnExtraLevelSelectedOpt->levelName->text(), "Bonus!");
  EXPECT_TRUE(screen->handleBack());
  EXPECT_FALSE(map->popupOnExtraLevelSelectedOpt->isActive()->value());
  EXPECT_FALSE(screen->handleBack());
  EXPECT_TRUE(extraStarts.empty());

  // The popup is opened a second time. If the subscription of the showing closed by the back key
  // were still alive, one tap on Continue would add the name twice and the vector would not match.
  clickAt(bonus().sceneObject());
  clickAt(map->_popupOnExtraLevelSelectedOpt->_continueButton->sceneObject());
  EXPECT_EQ(extraStarts, std::vector<std::string>{"Bonus!"})
      << "confirmed once, the closed showing adds nothing";

  // All gems collected: the no-gems look, and never another flight.
  for (const auto& gem : tumble.maybeGemPrefs) gem->setValue(true);
  show();
  EXPECT_FALSE(tumble.animating());
  EXPECT_TRUE(bonus().unlockedAndNoGemsLeft->activeSelf());
  EXPECT_FALSE(bonus().unlockedAndHasGems->activeSelf());
}

// The tutorial is not marked completed here, so showing the screen brings up the tint. A tap on
// the lifted button hides the overlay, returns the button to its anchor and marks the tutorial
// completed, and it is still reported as a level click.
TEST_F(LevelSelectMapTest, TutorialPointsAtTheNextLevelUntilItIsTapped) {
  std::vector<int> taps;
  map->levelButtonClick()->subscribe(tracker, [&](const Models::LevelId& l) { taps.push_back(l.value()); });
  show();
  EXPECT_TRUE(map->_tutorialOpt._tint->activeSelf());
  EXPECT_EQ(button(0).transform().parent(), &map->_tutorialOpt._buttonParent->transform())
      << "the highest unlocked level is lifted above the tint";
  // The button pops in from scale 0, and a button without size cannot be hit, so the pop-in has to
  // finish before the click.
  for (int i = 0; i < 70; ++i) frame();
  clickAt(button(0));
  EXPECT_FALSE(map->_tutorialOpt._tint->activeSelf());
  EXPECT_EQ(button(0).transform().parent(), map->buttonPositions[0].get());
  EXPECT_TRUE(map->levelTutorial->tutorialCompleted->value());
  EXPECT_EQ(taps, std::vector<int>{0}) << "the tap that ends the tutorial also starts the level";
}

}  // namespace
}  // namespace level_select_test
