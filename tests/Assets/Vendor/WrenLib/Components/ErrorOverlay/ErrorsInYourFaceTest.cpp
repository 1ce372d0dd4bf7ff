// The error overlay: entry markup, the bounded list, enabling, hiding, the hand-over from other threads,
// and the overlay drawn from its template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "Assets/Vendor/WrenLib/Components/ErrorOverlay/ErrorsInYourFace.hpp"
#include "OverlayFixture.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace overlay_test {
namespace {

using engine::LogKind;
using W::Components::ErrorOverlay::ErrorsInYourFace;

const std::string kYellow = "FFEB04";

// Holds one overlay at a time and reads its state through the bound scene object. The helpers that
// go through the binding dereference it, so they must not be called once that object is destroyed.
class ErrorsInYourFaceTest : public OverlayFixture {
 protected:
  ErrorsInYourFace::Init& make(int maxSymbols = ErrorsInYourFace::DEFAULT_MAX_SYMBOLS) {
    // The new overlay is built before the assignment destroys the previous one, so for a moment
    // both exist. References from an earlier call dangle afterwards.
    overlay = std::make_unique<ErrorsInYourFace::Init>(maxSymbols);
    return *overlay;
  }
  ErrorsInYourFace& binding() { return *overlay->binding(); }
  bool visible() { return binding().sceneObject().activeSelf(); }
  // Reads the text component directly, so it works while the overlay is hidden too.
  std::string shown() { return binding()._errorsText->text(); }

  std::unique_ptr<ErrorsInYourFace::Init> overlay;
};

// The message takes the colour of its kind and the stack trace follows on its own line, small and
// gray. A kind outside the enumeration falls back to white. Building an entry only formats text:
// the overlay is still hidden at the end.
TEST_F(ErrorsInYourFaceTest, EntryMarkupByKind) {
  make();
  const std::string gray = "<color=#808080><size=20>trace</size></color>";
  struct Case {
    LogKind kind;
    std::string want;
  };
  const Case cases[] = {
      {LogKind::Warning, "<color=#" + kYellow + ">m</color>\n" + gray},
      {LogKind::Error, "<color=#FF0000>m</color>\n" + gray},
      {LogKind::Exception, "<color=#FF0000>m</color>\n" + gray},
      {LogKind::Assert, "<color=#00FFFF>m</color>\n" + gray},
      {LogKind::Log, "<color=#808080>m</color>\n" + gray},
      {static_cast<LogKind>(42), "<color=#FFFFFF>m</color>\n" + gray},
  };
  for (const auto& c : cases)
    EXPECT_EQ(binding().entryText("m", "trace", c.kind), c.want) << toString(c.kind);
  // Size 0 drops the trace together with its line break, not just its size tag.
  binding()._stacktraceTextSize = 0;
  EXPECT_EQ(binding().entryText("m", "trace", LogKind::Warning), "<color=#" + kYellow + ">m</color>");
  EXPECT_FALSE(visible());
  EXPECT_TRUE(binding().sceneObject().survivesSceneLoads());
}

TEST_F(ErrorsInYourFaceTest, HandledMessagesShowTheOverlayNewestFirst) {
  auto& o = make();
  engine::Log::warning("before enabling");
  EXPECT_TRUE(o.entries().empty());
  o.setEnabled(true);
  // A second registration would show up below as two entries for a single warning.
  o.setEnabled(true);  // still one listener
  engine::Log::info("plain line");
  EXPECT_FALSE(visible());
  EXPECT_TRUE(o.entries().empty());
  engine::Log::warning("careful");
  EXPECT_TRUE(visible());
  ASSERT_EQ(o.entries().size(), 1u);
  EXPECT_EQ(shown(), "<color=#" + kYellow + ">careful</color>\n<color=#808080><size=20></size></color>");
  engine::Log::error("broken");
  ASSERT_EQ(o.entries().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(o.entries().front().rfind("<color=#FF0000>broken</color>", 0), 0u);
  EXPECT_EQ(shown(), o.entries().front() + "\n" + o.entries().back());

  // Hiding keeps the list; the next message shows all of it again.
  o.hide();
  EXPECT_FALSE(visible());
  engine::Log::assertion("third");
  EXPECT_TRUE(visible());
  EXPECT_EQ(o.entries().size(), 3u);

  // Off: hidden and deaf; on again: nothing until the next handled message.
  o.setEnabled(false);
  EXPECT_FALSE(visible());
  engine::Log::error("while off");
  EXPECT_EQ(o.entries().size(), 3u);
  o.setEnabled(true);
  EXPECT_FALSE(visible());
  engine::Log::error("back");
  EXPECT_TRUE(visible());
  EXPECT_EQ(o.entries().size(), 4u);
}

// An Error entry without a trace costs 15 characters of opening tag and 8 of closing tag besides
// its message, so 100 characters become 123. In the last row the third message makes 369, over
// 300, and drops one entry. The fourth adds 273 to the remaining 246, and both older ones must go,
// which makes three removed.
TEST_F(ErrorsInYourFaceTest, ListStaysWithinMaxSymbols) {
  struct Case {
    const char* name;
    int maxSymbols;
    std::vector<std::size_t> messageLengths;
    std::size_t wantEntries;
    int wantRemoved;
  };
  const Case cases[] = {
      {"fits", 10000, {100, 100}, 2, 0},
      {"two halves too many", 10000, {6000, 6000}, 1, 1},
      {"one too long", 50, {200}, 1, 0},
      {"several dropped", 300, {100, 100, 100, 250}, 1, 3},
  };
  for (const auto& c : cases) {
    auto& o = make(c.maxSymbols);
    // Each overlay has a new binding, so this is set again, and before the messages, because the
    // markup is stored when a message arrives.
    binding()._stacktraceTextSize = 0;
    for (auto n : c.messageLengths) o.onMessage(std::string(n, 'x'), "", LogKind::Error);
    EXPECT_EQ(o.entries().size(), c.wantEntries) << c.name;
    EXPECT_EQ(o.removedMessages(), c.wantRemoved) << c.name;
    std::size_t total = 0;
    for (const auto& e : o.entries()) total += e.size();
    // The limit covers the stored entries alone; the line with the removed count is added to the
    // shown text and is not part of this sum.
    EXPECT_LE(total, static_cast<std::size_t>(c.maxSymbols)) << c.name;
    const std::string removedLine = "\nRemoved messages: " + std::to_string(c.wantRemoved);
    const bool endsWithCount =
        shown().size() >= removedLine.size() &&
        shown().compare(shown().size() - removedLine.size(), removedLine.size(), removedLine) == 0;
    EXPECT_EQ(endsWithCount, c.wantRemoved > 0) << c.name << ": " << shown().substr(0, 40);
    EXPECT_TRUE(visible()) << c.name;
  }
  // A cut entry keeps its start.
  auto& o = make(30);
  o.onMessage(std::string(100, 'y'), "", LogKind::Warning);
  EXPECT_EQ(o.entries().front(), ("<color=#" + kYellow + ">") + std::string(15, 'y'));
}

TEST_F(ErrorsInYourFaceTest, OtherThreadsHandTheirMessagesToTheMainThread) {
  auto& o = make();
  o.setEnabled(true);
  // Joining first means the message has certainly been logged before the checks, so an empty list
  // shows it is waiting for the next frame.
  std::thread([] { engine::Log::error("from a worker"); }).join();
  EXPECT_TRUE(o.entries().empty());
  EXPECT_FALSE(visible());
  frame();
  ASSERT_EQ(o.entries().size(), 1u);
  EXPECT_EQ(o.entries().front().rfind("<color=#FF0000>from a worker</color>", 0), 0u);
  EXPECT_TRUE(visible());
}

TEST_F(ErrorsInYourFaceTest, HideButtonAndADestroyedOverlay) {
  auto& o = make();
  o.onMessage("one", "", LogKind::Error);
  // Lets a frame pass with the overlay visible before the button's corners are read.
  frame();
  auto corners =
      dynamic_cast<engine::RectTransform&>(binding()._hideButton->sceneObject().transform()).worldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the button.
  const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  sim().moveMouse(centre);
  sim().mouseButtonDown(0);
  // Press and release fall in separate frames, so the interface sees both halves of the click.
  frame();
  sim().mouseButtonUp(0);
  frame();
  EXPECT_FALSE(visible());

  // Gone: showing, hiding and messages do nothing visible and nothing breaks.
  binding().sceneObject().destroyImmediate();
  o.show();
  o.hide();
  o.onMessage("two", "", LogKind::Error);
  // The list still grows without a scene object: the message is stored and just the display is
  // skipped.
  EXPECT_EQ(o.entries().size(), 2u);
  EXPECT_FALSE(o.binding());
}

TEST_F(ErrorsInYourFaceTest, ScreenshotOfTwoErrors) {
  auto& o = make();
  o.setEnabled(true);
  engine::Log::warning("Car 'Buggy' has no wheels assigned");
  // Handed over directly, because this way the test can supply its own stack trace.
  o.onMessage("NullReferenceException: the finish line is missing",
              "LevelRun.start (LevelRun.cpp:120)\nLoader.update (Loader.cpp:42)", LogKind::Exception);
  frame();
  // The picture goes to the directory named by the environment variable, or to the working
  // directory when it is unset. Its existence is checked, not its contents.
  const char* out = std::getenv("WREN_TEST_OUT");
  const std::filesystem::path dir = out ? out : ".";
  std::filesystem::create_directories(dir);
  const auto shot = dir / "error_overlay.png";
  render->screenshot(shot.string());
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace overlay_test
