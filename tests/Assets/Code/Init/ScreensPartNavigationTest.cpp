// Screen events through the screens part: the history before the event, the event, the history and the
// shown screen after it; misuse (back from the first screen, a screen shown twice, events while blocked or
// in the same frame, events nobody takes) changes nothing or returns to a screen already there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Events/ScreenEventAboutButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventCarSelectClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventChangeToScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventContinueClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventLevelSelectClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUrl.hpp"
#include "Assets/Code/Screens/Events/ScreenEventSettingsButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventStartScreenPlayClicked.hpp"
#include "Assets/Code/Screens/Events/StartScreenBack.hpp"
#include "tests/Assets/Code/Init/ScreensPartFixture.hpp"

namespace screens_part_test {
namespace {

using Step = std::function<void(ScreensPartTest&)>;
using Screens::ScreenTag;

// The helpers return steps instead of acting at once, so a table can list them before a part is
// built. A step reads screens and worlds from the fixture when it runs, not when the table is
// made, so it works on the part built for its own row.
class Navigation : public ScreensPartTest {
 public:
  // The steps that set up a history.
  static Step ev(E::ScreenEventPtr e) {
    // The shared pointer is copied into the step, which keeps the event alive until the row runs.
    return [e](ScreensPartTest& t) { t.push(e); };
  }
  static Step play() {
    return [](ScreensPartTest& t) {
      // A new frame starts before the click, because a second screen event in one frame is
      // dropped. Without it, steps run one after another would lose clicks.
      t.h.frame();
      t.start->play->push(Unit{});
    };
  }
  // True clicks world B and false world A. In the table world B is still locked, so true leads to
  // the world unlock screen and false to world A's car select.
  static Step clickWorld(bool b) {
    return [b](ScreensPartTest& t) {
      t.h.frame();
      t.worldSelect->click->push(b ? t.worldB : t.worldA);
    };
  }
  static Step toLevelSelect() {
    return [](ScreensPartTest& t) {
      // strict() forces the lazy level select and value() reads the one current at that moment, so
      // the selected world has to be set before this step runs. The right side is taken without a
      // check, so the step suits a part that keeps its level select there.
      auto ls = t.part->screens().seasonLevelSelectEither.unsafeGetRight()->strict()->value();
      t.push(std::make_shared<E::ScreenEventChangeToScreen>(ls));
    };
  }
  // Pushes the very screen object the part already has in its history, which is what makes the
  // change count as showing it again.
  static Step showWorldSelectAgain() {
    return [](ScreensPartTest& t) { t.push(std::make_shared<E::ScreenEventChangeToScreen>(t.worldSelect)); };
  }
  static Step showStartAgain() {
    return [](ScreensPartTest& t) { t.push(std::make_shared<E::ScreenEventChangeToScreen>(t.start)); };
  }
};

// The rows share one fixture, so what the part leaves behind outside itself is put back before the
// next row: the level state, the selected world and the log.
TEST_F(Navigation, HistoryAfterEachEvent) {
  const std::string S = "Start", WS = "World Select", CS = "Car Select", LS = "Level Select";
  struct Row {
    std::string name;
    std::vector<Step> before;
    Step event;
    std::string stackAfter;  // top first
    // Part of the expected log message. When it is empty the log is not checked and kind plays no
    // role.
    std::string logKindText = "";
    engine::LogKind kind = engine::LogKind::Log;
  };
  // The cast is to a reference, so it throws if another screen is shown. The row that uses it
  // therefore runs play() first, which brings world select to the top.
  auto blockActive = [](ScreensPartTest& t) {
    dynamic_cast<FakeWorldSelect&>(*t.part->sc().active()->value()).block(true);
  };
  const std::vector<Row> rows = {
      {"play button leads to world select", {}, play(), "[" + WS + ", " + S + "]"},
      {"an unlocked world leads to its car select",
       {play()},
       clickWorld(false),
       "[" + CS + ", " + WS + ", " + S + "]"},
      {"a locked world leads to the world unlock screen",
       {play()},
       clickWorld(true),
       "[World Unlock, " + WS + ", " + S + "]"},
      {"a world click when world select is not shown is ignored",
       {play(), clickWorld(false)},
       clickWorld(true),
       "[" + CS + ", " + WS + ", " + S + "]"},
      {"home goes back to the start screen",
       {play(), clickWorld(false)},
       ev(E::ScreenEventHomeClicked::instance()),
       "[" + S + "]"},
      {"car select from level select",
       {play(), clickWorld(false), toLevelSelect()},
       ev(E::ScreenEventCarSelectClicked::instance()),
       "[" + CS + ", " + WS + ", " + S + "]"},
      {"level select from the settings on top",
       {play(), toLevelSelect(), ev(E::ScreenEventSettingsButtonClick::instance())},
       ev(E::ScreenEventLevelSelectClicked::instance()),
       "[" + LS + ", " + WS + ", " + S + "]"},
      {"back goes one step",
       {play(), clickWorld(false)},
       ev(E::ScreenEventBackClicked::default_()),
       "[" + WS + ", " + S + "]"},
      {"back skips the tagged level select",
       {play(), clickWorld(false), toLevelSelect(), ev(E::ScreenEventSettingsButtonClick::instance())},
       ev(std::make_shared<E::ScreenEventBackClicked>(
           E::ScreenEventBackClicked::Tags({ScreenTag::GoBackToWhenRestarting}))),
       "[" + CS + ", " + WS + ", " + S + "]"},
      {"settings and about go on top",
       {ev(E::ScreenEventSettingsButtonClick::instance())},
       ev(E::ScreenEventAboutButtonClick::instance()),
       "[About, Settings, " + S + "]"},
      {"continue: start, then its play target",
       {ev(E::ScreenEventSettingsButtonClick::instance())},
       ev(E::ScreenEventContinueClicked::instance()),
       "[" + WS + ", " + S + "]"},
      // Misuse.
      {"back from the first screen stays",
       {},
       ev(E::ScreenEventBackClicked::default_()),
       "[" + S + "]",
       "Trying to go back to same screen",
       engine::LogKind::Error},
      {"the shown screen shown again stays",
       {play()},
       showWorldSelectAgain(),
       "[" + WS + ", " + S + "]",
       "Trying to go to same screen!",
       engine::LogKind::Error},
      {"a screen deeper in the history shown again goes back to it",
       {play(), clickWorld(false)},
       showStartAgain(),
       "[" + S + "]",
       "is already in the screens stack",
       engine::LogKind::Error},
      {"an event while the shown screen blocks events is dropped",
       {play(), blockActive},
       ev(E::ScreenEventHomeClicked::instance()),
       "[" + WS + ", " + S + "]",
       "ScreenController event blocked: [ScreenEventHomeClicked]",
       engine::LogKind::Log},
      {"a second event in the same frame is dropped",
       {},
       [](ScreensPartTest& t) {
         // One frame is started and both events are pushed straight into the stream, with no frame
         // between them. Settings is taken and home is dropped; had home been taken too, the
         // history would be back at Start.
         t.h.frame();
         t.events->push(E::ScreenEventSettingsButtonClick::instance());
         t.events->push(E::ScreenEventHomeClicked::instance());
       },
       "[Settings, " + S + "]"},
      {"an event nobody takes is logged",
       {play()},
       ev(std::make_shared<E::ScreenEventNextLevelClicked>(
           F::Option<ScreensEnum>(ScreensEnum::WeaponsUpgrade))),
       "[" + WS + ", " + S + "]",
       "Unhandled screen event: [ScreenEventNextLevelClicked]",
       engine::LogKind::Error},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The old part is destroyed before the static level state is reset and the next part built, so
    // a row does not inherit the history of the one before it.
    part.reset();
    Assets::Code::Level::resetForTests();
    // A world click can change the selection, and the selection outlives the part. It is put back
    // so that rows which open level select without clicking a world start from world A.
    selectedWorld->setValue(worldA);
    build();
    for (const auto& step : row.before) step(*this);
    // The setup steps may log as well. Clearing here means a matching message can come only from
    // the event under test.
    h.log_.clear();
    row.event(*this);
    EXPECT_EQ(stack(), row.stackAfter);
    // Cuts the top name out of the expected text. In "[Car Select, World Select, Start]" the first
    // comma is at 11, so 10 characters from position 1 give "Car Select"; in "[Start]" the bracket
    // at 6 ends it instead. A screen name must not contain a comma.
    const std::string top = row.stackAfter.substr(1, row.stackAfter.find_first_of(",]") - 1);
    EXPECT_EQ(shown(), top);
    if (!row.logKindText.empty()) {
      EXPECT_TRUE(logged(row.kind, row.logKindText)) << row.logKindText;
    }
  }
}

// The play report is searched for in the list and not compared with the whole of it, because
// screen views are reported in the same list.
TEST_F(Navigation, WorldClickSelectsAndReports) {
  build();
  play()(*this);
  EXPECT_NE(
      std::find(analytics->events.begin(), analytics->events.end(), "ui_button_click button_name=Start"),
      analytics->events.end());
  // With the world unlocked, the same click that leads to the unlock screen in the table above
  // leads to the car select, and the report says locked=False.
  worldB->unlockTemporary();
  clickWorld(true)(*this);
  EXPECT_EQ(selectedWorld->value(), worldB);
  EXPECT_EQ(shown(), "Car Select");
  // The car select shown is world B's.
  EXPECT_EQ(part->sc().active()->value(), carSelects["B"]);
  EXPECT_NE(
      std::find(analytics->events.begin(), analytics->events.end(), "world_selected world=B locked=False"),
      analytics->events.end());
}

TEST_F(Navigation, LockedWorldWithoutOffersShowsNoConnection) {
  build();
  play()(*this);
  // Forces the lazy unlock screen, so the fake behind worldUnlock exists before its active flag is
  // changed.
  part->screens().worldUnlock->strict();
  worldUnlock->active = false;
  clickWorld(true)(*this);
  // The unlock screen is not put into the history at all: the dialog appears over world select,
  // where the player stays.
  EXPECT_EQ(stack(), "[World Select, Start]");
  EXPECT_EQ(dialogs->shown, std::vector<std::string>{"No connection to the Internet [Close]"});
}

TEST_F(Navigation, PlayWithoutWorldsScreenGoesStraightToCarSelect) {
  auto a = makeArgs();
  a.flags.showWorldsScreen = false;
  build(std::move(a));
  // Cleared after the build, because showing the start screen is reported too. The exact
  // comparison below then covers the play click alone.
  analytics->events.clear();
  play()(*this);
  EXPECT_EQ(stack(), "[Car Select, Start]");
  // Only the screen view: no play-button reports.
  EXPECT_EQ(analytics->events, std::vector<std::string>{"game_screen_view"});
}

TEST_F(Navigation, StartBackAsksToQuitOnlyWithTheSdk) {
  build();
  // The same event is pushed twice and just this flag differs: while it is false no dialog
  // appears, and once it is true both the exit ad and the question follow.
  ads->isReady = false;
  push(E::StartScreenBack::instance());
  EXPECT_TRUE(dialogs->shown.empty());
  ads->isReady = true;
  push(E::StartScreenBack::instance());
  EXPECT_EQ(ads->calls, std::vector<std::string>{"exit ad"});
  EXPECT_EQ(dialogs->shown, std::vector<std::string>{"Do you want to quit the game? [No|Yes]"});
  // Completing the answer with true plays the part of choosing Yes, and the quit callback must
  // then have run exactly once.
  dialogs->answer->complete(true);
  EXPECT_EQ(quits, 1);
}

// The players are young children: a link opens only once the parental gate is passed, with external links
// shown or not.
TEST_F(Navigation, EveryLinkOpensOnlyThroughTheParentalGate) {
  for (const bool showExternalLinks : {true, false}) {
    SCOPED_TRACE(showExternalLinks ? "external links shown" : "external links hidden");
    auto a = makeArgs();
    a.flags.showExternalLinks = showExternalLinks;
    part.reset();
    // The list of opened links belongs to the fixture and would otherwise still hold the link from
    // the first pass, failing the empty check below.
    opened.clear();
    build(std::move(a));
    push(std::make_shared<E::ScreenEventOpenUrl>("https://example.org/privacy", "About"));
    // Checked before the gate's success callback runs, which shows that the event alone opens
    // nothing and that the callback is what opens the link.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(shown(), "Parental Gate");
    gate->onSuccess();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
  }
}

}  // namespace
}  // namespace screens_part_test

namespace screens_part_test {
namespace {

TEST_F(Navigation, ScreensAreReportedAndDescribedForTheLoader) {
  std::shared_ptr<C::Promise<Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>> promise;
  // async() fills in the promise through its argument, so it has to run before the promise is
  // handed to init().
  auto future = C::Future<Fn<com::quillbeam::WrenGame::Analytics::CurrentScreenInfo>>::async(promise);
  part = std::make_unique<Init::ScreensInitPart>(makeArgs(),
                                                 std::vector<Init::ScreensBinding::Lazy<SP::Screen>>{});
  part->init({cmc, backgroundScale, {}, F::Option<decltype(promise)>(promise)});
  // The part is made by hand here so that init() can be given the promise, so the first screen has
  // to be shown by hand as well.
  part->sc().goToNextScreen(start);
  analytics->events.clear();
  play()(*this);
  EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "game_screen_view"), 1);
  ASSERT_TRUE(future.value().isSome());
  // The promise delivers a function, not a finished description. Calling it after the play click
  // therefore describes world select, the screen shown by then.
  EXPECT_EQ(future.value().unsafeGetValue()().name, "WorldSelect");
}

TEST_F(Navigation, BackButtonFollowsTheScreenAndGoesBack) {
  auto a = makeArgs();
  auto clicks = subject<Unit>();
  auto& object = h.eng().scenes().survivorsScene().createObject("BackButton");
  a.backButton =
      F::Option<Init::BackButton>(Init::BackButton{engine::Handle<engine::SceneObject>(object), clicks});
  build(std::move(a));
  EXPECT_TRUE(object.activeSelf());  // the start screen keeps the default back button
  push(E::ScreenEventSettingsButtonClick::instance());
  // Plays a tap on the back button. The part itself has to turn it into a step back from Settings,
  // as no back event is pushed here.
  clicks->push(Unit{});
  EXPECT_EQ(stack(), "[Start]");
}

}  // namespace
}  // namespace screens_part_test
