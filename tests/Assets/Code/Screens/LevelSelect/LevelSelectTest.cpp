// World select and level select driven by clicks over the demo worlds: which levels can be played for each
// state of a world's progress, where a click on an open, locked or timed-unlocked world leads, the page
// arrows and dots of the grid, the template's back button, and the gamepad scrolling of world select.

#include "tests/Assets/Code/Screens/LevelSelect/LevelSelectFixture.hpp"

#include "Assets/Code/Screens/Core/ScreenTags.hpp"
#include "Assets/Code/Screens/InitialScreen.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonCubeland.hpp"
#include "Assets/Code/Screens/LevelSelect/LevelButtonTumble.hpp"
#include "Assets/Code/Screens/MoreGames/FinishedAllLevelsScreen.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/SinusoidScale.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/UIDownScale.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"

namespace level_select_test {
namespace {

// Drives the screens by clicks over the fixture's worlds, bindings and controller, then reads back
// both the active screen's name and the state of the scene objects. Tests that change a binding,
// such as its level count, do so before enterWorld, because the level panel they inspect is the
// one that visit shows.
class LevelSelectTest : public LevelSelectFixture {
 protected:
  // World select, then a click on the world's button.
  void enterWorld(int world) {
    openWorldSelect();
    // One frame runs between opening the screen and clicking, so the click meets a world select
    // that has been through an update.
    frame();
    clickAt(worldButton(world));
  }
};

// Runs one open panel through several progress states. The rows sit on both sides of the limit:
// with 3 levels done, level 3 is playable and level 4 is not, and with 12 done, level 13 is still
// locked.
TEST_F(LevelSelectTest, LevelButtonsFollowTheWorldsProgress) {
  struct Row {
    int completed;
    int level;
    bool playable;
  };
  // Level i can be played once i levels are done; the last level stays playable when all are done.
  const std::vector<Row> rows = {{0, 0, true},  {0, 1, false},  {3, 2, true},   {3, 3, true},
                                 {3, 4, false}, {14, 13, true}, {13, 13, true}, {12, 13, false}};
  bindings[0]->_numberOfLevels = 14;  // more levels than the demo data has, for two pages
  enterWorld(0);
  ASSERT_EQ(activeName(), "Level Select");
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "completed " << row.completed << ", level " << row.level);
    // The rows go from 14 completed levels down to 13 and 12, so this relies on complete setting
    // the progress to the given number and not adding to it.
    complete(worlds[0], row.completed);
    // The panel is already on screen when the progress changes, so it has to be told to read the
    // world again before the buttons are checked.
    panel().refresh();
    // The index is the level number across both pages, so level 13 is entry 13 although it sits on
    // the second page. A missing entry or a button of another type throws here and ends the test.
    auto& button = dynamic_cast<L::LevelButton&>(*panel().buttons.at(static_cast<std::size_t>(row.level)));
    // Levels count from zero and labels from one, so level 13 reads 14. The text is set on locked
    // buttons too, where the label's object is merely inactive and the lock shows in its place.
    EXPECT_EQ(button.label->text(), std::to_string(row.level + 1));
    EXPECT_EQ(button.label->sceneObject().activeSelf(), row.playable);
    EXPECT_EQ(button.lockImage->sceneObject().activeSelf(), !row.playable);
    EXPECT_FLOAT_EQ(button.background->color().a, row.playable ? 1.0f : 0.5859375f);
    // Both animation components must exist on a locked button as well, since they are dereferenced
    // in each row; locking disables them and does not remove them.
    EXPECT_EQ(button.sceneObject().getComponent<W::Components::UIDownScale>()->enabled(), row.playable);
    EXPECT_EQ(button.sceneObject().getComponent<W::Components::SinusoidScale>()->enabled(), row.playable);

    // Emptied for each row, so that a locked level can be told by a list that stays empty after
    // the click. A playable one adds the world's name and the zero-based level, such as Meadow 2
    // for the button labelled 3.
    started.clear();
    clickLevel(row.level);
    EXPECT_EQ(started, row.playable ? std::vector<std::string>{"Meadow " + std::to_string(row.level)}
                                    : std::vector<std::string>{});
  }
  // The world's art and number style reach the buttons.
  auto& first = dynamic_cast<L::LevelButton&>(*panel().buttons.at(0));
  EXPECT_EQ(first.background->sprite(), bindings[0]->menuLooks()._levelButtonImage);
  EXPECT_EQ(first.lockImage->sprite(), bindings[0]->menuLooks()._lockIcon);
  EXPECT_EQ(first.label->color(), (engine::Color{1, 1, 1, 1}));
}

// The shift is zero or negative and does not simply grow with the level: level 3 gets -0.225 and
// level 5 gets -0.125. Neighbours pulse together if the shifts become equal.
TEST_F(LevelSelectTest, PulsesOfNeighbouringButtonsAreOutOfPhase) {
  EXPECT_FLOAT_EQ(L::LevelButton::pulseTimeShift(0), 0.0f);
  EXPECT_FLOAT_EQ(L::LevelButton::pulseTimeShift(3), 0.75f * -0.3f);
  EXPECT_FLOAT_EQ(L::LevelButton::pulseTimeShift(5), (0.25f + 1.0f / 6.0f) * -0.3f);
}

// Builds one button of each look by hand and applies the same world and level to both. With 3
// levels done, levels 0 and 2 are unlocked, level 3 is the current one and level 4 is locked.
TEST_F(LevelSelectTest, CubelandAndTumbleButtonsMarkTheNextLevel) {
  enterWorld(0);
  auto& root = canvasRect->sceneObject().createChild("Looks");
  // Each call makes a new child of the Looks object, so the three Tumble looks are siblings of the
  // Tumble button and not its children. The checks read activeSelf, which does not depend on a
  // parent.
  auto look = [&](const char* name) -> engine::SceneObject& {
    auto& o = root.createChild(name);
    o.addComponent<engine::RectTransform>();
    return o;
  };
  auto& cube = look("Cube").addComponent<L::LevelButtonCubeland>();
  cube.buttonImage = engine::Handle<engine::Image>(cube.sceneObject().addComponent<engine::Image>());
  // Two separate materials are needed even though they have no content here, because the checks
  // below compare pointers.
  cube.unlocked = std::make_shared<engine::Material>();
  cube.current = std::make_shared<engine::Material>();
  auto& tumble = look("Tumble").addComponent<L::LevelButtonTumble>();
  tumble.inactive = engine::Handle<engine::SceneObject>(look("inactive"));
  tumble.unlocked = engine::Handle<engine::SceneObject>(look("unlocked"));
  tumble.current = engine::Handle<engine::SceneObject>(look("current"));
  tumble.inactiveText = engine::Handle<engine::Text>(look("text").addComponent<engine::Text>());
  complete(worlds[0], 3);
  struct Row {
    int level;
    const char* look;  // which of the Tumble looks shows
    bool currentMaterial;
  };
  for (const Row& row : std::vector<Row>{
           {0, "unlocked", false}, {2, "unlocked", false}, {3, "current", true}, {4, "inactive", false}}) {
    SCOPED_TRACE(row.level);
    // Cleared for each row, since level 4 comes right after level 3 and a locked button leaves the
    // material alone. Without this it would still carry the current material from the row before.
    cube.buttonImage->setMaterial(nullptr);
    cube.setWorld(*worlds[0], Models::LevelId(row.level));
    tumble.setWorld(*worlds[0], Models::LevelId(row.level));
    EXPECT_EQ(tumble.inactive->activeSelf(), std::string(row.look) == "inactive");
    EXPECT_EQ(tumble.unlocked->activeSelf(), std::string(row.look) == "unlocked");
    EXPECT_EQ(tumble.current->activeSelf(), std::string(row.look) == "current");
    // The number is written to this text for each row, also when the inactive look is not the one
    // that shows.
    EXPECT_EQ(tumble.inactiveText->text(), std::to_string(row.level + 1));
    if (row.level == 4) {
      EXPECT_NE(cube.buttonImage->material(), cube.current) << "a locked button keeps its material";
      EXPECT_NE(cube.buttonImage->material(), cube.unlocked);
    } else
      EXPECT_EQ(cube.buttonImage->material(), row.currentMaterial ? cube.current : cube.unlocked);
  }
  // Numbers of three digits print in full.
  tumble.setLevelId(Models::LevelId(99));
  EXPECT_EQ(tumble.inactiveText->text(), "100");
}

// The four rows share one fixture, so each must end back at the start screen with no dialog open.
// The two Beach rows differ only in unlockRouteAvailable, which alone decides between the unlock
// screen and the dialog.
TEST_F(LevelSelectTest, WorldClicksLeadToLevelSelectTheUnlockRouteOrTheNoConnectionDialog) {
  struct Row {
    const char* what;
    int world;
    bool timedUnlock;
    bool unlockRoute;
    const char* screen;  // the active screen after the click
    bool dialog;
  };
  const std::vector<Row> rows = {
      {"open world", 0, false, false, "Level Select", false},
      {"locked, unlock screen usable", 1, false, true, "World Unlock", false},
      {"locked, nothing to unlock with", 1, false, false, "World Select", true},
      {"timed unlock running", 2, true, false, "Level Select", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Both the timed unlock and the route flag are set before the world is entered, because the
    // click inside enterWorld acts on them.
    if (row.timedUnlock) worlds[static_cast<std::size_t>(row.world)]->unlockTimed(600.0);
    unlockRouteAvailable = row.unlockRoute;
    enterWorld(row.world);
    settle();
    EXPECT_EQ(activeName(), row.screen);
    // The dialog list is reached through a static function and not through the row's screen, so a
    // dialog left open by an earlier row would be counted here too.
    EXPECT_EQ(Assets::Code::Screens::Dialog::ModalDialog::dialogList().size(), row.dialog ? 1u : 0u);
    if (row.dialog) {
      EXPECT_EQ(captions(*Assets::Code::Screens::Dialog::ModalDialog::dialogList().back()),
                std::vector<std::string>{"Close"});
      // The dialog takes the first back press. If the press also reached the screen below, the
      // active screen would no longer be World Select.
      pressBack();
      settle();
      EXPECT_EQ(activeName(), "World Select") << "the back key closes the dialog only";
    }
    // Goes back to the start screen from whichever screen the row ended on, so that the next
    // enterWorld begins from the same place.
    controller->backTo(start);
    frame();
  }
  // The list is not cleared between rows, so one check covers all four clicks in order. A locked
  // world reports the same event whether the click led to the unlock screen or the dialog, and a
  // running timed unlock counts as open.
  EXPECT_EQ(worldEvents,
            (std::vector<std::string>{"Meadow open", "Beach locked", "Beach locked", "Snow open"}));
}

TEST_F(LevelSelectTest, BackButtonOfTheTemplateAndTheBackKeyBothLeaveLevelSelect) {
  enterWorld(0);
  ASSERT_EQ(activeName(), "Level Select");
  // This flag being false does not switch off the back key, which still leaves the screen further
  // down.
  EXPECT_FALSE(levelSelect->backButtonEnabled()) << "the template brings its own back button";
  clickAt(levelSelect->backing->_backOverride.get()->sceneObject());
  frame();
  EXPECT_EQ(activeName(), "World Select");
  clickAt(worldButton(0));
  ASSERT_EQ(activeName(), "Level Select");
  pressBack();
  EXPECT_EQ(activeName(), "World Select");
  // Two presses from the second visit reach Start, which shows that the first visit left no extra
  // entry in the history.
  pressBack();
  EXPECT_EQ(activeName(), "Start");
}

// Unlike the progress table test, nothing calls refresh here: entering the screen again has to
// pick up the new progress by itself. Level 1 is locked with nothing done and opens after one
// completed level.
TEST_F(LevelSelectTest, ProgressMadeAwayShowsOnTheNextVisit) {
  enterWorld(0);
  EXPECT_FALSE(levelButton(1).getComponent<L::LevelButton>()->label->sceneObject().activeSelf());
  pressBack();
  complete(worlds[0], 1);
  clickAt(worldButton(0));
  EXPECT_TRUE(levelButton(1).getComponent<L::LevelButton>()->label->sceneObject().activeSelf());
}

TEST_F(LevelSelectTest, GridPagesArrowsAndDots) {
  bindings[0]->_numberOfLevels = 14;  // more levels than the demo data has
  enterWorld(0);                      // 14 levels: a page of 12 and a page of 2
  auto& grid = dynamic_cast<L::LevelSelectPanelGrid&>(panel());
  ASSERT_EQ(grid.totalPages(), 2);
  EXPECT_EQ(grid.carousel->elements[0].sceneObject()->transform().childCount(), 12u);
  EXPECT_EQ(grid.carousel->elements[1].sceneObject()->transform().childCount(), 2u);
  EXPECT_EQ(grid.buttons.size(), 14u);
  // The grid and button objects that the panel refers to directly stay inactive, so they do not
  // show beside the filled pages counted above.
  EXPECT_FALSE(grid.grid->activeSelf());
  EXPECT_FALSE(grid.button->sceneObject().activeSelf());
  // The dots count from one while the carousel's page counts from zero: page 0 has one active dot
  // and page 1 has two.
  EXPECT_EQ(grid.pagination->maxActions(), 2);
  EXPECT_FLOAT_EQ(grid.pagination->activeActions(), 1);

  clickAt(*grid.nextPage);
  EXPECT_EQ(grid.carousel->page()->value(), 1);
  EXPECT_FLOAT_EQ(grid.pagination->activeActions(), 2);
  // Going back to page 0 first means the click on the second dot below has a page change to cause.
  clickAt(*grid.prevPage);
  EXPECT_EQ(grid.carousel->page()->value(), 0);
  clickAt(grid.pagination->blockList.at(1)->sceneObject());
  EXPECT_EQ(grid.carousel->page()->value(), 1);
  EXPECT_FLOAT_EQ(grid.pagination->activeActions(), 2);
}

// Walks one screen object through its whole life. Scrolling is subscribed only while three things
// hold together: the screen is shown, a controller is connected and the list is wider than the
// view.
TEST_F(LevelSelectTest, GamepadScrollingIsOnOnlyWhileTheScreenIsShownAndTheListOverflows) {
  auto devices =
      com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::instance()._devicesCount;
  // The gaps are widened before the screen is opened. At 1640 px the list is 360 px wider than the
  // 1280 px view, which leaves room for the scroll step of 50 px tested below.
  auto& screen = worldSelectScreen();
  // Three world buttons fit 1280 px; with wider gaps (1640 px in all) they do not.
  screen.backing->customScrollRect->content->sceneObject()
      .getComponent<engine::HorizontalLayoutGroup>()
      ->spacing = 200;
  EXPECT_FALSE(screen.gamepadScrollingSubscribed()) << "off right after construction";
  openWorldSelect();
  frame();
  EXPECT_FALSE(screen.gamepadScrollingSubscribed()) << "no controller";
  EXPECT_FALSE(screen.backing->controllerScrolling->container->activeSelf()) << "no hints without one";
  // The screen listens to this value, so the subscription and the hints follow at once, with no
  // frame in between.
  devices->setValue(1);
  EXPECT_TRUE(screen.gamepadScrollingSubscribed());
  EXPECT_TRUE(screen.backing->controllerScrolling->container->activeSelf()) << "hints shown";
  auto* view = screen.backing->customScrollRect.get();
  // Taken as the reference for the checks below, so they do not depend on where the layout places
  // the content at rest.
  const float before = view->content->anchoredPosition().x;
  triggers->push(ControllerScrolling::Trigger::Right);
  frame();
  const float after = view->content->anchoredPosition().x;
  // The content itself moves left, so its x falls by 50 and what lay beyond the right edge comes
  // into view.
  EXPECT_FLOAT_EQ(after, before - 50) << "the right trigger shows more on the right";
  // One step right followed by two steps left would end 50 px past the starting point, so the
  // second left step has to be held at the start.
  triggers->push(ControllerScrolling::Trigger::Left);
  triggers->push(ControllerScrolling::Trigger::Left);
  frame();
  EXPECT_FLOAT_EQ(view->content->anchoredPosition().x, before) << "never past the start";
  EXPECT_EQ(view->movementType, engine::ScrollRect::MovementType::Elastic) << "restored after the scroll";

  clickAt(worldButton(0));  // away to level select
  EXPECT_FALSE(screen.gamepadScrollingSubscribed());
  // Opening level select kept world select in the history, so coming back shows the same screen
  // and must subscribe it again.
  pressBack();
  EXPECT_TRUE(screen.gamepadScrollingSubscribed());
  pressBack();  // leaves the history: disposed
  EXPECT_FALSE(screen.gamepadScrollingSubscribed());
  // The reference taken at the top is still used after the disposal, so the same screen object has
  // to work for a second visit.
  openWorldSelect();
  frame();
  EXPECT_TRUE(screen.gamepadScrollingSubscribed()) << "the next visit binds it again";
  devices->setValue(0);
  EXPECT_FALSE(screen.gamepadScrollingSubscribed()) << "unplugged";
}

// Go by the values and not the direction names: LEFT_RIGHT puts the step into y and TOP_DOWN puts
// it into x. The right trigger gives the positive sign and the left one the negative.
TEST_F(LevelSelectTest, ScrollDeltasFollowTheAxis) {
  using D = S::ScreenElements::ControllerScrollingSceneObject::ScrollingDirection;
  using T = ControllerScrolling::Trigger;
  using C = S::ScreenElements::ControllerScrollingSceneObject;
  EXPECT_EQ(C::scrollDelta(D::LEFT_RIGHT, T::Right, 50), (engine::Vector2{0, 50}));
  EXPECT_EQ(C::scrollDelta(D::LEFT_RIGHT, T::Left, 50), (engine::Vector2{0, -50}));
  EXPECT_EQ(C::scrollDelta(D::TOP_DOWN, T::Right, 25), (engine::Vector2{25, 0}));
  EXPECT_EQ(C::scrollDelta(D::TOP_DOWN, T::Left, 25), (engine::Vector2{-25, 0}));
}

TEST_F(LevelSelectTest, WorldButtonsShowNameLockAndCountdown) {
  openWorldSelect();
  frame();
  auto& buttons = worldSelect->worldButtons;
  // Stops the test when a button is missing, as the lines below index the list directly.
  ASSERT_EQ(buttons.size(), 3u);
  // World numbers start at one, while the lists of buttons, worlds and bindings start at zero.
  EXPECT_EQ(buttons[0]->worldNumber, 1);
  EXPECT_EQ(buttons[2]->worldNumber, 3);
  EXPECT_EQ(buttons[1]->backing->label->text(), "Beach");
  EXPECT_FALSE(buttons[0]->backing->effects->activeSelf());
  EXPECT_TRUE(buttons[1]->backing->effects->activeSelf());
  EXPECT_EQ(buttons[1]->backing->lockImage->sprite(), bindings[1]->menuLooks()._lockIcon);
  // The same image object serves both states: it carries the lock icon on a locked world and the
  // play icon on an open one.
  EXPECT_EQ(buttons[0]->backing->lockImage->sprite(), bindings[0]->worldSelectPlayIcon());
  EXPECT_FALSE(buttons[1]->backing->timer->activeSelf());

  // A timed unlock shows its countdown and, when it runs out, turns locked within a second.
  worlds[1]->unlockTimed(61.0);
  // Applies the new unlock to the button at once, so the countdown can be read before any frame
  // has run.
  buttons[1]->refreshSceneObjects();
  EXPECT_TRUE(buttons[1]->backing->timer->activeSelf());
  EXPECT_EQ(buttons[1]->backing->timeText->text(), "1:01");
  // 62 seconds take the clock one second past the 61 second unlock. No refresh follows, so the
  // button has to notice the end by itself during the frames below.
  gameClock->seconds += 62;
  for (int i = 0; i < 70; ++i) frame();
  EXPECT_FALSE(buttons[1]->backing->timer->activeSelf());
  EXPECT_TRUE(buttons[1]->backing->effects->activeSelf());

  // Days and hours round down: 90061 s is a day, an hour, a minute and a second and reads 1 d, and
  // 86399 s reads 23 h. Below an hour the seconds round up, so 0.2 s reads 0:01 and 0:00 is kept
  // for no time left.
  struct Row {
    double seconds;
    const char* text;
  };
  for (const Row& r : std::vector<Row>{{90061, "1 d"},
                                       {86400, "1 d"},
                                       {86399, "23 h"},
                                       {7200, "2 h"},
                                       {3599, "59:59"},
                                       {61, "1:01"},
                                       {0.2, "0:01"},
                                       {0, "0:00"}})
    EXPECT_EQ(Assets::Code::WorldButton::countdownText(r.seconds), r.text) << r.seconds;
}

TEST_F(LevelSelectTest, ScreenTagsAndThePlaceholderScreen) {
  using S::ScreenTag;
  namespace T = S::ScreenTags;
  EXPECT_EQ(T::tagsFor(S::ScreensEnum::Start).Count(), 2);
  EXPECT_TRUE(T::tagsFor(S::ScreensEnum::LevelSelect).Contains(ScreenTag::GoBackToWhenRestarting));
  EXPECT_TRUE(T::tagsFor(S::ScreensEnum::BuyBox).Contains(ScreenTag::SkipWhenGoingBackFromLottery));
  EXPECT_TRUE(T::tagsFor(S::ScreensEnum::SeasonEpisodeSelect)
                  .Contains(ScreenTag::GoBackToWhenRestartingWithSeasonEpisodeSelect));
  EXPECT_EQ(T::tagsFor(S::ScreensEnum::Settings).Count(), 0);
  // The display text of a screen type is its name; the analytics of the active screen use it.
  for (const auto& [type, text] : std::vector<std::pair<S::ScreensEnum, std::string>>{
           {S::ScreensEnum::CarSelect, "CarSelect"},
           {S::ScreensEnum::LevelFinished, "LevelFinished"},
           {S::ScreensEnum::SeasonEpisodeSelect, "SeasonEpisodeSelect"},
           {static_cast<S::ScreensEnum>(99), "99"}})
    EXPECT_EQ(S::ScreensEnumExts::str().asString(type), text);

  auto placeholder = std::make_shared<S::InitialScreen>();
  // Fetched before the placeholder is left, so that its object can still be asked whether it is
  // alive afterwards.
  auto object = placeholder->sceneObject();
  // Drops what the fixture has recorded so far. The two view events expected at the end then come
  // from creating this second controller and moving it on to the start screen.
  analytics->events.clear();
  auto c = S::createScreenController(*analytics, placeholder, events);
  c->goToNextScreen(start);
  frame();
  EXPECT_EQ(c->stack().size(), 1u) << "the first real screen replaces the placeholder";
  EXPECT_FALSE(object.alive()) << "leaving the placeholder destroys its object";
  EXPECT_EQ(analytics->events, (std::vector<std::string>{"game_screen_view", "game_screen_view"}));
}

TEST_F(LevelSelectTest, FinishedAllLevelsGoesHomeOncePerClickAndHidesTheBackButton) {
  namespace M = S::MoreGames;
  auto* o = instantiate("Screens/FinishedAllLevelsScreen", canvasRect);
  auto screen = std::make_shared<M::FinishedAllLevelsScreen::Init>(
      *o->getComponent<M::FinishedAllLevelsScreen>(), events, M::FinishedAllLevelsScreen::Init::Sound(),
      "Try more!");
  // Hidden until the controller goes to the screen.
  o->setActive(false);
  EXPECT_EQ(screen->backing->tryMoreText->text(), "Try more!");
  EXPECT_FALSE(screen->backButtonEnabled());
  std::vector<std::string> pushed;
  events->subscribe(tracker, [&](const E::ScreenEventPtr& e) { pushed.push_back(e->text()); });
  // World select goes into the history first, so that going home and going back one screen end in
  // different places: the close button must reach Start, the back key World Select.
  openWorldSelect();
  controller->goToNextScreen(screen);  // entering without a sound plays nothing and does not fail
  frame();
  clickAt(screen->backing->closeButton->sceneObject());
  EXPECT_EQ(pushed, std::vector<std::string>{E::ScreenEventHomeClicked::instance()->text()});
  EXPECT_EQ(activeName(), "Start");
  openWorldSelect();
  // The same screen object is entered a second time after the home click has left it.
  controller->goToNextScreen(screen);
  frame();
  pressBack();
  EXPECT_EQ(activeName(), "World Select") << "the back key still goes back one screen";
}

}  // namespace
}  // namespace level_select_test

namespace level_select_test {
namespace {

// A screen wide enough for all three world buttons.
class WideWorldSelectTest : public LevelSelectFixture {
 protected:
  WideWorldSelectTest() : LevelSelectFixture(1600, 720) {}
};

TEST_F(WideWorldSelectTest, GamepadScrollingStaysOffWhileTheListFits) {
  // A controller is connected before the screen opens, so the width of the list is the condition
  // left to keep scrolling off.
  com::quillbeam::WrenGame::Components::Controller::ControllerIsConnected::instance()._devicesCount->setValue(
      1);
  openWorldSelect();
  frame();
  // The property is expected to be false at this width, and the subscription and the hints are off
  // with it.
  EXPECT_FALSE(worldSelect->backing->customScrollRect->contentFitsHorizontal()->value());
  EXPECT_FALSE(worldSelect->gamepadScrollingSubscribed());
  EXPECT_FALSE(worldSelect->backing->controllerScrolling->container->activeSelf());
}

}  // namespace
}  // namespace level_select_test
