// The tap-region grid, the timed tap sequence, the direction reading and the merged opening stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Collection/ArgumentOutOfRangeException.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/DConsoleSequences.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/OpeningSequences/RegionClickObservable.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/ErrorOverlay/OverlayFixture.hpp"

namespace overlay_test {
namespace {

using W::Components::DebugConsole::DConsoleSequences;
using W::Components::DebugConsole::RegionClickObservable;
using Direction = DConsoleSequences::Direction;
using W::Functional::Option;

// The index is column plus row times grid width, counted from the bottom-left cell, and points off
// the screen are clamped to the nearest cell.
TEST(RegionAt, GridCellsFromTheBottomLeft) {
  struct Case {
    float x, y;
    int gw, gh, want;
  };
  // On the 3 x 2 grid a cell is about 266.7 wide and 240 high, so (550, 300) is column 2, row 1
  // and gives 1 * 3 + 2 = 5. A point on an inner border belongs to the upper or right cell: (400,
  // 240) gives 3 while (399, 239) gives 0.
  const Case cases[] = {
      {10, 10, 2, 2, 0},   {790, 10, 2, 2, 1},  {10, 470, 2, 2, 2},  {790, 470, 2, 2, 3},
      {399, 239, 2, 2, 0}, {400, 240, 2, 2, 3}, {800, 480, 2, 2, 3},  // the far edges stay on the grid
      {-5, -5, 2, 2, 0},   {550, 100, 3, 2, 2}, {550, 300, 3, 2, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RegionClickObservable::regionAt(c.x, c.y, 800, 480, c.gw, c.gh), c.want)
        << c.x << "," << c.y << " on " << c.gw << "x" << c.gh;
  EXPECT_THROW(RegionClickObservable(0, 2), std::invalid_argument);
}

class RegionTest : public OverlayFixture {
 protected:
  // One tap (touch down, frame, up, frame) at the middle of a region of the 2 x 2 grid.
  void tap(int region, float dt = 1.0f / 60.0f) {
    const engine::Vector2 p{region % 2 == 0 ? 200.0f : 600.0f, region < 2 ? 120.0f : 360.0f};
    sim().touchBegin(0, p);
    // The frame between down and up lets the touch be seen while held; a tap therefore takes 2 *
    // dt.
    frame(dt);
    sim().touchEnd(0, p);
    frame(dt);
  }
  // Holds the subscriptions of a test; Dispose() ends them, and the tracker can be used again
  // afterwards.
  W::Functional::DisposableTracker tracker;
};

TEST_F(RegionTest, ReportsRegionChangesFromTouchesAndTheHeldMouse) {
  RegionClickObservable regions(2, 2);
  std::vector<int> seen;
  regions.regionIndex()->subscribe(tracker, [&](const int& i) { seen.push_back(i); });
  tap(3);
  tap(3);  // same region again: nothing
  tap(1);
  tap(3);
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 3}));
  EXPECT_EQ(regions.lastIndex(), 3);

  // A held mouse sliding across the screen reports every region entered; a moving unheld one nothing.
  input->input().setTouchesMoveMouse(false);
  seen.clear();
  // Region 0 differs from the last index 3, so silence here shows that an unheld mouse isn't
  // reported, not that the region was the same.
  sim().moveMouse({100, 100});
  frame();
  EXPECT_TRUE(seen.empty());
  sim().mouseButtonDown(0);
  frame();
  sim().moveMouse({700, 100});
  frame();
  sim().moveMouse({700, 400});
  frame();
  sim().mouseButtonUp(0);
  frame();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
}

TEST_F(RegionTest, SequenceMustCompleteWithinTheTimeframe) {
  struct Case {
    const char* name;
    std::vector<int> taps;
    float dtPerHalfTap;
    int want;
  };
  const std::vector<int> seq{2, 1, 2, 1};
  // A tap lasts two frames, so at 0.1 s per frame the first and fourth taps are 0.6 s apart, well
  // inside 3 s. In the sliding case the fourth tap completes one match and the sixth another,
  // reusing taps three and four.
  const Case cases[] = {
      {"quick", {2, 1, 2, 1}, 0.1f, 1},
      {"extra regions before", {3, 0, 2, 1, 2, 1}, 0.1f, 1},
      {"window slides", {2, 1, 2, 1, 2, 1}, 0.1f, 2},
      {"too slow", {2, 1, 2, 1}, 0.6f, 0},  // first to last 3.6 s
      {"wrong order", {1, 2, 1, 2}, 0.1f, 0},
  };
  for (const auto& c : cases) {
    RegionClickObservable regions(2, 2);
    int hits = 0;
    regions.sequenceWithinTimeframe(tracker, seq, 3.0f)->subscribe(tracker, [&](const auto&) { ++hits; });
    tap(0);  // leave the previous case's region
    for (int r : c.taps) tap(r, c.dtPerHalfTap);
    EXPECT_EQ(hits, c.want) << c.name;
    // Ends the subscription before hits, which the callback captures by reference, goes out of
    // scope.
    tracker.Dispose();
  }
  RegionClickObservable regions(2, 2);
  EXPECT_THROW(regions.sequenceWithinTimeframe(tracker, {}, 3.0f), std::invalid_argument);
}

// The axis with the larger magnitude wins. Equal magnitudes give no direction when h and v have
// the same sign, as in (1, 1), but the vertical one for (1, -1).
TEST(ReadDirection, StrongerAxisDecides) {
  struct Case {
    float h, v;
    Option<Direction> want;
  };
  const Case cases[] = {
      {0, 0, {}},
      {1, 1, {}},  // perfect diagonal
      {-1, -1, {}},
      {1, 0, Option<Direction>(Direction::Right)},
      {-1, 0, Option<Direction>(Direction::Left)},
      {0, 1, Option<Direction>(Direction::Up)},
      {0, -1, Option<Direction>(Direction::Down)},
      {1, -1, Option<Direction>(Direction::Down)},  // equal strength: vertical wins
      {0.5f, 0.2f, Option<Direction>(Direction::Right)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DConsoleSequences::readDirection(c.h, c.v), c.want) << c.h << "," << c.v;
}

TEST(DirectionData, DefaultsAndRefusesEqualNeighbours) {
  const auto& d = DConsoleSequences::DEFAULT_DIRECTION_DATA();
  EXPECT_EQ(d.horizonalAxisName(), "Horizontal");
  EXPECT_EQ(d.timeframe().seconds(), 5.0f);
  EXPECT_EQ(DConsoleSequences::DebugSequenceDirectionData().timeframe().seconds(), 5.0f);
  ASSERT_EQ(d.sequence().size(), 10u);
  EXPECT_EQ(d.sequence()[3], Direction::Left);
  EXPECT_EQ(DConsoleSequences::DEFAULT_MOUSE_SEQUENCE(), (std::vector<int>{2, 1, 2, 1, 2, 1, 2, 1, 2}));
  // Caught by hand because the parameter name and the text are checked too. Positions in the text
  // are zero-based: Up is 0 and the two Lefts are 1 and 2.
  try {
    DConsoleSequences::DebugSequenceDirectionData("H", "V", W::Data::Duration::zero,
                                                  {Direction::Up, Direction::Left, Direction::Left});
    FAIL() << "no throw";
  } catch (const W::Collection::ArgumentException& e) {
    EXPECT_EQ(e.paramName(), "sequence");
    EXPECT_EQ(std::string(e.what()),
              "DebugSequenceDirectionData sequence can't contain subsequent elements! Found Left at 1 & 2.");
  }
}

class OpeningTest : public RegionTest {
 protected:
  static DConsole& console() { return DConsole::instance(); }
};

TEST_F(OpeningTest, DefaultTapsOpenTheConsoleBeforeSubscribersSeeIt) {
  auto opened = DConsoleSequences::registerDebugSequence(tracker);
  std::vector<bool> openWhenSeen;
  // Records the console's state at the moment of the event: a single true means one event, sent
  // after the console had opened.
  opened->subscribe(tracker, [&](const auto&) { openWhenSeen.push_back(console().isOpen()); });
  for (int r : DConsoleSequences::DEFAULT_MOUSE_SEQUENCE()) {
    // Checked before every tap, so only the ninth and last may open the console.
    EXPECT_FALSE(console().isOpen());
    tap(r);
  }
  EXPECT_TRUE(console().isOpen());
  EXPECT_EQ(openWhenSeen, (std::vector<bool>{true}));
}

TEST_F(OpeningTest, DirectionsCountOncePerChange) {
  const DConsoleSequences::DebugSequenceDirectionData dirs(
      "Horizontal", "Vertical", W::Data::Duration::fromSeconds(2),
      {Direction::Right, Direction::Up, Direction::Left});
  // None for the taps leaves the directions to be tested. The returned stream isn't needed, as the
  // console opens without a subscriber of the test's own.
  DConsoleSequences::registerDebugSequence(tracker, W::Functional::None{},
                                           Option<DConsoleSequences::DebugSequenceDirectionData>(dirs));
  // The 15 frames run through this helper add up to 0.75 s, within the 2 s allowed.
  const auto hold = [&](float h, float v, int frames) {
    sim().setAxisRaw("Horizontal", h);
    sim().setAxisRaw("Vertical", v);
    for (int i = 0; i < frames; ++i) frame(0.05f);
  };
  hold(1, 0, 5);  // Right, held: one Right
  hold(1, 1, 3);  // diagonal: nothing
  hold(1, 0, 2);  // still Right after the gap: not a change
  // Held for three frames yet counted once; three Ups between Right and Left would not match the
  // sequence.
  hold(0, 1, 3);  // Up
  EXPECT_FALSE(console().isOpen());
  hold(-1, 0, 2);  // Left: done
  EXPECT_TRUE(console().isOpen());
}

TEST_F(OpeningTest, KeyboardShortcutNeedsItsModifiers) {
  W::Data::KeyCodeWithModifiers shortcut;
  shortcut.keyCode = engine::KeyCode::D;
  shortcut.ctrl = true;
  DConsoleSequences::registerDebugSequence(tracker, W::Functional::None{}, W::Functional::None{},
                                           W::Functional::None{},
                                           Option<W::Data::KeyCodeWithModifiers>(shortcut));
  sim().tapKey(engine::KeyCode::D);
  frame();
  EXPECT_FALSE(console().isOpen());
  // Right Control is enough for ctrl. It stays down to the end, so the last press does nothing
  // because of the disposed tracker and not for lack of a modifier.
  sim().keyDown(engine::KeyCode::RightControl);
  sim().keyDown(engine::KeyCode::D);
  frame();
  EXPECT_TRUE(console().isOpen());
  sim().keyUp(engine::KeyCode::D);
  frame();
  sim().keyDown(engine::KeyCode::D);
  frame();
  EXPECT_TRUE(console().isOpen());  // a second opening while open

  // Ending the tracker ends the opening.
  tracker.Dispose();
  // Closes the console, so that the final check tells whether the shortcut opens it again.
  console().destroy();
  sim().keyUp(engine::KeyCode::D);
  frame();
  sim().keyDown(engine::KeyCode::D);
  frame();
  EXPECT_FALSE(console().isOpen());
}

}  // namespace
}  // namespace overlay_test
