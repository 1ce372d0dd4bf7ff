// The game's start-up from its first scene to the start screen, headless, on the game's own data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "Assets/Code/Init/GameTypes.hpp"
#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/LevelScripts/AudioPlayer.hpp"
#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"
#include "Assets/Plugins/KelmarFeatures/Sdk/Sim/FakeKelmarSdk.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Scene.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/physics/PhysicsScene2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace I = Assets::Code::Init;
namespace fs = std::filesystem;
using Level = com::quillbeam::WrenLib::Logger::Log::Level;

// Boots the game headless from a data directory, runs some frames, then judges the result from the
// captured log, the object tree and the stored preferences. Tests that need the running game call
// boot() first, because stageLines() and find() only read what the boot has left behind. The
// timing-level test skips the boot and calls the loader's timing function directly. Further input
// or time is then fed in frame by frame, so each check depends on the frames run before it.
class StartupBoot : public wren_test::HeadlessEngineTest {
 protected:
  StartupBoot()
      : HeadlessEngineTest(
            wren_test::HeadlessOptions().withInput().withRender().withUi().withAudio().screen(640, 360)) {}

  // Opens the first scene of `data` as the game does, with the timing lines written at INFO.
  void boot(const fs::path& data) {
    engine::PhysicsScene2D::of(eng());
    // The scene files name their components by type string, such as "Main", so the types are
    // registered before any scene is loaded.
    I::registerGameTypes();
    auto& module = eng().addModule<engine::DataModule>(data);
    sdk = KelmarStageWrapper::Sim::FakeKelmarSdk::install();
    // Set before the scene load: a stage that closes while the level is too low leaves no line for
    // stageLines() to find.
    I::Loader::timingLogLevel()->setValue(Level::INFO);
    // The data must have a first scene, as the result is dereferenced here.
    eng().scenes().loadScene(*module.firstScene());
    com::quillbeam::WrenLib::Concurrent::OnMainThread::init();
  }

  // The stages as their timing lines report them, in the order they closed.
  std::vector<std::string> stageLines() const {
    // Takes only the direct children of root with a name made of letters. "root.MiscInit:
    // total=12ms stage=" yields "MiscInit", while "root: total=", "Progress 0%: total=" and a
    // deeper "root.A.B: total=" are passed over.
    static const std::regex line(R"(\[Loader stopwatch\] root\.([A-Za-z]+): total=\d+ms stage=)");
    std::vector<std::string> stages;
    for (const auto& r : log_.records()) {
      std::smatch m;
      if (std::regex_search(r.message, m, line)) stages.push_back(m[1]);
    }
    return stages;
  }
  // Looks through the loaded scenes in index order and returns the first match, then tries the
  // scene of surviving objects. A null result therefore means the object is in neither place, not
  // merely that it was moved out of its scene.
  engine::SceneObject* find(const std::string& path) {
    for (std::size_t i = 0; i < eng().scenes().sceneCount(); ++i)
      if (auto* o = eng().scenes().sceneAt(i).findObject(path, true)) return o;
    // The menus are kept over level loads.
    return eng().scenes().survivorsScene().findObject(path, true);
  }

  // Held by the fixture so that the fake installed in boot() has an owner until the test ends; it
  // stays null in a test that never boots.
  std::shared_ptr<KelmarStageWrapper::Sim::FakeKelmarSdk> sdk;
};

TEST_F(StartupBoot, TheDemoEditionReachesTheStartScreenThroughEveryStageInOrder) {
  boot(wren::sourcePath("Assets"));
  for (int i = 0; i < 60; ++i) frame();

  const std::vector<std::string> expected = {"MiscInit",          "InitWrenGame", "WrenAdsInit",
                                             "ModelsInit",        "MainInitAds",  "MainInitScreens",
                                             "MainInitPurchases", "MainInitRest", "GC"};
  // The whole lists are compared, so a missing, repeated, extra or swapped stage fails here.
  EXPECT_EQ(stageLines(), expected);
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "[Loader stopwatch] Progress 0%: total="));
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "[Loader stopwatch] Progress 100%: total="));
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "[Loader stopwatch] root: total="));
  EXPECT_EQ(log_.count(engine::LogKind::Error), 0u);
  EXPECT_EQ(log_.count(engine::LogKind::Exception), 0u);

  // The start screen is shown, with its play button; the placeholder and the first scene are gone.
  auto* start = find("/Canvas/StartScreen");
  ASSERT_NE(start, nullptr);
  // Being found is not enough: the screen counts as shown only if it and its parents are active.
  EXPECT_TRUE(start->activeInHierarchy());
  auto* play = find("Canvas/StartScreen/Play Carrier/PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->activeInHierarchy());
  EXPECT_EQ(find("/InitialScreen"), nullptr);
  EXPECT_EQ(find("/Loader Canvas"), nullptr);
  // MiscInit made the shared one-shot player over the main scene's binding.
  EXPECT_TRUE(Assets::Code::LevelScripts::AudioPlayer::instance().isSome());

  // The first run on this device.
  ASSERT_TRUE(I::Loader::currentSession().isSome());
  EXPECT_TRUE(I::Loader::currentSession().unsafeGetValue().isFirst());
  // The 0 handed over differs from the expected 1, so the boot itself must have counted this
  // session.
  EXPECT_EQ(com::quillbeam::WrenLib::Data::PrefVal<>::player()->uinteger("sessions-number", 0)->value(), 1u);
}

TEST_F(StartupBoot, ProgressLinesAscendAndTheLastActivityIsRecordedAtOnceAndEvery30SecondsOfRealTime) {
  boot(wren::sourcePath("Assets"));
  for (int i = 0; i < 60; ++i) frame();

  static const std::regex progress(R"(\[Loader stopwatch\] Progress (\d+)%: total=\d+ms stage=\d+ms)");
  std::vector<int> percents;
  for (const auto& r : log_.records()) {
    std::smatch m;
    if (std::regex_search(r.message, m, progress)) percents.push_back(std::stoi(m[1]));
  }
  // Fatal on purpose: front() and back() below need a filled vector, and two entries are the least
  // that can hold both 0 and 100.
  ASSERT_GE(percents.size(), 2u);
  EXPECT_EQ(percents.front(), 0);
  EXPECT_EQ(percents.back(), 100);
  // Equal neighbours are allowed: 0, 40, 40, 100 passes, 0, 50, 40, 100 does not.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

  auto& prefs = engine::PlayerPrefs::shared();
  ASSERT_TRUE(prefs.hasKey("first-bootup-date"));
  ASSERT_TRUE(prefs.hasKey("last-session-data"));
  // Both values are kept as they stand after start-up, one to see it change later and the other to
  // see it stay.
  const std::string first = prefs.getString("last-session-data");
  const std::string firstBootup = prefs.getString("first-bootup-date");
  eng().time().setTimeScale(0);  // real time, not game time
  // 20 frames of 1 s stay below the 30 s interval, with 10 s to spare for the start-up frames. The
  // 11 that follow bring the total to at least 31 s, past the interval.
  for (int i = 0; i < 20; ++i) frame(1.0f);
  EXPECT_EQ(prefs.getString("last-session-data"), first);
  for (int i = 0; i < 11; ++i) frame(1.0f);
  EXPECT_NE(prefs.getString("last-session-data"), first);
  EXPECT_EQ(prefs.getString("first-bootup-date"), firstBootup);
}

TEST_F(StartupBoot, TheConsoleOpensWithTheStartUpPagesAndSetsTheTimingLevel) {
  boot(wren::sourcePath("Assets"));
  for (int i = 0; i < 60; ++i) frame();
  auto& console = com::quillbeam::WrenLib::Components::DebugConsole::DConsole::instance();
  console.show();
  auto names = [&](const std::string& group) {
    std::vector<std::string> out;
    // An unknown group gives an empty list, so a missing page shows up as a failed comparison
    // rather than an exception.
    if (auto it = console.commands().find(group); it != console.commands().end())
      for (const auto& c : it->second) out.push_back(c.name);
    return out;
  };
  // Order counts as well as content, so adding or moving a command on this page means changing
  // this list.
  EXPECT_EQ(names("Loader"),
            (std::vector<std::string>{"lastSessionDataPV", "firstBootUpTime",
                                      "Sprite Packer Build Texture Override", "timing log level = VERBOSE",
                                      "timing log level = DEBUG", "timing log level = INFO"}));
  EXPECT_EQ(names("InitializationController"), (std::vector<std::string>{"adsDisabled?", "OperationMode?"}));
  EXPECT_FALSE(names("OperationMode override").empty());
  // Runs the command by its label, as a choice in the console would. boot() left the level at
  // INFO, so DEBUG afterwards can only come from this command.
  for (const auto& c : console.commands().at("Loader"))
    if (c.name == "timing log level = DEBUG") c.run();
  EXPECT_EQ(I::Loader::timingLogLevel()->value(), Level::DEBUG);
}

TEST_F(StartupBoot, TheStoredTimingLevelDecidesTheTimingLinesAndAByteThatIsNoLevelReadsAsVerbose) {
  struct Case {
    const char* stored;  // "_" + Base64 of the level's byte
    bool written;
  };
  const Case cases[] = {{"_Hg==", true},    // INFO
                        {"_Cg==", false},   // VERBOSE: below the default logger's level
                        {"_PA==", false}};  // 60 is no level (read raw, it would pass every logger)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case starts on a restarted engine and stores its string before registerTime() reads the
    // level, so that the level of the case before is not carried over.
    restart();
    engine::PlayerPrefs::shared().setString("Loader_timingLogLevel", c.stored);
    // Drops whatever was logged up to here; the first case writes the very line that the later
    // ones expect to be absent.
    log_.clear();
    I::Loader::registerTime("step", com::quillbeam::WrenLib::Data::Duration(5));
    EXPECT_EQ(log_.contains(engine::LogKind::Log, "[Loader stopwatch] step: total="), c.written);
  }
}

TEST_F(StartupBoot, TheBackKeyOnTheStartScreenQuits) {
  boot(wren::sourcePath("Assets"));
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_FALSE(eng().quitRequested());
  sim().keyDown(engine::KeyCode::Escape);
  // The key stays down for one whole frame, so that the game gets to see the press before the
  // release.
  frame();
  sim().keyUp(engine::KeyCode::Escape);
  // The quit question; its yes button quits.
  engine::SceneObject* yes = nullptr;
  // Polls for at most 60 frames and stops at the first frame in which a dialog button labelled
  // "Yes" exists.
  for (int i = 0; i < 60 && yes == nullptr; ++i) {
    frame();
    for (auto* b : eng().scenes().findComponentsOfType<Assets::Code::Screens::DialogButton>(false))
      if (b->text && b->text->text() == "Yes") yes = &b->sceneObject();
  }
  ASSERT_NE(yes, nullptr);
  // The back key alone only asks; nothing may have requested the quit before the answer.
  EXPECT_FALSE(eng().quitRequested());
  for (int i = 0; i < 40; ++i) frame();  // the dialog slides in
  // Read only after the slide, since the corners move with the dialog. Corners 0 and 2 are
  // opposite, so their average is the centre: (100, 50) and (180, 90) give (140, 70).
  const auto c = dynamic_cast<engine::RectTransform&>(yes->transform()).worldCorners();
  sim().moveMouse({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  // Move, press and release each get a frame of their own, so that the pointer is over the button
  // before it goes down and the click is seen as a press followed by a release.
  frame();
  sim().mouseButtonDown(0);
  frame();
  sim().mouseButtonUp(0);
  // The answer counts once the dialog has slid away.
  for (int i = 0; i < 40 && !eng().quitRequested(); ++i) frame();
  EXPECT_TRUE(eng().quitRequested());
}

TEST_F(StartupBoot, MissingEditionDataStopsOnTheLoaderScreenWithItsError) {
  // The game's loader scene over a main scene whose Main names no edition.
  const fs::path root = fs::temp_directory_path() / ("startup-no-edition-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes running side by side apart; a directory left
  // under the same id is cleared first, as copy_file would fail on an existing file.
  fs::remove_all(root);
  fs::create_directories(root / "Scenes");
  fs::copy_file(wren::sourcePath("Assets/Scenes/Loader.json"), root / "Scenes/Loader.json");
  fs::create_directories(root / "Resources/UI");
  fs::copy(wren::sourcePath("Assets/Resources/UI/Loader"), root / "Resources/UI/Loader");
  // The stream is a temporary, closed at the end of the statement, so the file is complete on disk
  // before boot() reads it.
  std::ofstream(root / "Scenes/Main.json") << R"({"kind": "scene", "objects": [
      {"name": "Main", "components": [{"type": "Main"}]}]})";
  std::ofstream(root / "SceneList.json") << R"({"scenes": ["Scenes/Loader.json", "Scenes/Main.json"]})";

  boot(root);
  for (int i = 0; i < 60; ++i) frame();

  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "Main#gameData is not set!")) << log_.records().size();
  // The missing data has to be reported as a logged error, not surface as an exception.
  EXPECT_EQ(log_.count(engine::LogKind::Exception), 0u);
  // The start-up halts before its first stage closes, so there is not a single stage line, though
  // boot() has switched them on.
  EXPECT_TRUE(stageLines().empty());
  EXPECT_NE(find("/Loader Canvas"), nullptr);
  // The framework had started: the bar's fill wears the loader style's colour, not the scene's own.
  auto* fill = find("/Loader Canvas/Loading Bar/Fill");
  ASSERT_NE(fill, nullptr);
  auto* image = fill->getComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), engine::Color(1.0f, 0.62f, 0.1f, 1));
  fs::remove_all(root);
}

}  // namespace
