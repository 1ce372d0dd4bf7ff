// The console opened headless from its resource template, driven through simulated pointer clicks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleRegistrar.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsoleView.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/Resources.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace console_test {
namespace {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::ButtonBinding;
using W::Components::DebugConsole::DConsole;
using W::Reactive::RxRef;
using Lines = std::vector<std::string>;

enum class Speed { Slow, Fast };
std::string toString(Speed s) {
  return s == Speed::Slow ? "Slow" : "Fast";
}

// The console is a singleton reached through console(), not a part of this fixture; log_, input
// and render come from the base class.
class ConsoleViewTest : public wren_test::HeadlessEngineTest {
 protected:
  ConsoleViewTest()
      : HeadlessEngineTest(wren_test::HeadlessOptions()
                               .withInput()
                               .withRender()
                               .withUi()
                               .screen(800, 480)
                               .withScene("Test")
                               .withDataRoot(wren::sourcePath("Assets"))) {}

  static DConsole& console() { return DConsole::instance(); }
  // Call this only while the console is open, as current() is dereferenced directly. Fetch the
  // view again after each show(), which builds a new one.
  W::Components::DebugConsole::DConsoleView& view() { return *console().current(); }

  // Empty handles are skipped. With activeOnly, buttons that are inactive in the hierarchy are
  // skipped too, which is how the filter's effect is read.
  static Lines labels(const std::vector<engine::Handle<ButtonBinding>>& buttons, bool activeOnly = false) {
    Lines out;
    for (const auto& b : buttons)
      if (b && (!activeOnly || b->sceneObject().activeInHierarchy())) out.push_back(b->text->text());
    return out;
  }

  // Clicks the middle of a button through the simulated mouse.
  void click(const engine::Handle<ButtonBinding>& b) {
    // ASSERT_TRUE returns from this helper only, so a missing button records a failure without
    // being dereferenced and the calling test goes on.
    ASSERT_TRUE(b);
    clickAt(b->sceneObject());
  }
  void clickAt(engine::SceneObject& o) {
    frame();  // settle layout
    // Corners 0 and 2 are diagonal, so their average is the centre: (100, 40) and (300, 80) give
    // (200, 60). The cast throws std::bad_cast for an object without a RectTransform.
    auto corners = dynamic_cast<engine::RectTransform&>(o.transform()).worldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Move, press and release each get their own frame, so the UI sees three separate pointer
    // states rather than one merged change.
    input->simulated().moveMouse(centre);
    frame();
    input->simulated().mouseButtonDown(0);
    frame();
    input->simulated().mouseButtonUp(0);
    frame();
  }

  // Returns the first button with this label, active or not. When there is none it records a
  // failure and returns an empty handle, which click() then stops at.
  engine::Handle<ButtonBinding> button(const std::vector<engine::Handle<ButtonBinding>>& buttons,
                                       const std::string& label) {
    for (const auto& b : buttons)
      if (b && b->text->text() == label) return b;
    ADD_FAILURE() << "no button " << label;
    return {};
  }

  // The log view's text from the top, without the time of its first line (lines are cut at the view's
  // width, so joining them gives the messages back).
  std::string shown() {
    std::string out;
    // logLines() starts with the bottom line, so walking it backwards gives reading order.
    const auto& lines = view().logLines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) out += it->text;
    // The time takes nine characters, eight for hh:mm:ss and one space. The size check keeps
    // substr from throwing on a shorter text.
    return out.size() > 9 ? out.substr(9) : out;
  }

  Lines plainLines() const {
    Lines out;
    for (const auto& r : log_.records())
      if (r.kind == engine::LogKind::Log) out.push_back(r.message);
    return out;
  }
};

TEST_F(ConsoleViewTest, OpensListsGroupsRunsCommandsAndSavesAScreenshot) {
  auto speed = RxRef<Speed>::a(Speed::Slow);
  int shows = 0;
  // Nothing is registered yet at this point: the handler runs inside show(), and the locals it
  // captures by reference must still be alive then.
  console().addOnShow([&](DConsole& c) {
    ++shows;
    c.registrarFor("Zeta").register_("Ping", [] { return std::string("pong"); });
    c.registrarFor("Alpha").registerEnum<Speed>("Speed", speed, {Speed::Slow, Speed::Fast});
  });
  // Must come before the warning, otherwise nothing would be listening to save it. It also brings
  // in the Default Logger group expected below.
  DConsole::registerLogMessages();
  engine::Log::warning("a\nb");

  console().show();
  ASSERT_TRUE(console().isOpen());
  EXPECT_EQ(shows, 1);
  // Sorted by name: Zeta was registered before Alpha.
  EXPECT_EQ(labels(view().groupButtons()), (Lines{"Alpha", "DConsole", "Default Logger", "Zeta"}));
  // The saved warning is in the log view, its first line at the top.
  ASSERT_EQ(view().logLines().size(), 2u);
  // Dropping the eight characters of the time leaves the space, the tag and the first half of the
  // message, which was split at its newline.
  EXPECT_EQ(view().logLines().back().text.substr(8), " WARN a");
  EXPECT_EQ(view().logLines().front().text, "b");

  click(button(view().groupButtons(), "Zeta"));
  EXPECT_EQ(view().view()->commandGroupLabel->text(), "Zeta");
  EXPECT_EQ(labels(view().commandButtons()), Lines{"Ping"});
  log_.clear();
  click(button(view().commandButtons(), "Ping"));
  EXPECT_EQ(plainLines(), Lines{"[DC|Zeta]> Ping done: pong"});
  // The newest message is on top with the earlier warning still below it, so only the first 26
  // characters, the length of this result, are compared.
  EXPECT_EQ(shown().substr(0, 26), "[DC|Zeta]> Ping done: pong");

  click(button(view().groupButtons(), "Alpha"));
  EXPECT_EQ(labels(view().commandButtons()), (Lines{"Speed?", "Speed=Slow", "Speed=Fast"}));
  log_.clear();
  click(button(view().commandButtons(), "Speed=Fast"));
  EXPECT_EQ(plainLines(), Lines{"[DC|Alpha]> Speed=Fast done: Fast"});
  EXPECT_EQ(speed->value(), Speed::Fast);
  log_.clear();
  click(button(view().commandButtons(), "Speed?"));
  EXPECT_EQ(plainLines(), Lines{"[DC|Alpha]> Speed? done: Fast"});

  // The command filter of the built-in group.
  click(button(view().groupButtons(), "DConsole"));
  auto& filter = *view().view()->commands->filterInput;
  // SEL matches Self-test, so the filter ignores case, and it matches inside Future Self-test, so
  // it isn't tied to the start of the label.
  filter.setText("SEL");
  EXPECT_EQ(labels(view().commandButtons(), true), (Lines{"Self-test", "Future Self-test"}));
  clickAt(view().view()->commands->clearFilterButton->sceneObject());
  EXPECT_EQ(filter.text(), "");
  EXPECT_EQ(labels(view().commandButtons(), true),
            (Lines{"Self-test", "Future Self-test", "Clear visible log", "Clear saved log"}));
  click(button(view().commandButtons(), "Self-test"));

  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : ".";
  std::filesystem::create_directories(dir);
  const auto shot = dir / "debug_console.png";
  frame();
  render->screenshot(shot.string());
  EXPECT_TRUE(std::filesystem::exists(shot));

  // The close button closes it; a message after that reaches only the saved log.
  clickAt(view().view()->closeButton->sceneObject());
  EXPECT_FALSE(console().isOpen());
  engine::Log::info("after close");
  EXPECT_EQ(DConsole::savedLogSnapshot().back().message, "after close");
}

TEST_F(ConsoleViewTest, OpeningHandlersRunOnceAndReopeningBuildsAFreshView) {
  Lines calls;
  console().addOnShow([&](DConsole&) { calls.push_back("first"); });
  console().show();
  // Added while the console is open, so it waits for the next show().
  console().addOnShow([&](DConsole& c) {
    calls.push_back("second");
    c.registrarFor("Late").register_("x", [] {});
  });
  // Runs only the handler still waiting; had the first one been kept, calls would read first,
  // first, second.
  console().show();
  EXPECT_NE(console().current(), nullptr);
  EXPECT_EQ(calls, (Lines{"first", "second"}));
  EXPECT_EQ(labels(view().groupButtons()), (Lines{"DConsole", "Late"}));

  // "Clear visible log" empties the view but not the saved log; a group emptied by unsubscribing keeps its
  // button.
  DConsole::registerLogMessages();
  engine::Log::info("seen");
  EXPECT_FALSE(view().logLines().empty());
  click(button(view().groupButtons(), "DConsole"));
  // The command clears before its result is logged, which is why that one line survives.
  click(button(view().commandButtons(), "Clear visible log"));
  // Only the command's own result line is left.
  EXPECT_EQ(shown(), "[DC|DConsole]> Clear visible log done: ()");
  EXPECT_FALSE(DConsole::savedLogSnapshot().empty());

  auto handle = console().registrarFor("Gone").register_("y", [] {});
  handle->unsubscribe();
  console().show();
  EXPECT_EQ(labels(view().groupButtons()), (Lines{"DConsole", "Default Logger", "Gone", "Late"}));
  click(button(view().groupButtons(), "Gone"));
  EXPECT_TRUE(view().commandButtons().empty());
  console().destroy();
  EXPECT_FALSE(console().isOpen());
}

}  // namespace
}  // namespace console_test
