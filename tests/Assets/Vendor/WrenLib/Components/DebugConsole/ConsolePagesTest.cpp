// Console pages other areas add at the console's opening, pressed through the console's command list.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Components/Diagnostics/TextureSize.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/SystemInfo.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace console_test {
namespace {

namespace W = com::quillbeam::WrenLib;
using W::Components::TextureSize;
using W::Components::DebugConsole::DConsole;
using W::Logger::Log;
using Lines = std::vector<std::string>;

// Runs an engine with input, rendering, UI and the project's assets, then opens the real console
// and presses its commands by group and name. The tests read results from two places: the lines a
// command writes to the engine log, and the setting it was meant to change. Console pages are
// added when the console opens, so a test must register or touch the page's owner before calling
// show.
class ConsolePagesTest : public wren_test::HeadlessEngineTest {
 protected:
  ConsolePagesTest()
      : HeadlessEngineTest(wren_test::HeadlessOptions()
                               .withInput()
                               .withRender()
                               .withUi()
                               .screen(800, 480)
                               .withScene("Test")
                               .withDataRoot(wren::sourcePath("Assets"))) {
    // Preferences are shared by the process, so each test starts with an empty store in memory and
    // the flag commands write nothing to disk.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  }
  // Puts in another empty store, so that values written by this test do not reach the next one.
  ~ConsolePagesTest() override { engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory()); }

  static DConsole& console() { return DConsole::instance(); }

  // A missing group gives an empty list instead of an error, which lets a test state that a page
  // is not there yet.
  static Lines names(const std::string& group) {
    Lines out;
    auto it = console().commands().find(group);
    if (it == console().commands().end()) return out;
    for (const auto& c : it->second) out.push_back(c.name);
    return out;
  }

  // Presses a command and answers what it reported on the engine log.
  Lines press(const std::string& group, const std::string& name) {
    // An unknown group throws from at, while an unknown name in a known group ends in the failure
    // below the loop.
    for (const auto& c : console().commands().at(group)) {
      if (c.name != name) continue;
      // Cleared right before the run, so the answer holds only what this command wrote, without
      // lines from the opening or from earlier presses.
      log_.clear();
      // A copy of the action, because running it may alter the command list that c refers to.
      auto run = c.run;
      run();
      Lines out;
      for (const auto& r : log_.records())
        if (r.kind == engine::LogKind::Log) out.push_back(r.message);
      return out;
    }
    ADD_FAILURE() << "no command " << group << "/" << name;
    return {};
  }
};

TEST_F(ConsolePagesTest, TexturesPageAppearsAtTheNextOpeningAndSetsTheFlag) {
  // Registers for the console's opening and adds nothing by itself, as the next check shows.
  TextureSize::registerTextureConsole();
  EXPECT_TRUE(names("Textures").empty());  // nothing before the console opens
  console().show();
  ASSERT_TRUE(console().isOpen());
  EXPECT_EQ(names("Textures"),
            (Lines{"Texture format support", "Render texture format support", "Max texture size",
                   "Textures size info", "systemMemorySize", "graphicsMemorySize", "GetQualityLevel",
                   "devForcedFastestQualitySetting to True", "devForcedFastestQualitySetting to False"}));

  struct Row {
    const char* command;
    std::string reported;
  };
  // The expected values are read from the engine at run time, so the rows hold whatever sizes this
  // setup reports.
  const Row rows[] = {
      {"Max texture size", std::to_string(engine::SystemInfo::maxTextureSize())},
      {"systemMemorySize", std::to_string(engine::SystemInfo::systemMemorySize())},
      {"graphicsMemorySize", std::to_string(engine::SystemInfo::graphicsMemorySize())},
      {"GetQualityLevel", std::to_string(engine::QualitySettings::getQualityLevel())},
  };
  for (const Row& r : rows)
    EXPECT_EQ(press("Textures", r.command),
              (Lines{"[DC|Textures]> " + std::string(r.command) + " done: " + r.reported}));

  const Lines support = press("Textures", "Texture format support");
  // All formats are reported in one log line, so single formats are looked up inside it rather
  // than compared as a whole.
  ASSERT_EQ(support.size(), 1u);
  EXPECT_NE(support[0].find("[RGBA32] True"), std::string::npos) << support[0];
  EXPECT_NE(support[0].find("[ETC2_RGBA8] False"), std::string::npos) << support[0];
  const Lines rtSupport = press("Textures", "Render texture format support");
  ASSERT_EQ(rtSupport.size(), 1u);
  EXPECT_NE(rtSupport[0].find("[ARGB32] True"), std::string::npos) << rtSupport[0];

  const Lines size = press("Textures", "Textures size info");
  // Must stop the test here: back on an empty vector is undefined.
  ASSERT_FALSE(size.empty());
  // Compares the last three characters only, since the size itself depends on the loaded textures.
  // A line shorter than three characters would make the start index wrap around and substr throw.
  EXPECT_EQ(size.back().substr(size.back().size() - 3), " MB");

  // The flag commands write the stored value at once; a fresh read shows it.
  press("Textures", "devForcedFastestQualitySetting to True");
  // The flag goes to true first and then to false, so both checks see a value that a command
  // really wrote.
  EXPECT_TRUE(TextureSize::devForcedFastestQualitySetting()->value());
  EXPECT_EQ(press("Textures", "devForcedFastestQualitySetting to False"),
            (Lines{"[DC|Textures]> devForcedFastestQualitySetting to False done: False"}));
  EXPECT_FALSE(TextureSize::devForcedFastestQualitySetting()->value());

  // The handler ran once: the next opening adds nothing more.
  console().destroy();
  console().show();
  // Nine is the length of the list checked after the first opening; a handler that ran again would
  // add to it.
  EXPECT_EQ(names("Textures").size(), 9u);
}

TEST_F(ConsolePagesTest, DefaultLoggerPageReadsAndSetsTheDefaultLevel) {
  auto log = Log::d();
  // Sets a known start level, so that the answer to "level?" does not depend on the logger's
  // default.
  log->setLevel(Log::Level::INFO);
  console().show();
  EXPECT_EQ(names("Default Logger"),
            (Lines{"level?", "level=VERBOSE", "level=DEBUG", "level=INFO", "level=WARN", "level=ERROR"}));
  EXPECT_EQ(press("Default Logger", "level?"), (Lines{"[DC|Default Logger]> level? done: INFO"}));
  // A setting command reports the level now in force, and the next line confirms it on the logger
  // itself.
  EXPECT_EQ(press("Default Logger", "level=WARN"), (Lines{"[DC|Default Logger]> level=WARN done: WARN"}));
  EXPECT_EQ(Log::d()->level(), Log::Level::WARN);
  // The page follows the default logger, not the one current when it was made.
  auto other = Log::d();
  EXPECT_EQ(press("Default Logger", "level?"), (Lines{"[DC|Default Logger]> level? done: WARN"}));
  // Added once: a later opening does not add the page again.
  console().destroy();
  // Asks for the default logger once more between the two openings, to show that repeated use does
  // not register the page a second time.
  Log::d();
  console().show();
  // One query and five level commands, the same six as at the first opening.
  EXPECT_EQ(names("Default Logger").size(), 6u);
}

}  // namespace
}  // namespace console_test
