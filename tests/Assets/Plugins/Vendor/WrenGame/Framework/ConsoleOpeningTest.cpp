// The player's start-up of the framework on a headless engine with the game's data: the framework's tap
// sequence opens the debug console with the framework's pages; a screenshot is saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/AE_DConsoleInvoked.hpp"
#include "Assets/Plugins/Vendor/WrenGame/WrenGame.hpp"
#include "Assets/Plugins/Vendor/WrenGame/WrenGameStartup.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/ButtonBinding.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleView.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

namespace G = com::quillbeam::WrenGame;
namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;

// Keeps one name for each event, in order. Events of another type are recorded as "other", so an
// unexpected one breaks the exact comparison in the test and does not go unnoticed.
struct RecordingAnalytics final : G::Analytics::WrenAnalytics {
  std::vector<std::string> names;
  void report(const G::Analytics::IAnalyticsEvent& e) override {
    names.push_back(dynamic_cast<const G::Analytics::AE_DConsoleInvoked*>(&e) ? "dconsole_invoked" : "other");
  }
};

class ConsoleOpeningTest : public ::testing::Test {
 protected:
  // tap() uses fixed coordinates that are the quarter points of this size, so the three have to
  // change together.
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  ConsoleOpeningTest() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    input = &eng.addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    // Input and render device get the same size, so that a tap position means the same place to
    // both.
    input->input().setScreenSize(kWidth, kHeight);
    engine::DeviceOptions o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    render = &eng.addModule<engine::RenderModule>(o);
    eng.addModule<engine::UIModule>();
    eng.scenes().createScene("Start");
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Concurrent::OnMainThread::resetForTests();
    W::Concurrent::OnMainThread::init();
    DConsole::resetForTests();
    G::WrenGame::resetForTests();
    engine::Screen::resetForTests();
    // Comes after the console reset and before any test logs: the log view test expects to find
    // messages written before the console was opened.
    DConsole::registerLogMessages();
  }
  // The destructor body runs before the members are destroyed, so the static state is released
  // while the engine is still alive.
  ~ConsoleOpeningTest() override {
    G::WrenGame::resetForTests();
    DConsole::resetForTests();
    W::Concurrent::ASync::resetForTests();
    engine::Screen::resetForTests();
  }

  void frame() { eng.tick(1.0f / 60.0f); }
  // One tap at the middle of a region of the 2 x 2 grid (row 0 at the bottom).
  void tap(int region) {
    // The remainder picks the column and region < 2 the bottom row. Region 2, for example, gives
    // (200, 360), the top left, and region 1 gives (600, 120), the bottom right.
    const engine::Vector2 p{region % 2 == 0 ? 200.0f : 600.0f, region < 2 ? 120.0f : 360.0f};
    // Press and release fall in separate frames, so that each is seen by a tick; both in one frame
    // could be missed as a tap.
    input->simulated().touchBegin(0, p);
    frame();
    input->simulated().touchEnd(0, p);
    frame();
  }
  static std::vector<std::string> groups() {
    std::vector<std::string> out;
    for (const auto& [g, cmds] : DConsole::instance().commands()) out.push_back(g);
    return out;
  }
  // Keeps the console's own order, so the comparisons below check the order of the commands as
  // well as their names.
  static std::vector<std::string> commandsOf(const std::string& group) {
    std::vector<std::string> out;
    for (const auto& c : DConsole::instance().commands().at(group)) out.push_back(c.name);
    return out;
  }

  // Declared before the engine, so it is constructed first and destroyed last, and captures what
  // is logged while the engine is built and taken down.
  engine::LogCapture log_;
  engine::Engine eng;
  // Not owned here: both point to modules that belong to the engine and are set in the
  // constructor.
  engine::InputModule* input = nullptr;
  engine::RenderModule* render = nullptr;
};

// The framework builds no sink of its own (that would need the publisher bridge): none is an error.
TEST_F(ConsoleOpeningTest, StartWithoutAnAnalyticsSinkIsAnError) {
  EXPECT_THROW(G::WrenGameStartup::start(nullptr), std::invalid_argument);
}

TEST_F(ConsoleOpeningTest, TheFrameworksTapSequenceOpensTheConsoleWithItsPages) {
  auto analytics = std::make_shared<RecordingAnalytics>();
  auto started = G::WrenGameStartup::start(analytics);
  frame();
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "[WrenGame] Debug console sequence registered."));
  const auto screen = engine::Screen::settings();
  EXPECT_TRUE(screen.landscapeLeft && screen.landscapeRight);
  EXPECT_FALSE(screen.portrait || screen.portraitUpsideDown);
  EXPECT_EQ(screen.sleepTimeout, engine::Screen::kNeverSleep);
  // A release build with the stored switch off keeps the overlay off.
  ASSERT_NE(G::WrenGame::errorsInYourFace(), nullptr);
  EXPECT_FALSE(G::WrenGame::errorsInYourFace()->enabled());

  // The library's own default sequence does not open it; the framework's does, at its last tap.
  for (int r : {2, 1, 2, 1, 2, 1, 2, 1, 2}) tap(r);
  EXPECT_FALSE(DConsole::instance().isOpen());
  const auto& sequence = G::WrenGame::openingSequence();
  // The closed state is checked before each tap, so a sequence that opens the console too early
  // fails at the exact tap; the assertion after the loop covers the last one.
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    EXPECT_FALSE(DConsole::instance().isOpen()) << "tap " << i;
    tap(sequence[i]);
  }
  ASSERT_TRUE(DConsole::instance().isOpen());
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "[WrenGame] Debug console sequence invoked"));
  // Exactly one event: the failed attempt with the other sequence reported nothing, and neither
  // did the start.
  EXPECT_EQ(analytics->names, std::vector<std::string>{"dconsole_invoked"});

  // Only presence is checked here, so other groups may be registered too; the command lists below
  // are compared in full.
  const auto g = groups();
  for (const char* expected : {"ErrorsInYourFace", "ReadLogLevel", "WrenGame", "WrenGame - Errors"})
    EXPECT_NE(std::find(g.begin(), g.end(), expected), g.end()) << expected;
  EXPECT_EQ(commandsOf("WrenGame"),
            (std::vector<std::string>{"App Version", "Stage Version", "GA whitelist", "Clear StoredPrefs"}));
  EXPECT_EQ(commandsOf("ErrorsInYourFace"),
            (std::vector<std::string>{"Enabled now?", "Toggle Enabled now", "Enabled PrefVal?",
                                      "Toggle Enabled PrefVal", "Test Error", "Test Assert", "Test Warning",
                                      "Test Log", "Test Exception"}));
  EXPECT_EQ(commandsOf("ReadLogLevel"),
            (std::vector<std::string>{"current", "clear", "set VERBOSE", "set DEBUG", "set INFO", "set WARN",
                                      "set ERROR"}));
  // "Enabled now" turns the overlay on for this run only.
  for (const auto& c : DConsole::instance().commands().at("ErrorsInYourFace"))
    if (c.name == "Toggle Enabled now") c.run();
  // The running overlay changed while the stored switch did not, so the next start would have it
  // off again.
  EXPECT_TRUE(G::WrenGame::errorsInYourFace()->enabled());
  EXPECT_FALSE(G::WrenGame::errorsInYourFaceEnabled()->value());
  for (const auto& c : DConsole::instance().commands().at("WrenGame - Errors"))
    if (c.name == "Log warn msg") c.run();
  EXPECT_TRUE(log_.contains(engine::LogKind::Warning, "[WrenGame] DConsole test warn message."));

  // The screenshot goes to the directory named by WREN_TEST_OUT, or to the working directory when
  // that is not set. create_directories accepts a directory that already exists.
  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : ".";
  std::filesystem::create_directories(dir);
  const auto shot = dir / "framework_console_opened.png";
  // Draws a frame after the commands ran, so the picture shows their effect. The test checks that
  // the file exists, not what is in it.
  frame();
  render->screenshot(shot.string());
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

TEST_F(ConsoleOpeningTest, TheLogViewShowsTheNewestLineFirstAndScrollsToOlderOnes) {
  auto started = G::WrenGameStartup::start(std::make_shared<RecordingAnalytics>());
  frame();
  // These sixty are logged while the console is closed and ten more after it opens, so the view
  // has to show stored messages and also take in new ones.
  for (int i = 0; i < 60; ++i) engine::Log::info("line " + std::to_string(i));
  for (int r : G::WrenGame::openingSequence()) tap(r);
  ASSERT_TRUE(DConsole::instance().isOpen());
  auto& view = *DConsole::instance().current();
  auto* list = view.logList();
  ASSERT_NE(list, nullptr);
  for (int i = 60; i < 70; ++i) engine::Log::info("line " + std::to_string(i));  // while open
  frame();

  const auto& lines = view.logLines();
  // Layout entries and log lines match index by index. inSight() relies on this, so the test stops
  // here if the sizes differ.
  ASSERT_EQ(list->layoutData().size(), lines.size());
  // Finds the entry by its ending, since the logged text may carry something in front, and reports
  // whether the list currently has a view for it. It captures by reference, so the same lambda
  // gives fresh answers after scrolling. A message that is not found is recorded as a failure;
  // returning false alone would satisfy the EXPECT_FALSE checks.
  auto inSight = [&](const std::string& suffix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.ends_with(suffix)) return list->get(list->layoutData()[i]).isSome();
    ADD_FAILURE() << "no line " << suffix;
    return false;
  };
  EXPECT_TRUE(inSight(" line 69")) << "the newest line is at the top";
  EXPECT_FALSE(inSight(" line 0"));
  EXPECT_LT(list->itemsInSight(), lines.size()) << "views only for the lines in sight";

  auto* scroll = view.view()->dynamicLayout->scrollRect();
  ASSERT_NE(scroll, nullptr);
  // The normalised position runs from 1 at the top to 0 at the bottom.
  scroll->setVerticalNormalizedPosition(0.0f);  // the bottom: the oldest lines
  // The list needs a frame to swap its views after the scroll; the checks that follow expect the
  // two ends to have traded places.
  frame();
  EXPECT_TRUE(inSight(" line 0"));
  EXPECT_FALSE(inSight(" line 69"));

  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : ".";
  std::filesystem::create_directories(dir);
  // A different file name from the other test's, so both pictures survive when the tests share an
  // output directory.
  const auto shot = dir / "framework_console_scrolled.png";
  frame();
  render->screenshot(shot.string());
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
