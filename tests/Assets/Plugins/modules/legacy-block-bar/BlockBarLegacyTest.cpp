// Fills of the block bar for whole, fractional and too large amounts.

#include <gtest/gtest.h>

#include "Assets/Plugins/modules/legacy-block-bar/BlockBarLegacy.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/UIModule.hpp"

namespace {

using namespace Assets::modules::legacy_block_bar;

// Counts the calls to the two hooks, so a test can tell a real change of state from a repeated
// value.
class CountingBlock final : public BlockBarElement {
 public:
  int activations = 0, deactivations = 0;
  void activate() override { ++activations; }
  void deactivate() override { ++deactivations; }
};

class BlockBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLegacyBlockBarTypes();
    engine::registerUIComponents();
    engine::registerComponentType<CountingBlock>("CountingBlock");
  }
  // Builds a row with a single block and lets the bar grow to the wanted number itself. The row is
  // inactive until the first block and the mode are set, and setMaxActions() follows once it is
  // active.
  BlockBarLegacy& makeBar(int blocks, bool onlyLast) {
    auto& row = eng.createObject("Health");
    row.setActive(false);
    auto& blockObject = row.createChild("Block");
    auto& image = blockObject.addComponent<engine::Image>();
    image.setColor({0.2f, 0.8f, 0.3f, 1});
    auto& block = blockObject.addComponent<CountingBlock>();
    block.bar = engine::Handle<engine::Image>(&image);
    auto& bar = row.addComponent<BlockBarLegacy>();
    bar._firstBlock = engine::Handle<BlockBarElement>(&block);
    bar.activeOnlyLast = onlyLast;
    row.setActive(true);
    bar.setMaxActions(blocks);
    return bar;
  }
  // Reads the logical value of the blocks, not the fill of their images; the two differ for an
  // empty block, whose image can be shown whole.
  std::vector<float> fills(BlockBarLegacy& bar) {
    std::vector<float> out;
    for (auto& b : bar.blockList) out.push_back(b->value());
    return out;
  }
  engine::Engine eng;
  engine::LogCapture log_;
};

TEST_F(BlockBarTest, FillsOfTheBlocks) {
  struct Row {
    float amount;
    bool onlyLast;
    std::vector<float> fills;
    bool warns;
  };
  // An amount of 2.5 fills two blocks and half of the third; with onlyLast just that half remains.
  // An amount of 6 on four blocks fills the four and warns.
  const std::vector<Row> rows = {
      {2.5f, false, {1, 1, 0.5f, 0}, false}, {2.5f, true, {0, 0, 0.5f, 0}, false},
      {3, false, {1, 1, 1, 0}, false},       {6, false, {1, 1, 1, 1}, true},
      {0, false, {0, 0, 0, 0}, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.amount);
    // The row with amount 0 comes after the one that warns, so a leftover record would make it
    // fail.
    log_.clear();
    auto& bar = makeBar(4, row.onlyLast);
    bar.setActiveActions(row.amount);
    const auto f = fills(bar);
    ASSERT_EQ(f.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(f[i], row.fills[i], 1e-5f) << i;
    EXPECT_EQ(log_.contains(engine::LogKind::Warning, "BlockBarLegacy(Health) active=6 when max=4!"),
              row.warns);
    bar.sceneObject().destroyImmediate();
  }
}

TEST_F(BlockBarTest, AtLeastOneBlockAndFirstEmptyingDeactivates) {
  auto& bar = makeBar(4, false);
  // Zero is raised to one, so blockList[0] below exists even for an empty request.
  bar.setMaxActions(0);
  eng.tick(0.02f);
  EXPECT_EQ(bar.maxActions(), 1);
  auto* first = dynamic_cast<CountingBlock*>(bar.blockList[0].get());
  // With -1 as the last value, setting 0 counts as a change and must call deactivate(). The
  // counters are zeroed as well, since building the bar may already have moved them.
  first->_value = -1;
  first->deactivations = 0;
  first->activations = 0;
  first->setValue(0);
  EXPECT_EQ(first->deactivations, 1);  // its last value was -1
  first->setValue(1);
  first->setValue(1);
  EXPECT_EQ(first->activations, 1);
  // An empty block without a frame shows whole in the inactive colour.
  first->setValue(0);
  EXPECT_FLOAT_EQ(first->bar->fillAmount(), 1.0f);
  EXPECT_EQ(first->bar->color(), first->inactiveColor);
}

}  // namespace
