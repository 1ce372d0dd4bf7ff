// The history stack's navigation as one table: from a stack of screens, one event gives a stack, the
// shown screen, the screens' own calls in order (leave, dispose, enter, the owner's report) and the
// error logged for a misuse.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/screen-controller/DefaultScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/ForwardedScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/IUsableScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"

namespace screen_controller_test {
namespace {

namespace sc = Assets::modules::screen_controller;
namespace W = com::quillbeam::WrenLib;
using Journal = std::vector<std::string>;

// The names reach the expected log texts: CarSelect is shown as "Car Select" in the errors of the
// table, so renaming a value changes those strings too.
enum class Kind { Start, CarSelect, LevelSelect, BuyBox, FinishedAllLevels };
std::string toString(Kind k) {
  switch (k) {
    case Kind::Start:
      return "Start";
    case Kind::CarSelect:
      return "CarSelect";
    case Kind::LevelSelect:
      return "LevelSelect";
    case Kind::BuyBox:
      return "BuyBox";
    case Kind::FinishedAllLevels:
      return "FinishedAllLevels";
  }
  // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
  // when a new value is left out.
  return "?";
}
enum class Tag { Skip, Restart };
// Used for the tag list in the error text, as in "ByScreenTags([Restart], match=True)".
std::string toString(Tag t) {
  return t == Tag::Skip ? "Skip" : "Restart";
}

// A long-lived screen that journals what is asked of it.
class Screen : public sc::DefaultScreen<Kind>, public sc::IUsableScreenT<Kind> {
 public:
  // The parameter is moved into the member, so the scene object has to take this->name. Members
  // are initialised in declaration order, and name comes before object_.
  Screen(std::string name, Kind kind, Journal& journal, engine::Engine& eng)
      : sc::DefaultScreen<Kind>(kind, name),
        name(std::move(name)),
        journal_(journal),
        object_(&eng.createObject(this->name)) {
    // Starts hidden, so that an active object later proves the screen was shown.
    object_->setActive(false);
  }
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  // Answers the same whatever screen comes next. With false, going on from this screen replaces it
  // in the stack instead of covering it.
  bool recordInHistory(const sc::IScreenT<Kind>&) const override { return record; }
  // The journal entry shows that the key got as far as the screen. Returning true uses it up, and
  // the controller then does not go back.
  bool handleBack() override {
    journal_.push_back(name + " handleBack");
    return consumesBack;
  }
  // The mark is written before the base call, so anything the base sets off is journaled after it.
  void onEnter() override {
    journal_.push_back(name + "+");
    sc::DefaultScreen<Kind>::onEnter();
  }
  void onLeave() override {
    journal_.push_back(name + "-");
    sc::DefaultScreen<Kind>::onLeave();
  }
  // Only leaves a mark. The scene object stays alive, so the table can still ask a disposed screen
  // whether it is active.
  void Dispose() override { journal_.push_back(name + "~"); }
  void block(bool b) { _blockScreenEvents->setValue(b); }

  const std::string name;
  bool record = true;
  bool consumesBack = false;
  std::vector<Tag> tags;

 private:
  // Refers to the fixture's journal, which is declared before the screens and the controller and
  // so outlives both.
  Journal& journal_;
  engine::Handle<engine::SceneObject> object_;
};

using Controller = sc::ScreenController<Screen, int, Kind>;

// The members are public because the table's functions get the fixture as an argument and work on
// its controller, screens and flags.
class ScreenControllerTest : public ::testing::Test {
 public:
  ScreenControllerTest() {
    input_ = &eng_.addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
  }
  // Runs more than once in a test: gtest calls it first and the navigation table calls it again
  // for each row. It therefore has to remove what the last run made before building the five
  // screens anew.
  void SetUp() override {
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    // The screens do not destroy their own scene objects, so without this step the old ones would
    // pile up in the one engine shared by all rows. On the first run the map is empty and the loop
    // does nothing.
    for (auto& [n, x] : screens_)
      if (auto* o = x->sceneObject().get()) o->destroyImmediate();
    screens_.clear();
    for (auto [n, k] : std::vector<std::pair<std::string, Kind>>{{"A", Kind::Start},
                                                                 {"B", Kind::CarSelect},
                                                                 {"C", Kind::LevelSelect},
                                                                 {"D", Kind::BuyBox},
                                                                 {"E", Kind::FinishedAllLevels}})
      screens_[n] = std::make_shared<Screen>(n, k, journal_, eng_);
  }
  // The controller goes while the async state it was made with still stands. A second call finds a
  // null pointer and does no harm, which matters because gtest calls this once more after the
  // table's last row.
  void TearDown() override {
    controller_.reset();
    W::Concurrent::ASync::resetForTests();
  }

  std::shared_ptr<Screen> s(const std::string& n) { return screens_.at(n); }

  void make(const std::string& initial) {
    // The two last functions read the flags when they are called, so a row may set them before the
    // controller exists. Creation already enters the initial screen and reports it.
    controller_ = Controller::create(
        [this](const std::shared_ptr<Screen>& x) { journal_.push_back("report " + x->name); }, s(initial),
        W::Data::scenes::SceneName("Empty"), W::Reactive::Subject<int>::a(),
        [this] { return dialogTakesBack_; }, [this] { return ignoreBack_; });
  }
  // Bottom first, as names.
  std::vector<std::string> stack() const {
    std::vector<std::string> out;
    for (const auto& e : controller_->stack().entries()) out.push_back(e->name);
    return out;
  }
  // The key is held for one frame and let go for the next, so each call is one full press and a
  // later call is a new one.
  void pressBackKey() {
    input_->simulated().keyDown(engine::KeyCode::Escape);
    eng_.tick(0.02f);
    input_->simulated().keyUp(engine::KeyCode::Escape);
    eng_.tick(0.02f);
  }
  // The log is never emptied, so this returns the errors of the whole test. To look at one step,
  // note the size before it.
  std::vector<std::string> errors() const {
    std::vector<std::string> out;
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Error) out.push_back(r.message);
    return out;
  }

  // Declared before the engine, so it is already capturing when the engine is built and still
  // there when the engine is destroyed.
  engine::LogCapture log_;
  engine::Engine eng_;
  engine::InputModule* input_ = nullptr;
  Journal journal_;
  std::map<std::string, std::shared_ptr<Screen>> screens_;
  std::shared_ptr<Controller> controller_;
  bool dialogTakesBack_ = false;
  bool ignoreBack_ = false;
};

using Tags = W::Collection::ImmutableSortedSet<Tag>;
// Handed to the controller as the way to read a screen's tags, so the screen type itself need not
// know about tag navigation.
Tags tagsOf(const Screen& x) {
  return Tags(std::vector<Tag>(x.tags));
}

// The order is setup, controller on A, pushes, event. Only what the event causes is compared with
// calls and errors.
struct Row {
  std::string what;
  std::vector<std::string> pushes;  // from A, each by goToNextScreen
  std::function<void(ScreenControllerTest&)> setup;
  std::function<void(ScreenControllerTest&)> event;
  std::vector<std::string> stack;  // bottom first
  std::string shown;
  Journal calls;
  std::vector<std::string> errors;  // parts of the logged errors, in order
};

TEST_F(ScreenControllerTest, TheConstructorActivatesAndReportsTheInitialScreen) {
  make("A");
  // The owner's report comes after the screen has been entered.
  EXPECT_EQ(journal_, (Journal{"A+", "report A"}));
  EXPECT_TRUE(s("A")->sceneObject()->activeSelf());
  EXPECT_EQ(controller_->active()->value(), s("A"));
  EXPECT_EQ(controller_->stack().debugStackState(), "[Start A]");
}

TEST_F(ScreenControllerTest, NavigationTable) {
  using T = ScreenControllerTest;
  // Captures the name by value, since the returned function runs long after this call has ended.
  auto go = [](std::string n) { return [n](T& t) { t.controller_->goToNextScreen(t.s(n)); }; };
  auto none = [](T&) {};
  // In calls, "-" is leave, "~" dispose and "+" enter. Going from A, B, C back to A gives C-, C~,
  // B~, A+, report A: only the top is left, the removed screens are disposed from the top down,
  // and the screen below is entered before the report. B is not left again because that happened
  // when C covered it. An event that changes nothing leaves no such marks.
  const std::vector<Row> rows = {
      {"go to a new screen covers the current one",
       {},
       none,
       go("B"),
       {"A", "B"},
       "B",
       {"A-", "B+", "report B"},
       {}},
      {"go to the active screen changes nothing",
       {"B"},
       none,
       go("B"),
       {"A", "B"},
       "B",
       {},
       {"Trying to go to same screen!\nCurrent stack state is: [Car Select B, Start A]"}},
      {"go to a screen below goes back to it",
       {"B", "C"},
       none,
       go("A"),
       {"A"},
       "A",
       {"C-", "C~", "B~", "A+", "report A"},
       {"New screen DefaultScreen[Start A] (replace=False) is already in the screens stack, going back to it "
        "instead!"}},
      {"go with replace to a screen below goes back to it",
       {"B", "C"},
       none,
       [](T& t) { t.controller_->goToScreen(t.s("B"), true); },
       {"A", "B"},
       "B",
       {"C-", "C~", "B+", "report B"},
       {"(replace=True) is already in the screens stack"}},
      {"a screen not recorded in the history is replaced",
       {"B"},
       [](T& t) { t.s("B")->record = false; },
       go("C"),
       {"A", "C"},
       "C",
       {"B-", "B~", "C+", "report C"},
       {}},
      {"back after a replaced screen returns below it",
       {"B", "C"},
       [](T& t) { t.s("B")->record = false; },
       [](T& t) { t.controller_->back(); },
       {"A"},
       "A",
       {"C-", "C~", "A+", "report A"},
       {}},
      {"replaceCurrentScreen disposes the old top",
       {"B"},
       none,
       [](T& t) { t.controller_->replaceCurrentScreen(t.s("C")); },
       {"A", "C"},
       "C",
       {"B-", "B~", "C+", "report C"},
       {}},
      {"the back key pops one screen",
       {"B"},
       none,
       [](T& t) { t.pressBackKey(); },
       {"A"},
       "A",
       {"B handleBack", "B-", "B~", "A+", "report A"},
       {}},
      {"the back key on the first screen does nothing",
       {},
       none,
       [](T& t) { t.pressBackKey(); },
       {"A"},
       "A",
       {"A handleBack"},
       {}},
      {"a direct back from the first screen stays there",
       {},
       none,
       [](T& t) { t.controller_->back(); },
       {"A"},
       "A",
       {},
       {"Unable to find a screen in stack by Once! Going back to first screen.",
        "Trying to go back to same screen with Once!"}},
      {"the back key consumed by the screen",
       {"B"},
       [](T& t) { t.s("B")->consumesBack = true; },
       [](T& t) { t.pressBackKey(); },
       {"A", "B"},
       "B",
       {"B handleBack"},
       {}},
      {"the back key taken by an open dialog never reaches the screen",
       {"B"},
       [](T& t) { t.dialogTakesBack_ = true; },
       [](T& t) { t.pressBackKey(); },
       {"A", "B"},
       "B",
       {},
       {}},
      {"the back key while back presses are ignored",
       {"B"},
       [](T& t) { t.ignoreBack_ = true; },
       [](T& t) { t.pressBackKey(); },
       {"A", "B"},
       "B",
       {},
       {}},
      // Blocking screen events is the owner's dispatch rule; the back key still goes back.
      {"the back key while the screen blocks events",
       {"B"},
       [](T& t) { t.s("B")->block(true); },
       [](T& t) { t.pressBackKey(); },
       {"A"},
       "A",
       {"B handleBack", "B-", "B~", "A+", "report A"},
       {}},
      {"backTo the top changes nothing",
       {"B"},
       none,
       [](T& t) { t.controller_->backTo(t.s("B")); },
       {"A", "B"},
       "B",
       {},
       {"Trying to go back to same screen with ToScreen(DefaultScreen[Car Select B])!"}},
      {"backTo a screen not in the history returns to the first",
       {"B", "C"},
       none,
       [](T& t) { t.controller_->backTo(t.s("D")); },
       {"A"},
       "A",
       {"C-", "C~", "B~", "A+", "report A"},
       {"Unable to find a screen in stack by ToScreen(DefaultScreen[Buy Box D])!"}},
      {"backToTags returns to the nearest tagged screen",
       {"B", "C"},
       [](T& t) { t.s("B")->tags = {Tag::Restart}; },
       [](T& t) { t.controller_->backToTags<Tag>({Tag::Restart}, tagsOf); },
       {"A", "B"},
       "B",
       {"C-", "C~", "B+", "report B"},
       {}},
      {"backToTags never matches the top",
       {"B", "C"},
       [](T& t) { t.s("C")->tags = {Tag::Restart}; },
       [](T& t) { t.controller_->backToTags<Tag>({Tag::Restart}, tagsOf); },
       {"A"},
       "A",
       {"C-", "C~", "B~", "A+", "report A"},
       {"Unable to find a screen in stack by ByScreenTags([Restart], match=True)!"}},
      {"backSkippingTagged skips the tagged screen below the top",
       {"B", "D", "E"},
       [](T& t) { t.s("D")->tags = {Tag::Skip}; },
       [](T& t) { t.controller_->backSkippingTagged<Tag>({Tag::Skip}, tagsOf); },
       {"A", "B"},
       "B",
       {"E-", "E~", "D~", "B+", "report B"},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Called by hand so that each row has screens of its own, without tags, record flags or
    // blocking left over from the row before.
    SetUp();
    journal_.clear();
    // SetUp does not touch these two, so they are put back here before the row's own setup.
    dialogTakesBack_ = ignoreBack_ = false;
    // Must come before the pushes. With record set to false on B, pushing C already replaces B,
    // and the stack is A, C when the event runs.
    row.setup(*this);
    make("A");
    for (const auto& n : row.pushes) controller_->goToNextScreen(s(n));
    // Drops the marks of the start and the pushes.
    journal_.clear();
    // Errors of earlier rows are still in the log. If 3 are there now and 5 after the event, the
    // last two belong to this row.
    const std::size_t errorsBefore = errors().size();
    row.event(*this);
    EXPECT_EQ(stack(), row.stack);
    EXPECT_EQ(controller_->active()->value()->name, row.shown);
    EXPECT_EQ(journal_, row.calls);
    // Goes over all five screens, so one left visible by mistake is caught even when it is no
    // longer in the stack.
    for (const auto& [n, x] : screens_) EXPECT_EQ(x->sceneObject()->activeSelf(), n == row.shown) << n;
    const auto all = errors();
    const std::vector<std::string> fresh(all.begin() + static_cast<long>(errorsBefore), all.end());
    // Stops here on a different count, since the loop below indexes both lists. The early return
    // skips the manual TearDown, but gtest still runs its own.
    ASSERT_EQ(fresh.size(), row.errors.size());
    // A row may give just part of a message, such as "(replace=True) is already in the screens
    // stack".
    for (std::size_t i = 0; i < fresh.size(); ++i)
      EXPECT_NE(fresh[i].find(row.errors[i]), std::string::npos) << fresh[i];
    TearDown();
  }
}

TEST_F(ScreenControllerTest, NamesAndForwarding) {
  // A space goes before each capital but the first.
  EXPECT_EQ(sc::computeBaseScreenName("FinishedAllLevels"), "Finished All Levels");
  EXPECT_EQ(sc::computeBaseScreenName("CarSelect"), "Car Select");
  auto forwarded = std::make_shared<sc::ForwardedScreen<Screen, Kind>>(s("C"));
  // The name comes from the screen's Kind, LevelSelect, and not from its own name "C".
  EXPECT_EQ(forwarded->baseScreenName(), "Level Select");
  EXPECT_EQ(forwarded->screenType(), Kind::LevelSelect);
  int becameActive = 0;
  W::Functional::DisposableTracker tracker;
  // Subscribes to the inner screen although the wrapper is the one entered, so the count proves
  // that onEnter was passed on.
  s("C")->onBecomeActiveObs()->subscribe(tracker, [&](const W::Functional::Unit&) { ++becameActive; });
  forwarded->onEnter();
  EXPECT_EQ(becameActive, 1);
  // The screen belongs to the fixture and outlives becameActive, so the subscription that writes
  // to it is ended here.
  tracker.Dispose();
}

}  // namespace
}  // namespace screen_controller_test
