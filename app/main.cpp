// The game executable: opens the first scene of the data tree and runs the frame loop, in a window or
// headless. The game's first scene holds the loader, which boots the game through its start-up stages
// to the start screen; the back key (Escape, or a gamepad's back button) on the start screen quits.
// `game --help` lists the options; app/GameOptions.hpp says what each is for. A scripted run (`--input`)
// plays on the simulated phone, its ads answered by the publisher's simulated SDK as the script says; a
// headless or scripted run seeds the game's random sources (the result screens' winnings among them) from
// a fixed seed, so that it replays the same.
//
// Exit status: 0, also after SIGINT or SIGTERM (which quit as the back key does, progress saved); 1 when the
// data folder is missing or lists no scene, no first screen can be shown (a scene fails to load before any
// screen was shown), a screenshot or the event log cannot be written, the data check finds a problem, or the
// game fails; 2 for bad options (an `--edition` that names no edition of the data tree among them) and for an
// input script that cannot be read.
#include <SDL2/SDL.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/GameType/EditionChoice.hpp"
#include "Assets/Code/Init/GameScreensPart.hpp"
#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/LevelEffects/TakeScreenshot.hpp"
#include "Assets/Code/LevelEffects/TestingShortcuts.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/Models/SessionIds.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "Assets/Code/Screens/PlayScreen/LevelInit.hpp"
#include "Assets/Code/UI/PerformanceTest.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Notifications/SimNotificationManager.hpp"
#include "Assets/Plugins/kit_gps_bridge/Sim/FakeGamesClient.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenShown.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Data/RngSeeder.hpp"
#include "app/DataCheck.hpp"
#include "app/DevRun.hpp"
#include "app/EventLog.hpp"
#include "app/FrameTrace.hpp"
#include "app/GameOptions.hpp"
#include "app/LayoutLog.hpp"
#include "app/ReplayClock.hpp"
#include "app/ScriptedInput.hpp"
#include "app/StopSignals.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioModule.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/android/FakeAndroid.hpp"
#include "engine/platform/java/Jvm.hpp"
#include "engine/platform/java/JvmModule.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SystemInfo.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

namespace fs = std::filesystem;

// The seed of every random source in a headless or scripted run.
constexpr std::int32_t kReplaySeed = 20261224;

// The user's data folder (XDG), made when missing.
fs::path defaultSaveDir() {
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = ".";
  }
  return base / "kids-racer";
}

fs::path findData(const app::GameOptions& o) {
  if (o.data) return *o.data;
  if (fs::is_directory("Assets")) return "Assets";
  return wren::sourcePath("Assets");
}

// How the simulated ad service answers from now on (a scripted run's "ads" step).
bool scriptAds(KelmarStageWrapper::Sim::FakeKelmarSdk& sdk, const std::string& answer) {
  using Answers = KelmarStageWrapper::Sim::FakeKelmarSdk::Answers;
  std::function<void(Answers&)> change;
  if (answer == "watched") {
    change = [](Answers& a) {
      a.videoReady = a.interstitialReady = true;
      a.videoShowCallbacks = {"onVideoStarted", "onVideoCompleted", "onVideoClosed"};
      a.interstitialShowCallbacks = {"onAdShown", "onAdDismissed"};
    };
  } else if (answer == "skipped") {
    change = [](Answers& a) {
      a.videoReady = a.interstitialReady = true;
      a.videoShowCallbacks = {"onVideoStarted", "onVideoClosed"};
      a.interstitialShowCallbacks = {"onAdClicked", "onAdDismissed"};
    };
  } else if (answer == "unavailable") {
    change = [](Answers& a) { a.videoReady = a.interstitialReady = false; };
  } else if (answer == "offers") {
    // The publisher's cross-promotion and offerwall have something to show.
    change = [](Answers& a) { a.cpReady = a.offerAvailable = true; };
  } else if (answer == "failing") {
    change = [](Answers& a) {
      a.videoReady = a.interstitialReady = true;
      a.videoShowCallbacks = {"onVideoPlaybackError"};
      a.interstitialShowCallbacks = {};
    };
  } else {
    return false;
  }
  sdk.script(change);
  return true;
}

// The game's texts are set in a rounded face: Debian's fonts-quicksand, which scripts/setup.sh installs.
// Without it they keep the engine's DejaVu Sans.
void useRoundedFont() {
  const fs::path folder = "/usr/share/fonts/truetype/quicksand";
  const fs::path regular = folder / "Quicksand-Medium.ttf";
  const fs::path bold = folder / "Quicksand-Bold.ttf";
  try {
    engine::Font::setStandard(std::make_shared<engine::Font>(regular.string(), bold.string()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: %s; texts use DejaVu Sans (scripts/setup.sh installs fonts-quicksand)\n",
                 e.what());
  }
}

// The simulated SDK tells the game that a rewarded video is loaded (or is not) as a real one would: once its
// video callbacks are there, again whenever the scripted answer changes, and after each show (the next video
// is loaded then).
struct SimulatedVideoLoads {
  std::optional<bool> told;
  std::size_t callsSeen = 0;
  void update(KelmarStageWrapper::Sim::FakeKelmarSdk& sdk) {
    if (sdk.proxy("video") == nullptr) return;
    const auto calls = engine::java::Jvm::instance().callLog().calls();
    for (; callsSeen < calls.size(); ++callsSeen)
      if (calls[callsSeen].member == "showAdMobRewardedVideo") told.reset();
    const bool ready = sdk.answers().videoReady;
    if (told == ready) return;
    told = ready;
    sdk.fireVideo(ready ? "onVideoLoaded" : "onVideoFailToLoad");
  }
};

int fail(const std::string& why) {
  std::fprintf(stderr, "game: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = app::parseGameOptions(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const app::GameOptions o = std::get<app::GameOptions>(std::move(parsed));

  app::StopSignals::install();
  if (o.headless || o.validateData) {
    // Nothing may need a display: input and any window SDL makes go to the dummy driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  const bool headless = o.headless || o.validateData;

  try {
    // A file the developer hands over is read here, inside the error handling: a bad one is one line naming
    // the file and the step, and exit status 2.
    std::optional<app::ScriptedInput> script;
    if (o.input) {
      auto loaded = app::ScriptedInput::load(*o.input);
      if (const auto* error = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "game: --input: %s\n", error->c_str());
        return 2;
      }
      script = std::get<app::ScriptedInput>(std::move(loaded));
    }
    std::unique_ptr<app::EventLog> events;
    if (o.events) {
      std::string error;
      events = app::EventLog::open(*o.events, error);
      if (!events) return fail(error);
    }
    // A scripted run plays the player itself, in a window too.
    const bool simulatedInput = headless || script.has_value();
    // Such a run draws the same random numbers every time, so that it replays the same pictures; a player's
    // run keeps the sources' own seeds (the system's, the clock's).
    if (simulatedInput) {
      engine::Random::global().initState(kReplaySeed);
      com::quillbeam::WrenLib::Data::RngSeeder::resetGlobal(
          com::quillbeam::WrenLib::Data::Rng::Seed(kReplaySeed));
      Assets::Code::Models::drawSessionIdsFrom(kReplaySeed);
    }

    engine::EngineOptions eo;
    if (!headless) eo.realtimeClock = std::make_shared<engine::SteadyRealtimeClock>();
    engine::Engine engine(eo);
    // And it reads the same times: the real time at start, then the engine's clock (see ReplayClock). A
    // player's run reads the system clock.
    std::optional<app::ReplayClock> replayClock;
    if (simulatedInput) replayClock.emplace(engine);

    app::DevRun::Settings dev;
    // The scripted "clock" step: the game's wall clock reads that UTC time and runs on from there.
    dev.hooks.setClock = [&replayClock](const std::string& iso) {
      const auto parsed = com::quillbeam::WrenLib::system::DateTime::tryParse(iso);
      if (!parsed.isSuccess() || !replayClock) return false;
      const auto utc = parsed.value().get();
      if (utc.kind() != com::quillbeam::WrenLib::system::DateTimeKind::Utc) return false;
      replayClock->set(utc);
      return true;
    };
    dev.script = std::move(script);
    dev.screenshotsAt = o.screenshotsAt;
    dev.events = events.get();
    dev.window = !headless;
    engine::InputModule* inputModule = nullptr;
    // The HUD's driving controls: a finger held on the HUD's own button, as a child plays.
    // A finger held on a control is let go where it was, also after its control has gone (the level ended).
    dev.hooks.control = [&inputModule, &engine,
                         held = std::make_shared<std::map<int, std::pair<float, float>>>()](
                            const std::string& control, bool down) {
      static const std::pair<const char*, const char*> buttons[] = {{"go", "Go"},
                                                                    {"back", "Back Button"},
                                                                    {"tiltBack", "Tilt Back"},
                                                                    {"tiltForward", "Tilt Forward"},
                                                                    {"weaponSwap", "Weapon Swap"}};
      for (std::size_t i = 0; i < std::size(buttons); ++i) {
        if (control != buttons[i].first || inputModule == nullptr) continue;
        const int finger = 20 + static_cast<int>(i);
        if (!down) {
          const auto was = held->find(finger);
          if (was == held->end()) return false;
          inputModule->simulated().touchEnd(finger, {was->second.first, was->second.second});
          held->erase(was);
          return true;
        }
        auto* o = app::ScriptedInput::findActiveObject(engine, buttons[i].second);
        const auto centre = o != nullptr ? app::ScriptedInput::screenCentreOf(*o) : std::nullopt;
        if (!centre) return false;
        if (const auto was = held->find(finger); was != held->end())
          inputModule->simulated().touchEnd(finger, {was->second.first, was->second.second});
        inputModule->simulated().touchBegin(finger, {centre->first, centre->second});
        (*held)[finger] = *centre;
        return true;
      }
      return false;
    };
    // The scripted "report" step: the text an object shows, in the event log.
    dev.hooks.report = [&engine, log = events.get()](const std::string& name) {
      auto* o = app::ScriptedInput::findActiveObject(engine, name);
      auto* text = o != nullptr ? o->getComponent<engine::Text>() : nullptr;
      if (text == nullptr) return false;
      if (log != nullptr) log->write("text", {{"object", name}, {"text", text->text()}});
      return true;
    };
    // The scripted "console" step: the developer console opened as a developer opens it, its pages written to
    // the event log, or one of its commands run.
    dev.hooks.console = [log = events.get()](const std::string& what) {
      using com::quillbeam::WrenLib::Components::DebugConsole::DConsole;
      auto& console = DConsole::instance();
      if (what == "close") {
        console.destroy();
        return true;
      }
      if (!console.isOpen()) console.show();
      if (what == "open") {
        nlohmann::json pages = nlohmann::json::object();
        for (const auto& [group, commands] : console.commands()) {
          auto& names = pages[group] = nlohmann::json::array();
          for (const auto& c : commands) names.push_back(c.name);
        }
        if (log != nullptr) log->write("console", {{"pages", pages}});
        return console.isOpen();
      }
      const auto slash = what.find('/');
      if (slash == std::string::npos) return false;
      const auto group = console.commands().find(what.substr(0, slash));
      if (group == console.commands().end()) return false;
      for (const auto& c : group->second) {
        if (c.name != what.substr(slash + 1)) continue;
        const auto run = c.run;  // a command may register others
        run();
        if (log != nullptr) log->write("console", {{"ran", what}});
        return true;
      }
      return false;
    };
    // The scripted "reportCar" step: every body of the run's car, in the event log.
    dev.hooks.car = [log = events.get()] {
      const auto maybeCar = Assets::Code::Screens::PlayScreen::carInstance();
      if (maybeCar.isNone() || maybeCar.get() == nullptr) return false;
      auto* car = maybeCar.get();
      nlohmann::json bodies = nlohmann::json::array();
      for (auto* b : car->sceneObject().getComponentsInChildren<engine::Rigidbody2D>()) {
        const auto p = b->position();
        const auto v = b->velocity();
        bodies.push_back({{"name", b->sceneObject().name()},
                          {"x", p.x},
                          {"y", p.y},
                          {"vx", v.x},
                          {"vy", v.y},
                          {"angularVelocity", b->angularVelocity()},
                          {"rotation", b->rotation()}});
      }
      if (log != nullptr) log->write("car", {{"bodies", bodies}});
      return true;
    };
    auto& devRun = engine.addModule<app::DevRun>(std::move(dev));
    auto& input = engine.addModule<engine::InputModule>(
        simulatedInput ? engine::InputModule::Source::Simulated : engine::InputModule::Source::Sdl);
    inputModule = &input;
    input.input().setScreenSize(o.width, o.height);
    engine::DeviceOptions device;
    device.headless = headless;
    device.width = o.width;
    device.height = o.height;
    device.title = "Kids Racer";
    auto& render = engine.addModule<engine::RenderModule>(device);
    devRun.connect(&input, &render);
    engine.addModule<engine::AudioModule>(headless ? engine::AudioModule::Output::Null
                                                   : engine::AudioModule::Output::Sdl);
    engine.addModule<engine::UIModule>();
    engine::PhysicsScene2D::of(engine);

    // Progress is kept in the save folder; a headless run without one keeps it in memory, leaving the
    // player's own progress alone.
    if (o.saveDir || !headless) {
      const fs::path dir = o.saveDir ? fs::path(*o.saveDir) : defaultSaveDir();
      std::error_code ec;
      fs::create_directories(dir, ec);
      if (!fs::is_directory(dir, ec)) return fail("the save folder \"" + dir.string() + "\" cannot be made");
      engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile((dir / "prefs.json").string()));
      // The simulated phone's scheduled notifications are kept beside it, as a phone keeps them.
      com::quillbeam::WrenGame::Notifications::SimNotificationManager::setShared(
          std::make_shared<com::quillbeam::WrenGame::Notifications::SimNotificationManager>(
              dir / "notifications.json"));
    }

    const fs::path data = findData(o);
    std::error_code ec;
    if (!fs::is_directory(data, ec)) {
      return fail("the data folder \"" + data.string() + "\" " +
                  (fs::exists(data, ec) ? "is not a folder" : "does not exist"));
    }
    Assets::Code::Init::registerGameTypes();
    auto& dataModule = engine.addModule<engine::DataModule>(data);
    // The developer setting --edition: another edition of the data tree in place of the main scene's own.
    if (o.edition && !o.validateData) {
      const auto why = Assets::Code::GameType::chooseEdition(engine::Resources::instance(), *o.edition);
      if (why.isSome()) {
        std::fprintf(stderr, "game: --edition: %s\n", why.get().c_str());
        return 2;
      }
    }
    // This desktop build has no publisher SDK: its simulated stand-in answers the game's calls.
    const auto publisherSdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    // A scripted run plays on the simulated phone, so that the game's ads go through the publisher's
    // simulated SDK and answer as the script's "ads" steps say. A plain desktop run has no ad SDK: there
    // every ad "plays" at once.
    std::shared_ptr<engine::android::FakeAndroid> simulatedPhone;
    auto videoLoads = std::make_shared<SimulatedVideoLoads>();
    if (devRun.script() != nullptr && !o.validateData) {
      simulatedPhone = engine::android::FakeAndroid::install();
      // The simulated phone's graphics memory, in megabytes, when the developer gives one.
      if (const char* mb = std::getenv("WREN_SIM_GRAPHICS_MEMORY_MB"); mb != nullptr && *mb != '\0') {
        char* end = nullptr;
        const long value = std::strtol(mb, &end, 10);
        if (*end != '\0' || value <= 0 || value > 1 << 20)
          return fail(std::string("WREN_SIM_GRAPHICS_MEMORY_MB is not a size in megabytes: ") + mb);
        engine::SystemInfo::setGraphicsMemorySize(static_cast<int>(value));
      }
      engine::Platform::set({.android = true, .editor = false});
      engine.addModule<engine::java::JvmModule>();
      // The phone has Play Games, and the player signs in when asked.
      com::quillbeam::WrenGame::kit_gps_bridge::Sim::FakeGamesClient::install()->script(
          [](auto& s) { s.signInAnswer = "onSignIn"; });
      publisherSdk->script([](KelmarStageWrapper::Sim::FakeKelmarSdk::Answers& a) {
        a.apiInitAnswer = std::make_pair(true, std::string("ok"));
        a.ageAnswer = true;
        a.permissionAnswer = true;
      });
      // The result screens' winnings are drawn the same in every replay.
      Assets::Code::Init::GameScreensPart::winningsSeed() = kReplaySeed;
    }
    devRun.setAdAnswers(
        [publisherSdk](const std::string& answer) { return scriptAds(*publisherSdk, answer); });
    devRun.setPoll([log = events.get(), publisherSdk, videoLoads, analyticsSeen = std::size_t{0},
                    callsSeen = std::size_t{0}, dialogsSeen = std::size_t{0}]() mutable {
      videoLoads->update(*publisherSdk);
      if (log == nullptr) return;
      const auto dialogs = Assets::Code::Screens::Dialog::ModalDialog::dialogList().size();
      if (dialogs != dialogsSeen) log->write("dialogs", {{"open", dialogs}});
      dialogsSeen = dialogs;
      const auto analytics = publisherSdk->analyticsEvents();
      for (; analyticsSeen < analytics.size(); ++analyticsSeen) {
        log->write("analytics", {{"event", analytics[analyticsSeen]}});
      }
      const auto calls = engine::java::Jvm::instance().callLog().calls();
      for (; callsSeen < calls.size(); ++callsSeen) {
        const auto& m = calls[callsSeen].member;
        if (m == "showAdMobRewardedVideo" || m == "showAdMobInterstitial" || m == "isVideoAdAvailable" ||
            m == "isInterstitialAdAvailable") {
          log->write("ad", {{"call", m}});
        }
        // What the game asks of Play Games, with its ids and scores.
        if (calls[callsSeen].className == "com.quillbeam.kit_gps_bridge.KITGamesClient" &&
            (m == "signIn" || m == "submitScore" || m == "unlockAchievement" || m == "showLeaderboard" ||
             m == "showAchievements" || m == "signOut")) {
          log->write("gps", {{"call", m}, {"args", calls[callsSeen].args}});
        }
      }
    });
    // What a player hears and touches, for the event log: each sound started (its clip) and each click (the
    // object).
    if (events) {
      engine::AudioSource::setPlayListener([log = events.get()](const engine::AudioClip& clip) {
        log->write("sound", {{"clip", clip.name()}});
      });
      engine::EventSystem::setClickListener("event log", [log = events.get()](engine::SceneObject& clicked) {
        log->write("click", {{"object", clicked.name()}});
      });
    }
    struct ForgetListeners {  // before the log closes
      ~ForgetListeners() {
        engine::AudioSource::setPlayListener({});
        engine::EventSystem::setClickListener("event log", {});
      }
    } forgetListeners;
    // A scene that fails to load before any screen was shown leaves the player nothing to see: the game
    // stops then and says why, rather than waiting on its loading cover for ever.
    struct FirstScreen {
      bool shown = false;
      std::optional<std::string> failed;
    };
    const auto firstScreen = std::make_shared<FirstScreen>();
    Assets::modules::screen_controller::ScreenShown::setListener(
        [log = events.get(), firstScreen](const std::string& name) {
          firstScreen->shown = true;
          if (log != nullptr) log->write("screen", {{"name", name}});
        });
    // The scene manager logs every failed load as an error starting 'Scene "<path>" ' (failed to load, or
    // cannot be loaded); the frame loop below stops on the first one before any screen.
    const auto sceneFailures = engine::Log::addListener(
        [firstScreen, &engine](const std::string& message, const std::string&, engine::LogKind kind) {
          if (kind != engine::LogKind::Error || !message.starts_with("Scene \"")) return;
          if (message.find("\" failed to load: ") == std::string::npos &&
              message.find("\" cannot be loaded: ") == std::string::npos)
            return;
          if (firstScreen->shown || firstScreen->failed) return;
          firstScreen->failed = message;
          engine.requestQuit();
        });
    struct RemoveListener {
      engine::Log::ListenerId id;
      ~RemoveListener() { engine::Log::removeListener(id); }
    } removeSceneFailures{sceneFailures};

    if (o.validateData) {
      const auto result = app::checkDataTree(engine, data);
      for (const auto& issue : result.report.issues()) std::printf("%s\n", issue.text().c_str());
      std::printf("game: %d data files checked, %zu problems\n", result.files, result.report.issues().size());
      return result.report.ok() ? 0 : 1;
    }

    const auto first = dataModule.firstScene();
    if (!first) {
      return fail("the data folder \"" + data.string() + "\" holds no game: no scene is listed in " +
                  (data / "SceneList.json").string());
    }
    useRoundedFont();
    if (o.devTools) {
      Assets::Code::LevelEffects::TestingShortcuts::enabled() = true;
      Assets::Code::LevelEffects::TakeScreenshot::enabled() = true;
      Assets::Code::PerformanceTest::enabled() = true;
      Assets::Code::Screens::LevelInit::developerShortcutsEnabled() = true;
    }
    try {
      engine.scenes().loadScene(*first);
    } catch (const engine::SceneLoadError& e) {
      return fail(std::string("no first screen can be shown: ") + e.what());
    }
    // Work handed over from other threads runs on this thread from the first scene on.
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
    // The debug console keeps the latest log lines from here on, for when it is opened.
    com::quillbeam::WrenLib::Components::DebugConsole::DConsole::registerLogMessages();

    const int frames = o.frames.value_or(headless ? 1 : -1);
    if (headless) {
      // Frames no picture is taken of are not drawn (WREN_DRAW_FRAMES_FROM=N draws every frame from N on,
      // for benchmarks).
      const auto trace = app::FrameTrace::fromEnvironment();
      const int drawFrom = app::FrameTrace::drawFramesFrom();
      int frame = 0;
      app::FrameTrace::logDraws(render, frame);
      const auto layout = app::LayoutLog::fromEnvironment();
      std::size_t nextShot = 0;
      for (int f = 0; f < frames && !engine.quitRequested(); frame = ++f) {
        render.setSkipUnseenFrames(drawFrom < 0 || f < drawFrom);
        if (o.screenshot && f == frames - 1) render.requestScreenshot(*o.screenshot);
        engine.tick(1.0f / 60.0f);
        if (trace) trace->frameDone(f, render);
        // Screenshots are numbered from 1.
        bool shot = o.screenshot && f == frames - 1;
        while (nextShot < o.screenshotsAt.size() && o.screenshotsAt[nextShot].first <= f + 1) {
          shot = true;
          ++nextShot;
        }
        if (layout && shot) layout->write(f + 1, engine, render.device().width(), render.device().height());
      }
      render.batch().setRecorder({});
    } else {
      // As often as the display shows frames.
      SDL_DisplayMode mode;
      const int display = render.device().window() ? SDL_GetWindowDisplayIndex(render.device().window()) : 0;
      engine.setTargetFrameRate(SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
                                        mode.refresh_rate > 0
                                    ? mode.refresh_rate
                                    : 60);
      if (o.fullscreen && render.device().window()) {
        SDL_SetWindowFullscreen(render.device().window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      if (frames > 0) {
        engine.run(frames - 1);
        if (o.screenshot) render.requestScreenshot(*o.screenshot);
        if (!engine.quitRequested()) engine.run(1);
      } else {
        engine.run();
        // The window was closed: keep what it showed last when asked to.
        if (o.screenshot) render.screenshot(*o.screenshot);
      }
    }
    engine.quit();
    // What changed since the last flush is kept for the next start.
    if (o.saveDir || !headless) engine::PlayerPrefs::shared().save();
    if (app::StopSignals::requested())
      std::fprintf(stderr, "game: quit on %s\n", app::StopSignals::signal() == SIGINT ? "SIGINT" : "SIGTERM");
    if (devRun.script() != nullptr) {
      for (const auto& problem : devRun.script()->problems())
        std::fprintf(stderr, "game: input: %s\n", problem.c_str());
    }
    if (firstScreen->failed) return fail("no first screen can be shown: " + *firstScreen->failed);
    if ((o.screenshot || !o.screenshotsAt.empty()) && !render.screenshotError().empty()) {
      return fail("the screenshot could not be written: " + render.screenshotError());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game: %s\n", e.what());
    if (!headless) std::fprintf(stderr, "game: without a display, run with --headless\n");
    return 1;
  }
  return 0;
}
