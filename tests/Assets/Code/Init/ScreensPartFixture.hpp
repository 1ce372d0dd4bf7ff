/*
 * Runs a real ScreensInitPart against fakes that a test can drive and read. makeArgs() gives the
 * part builders that create a fake on demand and also keep it in a fixture field; build()
 * constructs the part, initialises it and goes to the start screen. A test then pushes into a
 * fake's subjects or into the shared event stream, and reads the outcome from the recorded calls,
 * the screen stack and the log. A screen's field stays null, or its map entry absent, until the
 * part has asked for that screen, so a test has to bring the screen up before it touches the fake.
 */
#pragma once
// What the screens-part tests share: a headless engine, a store of their own, two worlds of three levels,
// a screen of every kind the part wires (each a plain screen with the streams the part reads), and
// recording stand-ins for the loading cover, the dialogs and the ads. Level scenes "A Level n" and
// "B Level n" are registered: each holds a "Level" object whose start announces the level.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Code/Init/ScreensInitPart.hpp"
#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Plugins/modules/screen-controller/IScreenExts.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Physics2D.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace screens_part_test {

namespace Init = Assets::Code::Init;
namespace SP = Assets::Code::Init::ScreensPart;
namespace Models = Assets::Code::Models;
namespace Screens = Assets::Code::Screens;
namespace E = Assets::Code::Screens::Events;
namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
namespace C = com::quillbeam::WrenLib::Concurrent;
using Screens::ScreensEnum;
using SP::Unit;

template <class A>
std::shared_ptr<R::Subject<A>> subject() {
  return R::Subject<A>::a();
}

// A plain screen of `type` over an object of its own; `Interface` is what the part reads of it.
template <class Interface = Screens::GameUsableScreen>
class Fake : public Screens::DefaultScreen, public Interface {
 public:
  Fake(ScreensEnum type, const std::string& name) : Screens::DefaultScreen(type, "") {
    // The object goes into the survivors scene and not the active one, because a level load makes
    // another scene active while the screens stay in use.
    object_ = engine::Handle<engine::SceneObject>(
        engine::Engine::current()->scenes().survivorsScene().createObject(name));
  }
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  // An empty option tells the part that this screen shows no coins.
  F::Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override { return {}; }
  void Dispose() override { ++disposed; }
  void block(bool on) { _blockScreenEvents->setValue(on); }
  // A count and not a flag, so that a second disposal can be told from the first.
  int disposed = 0;

 private:
  engine::Handle<engine::SceneObject> object_;
};

class FakeStart final : public Fake<SP::IStartScreen> {
 public:
  FakeStart() : Fake(ScreensEnum::Start, "Start") {}
  // Tests push into these subjects to act as the player; the part sees the same objects through
  // the click methods below.
  std::shared_ptr<R::Subject<Unit>> play = subject<Unit>(), settings = subject<Unit>(),
                                    about = subject<Unit>();
  SP::Obs<Unit> startClick() const override { return play; }
  SP::Obs<Unit> settingsClick() override { return settings; }
  // Always holds a value, so for the part this start screen has an about button.
  F::Option<SP::Obs<Unit>> aboutClick() override { return F::Option<SP::Obs<Unit>>(about); }
  // Passes on the base screen's own stream, so it fires when the screen really becomes active and
  // not when a test pushes.
  SP::Obs<Unit> becameActive() override { return onBecomeActiveObs(); }
  engine::Handle<engine::SceneObject> settingsButton() override { return {}; }
};

class FakeWorldSelect final : public Fake<SP::IWorldSelectScreen> {
 public:
  FakeWorldSelect() : Fake(ScreensEnum::WorldSelect, "WorldSelect") {}
  // The pushed value is the world the player picked, which need not be the selected one.
  std::shared_ptr<R::Subject<SP::WorldPtr>> click = subject<SP::WorldPtr>();
  SP::Obs<SP::WorldPtr> worldClick() const override { return click; }
};

class FakeCarSelect final : public Fake<SP::ICarSelectScreen> {
 public:
  FakeCarSelect() : Fake(ScreensEnum::CarSelect, "CarSelect") {}
  std::shared_ptr<R::Subject<SP::CarPtr>> click = subject<SP::CarPtr>();
  SP::Obs<SP::CarPtr> carClick() const override { return click; }
};

class FakeLevelSelect final : public Fake<SP::ILevelSelectScreen> {
 public:
  FakeLevelSelect() : Fake(ScreensEnum::LevelSelect, "LevelSelect") {}
  // A choice is Right for a numbered level and Left for a bonus level; one stream carries both
  // kinds.
  std::shared_ptr<R::Subject<SP::LevelChoice>> start = subject<SP::LevelChoice>();
  SP::Obs<SP::LevelChoice> levelStart() const override { return start; }
};

class FakeWorldUnlock final : public Fake<SP::IWorldUnlockScreen> {
 public:
  FakeWorldUnlock() : Fake(ScreensEnum::WorldUnlock, "WorldUnlock") {}
  // The answer to hasActiveButtons(); a test sets it to false to act as a screen with nothing left
  // to press.
  bool active = true;
  bool hasActiveButtons() override { return active; }
};

// The kinds of result screen a world may have.
enum class FinishedKind { Base, Normal, WithCoins, RC, Tumble };

// Every preparation call as text: "base", "normal", "coins", "race", "tumble".
template <class Interface>
class FakeFinishedBase : public Fake<Interface> {
 public:
  // Keeps a reference, so the list must outlive the screen. The fixture passes finishedCalls to
  // each result screen it makes, which puts the calls of both worlds into one list in the order
  // they came.
  explicit FakeFinishedBase(std::vector<std::string>& calls)
      : Fake<Interface>(ScreensEnum::LevelFinished, "LevelFinished"), calls(calls) {}
  std::shared_ptr<R::Subject<Unit>> interstitial = subject<Unit>(), rateUs = subject<Unit>();
  void prepareForShowingBase(const Models::LevelCompletedNormalData&) override { calls.push_back("base"); }
  SP::Obs<Unit> showInterstitial() const override { return interstitial; }
  SP::Obs<Unit> showRateUs() const override { return rateUs; }
  // Result screens are shown once per result: the next screen replaces them in the history.
  bool recordInHistory(const Assets::modules::screen_controller::IScreenT<ScreensEnum>&) const override {
    return false;
  }
  std::vector<std::string>& calls;
};
// Offers only the base preparation, so "base" is the one entry it can record.
class FinishedBase final : public FakeFinishedBase<SP::ILevelFinishedScreen> {
  using FakeFinishedBase::FakeFinishedBase;
};
class FinishedNormal final : public FakeFinishedBase<SP::ILevelFinishedScreenNormal> {
 public:
  using FakeFinishedBase::FakeFinishedBase;
  void prepareForShowing(const SP::LevelChoice&, const Models::LevelCompletedNormalData&) override {
    calls.push_back("normal");
  }
};
class FinishedCoins final : public FakeFinishedBase<SP::ILevelFinishedScreenWithCoins> {
 public:
  using FakeFinishedBase::FakeFinishedBase;
  void prepareForShowing(const SP::LevelChoice&, const Models::LevelCompletedVoxData&, bool skip) override {
    // The skip flag is kept in the text: true gives "coins skip", false gives "coins".
    calls.push_back(skip ? "coins skip" : "coins");
  }
};
// Serves both the RC and the Tumble kind, since its interface has the race and the tumble
// preparation. Unlike FinishedCoins it drops the skip flag, so a coins preparation is "coins"
// either way.
class FinishedRC : public FakeFinishedBase<SP::ILevelFinishedScreenTumble> {
 public:
  using FakeFinishedBase::FakeFinishedBase;
  void prepareForShowing(const SP::LevelChoice&, const Models::LevelCompletedVoxData&, bool) override {
    calls.push_back("coins");
  }
  void prepareForShowingRace(const SP::LevelChoice&, const Models::LevelCompletedRcData&,
                             const Models::GamePrefs&, const Init::RaceEventData& race) override {
    // World "A", level "L" and vehicle "V" would give "race A|L|V"; the tumble entry below keeps
    // only the level.
    calls.push_back("race " + race.world + "|" + race.level + "|" + race.currentVehicle);
  }
  void prepareForShowingTumble(const SP::LevelChoice&, const Models::LevelCompletedTumbleData&,
                               const Models::GamePrefs&, const Init::RaceEventData& race) override {
    calls.push_back("tumble " + race.level);
  }
};

// One level run: a Play screen that leaves the history when the next screen comes.
class FakeRun final : public Fake<> {
 public:
  explicit FakeRun(Init::LevelInitParams params)
      : Fake(ScreensEnum::Play, "Run"), params(std::move(params)) {}
  // The run still tops the stack while it is shown, as in "[Play, Level Select, Start]". With
  // false it is not kept as a place to go back to, so after a restart the stack reads "[Level
  // Select, Start]".
  bool recordInHistory(const Assets::modules::screen_controller::IScreenT<ScreensEnum>&) const override {
    return false;
  }
  Init::LevelInitParams params;
};

class FakePlayScreen final : public SP::IPlayScreen {
 public:
  FakePlayScreen() {
    object_ = engine::Handle<engine::SceneObject>(
        engine::Engine::current()->scenes().survivorsScene().createObject("PlayScreen"));
    // Starts inactive, so a test that finds the object active after a load knows that the part
    // switched it on.
    object_.get()->setActive(false);
  }
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  SP::Screen createLevelRun(const Init::LevelInitParams& params) override {
    // Throws before anything is recorded, so runs holds only the runs that were really created.
    if (failRuns) throw std::runtime_error("Can't initialize level");
    auto run = std::make_shared<FakeRun>(params);
    // The shared pointer keeps the run and its parameters readable after the part has left that
    // screen.
    runs.push_back(run);
    return run;
  }
  std::vector<std::shared_ptr<FakeRun>> runs;
  bool failRuns = false;

 private:
  engine::Handle<engine::SceneObject> object_;
};

// show() opens nothing by itself: it keeps the success action for the test to call as if the gate
// had been passed, and returns the screen that the fixture's parentalGate builder put in place.
// Until that builder has run the screen is null.
class FakeGate final : public SP::IParentalGate {
 public:
  SP::Screen screen;
  Act<> onSuccess;
  SP::Screen show(Act<> success, std::string) override {
    onSuccess = std::move(success);
    return screen;
  }
};

// Records "started bar tips", every progress value and "finished".
class FakeCover final : public SP::ILoadingCover {
 public:
  std::vector<std::string> calls;
  // Kept apart from calls, so a test can compare the start and finish calls exactly however many
  // progress steps the frames brought.
  std::vector<float> progress;
  std::shared_ptr<R::RxRef<bool>> active = R::RxRef<bool>::a(false);
  void startedLoading(bool bar, bool tips) override {
    // With a bar but no tips this gives "started bar"; with both, "started bar tips".
    calls.push_back(std::string("started") + (bar ? " bar" : "") + (tips ? " tips" : ""));
    // Set after the call is recorded, so whatever reacts to the cover becoming active already
    // finds "started" in the list.
    active->setValue(true);
  }
  void setProgress(float p) override { progress.push_back(p); }
  void finishedLoading() override {
    calls.push_back("finished");
    active->setValue(false);
  }
  SP::Rx<bool> isActive() override { return active; }
};

class FakeDialogs final : public SP::IDialogs {
 public:
  std::vector<std::string> shown;
  // Null until a test creates it. The future returned by question() follows this promise, so the
  // test sets it before the dialog is asked and completes it to give the answer.
  std::shared_ptr<C::Promise<bool>> answer;
  void shortInfo(const std::string& text, const std::string& button) override {
    shown.push_back(text + " [" + button + "]");
  }
  C::Future<bool> question(const std::string& text, const std::string& yes, const std::string& no) override {
    // The no button is written first, the reverse of the parameters: text "Quit?", yes "Yes" and
    // no "No" give "Quit? [No|Yes]".
    shown.push_back(text + " [" + no + "|" + yes + "]");
    return C::Future<bool>::async(answer);
  }
};

class FakeAds final : public SP::IScreensPartAds {
 public:
  bool isReady = true;
  std::map<std::string, bool> available;
  std::vector<std::string> calls;
  bool ready() override { return isReady; }
  void showExitAd() override { calls.push_back("exit ad"); }
  void showInterstitial(const std::string& p) override { calls.push_back("interstitial " + p); }
  // A placement that no test has set counts as unavailable, because operator[] adds it to the map
  // as false.
  bool rewardedAvailable(const std::string& p) override { return available[p]; }
  void showRewarded(const std::string& name, const std::string& p) override {
    // Written placement first, then name, the reverse of the parameters.
    calls.push_back("rewarded " + p + " " + name);
  }
};

class FakeRateUs final : public SP::IRateUs {
 public:
  std::vector<std::string> calls;
  // Forced and ordinary requests get different texts, so a test can tell which path asked for the
  // rating.
  void show(bool force) override { calls.push_back(force ? "show forced" : "show"); }
  void hide() override { calls.push_back("hide"); }
};

class ScreensPartTest : public game_state_test::GameStateFixture {
 public:
  // Declared before the other members, so it is created ahead of them and destroyed after them.
  // The fakes need a current engine when they create their scene objects, and their handles go
  // while it still exists.
  wren_test::HeadlessEngine h{wren_test::HeadlessOptions().withScene("Main")};
  std::shared_ptr<game_state_test::TestCar> car1 = std::make_shared<game_state_test::TestCar>("car-1");
  std::shared_ptr<game_state_test::TestWorld> defA = std::make_shared<game_state_test::TestWorld>(
      "A", 3, std::vector<game_state_test::TestWorld::Car>{car1}, 1);
  std::shared_ptr<game_state_test::TestWorld> defB = std::make_shared<game_state_test::TestWorld>("B", 3);
  Models::CarsSkinModel::Factory carFactory =
      Models::CarsSkinModel::createFactory(R::RxVal<bool>::a(false), file.storage());
  SP::WorldPtr worldA, worldB;
  std::shared_ptr<R::RxRef<SP::WorldPtr>> selectedWorld;
  // No car is chosen at first; tests that need one set it themselves.
  std::shared_ptr<R::RxRef<F::Option<SP::CarPtr>>> selectedCar = R::RxRef<F::Option<SP::CarPtr>>::a({});
  std::shared_ptr<R::Subject<E::ScreenEventPtr>> events = subject<E::ScreenEventPtr>();

  std::shared_ptr<FakeStart> start;
  std::shared_ptr<FakeWorldSelect> worldSelect;
  std::shared_ptr<FakeWorldUnlock> worldUnlock;
  std::shared_ptr<Fake<>> settings, about, finishedAll, gateScreen;
  std::map<std::string, std::shared_ptr<FakeCarSelect>> carSelects;
  std::map<std::string, std::shared_ptr<FakeLevelSelect>> levelSelects;
  std::map<std::string, std::shared_ptr<SP::ILevelFinishedScreen>> finished;
  std::vector<std::string> finishedCalls;
  // Read when the levelFinished builder runs, so a test sets it before the part makes that world's
  // result screen.
  FinishedKind finishedKind = FinishedKind::Normal;
  std::shared_ptr<FakePlayScreen> play;
  std::shared_ptr<FakeGate> gate = std::make_shared<FakeGate>();
  std::shared_ptr<FakeCover> cover = std::make_shared<FakeCover>();
  std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<FakeRateUs> rateUs = std::make_shared<FakeRateUs>();
  std::shared_ptr<Models::GamePrefs> prefs;
  std::vector<std::string> opened;
  int quits = 0;
  // Starts true, so a test can see the part switch it off while the cover is up and on again
  // afterwards.
  std::shared_ptr<R::RxRef<bool>> cmc = R::RxRef<bool>::a(true);
  std::shared_ptr<R::RxRef<float>> backgroundScale = R::RxRef<float>::a(1.0f);
  std::unique_ptr<Init::ScreensInitPart> part;

  ScreensPartTest() {
    com::quillbeam::WrenLib::Logger::Log::d()->setLevel(com::quillbeam::WrenLib::Logger::Log::Level::DEBUG);
    // Past every timed unlock: world B is locked.
    gameClock->seconds = 100;
    // The models are made here and not in member initialisers, because the clock has to be set
    // before they are created.
    worldA = std::make_shared<Models::WorldModel>(defA, analytics, carFactory, services());
    worldB = std::make_shared<Models::WorldModel>(defB, analytics, carFactory, services());
    // A new world model is not relied on to be open: A is unlocked by hand, and B stays locked
    // until a test does the same for it.
    worldA->unlockTemporary();
    selectedWorld = R::RxRef<SP::WorldPtr>::a(worldA);
    prefs = std::make_shared<Models::GamePrefs>(file.storage());
    for (const std::string w : {"A", "B"})
      for (int n = 1; n <= 3; ++n) registerLevelScene(w + " Level " + std::to_string(n));
  }
  ~ScreensPartTest() override {
    // The part goes first, while the fixture fields that its callbacks use through this are still
    // alive. Then the state that Level shares between tests is cleared.
    part.reset();
    Assets::Code::Level::resetForTests();
  }

  void registerLevelScene(const std::string& name) {
    // The function given here fills the scene when it is loaded, not when it is registered.
    h.eng().scenes().registerScene(
        name, [](engine::Scene& s) { s.createObject("Level").addComponent<Assets::Code::Level>(); });
  }

  // Returned by value so that a test can change single entries before build(). The callbacks
  // capture this, so a part made from the arguments must not outlive the fixture.
  Init::ScreensInitPartArgs makeArgs() {
    Init::ScreensInitPartArgs a;
    // Copies the present pointers. A world model replaced later is not seen by the part, so such a
    // change has to come before this call.
    a.wModels = {worldA, worldB};
    a.gamePrefs = prefs;
    a.selectedWorld = selectedWorld;
    a.selectedCar = selectedCar;
    a.eventStream = events;
    a.analytics = analytics;
    a.ads = ads;
    a.dialogs = dialogs;
    a.rateUs = F::Option<std::shared_ptr<SP::IRateUs>>(rateUs);
    a.loading = cover;
    a.storage = file.storage();
    a.flags.showExternalLinks = true;
    a.openUrl = [this](const std::string& url) { opened.push_back(url); };
    a.quitGame = [this] { ++quits; };
    auto& b = a.screens;
    b.start = [this] { return start = std::make_shared<FakeStart>(); };
    // Of the two forms this binding allows, the tests use the Right one, a builder for a season
    // world select screen.
    b.seasonWorldSelect = Init::ScreensBinding::Builders::SeasonWorldSelect::Right(
        [this] { return worldSelect = std::make_shared<FakeWorldSelect>(); });
    b.carSelect = [this](const SP::WorldPtr& w) {
      // Stored under the world's name, so building the screen again for the same world replaces
      // the earlier fake in the map.
      return carSelects[w->name()] = std::make_shared<FakeCarSelect>();
    };
    b.levelSelect = [this](const SP::WorldPtr& w) {
      return levelSelects[w->name()] = std::make_shared<FakeLevelSelect>();
    };
    b.levelFinished = [this](const SP::WorldPtr& w) -> std::shared_ptr<SP::ILevelFinishedScreen> {
      std::shared_ptr<SP::ILevelFinishedScreen> s;
      switch (finishedKind) {
        case FinishedKind::Base:
          s = std::make_shared<FinishedBase>(finishedCalls);
          break;
        case FinishedKind::Normal:
          s = std::make_shared<FinishedNormal>(finishedCalls);
          break;
        case FinishedKind::WithCoins:
          s = std::make_shared<FinishedCoins>(finishedCalls);
          break;
        case FinishedKind::RC:
        // Both kinds get the same class; which of its preparations is called tells them apart.
        case FinishedKind::Tumble:
          s = std::make_shared<FinishedRC>(finishedCalls);
          break;
      }
      return finished[w->name()] = s;
    };
    b.worldUnlock = [this] { return worldUnlock = std::make_shared<FakeWorldUnlock>(); };
    b.play = [this] { return play = std::make_shared<FakePlayScreen>(); };
    b.parentalGate = [this] {
      // The gate object lives as long as the fixture, and only its screen is made anew. One
      // assignment puts it into both gateScreen and the gate, so the test and the part hold the
      // same screen.
      gate->screen = gateScreen = std::make_shared<Fake<>>(ScreensEnum::ParentalGate, "ParentalGate");
      return gate;
    };
    b.settings = [this] { return settings = std::make_shared<Fake<>>(ScreensEnum::Settings, "Settings"); };
    b.about = [this] { return about = std::make_shared<Fake<>>(ScreensEnum::About, "About"); };
    b.finishedAllLevels = [this] {
      return finishedAll = std::make_shared<Fake<>>(ScreensEnum::FinishedAllLevels, "FinishedAllLevels");
    };
    return a;
  }

  void build(Init::ScreensInitPartArgs a) {
    // When a test builds twice, the new part is constructed before the assignment destroys the old
    // one. The empty list means no further screens are passed in.
    part = std::make_unique<Init::ScreensInitPart>(std::move(a),
                                                   std::vector<Init::ScreensBinding::Lazy<SP::Screen>>{});
    part->init({cmc, backgroundScale, {}, {}});
    // Must follow construction and init(): start is null until the part has run the start builder,
    // and it is read here.
    part->sc().goToNextScreen(start);
  }
  void build() { build(makeArgs()); }

  // Pushes the event in a frame of its own.
  void push(const E::ScreenEventPtr& e) {
    // The frame runs before the push and none after it, so a caller sees the immediate effect of
    // the event; work spread over frames needs more frames from the test.
    h.frame();
    events->push(e);
  }
  // The current screen comes first in the text, the oldest last.
  std::string stack() const { return part->sc().stack().debugStackState(); }
  // Reads the active screen without a null check, so it is meant for use after build().
  std::string shown() const {
    return Assets::modules::screen_controller::IScreenExts::analyticsScreenName(
        *part->sc().active()->value());
  }
  bool logged(engine::LogKind kind, const std::string& text) const { return h.log_.contains(kind, text); }
};

}  // namespace screens_part_test
