/*
 * Takes the game from its first scene to the running main scene. The loader component shows its
 * image, picks quality and frame rate, copies its settings into a shared run record and, once the
 * publisher's start completes, launches one routine that lives on after the loader. That routine
 * counts the session, loads the main scene beside the loader's, lets InitializationController
 * build the game, unloads the loader's scene and runs the finish action left in a promise.
 * Progress goes through a pair of reporting callbacks that move the bar and time the stages. The
 * start time, session, cursor and timing preference are function-local statics, joined to the
 * reset registry so that a reset clears them.
 */
#include "Assets/Code/Init/Loader.hpp"

#include <fmt/format.h>

#include <cmath>

#include "Assets/Code/Cars/CarTypes.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/Analytics/AppAbandonObserver.hpp"
#include "Assets/Code/Init/InitializationController.hpp"
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Code/LevelScripts/TriggerBehaviours.hpp"
#include "Assets/Code/Main/Main.hpp"
#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/GamePrefs.hpp"
#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Code/UI/SoundCues.hpp"
#include "Assets/Code/Water/WaterSplash.hpp"
#include "Assets/Code/Worlds/WorldCarsGroup.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_LaunchUser.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_SplashScreenAbandon.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/SdkAnalyticsLoggers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_ScreenView.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/KelmarWrenAnalytics.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/LastSessionData.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalyticsSettings.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Generated/GeneratedBuildInfo.hpp"
#include "Assets/Plugins/Vendor/WrenGame/ReadLogLevel.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/SortingLayers.hpp"
#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TextureSize.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/Timing.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Extensions/Texture2DExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/LogLevelRW.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/core/Saturating.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SystemInfo.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;
namespace WG = com::quillbeam::WrenGame;
using W::Functional::Option;
using W::Logger::Log;
namespace LogX = W::Logger::ILogExts;

namespace {

// The numbers identify the stages and do not give the running order: MiscInit (4) ends here before
// InitializationController is started, which runs InitWrenGame (3).
constexpr engine::EnumEntry kStageEntries[] = {
    {"StartFetchConfigs", 0}, {"WaitingForConfigs", 1}, {"ParsingGameConfig", 2}, {"InitWrenGame", 3},
    {"MiscInit", 4},          {"ModelsInit", 5},        {"WrenAdsInit", 6},       {"MainInitAds", 7},
    {"MainInitScreens", 8},   {"MainInitPurchases", 9}, {"MainInitRest", 10},     {"GC", 11}};

// The start of the loader's routine, for the "total" of every timing line.
double& totalStart() {
  static double t = 0;
  // The initializer of a local static runs once, so the reset is joined a single time however
  // often the function is called. The other slots in this file use the same pattern.
  static const bool joined = engine::ResetRegistry::join([] { totalStart() = 0; });
  (void)joined;
  return t;
}

// None until `initialize` has counted the session, and none again after a reset.
Option<SessionNumber>& sessionSlot() {
  static Option<SessionNumber> s;
  static const bool joined = engine::ResetRegistry::join([] { sessionSlot() = {}; });
  (void)joined;
  return s;
}

// `since` is in seconds on the game clock and the result is whole milliseconds rounded down: from
// 2.0 to 3.2345 gives 1234.
W::Data::Duration sinceSeconds(double since) {
  return W::Data::Duration(
      static_cast<std::int32_t>(std::floor((Models::GameClock::realtimeSinceStartup() - since) * 1000.0)));
}

}  // namespace

// The argument serves only to select the overload for this enum; its value is not read.
std::span<const engine::EnumEntry> enumEntries(InitStageName) {
  return kStageEntries;
}

// What the routine needs once the loader itself is gone with the first scene.
struct Loader::Run {
  Texts texts;
  // Both bounds are fractions of the whole bar: scene loading fills the part between them, the
  // later stages the part from `sceneLoadEnd` to 1. `afterGeocoding` overwrites these defaults.
  float sceneLoadStart = 0.2f;
  float sceneLoadEnd = 0.7f;
  std::string mainScene;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Text> status;
  engine::Handle<engine::AudioListener> loaderAudioListener;
  engine::Handle<engine::Scene> loaderScene;
  // Counts the calls of `loadProgress`, not finished stages; the bar's position after scene
  // loading is derived from it.
  std::uint32_t currentStep = 0;
  InitData initData;
  std::shared_ptr<Models::GamePrefs> gamePrefs;
  // Filled by `Future::async` in `afterGeocoding`, before the routine can hand it to
  // InitializationController.
  std::shared_ptr<W::Concurrent::Promise<InitializationController::ScreenDataFn>> screenDataP;
  // The cursor shows while this flag and the next are both true. The screens' flag is handed to
  // InitializationController, the loader's stays with this routine.
  std::shared_ptr<W::Reactive::RxRef<bool>> controllerMouseCursorInLoader = W::Reactive::RxRef<bool>::a(true);
  std::shared_ptr<W::Reactive::RxRef<bool>> controllerMouseCursorInScreens =
      W::Reactive::RxRef<bool>::a(true);
  engine::Handle<WG::Components::MouseCursor::ControllerMouseCursor> cursor;
  engine::Handle<engine::Canvas> loaderCanvas;
  // The canvas the gamepad's cursor lives on: the loader's, then the main scene's.
  std::shared_ptr<W::Reactive::RxRef<engine::Handle<engine::Canvas>>> cursorCanvas;
  // Shared with the console page and the repeated write in `onBootup`, so it may outlive this
  // record.
  std::shared_ptr<W::Data::PrefVal<Option<WG::Analytics::LastSessionData>>> lastSessionPV;
  // Set by `loadMain`; `initialize` reads the loaded scene from it afterwards.
  std::shared_ptr<engine::SceneLoadOperation> mainLoad;

  // The widgets belong to the loader's scene, so the handle is looked up at each write and a
  // missing widget is skipped.
  void setStatus(const std::string& text) const {
    if (auto* s = status.get()) s->setText(text);
  }
  void setBar(float v) const {
    if (auto* s = slider.get()) s->setValue(v);
  }
  // The first entry for a stage wins when there are duplicates. A stage without an entry gives
  // none, and the status line then keeps its previous text.
  Option<std::string> stageNameToText(InitStageName stage) const {
    for (const auto& t : texts.stageTexts)
      if (t.stage == stage) return Option<std::string>(t.text);
    return {};
  }
  // Maps the load's 0 to 1 onto the scene part of the bar: with the defaults, 0.5 gives 0.2 + 0.5
  // * 0.5 = 0.45.
  void sceneLoadProgress(float p) const { setBar(sceneLoadStart + (sceneLoadEnd - sceneLoadStart) * p); }
  void loadProgress(const Option<std::string>& text) {
    if (text.isSome()) setStatus(text.unsafeGetValue());
    // Step 0 is a case of its own because `currentStep` is unsigned and 0 - 1 would wrap to a huge
    // number. The casts keep the division fractional: if REST_TOTAL_STEPS were 10, step 3 with a
    // scene end of 0.7 would give 0.7 + 2/10 * 0.3 = 0.76.
    const float bar = currentStep == 0
                          ? 0.0f
                          : sceneLoadEnd + static_cast<float>(currentStep - 1) /
                                               static_cast<float>(REST_TOTAL_STEPS) * (1.0f - sceneLoadEnd);
    setBar(bar);
    auto log = Log::d();
    if (LogX::isDebug(*log))
      LogX::debug(*log, fmt::format("[{0} {1}] step={2} slider={3} {4}", "Loader", "loadProgress",
                                    currentStep, bar, W::Functional::text(text)));
    // Counted even when there was no text, so a stage without a caption still advances the bar.
    ++currentStep;
  }
};

const std::vector<float>& Loader::eventsOnProgress() {
  // Thresholds in steps of 0.05, built once. They must stay ascending, since `loadMain` walks them
  // with a single index. Repeated float addition makes them approximate, which is why the
  // percentages are rounded when reported.
  static const std::vector<float> events = [] {
    std::vector<float> v;
    for (float p = 0.05f; p <= 1.0f; p += 0.05f) v.push_back(p);
    return v;
  }();
  return events;
}

const std::shared_ptr<W::Data::PrefVal<Log::Level>>& Loader::timingLogLevel() {
  static std::shared_ptr<W::Data::PrefVal<Log::Level>> p;
  static const bool joined = engine::ResetRegistry::join([] { p.reset(); });
  (void)joined;
  // Made on first use and dropped by a reset, so the next use reads the preference from storage
  // again.
  if (!p)
    p = W::Data::PrefVal<>::player()->custom<Log::Level>("Loader_timingLogLevel", Log::Level::VERBOSE,
                                                         W::Logger::Level_::rw());
  return p;
}

void Loader::registerTime(const std::string& stepName, W::Data::Duration stageDuration,
                          Option<std::string> stageText) {
  // Read anew for each line, so a level picked in the console applies from the next timing line
  // on.
  Log::Level level = timingLogLevel()->value();
  // A byte that is no level reads as the default.
  if (!WG::ReadLogLevel::isKnown(level)) level = Log::Level::VERBOSE;
  auto log = Log::d();
  // Checked before anything is formatted, so a level that is switched off costs no text building.
  if (!log->willLog(level)) return;
  // The total runs from `totalStart`, while `stageDuration` covers the caller's own span. When
  // `stageText` is given it replaces the stage figure, and `stageDuration` does not appear in the
  // line.
  const auto total = sinceSeconds(totalStart());
  LogX::log(*log, level,
            fmt::format("[{0} stopwatch] {1}: total={2}ms {3}", "Loader", stepName, total.millis(),
                        stageText.isSome() ? stageText.unsafeGetValue()
                                           : fmt::format("stage={0}ms", stageDuration.millis())));
}

Option<SessionNumber> Loader::currentSession() {
  return sessionSlot();
}

namespace {

using RunPtr = std::shared_ptr<Loader::Run>;

void progressEvent(int percentage, W::Data::Duration duration) {
  Loader::registerTime(fmt::format("Progress {0}%", percentage), duration);
}

// The console group "Loader", added at every opening of the console.
void registerConsole(std::shared_ptr<W::Data::PrefVal<Option<WG::Analytics::LastSessionData>>> lastSession,
                     std::shared_ptr<W::Data::PrefVal<W::system::DateTime>> firstBootup) {
  W::Components::DebugConsole::DConsole::instance().addOnShow(
      [lastSession, firstBootup](W::Components::DebugConsole::DConsole& console) {
        W::Components::DebugConsole::DConsoleRegistrar r(console, "Loader");
        // The lambdas share ownership of the preferences and read them when called, so they show
        // the value of that moment rather than the one at start-up.
        r.register_("lastSessionDataPV", [lastSession] { return W::Functional::text(lastSession->value()); });
        r.register_("firstBootUpTime", [firstBootup] { return W::Functional::text(firstBootup->value()); });
        r.register_("Sprite Packer Build Texture Override", [] { return std::string("None"); });
        for (Log::Level level : {Log::Level::VERBOSE, Log::Level::DEBUG, Log::Level::INFO}) {
          // `level` is captured by value because the callback runs after the loop variable is
          // gone.
          r.register_(fmt::format("timing log level = {0}", W::Functional::text(level)), [level] {
            Loader::timingLogLevel()->setValue(level);
            return W::Functional::text(level);
          });
        }
      });
}

// Must run after the preferences are available and once per run, since it starts a repetition that
// nothing here stops.
void onBootup(Loader::Run& run) {
  auto& player = *W::Data::PrefVal<>::player();
  run.lastSessionPV = player.opt<WG::Analytics::LastSessionData>(
      "last-session-data", {}, WG::Analytics::LastSessionData::serializedRW());
  // Its default is written when first made: the time of the very first start.
  auto firstBootup = player.dateTime("first-bootup-date", W::system::DateTime::now());
  registerConsole(run.lastSessionPV, firstBootup);
  W::Components::TextureSize::registerTextureConsole();
  W::Tween::fun_tween::TweenCounter::registerDiagnosticsConsole();
  // With nothing stored, as on a first start, a record made from the current time takes its place;
  // either way the boot time is stamped on it.
  const auto stored = run.lastSessionPV->value();
  // Kept by the repetition itself: it outlives the loader's routine.
  auto lastSession = std::make_shared<WG::Analytics::LastSessionData>(
      (stored.isSome() ? stored.unsafeGetValue() : WG::Analytics::LastSessionData::now())
          .withLastBootup(W::system::DateTime::now()));
  // A separate copy of the pointer, so that the repetition holds the preference and not the whole
  // run record.
  auto pv = run.lastSessionPV;
  // The stored record is written only inside this callback, which stamps the time of last
  // activity. After a sudden end that time can therefore lag the real one by about one 30-second
  // interval.
  W::Concurrent::ASync::EveryXSeconds(30.0f, [pv, lastSession] {
    *lastSession = lastSession->withLastActivity(W::system::DateTime::now());
    auto log = Log::d();
    if (LogX::isDebug(*log))
      LogX::debug(*log, fmt::format("Setting last session data to: {0}", toString(*lastSession)));
    pv->setValue(Option<WG::Analytics::LastSessionData>(*lastSession));
    return true;
  });
}

// The pointer is taken by value: the coroutine keeps its own copy, so the record survives the
// frames between its yields.
engine::Steps loadMain(RunPtr run) {
  run->setStatus(run->texts.loadingMainScene);
  // Gives the status text a frame to be drawn before loading starts.
  co_yield engine::NextFrame{};
  const double start = Models::GameClock::realtimeSinceStartup();
  progressEvent(0, W::Data::Duration(0));
  auto* e = engine::Engine::current();
  // Additive, so the loader's scene with its bar and status text stays up while the main scene
  // comes in.
  run->mainLoad = e->scenes().loadSceneAsync(run->mainScene, engine::LoadSceneMode::Additive);
  const auto& events = Loader::eventsOnProgress();
  std::size_t index = 0;
  for (;;) {
    // Tested before the thresholds: once the load is done, those not yet reached are skipped and
    // 100 is reported directly.
    if (run->mainLoad->isDone()) {
      progressEvent(100, sinceSeconds(start));
      co_return;
    }
    const float p = run->mainLoad->progress();
    // A loop and not a single test, because progress can jump: from 0.12 to 0.27 within one frame
    // reports 15, 20 and 25. `index` is kept between frames, so no threshold is reported twice.
    while (index < events.size() && p >= events[index]) {
      progressEvent(static_cast<int>(std::nearbyint(events[index] * 100.0f)), sinceSeconds(start));
      ++index;
    }
    run->sceneLoadProgress(p);
    co_yield engine::NextFrame{};
  }
}

// The stage MiscInit: the shared splash and smoke pools and the shared one-shot sound player.
engine::Steps mainLoaded(engine::Handle<Main> main, StageReporting reporting) {
  // `start` opens a timing scope and `finish` closes one, so every path between them has to reach
  // `finish`; the null checks below therefore skip work instead of returning.
  reporting.start(InitStageName::MiscInit);
  co_yield engine::NextFrame{};
  // `main` is a handle tested again after the yield, since a frame has passed since the caller
  // looked it up.
  if (main) WaterSplash::init(main->splashGo, main->smokeGo);
  if (main && main->audioBinding)
    LevelScripts::AudioPlayer::init(std::make_shared<LevelScripts::AudioPlayer>(main->audioBinding));
  reporting.finish(InitStageName::MiscInit);
}

// The default UI material draws with the main scene's shader; an unknown name keeps the engine's.
void useUIDefaultShader(const Main& main, W::Logger::ILog& log) {
  if (main.optimizedUIDefaultShader.empty()) return;
  auto shader = engine::Shader::find(main.optimizedUIDefaultShader);
  if (!shader) {
    LogX::error(log, fmt::format("{0}#{1}: no shader \"{2}\"", "Main", "optimizedUIDefaultShader",
                                 main.optimizedUIDefaultShader));
    return;
  }
  // This is the canvas class's common default material, not one belonging to the main scene, so
  // the new shader reaches whatever else draws with it.
  engine::Canvas::defaultUIMaterial()->setShader(std::move(shader));
}

// Null when the operation has no scene or no root holds a Main. With several, the first in root
// order wins. The scene keeps ownership of the result.
Main* findMain(const engine::SceneLoadOperation& op) {
  auto* scene = op.scene();
  if (scene == nullptr) return nullptr;
  for (auto* root : scene->rootObjects())
    if (auto* m = root->getComponentInChildren<Main>(true)) return m;
  return nullptr;
}

// The run's gamepad cursor, kept until the next test's reset.
std::shared_ptr<WG::Components::MouseCursor::ControllerMouseCursor::Init>& cursorSlot() {
  // Holds the cursor's live part after `startCursor` returns, and gives `gamepadCursorPosition`
  // its source.
  static std::shared_ptr<WG::Components::MouseCursor::ControllerMouseCursor::Init> cursor;
  static const bool joined = engine::ResetRegistry::join([] { cursorSlot().reset(); });
  (void)joined;
  return cursor;
}

}  // namespace

// Null until `startCursor` has run, and for the whole run when the loader has no cursor set, so
// callers must test the result.
std::shared_ptr<W::Reactive::IRxVal<W::Data::ScreenPosition>> Loader::gamepadCursorPosition() {
  const auto& cursor = cursorSlot();
  return cursor ? cursor->cursorPosition() : nullptr;
}

namespace {
// The gamepad's cursor over the loader's canvas, shown while both the loader and the screens allow it.
void startCursor(Loader::Run& run) {
  auto* cursor = run.cursor.get();
  // Without a cursor, `cursorCanvas` stays null too; `initialize` tests for that before switching
  // canvases.
  if (cursor == nullptr) return;
  // The cursor's object has to outlast the loader's scene, which is unloaded at the end of the
  // routine.
  cursor->sceneObject().surviveSceneLoads();
  // A reactive reference, so `initialize` can move the cursor to the main scene's canvas later
  // without creating it again.
  run.cursorCanvas = W::Reactive::RxRef<engine::Handle<engine::Canvas>>::a(run.loaderCanvas);
  auto live = WG::Components::MouseCursor::ControllerMouseCursor::Init::create(
      *cursor, run.cursorCanvas, stage_setting_handles::SortingLayers::Foreground.id);
  auto allowed =
      W::Reactive::RxValOps::zip(run.controllerMouseCursorInLoader, run.controllerMouseCursorInScreens,
                                 [](bool loader, bool screens) { return loader && screens; });
  // Tied to the cursor's own object, so the subscription does not outlive what it switches on and
  // off.
  allowed->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(cursor->sceneObject()),
                     [enabled = live->enabled](const bool& on) { enabled->setValue(on); });
  cursorSlot() = live;
}

// The steps depend on their order: the session is counted before it is handed on, the main scene
// is loaded before its Main is sought, and the loader's scene goes only after the last use of its
// widgets.
engine::Steps initialize(RunPtr run) {
  auto analytics = run->initData.analytics;
  // Answers false on every call, so back clicks are not ignored on the loader's account.
  Assets::modules::screen_controller::IgnoreBackClicks ignoreBackClicks = [] { return false; };
  if (auto* s = run->slider.get()) s->sceneObject().setActive(true);
  startCursor(*run);
  run->setStatus(run->texts.startInitialization);
  co_yield engine::NextFrame{};

  auto sessions = W::Data::PrefVal<>::player()->uinteger("sessions-number", 0);
  // A first start turns 0 into 1, a stored 7 becomes 8. At the type's maximum the count stays put,
  // where a plain addition would wrap to 0 and look like a fresh install.
  sessions->setValue(engine::saturatingAdd(sessions->value(), 1u));
  const SessionNumber sessionNumber{sessions->value()};
  sessionSlot() = Option<SessionNumber>(sessionNumber);
  onBootup(*run);
  analytics->report(WG::Analytics::AE_ScreenView("Preload screen"));
  auto log = Log::d();
  auto timing = std::make_shared<W::Components::Timing>([](const W::Components::TimingData& data) {
    Loader::registerTime(data.scope, data.duration,
                         Option<std::string>(fmt::format("stage={0}", data.durationStr())));
  });
  // Set before `loadMain` writes its first timing line; otherwise the totals would count from the
  // zero of the game clock.
  totalStart() = Models::GameClock::realtimeSinceStartup();
  // The outermost scope, closed near the end of the routine; the stages' scopes open and close
  // inside it.
  timing->openScope("root");
  StageReporting reporting;
  {
    // Weak references, because copies of `reporting` are handed to other code: a copy that is kept
    // does not prolong the run or its timing, and a late call does nothing.
    std::weak_ptr<Loader::Run> weakRun = run;
    std::weak_ptr<W::Components::Timing> weakTiming = timing;
    reporting.start = [weakRun, weakTiming](InitStageName stage) {
      if (auto r = weakRun.lock()) r->loadProgress(r->stageNameToText(stage));
      if (auto t = weakTiming.lock()) t->openScope(toString(stage));
    };
    // The stage is not looked at: `closeScope` takes no name. Stages must therefore not overlap,
    // or a duration would be logged under the wrong one.
    reporting.finish = [weakTiming](InitStageName) {
      if (auto t = weakTiming.lock()) t->closeScope();
    };
  }
  // Switched off before the additive load, so that this listener is not active beside one the
  // incoming scene may bring. The whole scene object is deactivated, not just the component.
  if (auto* l = run->loaderAudioListener.get()) l->sceneObject().setActive(false);
  co_yield loadMain(run);

  Main* main = findMain(*run->mainLoad);
  // Ending here leaves the loader's scene on screen: it is not unloaded and no finish action runs.
  // The same holds for a missing edition below.
  if (main == nullptr) {
    LogX::error(*log,
                fmt::format("{0}: the main scene \"{1}\" has no {2}", "Loader", run->mainScene, "Main"));
    co_return;
  }
  useUIDefaultShader(*main, *log);
  if (main->edition() == nullptr) {
    LogX::error(*log, fmt::format("{0}#{1} is not set!", "Main", "gameData"));
    co_return;
  }
  // A handle and not the raw pointer, because it is used across many frames.
  engine::Handle<Main> mainHandle(main);
  // The loader's canvas disappears with its scene, so the cursor moves over before that.
  if (run->cursorCanvas && main->canvas) run->cursorCanvas->setValue(main->canvas);
  co_yield mainLoaded(mainHandle, reporting);

  auto finishP = std::shared_ptr<W::Concurrent::Promise<Act<>>>();
  // `async` fills `finishP`, which is null until this call; it has to come before the promise is
  // put into `args`.
  auto finishF = W::Concurrent::Future<Act<>>::async(finishP);
  InitializationController::Args args;
  // A plain pointer into Main, so it is valid only as long as the main scene's Main lives.
  args.tracker = &main->tracker();
  args.stageReporting = reporting;
  args.main = mainHandle;
  args.analytics = analytics;
  args.analyticsSettings = &WG::Analytics::WrenAnalyticsSettings::instance();
  args.timing = timing;
  args.log = log;
  args.canvasCamera = main->canvasCamera;
  args.cmcInScreens = run->controllerMouseCursorInScreens;
  args.ignoreBackClicks = ignoreBackClicks;
  args.onInitializationFinishedP = finishP;
  args.screenDataP = run->screenDataP;
  args.sessionNumber = sessionNumber;
  args.gamePrefs = run->gamePrefs;
  co_yield InitializationController::init(std::move(args));

  // The stage does no work but still advances the bar by a step and appears in the timing lines.
  reporting.start(InitStageName::GC);
  co_yield engine::NextFrame{};
  // Memory is reference counted here: there is nothing to collect.
  reporting.finish(InitStageName::GC);
  // Called directly and not through `reporting`, so the closing text takes a bar step without
  // opening a timing scope.
  run->loadProgress(Option<std::string>(run->texts.loaded));
  co_yield engine::NextFrame{};

  // Closes "root" before the unload, so the time spent removing the loader's scene is not part of
  // it.
  timing->closeScope();
  // From here the loader and its widgets may be gone; what follows uses the run record and local
  // values only. When the unload yields no operation, the routine goes on without waiting.
  if (auto* scene = run->loaderScene.get()) {
    auto unload = engine::Engine::current()->scenes().unloadSceneAsync(*scene);
    if (unload) co_yield unload;
  }
  run->controllerMouseCursorInLoader->setValue(true);
  // The action runs after the loader's scene has been removed. The future is read once and not
  // awaited, so the controller must have completed the promise by the time its routine ended.
  if (auto action = finishF.value(); action.isSome()) {
    action.unsafeGetValue()();
  } else {
    LogX::error(*log, fmt::format("{0} finished initializing, but there is no {1} that can be ran!", "Loader",
                                  "finishInit"));
  }
}

}  // namespace

// The bar stays hidden until `initialize` shows it, which is after the publisher's start has
// completed.
void Loader::awake() {
  if (auto* s = slider.get()) s->sceneObject().setActive(false);
  LoadingImage::show(loadingImage.get(), loadingImageSlot.get());
}

void Loader::start() {
  WG::WrenGame::initErrorsInYourFace();
  // Sprite atlases in a format the device cannot take are held uncompressed: with little graphics memory
  // (256 MB or less) only the fastest quality fits them.
  const auto atlasFormat = com::quillbeam::WrenGame::SpritePackerBuildSettings::textureOverride;
  // All three conditions must hold. The memory figure is in megabytes: 256 passes the test, 257
  // does not.
  const bool atlasesDoNotFit = atlasFormat.isSome() &&
                               !com::quillbeam::WrenLib::Extensions::Texture2DExts::isSupported(
                                   engine::TextureFormat::ASTC_RGBA_8x8) &&
                               engine::SystemInfo::graphicsMemorySize() < 257;
  // The developer preference forces the lowest level by itself, whatever the device can do.
  if (W::Components::TextureSize::devForcedFastestQualitySetting()->value() || atlasesDoNotFit) {
    LogX::info(*Log::d(), "Setting quality settings to fastest");
    engine::QualitySettings::setQualityLevel(0);
  }
  engine().setTargetFrameRate(Configuration::DefaultGameConfigs::common().targetFPS);
  if (auto* s = slider.get()) s->setValue(0);
  afterGeocoding();
}

// Copies what the routine needs, because the loader is destroyed with the scene that the routine
// unloads.
void Loader::afterGeocoding() {
  auto run = std::make_shared<Run>();
  run->texts = texts;
  // Keeps the bar from running backwards: a start of 0.8 with an end of 0.7 becomes 0.7, and the
  // bar then stands still during the load.
  run->sceneLoadStart = std::min(sceneLoadStart, sceneLoadEnd);
  run->sceneLoadEnd = sceneLoadEnd;
  run->mainScene = mainScene;
  run->slider = slider;
  run->status = status;
  run->loaderAudioListener = loaderAudioListener;
  run->cursor = _controllerMouseCursor;
  run->loaderCanvas = canvas;
  // The loader's own scene, remembered so that the routine can unload it later.
  run->loaderScene = engine::Handle<engine::Scene>(&sceneObject().scene());
  W::Concurrent::Future<InitializationController::ScreenDataFn>::async(run->screenDataP);

  run->gamePrefs = std::make_shared<Models::GamePrefs>();
  // Buttons click, and wins, unlocks and coins sound, as the data's sound cues say.
  auto analytics = withSoundCues(
      std::make_shared<WG::kelmar::KelmarWrenAnalytics>(KelmarStageWrapper::SdkAnalyticsLoggers::make()));
  {
    auto& forever = W::Functional::NeverDisposeDisposableTracker::instance();
    auto prefs = run->gamePrefs;
    // The subscription lasts for the rest of the process, so it holds the sink weakly and reports
    // nothing once the sink is gone. The preferences are held strongly.
    std::weak_ptr<WG::Analytics::WrenAnalytics> weak = analytics;
    Analytics::AppAbandonObserver::onAppAbandoned()->subscribe(
        forever, [prefs, weak](const W::Functional::Unit&) {
          LogX::info(*Log::d(), "App abandoned, reporting to analytics.");
          if (auto a = weak.lock())
            a->report(AE_SplashScreenAbandon(prefs, NetworkReachability::ReachableViaLocalAreaNetwork));
        });
  }
  analytics->report(AE_LaunchUser(run->gamePrefs, NetworkReachability::ReachableViaLocalAreaNetwork));
  // The level scripts' analytics triggers report through the same sink.
  LevelScripts::AnalyticsOnTrigger::analytics() = analytics;
  // Set before `gameStart`, whose completion starts the routine that reads it.
  run->initData = InitData{analytics};
  // This build asks for permissions through the publisher's SDK: no asker settings.
  WG::WrenGame::gameStart(*analytics, nullptr)
      .onComplete([run, fill = sliderFill, style = loaderStyle](W::Functional::Unit) {
        // The routine is started only on completion. The callback captures the record and copies
        // of two handles, not the loader itself.
        W::Concurrent::ASync::StartCoroutine(std::make_shared<engine::Steps>(initialize(run)));
        // The style asset and the bar style inside it may each be unset; the bar then keeps the
        // look it has in the scene.
        const auto* s = style.get();
        const auto* barStyle = s ? s->loadingBarStyle.get() : nullptr;
        if (auto* f = fill.get(); f && barStyle) barStyle->applyStyle(*f);
      });
}

void registerStartupTypes() {
  // The registrations run once per process, on the first call; the strings are the names the types
  // are registered under.
  static const bool done = [] {
    GameType::registerEditionDataTypes();
    Cars::registerCarTypes();
    engine::registerComponentType<Loader>("Loader");
    engine::registerComponentType<Main>("Main");
    registerMainFieldTypes();
    engine::registerComponentType<Screens::LoadingCoverBinding>("LoadingCoverBinding");
    engine::registerDataAssetType<Screens::LoadingCoverTipsBinding>("LoadingCoverTipsBinding");
    engine::registerDataAssetType<LoaderStyle>("LoaderStyle");
    engine::registerDataAssetType<LoaderLogo>("LoaderLogo");
    engine::registerDataAssetType<SoundCues>("SoundCues");
    return true;
  }();
  (void)done;
  // Outside the guarded block, so unlike the registrations it runs on every call.
  WorldCarsGroup::install();
}

}  // namespace Assets::Code::Init
