// The main controller's four stages, one frame apart, and a failing part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Init/IScreensInitPart.hpp"
#include "Assets/Code/Init/MainController.hpp"
#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Plugins/modules/module-sounds/BackgroundMusicPlayer.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/Timing.hpp"
#include "Assets/Vendor/WrenLib/Components/Misc/GyroOffset.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/scenes/SceneName.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/Assets/Code/TestDefinitions.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace W = com::quillbeam::WrenLib;
using game_state_test::TestWorld;

// Set to the running fixture's `lines` by its constructor. note() dereferences it without a check,
// so parts may write here only once a fixture has been built.
std::vector<std::string>* journal = nullptr;
// Zero covers whatever runs before the first step(). step() raises it before it runs a frame, so
// work done in the first frame is marked 1.
int frameNo = 0;
// Puts the frame number in front of the text, so one comparison of the journal checks both order
// and timing: "ads init" during frame 1 becomes "1 ads init".
void note(const std::string& what) {
  journal->push_back(std::to_string(frameNo) + " " + what);
}

// Has just the init() that the controller template calls on it. Its creation is noted by the
// factory in run(), so the journal tells creating and initialising apart.
struct Ads {
  void init() { note("ads init"); }
};
struct Purchases {
  void init() { note("purchases init"); }
};
// A screen over one scene object; the back key of one that quits on back ends the game.
class PlainScreen final : public Assets::Code::Screens::DefaultScreen,
                          public Assets::Code::Screens::GameUsableScreen {
 public:
  using ScreensEnum = Assets::Code::Screens::ScreensEnum;
  // `inHistory` and `quitOnBack` are fixed answers for the two virtual questions below, which lets
  // one class serve as placeholder, start screen and play screen.
  PlainScreen(ScreensEnum type, engine::Handle<engine::SceneObject> object, bool inHistory, bool quitOnBack)
      : DefaultScreen(type, ""), object(std::move(object)), inHistory(inHistory), quitOnBack(quitOnBack) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object; }
  // The answer does not depend on the other screen. The placeholder says false; the start and play
  // screens say true.
  bool recordInHistory(const IScreenT<ScreensEnum>&) const override { return inHistory; }
  bool handleBack() override {
    if (!quitOnBack) return false;
    // With no current engine there is nothing to ask to quit, yet the key still counts as handled.
    if (auto* e = engine::Engine::current()) e->requestQuit();
    return true;
  }
  W::Functional::Option<Assets::Code::Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return {};
  }
  void Dispose() override {}

 private:
  engine::Handle<engine::SceneObject> object;
  bool inHistory, quitOnBack;
};

// A screens part of two screens: the placeholder first screen and a start screen over the main scene's
// "StartScreen" whose back key quits.
class TwoScreens final {
 public:
  using EventStream = std::shared_ptr<W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>>;
  // Keeps the parts and builds no screens. sc() and startScreen() return null until init() has
  // run.
  TwoScreens(EventStream events, Assets::modules::screen_controller::IgnoreBackClicks ignore,
             engine::Scene& scene)
      : events(std::move(events)), ignore(std::move(ignore)), scene(&scene) {}
  // Builds the placeholder and the start screen, then a controller that begins on the placeholder.
  // The start screen is merely kept in `start`; showing it is left to the action that start-up
  // hands over at its end.
  void init(const I::ScreensInitPartInitArgs&) {
    using Assets::Code::Screens::ScreensEnum;
    auto& initialObject = scene->createObject("InitialScreen");
    auto initial = std::make_shared<PlainScreen>(
        ScreensEnum::Loading, engine::Handle<engine::SceneObject>(&initialObject), false, false);
    // The `true` makes the search find inactive objects too. A scene without the object gets a
    // fresh one, so this works in a bare scene as well as in one that brings its own.
    engine::SceneObject* startObject = scene->findObject("/StartScreen", true);
    if (startObject == nullptr) startObject = &scene->createObject("StartScreen");
    // Hidden here so that its becoming active later can come only from the start screen being
    // shown.
    startObject->setActive(false);
    start = std::make_shared<PlainScreen>(ScreensEnum::Start,
                                          engine::Handle<engine::SceneObject>(startObject), true, true);
    controller =
        I::GameScreenController::create({}, initial, W::Data::scenes::SceneName("Empty"), events, {}, ignore);
  }
  std::shared_ptr<I::GameScreenController> sc() const { return controller; }
  std::shared_ptr<Assets::Code::Screens::GameUsableScreen> startScreen() const { return start; }

 private:
  EventStream events;
  Assets::modules::screen_controller::IgnoreBackClicks ignore;
  engine::Scene* scene;
  std::shared_ptr<I::GameScreenController> controller;
  std::shared_ptr<PlainScreen> start;
};
// Wraps TwoScreens in the interface the controller expects and adds the journal entry. `inner`
// does the work; `bonus` is public so that a test can change the answer of bonusLevelSelected()
// between two screen changes.
class Screens final : public I::IScreensInitPart {
 public:
  explicit Screens(engine::Scene& scene)
      : inner(W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a(), {}, scene) {}
  void init(const I::ScreensInitPartInitArgs& a) override {
    // Noted before the inner part runs, so the entry is there even if building the screens throws.
    note("screens init");
    inner.init(a);
  }
  std::shared_ptr<I::GameScreenController> sc() const override { return inner.sc(); }
  std::shared_ptr<Assets::Code::Screens::GameUsableScreen> startScreen() const override {
    return inner.startScreen();
  }
  bool bonusLevelSelected() const override { return bonus; }
  TwoScreens inner;
  bool bonus = false;
};
using Controller = I::MainControllerT<Ads, Screens, Purchases>;

// Writes its name down when run.
class NotedEvent final : public Assets::modules::code_events::Events::CodeEvent {
 public:
  // Points at the test's own vector and has to be set before the event can fire, because onEvent()
  // does not check it.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void onEvent() override { log->push_back(name); }
};

// Holds what the controller is started with and what it reports back. A test first changes `args`
// where it needs to, then calls run(), then step() until the stages are through.
class MainControllerTest : public wren_test::HeadlessEngineTest {
 protected:
  MainControllerTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withScene("Main")) {
    journal = &lines;
    frameNo = 0;
    // `args` takes plain pointers to the fixture's own tracker and timing, so those two must
    // outlive whatever uses it.
    args.tracker = &tracker;
    args.timing = &timing;
    args.stageReporting.start = [](I::InitStageName s) { note("start " + toString(s)); };
    args.stageReporting.finish = [](I::InitStageName s) { note("finish " + toString(s)); };
    // One plain world named "A" is enough for the stage tests. Tests that need real world bindings
    // replace this part before they call run().
    args.modelsInitPart = std::make_shared<I::ModelsInitPart>(
        std::vector<I::ModelsInitPart::WorldDefinition>{std::make_shared<TestWorld>("A", 2)}, nullptr, timing,
        W::Functional::None{}, I::UnlockedFeatures{},
        Assets::Code::Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false)),
        std::make_shared<Assets::Code::Models::GamePrefs>());
    // Ties `finished` to the promise inside `args`, so this has to happen before the routine
    // starts and can complete it.
    finished = W::Concurrent::Future<::Act<>>::async(args.onInitializationFinishedP);
    // A scope that is never closed here gives the tests a baseline: a count of 1 afterwards means
    // the stages closed as many scopes as they opened.
    timing.openScope("root");
  }
  // The body of a destructor runs before the members go, so subscriptions end while the timing,
  // the arguments and the journal still exist.
  ~MainControllerTest() override { tracker.Dispose(); }

  // Starts the controller's steps as a coroutine. The first stage is reported at once, in frame 0,
  // before any step(). Only the screens factory varies between tests; the ads and purchases
  // factories just note their creation and return a new part.
  std::shared_ptr<W::Concurrent::Coroutine> run(Controller::CreateScreensPart screens) {
    return W::Concurrent::ASync::StartCoroutine(std::make_shared<engine::Steps>(Controller::init(
        args,
        [] {
          note("ads create");
          return std::make_shared<Ads>();
        },
        std::move(screens),
        [](std::shared_ptr<Screens>) {
          note("purchases create");
          return std::make_shared<Purchases>();
        })));
  }
  // The counter goes up first, so that notes made during the frame carry that frame's number.
  void step() {
    ++frameNo;
    frame();
  }

  // Members are destroyed in reverse order of declaration, so `args` goes before the tracker and
  // timing it points to.
  std::vector<std::string> lines;
  W::Functional::DisposableTracker tracker;
  W::Components::Timing timing{[](const W::Components::TimingData&) {}};
  I::MainControllerCommonArgs args;
  W::Concurrent::Future<::Act<>> finished;
};

// Each stage reports its start in one frame and does its work in the next: ads start in 0 and
// finish in 1, screens start in 1 and finish in 2, and so on until the rest finishes in 4.
TEST_F(MainControllerTest, FourStagesOneFrameApartThenTheStartScreenAction) {
  auto routine = run([this](Controller::SelectedWorld world, std::shared_ptr<Ads>) {
    note("screens create for world " + world->value()->binding->prefix());
    return std::make_shared<Screens>(*eng().scenes().activeScene());
  });
  // The last entry is due in frame 4. The two further frames show that nothing more is written
  // once the routine is through.
  for (int i = 0; i < 6; ++i) step();

  EXPECT_EQ(lines, (std::vector<std::string>{
                       "0 start MainInitAds", "1 ads create", "1 ads init", "1 finish MainInitAds",
                       "1 start MainInitScreens", "2 screens create for world A", "2 screens init",
                       "2 finish MainInitScreens", "2 start MainInitPurchases", "3 purchases create",
                       "3 purchases init", "3 finish MainInitPurchases", "3 start MainInitRest",
                       "4 finish MainInitRest"}));
  EXPECT_EQ(timing.openScopeCount(), 1u);  // only "root": every scope of the stages closed

  // The action left for the loader shows the start screen, which replaces the placeholder.
  ASSERT_TRUE(finished.value().isSome());
  auto* scene = eng().scenes().activeScene();
  EXPECT_FALSE(scene->findObject("/StartScreen", true)->activeSelf());
  // The future's value is itself an action. Completing start-up leaves the start screen hidden;
  // calling the action swaps the two screens at once, without a further frame.
  finished.value().unsafeGetValue()();
  EXPECT_TRUE(scene->findObject("/StartScreen", true)->activeSelf());
  EXPECT_FALSE(scene->findObject("/InitialScreen", true)->activeSelf());
}

// The factory throws in frame 2, before it notes anything. The journal therefore ends with the
// stage's start from frame 1, with no finish and no purchases stage after it.
TEST_F(MainControllerTest, AFailingPartEndsTheRoutineWithItsTimingScopeClosed) {
  auto routine = run([](Controller::SelectedWorld, std::shared_ptr<Ads>) -> std::shared_ptr<Screens> {
    throw std::runtime_error("no screens today");
  });
  for (int i = 0; i < 6; ++i) step();
  EXPECT_EQ(lines.back(), "1 start MainInitScreens");
  EXPECT_TRUE(log_.contains(engine::LogKind::Exception, "no screens today") ||
              log_.contains(engine::LogKind::Error, "no screens today"));
  // The loader's action is delivered through this future, so a failed start-up must leave it open.
  EXPECT_FALSE(finished.isCompleted());
  // The stage's own scope stays for its reporter; "create" was closed by the failure.
  EXPECT_EQ(timing.openScopeCount(), 1u);
}

TEST_F(MainControllerTest, TheGyroscopeAndTheMenuBackgroundFollowTheScreenAndTheWorld) {
  // The loader is a static shared by all world bindings. It is kept here and put back at the end
  // so that later tests find it unchanged.
  auto savedLoader = Assets::Code::WorldBinding::carsGroupLoader();
  Assets::Code::WorldBinding::carsGroupLoader() = [](const std::string&) {
    return std::vector<std::shared_ptr<const Assets::Code::Models::ICarDefinition>>{
        std::make_shared<game_state_test::TestCar>("car")};
  };
  auto& worldObject = eng().createObject("World");
  auto& world = worldObject.addComponent<Assets::Code::WorldBinding>();
  world._prefix = "Hills";
  world._numberOfLevels = 2;
  world._commonParams._gyroEnabled = true;
  world._commonParams._backgroundImageColorInMenu = engine::Color{0.5f, 0.6f, 0.7f, 1};
  // The world's own background object, made beside the menu background.
  auto backgroundTemplate =
      std::make_shared<engine::Template>("World Background", "test background",
                                         nlohmann::json::parse(R"({"id": 1, "name": "World Background"})"));
  // `_isA` selects the side of the either. False makes the world use `b`, the template from which
  // its background object is made.
  world._commonParams._backgroundEither._isA = false;
  world._commonParams._backgroundEither.b = engine::Handle<engine::Template>(backgroundTemplate.get());
  // The pointer is built from an empty owner plus the address of `world`, so it does not own the
  // component, which belongs to its scene object.
  args.modelsInitPart = std::make_shared<I::ModelsInitPart>(
      std::vector<I::ModelsInitPart::WorldDefinition>{
          std::shared_ptr<const Assets::Code::Models::IWorldDefinition>(std::shared_ptr<void>(), &world)},
      nullptr, timing, W::Functional::None{}, I::UnlockedFeatures{},
      Assets::Code::Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false)),
      std::make_shared<Assets::Code::Models::GamePrefs>());
  auto& bg = eng().createObject("Background").addComponent<engine::SpriteRenderer>();
  args.background = engine::Handle<engine::SpriteRenderer>(&bg);
  auto& gyroParent = eng().createObject("Gyro background");
  args.gyroBackground = engine::Handle<engine::Transform>(&gyroParent.transform());

  std::shared_ptr<Screens> screens;
  auto routine = run([this, &screens](Controller::SelectedWorld, std::shared_ptr<Ads>) {
    screens = std::make_shared<Screens>(*eng().scenes().activeScene());
    return screens;
  });
  for (int i = 0; i < 6; ++i) step();
  finished.value().unsafeGetValue()();  // the start screen

  // Found by name because the object is created from the template during start-up. The events are
  // added after that, so `heard` starts empty and records only the screen changes below.
  auto* shown = eng().scenes().findObject("World Background");
  ASSERT_NE(shown, nullptr);
  std::vector<std::string> heard;
  auto& binding = shown->addComponent<Assets::Code::BackgroundBinding>();
  for (bool toPlay : {true, false}) {
    auto& e = shown->addComponent<NotedEvent>();
    e.log = &heard;
    e.name = toPlay ? "play" : "menus";
    (toPlay ? binding.onPlayScreen : binding.outOfPlayScreen).emplace_back(&e);
  }

  auto& gyro = W::Components::GyroOffset::instance();
  EXPECT_TRUE(gyro.enabled());
  EXPECT_EQ(bg.color, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
  EXPECT_FLOAT_EQ(gyroParent.transform().localScale().x, 1.3f);

  auto& playObject = eng().createObject("Play");
  auto play = std::make_shared<PlainScreen>(Assets::Code::Screens::ScreensEnum::Play,
                                            engine::Handle<engine::SceneObject>(&playObject), true, false);
  // The world still has its gyroscope enabled, so the change comes from the screen alone: on the
  // play screen the offset is off, the tint is white and the scale falls from 1.3 to 1.
  screens->sc()->goToNextScreen(play);
  EXPECT_FALSE(gyro.enabled());
  EXPECT_EQ(bg.color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(gyroParent.transform().localScale().x, 1.0f);

  screens->sc()->back();
  EXPECT_TRUE(gyro.enabled());
  EXPECT_FLOAT_EQ(gyroParent.transform().localScale().x, 1.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"play", "menus"}));
  // The events write to `heard`, a local that is gone before the fixture's destructor runs, so the
  // subscriptions are ended here.
  tracker.Dispose();
  Assets::Code::WorldBinding::carsGroupLoader() = savedLoader;
}

// While a bonus level is on screen the world's bonus-level music plays, or the edition's default music where
// the world has none; its other levels and the menus play the world's music.
TEST_F(MainControllerTest, TheMusicOfBonusLevelsPlaysOnlyWhileOneIsOnScreen) {
  auto savedLoader = Assets::Code::WorldBinding::carsGroupLoader();
  Assets::Code::WorldBinding::carsGroupLoader() = [](const std::string&) {
    return std::vector<std::shared_ptr<const Assets::Code::Models::ICarDefinition>>{
        std::make_shared<game_state_test::TestCar>("car")};
  };
  auto clip = [](const char* name) {
    return engine::AudioClip::create(name, std::vector<float>(64, 0.0f), 1, 22050);
  };
  // The three clips hold the same silence, so the checks tell them apart by address. These owners
  // keep them alive while handles and plain pointers refer to them.
  auto menuOwned = clip("world"), bonusOwned = clip("bonus"), defaultOwned = clip("default");
  engine::AudioClip &menuClip = *menuOwned, &bonusClip = *bonusOwned, &defaultClip = *defaultOwned;
  using ClipOpt = W::Functional::Option<engine::Handle<engine::AudioClip>>;
  auto& source = eng().createObject("Music").addComponent<engine::AudioSource>();
  auto player = std::make_shared<Assets::modules::module_sounds::BackgroundMusicPlayer>(
      engine::Handle<engine::AudioClip>(&defaultClip), 1.0f, source);
  args.backgroundMusicPlayer = player;
  std::vector<I::ModelsInitPart::WorldDefinition> definitions;
  // Both worlds share the same menu clip and differ only in the bonus clip. The order matters: the
  // rows below use index 0 for the world with bonus music and 1 for the one without.
  for (const bool withBonusMusic : {true, false}) {
    auto& o = eng().createObject(withBonusMusic ? "Bonus World" : "Plain World");
    auto& w = o.addComponent<Assets::Code::WorldBinding>();
    w._prefix = withBonusMusic ? "Bonus" : "Plain";
    w._commonParams._backgroundMusic =
        W::stage_serialization::StageOptionAudioClip(ClipOpt(engine::Handle<engine::AudioClip>(&menuClip)));
    if (withBonusMusic)
      w._commonParams._backgroundMusicForExtraLevelsOpt = W::stage_serialization::StageOptionAudioClip(
          ClipOpt(engine::Handle<engine::AudioClip>(&bonusClip)));
    definitions.emplace_back(
        std::shared_ptr<const Assets::Code::Models::IWorldDefinition>(std::shared_ptr<void>(), &w));
  }
  args.modelsInitPart = std::make_shared<I::ModelsInitPart>(
      definitions, nullptr, timing, W::Functional::None{}, I::UnlockedFeatures{},
      Assets::Code::Models::CarsSkinModel::createFactory(W::Reactive::RxVal<bool>::a(false)),
      std::make_shared<Assets::Code::Models::GamePrefs>());
  std::shared_ptr<Screens> screens;
  Controller::SelectedWorld selected;
  auto routine = run([this, &screens, &selected](Controller::SelectedWorld world, std::shared_ptr<Ads>) {
    // Keeps the reactive selection the controller works with, so that the test can switch worlds
    // after start-up.
    selected = world;
    screens = std::make_shared<Screens>(*eng().scenes().activeScene());
    return screens;
  });
  for (int i = 0; i < 6; ++i) step();
  finished.value().unsafeGetValue()();
  auto playing = [&] { return player->currentClip->value().get(); };
  auto& playObject = eng().createObject("Play");
  struct Row {
    std::size_t world;
    bool bonusLevel;
    engine::AudioClip* inPlay;
  };
  // Bonus level in world 0 gives its bonus clip, a normal level there keeps the menu clip, and a
  // bonus level in world 1 falls back to the player's default clip rather than to the world's own
  // music.
  const Row rows[] = {{0, true, &bonusClip}, {0, false, &menuClip}, {1, true, &defaultClip}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.world) + (r.bonusLevel ? " bonus" : " normal"));
    selected->setValue(args.modelsInitPart->wModels.at(r.world));
    EXPECT_EQ(playing(), &menuClip) << "in the menus";
    // Set before the screen change, so that the answer is already right when the play screen
    // arrives.
    screens->bonus = r.bonusLevel;
    auto play = std::make_shared<PlainScreen>(Assets::Code::Screens::ScreensEnum::Play,
                                              engine::Handle<engine::SceneObject>(&playObject), true, false);
    screens->sc()->goToNextScreen(play);
    EXPECT_EQ(playing(), r.inPlay);
    screens->sc()->back();
    EXPECT_EQ(playing(), &menuClip) << "back in the menus";
  }
  tracker.Dispose();
  Assets::Code::WorldBinding::carsGroupLoader() = savedLoader;
}

}  // namespace
