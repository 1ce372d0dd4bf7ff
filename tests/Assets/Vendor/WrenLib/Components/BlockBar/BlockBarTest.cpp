/*
 * Checks how a block bar clones its template and switches the clones on in proportion to a
 * progress value. A test component records the last state it was given, and the recorder callback
 * passed to Init is the only thing that writes it. Init makes the clones, setProgress and
 * setEnabledCount drive them through the callback, and Dispose destroys them again. The last test
 * uses the gradient bar, whose Init brings its own callback that sets colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/BlockBar/GradientSimpleBlockBar.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace uicomp_test {
namespace {

using W::Components::BlockBar;
using W::Components::GradientSimpleBlockBar;
using W::Components::ui::GradientSimple;

// A block that only remembers whether it was last shown as active.
class TestBlock : public engine::Component {
 public:
  int state = -1;  // -1 never set, 0 inactive, 1 active
  void fields(engine::FieldVisitor& v) override { v.field("state", state); }
};
// Runs during static initialization, so the component type is known before a test creates one.
[[maybe_unused]] const bool registered = engine::registerComponentType<TestBlock>("UICompTestBlock");

class TestBar : public BlockBar<TestBlock> {};

class BlockBarTest : public UIComponentsFixture {
 protected:
  TestBar& makeBar(int count) {
    auto& parent = eng().createObject("Blocks");
    auto& templ = eng().createObject("Block");
    // An unusual position, so that a clone left at the default placement would be noticed.
    templ.transform().setLocalPosition({7, 3, 0});
    auto& block = templ.addComponent<TestBlock>();
    auto& bar = eng().createObject("Bar").addComponent<TestBar>();
    bar._elementCount = count;
    bar.blockParent = engine::Handle<engine::Transform>(parent.transform());
    bar.barElement = engine::Handle<TestBlock>(block);
    return bar;
  }
  static BlockBar<TestBlock>::SetBarState recorder() {
    return [](TestBlock& b, bool on) { b.state = on ? 1 : 0; };
  }
  static int activeCount(const BlockBar<TestBlock>::Init& init) {
    int n = 0;
    // The comparison gives 0 or 1, and blocks that were never set (-1) do not count as active.
    for (const auto& b : init.items) n += b->state == 1;
    return n;
  }
};

TEST_F(BlockBarTest, ProgressSwitchesOnTheFloorOfItsShareOfTheBlocks) {
  auto& bar = makeBar(5);
  BlockBar<TestBlock>::Init init(bar, recorder());
  ASSERT_EQ(init.items.size(), 5u);
  for (const auto& b : init.items) {
    // Clones hang under the parent with the template's placement, and look like it until set.
    EXPECT_EQ(b->sceneObject().parent(), &bar.blockParent->sceneObject());
    EXPECT_TRUE(near(b->transform().localPosition(), {7, 3, 0}));
    EXPECT_EQ(b->state, -1);
    EXPECT_NE(b.get(), bar.barElement.get());
  }

  struct Case {
    float progress;
    int active;
  };
  // With five blocks, 0.5 gives 2.5 and so 2, and 0.99 gives 4.95 and so 4. Values outside 0 to 1
  // are held to none or all; 1e30 times 5 would not fit an int, so it must be limited before it
  // becomes a count.
  const Case cases[] = {{0.5f, 2}, {0.99f, 4}, {1.0f, 5}, {1.2f, 5}, {-0.1f, 0}, {0.2f, 1}, {1e30f, 5}};
  for (const auto& c : cases) {
    init.setProgress(c.progress);
    EXPECT_EQ(activeCount(init), c.active) << c.progress;
  }
  // Blocks switch on from the first one up.
  init.setProgress(0.4f);
  // 0.4 of five blocks is 2, so indices 0 and 1 are on and index 2 is the first one off.
  EXPECT_EQ(init.items[1]->state, 1);
  EXPECT_EQ(init.items[2]->state, 0);

  init.setEnabledCount(0);
  EXPECT_EQ(activeCount(init), 0);
  // More than the bar has: the count is limited to five instead of running past the items.
  init.setEnabledCount(9);
  EXPECT_EQ(activeCount(init), 5);
  EXPECT_EQ(bar.barElement->state, -1);  // the template is not one of the blocks
}

TEST_F(BlockBarTest, AnEmptyBarHasNoBlocksAndDisposeDestroysTheClones) {
  auto& empty = makeBar(0);
  BlockBar<TestBlock>::Init none(empty, recorder());
  EXPECT_TRUE(none.items.empty());
  none.setProgress(1);

  auto& bar = makeBar(3);
  BlockBar<TestBlock>::Init init(bar, recorder());
  // A copy of the handles, kept so that the clones can still be asked about after Dispose.
  auto blocks = init.items;
  init.Dispose();
  // One frame passes before the check, which leaves room for destruction that is completed at the
  // end of a frame.
  frame();
  for (const auto& b : blocks) EXPECT_FALSE(b.alive());
  EXPECT_TRUE(bar.barElement.alive());
}

TEST_F(BlockBarTest, GradientBlocksTakeTheActiveOrInactiveColours) {
  auto& canvas = makeCanvas();
  auto& bar = canvas.sceneObject().addComponent<GradientSimpleBlockBar>();
  bar.active = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  bar.inactive = {{0, 0, 1, 1}, {0, 0, 0, 0.5f}};
  GradientSimpleBlockBar::Init init(bar);  // no template: no blocks, but its block setter
  auto& blockRect = rect(canvas.sceneObject(), "Block");
  auto& img = blockRect.sceneObject().addComponent<engine::Image>();
  auto& block = blockRect.sceneObject().addComponent<GradientSimple>();
  // Clears the dirty mark left by the setup, so that a mark seen later must come from setState.
  img.rebuild();
  ASSERT_FALSE(img.verticesDirty());

  init.setState(block, true);
  EXPECT_EQ(block.topColor, (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(block.bottomColor, (engine::Color32{0, 255, 0, 255}));
  EXPECT_TRUE(img.verticesDirty());  // redrawn with the new colours
  init.setState(block, false);
  EXPECT_EQ(block.topColor, (engine::Color32{0, 0, 255, 255}));
  // Half alpha becomes 0.5 × 255 = 127.5, which rounds up to 128; cutting it off would give 127.
  EXPECT_EQ(block.bottomColor.a, 128);
}

}  // namespace
}  // namespace uicomp_test
